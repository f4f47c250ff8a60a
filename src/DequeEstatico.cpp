#include "DequeEstatico.h"

#include <cinttypes>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>

// The record is part of the interface and crosses into C code, so its
// layout is pinned here rather than left to the compiler.
static_assert(sizeof(int32_t) == 4, "matricula is a 32-bit integer");
static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559, "grades are 32-bit IEEE floats");
static_assert(sizeof(aluno::nome) == 30, "nome holds 30 characters");
static_assert(offsetof(aluno, matricula) == 0 && offsetof(aluno, nome) == 4 && offsetof(aluno, n1) == 36 &&
                  offsetof(aluno, n2) == 40 && offsetof(aluno, n3) == 44 && sizeof(aluno) == 48,
              "fields in order, two bytes of padding after nome");

// Invariants kept by every operation:
//  - the records, from start to end, occupy the slots inicio, inicio+1, ...,
//    inicio+qtd-1, each taken modulo CAPACIDADE_DEQUE;
//  - final == (inicio + qtd) % CAPACIDADE_DEQUE, so an empty and a full deque
//    both have inicio == final and only qtd tells them apart;
//  - slots outside the occupied range hold stale bytes: nothing clears them.
//
// Every change stores qtd before the index it moves, the order in which the
// next operation reads them.
struct Deque {
    int32_t inicio; // slot of the first record
    int32_t final;  // slot the next record appended at the end goes to
    int32_t qtd;    // records held, 0 to CAPACIDADE_DEQUE
    aluno dados[CAPACIDADE_DEQUE];
};

// cria_Deque takes the block from malloc, which guarantees only the
// alignment of the fundamental types: the layout must ask for no more, on
// any host.
static_assert(alignof(Deque) <= alignof(std::max_align_t), "a Deque fits any block from malloc");
static_assert(offsetof(Deque, dados) == 3 * sizeof(int32_t), "the slots follow the counters directly");

namespace {

// The one step forwards and the one step backwards around the ring.
constexpr int32_t avanca(int32_t i) { return i == CAPACIDADE_DEQUE - 1 ? 0 : i + 1; }
constexpr int32_t recua(int32_t i) { return i == 0 ? CAPACIDADE_DEQUE - 1 : i - 1; }

static_assert(avanca(CAPACIDADE_DEQUE - 1) == 0 && avanca(0) == 1, "forwards wraps past the last slot");
static_assert(recua(0) == CAPACIDADE_DEQUE - 1 && recua(1) == 0, "backwards wraps past slot 0");

// Indices are 0 to 9; indexing unsigned spares a sign extension on every
// access.
aluno& slot(Deque* dq, int32_t i) { return dq->dados[static_cast<uint32_t>(i)]; }

void imprime_Aluno(const aluno& al) {
    // The precision bounds the name to its 30 bytes even without a NUL.
    std::printf("Matricula: %" PRId32 "\nNome: %.*s\nNotas: %f %f %f\n", al.matricula,
                static_cast<int>(sizeof al.nome), al.nome, static_cast<double>(al.n1),
                static_cast<double>(al.n2), static_cast<double>(al.n3));
    std::puts("-------------------------------");
}

} // namespace

extern "C" {

Deque* cria_Deque(void) {
    auto* dq = static_cast<Deque*>(std::malloc(sizeof(Deque)));
    if (dq == nullptr) {
        return nullptr;
    }
    dq->inicio = 0;
    dq->final = 0;
    dq->qtd = 0;
    return dq;
}

void libera_Deque(Deque* dq) { std::free(dq); }

int tamanho_Deque(Deque* dq) { return dq == nullptr ? -1 : dq->qtd; }

int Deque_cheio(Deque* dq) {
    if (dq == nullptr) {
        return -1;
    }
    return dq->qtd == CAPACIDADE_DEQUE ? 1 : 0;
}

int Deque_vazia(Deque* dq) {
    if (dq == nullptr) {
        return -1;
    }
    return dq->qtd == 0 ? 1 : 0;
}

int consultaInicio_Deque(Deque* dq, aluno* al) {
    if (dq == nullptr || al == nullptr || dq->qtd == 0) {
        return 0;
    }
    *al = slot(dq, dq->inicio);
    return 1;
}

int consultaFinal_Deque(Deque* dq, aluno* al) {
    if (dq == nullptr || al == nullptr || dq->qtd == 0) {
        return 0;
    }
    // final is one past the last record; the last one sits a step behind.
    *al = slot(dq, recua(dq->final));
    return 1;
}

int insereFinal_Deque(Deque* dq, aluno al) {
    if (dq == nullptr || dq->qtd == CAPACIDADE_DEQUE) {
        return 0;
    }
    // final names a free slot: write it, then move past it.
    slot(dq, dq->final) = al;
    ++dq->qtd;
    dq->final = avanca(dq->final);
    return 1;
}

int insereInicio_Deque(Deque* dq, aluno al) {
    if (dq == nullptr || dq->qtd == CAPACIDADE_DEQUE) {
        return 0;
    }
    // The new first record goes one step before the current one (or, when
    // empty, before the slot that inicio and final share).
    const int32_t inicio = recua(dq->inicio);
    slot(dq, inicio) = al;
    ++dq->qtd;
    dq->inicio = inicio;
    return 1;
}

int removeInicio_Deque(Deque* dq) {
    if (dq == nullptr || dq->qtd == 0) {
        return 0;
    }
    --dq->qtd;
    dq->inicio = avanca(dq->inicio);
    return 1;
}

int removeFinal_Deque(Deque* dq) {
    if (dq == nullptr || dq->qtd == 0) {
        return 0;
    }
    --dq->qtd;
    dq->final = recua(dq->final);
    return 1;
}

void imprime_Deque(Deque* dq) {
    if (dq == nullptr) {
        return;
    }
    int32_t i = dq->inicio;
    for (int32_t n = 0; n < dq->qtd; ++n) {
        imprime_Aluno(slot(dq, i));
        i = avanca(i);
    }
}

} // extern "C"
