// The module's twelve operations as data: a call names the operation, the
// deque and the record, and its answer holds what the operation returned,
// the record it copied out, what it printed and the heap calls it made.
#ifndef CHAMADAS_H
#define CHAMADAS_H

#include "DequeEstatico.h"
#include "operacoes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#define DEQUE_ENUMERADOR(enumerador, nome, tipo, declaracao) enumerador,
enum class Funcao : uint8_t { DEQUE_OPERACOES(DEQUE_ENUMERADOR) Quantas };
#undef DEQUE_ENUMERADOR

inline const char* nome_Da_Funcao(Funcao f) {
#define DEQUE_NOME(enumerador, nome, tipo, declaracao) #nome,
    static const char* const nomes[] = {DEQUE_OPERACOES(DEQUE_NOME)};
#undef DEQUE_NOME
    const auto i = static_cast<size_t>(f);
    return i < sizeof nomes / sizeof nomes[0] ? nomes[i] : "?";
}

// A deque of the module under test, by number; NULA is the null handle.
// The numbers are the Modulo's own: a caller never sees a pointer.
using Alca = uint32_t;
constexpr Alca NULA = 0;

struct Chamada {
    Funcao funcao = Funcao::Tamanho;
    Alca dq = NULA;           // unused by Cria, which makes a new one
    aluno al{};               // the record inserted, or what *al holds before a consultation
    bool al_Nulo = false;     // a consultation given a null record pointer
    bool sem_Memoria = false; // every allocation fails during the call
};

// A grade's bits: a NaN or -0.0 copied must stay the very same value.
inline std::uint32_t bits_Da_Nota(float nota) {
    static_assert(sizeof(float) == sizeof(std::uint32_t), "a grade is 32 bits");
    std::uint32_t bits = 0;
    std::memcpy(&bits, &nota, sizeof bits);
    return bits;
}

// Two records alike in every field, every byte of nome and every bit of the
// grades; not in the padding, which an assignment need not keep.
inline bool mesmo_Registro(const aluno& a, const aluno& b) {
    return a.matricula == b.matricula && std::memcmp(a.nome, b.nome, sizeof a.nome) == 0 &&
           bits_Da_Nota(a.n1) == bits_Da_Nota(b.n1) && bits_Da_Nota(a.n2) == bits_Da_Nota(b.n2) &&
           bits_Da_Nota(a.n3) == bits_Da_Nota(b.n3);
}

// A record copied with its padding: records on their way to a module keep
// the bytes a check put there, so that a read past nome meets them.
inline void copia_Registro(aluno& para, const aluno& de) { std::memcpy(&para, &de, sizeof para); }

inline bool mesma_Chamada(const Chamada& a, const Chamada& b) {
    return a.funcao == b.funcao && a.dq == b.dq && a.al_Nulo == b.al_Nulo && a.sem_Memoria == b.sem_Memoria &&
           mesmo_Registro(a.al, b.al);
}

struct Resposta {
    int resultado = 0;   // what the operation returned; 1 or 0 for Cria, whether it gave a deque
    Alca alca = NULA;    // Cria: the deque it made
    aluno al{};          // a consultation's record after the call
    std::string saida;   // what it wrote on standard output
    std::string erros;   // and on standard error
    int alocacoes = -1;  // heap allocations during the call; -1 where they cannot be seen
    int liberacoes = -1; // releases of a non-null block
};

#endif // CHAMADAS_H
