// Unit tests of the deque through its public interface.
#include "DequeEstatico.h"
#include "alocacao.h"
#include "captura.h"
#include "casos.h"
#include "direto.h"
#include "modelo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Found by argument-dependent lookup, beside Sequencia.
void PrintTo(const Sequencia& caso, std::ostream* os);
void PrintTo(const Sequencia& caso, std::ostream* os) { *os << caso.script; }

namespace {

std::string lista(Deque* dq) {
    return captura_Saida([dq] { imprime_Deque(dq); });
}

// The matriculas of the listing, from start to end.
std::vector<int> ordem(Deque* dq) {
    std::vector<int> matriculas;
    const std::string texto = lista(dq);
    const std::string rotulo = "Matricula: ";
    for (size_t p = texto.find(rotulo); p != std::string::npos; p = texto.find(rotulo, p + 1)) {
        matriculas.push_back(std::stoi(texto.substr(p + rotulo.size())));
    }
    return matriculas;
}

int matricula_Inicio(Deque* dq) {
    aluno al = sentinela();
    return consultaInicio_Deque(dq, &al) == 1 ? al.matricula : -1;
}

int matricula_Final(Deque* dq) {
    aluno al = sentinela();
    return consultaFinal_Deque(dq, &al) == 1 ? al.matricula : -1;
}

class DequeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(dq, nullptr); }
    void TearDown() override { libera_Deque(dq); }

    // Plays a script of casos.h; every call must succeed.
    void joga(const std::string& script) { ASSERT_EQ(joga_Roteiro(modulo, alca, script, proxima), ""); }

    void confere_Vazia() { EXPECT_EQ(::confere_Vazia(modulo, alca), ""); }

    Deque* dq = cria_Deque();
    // The shared cases reach dq through the module's calls as data.
    Modulo_Direto modulo{false};
    Alca alca = modulo.adota(dq);
    int proxima = 0;
};

TEST(NullHandle, EveryOperationRefusesWithoutTouchingTheRecord) {
    Modulo_Direto modulo{false};
    for (const Chamada_Nula& caso : chamadas_Nulas()) {
        aluno al = sentinela();
        EXPECT_EQ(chama_Nula(modulo, caso, al), caso.esperado) << nome_Da_Funcao(caso.funcao);
        EXPECT_TRUE(intacto(al)) << nome_Da_Funcao(caso.funcao);
    }
}

TEST_F(DequeTest, FreshDequeIsEmptyAndRefusesRemovalAndConsultation) { confere_Vazia(); }

TEST_F(DequeTest, NullRecordPointerIsRefused) {
    joga("F");
    EXPECT_EQ(consultaInicio_Deque(dq, nullptr), 0);
    EXPECT_EQ(consultaFinal_Deque(dq, nullptr), 0);
    EXPECT_EQ(tamanho_Deque(dq), 1);
}

TEST_F(DequeTest, OneRecordIsBothEnds) {
    // Inserted at the start of a fresh deque, the record sits in the last
    // slot; the end's consultation must wrap back to it.
    joga("I");
    EXPECT_EQ(matricula_Inicio(dq), 1);
    EXPECT_EQ(matricula_Final(dq), 1);
    joga("i");
    joga("F");
    EXPECT_EQ(matricula_Inicio(dq), 2);
    EXPECT_EQ(matricula_Final(dq), 2);
}

class SequenceTest : public DequeTest, public ::testing::WithParamInterface<Sequencia> {};

TEST_P(SequenceTest, ListsAndConsultsInDequeOrder) {
    const Sequencia& caso = GetParam();
    joga(caso.script);
    EXPECT_EQ(ordem(dq), caso.esperado);
    EXPECT_EQ(tamanho_Deque(dq), static_cast<int>(caso.esperado.size()));
    EXPECT_EQ(Deque_vazia(dq), caso.esperado.empty() ? 1 : 0);
    EXPECT_EQ(Deque_cheio(dq), caso.esperado.size() == 10 ? 1 : 0);
    EXPECT_EQ(matricula_Inicio(dq), caso.esperado.empty() ? -1 : caso.esperado.front());
    EXPECT_EQ(matricula_Final(dq), caso.esperado.empty() ? -1 : caso.esperado.back());
}

INSTANTIATE_TEST_SUITE_P(Deque, SequenceTest, ::testing::ValuesIn(sequencias()),
                         [](const ::testing::TestParamInfo<Sequencia>& caso) {
                             return std::string(caso.param.nome);
                         });

class FullDequeTest : public DequeTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FullDequeTest, EleventhInsertionAtEitherEndChangesNothing) {
    joga(GetParam());
    ASSERT_EQ(tamanho_Deque(dq), 10);
    EXPECT_EQ(Deque_cheio(dq), 1);
    EXPECT_EQ(Deque_vazia(dq), 0);
    const std::string antes = lista(dq);
    const int inicio = matricula_Inicio(dq);
    const int final = matricula_Final(dq);

    EXPECT_EQ(insereInicio_Deque(dq, registro(99)), 0);
    EXPECT_EQ(insereFinal_Deque(dq, registro(98)), 0);

    EXPECT_EQ(lista(dq), antes);
    EXPECT_EQ(matricula_Inicio(dq), inicio);
    EXPECT_EQ(matricula_Final(dq), final);
    EXPECT_EQ(tamanho_Deque(dq), 10);
    // The refused insertions left the ring consistent: it still drains
    // and takes records at both ends.
    joga("ifIF");
    EXPECT_EQ(matricula_Inicio(dq), proxima - 1);
    EXPECT_EQ(matricula_Final(dq), proxima);
}

INSTANTIATE_TEST_SUITE_P(Deque, FullDequeTest, ::testing::ValuesIn(enchimentos()));

TEST_F(DequeTest, DrainedDequeIsEmptyAgainAtEitherEnd) {
    joga("IIFFFiifff");
    confere_Vazia();
}

TEST_F(DequeTest, RemovalExposesTheNeighbourAtThatEnd) {
    joga("FFF");
    joga("i");
    EXPECT_EQ(matricula_Inicio(dq), 2);
    joga("f");
    EXPECT_EQ(matricula_Final(dq), 2);
    joga("f");
    EXPECT_EQ(matricula_Inicio(dq), -1);
    EXPECT_EQ(matricula_Final(dq), -1);
}

TEST_F(DequeTest, RecordsAreCopiedWholeAndByValue) {
    const aluno original = registro_Exigente();
    aluno al = original;
    ASSERT_EQ(insereFinal_Deque(dq, al), 1);
    ASSERT_EQ(insereInicio_Deque(dq, al), 1);
    al.matricula = 0;
    std::memset(al.nome, 'z', sizeof al.nome);
    al.n1 = 0.0F;

    aluno inicio = sentinela();
    aluno final = sentinela();
    ASSERT_EQ(consultaInicio_Deque(dq, &inicio), 1);
    ASSERT_EQ(consultaFinal_Deque(dq, &final), 1);
    EXPECT_TRUE(mesmo_Registro(inicio, original));
    EXPECT_TRUE(mesmo_Registro(final, original));

    // A consultation hands out a copy too.
    inicio.matricula = 55;
    EXPECT_EQ(matricula_Inicio(dq), -7);
    EXPECT_EQ(tamanho_Deque(dq), 2);
}

TEST_F(DequeTest, ListingPrintsFourLineBlocksAcrossTheWrap) {
    // Two at the start and two at the end: the start sits at slot 8, so the
    // listing runs through slots 8, 9, 0 and 1.
    insereInicio_Deque(dq, registro(2, "Tovel", 9.5F, 7.8F, 8.5F));
    insereFinal_Deque(dq, registro(4, "", 17.3F, 0.1F, 10.0F));
    insereInicio_Deque(dq, registro(1, "Quelma", 9.7F, 6.7F, 8.4F));
    insereFinal_Deque(dq, registro(-3, "Oru", -1.25F, 0.0F, 100.0F));
    const std::string hifens = "-------------------------------\n";
    EXPECT_EQ(lista(dq), "Matricula: 1\nNome: Quelma\nNotas: 9.700000 6.700000 8.400000\n" + hifens +
                             "Matricula: 2\nNome: Tovel\nNotas: 9.500000 7.800000 8.500000\n" + hifens +
                             "Matricula: 4\nNome: \nNotas: 17.299999 0.100000 10.000000\n" + hifens +
                             "Matricula: -3\nNome: Oru\nNotas: -1.250000 0.000000 100.000000\n" + hifens);
    EXPECT_EQ(tamanho_Deque(dq), 4);
}

TEST_F(DequeTest, ListingStopsAtTheEndOfAnUnterminatedName) {
    // Printable bytes everywhere after the name, padding included, where an
    // unbounded read would go on.
    aluno al;
    std::memset(&al, 'X', sizeof al);
    al.matricula = 1;
    std::memset(al.nome, 'N', sizeof al.nome);
    ASSERT_EQ(insereFinal_Deque(dq, al), 1);
    const std::string texto = lista(dq);
    EXPECT_NE(texto.find("\nNome: " + std::string(30, 'N') + "\n"), std::string::npos) << texto;
}

// The module's heap calls, seen through the test heap; a DLL takes them
// straight from the C runtime's DLL, where the test heap cannot see them.
#if DEQUE_HEAP_ALCANCAVEL
#define PRECISA_DO_HEAP()
#else
#define PRECISA_DO_HEAP() GTEST_SKIP() << "the module's DLL calls the C runtime's heap directly"
#endif

TEST(Allocation, DequeIsOneBlockAndNoOperationAllocates) {
    PRECISA_DO_HEAP();
    zera_Alocacoes();
    Deque* dq = cria_Deque();
    const Alocacoes criacao = alocacoes();
    ASSERT_NE(dq, nullptr);
    EXPECT_EQ(criacao.chamadas, 1);
    // Three counters and ten records, nothing else.
    EXPECT_GE(criacao.bytes, 3 * sizeof(int32_t) + 10 * sizeof(aluno));

    zera_Alocacoes();
    const aluno al = registro(1);
    aluno copia{};
    for (int volta = 0; volta < 3; ++volta) {
        for (int i = 0; i < 11; ++i) {
            insereFinal_Deque(dq, al);
            insereInicio_Deque(dq, al);
        }
        consultaInicio_Deque(dq, &copia);
        consultaFinal_Deque(dq, &copia);
        tamanho_Deque(dq);
        Deque_cheio(dq);
        Deque_vazia(dq);
        for (int i = 0; i < 11; ++i) {
            removeInicio_Deque(dq);
            removeFinal_Deque(dq);
        }
    }
    const Alocacoes operacoes = alocacoes();
    EXPECT_EQ(operacoes.chamadas, 0);
    EXPECT_EQ(operacoes.liberacoes, 0);

    zera_Alocacoes();
    libera_Deque(dq);
    EXPECT_EQ(alocacoes().liberacoes, 1);
}

TEST(Allocation, FailedAllocationGivesANullHandle) {
    PRECISA_DO_HEAP();
    falha_Proxima_Alocacao();
    Deque* dq = cria_Deque();
    EXPECT_EQ(dq, nullptr);
    EXPECT_EQ(tamanho_Deque(dq), -1);
    libera_Deque(dq);
}

} // namespace
