// Captures what a piece of code writes to standard output.
#ifndef CAPTURA_H
#define CAPTURA_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

template <typename F>
std::string captura_Saida(F&& f) {
    // One scratch file for the whole process: capturing is on the hot path
    // of the differential test and the fuzzer.
    static std::FILE* const arquivo = std::tmpfile();
    std::fflush(stdout);
    const int salvo = dup(STDOUT_FILENO);
    if (arquivo == nullptr || salvo < 0 || ftruncate(fileno(arquivo), 0) != 0 ||
        lseek(fileno(arquivo), 0, SEEK_SET) != 0 || dup2(fileno(arquivo), STDOUT_FILENO) < 0) {
        std::abort();
    }
    f();
    std::fflush(stdout);
    dup2(salvo, STDOUT_FILENO);
    close(salvo);
    std::string texto;
    const off_t fim = lseek(fileno(arquivo), 0, SEEK_CUR);
    texto.resize(static_cast<size_t>(fim));
    if (fim > 0 && pread(fileno(arquivo), texto.data(), texto.size(), 0) != fim) {
        std::abort();
    }
    return texto;
}

#endif // CAPTURA_H
