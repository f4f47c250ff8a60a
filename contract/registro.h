// The registry that names every check of deque-check once: its id, title,
// hint, kind and weight, in the order they are reported. It is what the
// reports read; the checks themselves are in verificacoes.h.
#ifndef REGISTRO_H
#define REGISTRO_H

#include "traducao.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

// A failed check: what the contract says, what the module did, and, where
// the fault tells it, where to look (else the check's own hint holds).
struct Falha {
    std::string esperado;
    std::string obtido;
    std::string dica = {};
};
using Falhas = std::vector<Falha>; // a check's, empty when it passes

// What a check is run with.
struct Parametros {
    uint64_t semente = 1; // of the model check's random sequence
    int passos = 20000;   // its length
    uint64_t rol = 1;     // of the roster the program's script is played on
};

// The step of a submission that runs a check: the compiler, the link with
// the checks, the program (main.cpp) and the module's calls, the module's
// calls alone (these two by a function of verificacoes.h), or every
// behavioural check again on the module built with the sanitizers.
enum class Etapa { Compilacao, Ligacao, Programa, Comportamento, Sanitizadores };

// The ids of the checks the pipeline names itself: the build's, and those
// it runs in its own way.
namespace ids {
inline constexpr char COMPILA[] = "compiles";
inline constexpr char OPERACOES[] = "operations";
inline constexpr char MEMORIA[] = "memory";
inline constexpr char SANITIZADORES[] = "sanitizers";
} // namespace ids

// What a check tells of whether the module keeps the records it is given
// and gives them back.
enum class Registros {
    Nada,   // nothing: it counts on its own
    Mostra, // passing fresh, and order or copies, shows that it does
    Pede,   // a module that stores no record passes it by doing little: it counts only when they show it
};

struct Verificacao {
    const char* id;
    const char* titulo;
    const char* dica;
    Etapa etapa;
    // What it counts towards a learner's score out of 100, unless
    // deque-check --weights says otherwise. The weights add up to 100, so
    // that each is the points its check is worth; behaviour the contract
    // spells out counts most, a module that does not build gets nothing
    // for the checks it could not run, and one that keeps no record nothing
    // for those it passes without (Registros::Pede).
    int peso;
    Registros registros = Registros::Nada;
};

// Every check, in the order they are reported, its texts in English.
inline constexpr Verificacao REGISTRO[] = {
    {ids::COMPILA, a_Traduzir("Compiles as C or C++"),
     a_Traduzir("Fix the first error the compiler shows: the module must compile on its own, with "
                "DequeEstatico.h beside it."),
     Etapa::Compilacao, 5},
    {ids::OPERACOES, a_Traduzir("The twelve operations are there with the header's signatures"),
     a_Traduzir(
         "Define every function the header declares, with its exact name, parameters and result; keep the "
         "aluno record as the header has it."),
     Etapa::Ligacao, 5},
    {"transcript",
     a_Traduzir(
         "The program's own main.cpp linked with it prints the exact transcript, and its script works on "
         "any roster"),
     a_Traduzir(
         "Run the program and compare its output with the transcript line by line; the first differing "
         "line points at the operation to look at."),
     Etapa::Programa, 15},
    {"fresh",
     a_Traduzir("A fresh deque: size 0, empty 1, full 0, nothing listed, nothing shared with another deque"),
     a_Traduzir(
         "cria_Deque must set every counter it keeps (malloc's block holds garbage), and the module must "
         "keep no state outside the block."),
     Etapa::Comportamento, 5, Registros::Mostra},
    {"null-handle", a_Traduzir("Every operation refuses a null handle"),
     a_Traduzir(
         "Test dq == NULL first in every operation: -1 from tamanho_Deque, Deque_cheio and Deque_vazia, 0 "
         "from the others, and nothing done."),
     Etapa::Comportamento, 5, Registros::Pede},
    {"full", a_Traduzir("Full at ten: the eleventh insertion is refused at either end and changes nothing"),
     a_Traduzir(
         "Test qtd == 10 before writing anything; a refused insertion must not move an index or a count."),
     Etapa::Comportamento, 8},
    {"empty", a_Traduzir("Empty: removal and consultation are refused and the caller's record is untouched"),
     a_Traduzir("Test qtd == 0 before reading or moving anything, and write to *al only when returning 1."),
     Etapa::Comportamento, 8, Registros::Pede},
    {"order",
     a_Traduzir("Insertions at both ends, in every mix, keep their order across the wrap past either end"),
     a_Traduzir("Step backwards from slot 0 to the last slot and forwards from the last slot to 0; the last "
                "record sits one step behind final."),
     Etapa::Comportamento, 10, Registros::Mostra},
    {"copies", a_Traduzir("Records go in and come out whole and by copy; consultations change nothing"),
     a_Traduzir("Copy the whole record by assignment (dados[i] = al; *al = dados[i]); a consultation neither "
                "removes nor keeps a pointer."),
     Etapa::Comportamento, 6, Registros::Mostra},
    {"listing",
     a_Traduzir(
         "The listing's exact format on an empty, a one-record, a full, a wrapped and a drained deque, "
         "and a 30-byte name without a terminator never read past"),
     a_Traduzir(
         "Print from the start to the end: \"Matricula: %d\", \"Nome: %.30s\", \"Notas: %f %f %f\" and 31 "
         "hyphens; bound the name to its 30 bytes."),
     Etapa::Comportamento, 8},
    {"silence",
     a_Traduzir(
         "Silent: no operation but the listing writes anything, and a refusal prints nothing and gives "
         "the contract's result"),
     a_Traduzir(
         "Remove every printf, puts and cerr from the module but imprime_Deque's listing: a refusal is "
         "told by its result alone."),
     Etapa::Comportamento, 5, Registros::Pede},
    {ids::MEMORIA, a_Traduzir("One allocation per deque, released by libera_Deque, no leak"),
     a_Traduzir("Allocate the whole deque in one malloc in cria_Deque, return NULL when it fails, free it in "
                "libera_Deque, and allocate nothing elsewhere."),
     Etapa::Comportamento, 8, Registros::Pede},
    {ids::SANITIZADORES,
     a_Traduzir(
         "The same behaviour, and no undefined behaviour or out-of-bounds access, under AddressSanitizer "
         "and UBSan"),
     a_Traduzir(
         "The report names the operation and the line: an index outside the array, a read past the block, "
         "or arithmetic that overflows."),
     Etapa::Sanitizadores, 6, Registros::Pede},
    {"model", a_Traduzir("Agrees with the model of the contract over a long random sequence"),
     a_Traduzir(
         "Replay the calls shown on a fresh deque by hand: it is the shortest sequence found that shows "
         "the difference."),
     Etapa::Comportamento, 6},
};

// The registry as the reader reads it: each title and hint in the
// language chosen, which is set before the first call.
inline const std::vector<Verificacao>& verificacoes() {
    static const std::vector<Verificacao> todas = [] {
        std::vector<Verificacao> t;
        std::transform(std::begin(REGISTRO), std::end(REGISTRO), std::back_inserter(t),
                       [](const Verificacao& v) {
                           return Verificacao{v.id, tr(v.titulo), tr(v.dica), v.etapa, v.peso, v.registros};
                       });
        return t;
    }();
    return todas;
}

// Why the module is not seen to keep and give back records, from the
// verdicts of fresh, order and copies (passou(id): whether check id
// passed); empty when it is, as then the checks that ask for it count.
template <typename Passou>
std::string sem_Registros(const Passou& passou) {
    const bool fresca = passou("fresh");
    const bool guarda = passou("order") || passou("copies");
    if (fresca && guarda) {
        return {};
    }
    if (fresca) {
        return tr("neither order nor copies passed");
    }
    return guarda ? tr("fresh did not pass") : tr("fresh did not pass, nor order or copies");
}

// A check that passed but does not count, as sem_Registros says why.
inline Falha nao_Conta(const std::string& motivo) {
    return {
        tr("the module keeps the records it is given and gives them back (fresh passes, and order or "
           "copies): only then does this check count"),
        trf("passed, but does not count: {1}, and a module that stores no record passes this check by "
            "doing little",
            {motivo}),
        tr("Make fresh pass, and order or copies: this check counts once the module keeps each record it is "
           "given and gives it back.")};
}

inline const Verificacao* procura_Verificacao(const std::string& id) {
    const std::vector<Verificacao>& todas = verificacoes();
    const auto v =
        std::find_if(todas.begin(), todas.end(), [&id](const Verificacao& w) { return id == w.id; });
    return v == todas.end() ? nullptr : &*v;
}

#endif // REGISTRO_H
