// How a module's objects link: the symbols each defines and uses, read by
// nm in the submission's box, and the names the twelve operations link by.
#ifndef LIGACAO_H
#define LIGACAO_H

#include "construcao.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
    // Each operation falta names, and the name the header gives it.
    std::vector<std::pair<std::string, std::string>> ausentes;
};
// nomes: the names the header gives the operations (the symbols nomes.cpp
// uses), for a C++ module; a C module's are the operations' own.
Ligacao liga_Operacoes(const Simbolos& modulo, const Simbolos* nomes);

// The linker options that link each operation the module lacks to the
// checks' server's stand-in for it, which answers every call as not
// defined: the checks that call none of them still run.
std::vector<std::string> liga_Substitutos(const Ligacao& l);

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

// A linker's name as C++ reads it: "_Z10cria_Dequev" is "cria_Deque()".
std::string legivel(const std::string& simbolo);

#endif // LIGACAO_H
