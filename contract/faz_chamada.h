// One call, made on the module linked into this program: the one place that
// turns a Chamada into a call of the twelve operations. deque-check's server
// and the tests' direct module both use it.
#ifndef FAZ_CHAMADA_H
#define FAZ_CHAMADA_H

#include "DequeEstatico.h"
#include "chamadas.h"

// Internal to each program that includes it, so that a module linked beside
// deque-check's server cannot replace it with a definition of its own.
namespace { // NOLINT(cert-dcl59-cpp): internal linkage in each program is the point

// Makes the call on dq, the deque its number stands for, and fills in the
// result and the consultation's record; returns the deque cria_Deque made.
inline Deque* faz_Chamada(const Chamada& c, Deque* dq, Resposta& r) {
    switch (c.funcao) {
    case Funcao::Cria: {
        Deque* novo = cria_Deque();
        r.resultado = novo != nullptr ? 1 : 0;
        return novo;
    }
    case Funcao::Libera: libera_Deque(dq); break;
    case Funcao::Tamanho: r.resultado = tamanho_Deque(dq); break;
    case Funcao::Cheio: r.resultado = Deque_cheio(dq); break;
    case Funcao::Vazia: r.resultado = Deque_vazia(dq); break;
    case Funcao::ConsultaInicio:
        copia_Registro(r.al, c.al);
        r.resultado = consultaInicio_Deque(dq, c.al_Nulo ? nullptr : &r.al);
        break;
    case Funcao::ConsultaFinal:
        copia_Registro(r.al, c.al);
        r.resultado = consultaFinal_Deque(dq, c.al_Nulo ? nullptr : &r.al);
        break;
    case Funcao::InsereFinal: r.resultado = insereFinal_Deque(dq, c.al); break;
    case Funcao::InsereInicio: r.resultado = insereInicio_Deque(dq, c.al); break;
    case Funcao::RemoveInicio: r.resultado = removeInicio_Deque(dq); break;
    case Funcao::RemoveFinal: r.resultado = removeFinal_Deque(dq); break;
    case Funcao::Imprime: imprime_Deque(dq); break;
    case Funcao::Quantas: break;
    }
    return nullptr;
}

} // namespace

#endif // FAZ_CHAMADA_H
