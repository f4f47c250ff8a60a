/*
 * DequeEstatico: a bounded double-ended queue of student records.
 *
 * At most CAPACIDADE_DEQUE records live in a circular array inside one heap
 * block. Records cross this interface only by copy: insertions copy the
 * caller's record in, consultations copy a record out, and no pointer into
 * the deque is ever handed out.
 *
 * Results: the end operations return 1 when done and 0 when refused (null
 * handle, full deque on insertion, empty deque on removal or consultation);
 * a refusal changes nothing. The size and state queries return -1 for a
 * null handle.
 *
 * This header is valid C (C99 and later) and C++ (C++11 and later).
 */
#ifndef DEQUEESTATICO_H
#define DEQUEESTATICO_H

#include <stdint.h>

/* DEQUE_API marks the operations a shared build of the library exports;
 * nothing else is visible outside it. CMake defines DequeEstatico_EXPORTS
 * while it builds the shared library; its users define
 * DEQUEESTATICO_SHARED (the CMake package and the pkg-config file of a
 * shared build do it for them), which on Windows imports the operations
 * from the DLL. A static build needs neither. */
#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(DequeEstatico_EXPORTS)
#define DEQUE_API __declspec(dllexport)
#elif defined(DEQUEESTATICO_SHARED)
#define DEQUE_API __declspec(dllimport)
#else
#define DEQUE_API
#endif
#elif defined(DequeEstatico_EXPORTS) && defined(__GNUC__)
#define DEQUE_API __attribute__((visibility("default")))
#else
#define DEQUE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum { CAPACIDADE_DEQUE = 10 };

/* A plain record, copied whole by assignment; it holds no pointers. */
typedef struct aluno {
    int32_t matricula;
    char nome[30]; /* NUL-terminated text of at most 29 characters */
    float n1;
    float n2;
    float n3;
} aluno;

/* Opaque: callers hold a Deque* and never see its layout. */
typedef struct Deque Deque;

/* A new empty deque, or null when the allocation fails. */
DEQUE_API Deque* cria_Deque(void);
/* Releases the deque; releasing null does nothing. */
DEQUE_API void libera_Deque(Deque* dq);

/* Number of records held, or -1 for a null handle. */
DEQUE_API int tamanho_Deque(Deque* dq);
/* 1 when full (ten records), 0 when not, -1 for a null handle. */
DEQUE_API int Deque_cheio(Deque* dq);
/* 1 when empty, 0 when not, -1 for a null handle. */
DEQUE_API int Deque_vazia(Deque* dq);

/* Copy the first or the last record into *al. Refused, with *al left
 * untouched, when dq is null, the deque is empty or al is null. */
DEQUE_API int consultaInicio_Deque(Deque* dq, aluno* al);
DEQUE_API int consultaFinal_Deque(Deque* dq, aluno* al);

/* Copy al in after the last record or before the first one. */
DEQUE_API int insereFinal_Deque(Deque* dq, aluno al);
DEQUE_API int insereInicio_Deque(Deque* dq, aluno al);

/* Drop the first or the last record. */
DEQUE_API int removeInicio_Deque(Deque* dq);
DEQUE_API int removeFinal_Deque(Deque* dq);

/* Writes every record to standard output, from the start to the end, as a
 * four-line block each; a null handle prints nothing. */
DEQUE_API void imprime_Deque(Deque* dq);

#ifdef __cplusplus
}
#endif

#endif /* DEQUEESTATICO_H */
