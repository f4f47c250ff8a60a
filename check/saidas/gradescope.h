// Gradescope's results.json for one learner: the score and a summary of what
// failed, and each check as a test with its points, its status and what the
// learner should read; the checks named in ocultas are shown only after the
// due date.
#ifndef GRADESCOPE_H
#define GRADESCOPE_H

#include "relatorio.h"

#include <string>
#include <vector>

// s as its learner may see it (retorno.h's para_O_Aprendiz).
std::string em_Gradescope(const Relatorio_Submissao& s, const std::vector<std::string>& ocultas);

#endif // GRADESCOPE_H
