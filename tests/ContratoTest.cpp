// The contract's checks, the very ones deque-check runs on a learner's
// module, on this project's module and on the model they are written from.
#include "direto.h"
#include "modelo.h"
#include "verificacoes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Found by argument-dependent lookup, beside Verificacao.
void PrintTo(const Verificacao* v, std::ostream* os);
void PrintTo(const Verificacao* v, std::ostream* os) { *os << v->id; }

namespace {

std::vector<const Verificacao*> do_Contrato() {
    std::vector<const Verificacao*> todas;
    for (const Verificacao& v : verificacoes()) {
        if (corre_Da(v) != nullptr) {
            todas.push_back(&v);
        }
    }
    return todas;
}

// Runs the check as deque-check does, as one batch, and says what failed.
std::string falhas(Modulo& m, const Verificacao& v) {
    Falhas r;
    Fim fim;
    if (!m.lote([&](Modulo& lote) { r = corre_Da(v)(lote, Parametros{}); }, fim)) {
        return fim.o_Que;
    }
    std::string texto;
    for (const Falha& f : r) {
        texto += "expected " + f.esperado + "; got " + f.obtido + "\n";
    }
    return texto;
}

class ContractTest : public ::testing::TestWithParam<const Verificacao*> {};

TEST_P(ContractTest, ThisModulePasses) {
    const Verificacao& v = *GetParam();
    // A DLL takes its heap straight from the C runtime, where the test heap
    // cannot count it.
    if (corre_Da(v) == verificacao::memoria && DEQUE_HEAP_ALCANCAVEL == 0) {
        GTEST_SKIP() << "the module's DLL calls the C runtime's heap directly";
    }
    // Every call's output, where the check is that only the listing prints.
    Modulo_Direto modulo{DEQUE_HEAP_ALCANCAVEL != 0, corre_Da(v) == verificacao::silencio};
    EXPECT_EQ(falhas(modulo, v), "");
}

TEST_P(ContractTest, TheModelPasses) {
    Modulo_Modelo modelo;
    EXPECT_EQ(falhas(modelo, *GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Contract, ContractTest, ::testing::ValuesIn(do_Contrato()),
                         [](const ::testing::TestParamInfo<const Verificacao*>& v) {
                             std::string nome = v.param->id;
                             nome.erase(std::remove(nome.begin(), nome.end(), '-'), nome.end());
                             return nome;
                         });

} // namespace
