// What a teacher hands each learner: their own report alone, as a text file
// and as one self-contained HTML page (inline style, no script, readable on
// a phone), named after the learner. Nothing in it names another learner or
// a path outside the learner's own folder.
#ifndef RETORNO_H
#define RETORNO_H

#include "relatorio.h"

#include <string>
#include <vector>

// The feedback pages' style, which the class's page shares.
extern const char* const ESTILO_HTML;

// One file name per submission, from its learner's name: no '/', no '\',
// no control or invisible character, none of the characters or names
// Windows refuses, not starting with '.' (so never "." or ".."), at most
// 100 bytes; two learners whose names would give the same file (in any
// case) get "-2", "-3", ... after the second's, and "index", the class's
// page, is no learner's.
std::vector<std::string> nomes_De_Arquivo(const Relatorio& r);
// One learner's name as such a file name, before any collision is settled.
std::string nome_De_Arquivo(const std::string& aprendiz);

// The submission as its learner may see it: the module by its path inside
// the learner's folder, and every message with the paths of the host
// (the learner's folder, the scratch directories in sujos, the boxes') cut
// down to what lies inside the folder.
Relatorio_Submissao para_O_Aprendiz(const Relatorio_Submissao& s, const std::vector<std::string>& sujos);

// The web page that replays a failure's calls on the ring, as the feedback
// copies it beside its files: its file, or none and why.
struct Pagina {
    std::string arquivo;
    std::string motivo;
};

// The page named by --page (pedida), else the one installed beside
// deque-check or built in its build tree.
Pagina pagina_Do_Anel(const std::string& pedida);

// The learner's report (from para_O_Aprendiz) as text, as the report of a
// run of its own would be, and as HTML, whose failures link into the page
// where there is one.
std::string retorno_Em_Texto(const Relatorio& r, const Relatorio_Submissao& s);
std::string retorno_Em_Html(const Relatorio_Submissao& s, const std::string& versao, const Pagina& pagina);

// DIR/NAME.txt and DIR/NAME.html for every learner, and the page as
// DIR/deque.html where there is one; false, with erro, when one cannot be
// written.
bool grava_Retornos(const Relatorio& r, const std::string& pasta, const std::vector<std::string>& sujos,
                    const Pagina& pagina, std::string& erro);

// DIR/NAME/repro-ID.c for every failed check of every learner that has a
// program (reproducao.h), its paths as para_O_Aprendiz cuts them; false, with erro, when one cannot be
// written.
bool grava_Reproducoes(const Relatorio& r, const std::string& pasta, const std::vector<std::string>& sujos,
                       std::string& erro);

#endif // RETORNO_H
