#include "erros.h"

#include <cstdio>
#include <cstdlib>

void aviso(const std::string& texto) { std::fprintf(stderr, "deque-check: %s\n", texto.c_str()); }

[[noreturn]] void erro_Fatal(const std::string& texto) {
    aviso(texto);
    std::exit(2);
}
