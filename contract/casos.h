// The cases of the contract that both the project's tests and deque-check
// play against a module: scripts of end operations with the order they must
// leave, the ways of filling the deque, and every operation on a null
// handle. They reach the module only through its twelve operations, as
// calls on a Modulo.
#ifndef CASOS_H
#define CASOS_H

#include "DequeEstatico.h"
#include "chamadas.h"
#include "modulo.h"
#include "traducao.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// A record that a refused call must leave alone. Its padding is set too,
// but holds nothing a caller can count on: a copy need not keep it.
inline aluno sentinela() {
    aluno al;
    // cppcheck-suppress memsetClassFloat ; the bytes are the point: the grades and the padding alike
    std::memset(&al, 0x5A, sizeof al);
    return al;
}

inline bool intacto(const aluno& al) { return mesmo_Registro(al, sentinela()); }

inline aluno registro(int32_t matricula, const char* nome = "Aluno", float n1 = 1.0F, float n2 = 2.0F,
                      float n3 = 3.0F) {
    aluno al{};
    al.matricula = matricula;
    // As strncpy would: a name of 30 bytes or more fills nome unterminated.
    std::memcpy(al.nome, nome, std::min(std::strlen(nome), sizeof al.nome));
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
    // cppcheck-suppress memsetClassFloat ; the bytes are the point: the grades and the padding alike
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

// A module's bytes quoted on one line for a report: a line end shows as
// \n, and a long text is cut, saying how much was left out. What else
// would not print is escaped where the report is written.
inline std::string cita(const std::string& texto, size_t maximo = 120) {
    std::string r = "\"";
    size_t i = 0;
    for (; i < texto.size() && r.size() < maximo + 1; ++i) {
        if (texto[i] == '\n') {
            r += "\\n";
        } else if (texto[i] == '\\') {
            r += "\\\\";
        } else {
            r += texto[i];
        }
    }
    r += "\"";
    if (i < texto.size()) {
        r += trf(" (and {1} more bytes)", {std::to_string(texto.size() - i)});
    }
    return r;
}

// The fault a difference shows, for a hint that names it: the operation,
// what it did and what the contract says. An empty funcao knows nothing.
struct Pista {
    enum class Desvio {
        Valor,    // it returned obtido, the contract says esperado
        Registro, // a consultation gave matricula obtido, the contract says esperado
        Bytes,    // a consultation gave the record with other bytes
        Escreveu, // a refused consultation wrote to the caller's record
    };
    std::string funcao;
    Desvio desvio = Desvio::Valor;
    long obtido = 0;
    long esperado = 0;
    bool nula = false; // on a null handle
    std::string dica;  // where to look, told already (as the end of a module's process tells it)
};

inline Pista pista_De(const std::string& funcao, long obtido, long esperado,
                      Pista::Desvio desvio = Pista::Desvio::Valor) {
    Pista p;
    p.funcao = funcao;
    p.desvio = desvio;
    p.obtido = obtido;
    p.esperado = esperado;
    return p;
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

inline std::string curto(const char* op) {
    static const std::string sufixo = "_Deque";
    std::string s = op;
    if (s.size() > sufixo.size() && s.compare(s.size() - sufixo.size(), sufixo.size(), sufixo) == 0) {
        s.erase(s.size() - sufixo.size());
    }
    return s;
}

// "insereFinal x3, (insereFinal, removeInicio) x4, insereInicio": calls
// by name in words, runs of one call or of a pair of calls counted.
inline std::string descreve_Nomes(const std::vector<std::string>& nomes) {
    std::string texto;
    auto acrescenta = [&](const std::string& parte) { texto += (texto.empty() ? "" : ", ") + parte; };
    // The pair at a is the pair at b.
    auto igual = [&](size_t a, size_t b) { return nomes[a] == nomes[b] && nomes[a + 1] == nomes[b + 1]; };
    for (size_t i = 0; i < nomes.size();) {
        size_t j = i;
        while (j < nomes.size() && nomes[j] == nomes[i]) {
            ++j;
        }
        size_t pares = 0;
        while (j == i + 1 && i + 2 * (pares + 1) <= nomes.size() && igual(i + 2 * pares, i)) {
            ++pares;
        }
        if (pares > 1) {
            acrescenta("(" + nomes[i] + ", " + nomes[i + 1] + ") x" + std::to_string(pares));
            i += 2 * pares;
            continue;
        }
        acrescenta(nomes[i] + (j - i > 1 ? " x" + std::to_string(j - i) : ""));
        i = j;
    }
    return texto.empty() ? tr("nothing") : texto;
}

// A script in words, as descreve_Nomes puts its steps.
inline std::string descreve(const std::string& script) {
    std::vector<std::string> nomes(script.size());
    std::transform(script.begin(), script.end(), nomes.begin(),
                   [](char op) { return curto(nome_Do_Passo(op)); });
    return descreve_Nomes(nomes);
}

inline std::string depois_De(const std::string& script) {
    return script.empty() ? tr("on a fresh deque") : trf("after {1}", {descreve(script)});
}

// The calls a process made before the one it ended in: "after cria,
// insereFinal x9", and for a long history its count and its last calls.
// Empty when it made none.
inline std::string depois_Das(const std::vector<Funcao>& funcoes) {
    constexpr size_t ULTIMAS = 12;
    constexpr size_t LONGO = 160;
    auto em_Palavras = [&](size_t de) {
        std::vector<std::string> nomes;
        for (size_t i = de; i < funcoes.size(); ++i) {
            nomes.push_back(curto(nome_Da_Funcao(funcoes[i])));
        }
        return descreve_Nomes(nomes);
    };
    if (funcoes.empty()) {
        return {};
    }
    const std::string todas = em_Palavras(0);
    if (todas.size() <= LONGO || funcoes.size() <= ULTIMAS) {
        return trf("after {1}", {todas});
    }
    return trf("after {1} calls, the last {2}",
               {std::to_string(funcoes.size()), em_Palavras(funcoes.size() - ULTIMAS)});
}

// Plays a script: 'I' and 'F' insert the next matricula (proxima + 1, ...)
// at the start or the end, 'i' and 'f' remove at the start or the end.
// Every call must succeed; returns an empty string, or the call that was
// refused (and its clue, where asked).
inline std::string joga_Roteiro(Modulo& m, Alca dq, const std::string& script, int& proxima,
                                Pista* pista = nullptr) {
    for (size_t passo = 0; passo < script.size(); ++passo) {
        const char op = script[passo];
        int feito = 0;
        switch (op) {
        case 'I': feito = insereInicio(m, dq, registro(++proxima)); break;
        case 'F': feito = insereFinal(m, dq, registro(++proxima)); break;
        case 'i': feito = removeInicio(m, dq); break;
        case 'f': feito = removeFinal(m, dq); break;
        default: return trf("unknown step {1}", {std::string(1, op)});
        }
        if (feito != 1) {
            if (pista != nullptr) {
                *pista = pista_De(nome_Do_Passo(op), feito, 1);
            }
            return trf("{1} gave {2} {3}, the contract says 1",
                       {nome_Do_Passo(op), std::to_string(feito), depois_De(script.substr(0, passo))});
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
// libera_Deque and imprime_Deque have no result and count as 0 when they
// return, imprime_Deque only if it printed nothing.
struct Chamada_Nula {
    Funcao funcao;
    int esperado;
};

inline const std::vector<Chamada_Nula>& chamadas_Nulas() {
    static const std::vector<Chamada_Nula> casos = {
        {Funcao::Tamanho, -1},     {Funcao::Cheio, -1},         {Funcao::Vazia, -1},
        {Funcao::InsereInicio, 0}, {Funcao::InsereFinal, 0},    {Funcao::RemoveInicio, 0},
        {Funcao::RemoveFinal, 0},  {Funcao::ConsultaInicio, 0}, {Funcao::ConsultaFinal, 0},
        {Funcao::Imprime, 0},      {Funcao::Libera, 0},
    };
    return casos;
}

// Makes the case's call on a null handle; a consultation gets al, which a
// refusal must leave as it was. Returns what the call gave, as the table
// counts it.
inline int chama_Nula(Modulo& m, const Chamada_Nula& caso, aluno& al) {
    const bool insere = caso.funcao == Funcao::InsereInicio || caso.funcao == Funcao::InsereFinal;
    const Resposta r = chama(m, caso.funcao, NULA, insere ? registro(1) : al);
    switch (caso.funcao) {
    case Funcao::ConsultaInicio:
    case Funcao::ConsultaFinal: al = r.al; return r.resultado;
    case Funcao::Imprime: return r.saida.empty() ? 0 : 1;
    case Funcao::Libera: return 0;
    default: return r.resultado;
    }
}

#endif // CASOS_H
