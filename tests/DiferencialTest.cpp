// Random operation sequences played against the module and a std::deque
// model of the same contract; any difference fails with the seed and step
// that replay it.
#include "modelo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// splitmix64: small, fast and the same on every platform.
struct Gerador {
    uint64_t estado;
    uint64_t proximo() {
        uint64_t z = (estado += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    uint32_t ate(uint32_t n) { return static_cast<uint32_t>(proximo() % n); }
};

// Any bytes at all, padding included; the name is unterminated a third of
// the time and otherwise ends at a random place.
aluno registro_Arbitrario(Gerador& g) {
    aluno al;
    auto* bytes = reinterpret_cast<unsigned char*>(&al);
    for (size_t i = 0; i < sizeof al; ++i) {
        bytes[i] = static_cast<unsigned char>(g.proximo());
    }
    if (g.ate(3) == 0) {
        for (char& c : al.nome) {
            c = static_cast<char>(1 + g.ate(255));
        }
    } else {
        al.nome[g.ate(sizeof al.nome)] = '\0';
    }
    return al;
}

Passo proximo_Passo(Gerador& g, uint32_t peso_Insercao) {
    Passo passo{};
    const uint32_t sorteio = g.ate(100);
    if (sorteio < peso_Insercao) {
        passo.op = g.ate(2) == 0 ? Operacao::InsereInicio : Operacao::InsereFinal;
        passo.al = registro_Arbitrario(g);
    } else if (sorteio < 90) {
        passo.op = g.ate(2) == 0 ? Operacao::RemoveInicio : Operacao::RemoveFinal;
    } else {
        static constexpr Operacao outras[] = {Operacao::ConsultaInicio,      Operacao::ConsultaFinal,
                                              Operacao::ConsultaSemRegistro, Operacao::Imprime,
                                              Operacao::HandleNulo,          Operacao::Recria};
        passo.op = outras[g.ate(std::size(outras))];
        passo.al = registro_Arbitrario(g);
    }
    return passo;
}

// Returns an empty string, or where and how the module parted from the model.
std::string executa(uint64_t semente, int passos) {
    Gerador g{semente};
    Comparador comparador;
    if (!comparador.criado()) {
        return "cria_Deque failed";
    }
    uint32_t peso = 45;
    for (int i = 0; i < passos; ++i) {
        // Drift between filling and draining so that both the full and the
        // empty deque, and every wrap between, come up again and again.
        if (i % 64 == 0) {
            peso = 20 + g.ate(60);
        }
        const std::string erro = comparador.aplica(proximo_Passo(g, peso), i % 8 == 0);
        if (!erro.empty()) {
            return "seed " + std::to_string(semente) + ", step " + std::to_string(i) + ": " + erro;
        }
    }
    return {};
}

TEST(Differential, ModuleAgreesWithTheModelOnRandomSequences) {
    // DEQUE_SEED replays one seed reported by a failure.
    std::vector<uint64_t> sementes;
    if (const char* escolhida = std::getenv("DEQUE_SEED")) {
        sementes.push_back(std::strtoull(escolhida, nullptr, 0));
    } else {
        for (uint64_t s = 1; s <= 8; ++s) {
            sementes.push_back(s * 0x2545F4914F6CDD1DULL);
        }
    }
    for (const uint64_t semente : sementes) {
        const std::string erro = executa(semente, 20000);
        ASSERT_EQ(erro, "") << "replay with DEQUE_SEED=" << semente;
    }
}

} // namespace
