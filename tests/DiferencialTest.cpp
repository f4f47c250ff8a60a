// Random operation sequences played against the module and a std::deque
// model of the same contract; any difference fails with the seed and step
// that replay it.
#include "direto.h"
#include "gerador.h"
#include "modelo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Returns an empty string, or where and how the module parted from the model.
std::string executa(uint64_t semente, int passos) {
    Modulo_Direto modulo{false};
    Comparador comparador(modulo);
    if (!comparador.criado()) {
        return "cria_Deque failed";
    }
    const std::vector<Passo> sequencia = passos_Aleatorios(semente, passos, passos_Do_Projeto());
    for (int i = 0; i < passos; ++i) {
        const std::string erro = comparador.aplica(sequencia[static_cast<size_t>(i)], i % 8 == 0);
        if (!erro.empty()) {
            return "seed " + std::to_string(semente) + ", step " + std::to_string(i) + ": " + erro;
        }
    }
    comparador.encerra();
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
