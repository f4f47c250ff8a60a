/*
 * Writes the gradebook as one CSV table. em_Csv first settles which columns there are, from the
 * registry and from what the report holds, then writes the header, a row per learner and a row per
 * path that gave no learner. Each row must write the same cells in the same order as the header,
 * under the same conditions, or its values slide into the wrong columns.
 */
#include "planilha.h"
#include "traducao.h"

#include <algorithm>
#include <cstring>

namespace {

const char* palavra_Para(Veredito v, const Dialeto_Csv& d) {
    // The words come from tr; the dialect only says whether to use them in place of the fixed
    // ones.
    if (d.palavras) {
        return v == Veredito::Passou ? tr("pass") : v == Veredito::Falhou ? tr("fail") : tr("not run");
    }
    return palavra(v);
}

} // namespace

Dialeto_Csv dialeto_Para(const std::string& lingua) {
    Dialeto_Csv d;
    d.palavras = true;
    // Any other language keeps the comma and the point, but still gets words for its verdicts.
    if (lingua == "pt") {
        d.separador = ';';
        d.decimal = ',';
    }
    return d;
}

std::string campo_Csv(const std::string& texto) {
    std::string r = "\"";
    // strchr also finds the terminating zero, which is what texto[0] gives for an empty text, so
    // without the first test an empty cell would get an apostrophe. As an example, =1+1 becomes
    // "'=1+1".
    if (!texto.empty() && std::strchr("=+-@\t\r", texto[0]) != nullptr) {
        r += '\'';
    }
    for (const char ch : texto) {
        r += ch;
        if (ch == '"') {
            r += '"';
        }
    }
    return r + "\"";
}

std::string em_Csv(const Relatorio& r, const Dialeto_Csv& d) {
    // The checks any learner has, in the registry's order.
    std::vector<const Verificacao*> colunas;
    for (const Verificacao& v : verificacoes()) {
        const bool tem =
            std::any_of(r.submissoes.begin(), r.submissoes.end(), [&](const Relatorio_Submissao& s) {
                // Checks are matched by address, here and in the rows below, so each verificacao
                // must point into the registry itself, not to a copy.
                return std::any_of(s.avaliacoes.begin(), s.avaliacoes.end(),
                                   [&](const Avaliacao& x) { return x.verificacao == &v; });
            });
        if (tem) {
            colunas.push_back(&v);
        }
    }
    const std::string fim = "\r\n";
    const std::string sep(1, d.separador);
    std::string t = "\xEF\xBB\xBF" + campo_Csv(tr("learner")) + sep + campo_Csv(tr("score"));
    for (const Verificacao* v : colunas) {
        t += sep + campo_Csv(v->id);
    }
    t += sep + campo_Csv(tr("first failure"));
    if (r.comparadas) {
        t += sep + campo_Csv(tr("reads like"));
    }
    // Notes, only where there is one: of a learner's name, or why a path
    // gave no learner.
    const bool com_Notas =
        !r.sem_Aprendiz.empty() ||
        std::any_of(r.submissoes.begin(), r.submissoes.end(), [](const auto& s) { return !s.notas.empty(); });
    if (com_Notas) {
        t += sep + campo_Csv(tr("notes"));
    }
    t += fim;
    for (size_t i = 0; i < r.submissoes.size(); ++i) {
        const Relatorio_Submissao& s = r.submissoes[i];
        std::string nota = em_Numero(s.nota);
        // The score goes unquoted, so a decimal comma needs a separador other than the comma, or
        // 92,5 would split into two cells.
        std::replace(nota.begin(), nota.end(), '.', d.decimal);
        t += campo_Csv(nome_Do_Aprendiz(s));
        t += sep;
        t += nota;
        std::string primeira;
        for (const Verificacao* v : colunas) {
            const auto achado = std::find_if(s.avaliacoes.begin(), s.avaliacoes.end(),
                                             [&](const Avaliacao& x) { return x.verificacao == v; });
            // A check this learner does not have leaves its cell empty, which keeps the later ones
            // in place.
            t += sep + campo_Csv(achado == s.avaliacoes.end() ? "" : palavra_Para(achado->veredito, d));
            // Only a failure counts here, not a skip, and the first is taken in column order, not
            // in the order of s.avaliacoes.
            if (achado != s.avaliacoes.end() && achado->veredito == Veredito::Falhou && primeira.empty()) {
                // Its first line: a cell of the gradebook, not the report.
                const std::string obtido = achado->falhas.empty() ? "" : achado->falhas[0].obtido;
                primeira = trf("{1}: {2}", {v->id, obtido.substr(0, obtido.find('\n'))});
            }
        }
        t += sep + campo_Csv(limpo(primeira, false, 400));
        if (r.comparadas) {
            std::string parecidos;
            for (const Par_Semelhante& p : r.semelhantes) {
                if (p.a == i || p.b == i) {
                    // Names the other learner of the pair, whichever side i is on, as in "bruno
                    // (87 %); carla (80 %)".
                    parecidos += (parecidos.empty() ? "" : "; ") +
                                 trf("{1} ({2} %)", {nome_Do_Aprendiz(r.submissoes[p.a == i ? p.b : p.a]),
                                                     std::to_string(p.quanto)});
                }
            }
            t += sep + campo_Csv(parecidos);
        }
        if (com_Notas) {
            std::string notas;
            for (const std::string& n : s.notas) {
                notas += (notas.empty() ? "" : "; ") + n;
            }
            t += sep + campo_Csv(limpo(notas, false, 1000));
        }
        t += fim;
    }
    // A row for each path that gave no learner: its score and verdicts
    // empty, so that no sum counts it.
    for (const Sem_Aprendiz& x : r.sem_Aprendiz) {
        // The separator at the end closes the score's cell, left with nothing in it.
        t += campo_Csv(nome_Sem_Aprendiz(x)) + sep;
        for (size_t k = 0; k < colunas.size(); ++k) {
            t += sep + campo_Csv("");
        }
        t += sep + campo_Csv("");
        if (r.comparadas) {
            t += sep + campo_Csv("");
        }
        // The notes column is sure to be in the header here, since com_Notas is true whenever
        // sem_Aprendiz has an entry.
        t += sep + campo_Csv(limpo(trf("not checked: {1}", {x.motivo}), false, 1000));
        t += fim;
    }
    return t;
}
