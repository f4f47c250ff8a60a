// What a module may be: the names its objects define and call, and the
// code they hold, read by objdump in the submission's box. A deque needs
// allocation, printing and copying; anything else a module reaches for
// (the system's calls, the loader, the sanitizers' hooks, code run before
// main) is how it could forge what the checks measure.
#ifndef PERMITIDOS_H
#define PERMITIDOS_H

#include "construcao.h"

#include <string>
#include <vector>

// objetos: the module's objects in the box; nomes: their files as the
// learner named them, one for each. Empty when every object keeps to the
// policy; else what they hold that a module may not, one line for each
// file that holds any, prefixed with its name; erro when objdump could not
// read them.
std::vector<std::string> confere_Permitidos(const Compiladores& c, const Obra& obra,
                                            const std::vector<std::string>& objetos,
                                            const std::vector<std::string>& nomes, std::string& erro);

#endif // PERMITIDOS_H
