// A learner's score out of 100: each check is worth its weight's share of
// the weights of the checks in the report, all of it when it passed and
// nothing otherwise. A check that was not run (after a failed compile, say)
// counts as failed, so a module that does not build scores 0.
#ifndef NOTA_H
#define NOTA_H

#include <map>
#include <string>

struct Relatorio_Submissao;

using Pesos = std::map<std::string, int>;

// The weights the registry gives its checks.
Pesos pesos_Padrao_Do_Registro();

// "ID=N,ID=N" over pesos; false, with erro in one line, for an unknown id
// or a weight that is not a whole number from 0 to 1000.
bool le_Pesos(const std::string& texto, Pesos& pesos, std::string& erro);

// Fills in each check's maximo and pontos and the nota.
void pontua(Relatorio_Submissao& s, const Pesos& pesos);

#endif // NOTA_H
