/* The test heap. Every new block is filled with a non-zero pattern, as a
 * sanitizer's allocator does, so that a field the code under test forgot to
 * set shows up in every build and not only in the instrumented one. Built
 * with DEQUE_SEM_MEMORIA, every allocation of the program fails, as on a
 * host out of memory. */
#include "alocacao.h"

#include <errno.h>
#include <stdbool.h>
#include <stdlib.h>
#include <string.h>

enum { PADRAO = 0xBE };

typedef struct Estado_Alocacao {
    Alocacoes contagem;
    bool falhar_Sempre;
    bool falhar_Proxima;
} Estado_Alocacao;

#ifdef ALOCACAO_ESTADO
/* The includer keeps the state where it chooses (deque-check's server, out
 * of reach of static data): ALOCACAO_ESTADO names its function that gives
 * it, which allocates nothing. */
static Estado_Alocacao* ALOCACAO_ESTADO(void);
#define ESTADO (ALOCACAO_ESTADO())
#else
static Estado_Alocacao estado_Alocacao = {{0, 0, 0}, false, false};
#define ESTADO (&estado_Alocacao)
#endif

ALOCACAO_API Alocacoes alocacoes(void) { return ESTADO->contagem; }
ALOCACAO_API void zera_Alocacoes(void) {
    static const Alocacoes NENHUMA = {0, 0, 0};
    ESTADO->contagem = NENHUMA;
}
ALOCACAO_API void falha_Proxima_Alocacao(void) { ESTADO->falhar_Proxima = true; }
ALOCACAO_API void falha_Alocacoes(int sim) { ESTADO->falhar_Sempre = sim != 0; }

#ifdef DEQUE_SEM_MEMORIA
/* Memory runs out once the C runtime has started the program and comes
 * back when the program exits, so that what runs around it (the runtime's
 * own start-up, a coverage runtime writing its counts) is not what fails. */
static void memoria_Volta(void) { ESTADO->falhar_Sempre = false; }

__attribute__((constructor)) static void memoria_Acaba(void) {
    if (atexit(memoria_Volta) == 0) {
        ESTADO->falhar_Sempre = true;
    }
}
#endif

static bool deve_Falhar(size_t bytes) {
    Estado_Alocacao* e = ESTADO;
    const bool sim = e->falhar_Sempre || e->falhar_Proxima;
    ++e->contagem.chamadas;
    e->contagem.bytes = bytes;
    e->falhar_Proxima = false;
    return sim;
}

static void* preenchido(void* bloco, size_t bytes) {
    if (bloco != NULL) {
        /* glibc has no memset_s, and bytes is the block's own size. */
        /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.DeprecatedOrUnsafeBufferHandling) */
        memset(bloco, PADRAO, bytes);
    }
    return bloco;
}

static void conta_Liberacao(const void* bloco) {
    if (bloco != NULL) {
        ++ESTADO->contagem.liberacoes;
    }
}

#if defined(DEQUE_HEAP_INTERPOSTO)
/* The process's own entry points, forwarding to the C library's. */
#define ENTRADA(nome) nome
extern void* __libc_malloc(size_t bytes);
extern void* __libc_calloc(size_t n, size_t bytes);
extern void* __libc_realloc(void* bloco, size_t bytes);
extern void __libc_free(void* bloco);
extern void* __libc_memalign(size_t alinhamento, size_t bytes);
#define ORIGINAL_MALLOC __libc_malloc
#define ORIGINAL_CALLOC __libc_calloc
#define ORIGINAL_REALLOC __libc_realloc
#define ORIGINAL_FREE __libc_free
#else
/* Names the linker routes calls to with --wrap. */
#define ENTRADA(nome) __wrap_##nome
void* __real_malloc(size_t bytes);
void* __real_calloc(size_t n, size_t bytes);
void* __real_realloc(void* bloco, size_t bytes);
void __real_free(void* bloco);
#define ORIGINAL_MALLOC __real_malloc
#define ORIGINAL_CALLOC __real_calloc
#define ORIGINAL_REALLOC __real_realloc
#define ORIGINAL_FREE __real_free
#endif

void* ENTRADA(malloc)(size_t bytes);
void* ENTRADA(calloc)(size_t n, size_t bytes);
void* ENTRADA(realloc)(void* bloco, size_t bytes);
void ENTRADA(free)(void* bloco);

void* ENTRADA(malloc)(size_t bytes) {
    return deve_Falhar(bytes) ? NULL : preenchido(ORIGINAL_MALLOC(bytes), bytes);
}

void* ENTRADA(calloc)(size_t n, size_t bytes) {
    return deve_Falhar(n * bytes) ? NULL : ORIGINAL_CALLOC(n, bytes);
}

/* Only a block that realloc makes from nothing is known to be new as a
 * whole; a grown one keeps what realloc gives it. */
void* ENTRADA(realloc)(void* bloco, size_t bytes) {
    if (deve_Falhar(bytes)) {
        return NULL;
    }
    void* novo = ORIGINAL_REALLOC(bloco, bytes);
    return bloco == NULL ? preenchido(novo, bytes) : novo;
}

void ENTRADA(free)(void* bloco) {
    conta_Liberacao(bloco);
    ORIGINAL_FREE(bloco);
}

/* The aligned allocations, in the forms each host offers. */
#if defined(_WIN32)
void* __real__aligned_malloc(size_t bytes, size_t alinhamento);
void __real__aligned_free(void* bloco);
void* __wrap__aligned_malloc(size_t bytes, size_t alinhamento);
void __wrap__aligned_free(void* bloco);

void* __wrap__aligned_malloc(size_t bytes, size_t alinhamento) {
    return deve_Falhar(bytes) ? NULL : preenchido(__real__aligned_malloc(bytes, alinhamento), bytes);
}

void __wrap__aligned_free(void* bloco) {
    conta_Liberacao(bloco);
    __real__aligned_free(bloco);
}
#else
#if defined(DEQUE_HEAP_INTERPOSTO)
#define ORIGINAL_ALIGNED_ALLOC __libc_memalign
static int original_Posix_Memalign(void** bloco, size_t alinhamento, size_t bytes) {
    *bloco = __libc_memalign(alinhamento, bytes);
    return *bloco == NULL ? ENOMEM : 0;
}
#define ORIGINAL_POSIX_MEMALIGN original_Posix_Memalign
#else
void* __real_aligned_alloc(size_t alinhamento, size_t bytes);
int __real_posix_memalign(void** bloco, size_t alinhamento, size_t bytes);
#define ORIGINAL_ALIGNED_ALLOC __real_aligned_alloc
#define ORIGINAL_POSIX_MEMALIGN __real_posix_memalign
#endif

void* ENTRADA(aligned_alloc)(size_t alinhamento, size_t bytes);
int ENTRADA(posix_memalign)(void** bloco, size_t alinhamento, size_t bytes);

void* ENTRADA(aligned_alloc)(size_t alinhamento, size_t bytes) {
    return deve_Falhar(bytes) ? NULL : preenchido(ORIGINAL_ALIGNED_ALLOC(alinhamento, bytes), bytes);
}

int ENTRADA(posix_memalign)(void** bloco, size_t alinhamento, size_t bytes) {
    if (deve_Falhar(bytes)) {
        return ENOMEM;
    }
    const int erro = ORIGINAL_POSIX_MEMALIGN(bloco, alinhamento, bytes);
    if (erro == 0) {
        preenchido(*bloco, bytes);
    }
    return erro;
}
#endif
