// The gradebook: one row per learner (learner, score, each check's verdict,
// the first failure's message, and, when the class was compared, whom the
// module reads like), as CSV in UTF-8 with a byte order mark, by which
// spreadsheets tell UTF-8 from their locale's own encoding.
#ifndef PLANILHA_H
#define PLANILHA_H

#include "relatorio.h"

#include <string>

// RFC 4180's by default: a comma, a decimal point and the JSON's verdicts
// (pass, fail, skip). For a spreadsheet in a language (--csv-for), that
// language's separator and decimal mark, and the verdicts in its words:
// a spreadsheet under pt-BR reads a semicolon and 92,5, and takes 92.5 for
// text.
struct Dialeto_Csv {
    char separador = ',';
    char decimal = '.';
    bool palavras = false;
};

// The dialect of a spreadsheet in lingua (pt or en).
Dialeto_Csv dialeto_Para(const std::string& lingua);

std::string em_Csv(const Relatorio& r, const Dialeto_Csv& d = {});

// A text field as CSV: quoted, its quotes doubled, and, where it starts
// with what a spreadsheet reads as a formula (= + - @, a tab or a carriage
// return), an apostrophe before it.
std::string campo_Csv(const std::string& texto);

#endif // PLANILHA_H
