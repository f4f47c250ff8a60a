// What the module's build and run with the sanitizers show: where its own
// code reads otherwise under them, and their first finding.
#ifndef SANITIZACAO_H
#define SANITIZACAO_H

#include <string>
#include <vector>

// Where the module's own code (its files, not the system's headers) reads
// differently when compiled with the sanitizers: empty when it does not.
std::string difere_Com_Sanitizadores(const std::string& simples, const std::string& sanitizado);

// The sanitizers' first finding in what the module's process wrote: what,
// and where in the module's files (arquivos, as its build names them), each
// shown by its name in nomes (its path inside the learner's folder).
std::string achado_Dos_Sanitizadores(const std::string& erros, const std::vector<std::string>& arquivos,
                                     const std::vector<std::string>& nomes);

#endif // SANITIZACAO_H
