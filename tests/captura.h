// Captures what a piece of code writes to standard output.
#ifndef CAPTURA_H
#define CAPTURA_H

#include <cstdio>
#include <string>
#include <unistd.h>

template <typename F>
std::string captura_Saida(F&& f) {
    std::fflush(stdout);
    std::FILE* arquivo = std::tmpfile();
    const int salvo = dup(STDOUT_FILENO);
    if (arquivo == nullptr || salvo < 0 || dup2(fileno(arquivo), STDOUT_FILENO) < 0) {
        std::abort();
    }
    f();
    std::fflush(stdout);
    dup2(salvo, STDOUT_FILENO);
    close(salvo);
    std::string texto;
    std::rewind(arquivo);
    char bloco[4096];
    for (size_t n; (n = std::fread(bloco, 1, sizeof bloco, arquivo)) > 0;) {
        texto.append(bloco, n);
    }
    std::fclose(arquivo);
    return texto;
}

#endif // CAPTURA_H
