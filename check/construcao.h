// Building a submission. Every step runs in a box (caixa.h) as the
// submission's own user: the module compiled plain and with the sanitizers,
// preprocessed both ways, its header's declarations checked, its symbols
// read (ligacao.h), and the links with the checks' server and with main.cpp. The
// harness and main.cpp are built against the project's header, once per run;
// the learner's header compiles the learner's files only.
#ifndef CONSTRUCAO_H
#define CONSTRUCAO_H

#include "caixa/caixa.h"

#include <string>
#include <vector>

struct Compiladores {
    std::vector<std::string> cc;  // the C compiler and its options; empty when there is none
    std::vector<std::string> cxx; // the C++ compiler
    std::string nm;
    std::string objcopy; // empty when there is none: a main beside the operations then does not link
    std::string objdump;
};

// Where a submission is built: its directory on the host (seen as /box),
// its user, and its sources' names there, each compiled as its extension
// says.
struct Obra {
    std::string pasta;
    const Usuario* usuario = nullptr;
    std::vector<std::string> fontes;
};

// Runs one step of a build in the directory (a compile for a submission, or
// for deque-check's own objects); empty when it succeeded, else what the
// compiler said, its first lines.
std::string compila(const Obra& obra, Uso uso, const std::vector<std::string>& comando);

// What a learner reads of a failed compile: its first error line
// ("file:line: error: ..."), without the compiler's context lines, and the
// header probes' static assertions ("aluno.nome must be char[30]") in the
// learner's language.
std::string primeiro_Erro(const std::string& saida);

// Why the checks after a step that failed with erro did not run: porque,
// unless the step failed for want of processes (a fork loop elsewhere, a
// loaded machine), which says nothing of the module.
std::string motivo_Do_Resto(const std::string& erro, const std::string& porque);

// deque-check's own objects, each compiled in the objects' directory
// (Uso::Harness): the server, and main.cpp with the pause, against the
// project's header.
std::vector<std::vector<std::string>> comandos_Do_Harness(const Compiladores& c);

// The object the submission's source number i compiles to.
std::string objeto_Da_Fonte(size_t i, bool sanitizado);

// The steps of a submission's build, as commands for its box: each source
// compiled (and preprocessed) alone, the links with the objects given.
std::vector<std::string> compila_Modulo(const Compiladores& c, const Obra& obra, size_t i, bool sanitizado);
std::vector<std::string> preprocessa_Modulo(const Compiladores& c, const Obra& obra, size_t i,
                                            bool sanitizado);
std::vector<std::string> confere_Assinaturas(const Compiladores& c);
std::vector<std::string> compila_Nomes(const Compiladores& c);
std::vector<std::string> liga_Servidor(const Compiladores& c, bool sanitizado,
                                       const std::vector<std::string>& objetos,
                                       const std::vector<std::string>& nomes);
std::vector<std::string> liga_Programa(const Compiladores& c, const std::vector<std::string>& objetos,
                                       const std::vector<std::string>& nomes);

#endif // CONSTRUCAO_H
