// The contract's checks, the very ones deque-check runs on a learner's
// module, on this project's module and on the model they are written from,
// which pass them, and on the model with one fault of a module that does
// little, which fails the check it would once have passed.
#include "direto.h"
#include "modelo.h"
#include "verificacoes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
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

// The model with one fault of a module that does little: each call is
// answered by the model, then changed.
class Modelo_Com_Falha : public Modulo {
public:
    using Troca = void (*)(const Chamada& c, Resposta& r);
    explicit Modelo_Com_Falha(Troca troca) : troca_(troca) {}

    Resposta chama(const Chamada& c) override {
        Resposta r = modelo_.chama(c);
        troca_(c, r);
        return r;
    }

private:
    Modulo_Modelo modelo_;
    Troca troca_;
};

struct Modulo_Que_Faz_Pouco {
    const char* nome;
    Modelo_Com_Falha::Troca troca;
    const char* id;     // the check it must fail
    const char* trecho; // what its failures say, word for word
};

void PrintTo(const Modulo_Que_Faz_Pouco& c, std::ostream* os) { *os << c.nome; }

bool consulta(const Chamada& c) {
    return c.funcao == Funcao::ConsultaInicio || c.funcao == Funcao::ConsultaFinal;
}

const Modulo_Que_Faz_Pouco modulos_Que_Fazem_Pouco[] = {
    // A counter: sizes and refusals right, no record kept, nothing listed.
    {"CounterFailsFresh",
     [](const Chamada& c, Resposta& r) {
         if (consulta(c)) {
             r.al = c.al;
         }
         r.saida.clear();
     },
     "fresh", "on the first deque: consultaInicio_Deque gave 1 but left the caller's record as it was"},
    {"ListingSilentWhenFullFailsListing",
     [](const Chamada& c, Resposta& r) {
         if (c.funcao == Funcao::Imprime && std::count(r.saida.begin(), r.saida.end(), '\n') == 40) {
             r.saida.clear();
         }
     },
     "listing",
     "expected the listing of a full deque, as the contract gives it; got after insereFinal x10, "
     "imprime_Deque line 1 (nothing), the contract says \"Matricula: 1\"\n"},
    // Fixed answers, the null handle's, on a deque it did make.
    {"FixedAnswersFailSilence",
     [](const Chamada& c, Resposta& r) {
         if (c.funcao != Funcao::Cria && c.funcao != Funcao::Libera) {
             const bool consulta_Do_Estado =
                 c.funcao == Funcao::Tamanho || c.funcao == Funcao::Cheio || c.funcao == Funcao::Vazia;
             r.resultado = consulta_Do_Estado ? -1 : 0;
             r.al = c.al;
             r.saida.clear();
         }
     },
     "silence", "on an empty deque, tamanho_Deque gave -1, the contract says 0"},
    // Silent, right on every refusal, wrong once it holds records.
    {"FullOneEarlyFailsSilence",
     [](const Chamada& c, Resposta& r) {
         if (c.funcao == Funcao::Cheio && r.resultado == 0) {
             r.resultado = 1;
         }
     },
     "silence", "on an empty deque, Deque_cheio gave 1, the contract says 0"},
};

class ModuleThatDoesLittleTest : public ::testing::TestWithParam<Modulo_Que_Faz_Pouco> {};

TEST_P(ModuleThatDoesLittleTest, FailsTheCheckItWouldPassByDoingNothing) {
    const Modulo_Que_Faz_Pouco& caso = GetParam();
    Modelo_Com_Falha modulo{caso.troca};
    const std::string texto = falhas(modulo, *procura_Verificacao(caso.id));
    EXPECT_NE(texto.find(caso.trecho), std::string::npos) << texto;
}

INSTANTIATE_TEST_SUITE_P(Contract, ModuleThatDoesLittleTest, ::testing::ValuesIn(modulos_Que_Fazem_Pouco),
                         [](const ::testing::TestParamInfo<Modulo_Que_Faz_Pouco>& c) {
                             return c.param.nome;
                         });

// Which passed of fresh, order and copies, and why the checks that ask for
// records do not count (empty when they do).
TEST(Contract, ChecksAskingForRecordsCountOnlyWhenFreshAndOrderOrCopiesPass) {
    const struct {
        std::vector<std::string> passaram;
        const char* motivo;
    } casos[] = {
        {{"fresh", "order", "copies"}, ""},
        {{"fresh", "order"}, ""},
        {{"fresh", "copies"}, ""},
        {{"fresh", "silence", "memory"}, "neither order nor copies passed"},
        {{"order", "copies"}, "fresh did not pass"},
        {{"null-handle", "silence"}, "fresh did not pass, nor order or copies"},
    };
    for (const auto& caso : casos) {
        const std::string motivo = sem_Registros([&](const char* id) {
            return std::find(caso.passaram.begin(), caso.passaram.end(), id) != caso.passaram.end();
        });
        EXPECT_EQ(motivo, caso.motivo) << testing::PrintToString(caso.passaram);
    }
    std::vector<std::string> pedem;
    for (const Verificacao& v : verificacoes()) {
        if (v.registros == Registros::Pede) {
            pedem.push_back(v.id);
        }
    }
    EXPECT_EQ(pedem, (std::vector<std::string>{"null-handle", "empty", "silence", "memory", "sanitizers"}));
}

INSTANTIATE_TEST_SUITE_P(Contract, ContractTest, ::testing::ValuesIn(do_Contrato()),
                         [](const ::testing::TestParamInfo<const Verificacao*>& v) {
                             std::string nome = v.param->id;
                             nome.erase(std::remove(nome.begin(), nome.end(), '-'), nome.end());
                             return nome;
                         });

} // namespace
