// The shrinker: a random sequence on which the module and the model
// disagree, replayed in batches of its own and cut down to the shortest
// that still disagrees.
#ifndef ENCOLHE_H
#define ENCOLHE_H

#include "modelo.h"
#include "modulo.h"
#include "traducao.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verificacao {

// Plays steps on a fresh deque, comparing everything after every step; the
// first disagreement (and its clue, where asked), or an empty string. onde
// follows the step being played, so that it names it whichever way the
// replay stops.
inline std::string replay(Modulo& m, const std::vector<Passo>& passos, size_t* onde, Pista* pista = nullptr) {
    *onde = 0;
    Comparador comparador(m);
    if (!comparador.criado()) {
        return tr("cria_Deque gave a null handle");
    }
    for (size_t i = 0; i < passos.size(); ++i) {
        *onde = i;
        std::string erro = comparador.aplica(passos[i], true);
        if (!erro.empty()) {
            if (pista != nullptr) {
                *pista = comparador.pista();
            }
            return erro;
        }
    }
    comparador.encerra();
    return {};
}

// A replay as a batch of its own, so that a crash or a hang is one more
// failing sequence and not the end of the check. A replay is short: it
// gets this much real time.
constexpr int SEGUNDOS_DO_REPLAY = 2;

inline std::string replay_Em_Lote(Modulo& m, const std::vector<Passo>& passos, size_t* onde,
                                  Pista* pista = nullptr, bool* expirou = nullptr) {
    std::string erro;
    Fim fim;
    if (!m.lote([&](Modulo& lote) { erro = replay(lote, passos, onde, pista); }, fim, SEGUNDOS_DO_REPLAY)) {
        if (pista != nullptr) {
            *pista = {};
            pista->dica = fim.dica;
        }
        if (expirou != nullptr) {
            *expirou = fim.expirou;
        }
        return fim.o_Que;
    }
    return erro;
}

// The candidates a shrink may replay, at most: a bound by count, not by
// time, so that the same module and seed give the same sequence on any
// machine and load. A candidate that ran out of its time (a hang) costs
// as much as CUSTO_DE_UM_PRAZO of them.
constexpr int CANDIDATOS = 256;
constexpr int CUSTO_DE_UM_PRAZO = 32;

// The shortest sequence found that still disagrees: chunks are dropped
// while the disagreement stays, then the records are made plain (1, 2, 3,
// ... in the order inserted) if it stays with those too. Each candidate
// runs on a fresh process of the module.
inline std::vector<Passo> encolhe(Modulo& m, std::vector<Passo> passos, std::string& erro) {
    int resta = CANDIDATOS;
    auto falha = [&](const std::vector<Passo>& candidato, std::string& mensagem) {
        size_t onde = 0;
        bool expirou = false;
        m.recomeca();
        mensagem = replay_Em_Lote(m, candidato, &onde, nullptr, &expirou);
        resta -= expirou ? CUSTO_DE_UM_PRAZO : 1;
        return !mensagem.empty();
    };
    for (size_t pedaco = passos.size() / 2; pedaco >= 1 && resta > 0;) {
        bool encolheu = false;
        for (size_t inicio = 0; inicio + pedaco <= passos.size() && resta > 0;) {
            std::vector<Passo> candidato(passos.begin(),
                                         passos.begin() + static_cast<std::ptrdiff_t>(inicio));
            candidato.insert(candidato.end(), passos.begin() + static_cast<std::ptrdiff_t>(inicio + pedaco),
                             passos.end());
            std::string mensagem;
            if (falha(candidato, mensagem)) {
                passos = std::move(candidato);
                erro = mensagem;
                encolheu = true;
            } else {
                inicio += pedaco;
            }
        }
        if (!encolheu) {
            pedaco /= 2;
        }
    }
    std::vector<Passo> simples = passos;
    int32_t proxima = 0;
    for (Passo& passo : simples) {
        if (passo.op == Operacao::InsereInicio || passo.op == Operacao::InsereFinal) {
            passo.al = registro(++proxima);
        }
    }
    std::string mensagem;
    if (falha(simples, mensagem)) {
        passos = simples;
        erro = mensagem;
    }
    return passos;
}

} // namespace verificacao

#endif // ENCOLHE_H
