// How the checks put what they found into words: counts, scripts and
// the model's random steps as a learner reads them.
#ifndef FRASEADO_H
#define FRASEADO_H

#include "casos.h"
#include "modelo.h"
#include "registro.h"
#include "traducao.h"

#include <string>
#include <vector>

namespace verificacao {

inline Falhas uma(const std::string& esperado, const std::string& obtido, const std::string& dica = {}) {
    return {Falha{esperado, obtido, dica}};
}

inline std::string valor(int n) { return std::to_string(n); }

inline std::string alocacoes(int n) {
    return n == 1 ? trf("{1} allocation", {valor(n)}) : trf("{1} allocations", {valor(n)});
}

inline std::string liberacoes(int n) {
    return n == 1 ? trf("{1} release", {valor(n)}) : trf("{1} releases", {valor(n)});
}

inline std::string blocos(int n) {
    return n == 1 ? trf("{1} block", {valor(n)}) : trf("{1} blocks", {valor(n)});
}

inline std::string curto(const char* op) {
    static const std::string sufixo = "_Deque";
    std::string s = op;
    if (s.size() > sufixo.size() && s.compare(s.size() - sufixo.size(), sufixo.size(), sufixo) == 0) {
        s.erase(s.size() - sufixo.size());
    }
    return s;
}

// "insereFinal x3, (insereFinal, removeInicio) x4, insereInicio": a
// script in words, runs of one step or of a pair of steps counted.
inline std::string descreve(const std::string& script) {
    std::string texto;
    auto junta = [&](const std::string& parte) { texto += (texto.empty() ? "" : ", ") + parte; };
    for (size_t i = 0; i < script.size();) {
        size_t j = i;
        while (j < script.size() && script[j] == script[i]) {
            ++j;
        }
        size_t pares = 0;
        while (j == i + 1 && i + 2 * (pares + 1) <= script.size() &&
               script.compare(i + 2 * pares, 2, script, i, 2) == 0) {
            ++pares;
        }
        if (pares > 1) {
            junta("(" + curto(nome_Do_Passo(script[i])) + ", " + curto(nome_Do_Passo(script[i + 1])) + ") x" +
                  std::to_string(pares));
            i += 2 * pares;
            continue;
        }
        junta(curto(nome_Do_Passo(script[i])) + (j - i > 1 ? " x" + std::to_string(j - i) : ""));
        i = j;
    }
    return texto.empty() ? tr("nothing") : texto;
}

inline std::string depois_De(const std::string& script) {
    return script.empty() ? tr("on a fresh deque") : trf("after {1}", {descreve(script)});
}

inline std::string lista_De(const std::vector<int>& numeros) {
    std::string texto;
    for (const int n : numeros) {
        texto += (texto.empty() ? "" : ", ") + std::to_string(n);
    }
    return texto.empty() ? tr("nothing") : texto;
}

inline std::string nome_Do_Passo_Aleatorio(const Passo& passo) {
    switch (passo.op) {
    case Operacao::InsereInicio: return "insereInicio";
    case Operacao::InsereFinal: return "insereFinal";
    case Operacao::RemoveInicio: return "removeInicio";
    case Operacao::RemoveFinal: return "removeFinal";
    case Operacao::ConsultaInicio: return "consultaInicio";
    case Operacao::ConsultaFinal: return "consultaFinal";
    case Operacao::ConsultaSemRegistro: return tr("consultations with a null record");
    case Operacao::Imprime: return "imprime";
    case Operacao::HandleNulo: return tr("every operation on a null handle");
    case Operacao::Recria: return tr("libera and a new cria");
    case Operacao::Quantas: break;
    }
    return "?";
}

} // namespace verificacao

#endif // FRASEADO_H
