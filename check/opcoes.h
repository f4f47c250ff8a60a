// deque-check's command line.
#ifndef OPCOES_H
#define OPCOES_H

#include "nota.h"

#include <string>
#include <vector>

// The fields go from the widest to the narrowest, so that none is padded.
struct Opcoes {
    std::string junit;
    std::vector<std::string> so; // the checks asked for; empty for all
    std::vector<std::string> arquivos;
    Pesos pesos;             // each check's weight in the score
    std::string csv;         // the gradebook's file, if asked for
    std::string csv_Para;    // the language of the spreadsheet it is for; empty for RFC 4180
    std::string retorno;     // the directory of the learners' feedback files, if asked for
    std::string reproducoes; // the directory of the failed checks' programs, if asked for
    std::string pagina;      // the web page the feedback links into, where not the one beside deque-check
    std::string turma;       // the class's page, if asked for
    std::string gradescope;  // Gradescope's results.json, if asked for
    std::vector<std::string> ocultas; // the checks Gradescope shows only after the due date
    std::string inicial;              // the code the class was handed, left out of the comparison
    unsigned long long semente = 1;
    int segundos = 5;
    int passos = 20000;
    unsigned tarefas = 0; // 0: the processors this process may run on
    bool json = false;
    bool sem_Caixa = false;
    bool sem_Semelhanca = false;
    bool lista_Politica = false; // --list-policy: print the sandbox's policy (in JSON with --json) and exit
    bool qualquer_Biblioteca = false; // the module may call and define any name
    // --follow-links: a symbolic link given or inside a submission is
    // followed, wherever it leads; else none is.
    bool segue_Links = false;
};

// The options, or exit: 0 after --help, --version or --list, 2 with one
// line on standard error for a bad one. With --list-policy, no file is
// needed.
Opcoes le_Opcoes(int argc, char** argv);

#endif // OPCOES_H
