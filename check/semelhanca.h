// Submissions that read alike: Debian's similarity tester (sim_c) compares
// every module with every other, comments, layout and the names of things
// set aside, in a box of its own that sees a copy of every module,
// read-only. Pairs of which one is at least LIMIAR per cent made of the
// other's material are listed, as a prompt to read them side by side.
#ifndef SEMELHANCA_H
#define SEMELHANCA_H

#include "caixa/processos.h"
#include "relatorio.h"

#include <string>
#include <vector>

// Copies and renamed copies come out at 100 %; modules written apart, in
// another style, share the contract's calls and come out below 50 %.
constexpr int LIMIAR = 70;

// Where sim_c is, as the boxes see it; empty when it is not installed.
std::string programa_Semelhanca();

// The pairs of fontes (indices into it) at LIMIAR or above, most alike
// first; an empty text is left out. pasta is made for the copies and
// removed. false, with erro, when the tester could not run.
bool compara(const std::vector<std::string>& fontes, const std::string& programa, const std::string& pasta,
             std::vector<Par_Semelhante>& pares, std::string& erro);

#endif // SEMELHANCA_H
