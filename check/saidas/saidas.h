// What a run writes: the report on standard output (text, or JSON with
// --json) and JUnit's file (--junit); and the files a teacher asks for
// beside the report: the gradebook (--csv),
// each learner's feedback (--feedback) and Gradescope's results.json
// (--gradescope: the file itself for one learner; for a class, a directory
// of one results file per learner, named as the feedback files are).
#ifndef SAIDAS_H
#define SAIDAS_H

#include "opcoes.h"
#include "relatorio.h"

#include <string>
#include <vector>

// Exits with status 2 (erro_Fatal) when the report cannot be written.
void escreve_Relatorio(const Opcoes& o, const Relatorio& r);

// sujos: the host's directories of this run, which no learner's file names.
// Exits with status 2 (erro_Fatal) when a file cannot be written.
void escreve_Para_A_Turma(const Opcoes& o, const Relatorio& r, const std::vector<std::string>& sujos);

#endif // SAIDAS_H
