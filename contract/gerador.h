// Random sequences of steps for the model's comparator: a small
// generator that gives the same numbers on every platform, arbitrary
// records and weighted steps.
#ifndef GERADOR_H
#define GERADOR_H

#include "modelo.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

// splitmix64: small, fast and the same on every platform.
struct Gerador {
    uint64_t estado;
    uint64_t proximo() {
        uint64_t z = (estado += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // A number below n. n is 64-bit so that a size of any host's size_t
    // goes in as it is.
    uint32_t ate(uint64_t n) { return static_cast<uint32_t>(proximo() % n); }
};

// Any bytes at all, padding included; the name is unterminated a third of
// the time and otherwise ends at a random place.
inline aluno registro_Arbitrario(Gerador& g) {
    aluno al{};
    auto* bytes = reinterpret_cast<unsigned char*>(&al);
    for (size_t i = 0; i < sizeof al; ++i) {
        bytes[i] = static_cast<unsigned char>(g.proximo());
    }
    if (g.ate(3) == 0) {
        std::generate(std::begin(al.nome), std::end(al.nome),
                      [&g] { return static_cast<char>(1 + g.ate(255)); });
    } else {
        al.nome[g.ate(sizeof al.nome)] = '\0';
    }
    return al;
}

// The steps besides insertion and removal that a random sequence draws
// from. The contract's own leave out ConsultaSemRegistro: this module
// refuses a null record pointer, the contract does not ask for it.
inline const std::vector<Operacao>& passos_Do_Contrato() {
    static const std::vector<Operacao> passos = {Operacao::ConsultaInicio, Operacao::ConsultaFinal,
                                                 Operacao::Imprime, Operacao::HandleNulo, Operacao::Recria};
    return passos;
}
inline const std::vector<Operacao>& passos_Do_Projeto() {
    static const std::vector<Operacao> passos = {Operacao::ConsultaInicio,      Operacao::ConsultaFinal,
                                                 Operacao::ConsultaSemRegistro, Operacao::Imprime,
                                                 Operacao::HandleNulo,          Operacao::Recria};
    return passos;
}

inline Passo proximo_Passo(Gerador& g, uint32_t peso_Insercao, const std::vector<Operacao>& outras) {
    Passo passo{};
    const uint32_t sorteio = g.ate(100);
    if (sorteio < peso_Insercao) {
        passo.op = g.ate(2) == 0 ? Operacao::InsereInicio : Operacao::InsereFinal;
        passo.al = registro_Arbitrario(g);
    } else if (sorteio < 90) {
        passo.op = g.ate(2) == 0 ? Operacao::RemoveInicio : Operacao::RemoveFinal;
    } else {
        passo.op = outras[g.ate(outras.size())];
        passo.al = registro_Arbitrario(g);
    }
    return passo;
}

// A seeded sequence of random steps. It drifts between filling and
// draining, so that the full and the empty deque, and every wrap between,
// come up again and again.
inline std::vector<Passo> passos_Aleatorios(uint64_t semente, int quantos,
                                            const std::vector<Operacao>& outras) {
    Gerador g{semente};
    std::vector<Passo> passos;
    uint32_t peso = 45;
    for (int i = 0; i < quantos; ++i) {
        if (i % 64 == 0) {
            peso = 20 + g.ate(60);
        }
        passos.push_back(proximo_Passo(g, peso, outras));
    }
    return passos;
}

#endif // GERADOR_H
