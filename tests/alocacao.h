// Observes and fails the heap calls of code linked with
// -Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc,--wrap=free.
#ifndef ALOCACAO_H
#define ALOCACAO_H

#include <cstddef>

struct Alocacoes {
    int chamadas;      // malloc, calloc and realloc calls seen
    int liberacoes;    // free calls with a non-null pointer
    std::size_t bytes; // bytes asked for by the last allocation
};

// Counters since the last reset; the next allocation fails when asked to.
Alocacoes& alocacoes();
void zera_Alocacoes();
void falha_Proxima_Alocacao();

#endif // ALOCACAO_H
