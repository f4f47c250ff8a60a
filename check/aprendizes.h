// The learners the command line names: each path read into submissions,
// one per learner, each file counted once; and the name a learner is shown
// by.
#ifndef APRENDIZES_H
#define APRENDIZES_H

#include "opcoes.h"
#include "submissao.h"

#include <memory>
#include <string>
#include <vector>

// A file; a directory with sources in it; or, in a directory of folders,
// each folder. A path that names none of these ends the run.
std::vector<std::unique_ptr<Submissao>> submissoes(const Opcoes& o);

// A learner is named by their folder; a module given as a file, by the
// file's name, or by its folder's where it is named for the header.
std::string aprendiz_De(const std::string& arquivo);

#endif // APRENDIZES_H
