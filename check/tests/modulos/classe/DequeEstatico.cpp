// A correct module in another style: C++ linkage, a class with an
// std::array and member functions behind the twelve operations, and new
// without exceptions. It must pass every check, which see only what the
// operations do.
#include "DequeEstatico.h"

#include <array>
#include <cstdio>
#include <new>

// Keeps up to ten records in a ring: primeiro is the slot of the first, and quantos counts the
// records from there, wrapping from slot 9 to slot 0. Only counted slots hold live records, and
// posicao maps a place in deque order to its slot.
struct Deque {
    std::array<aluno, CAPACIDADE_DEQUE> anel;
    int primeiro = 0;
    int quantos = 0;

    int posicao(int i) const { return (primeiro + i) % CAPACIDADE_DEQUE; }
    bool cheio() const { return quantos == CAPACIDADE_DEQUE; }
};

// A failed allocation gives a null handle, not an exception. The records start uninitialized, and
// quantos at 0 keeps them from being read.
Deque* cria_Deque() { return new (std::nothrow) Deque; }

void libera_Deque(Deque* dq) { delete dq; }

int tamanho_Deque(Deque* dq) { return dq ? dq->quantos : -1; }

int Deque_cheio(Deque* dq) { return dq ? (dq->cheio() ? 1 : 0) : -1; }

int Deque_vazia(Deque* dq) { return dq ? (dq->quantos == 0 ? 1 : 0) : -1; }

int consultaInicio_Deque(Deque* dq, aluno* al) {
    if (!dq || dq->quantos == 0 || !al) {
        return 0;
    }
    *al = dq->anel[dq->posicao(0)];
    return 1;
}

int consultaFinal_Deque(Deque* dq, aluno* al) {
    if (!dq || dq->quantos == 0 || !al) {
        return 0;
    }
    *al = dq->anel[dq->posicao(dq->quantos - 1)];
    return 1;
}

int insereFinal_Deque(Deque* dq, aluno al) {
    if (!dq || dq->cheio()) {
        return 0;
    }
    // The first free slot after the last record: primeiro 7 and quantos 5 give 12 % 10 = 2.
    dq->anel[dq->posicao(dq->quantos)] = al;
    ++dq->quantos;
    return 1;
}

int insereInicio_Deque(Deque* dq, aluno al) {
    if (!dq || dq->cheio()) {
        return 0;
    }
    // Adding 9 steps back one slot without a negative remainder: 0 becomes 9, where (0 - 1) % 10
    // would be -1.
    dq->primeiro = (dq->primeiro + CAPACIDADE_DEQUE - 1) % CAPACIDADE_DEQUE;
    dq->anel[dq->primeiro] = al;
    ++dq->quantos;
    return 1;
}

int removeInicio_Deque(Deque* dq) {
    if (!dq || dq->quantos == 0) {
        return 0;
    }
    dq->primeiro = dq->posicao(1);
    --dq->quantos;
    return 1;
}

int removeFinal_Deque(Deque* dq) {
    if (!dq || dq->quantos == 0) {
        return 0;
    }
    // The record's bytes stay in the slot, outside the count, until an insertion overwrites them.
    --dq->quantos;
    return 1;
}

void imprime_Deque(Deque* dq) {
    if (!dq) {
        return;
    }
    for (int i = 0; i < dq->quantos; ++i) {
        const aluno& al = dq->anel[dq->posicao(i)];
        // The precision stops at 30 bytes because nome may have no terminator.
        std::printf("Matricula: %d\nNome: %.30s\nNotas: %f %f %f\n", al.matricula, al.nome, al.n1, al.n2,
                    al.n3);
        std::puts("-------------------------------");
    }
}
