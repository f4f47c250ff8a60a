// A correct module in another C++ style: the deque comes from new and goes
// back to delete, the listing is written to std::cout, and the ring's step
// is taken with std::fmod. It must pass every check: nothing in it is more
// than a deque needs.
#include "DequeEstatico.h"

#include <cmath>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <new>

struct Deque {
    aluno dados[CAPACIDADE_DEQUE];
    int inicio = 0;
    int qtd = 0;
};

namespace {

// The slot n steps after the first record, around the ring.
int posicao(const Deque* dq, int n) {
    return static_cast<int>(
        std::fmod(static_cast<double>(dq->inicio + n + CAPACIDADE_DEQUE), CAPACIDADE_DEQUE));
}

} // namespace

extern "C" {

Deque* cria_Deque(void) { return new (std::nothrow) Deque; }

void libera_Deque(Deque* dq) { delete dq; }

int tamanho_Deque(Deque* dq) { return dq == nullptr ? -1 : dq->qtd; }

int Deque_cheio(Deque* dq) { return dq == nullptr ? -1 : dq->qtd == CAPACIDADE_DEQUE ? 1 : 0; }

int Deque_vazia(Deque* dq) { return dq == nullptr ? -1 : dq->qtd == 0 ? 1 : 0; }

int consultaInicio_Deque(Deque* dq, aluno* al) {
    if (dq == nullptr || al == nullptr || dq->qtd == 0) {
        return 0;
    }
    *al = dq->dados[posicao(dq, 0)];
    return 1;
}

int consultaFinal_Deque(Deque* dq, aluno* al) {
    if (dq == nullptr || al == nullptr || dq->qtd == 0) {
        return 0;
    }
    *al = dq->dados[posicao(dq, dq->qtd - 1)];
    return 1;
}

int insereFinal_Deque(Deque* dq, aluno al) {
    if (dq == nullptr || dq->qtd == CAPACIDADE_DEQUE) {
        return 0;
    }
    dq->dados[posicao(dq, dq->qtd)] = al;
    ++dq->qtd;
    return 1;
}

int insereInicio_Deque(Deque* dq, aluno al) {
    if (dq == nullptr || dq->qtd == CAPACIDADE_DEQUE) {
        return 0;
    }
    dq->inicio = posicao(dq, -1);
    dq->dados[dq->inicio] = al;
    ++dq->qtd;
    return 1;
}

int removeInicio_Deque(Deque* dq) {
    if (dq == nullptr || dq->qtd == 0) {
        return 0;
    }
    dq->inicio = posicao(dq, 1);
    --dq->qtd;
    return 1;
}

int removeFinal_Deque(Deque* dq) {
    if (dq == nullptr || dq->qtd == 0) {
        return 0;
    }
    --dq->qtd;
    return 1;
}

void imprime_Deque(Deque* dq) {
    if (dq == nullptr) {
        return;
    }
    for (int n = 0; n < dq->qtd; ++n) {
        const aluno& al = dq->dados[posicao(dq, n)];
        // A name of 30 bytes has no terminator: it ends where its array does.
        std::cout << "Matricula: " << al.matricula << "\nNome: ";
        std::cout.write(al.nome, static_cast<std::streamsize>(strnlen(al.nome, sizeof al.nome)));
        std::cout << std::fixed << std::setprecision(6) << "\nNotas: " << static_cast<double>(al.n1) << ' '
                  << static_cast<double>(al.n2) << ' ' << static_cast<double>(al.n3) << '\n'
                  << "-------------------------------" << std::endl;
    }
}

} // extern "C"
