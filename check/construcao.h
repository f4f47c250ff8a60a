// Building a submission. Every step runs in a box (caixa.h) as the
// submission's own user: the module compiled plain and with the sanitizers,
// preprocessed both ways, its header's declarations checked, its symbols
// read, and the links with the checks' server and with main.cpp. The
// harness and main.cpp are built against the project's header, once per run;
// the learner's header compiles the learner's files only.
#ifndef CONSTRUCAO_H
#define CONSTRUCAO_H

#include "caixa/caixa.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct Compiladores {
    std::vector<std::string> cc;  // the C compiler and its options; empty when there is none
    std::vector<std::string> cxx; // the C++ compiler
    std::string nm;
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

// The symbols objects define and use, by nm.
struct Simbolos {
    std::set<std::string> definidos;
    std::set<std::string> usados;
    std::set<std::string> fortes; // defined, and not weak: two of them do not link
};
std::map<std::string, Simbolos> le_Simbolos(const Compiladores& c, const Obra& obra,
                                            const std::vector<std::string>& objetos, std::string& erro);

// How the twelve operations link: the linker options that give the
// contract's names to the module's definitions, or, in falta, what the
// module does not define as its header declares it.
struct Ligacao {
    std::vector<std::string> opcoes;
    std::string falta;
};
// nomes: the names the header gives the operations (the symbols nomes.cpp
// uses), for a C++ module; a C module's are the operations' own.
Ligacao liga_Operacoes(const Simbolos& modulo, const Simbolos* nomes);

// Whether an object defines main, and whether it defines one of the
// twelve operations, under any linkage.
bool define_Main(const Simbolos& objeto);
// Whether it defines the program's own pause, pausa_Programa, as the
// project's Pausa.cpp does: a file of the program, which brings its own.
bool define_Pausa(const Simbolos& objeto);
bool define_Operacao(const Simbolos& objeto);

// What the module calls that goes around the heap the checks count:
// the linker's names for the real allocator, the C library's own.
std::vector<std::string> contorna_O_Heap(const Simbolos& modulo);

// Where the module's own code (its files, not the system's headers) reads
// differently when compiled with the sanitizers: empty when it does not.
std::string difere_Com_Sanitizadores(const std::string& simples, const std::string& sanitizado);

// A linker's name as C++ reads it: "_Z10cria_Dequev" is "cria_Deque()".
std::string legivel(const std::string& simbolo);

// The sanitizers' first finding in what the module's process wrote: what,
// and where in the module's files.
std::string achado_Dos_Sanitizadores(const std::string& erros, const std::vector<std::string>& arquivos);

#endif // CONSTRUCAO_H
