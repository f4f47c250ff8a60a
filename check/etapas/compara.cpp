#include "semelhanca.h"
#include "submissao.h"

#include <algorithm>

namespace {

std::string texto_Do_Modulo(const Submissao& s) {
    if (!s.erro_Leitura.empty()) {
        return {};
    }
    std::string texto;
    for (size_t i = 0; i < s.fontes.size(); ++i) {
        const bool usada = std::find(s.usadas.begin(), s.usadas.end(), i) != s.usadas.end();
        texto += usada || s.usadas.empty() ? s.fontes[i].texto + "\n" : "";
    }
    return texto;
}

} // namespace

bool compara_Modulos(const std::vector<std::unique_ptr<Submissao>>& todas, const Ambiente& a,
                     std::vector<Par_Semelhante>& pares, std::string& erro) {
    std::vector<std::string> modulos;
    modulos.reserve(todas.size());
    for (const std::unique_ptr<Submissao>& s : todas) {
        modulos.push_back(texto_Do_Modulo(*s));
    }
    return compara(modulos, a.semelhanca, a.scratch + "/similar", pares, erro);
}
