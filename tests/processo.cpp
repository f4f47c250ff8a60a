/*
 * Runs a command as a child process with a chosen standard input and output, under a time limit,
 * and gathers its output, errors and exit code in one result. The POSIX version drains two pipes
 * while the child runs, then collects its status; the Windows version waits first and reads
 * temporary files afterwards. The remaining helpers load expected text from disk and adapt its
 * line ends to the platform.
 */
#include "processo.h"
#include "programas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

std::string le_Arquivo(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    // A missing file is recorded as a failure without stopping the test; the returned text is then
    // empty.
    EXPECT_TRUE(arquivo.good()) << caminho;
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

std::string transcricao() { return le_Arquivo(DEQUE_GOLDEN "/transcript.txt"); }

std::string como_Texto(std::string texto) {
#ifdef _WIN32
    // The insertion moves the newline to p + 1, so the search resumes at p + 2. In "a\nb" the
    // newline is at 1, and the search goes on from 3, the b.
    for (size_t p = texto.find('\n'); p != std::string::npos; p = texto.find('\n', p + 2)) {
        texto.insert(p, 1, '\r');
    }
#endif
    return texto;
}

#ifndef _WIN32

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The pipes below must not land on a closed standard descriptor (as when
// the tests themselves run with no standard input): fill any gap first.
const bool descritores_Abertos = [] {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // open returns the lowest free descriptor, so going upwards from 0 a gap is filled by its
        // own number; another result means the gap could not be filled.
        if (fcntl(fd, F_GETFD) == -1 && open("/dev/null", O_RDWR) != fd) {
            return false;
        }
    }
    return true;
}();

// Reads both pipes until each is at its end or the deadline passes.
bool le_Ate_O_Fim(int fd_saida, int fd_erros, Execucao& resultado,
                  std::chrono::steady_clock::time_point limite) {
    pollfd pfds[2] = {{fd_saida, POLLIN, 0}, {fd_erros, POLLIN, 0}};
    std::string* destinos[2] = {&resultado.saida, &resultado.erros};
    while (pfds[0].fd >= 0 || pfds[1].fd >= 0) {
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        // Stopping here also keeps a negative timeout from poll, which would wait without limit.
        // Less than one millisecond left rounds down to 0 and counts as expired.
        if (resta.count() <= 0) {
            return false;
        }
        const int prontos = poll(pfds, 2, static_cast<int>(resta.count()));
        if (prontos < 0 && errno != EINTR) {
            return false;
        }
        for (int i = 0; i < 2 && prontos > 0; ++i) {
            // Tests for any event rather than POLLIN alone, because a hang-up may arrive by itself
            // and still needs the read that returns 0.
            if (pfds[i].fd < 0 || pfds[i].revents == 0) {
                continue;
            }
            char bloco[4096];
            const ssize_t n = read(pfds[i].fd, bloco, sizeof bloco);
            if (n > 0) {
                destinos[i]->append(bloco, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll ignores entries with a negative descriptor, so -1 marks this stream as
                // finished while the other is still read.
                pfds[i].fd = -1;
            }
        }
    }
    return true;
}

} // namespace

// The pointers lead into the strings of partes, which must outlive the result and stay unmodified
// while it is used.
std::vector<char*> argv_De(std::vector<std::string>& partes) {
    std::vector<char*> argv;
    for (std::string& parte : partes) {
        argv.push_back(parte.data());
    }
    // The exec family finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    return argv;
}

Execucao executa(const std::vector<std::string>& comando, Entrada entrada, Saida saida, int segundos) {
    EXPECT_TRUE(descritores_Abertos);
    Execucao resultado;
    int pipe_entrada[2] = {-1, -1};
    int pipe_saida[2];
    int pipe_erros[2];
    if (pipe(pipe_saida) != 0 || pipe(pipe_erros) != 0 || pipe(pipe_entrada) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return resultado;
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    switch (entrada) {
    case Entrada::Nula:
        posix_spawn_file_actions_addopen(&acoes, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        break;
    case Entrada::Fechada: posix_spawn_file_actions_addclose(&acoes, STDIN_FILENO); break;
    case Entrada::Aberta: posix_spawn_file_actions_adddup2(&acoes, pipe_entrada[0], STDIN_FILENO); break;
    }
    // Opened without O_CREAT, so the file must already exist. With a file or descriptor given,
    // nothing reaches the output pipe and resultado.saida stays empty.
    if (saida.arquivo != nullptr) {
        posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, saida.arquivo, O_WRONLY, 0);
    } else if (saida.descritor >= 0) {
        posix_spawn_file_actions_adddup2(&acoes, saida.descritor, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_adddup2(&acoes, pipe_saida[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&acoes, pipe_erros[1], STDERR_FILENO);
    // File actions run in the order added, so these closes must follow the duplications. They
    // cannot hit the new standard streams, since descriptors 0 to 2 were occupied before the pipes
    // were made.
    for (const int fd :
         {pipe_saida[0], pipe_saida[1], pipe_erros[0], pipe_erros[1], pipe_entrada[0], pipe_entrada[1]}) {
        posix_spawn_file_actions_addclose(&acoes, fd);
    }

    std::vector<std::string> copia = comando;
    const std::vector<char*> argv = argv_De(copia);

    pid_t pid = 0;
    // The error number is the return value, not errno, hence strerror(erro) below.
    const int erro = posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    // While the parent kept a write end open, the reads would never meet the end of the stream and
    // each run would last until its deadline.
    close(pipe_saida[1]);
    close(pipe_erros[1]);
    close(pipe_entrada[0]);
    if (erro != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(erro);
    } else {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
        // Reading comes before waitpid because a child that fills a pipe blocks until someone
        // empties it.
        if (!le_Ate_O_Fim(pipe_saida[0], pipe_erros[0], resultado, limite)) {
            resultado.expirou = true;
            kill(pid, SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        resultado.saiu = WIFEXITED(status);
        // A child ended by a signal, such as the SIGKILL above, has no exit code and gets -1.
        resultado.codigo = resultado.saiu ? WEXITSTATUS(status) : -1;
    }
    close(pipe_saida[0]);
    close(pipe_erros[0]);
    // Held until the child has ended: closing it sooner would turn the silent input into an end of
    // file.
    close(pipe_entrada[1]);
    return resultado;
}

#endif

#ifdef _WIN32

#include <windows.h>

namespace {

// One argument as the C runtime's command-line parser reads it back.
std::string citado(const std::string& argumento) {
    std::string texto = "\"";
    // Backslashes are held back until the next character shows what they precede: one before a
    // quote becomes three, the last escaping the quote, while one before a letter stays one.
    size_t barras = 0;
    for (const char c : argumento) {
        if (c == '\\') {
            ++barras;
            continue;
        }
        // Backslashes double only in front of a quote.
        texto.append(c == '"' ? 2 * barras + 1 : barras, '\\');
        barras = 0;
        texto += c;
    }
    // Trailing backslashes stand before the closing quote, so two become four and the quote still
    // closes the argument.
    texto.append(2 * barras, '\\');
    return texto + "\"";
}

// A temporary file the child can inherit, removed once closed.
HANDLE arquivo_Temporario() {
    char pasta[MAX_PATH];
    char nome[MAX_PATH];
    if (GetTempPathA(sizeof pasta, pasta) == 0 || GetTempFileNameA(pasta, "dq", 0, nome) == 0) {
        return INVALID_HANDLE_VALUE;
    }
    SECURITY_ATTRIBUTES herdavel{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // GetTempFileNameA, given 0, has already created the file; this opens it again, inheritable
    // and deleted on close.
    return CreateFileA(nome, GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &herdavel, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

std::string le_Do_Inicio(HANDLE arquivo) {
    std::string texto;
    // An inherited handle shares its file position with the child, whose writes left it at the
    // end.
    SetFilePointer(arquivo, 0, nullptr, FILE_BEGIN);
    char bloco[4096];
    DWORD lidos = 0;
    while (ReadFile(arquivo, bloco, sizeof bloco, &lidos, nullptr) != 0 && lidos > 0) {
        texto.append(bloco, lidos);
    }
    return texto;
}

} // namespace

// Standard output and error go to temporary files rather than pipes, so the
// child can never block on a full pipe while the test waits for it.
Execucao executa(const std::vector<std::string>& comando, Entrada entrada, Saida saida, int segundos) {
    Execucao resultado;
    SECURITY_ATTRIBUTES herdavel{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE leitura = nullptr; // the pipe that stays silent, when asked for
    HANDLE escrita = nullptr;
    // Stays null for Entrada::Fechada, which gives the child no standard input handle.
    HANDLE entrada_Filho = nullptr;
    if (entrada == Entrada::Nula) {
        entrada_Filho = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &herdavel,
                                    OPEN_EXISTING, 0, nullptr);
    } else if (entrada == Entrada::Aberta && CreatePipe(&leitura, &escrita, &herdavel, 0) != 0) {
        // The child must not inherit the write end; the parent alone keeps it open and silent.
        SetHandleInformation(escrita, HANDLE_FLAG_INHERIT, 0);
        entrada_Filho = leitura;
    }
    const HANDLE saida_Filho = saida.arquivo != nullptr ? CreateFileA(saida.arquivo, GENERIC_WRITE,
                                                                      FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                                      &herdavel, CREATE_ALWAYS, 0, nullptr)
                                                        : arquivo_Temporario();
    const HANDLE erros_Filho = arquivo_Temporario();
    if (saida_Filho == INVALID_HANDLE_VALUE || erros_Filho == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot create the child's output files";
        return resultado;
    }

    std::string linha;
    for (const std::string& parte : comando) {
        linha += (linha.empty() ? "" : " ") + citado(parte);
    }
    STARTUPINFOA inicio{};
    inicio.cb = sizeof inicio;
    // Without this flag the three handles below are ignored.
    inicio.dwFlags = STARTF_USESTDHANDLES;
    inicio.hStdInput = entrada_Filho;
    inicio.hStdOutput = saida_Filho;
    inicio.hStdError = erros_Filho;
    PROCESS_INFORMATION processo{};
    if (CreateProcessA(nullptr, &linha[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &inicio, &processo) ==
        0) {
        ADD_FAILURE() << "cannot start " << linha << ": error " << GetLastError();
    } else {
        const auto milissegundos = static_cast<DWORD>(segundos) * 1000;
        if (WaitForSingleObject(processo.hProcess, milissegundos) != WAIT_OBJECT_0) {
            resultado.expirou = true;
            TerminateProcess(processo.hProcess, 255);
            // Termination is asynchronous, so wait again before reading the files.
            WaitForSingleObject(processo.hProcess, INFINITE);
        } else {
            DWORD codigo = 0;
            GetExitCodeProcess(processo.hProcess, &codigo);
            resultado.saiu = true;
            resultado.codigo = static_cast<int>(codigo);
        }
        CloseHandle(processo.hThread);
        CloseHandle(processo.hProcess);
        // A named output was opened for writing only and cannot be read back here.
        if (saida.arquivo == nullptr) {
            resultado.saida = le_Do_Inicio(saida_Filho);
        }
        resultado.erros = le_Do_Inicio(erros_Filho);
    }
    // leitura is absent because entrada_Filho holds the same handle, which must be closed once.
    for (const HANDLE h : {entrada_Filho, escrita, saida_Filho, erros_Filho}) {
        if (h != nullptr && h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
        }
    }
    return resultado;
}

#endif
