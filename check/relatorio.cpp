/*
 * Turns a finished report into plain text, JSON or JUnit XML, and tells whether any submission in
 * it failed a check. Each format is built in memory and returned as a string, and nothing here
 * writes it out or alters the report. In all three, file names and failure texts first pass
 * through limpo, and the JSON and XML escapers then add what their own syntax needs. Totals and
 * verdicts are counted afresh from the list of results, so the formats agree with one another and
 * may be produced in any order. Each result's verificacao is followed without a test, so it must
 * point to a check.
 */
#include "relatorio.h"

#include <algorithm>
#include <cstdio>

namespace {

// Whatever a module or a compiler printed, as valid UTF-8 with no control
// characters but the line end and the tab: other bytes become \xNN.
std::string limpo(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size();) {
        const auto u = static_cast<unsigned char>(s[i]);
        // Stays 0 for a byte that cannot start a character: a control, 0x7F, a stray continuation
        // byte (0x80 to 0xBF), 0xC0 and 0xC1, which could only begin overlong forms, and anything
        // from 0xF5 up.
        size_t n = 0;
        if (u >= 0x20 && u < 0x7F) {
            n = 1;
        } else if (u == '\n' || u == '\t') {
            n = 1;
        } else if (u >= 0xC2 && u <= 0xDF) {
            n = 2;
        } else if (u >= 0xE0 && u <= 0xEF) {
            n = 3;
        } else if (u >= 0xF0 && u <= 0xF4) {
            n = 4;
        }
        // The length is tested before the loop reads s[i + k], so a sequence cut off by the end of
        // the string is refused without reading past it.
        bool valido = n > 0 && i + n <= s.size();
        for (size_t k = 1; valido && k < n; ++k) {
            valido = (static_cast<unsigned char>(s[i + k]) & 0xC0U) == 0x80U;
        }
        // The second byte also rules out overlong forms, surrogates and
        // code points past U+10FFFF.
        if (valido && n > 2) {
            const auto segundo = static_cast<unsigned char>(s[i + 1]);
            // For example, E0 80 80 would be an overlong zero, ED A0 80 the surrogate U+D800 and
            // F4 90 80 80 the code point U+110000; all three have well-formed continuation bytes
            // and are refused only here.
            valido = !(u == 0xE0 && segundo < 0xA0) && !(u == 0xED && segundo > 0x9F) &&
                     !(u == 0xF0 && segundo < 0x90) && !(u == 0xF4 && segundo > 0x8F);
        }
        if (valido) {
            r.append(s, i, n);
            i += n;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(u));
            r += hex;
            // Only the refused byte is consumed, so the next one gets its own chance to start a
            // character: E2 followed by 'A' gives \xe2 and then a plain A.
            ++i;
        }
    }
    return r;
}

const char* palavra(Veredito v) {
    switch (v) {
    case Veredito::Passou: return "pass";
    case Veredito::Falhou: return "fail";
    case Veredito::Pulou: return "skip";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // still warn when a new verdict is not handled.
    return "skip";
}

int conta(const Relatorio_Submissao& s, Veredito v) {
    int n = 0;
    for (const Resultado_Verificacao& r : s.resultados) {
        n += r.veredito == v ? 1 : 0;
    }
    return n;
}

// Continuation lines of a block of text, indented under its label.
std::string recuado(const std::string& texto, const std::string& margem) {
    // The first line gets no margin, since the caller has already written a label before it. The
    // margin goes in after the cleaning, which keeps line ends.
    std::string r;
    for (const char ch : limpo(texto)) {
        r += ch;
        if (ch == '\n') {
            r += margem;
        }
    }
    return r;
}

std::string segundos(double s) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f s", s);
    return b;
}

// Returns the value with its quotes. After limpo the only control characters left are the line end
// and the tab, so these four escapes are enough. The backslash of a \xNN that limpo wrote is
// doubled here, and a JSON reader gets back the four visible characters.
std::string json(const std::string& s) {
    std::string r = "\"";
    for (const char ch : limpo(s)) {
        switch (ch) {
        case '"': r += "\\\""; break;
        case '\\': r += "\\\\"; break;
        case '\n': r += "\\n"; break;
        case '\t': r += "\\t"; break;
        default: r += ch;
        }
    }
    return r + "\"";
}

// Serves both element text and attributes in double quotes, which is why the apostrophe is left
// alone. Line ends and tabs become character references because an XML parser turns literal ones
// inside an attribute into spaces.
std::string xml(const std::string& s) {
    std::string r;
    for (const char ch : limpo(s)) {
        switch (ch) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        case '\n': r += "&#10;"; break;
        case '\t': r += "&#9;"; break;
        default: r += ch;
        }
    }
    return r;
}

// Left-aligned in a column of largura bytes.
std::string coluna(const std::string& texto, size_t largura) {
    // The comparison comes before the subtraction because size_t would wrap: a text of 12 bytes in
    // a column of 10 gets no padding, not an enormous one.
    return texto + std::string(largura > texto.size() ? largura - texto.size() : 0, ' ');
}

std::string numero(double s) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", s);
    return b;
}

// Skipped checks do not count against a submission, and one with no results at all passes.
bool passou(const Relatorio_Submissao& s) { return conta(s, Veredito::Falhou) == 0; }

} // namespace

// True as well for a report with no submissions.
bool todas_Passaram(const Relatorio& r) {
    for (const Relatorio_Submissao& s : r.submissoes) {
        if (!passou(s)) {
            return false;
        }
    }
    return true;
}

std::string em_Texto(const Relatorio& r) {
    std::string t;
    t += "deque-check " + r.versao + ": " + r.isolamento + "\n";
    const bool varias = r.submissoes.size() > 1;
    for (const Relatorio_Submissao& s : r.submissoes) {
        t += "\n" + limpo(s.arquivo) + " (" + s.linguagem + ", with " + s.cabecalho + ")\n";
        for (const Resultado_Verificacao& v : s.resultados) {
            // Several submissions: only what failed.
            if (varias && v.veredito != Veredito::Falhou) {
                continue;
            }
            const char* rotulo = v.veredito == Veredito::Passou   ? "PASS"
                                 : v.veredito == Veredito::Falhou ? "FAIL"
                                                                  : "SKIP";
            char linha[256];
            std::snprintf(linha, sizeof linha, "  %s  %-11s %s\n", rotulo, v.verificacao->id,
                          v.verificacao->titulo);
            t += linha;
            // A skipped check keeps its reason in the obtido of its first falha; there is no
            // expected value to print, and the list may be empty.
            if (v.veredito == Veredito::Pulou) {
                if (!v.falhas.empty()) {
                    t += "        " + recuado(v.falhas[0].obtido, "        ") + "\n";
                }
                continue;
            }
            // At most five failures are printed: with 7, five appear and the line after them says
            // "(and 2 more)".
            const size_t mostradas = v.falhas.size() < 5 ? v.falhas.size() : 5;
            for (size_t i = 0; i < mostradas; ++i) {
                // Eighteen spaces: the eight before the label and the ten that each label fills,
                // so continuation lines start under the first one's text.
                const std::string margem = "                  ";
                t += "        expected: " + recuado(v.falhas[i].esperado, margem) + "\n";
                t += "        got:      " + recuado(v.falhas[i].obtido, margem) + "\n";
            }
            if (v.falhas.size() > mostradas) {
                t += "        (and " + std::to_string(v.falhas.size() - mostradas) + " more)\n";
            }
            if (v.veredito == Veredito::Falhou) {
                t += "        hint:     " + recuado(v.verificacao->dica, "                  ") + "\n";
            }
        }
        // Counts every check, including those passed over above when there are several
        // submissions.
        t += "  " + std::to_string(conta(s, Veredito::Passou)) + " passed, " +
             std::to_string(conta(s, Veredito::Falhou)) + " failed, " +
             std::to_string(conta(s, Veredito::Pulou)) + " skipped (" + segundos(s.segundos) + ")\n";
    }
    if (varias) {
        // The length of the heading "submission", the least the column may be.
        size_t largura = 10;
        for (const Relatorio_Submissao& s : r.submissoes) {
            // Measured on the cleaned name, the one printed below: each byte that limpo escapes
            // takes four.
            largura = std::max(largura, limpo(s.arquivo).size());
        }
        t += "\n" + coluna("submission", largura) + "  " + coluna("passed", 6) + "  failed checks\n";
        int aprovadas = 0;
        for (const Relatorio_Submissao& s : r.submissoes) {
            std::string falhas;
            for (const Resultado_Verificacao& v : s.resultados) {
                if (v.veredito == Veredito::Falhou) {
                    falhas += (falhas.empty() ? "" : " ") + std::string(v.verificacao->id);
                }
            }
            // The total includes skipped checks, so 18 passes and 2 skips read 18/20, with "-" for
            // the failed checks, and the submission still counts as passing.
            const std::string placar =
                std::to_string(conta(s, Veredito::Passou)) + "/" + std::to_string(s.resultados.size());
            t += coluna(limpo(s.arquivo), largura) + "  " + coluna(placar, 6) + "  " +
                 (falhas.empty() ? "-" : falhas) + "\n";
            aprovadas += passou(s) ? 1 : 0;
        }
        t += std::to_string(aprovadas) + " of " + std::to_string(r.submissoes.size()) +
             " submissions pass every check\n";
    }
    return t;
}

std::string em_Json(const Relatorio& r) {
    std::string j = "{\n  \"tool\": \"deque-check\",\n  \"version\": " + json(r.versao) +
                    ",\n  \"sandbox\": " + json(r.isolamento) + ",\n  \"submissions\": [";
    for (size_t i = 0; i < r.submissoes.size(); ++i) {
        const Relatorio_Submissao& s = r.submissoes[i];
        // The comma goes before every element but the first, as JSON allows none after the last.
        // The std::string is needed because two C strings cannot be joined with +.
        j += std::string(i == 0 ? "" : ",") + "\n    {\n      \"file\": " + json(s.arquivo) +
             ",\n      \"language\": " + json(s.linguagem) + ",\n      \"header\": " + json(s.cabecalho) +
             ",\n      \"verdict\": \"" + (passou(s) ? "pass" : "fail") +
             "\",\n      \"passed\": " + std::to_string(conta(s, Veredito::Passou)) +
             ",\n      \"failed\": " + std::to_string(conta(s, Veredito::Falhou)) +
             ",\n      \"skipped\": " + std::to_string(conta(s, Veredito::Pulou)) +
             ",\n      \"seconds\": " + numero(s.segundos) + ",\n      \"checks\": [";
        for (size_t k = 0; k < s.resultados.size(); ++k) {
            const Resultado_Verificacao& v = s.resultados[k];
            const bool falhou = v.veredito == Veredito::Falhou;
            j += std::string(k == 0 ? "" : ",") + "\n        {\"id\": " + json(v.verificacao->id) +
                 ", \"title\": " + json(v.verificacao->titulo) + ", \"verdict\": \"" + palavra(v.veredito) +
                 "\"";
            // A missing value is a bare null, not a quoted string. For a skipped check "expected"
            // and "hint" are null, while "got" carries the reason for the skip.
            j += ", \"expected\": " + (falhou && !v.falhas.empty() ? json(v.falhas[0].esperado) : "null");
            j += ", \"got\": " + (!v.falhas.empty() ? json(v.falhas[0].obtido) : "null");
            j += ", \"hint\": " + (falhou ? json(v.verificacao->dica) : "null");
            j += ", \"failures\": [";
            // Runs only for a failed check, so a skip's reason never shows up as a failure; the
            // first failure appears both here and in the fields above.
            for (size_t f = 0; falhou && f < v.falhas.size(); ++f) {
                j += std::string(f == 0 ? "" : ", ") + "{\"expected\": " + json(v.falhas[f].esperado) +
                     ", \"got\": " + json(v.falhas[f].obtido) + "}";
            }
            j += "]}";
        }
        j += "\n      ]\n    }";
    }
    j += "\n  ]\n}\n";
    return j;
}

std::string em_Junit(const Relatorio& r) {
    int testes = 0;
    int falhas = 0;
    int pulados = 0;
    double tempo = 0;
    // The suites are gathered here first because the root element, which comes before them,
    // carries totals known only after the loop.
    std::string corpo;
    for (const Relatorio_Submissao& s : r.submissoes) {
        const int n = static_cast<int>(s.resultados.size());
        const int f = conta(s, Veredito::Falhou);
        const int p = conta(s, Veredito::Pulou);
        testes += n;
        falhas += f;
        pulados += p;
        tempo += s.segundos;
        corpo += "  <testsuite name=\"" + xml(s.arquivo) + "\" tests=\"" + std::to_string(n) +
                 "\" failures=\"" + std::to_string(f) + "\" errors=\"0\" skipped=\"" + std::to_string(p) +
                 "\" time=\"" + numero(s.segundos) + "\">\n";
        for (const Resultado_Verificacao& v : s.resultados) {
            corpo += "    <testcase classname=\"" + xml(s.arquivo) + "\" name=\"" + xml(v.verificacao->id) +
                     ": " + xml(v.verificacao->titulo) + "\"";
            if (v.veredito == Veredito::Passou) {
                corpo += "/>\n";
                continue;
            }
            corpo += ">\n";
            if (v.veredito == Veredito::Pulou) {
                corpo +=
                    "      <skipped message=\"" + xml(v.falhas.empty() ? "" : v.falhas[0].obtido) + "\"/>\n";
            } else {
                // Joined raw and escaped once, as a whole, when written below; escaping the pieces
                // here too would turn a '<' into &amp;lt;. The element's text lists every failure,
                // while its message attribute holds only what the first one got.
                std::string texto;
                for (const Falha& falha : v.falhas) {
                    texto += "expected: " + falha.esperado + "\ngot: " + falha.obtido + "\n";
                }
                texto += "hint: " + std::string(v.verificacao->dica);
                corpo += "      <failure type=\"" + xml(v.verificacao->id) + "\" message=\"" +
                         xml(v.falhas.empty() ? "" : v.falhas[0].obtido) + "\">" + xml(texto) +
                         "</failure>\n";
            }
            corpo += "    </testcase>\n";
        }
        corpo += "  </testsuite>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"deque-check\" tests=\"" +
           std::to_string(testes) + "\" failures=\"" + std::to_string(falhas) + "\" errors=\"0\" skipped=\"" +
           std::to_string(pulados) + "\" time=\"" + numero(tempo) + "\">\n" + corpo + "</testsuites>\n";
}
