// The gradebook: one row per learner (learner, score, each check's verdict,
// the first failure's message, and, when the class was compared, whom the
// module reads like), as RFC 4180 CSV in UTF-8 with a byte order mark, by
// which spreadsheets tell UTF-8 from their locale's own encoding.
#ifndef PLANILHA_H
#define PLANILHA_H

#include "relatorio.h"

#include <string>

std::string em_Csv(const Relatorio& r);

// A text field as CSV: quoted, its quotes doubled, and, where it starts
// with what a spreadsheet reads as a formula (= + - @, a tab or a carriage
// return), an apostrophe before it.
std::string campo_Csv(const std::string& texto);

#endif // PLANILHA_H
