// Captures what a piece of code writes to standard output.
#ifndef CAPTURA_H
#define CAPTURA_H

#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef _WIN32
// The POSIX names, on the Windows C runtime; undefined again at the end.
#include <io.h>
#include <process.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define lseek _lseek
#define read _read
#define ftruncate _chsize
#else
#include <unistd.h>
#endif

// A scratch file of this process's own, removed when the process ends.
inline std::FILE* arquivo_De_Captura() {
#ifdef _WIN32
    // The C runtime's tmpfile names its files from the clock, so two tests
    // started in the same millisecond could share one; the process id
    // keeps them apart. "D" deletes the file once it is closed.
    const char* pasta = std::getenv("TEMP");
    const std::string nome =
        std::string(pasta != nullptr ? pasta : ".") + "\\deque-captura-" + std::to_string(_getpid()) + ".tmp";
    return std::fopen(nome.c_str(), "w+bD");
#else
    return std::tmpfile();
#endif
}

template <typename F>
std::string captura_Saida(F&& f) {
    // One scratch file for the whole process: capturing is on the hot path
    // of the differential test and the fuzzer. It is opened in binary mode,
    // and standard output takes that mode with the descriptor, so what is
    // read back is exactly what the code wrote, on any host.
    static std::FILE* const arquivo = arquivo_De_Captura();
    std::fflush(stdout);
    const int salvo = dup(fileno(stdout));
    if (arquivo == nullptr || salvo < 0 || ftruncate(fileno(arquivo), 0) != 0 ||
        lseek(fileno(arquivo), 0, SEEK_SET) != 0 || dup2(fileno(arquivo), fileno(stdout)) < 0) {
        std::abort();
    }
    f();
    std::fflush(stdout);
    dup2(salvo, fileno(stdout));
    close(salvo);
    std::string texto;
    if (lseek(fileno(arquivo), 0, SEEK_SET) != 0) {
        std::abort();
    }
    char bloco[4096];
    for (;;) {
        const auto n = read(fileno(arquivo), bloco, sizeof bloco);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            std::abort();
        }
        texto.append(bloco, static_cast<size_t>(n));
    }
    return texto;
}

#ifdef _WIN32
#undef dup
#undef dup2
#undef close
#undef lseek
#undef read
#undef ftruncate
#endif

#endif // CAPTURA_H
