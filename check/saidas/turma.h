// The class at a glance, for its teacher: how the scores spread, how often
// each check passes, the faults that recur (by the hint each failure was
// given) and the groups of near-copies. As figures (in the JSON) and as one
// self-contained HTML page: inline SVG and style, no script, no network,
// readable on a phone.
#ifndef TURMA_H
#define TURMA_H

#include "relatorio.h"

#include <string>
#include <vector>

constexpr size_t FAIXAS = 11; // scores 0-9, 10-19, ..., 90-99, and 100

struct Taxa_De_Aprovacao {
    const Verificacao* verificacao = nullptr;
    size_t passaram = 0;
    size_t de = 0; // the learners it was run or skipped for
};

// A fault that recurs: the hint its failures were given, and the learners
// (indices into Relatorio::submissoes) who were given it.
struct Falha_Recorrente {
    std::string dica;
    std::vector<size_t> aprendizes;
};

struct Figuras_Da_Turma {
    std::vector<size_t> faixas = std::vector<size_t>(FAIXAS); // learners per score band
    std::vector<Taxa_De_Aprovacao> taxas;                     // per check, in the registry's order
    std::vector<Falha_Recorrente> falhas;                     // the most learners first
    // Similar modules as groups: each pair joins its two learners' groups;
    // groups of two or more, each sorted, the largest first.
    std::vector<std::vector<size_t>> grupos;
};

Figuras_Da_Turma figuras_Da_Turma(const Relatorio& r);

// The figures as the JSON report's "class" object.
std::string turma_Em_Json(const Relatorio& r);

// The class's page; paginas[i] is the file the i-th learner's feedback page
// is in, relative to the page, or empty where there is none.
std::string turma_Em_Html(const Relatorio& r, const std::vector<std::string>& paginas);

#endif // TURMA_H
