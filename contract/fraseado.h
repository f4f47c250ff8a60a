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

// A Falhas holding a single Falha; a caller with no hint to give leaves dica empty.
inline Falhas uma(const std::string& esperado, const std::string& obtido, const std::string& dica = {}) {
    return {Falha{esperado, obtido, dica}};
}

inline std::string valor(int n) { return std::to_string(n); }

// Singular and plural are whole phrases of their own, so each can be translated separately. Only 1
// takes the singular: 0 gives "0 allocations".
inline std::string alocacoes(int n) {
    return n == 1 ? trf("{1} allocation", {valor(n)}) : trf("{1} allocations", {valor(n)});
}

inline std::string liberacoes(int n) {
    return n == 1 ? trf("{1} release", {valor(n)}) : trf("{1} releases", {valor(n)});
}

inline std::string blocos(int n) {
    return n == 1 ? trf("{1} block", {valor(n)}) : trf("{1} blocks", {valor(n)});
}

// {3, 1, 2} becomes "3, 1, 2", and an empty list a word instead of a blank.
inline std::string lista_De(const std::vector<int>& numeros) {
    std::string texto;
    for (const int n : numeros) {
        texto += (texto.empty() ? "" : ", ") + std::to_string(n);
    }
    return texto.empty() ? tr("nothing") : texto;
}

// Short names, as curto leaves them, so that descreve_Nomes can count equal neighbours: three
// InsereFinal steps read "insereFinal x3", whatever their records.
inline std::string nome_Do_Passo_Aleatorio(const Passo& passo) {
    switch (passo.op) {
    case Operacao::InsereInicio: return "insereInicio";
    case Operacao::InsereFinal: return "insereFinal";
    case Operacao::RemoveInicio: return "removeInicio";
    case Operacao::RemoveFinal: return "removeFinal";
    case Operacao::ConsultaInicio: return "consultaInicio";
    case Operacao::ConsultaFinal: return "consultaFinal";
    // A phrase goes through tr; an operation's name is an identifier and stays as it is.
    case Operacao::ConsultaSemRegistro: return tr("consultations with a null record");
    case Operacao::Imprime: return "imprime";
    case Operacao::HandleNulo: return tr("every operation on a null handle");
    case Operacao::Recria: return tr("libera and a new cria");
    // Without a default, a compiler can warn when a new Operacao has no case here.
    case Operacao::Quantas: break;
    }
    return "?";
}

} // namespace verificacao

#endif // FRASEADO_H
