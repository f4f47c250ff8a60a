// The demonstration program, run as a user runs it.
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> demo = {DEQUE_DEMO};
const std::vector<std::string> demo_Sem_Memoria = {DEQUE_DEMO_SEM_MEMORIA};

std::vector<std::string> com_Argumentos(std::vector<std::string> comando,
                                        std::initializer_list<const char*> mais) {
    comando.insert(comando.end(), mais.begin(), mais.end());
    return comando;
}

TEST(Program, GoldenFileHoldsTheWholeTranscript) {
    const std::string esperado = transcricao();
    EXPECT_EQ(std::count(esperado.begin(), esperado.end(), '\n'), 92);
    EXPECT_EQ(esperado.find('\r'), std::string::npos);
    EXPECT_EQ(esperado.substr(esperado.size() - 4), "\n\n\n\n");
}

// Whatever standard input is, as long as it is not an interactive console,
// the run prints exactly the transcript and ends without waiting: an input
// left open and silent would hang a program that waited on it.
TEST(Program, PrintsTheTranscriptByteForByteAndExitsZero) {
    for (const Entrada entrada : {Entrada::Nula, Entrada::Fechada, Entrada::Aberta}) {
        SCOPED_TRACE(static_cast<int>(entrada));
        const Execucao execucao = executa(demo, entrada);
        EXPECT_FALSE(execucao.expirou) << "waited although its input is not a console";
        EXPECT_TRUE(execucao.saiu);
        EXPECT_EQ(execucao.codigo, 0);
        EXPECT_EQ(execucao.saida, como_Texto(transcricao()));
        EXPECT_EQ(execucao.erros, "");
    }
}

TEST(Program, IgnoresItsCommandLine) {
    const Execucao execucao = executa(com_Argumentos(demo, {"--help", "x"}), Entrada::Nula);
    EXPECT_EQ(execucao.codigo, 0);
    EXPECT_EQ(execucao.saida, como_Texto(transcricao()));
}

TEST(Program, FailedAllocationStillRunsTheScriptAndExitsZero) {
#if !DEQUE_HEAP_ALCANCAVEL
    GTEST_SKIP()
        << "the module's DLL calls the C runtime's heap directly, so its allocation cannot be made to fail";
#endif
    const Execucao execucao = executa(demo_Sem_Memoria, Entrada::Nula);
    EXPECT_TRUE(execucao.saiu);
    EXPECT_EQ(execucao.codigo, 0);
    EXPECT_EQ(execucao.saida, como_Texto(le_Arquivo(DEQUE_GOLDEN "/transcript_no_memory.txt")));
    EXPECT_EQ(execucao.erros, "");
}

} // namespace
