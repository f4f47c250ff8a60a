// What each kind of run may see and use: the one place that says so. The
// box (caixa.h) applies it, with whatever the kernel offers.
//
// Every run sees only a fixed read-only tree (the toolchain and the system
// libraries), a /dev of null, zero, full and urandom, a small /tmp of its
// own, and its scratch directory at /box; no home, no /srv, no /run, no
// host socket of any family. A compile sees the submission's build
// directory at /box, writable, and deque-check's own files read-only at
// /deque-check; a check or the program sees a fresh /box of its own and the
// submission's programs read-only at /prog. The similarity tester is the
// one run that sees several submissions: a fresh /box, and a copy of every
// submission's module read-only at /prog, which it reads and never runs.
#ifndef POLITICA_H
#define POLITICA_H

#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <vector>

enum class Uso {
    Harness,     // compiling deque-check's own objects, which every submission's link reads
    Compilacao,  // compiling, linking or reading the symbols of a submission
    Verificacao, // the server that runs a check's calls
    Sanitizada,  // the same, built with the sanitizers
    Programa,    // main.cpp linked with the module
    Semelhanca,  // sim_c comparing every submission's module with the others'
};

struct Perfil {
    const char* nome;   // "the compiler", in messages
    bool compila;       // /box is the build directory, writable, and /deque-check is seen; else /box is fresh
    rlim_t memoria;     // bytes for the whole run (control group), else per process (RLIMIT_AS)
    bool limita_Espaco; // RLIMIT_AS may stand in for the group: not for the sanitizers, which reserve
                        // terabytes of address space and are bounded by their own hard_rss_limit_mb
    unsigned processos; // processes at once, the box's own included
    rlim_t arquivo;     // largest file one process may write (RLIMIT_FSIZE)
    uint64_t caixa;     // bytes of a fresh /box
    uint64_t tmp;       // bytes of /tmp
    unsigned mascara;   // umask: the build directory's files are the submission's own
    size_t saida;       // bytes read from its standard output or error before it is killed
    int segundos;       // processor time of each process (RLIMIT_CPU); 0 for the checks' own --timeout
};

const Perfil& perfil(Uso uso);

// Where a run finds things, inside its box.
constexpr const char* CAIXA = "/box";
constexpr const char* PROGRAMAS = "/prog";
constexpr const char* DADOS = "/deque-check";
constexpr const char* OBJETOS = "/deque-check/objects";

// The fixed tree: a directory bound read-only where it is on the host, or
// a symbolic link made as the host has it (/bin -> usr/bin).
struct Parte_Da_Arvore {
    std::string caminho;
    std::string alvo; // the link's target; empty for a directory or file bound as it is
};

// The path a box runs a program by: as found, where it lies in the tree, or
// where it really is (a link from elsewhere into the tree, or an
// installation outside it).
std::string na_Caixa(const std::string& programa);

// The tree every run sees; programas are those the compiles run, by their
// paths na_Caixa(), whose installations are added when they lie outside it.
std::vector<Parte_Da_Arvore> arvore(const std::vector<std::string>& programas);

// The devices a run may open.
const std::vector<std::string>& dispositivos();

// The whole environment of a run.
std::vector<std::string> ambiente(Uso uso);

// Real time a run may take, from its processor time.
int segundos_Reais(int segundos);

#endif // POLITICA_H
