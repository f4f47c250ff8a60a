// Gradescope's results.json for one learner: the score, and each check as a
// test with its points, its status and what the learner should read.
#ifndef GRADESCOPE_H
#define GRADESCOPE_H

#include "relatorio.h"

#include <string>

// s as its learner may see it (retorno.h's para_O_Aprendiz).
std::string em_Gradescope(const Relatorio_Submissao& s);

#endif // GRADESCOPE_H
