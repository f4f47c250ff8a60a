#include "erros.h"

#include <cstdio>
#include <cstdlib>

// Nothing is left to tell the user where standard error cannot be written.
void aviso(const std::string& texto) {
    static_cast<void>(std::fprintf(stderr, "deque-check: %s\n", texto.c_str()));
}

[[noreturn]] void erro_Fatal(const std::string& texto) {
    aviso(texto);
    std::exit(2);
}
