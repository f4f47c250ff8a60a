// A learner's own header, as a course might hand it out: C++ only, no
// extern "C", the record a typedef of an unnamed struct.
#ifndef DEQUEESTATICO_H
#define DEQUEESTATICO_H

#include <cstdint>

#define CAPACIDADE_DEQUE 10

typedef struct {
    int32_t matricula;
    char nome[30];
    float n1, n2, n3;
} aluno;

struct Deque;

Deque* cria_Deque();
void libera_Deque(Deque* dq);
int tamanho_Deque(Deque* dq);
int Deque_cheio(Deque* dq);
int Deque_vazia(Deque* dq);
int consultaInicio_Deque(Deque* dq, aluno* al);
int consultaFinal_Deque(Deque* dq, aluno* al);
int insereFinal_Deque(Deque* dq, aluno al);
int insereInicio_Deque(Deque* dq, aluno al);
int removeInicio_Deque(Deque* dq);
int removeFinal_Deque(Deque* dq);
void imprime_Deque(Deque* dq);

#endif
