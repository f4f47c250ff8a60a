// What each kind of run may see and use: the one place that says so. The
// box (caixa.h) applies it, with whatever the kernel offers.
//
// This file and politica.cpp are the policy, as data; caixa.cpp, grupos.cpp
// and processos.cpp the mechanism, which holds no figure or rule of its own.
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
#include <sys/types.h>
#include <vector>

enum class Uso {
    Harness,     // compiling deque-check's own objects, which every submission's link reads
    Compilacao,  // compiling, linking or reading the symbols of a submission
    Verificacao, // the server that runs a check's calls
    Sanitizada,  // the same, built with the sanitizers
    Programa,    // main.cpp linked with the module
    Semelhanca,  // sim_c comparing every submission's module with the others'
};

// In the order a reader of the table needs, not the tightest.
struct Perfil {         // NOLINT(clang-analyzer-optin.performance.Padding)
    const char* id;     // "check", in --list-policy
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
constexpr int USOS = static_cast<int>(Uso::Semelhanca) + 1;

// A namespace a box has of its own, by bubblewrap's name; an optional one is
// left out where the kernel lacks it.
struct Espaco {
    const char* nome;
    bool opcional;
};

// A wait for something the kernel does a moment later (a killed process
// leaving, a group emptying): tried vezes times at most, ms apart.
struct Repeticao {
    int vezes;
    int ms;
};

// What holds for every box, whatever its kind of run.
struct Regras {
    std::vector<Espaco> espacos;
    bool sem_Capacidades;     // every capability dropped
    bool sem_Usuarios_Dentro; // no user namespace made inside it
    const char* hospedeiro;   // its host name
    unsigned descritores;     // open descriptors per process (RLIMIT_NOFILE)
    rlim_t nucleo;            // bytes of a core file (RLIMIT_CORE)
    // Processor seconds past RLIMIT_CPU's SIGXCPU before the kernel's SIGKILL.
    rlim_t folga_Cpu;
    uint64_t troca; // bytes of swap a control group may use beside its memory
    // Without a control group, the process limit is the user's, which its
    // processes already running count against: a run gets this many on top.
    unsigned folga_Processos;
    // Runs that fail to start for want of processes (bubblewrap, or a
    // compiler starting its programs) are tried again every
    // espera_Tentativa_ms, until this long passes with no other run ending,
    // tentativas times at most.
    int segundos_Sem_Processo;
    int espera_Tentativa_ms;
    int tentativas;
    int tempo_Real; // real seconds a run may take per second of processor time
    uint64_t dev;   // bytes of its /dev, which holds only the devices below
    // mkdtemp's templates, where there is no box: a run's own /box, and the
    // trial run that tells whether boxes can be made.
    const char* rascunho;
    const char* prova;
    const char* programa_Prova; // what the trial runs, and the processor time it may take
    int segundos_Prova;
    // Root's submissions run as the ids from primeiro_Uid, uids of them,
    // that no account has, each held by a lock file named trava_Uid, the id
    // and ".lock".
    uid_t primeiro_Uid;
    uid_t uids;
    const char* trava_Uid;
    // Control groups are named by this, deque-check's id and a count; a
    // trial group of this memory and processes tells whether they work.
    const char* prefixo_Grupo;
    uint64_t memoria_Grupo_Prova;
    unsigned processos_Grupo_Prova;
    int segundos_Grupo_Vazio; // how long a killed group may take to empty before it is left
    Repeticao remove_Grupo;   // a group's directory, removed once its processes are gone
    Repeticao grupo_Velho;    // a group an earlier deque-check left, killed and removed
    Repeticao mata_Usuario;   // a user's processes, killed until none is left
    Repeticao varre_Orfaos;   // what a run left behind, without a box, killed until none is left
};

const Regras& regras();

// Where a run finds things, inside its box.
constexpr const char* CAIXA = "/box";
// Where a run of the module's code starts, its scratch directory: a path an
// ordinary run on a learner's machine could have, so that the module
// cannot tell a check from it.
constexpr const char* TRABALHO = "/home/user/deque";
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

// A mode as bubblewrap's --perms and the listing write it: "0700".
std::string octal(unsigned modo);

// What a box is made of, in the order it is made.
struct Montagem {
    enum Tipo {
        Leitura,     // origem bound read-only at destino
        Escrita,     // the same, writable
        Dispositivo, // a device of the host's
        Ligacao,     // a symbolic link to origem
        Proc,        // the box's own /proc
        Memoria,     // a tmpfs of bytes, with modo
        So_Leitura,  // destino, already made, remounted read-only
    };
    Tipo tipo;
    std::string origem; // on the host, or the link's target
    std::string destino;
    uint64_t bytes = 0;
    unsigned modo = 0;
};

// Every part of a box for uso: partes is the tree, pasta the submission's
// directory on the host (the build directory, or its programs), dados
// deque-check's own files. A compile's box starts at CAIXA, a run's at
// TRABALHO (pasta_Inicial).
std::vector<Montagem> montagens(Uso uso, const std::vector<Parte_Da_Arvore>& partes, const std::string& pasta,
                                const std::string& dados);

const char* pasta_Inicial(Uso uso);

// The whole environment of a run.
std::vector<std::string> ambiente(Uso uso);

// Real time a run may take, from its processor time.
int segundos_Reais(int segundos);

#endif // POLITICA_H
