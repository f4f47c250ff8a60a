#include "aprendizes.h"
#include "arquivos.h"
#include "erros.h"
#include "traducao.h"

#include <algorithm>

namespace {

// A submission from what was found, its files read; none where each of
// its sources is already another's.
void junta_Achado(Procura& procura, Achado a, bool segue, std::vector<std::unique_ptr<Submissao>>& todas) {
    auto s = std::make_unique<Submissao>();
    s->arquivo = a.nome;
    s->deixados = std::move(a.deixados);
    auto le_Todos = [&](const std::vector<std::string>& caminhos, std::vector<Lido>& destino, bool fontes) {
        for (const std::string& caminho : caminhos) {
            const Fonte f = le_Fonte(caminho, segue && fontes);
            if (!f.erro.empty()) {
                if (s->erro_Leitura.empty()) {
                    s->erro_Leitura = trf("cannot read {1}: {2}", {caminho, f.erro});
                }
            } else if (procura.primeira_Leitura(f) || !fontes) {
                destino.push_back({caminho, f.texto});
            }
        }
    };
    le_Todos(a.fontes, s->fontes, true);
    le_Todos(a.cabecalhos, s->cabecalhos, false);
    // A file already in another submission is not this one's too.
    if (s->fontes.empty() && s->erro_Leitura.empty() && !a.fontes.empty()) {
        return;
    }
    s->ling = std::any_of(s->fontes.begin(), s->fontes.end(),
                          [](const Lido& f) { return linguagem(f.caminho) == "C++"; })
                  ? "C++"
                  : "C";
    s->indice = todas.size();
    todas.push_back(std::move(s));
}

} // namespace

std::vector<std::unique_ptr<Submissao>> submissoes(const Opcoes& o) {
    std::vector<std::unique_ptr<Submissao>> todas;
    Procura procura;
    for (const std::string& a : o.arquivos) {
        if (!existe(a)) {
            erro_Fatal(trf("{1}: no such file or directory", {a}));
        }
        std::string erro;
        if (e_Pasta(a)) {
            bool repetida = false;
            std::vector<Achado> achados = procura.na_Pasta(a, erro, repetida);
            if (!erro.empty()) {
                erro_Fatal(erro);
            }
            if (!repetida && std::all_of(achados.begin(), achados.end(),
                                         [](const Achado& x) { return x.fontes.empty(); })) {
                erro_Fatal(trf("{1}: no C or C++ source file in it", {a}));
            }
            for (Achado& achado : achados) {
                junta_Achado(procura, std::move(achado), false, todas);
            }
        } else if (linguagem(a).empty()) {
            erro_Fatal(trf("{1}: not a C or C++ source file (.c, .cpp, .cc, .cxx)", {a}));
        } else {
            junta_Achado(procura, procura.do_Arquivo(a, erro), true, todas);
        }
    }
    return todas;
}

std::string aprendiz_De(const std::string& arquivo) {
    const std::string nome = base(arquivo);
    const std::string tronco = nome.substr(0, nome.rfind('.'));
    if (e_Pasta(arquivo)) {
        return nome;
    }
    return tronco == "DequeEstatico" && pasta_De(arquivo) != "/" ? base(pasta_De(arquivo)) : tronco;
}
