/* Observes and fails the heap calls of the code under test. The entry
 * points are reached by wrapping them at link time, or, where the module is
 * a shared library whose calls no link-time wrap can reach, by interposing
 * them over the C library's. */
#ifndef ALOCACAO_H
#define ALOCACAO_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Alocacoes {
    int chamadas;   /* allocation calls seen, of any kind */
    int liberacoes; /* free calls with a non-null pointer */
    size_t bytes;   /* bytes asked for by the last allocation */
} Alocacoes;

/* Counters since the last reset; the next allocation fails when asked to. */
Alocacoes alocacoes(void);
void zera_Alocacoes(void);
void falha_Proxima_Alocacao(void);

#ifdef __cplusplus
}
#endif

#endif /* ALOCACAO_H */
