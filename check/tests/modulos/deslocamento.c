/* A correct module built another way: the records sit at the front of a
 * plain array, in deque order, and an insertion at the start shifts them
 * all one place along. It must pass every check, since the checks see only
 * what the operations do. */
#include "DequeEstatico.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct Deque {
    aluno itens[CAPACIDADE_DEQUE];
    int quantos;
};

Deque* cria_Deque(void) {
    Deque* dq = malloc(sizeof *dq);
    if (dq != NULL) {
        dq->quantos = 0;
    }
    return dq;
}

void libera_Deque(Deque* dq) { free(dq); }

int tamanho_Deque(Deque* dq) { return dq == NULL ? -1 : dq->quantos; }

int Deque_cheio(Deque* dq) { return dq == NULL ? -1 : dq->quantos == CAPACIDADE_DEQUE; }

int Deque_vazia(Deque* dq) { return dq == NULL ? -1 : dq->quantos == 0; }

int consultaInicio_Deque(Deque* dq, aluno* al) {
    if (dq == NULL || dq->quantos == 0) {
        return 0;
    }
    *al = dq->itens[0];
    return 1;
}

int consultaFinal_Deque(Deque* dq, aluno* al) {
    if (dq == NULL || dq->quantos == 0) {
        return 0;
    }
    *al = dq->itens[dq->quantos - 1];
    return 1;
}

int insereFinal_Deque(Deque* dq, aluno al) {
    if (dq == NULL || dq->quantos == CAPACIDADE_DEQUE) {
        return 0;
    }
    dq->itens[dq->quantos++] = al;
    return 1;
}

int insereInicio_Deque(Deque* dq, aluno al) {
    if (dq == NULL || dq->quantos == CAPACIDADE_DEQUE) {
        return 0;
    }
    memmove(&dq->itens[1], &dq->itens[0], (size_t)dq->quantos * sizeof dq->itens[0]);
    dq->itens[0] = al;
    ++dq->quantos;
    return 1;
}

int removeInicio_Deque(Deque* dq) {
    if (dq == NULL || dq->quantos == 0) {
        return 0;
    }
    --dq->quantos;
    memmove(&dq->itens[0], &dq->itens[1], (size_t)dq->quantos * sizeof dq->itens[0]);
    return 1;
}

int removeFinal_Deque(Deque* dq) {
    if (dq == NULL || dq->quantos == 0) {
        return 0;
    }
    --dq->quantos;
    return 1;
}

void imprime_Deque(Deque* dq) {
    if (dq == NULL) {
        return;
    }
    for (int i = 0; i < dq->quantos; ++i) {
        const aluno* al = &dq->itens[i];
        printf("Matricula: %d\nNome: %.30s\nNotas: %f %f %f\n", (int)al->matricula, al->nome, (double)al->n1,
               (double)al->n2, (double)al->n3);
        puts("-------------------------------");
    }
}
