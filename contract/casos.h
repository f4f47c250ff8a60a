// The cases of the contract that both the project's tests and deque-check
// play against a module: scripts of end operations with the order they must
// leave, the ways of filling the deque, and every operation on a null
// handle. They reach the module only through its twelve operations.
#ifndef CASOS_H
#define CASOS_H

#include "DequeEstatico.h"
#include "captura.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline bool mesmo_Registro(const aluno& a, const aluno& b) {
    return a.matricula == b.matricula && std::memcmp(a.nome, b.nome, sizeof a.nome) == 0 &&
           std::memcmp(&a.n1, &b.n1, sizeof a.n1) == 0 && std::memcmp(&a.n2, &b.n2, sizeof a.n2) == 0 &&
           std::memcmp(&a.n3, &b.n3, sizeof a.n3) == 0;
}

// A record that a refused call must leave alone, padding included.
inline aluno sentinela() {
    aluno al;
    std::memset(&al, 0x5A, sizeof al);
    return al;
}

// What imprime_Deque writes for dq.
inline std::string lista(Deque* dq) {
    return captura_Saida([dq] { imprime_Deque(dq); });
}

inline bool intacto(const aluno& al) {
    const aluno s = sentinela();
    return std::memcmp(&al, &s, sizeof al) == 0;
}

inline aluno registro(int32_t matricula, const char* nome = "Aluno", float n1 = 1.0F, float n2 = 2.0F,
                      float n3 = 3.0F) {
    aluno al{};
    al.matricula = matricula;
    std::strncpy(al.nome, nome, sizeof al.nome);
    al.n1 = n1;
    al.n2 = n2;
    al.n3 = n3;
    return al;
}

// A record in which every byte counts: all 30 bytes of nome used, with no
// terminator and with zero bytes a string copy would stop at, a NaN with a
// payload, a negative zero and a subnormal, and the padding set.
inline aluno registro_Exigente() {
    aluno al;
    std::memset(&al, 0x33, sizeof al);
    al.matricula = -7;
    for (size_t i = 0; i < sizeof al.nome; ++i) {
        al.nome[i] = static_cast<char>(i % 3 == 0 ? '\0' : 'a' + static_cast<char>(i));
    }
    const uint32_t nan_com_carga = 0x7FC12345U;
    std::memcpy(&al.n1, &nan_com_carga, sizeof al.n1);
    al.n2 = -0.0F;
    al.n3 = 1e-40F;
    return al;
}

// The operation a script letter stands for.
inline const char* nome_Do_Passo(char op) {
    switch (op) {
    case 'I': return "insereInicio_Deque";
    case 'F': return "insereFinal_Deque";
    case 'i': return "removeInicio_Deque";
    case 'f': return "removeFinal_Deque";
    default: return "?";
    }
}

// Plays a script: 'I' and 'F' insert the next matricula (proxima + 1, ...)
// at the start or the end, 'i' and 'f' remove at the start or the end.
// Every call must succeed; returns an empty string, or the call that was
// refused.
inline std::string joga_Roteiro(Deque* dq, const std::string& script, int& proxima) {
    for (size_t passo = 0; passo < script.size(); ++passo) {
        const char op = script[passo];
        int feito = 0;
        switch (op) {
        case 'I': feito = insereInicio_Deque(dq, registro(++proxima)); break;
        case 'F': feito = insereFinal_Deque(dq, registro(++proxima)); break;
        case 'i': feito = removeInicio_Deque(dq); break;
        case 'f': feito = removeFinal_Deque(dq); break;
        default: return std::string("unknown step ") + op;
        }
        if (feito != 1) {
            return std::string(nome_Do_Passo(op)) + " gave " + std::to_string(feito) + " at step " +
                   std::to_string(passo + 1) + " of " + script + ", the contract says 1";
        }
    }
    return {};
}

inline std::string repete(const std::string& passos, int vezes) {
    std::string script;
    for (int i = 0; i < vezes; ++i) {
        script += passos;
    }
    return script;
}

struct Sequencia {
    const char* nome;
    std::string script;
    std::vector<int> esperado; // matriculas from start to end
};

// Scripts from a fresh deque, each with the records it must leave, chosen
// where ring implementations go wrong: the wrap past either end of the
// array, in both directions, and a deque drained and filled again.
inline const std::vector<Sequencia>& sequencias() {
    static const std::vector<Sequencia> casos = {
        {"AlternatingEnds", "IFIF", {3, 1, 2, 4}},
        {"TenAtTheEndWrapTheEndToTheStart", "FFFFFFFFFF", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"TenAtTheStart", "IIIIIIIIII", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"TenMixed", "FIFIIFFIFI", {10, 8, 5, 4, 2, 1, 3, 6, 7, 9}},
        {"RemovalAtTheStartWrapsPastTheLastSlot", "IIFii", {3}},
        {"RemovalAtTheEndWrapsPastSlotZero", "IIFFfff", {2}},
        {"DrainedAtTheStartThenRefilled", "IIiiFI", {4, 3}},
        {"DrainedAtTheEndThenRefilled", "IIffFI", {4, 3}},
        {"ForwardsAroundTheRingTwice", "FFFFF" + repete("iF", 20), {21, 22, 23, 24, 25}},
        {"BackwardsAroundTheRingTwice", "III" + repete("fI", 20), {23, 22, 21}},
        {"DemonstrationScript", "IFIFiiIFIFff", {7, 5, 2, 4}},
    };
    return casos;
}

// Ways of reaching ten records: from either end, alternating, and after the
// ring has turned.
inline const std::vector<std::string>& enchimentos() {
    static const std::vector<std::string> casos = {"FFFFFFFFFF", "IIIIIIIIII", "IFIFIFIFIF", "FFFiIIIIIIIF"};
    return casos;
}

// One operation called with a null handle, and the result it must give.
struct Chamada_Nula {
    const char* operacao;
    int esperado;
    int (*chama)(aluno* al);
};

// Every operation with a null handle. The consultations get al, which a
// refusal must leave untouched; libera_Deque and imprime_Deque have no
// result and count as 0 when they return.
inline const std::vector<Chamada_Nula>& chamadas_Nulas() {
    static const std::vector<Chamada_Nula> casos = {
        {"tamanho_Deque", -1, [](aluno*) { return tamanho_Deque(nullptr); }},
        {"Deque_cheio", -1, [](aluno*) { return Deque_cheio(nullptr); }},
        {"Deque_vazia", -1, [](aluno*) { return Deque_vazia(nullptr); }},
        {"insereInicio_Deque", 0, [](aluno*) { return insereInicio_Deque(nullptr, registro(1)); }},
        {"insereFinal_Deque", 0, [](aluno*) { return insereFinal_Deque(nullptr, registro(1)); }},
        {"removeInicio_Deque", 0, [](aluno*) { return removeInicio_Deque(nullptr); }},
        {"removeFinal_Deque", 0, [](aluno*) { return removeFinal_Deque(nullptr); }},
        {"consultaInicio_Deque", 0, [](aluno* al) { return consultaInicio_Deque(nullptr, al); }},
        {"consultaFinal_Deque", 0, [](aluno* al) { return consultaFinal_Deque(nullptr, al); }},
        {"imprime_Deque", 0,
         [](aluno*) {
             // Listing nothing is the refusal here.
             return lista(nullptr).empty() ? 0 : 1;
         }},
        {"libera_Deque", 0,
         [](aluno*) {
             libera_Deque(nullptr);
             return 0;
         }},
    };
    return casos;
}

#endif // CASOS_H
