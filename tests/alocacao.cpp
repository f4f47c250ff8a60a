/*
 * Takes the place of the C heap functions at link time: each allocating wrapper records the
 * request in shared counters, then returns null or forwards to the real function.
 */
#include "alocacao.h"

#include <cstdlib>

namespace {
Alocacoes contagem{};
bool falhar = false;

bool deve_Falhar(std::size_t bytes) {
    ++contagem.chamadas;
    contagem.bytes = bytes;
    const bool sim = falhar;
    // Cleared as it is read, so one request fails a single allocation.
    falhar = false;
    return sim;
}
} // namespace

Alocacoes& alocacoes() { return contagem; }
// Resets the counters only; a failure already requested stays pending.
void zera_Alocacoes() { contagem = Alocacoes{}; }
void falha_Proxima_Alocacao() { falhar = true; }

// NOLINTBEGIN: the linker's wrapping names are fixed.
extern "C" {
void* __real_malloc(std::size_t bytes);
void* __real_calloc(std::size_t n, std::size_t bytes);
void* __real_realloc(void* p, std::size_t bytes);
void __real_free(void* p);

void* __wrap_malloc(std::size_t bytes) { return deve_Falhar(bytes) ? nullptr : __real_malloc(bytes); }
void* __wrap_calloc(std::size_t n, std::size_t bytes) {
    return deve_Falhar(n * bytes) ? nullptr : __real_calloc(n, bytes);
}
void* __wrap_realloc(void* p, std::size_t bytes) {
    return deve_Falhar(bytes) ? nullptr : __real_realloc(p, bytes);
}
void __wrap_free(void* p) {
    if (p != nullptr) {
        // Freeing null releases nothing, so it is left out.
        ++contagem.liberacoes;
    }
    __real_free(p);
}
}
// NOLINTEND
