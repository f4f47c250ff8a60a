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
// each folder. Every path, and every entry of a class's folder, that
// yields no learner is in recusados, with why (a link not followed, a
// folder named with a dot, one that cannot be read or holds no source, a
// file that is not a source); when none yields one, the run ends.
std::vector<std::unique_ptr<Submissao>> submissoes(const Opcoes& o, std::vector<Sem_Aprendiz>& recusados);

// A learner is named by their folder; a module given as a file, by the
// file's name, or by its folder's where it is named for the header.
std::string aprendiz_De(const std::string& arquivo);

// Every learner's name made unique, as their feedback files' are: a name
// that another's before it gives once case and invisible characters are
// set aside (or that the class's page takes) gets "-2", "-3", ..., one no
// other learner has, and both learners' rows say so.
void nomes_Unicos(std::vector<Relatorio_Submissao>& todas);

#endif // APRENDIZES_H
