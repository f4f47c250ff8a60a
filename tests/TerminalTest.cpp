// The program on a real pseudo-terminal: when it waits, what it shows, what
// it leaves behind; and what it does when its output cannot be written.
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>
#endif

namespace {

const std::vector<std::string> demo = {DEQUE_DEMO};

#ifdef _WIN32

TEST(Terminal, NeedsAPosixTerminal) {
    GTEST_SKIP() << "the pause tests need a POSIX pseudo-terminal; under wine the host runs them on one "
                    "(ctest -R WindowsConsole)";
}

#else

const std::string prompt = "Press any key to continue . . . ";

std::string sem_Retorno(std::string texto) {
    texto.erase(std::remove(texto.begin(), texto.end(), '\r'), texto.end());
    return texto;
}

// Where one standard stream of the program goes.
enum class Para { Terminal, Pipe, Arquivo };

struct CasoTerminal {
    const char* nome;
    Para saida;
    Para erros;        // Terminal or Pipe
    const char* tecla; // sent once the prompt shows; null when no wait is expected
};

void PrintTo(const CasoTerminal& caso, std::ostream* os) { *os << caso.nome; }

// What one run on a terminal showed and left behind, besides what any run
// leaves (standard output and error when they are not the terminal).
struct Sessao : Execucao {
    bool esperava = false;      // still running a while after the prompt showed
    std::string tela_No_Prompt; // the screen when the prompt had just shown
    std::string tela;           // everything the terminal showed
    termios antes{};
    termios durante{}; // while it waited for the key
    termios depois{};
    std::string restante; // input still queued on the terminal after the run
};

// Reads what the terminal shows until it ends with fim, or the time runs out.
bool le_Tela(int mestre, std::string& tela, const std::string& fim, std::chrono::milliseconds tempo) {
    const auto limite = std::chrono::steady_clock::now() + tempo;
    for (;;) {
        if (!fim.empty() && tela.size() >= fim.size() &&
            tela.compare(tela.size() - fim.size(), fim.size(), fim) == 0) {
            return true;
        }
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        pollfd pfd{mestre, POLLIN, 0};
        if (resta.count() <= 0 || poll(&pfd, 1, static_cast<int>(resta.count())) <= 0) {
            return fim.empty();
        }
        char bloco[4096];
        const ssize_t n = read(mestre, bloco, sizeof bloco);
        if (n <= 0) {
            return fim.empty();
        }
        tela.append(bloco, static_cast<size_t>(n));
    }
}

std::string le_Descritor(int fd) {
    std::string texto;
    char bloco[4096];
    ssize_t n = 0;
    while ((n = read(fd, bloco, sizeof bloco)) > 0 || (n < 0 && errno == EINTR)) {
        texto.append(bloco, static_cast<size_t>(std::max<ssize_t>(n, 0)));
    }
    return texto;
}

// Waits for the child to end, showing the terminal meanwhile.
bool espera_Fim(pid_t pid, int mestre, Sessao& s, std::chrono::seconds tempo) {
    const auto limite = std::chrono::steady_clock::now() + tempo;
    while (std::chrono::steady_clock::now() < limite) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            s.saiu = WIFEXITED(status);
            s.codigo = s.saiu ? WEXITSTATUS(status) : -1;
            return true;
        }
        le_Tela(mestre, s.tela, "", std::chrono::milliseconds(10));
    }
    return false;
}

// Runs the program as a session on a fresh pseudo-terminal (its controlling
// terminal and standard input), with standard output and error sent where
// the case says.
Sessao no_Terminal(const CasoTerminal& caso) {
    Sessao s;
    int mestre = -1;
    int escravo = -1;
    int pipe_saida[2];
    int pipe_erros[2];
    char arquivo[] = "/tmp/deque-demo-saida-XXXXXX";
    const int fd_arquivo = mkstemp(arquivo);
    if (openpty(&mestre, &escravo, nullptr, nullptr, nullptr) != 0 || pipe(pipe_saida) != 0 ||
        pipe(pipe_erros) != 0 || fd_arquivo < 0 || tcgetattr(escravo, &s.antes) != 0) {
        ADD_FAILURE() << "cannot set up the terminal: " << std::strerror(errno);
        return s;
    }
    unlink(arquivo);

    std::vector<std::string> copia = demo;
    const std::vector<char*> argv = argv_De(copia);

    const pid_t pid = fork();
    if (pid == 0) {
        close(mestre);
        if (login_tty(escravo) != 0) {
            _exit(126);
        }
        if (caso.saida != Para::Terminal) {
            dup2(caso.saida == Para::Pipe ? pipe_saida[1] : fd_arquivo, STDOUT_FILENO);
        }
        if (caso.erros == Para::Pipe) {
            dup2(pipe_erros[1], STDERR_FILENO);
        }
        for (const int fd : {pipe_saida[0], pipe_saida[1], pipe_erros[0], pipe_erros[1], fd_arquivo}) {
            close(fd);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipe_saida[1]);
    close(pipe_erros[1]);
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
    } else {
        if (caso.tecla != nullptr && le_Tela(mestre, s.tela, prompt, std::chrono::seconds(20))) {
            s.tela_No_Prompt = s.tela;
            usleep(200 * 1000);
            s.esperava = waitpid(pid, nullptr, WNOHANG) == 0;
            tcgetattr(escravo, &s.durante);
            const auto n = static_cast<ssize_t>(std::strlen(caso.tecla));
            EXPECT_EQ(write(mestre, caso.tecla, static_cast<size_t>(n)), n);
        }
        if (!espera_Fim(pid, mestre, s, std::chrono::seconds(20))) {
            s.expirou = true;
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        le_Tela(mestre, s.tela, "", std::chrono::milliseconds(100));
        tcgetattr(escravo, &s.depois);

        // Whatever the program did not read is still queued; a terminal
        // with no line discipline hands all of it over at once.
        termios cru = s.depois;
        cfmakeraw(&cru);
        cru.c_cc[VMIN] = 0;
        cru.c_cc[VTIME] = 0;
        tcsetattr(escravo, TCSANOW, &cru);
        s.restante = le_Descritor(escravo);

        s.saida = le_Descritor(pipe_saida[0]);
        s.erros = le_Descritor(pipe_erros[0]);
        if (caso.saida == Para::Arquivo) {
            lseek(fd_arquivo, 0, SEEK_SET);
            s.saida = le_Descritor(fd_arquivo);
        }
    }
    for (const int fd : {mestre, escravo, pipe_saida[0], pipe_erros[0], fd_arquivo}) {
        close(fd);
    }
    return s;
}

// Every field of the settings, so that a change to any flag or control
// character shows by name.
std::string diferencas(const termios& a, const termios& b) {
    std::ostringstream texto;
    if (a.c_iflag != b.c_iflag) {
        texto << "c_iflag " << a.c_iflag << " -> " << b.c_iflag << "; ";
    }
    if (a.c_oflag != b.c_oflag) {
        texto << "c_oflag " << a.c_oflag << " -> " << b.c_oflag << "; ";
    }
    if (a.c_cflag != b.c_cflag) {
        texto << "c_cflag " << a.c_cflag << " -> " << b.c_cflag << "; ";
    }
    if (a.c_lflag != b.c_lflag) {
        texto << "c_lflag " << a.c_lflag << " -> " << b.c_lflag << "; ";
    }
    for (size_t i = 0; i < NCCS; ++i) {
        if (a.c_cc[i] != b.c_cc[i]) {
            texto << "c_cc[" << i << "] " << +a.c_cc[i] << " -> " << +b.c_cc[i] << "; ";
        }
    }
    if (cfgetispeed(&a) != cfgetispeed(&b) || cfgetospeed(&a) != cfgetospeed(&b)) {
        texto << "speed; ";
    }
    return texto.str();
}

class TerminalTest : public ::testing::TestWithParam<CasoTerminal> {};

TEST_P(TerminalTest, WaitsOnlyOnAnInteractiveConsoleAndLeavesTheTerminalAsItWas) {
    const CasoTerminal& caso = GetParam();
    const Sessao s = no_Terminal(caso);
    ASSERT_FALSE(s.expirou) << (caso.tecla == nullptr ? "waited for a key" : "did not end after the key")
                            << "; the terminal showed:\n"
                            << s.tela;
    EXPECT_TRUE(s.saiu) << "ended by a signal";
    EXPECT_EQ(s.codigo, 0);

    const std::string na_Tela = caso.saida == Para::Terminal ? transcricao() : "";
    if (caso.tecla != nullptr) {
        EXPECT_EQ(sem_Retorno(s.tela_No_Prompt), na_Tela + prompt)
            << "the prompt follows the whole transcript";
        EXPECT_TRUE(s.esperava) << "did not wait for the key";
        EXPECT_EQ(s.durante.c_lflag & static_cast<tcflag_t>(ICANON | ECHO | ISIG), 0U)
            << "the key is taken alone, unechoed, and never as a signal";
        EXPECT_EQ(sem_Retorno(s.tela), na_Tela + prompt + "\n") << "the key must not be echoed";
    } else {
        EXPECT_EQ(sem_Retorno(s.tela), na_Tela) << "no prompt without a console to answer it";
    }
    if (caso.saida != Para::Terminal) {
        EXPECT_EQ(s.saida, transcricao());
    }
    if (caso.erros == Para::Pipe) {
        EXPECT_EQ(s.erros, "");
    }
    EXPECT_EQ(s.restante, "") << "part of the key was left for the shell";
    EXPECT_EQ(diferencas(s.antes, s.depois), "") << "the terminal's settings changed";
}

INSTANTIATE_TEST_SUITE_P(
    Program, TerminalTest,
    ::testing::Values(CasoTerminal{"AllThreeOnTheTerminal", Para::Terminal, Para::Terminal, "x"},
                      CasoTerminal{"OutputToAPipe", Para::Pipe, Para::Terminal, nullptr},
                      CasoTerminal{"OutputToAFile", Para::Arquivo, Para::Terminal, nullptr},
                      CasoTerminal{"ErrorsNotOnTheTerminal", Para::Terminal, Para::Pipe, nullptr},
                      CasoTerminal{"CtrlCIsTheKey", Para::Terminal, Para::Terminal, "\x03"},
                      CasoTerminal{"CtrlBackslashIsTheKey", Para::Terminal, Para::Terminal, "\x1c"},
                      CasoTerminal{"ArrowKeyIsReadWhole", Para::Terminal, Para::Terminal, "\x1b[A"}),
    [](const ::testing::TestParamInfo<CasoTerminal>& caso) { return std::string(caso.param.nome); });

#endif

// A transcript that cannot be written ends the run with status 1 and one
// line on standard error. Fully buffered (a file or a device), the final
// flush fails and the line names the cause in the C library's own words.
// Written line by line (a terminal, here one whose other side has gone),
// each line fails as it is printed and the flush has nothing left, so only
// the stream's error flag tells, and the line says "write error".
TEST(Program, FailedWriteIsReportedOnOneLineAndExitsOne) {
    struct Caso {
        const char* nome;
        Saida saida;
        std::string causa;
    };
    std::vector<Caso> casos;
#ifdef _WIN32
    // Only wine has a full device, on its drive for the Unix root. The C
    // runtime writes to a character device line by line, as to a console.
    const char* const cheio = "Z:\\dev\\full";
    const HANDLE dispositivo =
        CreateFileA(cheio, GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (dispositivo == INVALID_HANDLE_VALUE) {
        GTEST_SKIP() << "no full device on this host (wine has one at " << cheio << ")";
    }
    CloseHandle(dispositivo);
    casos.push_back({"the full device, written line by line", {cheio, -1}, "write error"});
#else
    int mestre = -1;
    int escravo = -1;
    ASSERT_EQ(openpty(&mestre, &escravo, nullptr, nullptr, nullptr), 0);
    close(mestre);
    casos.push_back({"fully buffered, /dev/full", {"/dev/full", -1}, std::strerror(ENOSPC)});
    casos.push_back({"line-buffered, terminal gone", {nullptr, escravo}, "write error"});
#endif
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Execucao execucao = executa(demo, Entrada::Nula, caso.saida);
        EXPECT_TRUE(execucao.saiu);
        EXPECT_EQ(execucao.codigo, 1);
        EXPECT_EQ(execucao.erros,
                  como_Texto("deque-demo: could not write the transcript: " + caso.causa + "\n"));
    }
#ifndef _WIN32
    close(escravo);
#endif
}

} // namespace
