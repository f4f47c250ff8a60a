// The demonstration program, run as a user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string le_Arquivo(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    EXPECT_TRUE(arquivo.good()) << caminho;
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

std::string transcricao() { return le_Arquivo(DEQUE_GOLDEN "/transcript.txt"); }

// Reads a descriptor to its end.
std::string le_Tudo(int fd) {
    std::string texto;
    char bloco[4096];
    for (;;) {
        const ssize_t n = read(fd, bloco, sizeof bloco);
        if (n > 0) {
            texto.append(bloco, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            return texto;
        }
    }
}

// The pipes below must not land on a closed standard descriptor (as when
// the tests themselves run with no standard input): fill any gap first.
const bool descritores_Abertos = [] {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && open("/dev/null", O_RDWR) != fd) {
            return false;
        }
    }
    return true;
}();

enum class Entrada { Nula, Fechada };

struct Execucao {
    int status = -1;
    std::string saida;
    std::string erros;
};

// Runs a program with standard input from /dev/null or closed, standard
// output into a pipe (or to the given file) and standard error into a pipe.
Execucao executa(const char* programa, Entrada entrada, const char* saida = nullptr,
                 std::vector<std::string> argumentos = {}) {
    EXPECT_TRUE(descritores_Abertos);
    int pipe_saida[2];
    int pipe_erros[2];
    if (pipe(pipe_saida) != 0 || pipe(pipe_erros) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    if (entrada == Entrada::Nula) {
        posix_spawn_file_actions_addopen(&acoes, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    } else {
        posix_spawn_file_actions_addclose(&acoes, STDIN_FILENO);
    }
    if (saida != nullptr) {
        posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, saida, O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&acoes, pipe_saida[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&acoes, pipe_erros[1], STDERR_FILENO);
    for (const int fd : {pipe_saida[0], pipe_saida[1], pipe_erros[0], pipe_erros[1]}) {
        posix_spawn_file_actions_addclose(&acoes, fd);
    }

    argumentos.insert(argumentos.begin(), programa);
    std::vector<char*> argv;
    for (std::string& argumento : argumentos) {
        argv.push_back(argumento.data());
    }
    argv.push_back(nullptr);

    Execucao resultado;
    pid_t pid = 0;
    const int erro = posix_spawn(&pid, programa, &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    close(pipe_saida[1]);
    close(pipe_erros[1]);
    if (erro != 0) {
        ADD_FAILURE() << "cannot start " << programa << ": " << std::strerror(erro);
    } else {
        // The program's output is far below a pipe's capacity, so reading
        // one pipe to its end before the other cannot block the child.
        resultado.saida = le_Tudo(pipe_saida[0]);
        resultado.erros = le_Tudo(pipe_erros[0]);
        waitpid(pid, &resultado.status, 0);
    }
    close(pipe_saida[0]);
    close(pipe_erros[0]);
    return resultado;
}

bool saiu_Com(int status, int codigo) { return WIFEXITED(status) && WEXITSTATUS(status) == codigo; }

TEST(Program, GoldenFileHoldsTheWholeTranscript) {
    const std::string esperado = transcricao();
    EXPECT_EQ(std::count(esperado.begin(), esperado.end(), '\n'), 92);
    EXPECT_EQ(esperado.substr(esperado.size() - 4), "\n\n\n\n");
}

TEST(Program, PrintsTheTranscriptByteForByteAndExitsZero) {
    for (const Entrada entrada : {Entrada::Nula, Entrada::Fechada}) {
        const Execucao execucao = executa(DEQUE_DEMO, entrada);
        EXPECT_TRUE(saiu_Com(execucao.status, 0)) << execucao.status;
        EXPECT_EQ(execucao.saida, transcricao());
        EXPECT_EQ(execucao.erros, "");
    }
}

TEST(Program, IgnoresItsCommandLine) {
    const Execucao execucao = executa(DEQUE_DEMO, Entrada::Nula, nullptr, {"--help", "x"});
    EXPECT_TRUE(saiu_Com(execucao.status, 0));
    EXPECT_EQ(execucao.saida, transcricao());
}

TEST(Program, FailedAllocationStillRunsTheScriptAndExitsZero) {
    const Execucao execucao = executa(DEQUE_DEMO_SEM_MEMORIA, Entrada::Nula);
    EXPECT_TRUE(saiu_Com(execucao.status, 0)) << execucao.status;
    EXPECT_EQ(execucao.saida, le_Arquivo(DEQUE_GOLDEN "/transcript_no_memory.txt"));
    EXPECT_EQ(execucao.erros, "");
}

TEST(Program, FailedWriteIsReportedOnOneLineAndExitsNonZero) {
    const Execucao execucao = executa(DEQUE_DEMO, Entrada::Nula, "/dev/full");
    ASSERT_TRUE(WIFEXITED(execucao.status));
    EXPECT_NE(WEXITSTATUS(execucao.status), 0);
    EXPECT_EQ(std::count(execucao.erros.begin(), execucao.erros.end(), '\n'), 1) << execucao.erros;
    EXPECT_EQ(execucao.erros.back(), '\n');
    EXPECT_NE(execucao.erros.find("No space left on device"), std::string::npos) << execucao.erros;
}

// Reads what the terminal shows until it ends with the given text, or the
// time runs out.
bool espera_Tela(int mestre, std::string& tela, const std::string& fim, int milissegundos) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milissegundos);
    while (tela.size() < fim.size() || tela.compare(tela.size() - fim.size(), fim.size(), fim) != 0) {
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        pollfd pfd{mestre, POLLIN, 0};
        if (resta.count() <= 0 || poll(&pfd, 1, static_cast<int>(resta.count())) <= 0) {
            return false;
        }
        char bloco[4096];
        const ssize_t n = read(mestre, bloco, sizeof bloco);
        if (n <= 0) {
            return false;
        }
        tela.append(bloco, static_cast<size_t>(n));
    }
    return true;
}

std::string sem_Retorno(std::string texto) {
    texto.erase(std::remove(texto.begin(), texto.end(), '\r'), texto.end());
    return texto;
}

TEST(Program, OnATerminalWaitsForOneKeyAndRestoresTheTerminal) {
    // A fresh terminal's settings, given to the program's terminal too.
    termios antes{};
    {
        int m = -1;
        int s = -1;
        ASSERT_EQ(openpty(&m, &s, nullptr, nullptr, nullptr), 0);
        ASSERT_EQ(tcgetattr(s, &antes), 0);
        close(s);
        close(m);
    }
    int mestre = -1;
    const pid_t pid = forkpty(&mestre, nullptr, &antes, nullptr);
    ASSERT_GE(pid, 0) << std::strerror(errno);
    if (pid == 0) {
        execl(DEQUE_DEMO, DEQUE_DEMO, static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_NE(antes.c_lflag & ICANON, 0U);
    ASSERT_NE(antes.c_lflag & ECHO, 0U);

    const std::string prompt = "Press any key to continue . . . ";
    std::string tela;
    const bool pediu = espera_Tela(mestre, tela, prompt, 10000);
    EXPECT_TRUE(pediu) << tela;
    if (pediu) {
        EXPECT_EQ(sem_Retorno(tela), transcricao() + prompt);

        // Still waiting, in a mode that takes a single key without echo.
        usleep(200 * 1000);
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0);
        termios esperando{};
        ASSERT_EQ(tcgetattr(mestre, &esperando), 0);
        EXPECT_EQ(esperando.c_lflag & (ICANON | ECHO), 0U);
    }

    ASSERT_EQ(write(mestre, "x", 1), 1);
    std::string fim;
    EXPECT_TRUE(espera_Tela(mestre, fim, "\n", 10000)) << fim;
    EXPECT_EQ(sem_Retorno(fim), "\n") << "the key must not be echoed";

    termios depois{};
    ASSERT_EQ(tcgetattr(mestre, &depois), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(saiu_Com(status, 0)) << status;
    EXPECT_EQ(depois.c_lflag, antes.c_lflag);
    EXPECT_EQ(std::memcmp(depois.c_cc, antes.c_cc, sizeof antes.c_cc), 0);
    close(mestre);
}

} // namespace
