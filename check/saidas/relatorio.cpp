/*
 * Renders a finished Relatorio as text, JSON and JUnit XML, and holds the helpers for names,
 * numbers and escaping that the other output formats share. Text goes through limpo, which decodes
 * it with sequencia and asks escondido what must not show, and then through texto_Json or
 * texto_Xml where the format has its own escapes. The three em_ functions put together blocks
 * built by the helpers above them. They only read the report, so points, scores and the comparison
 * must be filled in beforehand.
 */
#include "relatorio.h"
#include "anel.h"
#include "traducao.h"
#include "turma.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <iterator>

namespace {

// Escaped bytes in a row from which they are shown as one and a count.
constexpr size_t REPETIDOS = 8;

// The length of the valid UTF-8 sequence at s[i], or 0.
size_t sequencia(const std::string& s, size_t i, uint32_t& codigo) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and miss the
    // ranges below. C0, C1 and F5 to FF start no valid sequence, so they give 0. On a 0, codigo
    // may hold a partial value and must not be used.
    const auto u = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    if (u < 0x80) {
        codigo = u;
        return 1;
    }
    if (u >= 0xC2 && u <= 0xDF) {
        n = 2;
        codigo = u & 0x1FU;
    } else if (u >= 0xE0 && u <= 0xEF) {
        n = 3;
        codigo = u & 0x0FU;
    } else if (u >= 0xF0 && u <= 0xF4) {
        n = 4;
        codigo = u & 0x07U;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; without this the loop below would read
    // past it.
    if (i + n > s.size()) {
        return 0;
    }
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0U) != 0x80U) {
            return 0;
        }
        // Each continuation byte adds six bits: for C3 A9, 0x03 becomes 0x03 << 6 | 0x29, which is
        // 0xE9.
        codigo = codigo << 6U | (c & 0x3FU);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    const uint32_t menor[] = {0, 0, 0x80, 0x800, 0x10000};
    // menor is indexed by the length and holds the smallest code point that needs it. E0 80 80
    // decodes to 0, below 0x800, and is refused.
    if (codigo < menor[n] || (codigo >= 0xD800 && codigo <= 0xDFFF) || codigo > 0x10FFFF) {
        return 0;
    }
    return n;
}

// Code points that would not show as themselves: controls, those that
// turn the direction of the text, line and paragraph separators,
// non-characters, and those that print as nothing (zero-width spaces and
// joiners, the soft hyphen, fillers, variation selectors, tags), by which
// two names would look alike.
bool escondido(uint32_t c) {
    // The line end counts as hidden too, so a caller that wants to keep it must test for it first.
    // The last test catches the final two code points of each plane, such as U+FFFE and U+1FFFF.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F ||
           c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0xFDD0 && c <= 0xFDEF) || (c >= 0xE0000 && c <= 0xE0FFF) ||
           (c & 0xFFFEU) == 0xFFFEU;
}

std::ptrdiff_t conta(const Relatorio_Submissao& s, Veredito v) {
    return std::count_if(s.avaliacoes.begin(), s.avaliacoes.end(),
                         [v](const Avaliacao& r) { return r.veredito == v; });
}

// Continuation lines of a block of text, indented under its label.
std::string recuado(const std::string& texto, const std::string& margem) {
    std::string r;
    // The first line gets no margin, as it follows its label. limpo keeps the line ends here, so
    // text from a submission cannot start a line at the left edge and pass for one of the report's
    // own.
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
    (void)std::snprintf(b, sizeof b, "%.1f s", s);
    return b;
}

// Characters shown, for the summary's columns.
size_t largura(const std::string& texto) {
    // Counts the bytes that do not continue a UTF-8 sequence, so "não" is 3 wide though it takes 4
    // bytes. A character that a terminal draws two columns wide still counts as one.
    return static_cast<size_t>(std::count_if(
        texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string coluna(const std::string& texto, size_t n) {
    const size_t tem = largura(texto);
    // A text wider than n is returned whole; the test keeps the unsigned subtraction from wrapping
    // to a huge count.
    return texto + std::string(n > tem ? n - tem : 0, ' ');
}

// Three decimals and no unit, for the machine-read formats, where segundos is for people.
std::string numero(double s) {
    char b[32];
    (void)std::snprintf(b, sizeof b, "%.3f", s);
    return b;
}

// The pairs found alike, most alike first, for the text report.
// Names as a sentence lists them: "ana, bruno and carla".
std::string lista(const std::vector<std::string>& nomes) {
    std::string t;
    // Joins all but the last name. Writing k + 1 < size, not k < size - 1, keeps an empty list
    // from wrapping around.
    for (size_t k = 0; k + 1 < nomes.size(); ++k) {
        t += (k == 0 ? "" : ", ") + nomes[k];
    }
    // With three names t is "ana, bruno" by now and the last joins it through trf, so a
    // translation can change the word between them. With one name t is still empty.
    return nomes.size() < 2 ? t + (nomes.empty() ? "" : nomes[0]) : trf("{1} and {2}", {t, nomes.back()});
}

// The groups of near-copies, each with its most alike pair's figure; the
// modules like the project's own; those left out.
std::string semelhantes(const Relatorio& r) {
    // Nothing at all is printed when no comparison was made, which keeps that case apart from a
    // comparison that found no likeness.
    if (!r.comparadas) {
        return {};
    }
    std::string t;
    for (const auto& [i, porque] : r.fora_Da_Comparacao) {
        t += "\n" + trf("Left out of the comparison: {1} ({2})", {nome_Do_Aprendiz(r.submissoes[i]), porque});
    }
    // The lines above begin with a line break and end without one, so this closes the last of
    // them. The next block's own leading break then leaves an empty line between the two.
    t += t.empty() ? "" : "\n";
    for (const Par_Semelhante& p : r.da_Referencia) {
        t += "\n" + trf("{1} % alike the project's own module: {2}",
                        {std::to_string(p.quanto), nome_Do_Aprendiz(r.submissoes[p.a])});
    }
    t += r.da_Referencia.empty() ? "" : "\n";
    const std::vector<std::vector<size_t>> grupos = figuras_Da_Turma(r).grupos;
    if (grupos.empty()) {
        return t + "\n" + std::string(tr("No two submissions read alike.")) + "\n";
    }
    t += "\n" +
         std::string(tr("Submissions that read alike once comments, layout and names are set "
                        "aside (a prompt to read them side by side, not a verdict):")) +
         "\n";
    for (const std::vector<size_t>& g : grupos) {
        int maior = 0;
        std::vector<std::string> nomes;
        for (const Par_Semelhante& p : r.semelhantes) {
            // The group's figure is the highest among its pairs. Looking up p.a alone relies on
            // the grouping to keep both learners of a pair in one group.
            maior = std::find(g.begin(), g.end(), p.a) != g.end() ? std::max(maior, p.quanto) : maior;
        }
        nomes.reserve(g.size());
        std::transform(g.begin(), g.end(), std::back_inserter(nomes),
                       [&r](size_t i) { return nome_Do_Aprendiz(r.submissoes[i]); });
        t += "  " + trf("{1} % alike: {2}", {std::to_string(maior), lista(nomes)}) + "\n";
    }
    return t;
}

} // namespace

// Rounds to two decimals, as 66.666 to 66.67.
double centesimos(double x) { return std::round(x * 100) / 100; }

std::string em_Numero(double pontos) {
    char b[32];
    (void)std::snprintf(b, sizeof b, "%.2f", centesimos(pontos));
    std::string r = b;
    // The point that %.2f writes stops this loop, so the zeros of 100 itself are not stripped.
    while (r.back() == '0') {
        r.pop_back();
    }
    if (r.back() == '.') {
        r.pop_back();
    }
    // A tiny negative value prints as -0.00 and would be left as "-0".
    return r == "-0" ? "0" : r;
}

// Fixed words, not translated, as programs read them in the JSON and the default CSV; rotulo gives
// the ones for people.
const char* palavra(Veredito v) {
    return v == Veredito::Passou ? "pass" : v == Veredito::Falhou ? "fail" : "skip";
}

const char* rotulo(Veredito v) {
    return v == Veredito::Passou ? tr("PASS") : v == Veredito::Falhou ? tr("FAIL") : tr("SKIP");
}

// The first failure's own hint wins; without one, the check's general hint is used.
std::string dica(const Avaliacao& v) {
    return !v.falhas.empty() && !v.falhas[0].dica.empty() ? v.falhas[0].dica : v.verificacao->dica;
}

// With linhas false a line break in a name is shown escaped, so a name cannot break out of its
// line or table row.
std::string nome_Do_Arquivo(const Relatorio_Submissao& s) { return limpo(s.arquivo, false, 400); }

std::string nome_Sem_Aprendiz(const Sem_Aprendiz& x) { return limpo(x.caminho, false, 400); }

std::string nome_Do_Aprendiz(const Relatorio_Submissao& s) {
    // A submission with no learner's name goes by its file.
    return limpo(s.aprendiz.empty() ? s.arquivo : s.aprendiz, false, 400);
}

// Goes through s one UTF-8 sequence at a time, and each is copied, escaped or, in a long run of
// one bad byte, counted. What comes out is printable, so cleaning a short result again changes
// nothing, and callers may pass it on to texto_Json or texto_Xml.
std::string limpo(const std::string& s, bool linhas, size_t maximo) {
    std::string r;
    size_t i = 0;
    // maximo counts bytes of s, not of the result, which escapes can make several times longer. A
    // sequence that starts before the limit is taken whole, so a character is not cut in the
    // middle.
    for (; i < s.size() && i < maximo;) {
        uint32_t codigo = 0;
        const size_t n = sequencia(s, i, codigo);
        // Room for the longest escape, \U and eight digits, with its terminator.
        char escape[16];
        // The \xNN form is for single bytes: those that are not valid UTF-8, and ASCII controls.
        // The test of n comes first because codigo means nothing when n is 0.
        if (n == 0 || (codigo < 0x80 && escondido(codigo) && !(codigo == '\n' && linhas))) {
            (void)std::snprintf(escape, sizeof escape, "\\x%02x",
                                static_cast<unsigned>(static_cast<unsigned char>(s[i])));
            // A long run of one such byte, as a count.
            size_t vezes = 1;
            // The run also stops at maximo, so bytes beyond it are left for the closing count and
            // not counted twice.
            while (i + vezes < s.size() && i + vezes < maximo && s[i + vezes] == s[i]) {
                ++vezes;
            }
            // Twenty zero bytes become "\x00 (20 times)", while seven are written out as seven
            // escapes.
            if (vezes >= REPETIDOS) {
                r += trf("{1} ({2} times)", {escape, std::to_string(vezes)});
                i += vezes;
                continue;
            }
            r += escape;
            ++i;
            continue;
        }
        if (codigo == '\n' && linhas) {
            // Must come before the test of escondido, which would have the line end escaped.
            r += '\n';
        } else if (escondido(codigo)) {
            (void)std::snprintf(escape, sizeof escape, codigo > 0xFFFF ? "\\U%08X" : "\\u%04X", codigo);
            r += escape;
        } else {
            r.append(s, i, n);
        }
        i += n;
    }
    // What was not reached is counted in bytes: 5000 ASCII letters with a maximo of 4000 end in "
    // (and 1000 more bytes)". With npos as maximo nothing is cut.
    if (i < s.size()) {
        r += trf(" (and {1} more bytes)", {std::to_string(s.size() - i)});
    }
    return r;
}

std::string texto_Json(const std::string& s) {
    std::string r = "\"";
    // limpo has already turned the other control characters into visible escapes, so only these
    // three cases are left for JSON. The backslash of such an escape is doubled, and a reader gets
    // the text \x01, not the control itself. Its default limit applies too, so a long text is cut
    // here.
    for (const char ch : limpo(s)) {
        switch (ch) {
        case '"': r += "\\\""; break;
        case '\\': r += "\\\\"; break;
        case '\n': r += "\\n"; break;
        default: r += ch;
        }
    }
    return r + "\"";
}

std::string texto_Xml(const std::string& s, size_t maximo) {
    std::string r;
    // limpo comes first because XML 1.0 has no way to write most control characters, not even as
    // references.
    for (const char ch : limpo(s, true, maximo)) {
        switch (ch) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        case '\'': r += "&#39;"; break;
        // The results go into attributes as well as element text, and an XML parser turns a bare
        // line break in an attribute into a space; the reference survives.
        case '\n': r += "&#10;"; break;
        default: r += ch;
        }
    }
    return r;
}

std::string nome_Da_Reproducao(const Avaliacao& v) {
    return std::string("repro-") + v.verificacao->id + ".c";
}

std::string falhas_Em_Texto(const Avaliacao& v) {
    // A skipped check gives only its reason, with no label and no hint.
    if (v.veredito == Veredito::Pulou) {
        return v.falhas.empty() ? "" : limpo(v.falhas[0].obtido);
    }
    std::string texto;
    // One failure gives "expected: 3", "got: 4" and then the hint, each on its own line and with
    // no line break after the hint. The Gradescope summary relies on this order when it keeps the
    // first two lines.
    for (const Falha& falha : v.falhas) {
        texto += trf("expected: {1}", {limpo(falha.esperado)}) + "\n" +
                 trf("got: {1}", {limpo(falha.obtido)}) + "\n";
    }
    return v.veredito == Veredito::Falhou ? texto + trf("hint: {1}", {dica(v)}) : texto;
}

// A skip does not count against a submission here, though it earns no points in pontua. A
// submission with no failed check passes, even if none of its checks ran.
bool passou(const Relatorio_Submissao& s) { return conta(s, Veredito::Falhou) == 0; }

std::string falhadas(const Relatorio_Submissao& s) {
    std::string ids;
    for (const Avaliacao& v : s.avaliacoes) {
        if (v.veredito == Veredito::Falhou) {
            ids += (ids.empty() ? "" : " ") + std::string(v.verificacao->id);
        }
    }
    // The dash keeps the table's last column from being blank.
    return ids.empty() ? "-" : ids;
}

// True for a report with no submissions.
bool todas_Passaram(const Relatorio& r) {
    return std::all_of(r.submissoes.begin(), r.submissoes.end(), passou);
}

namespace {

// The labels of a verdict (pass, fail, skip) and of the lines under it
// (expected, got, hint), each group padded to one width.
struct Rotulos {
    // Kept in the order pass, fail, skip, and below it expected, got, hint; texto_Da_Verificacao
    // picks them by these positions.
    std::string veredito[3];
    std::string linha[3];
};

Rotulos rotulos() {
    Rotulos r{{rotulo(Veredito::Passou), rotulo(Veredito::Falhou), rotulo(Veredito::Pulou)},
              {tr("expected:"), tr("got:"), tr("hint:")}};
    // The pointers lead to r's own arrays, so the padding changes r in place. In English
    // "expected:" is 9 wide, so "got:" and "hint:" get spaces up to 9.
    for (std::string* grupo : {r.veredito, r.linha}) {
        const size_t n = std::max({largura(grupo[0]), largura(grupo[1]), largura(grupo[2])});
        for (int i = 0; i < 3; ++i) {
            grupo[i] = coluna(grupo[i], n);
        }
    }
    return r;
}

std::string texto_Da_Verificacao(const Avaliacao& v, const Rotulos& r) {
    const std::string& etiqueta = v.veredito == Veredito::Passou   ? r.veredito[0]
                                  : v.veredito == Veredito::Falhou ? r.veredito[1]
                                                                   : r.veredito[2];
    // The whole line must fit in here: snprintf cuts a longer one, and its line break goes with
    // the rest.
    char linha[512];
    (void)std::snprintf(linha, sizeof linha, "  %s  %-11s %s\n", etiqueta.c_str(), v.verificacao->id,
                        v.verificacao->titulo);
    std::string t = linha;
    if (v.veredito == Veredito::Pulou) {
        if (!v.falhas.empty()) {
            t += "        " + recuado(v.falhas[0].obtido, "        ") + "\n";
        }
        return t;
    }
    // At most five failures are written out, to keep the report readable; the JSON lists them all.
    const size_t mostradas = std::min<size_t>(v.falhas.size(), 5);
    // The column where the text after a label starts: the indent of 8, the label and a space, 18
    // with the English labels. Any of the three labels would do, as rotulos gave them one width.
    const std::string margem(8 + largura(r.linha[0]) + 1, ' ');
    for (size_t i = 0; i < mostradas; ++i) {
        t += "        " + r.linha[0] + " " + recuado(v.falhas[i].esperado, margem) + "\n";
        t += "        " + r.linha[1] + " " + recuado(v.falhas[i].obtido, margem) + "\n";
    }
    // With seven failures, five are shown and this says "(and 2 more)".
    if (v.falhas.size() > mostradas) {
        t += "        " + trf("(and {1} more)", {std::to_string(v.falhas.size() - mostradas)}) + "\n";
    }
    if (v.veredito == Veredito::Falhou) {
        t += "        " + r.linha[2] + " " + recuado(dica(v), margem) + "\n";
    }
    if (!v.reproducao.empty()) {
        // The first 8 spaces are written already, so only the rest of the margin is added, and the
        // line starts where the texts above it do.
        t += "        " + margem.substr(8) +
             trf("{1} makes the same calls: build it with the module as its first lines say.",
                 {nome_Da_Reproducao(v)}) +
             "\n";
    }
    return t;
}

// A submission's block; of a class's, only the checks that failed.
std::string texto_Da_Submissao(const Relatorio_Submissao& s, bool varias, const Rotulos& r) {
    std::string t = "\n" +
                    trf("{1} ({2}, with {3})", {nome_Do_Arquivo(s), s.linguagem, limpo(s.cabecalho, false)}) +
                    "\n";
    // A single source with nothing left out needs no list, as the heading has named the
    // submission.
    if (s.fontes.size() > 1 || !s.ignorados.empty()) {
        std::string fontes;
        for (const std::string& f : s.fontes) {
            fontes += (fontes.empty() ? "" : ", ") + limpo(f, false, 400);
        }
        t += "  " + trf("sources: {1}", {fontes}) + "\n";
    }
    for (const Ignorado& i : s.ignorados) {
        t += "  " + trf("skipped {1}: {2}", {limpo(i.arquivo, false, 400), limpo(i.motivo, false)}) + "\n";
    }
    for (const std::string& n : s.notas) {
        t += "  " + trf("note: {1}", {limpo(n, false)}) + "\n";
    }
    for (const Avaliacao& v : s.avaliacoes) {
        // In a class's report passed and skipped checks are left out here, but the counts below
        // still include them.
        if (!varias || v.veredito == Veredito::Falhou) {
            t += texto_Da_Verificacao(v, r);
        }
    }
    t += "  " +
         trf("{1} passed, {2} failed, {3} skipped ({4})",
             {std::to_string(conta(s, Veredito::Passou)), std::to_string(conta(s, Veredito::Falhou)),
              std::to_string(conta(s, Veredito::Pulou)), segundos(s.segundos)}) +
         "\n";
    return t + "  " + trf("score: {1} of 100", {em_Numero(s.nota)}) + "\n";
}

// A class's table: a line per learner, and how many pass every check.
std::string resumo_Da_Turma(const Relatorio& r) {
    const std::string aprendiz = tr("learner");
    const std::string passadas = tr("passed");
    // The minimum widths keep the columns steady when names and headings are short. All are
    // measured with largura, since byte counts would misalign accented names.
    const size_t largura_Placar = std::max<size_t>(6, largura(passadas));
    size_t n = std::max<size_t>(10, largura(aprendiz));
    for (const Relatorio_Submissao& s : r.submissoes) {
        n = std::max(n, largura(nome_Do_Arquivo(s)));
    }
    const std::string nota = tr("score");
    const size_t n_Nota = std::max<size_t>(5, largura(nota));
    std::string t = "\n" + coluna(aprendiz, n) + "  " + coluna(passadas, largura_Placar) + "  " +
                    coluna(nota, n_Nota) + "  " + tr("failed checks") + "\n";
    int aprovadas = 0;
    for (const Relatorio_Submissao& s : r.submissoes) {
        // The second number is all the checks, skipped ones included, so a learner can pass every
        // check by passou and still show 7/9.
        const std::string placar =
            std::to_string(conta(s, Veredito::Passou)) + "/" + std::to_string(s.avaliacoes.size());
        t += coluna(nome_Do_Arquivo(s), n) + "  " + coluna(placar, largura_Placar) + "  " +
             coluna(em_Numero(s.nota), n_Nota) + "  " + falhadas(s) + "\n";
        aprovadas += passou(s) ? 1 : 0;
    }
    return t +
           trf("{1} of {2} learners pass every check",
               {std::to_string(aprovadas), std::to_string(r.submissoes.size())}) +
           "\n";
}

std::string json_Da_Verificacao(const Avaliacao& v) {
    const bool falhou = v.veredito == Veredito::Falhou;
    std::string j = "\n        {\"id\": " + texto_Json(v.verificacao->id) +
                    ", \"title\": " + texto_Json(v.verificacao->titulo) + ", \"verdict\": \"" +
                    palavra(v.veredito) + "\"";
    // A passed check has null for expected, got and hint. A skipped one has its reason in got, the
    // other two staying null.
    j += ", \"expected\": " + (falhou && !v.falhas.empty() ? texto_Json(v.falhas[0].esperado) : "null");
    j += ", \"got\": " + (!v.falhas.empty() ? texto_Json(v.falhas[0].obtido) : "null");
    j += ", \"hint\": " + (falhou ? texto_Json(dica(v)) : "null");
    j += ", \"points\": " + em_Numero(v.pontos) + ", \"max_points\": " + em_Numero(v.maximo);
    // The link whole, however long: it needs no escaping (anel.h).
    j += ", \"replay\": " + (v.no_Anel.empty()
                                 ? "null"
                                 : "\"" + anel::endereco({v.no_Anel, {}}, anel::lingua_Da_Pagina()) + "\"");
    j += ", \"replay_reason\": " + (v.sem_Anel.empty() ? "null" : texto_Json(v.sem_Anel));
    j += ", \"failures\": [";
    // Tests falhou on each turn, so a passed or skipped check gets an empty list and a skip's
    // reason is not given as a failure.
    for (size_t f = 0; falhou && f < v.falhas.size(); ++f) {
        j += std::string(f == 0 ? "" : ", ") + "{\"expected\": " + texto_Json(v.falhas[f].esperado) +
             ", \"got\": " + texto_Json(v.falhas[f].obtido) + "}";
    }
    return j + "]}";
}

std::string json_Da_Submissao(const Relatorio_Submissao& s) {
    std::string fontes;
    for (const std::string& f : s.fontes) {
        // The inner limpo cuts the name at 400 bytes and escapes its line ends; the one inside
        // texto_Json then finds nothing more to escape.
        fontes += (fontes.empty() ? "" : ", ") + texto_Json(limpo(f, false, 400));
    }
    std::string ignorados;
    for (const Ignorado& g : s.ignorados) {
        ignorados += (ignorados.empty() ? "" : ", ") + std::string("{\"file\": ") +
                     texto_Json(limpo(g.arquivo, false, 400)) + ", \"reason\": " + texto_Json(g.motivo) + "}";
    }
    std::string notas;
    for (const std::string& n : s.notas) {
        notas += (notas.empty() ? "" : ", ") + texto_Json(n);
    }
    std::string j = "\n    {\n      \"learner\": " + texto_Json(nome_Do_Aprendiz(s)) +
                    ",\n      \"file\": " + texto_Json(nome_Do_Arquivo(s)) +
                    ",\n      \"language\": " + texto_Json(s.linguagem) +
                    ",\n      \"header\": " + texto_Json(s.cabecalho) + ",\n      \"sources\": [" + fontes +
                    "],\n      \"skipped_files\": [" + ignorados + "],\n      \"notes\": [" + notas +
                    "],\n      \"verdict\": \"" + palavra(passou(s) ? Veredito::Passou : Veredito::Falhou) +
                    "\",\n      \"passed\": " + std::to_string(conta(s, Veredito::Passou)) +
                    ",\n      \"failed\": " + std::to_string(conta(s, Veredito::Falhou)) +
                    ",\n      \"skipped\": " + std::to_string(conta(s, Veredito::Pulou)) +
                    ",\n      \"score\": " + em_Numero(s.nota) +
                    ",\n      \"seconds\": " + numero(s.segundos) + ",\n      \"checks\": [";
    for (size_t k = 0; k < s.avaliacoes.size(); ++k) {
        j += std::string(k == 0 ? "" : ",") + json_Da_Verificacao(s.avaliacoes[k]);
    }
    return j + "\n      ]\n    }";
}

// The learners whose module reads like the project's own, or null where
// they were not compared.
std::string json_Referencia(const Relatorio& r) {
    // null says that no comparison was made, an empty list that one was made and found nothing.
    // json_Semelhantes keeps the same rule.
    if (!r.comparadas) {
        return "null";
    }
    std::string j = "[";
    for (size_t i = 0; i < r.da_Referencia.size(); ++i) {
        const Par_Semelhante& p = r.da_Referencia[i];
        // Only p.a stands for a learner in these pairs, the other side being the project's own
        // module, so p.b must not be used as an index here.
        j += std::string(i == 0 ? "" : ", ") +
             "{\"learner\": " + texto_Json(nome_Do_Aprendiz(r.submissoes[p.a])) +
             ", \"likeness\": " + std::to_string(p.quanto) + "}";
    }
    return j + "]";
}

// The learners left out of the comparison, with why.
std::string json_Sem_Aprendiz(const Relatorio& r) {
    // These are the paths that gave no learner, so they are named by path and have no entry in
    // submissoes. They go under not_checked, while json_Deixados fills not_compared.
    std::string j = "[";
    for (size_t i = 0; i < r.sem_Aprendiz.size(); ++i) {
        j += std::string(i == 0 ? "" : ", ") +
             "{\"path\": " + texto_Json(nome_Sem_Aprendiz(r.sem_Aprendiz[i])) +
             ", \"why\": " + texto_Json(r.sem_Aprendiz[i].motivo) + "}";
    }
    return j + "]";
}

std::string json_Deixados(const Relatorio& r) {
    std::string j = "[";
    for (size_t i = 0; i < r.fora_Da_Comparacao.size(); ++i) {
        // k is an index into submissoes, so the list of submissions must keep its order once the
        // comparison has been made.
        const auto& [k, porque] = r.fora_Da_Comparacao[i];
        j += std::string(i == 0 ? "" : ", ") +
             "{\"learner\": " + texto_Json(nome_Do_Aprendiz(r.submissoes[k])) +
             ", \"why\": " + texto_Json(porque) + "}";
    }
    return j + "]";
}

// The pairs of similar modules, or null where they were not compared.
std::string json_Semelhantes(const Relatorio& r) {
    if (!r.comparadas) {
        return "null";
    }
    std::string j = "[";
    for (size_t i = 0; i < r.semelhantes.size(); ++i) {
        const Par_Semelhante& p = r.semelhantes[i];
        j += std::string(i == 0 ? "" : ",") + "\n    {\"learners\": [" +
             texto_Json(nome_Do_Aprendiz(r.submissoes[p.a])) + ", " +
             texto_Json(nome_Do_Aprendiz(r.submissoes[p.b])) + "], \"files\": [" +
             texto_Json(nome_Do_Arquivo(r.submissoes[p.a])) + ", " +
             texto_Json(nome_Do_Arquivo(r.submissoes[p.b])) + "], \"likeness\": " + std::to_string(p.quanto) +
             "}";
    }
    return j + (r.semelhantes.empty() ? "]" : "\n  ]");
}

} // namespace

std::string em_Texto(const Relatorio& r) {
    std::string t = "deque-check " + r.versao + ": " + limpo(r.isolamento, false) + "\n";
    // From two submissions on, the report is a class's: each block shows only its failed checks,
    // and a table follows them.
    const bool varias = r.submissoes.size() > 1;
    // Built once, so that the blocks of all the submissions line up alike.
    const Rotulos nomes = rotulos();
    for (const Relatorio_Submissao& s : r.submissoes) {
        t += texto_Da_Submissao(s, varias, nomes);
    }
    if (varias) {
        t += resumo_Da_Turma(r);
    }
    if (!r.sem_Aprendiz.empty()) {
        t += std::string("\n") + tr("Not checked, as no learner's module:") + "\n";
        for (const Sem_Aprendiz& x : r.sem_Aprendiz) {
            t += "  " + trf("{1}: {2}", {nome_Sem_Aprendiz(x), limpo(x.motivo, false)}) + "\n";
        }
    }
    // An empty string when no comparison was made, so nothing is added.
    return t + semelhantes(r);
}

std::string em_Json(const Relatorio& r) {
    std::string garantias;
    for (const std::string& g : r.garantias) {
        garantias += (garantias.empty() ? "" : ", ") + texto_Json(g);
    }
    // The keys and their order are written by hand, and the helpers must return complete JSON
    // values, as nothing added here is checked or escaped again. turma_Em_Json's result goes in as
    // it is, too.
    std::string j = "{\n  \"tool\": \"deque-check\",\n  \"version\": " + texto_Json(r.versao) +
                    ",\n  \"sandbox\": " + texto_Json(limpo(r.isolamento, false)) + ",\n  \"guarantees\": [" +
                    garantias + "],\n  \"submissions\": [";
    for (size_t i = 0; i < r.submissoes.size(); ++i) {
        j += std::string(i == 0 ? "" : ",") + json_Da_Submissao(r.submissoes[i]);
    }
    return j + "\n  ],\n  \"similar\": " + json_Semelhantes(r) + ",\n  \"reference\": " + json_Referencia(r) +
           ",\n  \"not_compared\": " + json_Deixados(r) + ",\n  \"not_checked\": " + json_Sem_Aprendiz(r) +
           ",\n  \"class\": " + turma_Em_Json(r) + "\n}\n";
}

// The totals belong in the opening tag, ahead of the suites, so the suites are collected in corpo
// first and put after it at the end.
std::string em_Junit(const Relatorio& r) {
    int testes = 0;
    std::ptrdiff_t falhas = 0;
    std::ptrdiff_t pulados = 0;
    double tempo = 0;
    std::string corpo;
    for (const Relatorio_Submissao& s : r.submissoes) {
        const int n = static_cast<int>(s.avaliacoes.size());
        const std::ptrdiff_t f = conta(s, Veredito::Falhou);
        const std::ptrdiff_t p = conta(s, Veredito::Pulou);
        testes += n;
        falhas += f;
        pulados += p;
        tempo += s.segundos;
        // Escaped once, and used both as the suite's name and as the classname of each of its
        // tests.
        const std::string nome = texto_Xml(nome_Do_Arquivo(s));
        corpo += "  <testsuite name=\"" + nome + "\" tests=\"" + std::to_string(n) + "\" failures=\"" +
                 std::to_string(f) + "\" errors=\"0\" skipped=\"" + std::to_string(p) + "\" time=\"" +
                 numero(s.segundos) + "\">\n    <properties>\n      <property name=\"learner\" value=\"" +
                 texto_Xml(nome_Do_Aprendiz(s)) + "\"/>\n      <property name=\"score\" value=\"" +
                 em_Numero(s.nota) +
                 "\"/>\n      <property name=\"max_score\" value=\"100\"/>\n    </properties>\n";
        for (const Avaliacao& v : s.avaliacoes) {
            corpo += "    <testcase classname=\"" + nome + "\" name=\"" + texto_Xml(v.verificacao->id) +
                     ": " + texto_Xml(v.verificacao->titulo) + "\"";
            // A passed test has nothing inside it, so its element closes itself and the closing
            // tag below is skipped.
            if (v.veredito == Veredito::Passou) {
                corpo += "/>\n";
                continue;
            }
            corpo += ">\n";
            if (v.veredito == Veredito::Pulou) {
                corpo += "      <skipped message=\"" + texto_Xml(v.falhas.empty() ? "" : v.falhas[0].obtido) +
                         "\"/>\n";
            } else {
                // The message carries only what the first failure got, while the body has every
                // failure and the hint. falhas_Em_Texto has already cut each text to limpo's
                // limit, so npos keeps a second cut from dropping the later failures or the hint.
                corpo += "      <failure type=\"" + texto_Xml(v.verificacao->id) + "\" message=\"" +
                         texto_Xml(v.falhas.empty() ? "" : v.falhas[0].obtido) + "\">" +
                         texto_Xml(falhas_Em_Texto(v), std::string::npos) + "</failure>\n";
            }
            corpo += "    </testcase>\n";
        }
        if (!s.ignorados.empty()) {
            std::string texto;
            for (const Ignorado& i : s.ignorados) {
                // motivo needs no limpo of its own, as texto_Xml cleans the whole text below.
                texto += trf("skipped {1}: {2}", {limpo(i.arquivo, false, 400), i.motivo}) + "\n";
            }
            // The JUnit schema places system-out after the test cases, so this must stay below
            // their loop.
            corpo += "    <system-out>" + texto_Xml(texto, std::string::npos) + "</system-out>\n";
        }
        corpo += "  </testsuite>\n";
    }
    // errors is always 0, here and in each suite: what did not pass is reported as a failure or a
    // skip.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"deque-check\" tests=\"" +
           std::to_string(testes) + "\" failures=\"" + std::to_string(falhas) + "\" errors=\"0\" skipped=\"" +
           std::to_string(pulados) + "\" time=\"" + numero(tempo) + "\">\n" + corpo + "</testsuites>\n";
}
