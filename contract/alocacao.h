/* Observes and fails the heap calls of the code under test. The entry
 * points are reached by wrapping them at link time, or, where the module is
 * a shared library whose calls no link-time wrap can reach, by interposing
 * them over the C library's. */
#ifndef ALOCACAO_H
#define ALOCACAO_H

#include <stddef.h>

/* A program that must keep the counters to itself (deque-check's server,
 * linked beside a module it does not trust) defines ALOCACAO_API as
 * static and includes alocacao.c; everything else links it. */
#ifndef ALOCACAO_API
#define ALOCACAO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Alocacoes {
    int chamadas;   /* allocation calls seen, of any kind */
    int liberacoes; /* free calls with a non-null pointer */
    size_t bytes;   /* bytes asked for by the last allocation */
} Alocacoes;

/* Counters since the last reset; the next allocation fails when asked to,
 * or every allocation while falha_Alocacoes(1) holds. */
ALOCACAO_API Alocacoes alocacoes(void);
ALOCACAO_API void zera_Alocacoes(void);
ALOCACAO_API void falha_Proxima_Alocacao(void);
ALOCACAO_API void falha_Alocacoes(int sim);

#ifdef __cplusplus
}
#endif

#endif /* ALOCACAO_H */
