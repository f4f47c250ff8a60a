// Compiled, never run, against the module's header: each declaration must
// have the contract's types, and the record its fields, laid out as the
// contract's, since records cross between the module and the checks'
// server, which is built against the project's header.
#include "DequeEstatico.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Compares types exactly, with no conversions: a parameter declared const Deque* or a bool result
// fails here even though ordinary calls would still compile. The checks below rest on this
// strictness.
template <typename A, typename B>
constexpr bool mesmo = std::is_same<A, B>::value;

// As this is compiled as C++, an empty parameter list and (void) are the same type, so either
// spelling passes.
static_assert(mesmo<decltype(&cria_Deque), Deque* (*)()>, "cria_Deque must be Deque* cria_Deque(void)");
static_assert(mesmo<decltype(&libera_Deque), void (*)(Deque*)>,
              "libera_Deque must be void libera_Deque(Deque* dq)");
static_assert(mesmo<decltype(&tamanho_Deque), int (*)(Deque*)>,
              "tamanho_Deque must be int tamanho_Deque(Deque* dq)");
static_assert(mesmo<decltype(&Deque_cheio), int (*)(Deque*)>,
              "Deque_cheio must be int Deque_cheio(Deque* dq)");
static_assert(mesmo<decltype(&Deque_vazia), int (*)(Deque*)>,
              "Deque_vazia must be int Deque_vazia(Deque* dq)");
static_assert(mesmo<decltype(&consultaInicio_Deque), int (*)(Deque*, aluno*)>,
              "consultaInicio_Deque must be int consultaInicio_Deque(Deque* dq, aluno* al)");
static_assert(mesmo<decltype(&consultaFinal_Deque), int (*)(Deque*, aluno*)>,
              "consultaFinal_Deque must be int consultaFinal_Deque(Deque* dq, aluno* al)");
// The record must be taken by value; a pointer or reference is another type. A const on the
// by-value parameter itself still passes, since it is not part of a function's type.
static_assert(mesmo<decltype(&insereFinal_Deque), int (*)(Deque*, aluno)>,
              "insereFinal_Deque must be int insereFinal_Deque(Deque* dq, aluno al)");
static_assert(mesmo<decltype(&insereInicio_Deque), int (*)(Deque*, aluno)>,
              "insereInicio_Deque must be int insereInicio_Deque(Deque* dq, aluno al)");
static_assert(mesmo<decltype(&removeInicio_Deque), int (*)(Deque*)>,
              "removeInicio_Deque must be int removeInicio_Deque(Deque* dq)");
static_assert(mesmo<decltype(&removeFinal_Deque), int (*)(Deque*)>,
              "removeFinal_Deque must be int removeFinal_Deque(Deque* dq)");
static_assert(mesmo<decltype(&imprime_Deque), void (*)(Deque*)>,
              "imprime_Deque must be void imprime_Deque(Deque* dq)");

static_assert(mesmo<decltype(aluno::matricula), int32_t>, "aluno.matricula must be a 32-bit int");
// The array's length is part of its type. The layout check below could not tell char[32] from
// char[30], as both leave n1 at offset 36.
static_assert(mesmo<decltype(aluno::nome), char[30]>, "aluno.nome must be char[30]");
static_assert(mesmo<decltype(aluno::n1), float> && mesmo<decltype(aluno::n2), float> &&
                  mesmo<decltype(aluno::n3), float>,
              "aluno.n1, n2 and n3 must be float");
static_assert(offsetof(aluno, matricula) < offsetof(aluno, nome) &&
                  offsetof(aluno, nome) < offsetof(aluno, n1) && offsetof(aluno, n1) < offsetof(aluno, n2) &&
                  offsetof(aluno, n2) < offsetof(aluno, n3),
              "aluno's fields must come in the order matricula, nome, n1, n2, n3");

namespace contrato {
// The reference layout, in its own namespace so that it can stand beside the header's aluno. With
// 4-byte aligned floats, nome starts at 4 and ends at 34, two bytes of padding follow, n1, n2 and
// n3 sit at 36, 40 and 44, and the size is 48.
struct aluno {
    int32_t matricula;
    char nome[30];
    float n1;
    float n2;
    float n3;
};
} // namespace contrato

// Packing would move n1 to 34 and shrink the size to 46; another float at the end would keep every
// offset but raise the size to 52, hence the sizeof comparison.
static_assert(sizeof(aluno) == sizeof(contrato::aluno) &&
                  offsetof(aluno, nome) == offsetof(contrato::aluno, nome) &&
                  offsetof(aluno, n1) == offsetof(contrato::aluno, n1) &&
                  offsetof(aluno, n2) == offsetof(contrato::aluno, n2) &&
                  offsetof(aluno, n3) == offsetof(contrato::aluno, n3),
              "aluno must be laid out as the contract's: its five fields and nothing else, not packed");
