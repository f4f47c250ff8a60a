#include "planilha.h"
#include "traducao.h"

#include <algorithm>
#include <cstring>

std::string campo_Csv(const std::string& texto) {
    std::string r = "\"";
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

std::string em_Csv(const Relatorio& r) {
    // The checks any learner has, in the registry's order.
    std::vector<const Verificacao*> colunas;
    for (const Verificacao& v : verificacoes()) {
        const bool tem =
            std::any_of(r.submissoes.begin(), r.submissoes.end(), [&](const Relatorio_Submissao& s) {
                return std::any_of(s.avaliacoes.begin(), s.avaliacoes.end(),
                                   [&](const Avaliacao& x) { return x.verificacao == &v; });
            });
        if (tem) {
            colunas.push_back(&v);
        }
    }
    const std::string fim = "\r\n";
    std::string t = "\xEF\xBB\xBF" + campo_Csv(tr("learner")) + "," + campo_Csv(tr("score"));
    for (const Verificacao* v : colunas) {
        t += "," + campo_Csv(v->id);
    }
    t += "," + campo_Csv(tr("first failure"));
    if (r.comparadas) {
        t += "," + campo_Csv(tr("reads like"));
    }
    t += fim;
    for (size_t i = 0; i < r.submissoes.size(); ++i) {
        const Relatorio_Submissao& s = r.submissoes[i];
        t += campo_Csv(nome_Do_Aprendiz(s)) + "," + em_Numero(s.nota);
        std::string primeira;
        for (const Verificacao* v : colunas) {
            const auto achado = std::find_if(s.avaliacoes.begin(), s.avaliacoes.end(),
                                             [&](const Avaliacao& x) { return x.verificacao == v; });
            t += "," + campo_Csv(achado == s.avaliacoes.end() ? "" : palavra(achado->veredito));
            if (achado != s.avaliacoes.end() && achado->veredito == Veredito::Falhou && primeira.empty()) {
                // Its first line: a cell of the gradebook, not the report.
                const std::string obtido = achado->falhas.empty() ? "" : achado->falhas[0].obtido;
                primeira = trf("{1}: {2}", {v->id, obtido.substr(0, obtido.find('\n'))});
            }
        }
        t += "," + campo_Csv(limpo(primeira, false, 400));
        if (r.comparadas) {
            std::string parecidos;
            for (const Par_Semelhante& p : r.semelhantes) {
                if (p.a == i || p.b == i) {
                    parecidos += (parecidos.empty() ? "" : "; ") +
                                 trf("{1} ({2} %)", {nome_Do_Aprendiz(r.submissoes[p.a == i ? p.b : p.a]),
                                                     std::to_string(p.quanto)});
                }
            }
            t += "," + campo_Csv(parecidos);
        }
        t += fim;
    }
    return t;
}
