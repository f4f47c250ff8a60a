/*
 * Gathers each submission's source into one text, in the order of todas, and hands the texts to
 * compara_Turma with the reference solution and the initial text.
 */
#include "arquivos.h"
#include "semelhanca.h"
#include "submissao.h"

#include <algorithm>
#include <iterator>

namespace {

std::string texto_Do_Modulo(const Submissao& s) {
    if (!s.erro_Leitura.empty()) {
        return {};
    }
    std::string texto;
    for (size_t i = 0; i < s.fontes.size(); ++i) {
        const bool usada = std::find(s.usadas.begin(), s.usadas.end(), i) != s.usadas.end();
        // With three sources and usadas holding 0 and 2, the first and third are joined, a newline
        // after each; with usadas empty, all three are.
        texto += usada || s.usadas.empty() ? s.fontes[i].texto + "\n" : "";
    }
    return texto;
}

} // namespace

bool compara_Modulos(const std::vector<std::unique_ptr<Submissao>>& todas, const Ambiente& a,
                     const std::string& inicial, Comparacao& c, std::string& erro) {
    std::vector<std::string> modulos;
    modulos.reserve(todas.size());
    std::transform(todas.begin(), todas.end(), std::back_inserter(modulos),
                   [](const std::unique_ptr<Submissao>& s) { return texto_Do_Modulo(*s); });
    const std::string referencia = le(a.dados + "/reference/DequeEstatico.cpp").value_or("");
    return compara_Turma(modulos, referencia, inicial, a.semelhanca, a.scratch + "/similar", c, erro);
}
