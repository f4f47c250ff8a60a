// Submissions that read alike: Debian's similarity tester (sim_c) compares
// every module with every other, comments, layout and the names of things
// set aside, in a box of its own that sees a copy of every module,
// read-only. Pairs of which one is at least LIMIAR per cent made of the
// other's material are listed, as a prompt to read them side by side.
#ifndef SEMELHANCA_H
#define SEMELHANCA_H

#include "processos.h"
#include "relatorio.h"

#include <string>
#include <utility>
#include <vector>

// Copies and renamed copies come out at 100 %, copies edited here and there
// above 80 %; modules written apart, in another style, share the contract's
// calls and come out below 60 %.
constexpr int LIMIAR = 70;

// The shortest run of tokens sim_c counts as shared (its -r): shorter than
// its default of 24, so that a statement slipped in every few lines does not
// hide a copy.
constexpr int FICHAS_MINIMAS = 12;

// A learner's module larger than this is left out of the comparison (and
// named), which it would slow for everyone.
constexpr size_t MAXIMO_COMPARADO = 256U << 10U;

// What comparing a class found: the learners' pairs (indices into fontes),
// the learners whose module reads like the project's own (par.a; par.b is
// unused), and those left out, with why.
struct Comparacao {
    std::vector<Par_Semelhante> pares;
    std::vector<Par_Semelhante> da_Referencia;
    std::vector<std::pair<size_t, std::string>> deixados;
};

// Every module of fontes with every other and with referencia (the
// project's own module), each once the lines of inicial (the code the class
// was handed, if any) are taken out of it. A module the tester cannot take
// is left out alone; false, with erro, when it could not compare the rest.
bool compara_Turma(std::vector<std::string> fontes, std::string referencia, const std::string& inicial,
                   const std::string& programa, const std::string& pasta, Comparacao& c, std::string& erro);

// The code a class was handed (--starter): a file, or every C and C++
// source and header under a folder, links not followed; empty, with erro,
// when it cannot be read.
std::string le_Inicial(const std::string& caminho, std::string& erro);

// Where sim_c is, as the boxes see it; empty when it is not installed.
std::string programa_Semelhanca();

// The pairs of fontes (indices into it) at LIMIAR or above, most alike
// first; an empty text is left out. pasta is made for the copies and
// removed. false, with erro, when the tester could not run.
bool compara(const std::vector<std::string>& fontes, const std::string& programa, const std::string& pasta,
             std::vector<Par_Semelhante>& pares, std::string& erro);

#endif // SEMELHANCA_H
