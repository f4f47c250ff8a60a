// Runs a program in a child process under a time limit and resource
// limits, inside a bubblewrap sandbox when one is asked for and available:
// no network, a user namespace without capabilities, the root file system
// read-only and one scratch directory writable. When the caller is root the
// child first becomes an unprivileged user of its own, so that the process
// limit holds (the kernel does not apply it to root), and every process of
// that user is killed when the run ends; for any caller the run's process
// group, and whatever it left behind (adopted as orphans), is killed too.
#ifndef ISOLAMENTO_H
#define ISOLAMENTO_H

#include <string>
#include <vector>

struct Limites {
    int segundos = 5;              // processor time of each of its processes (RLIMIT_CPU)
    int segundos_Reais = 15;       // wall-clock time before the whole run is killed
    bool isolado = true;           // in the sandbox, as an unprivileged user; false for the compilers
    bool limita_Memoria = true;    // address space limit; the sanitizers need theirs unbounded
    size_t maximo_Saida = 1 << 20; // bytes read from stdout or stderr before the run is killed
};

struct Execucao {
    bool iniciou = false;     // the program could be started
    bool saiu = false;        // ended by exit
    int codigo = -1;          // exit status, when it did
    int sinal = 0;            // the signal that ended it, if one did
    bool expirou = false;     // killed at the time limit
    bool transbordou = false; // killed for printing more than maximo_Saida
    std::string saida;        // standard output
    std::string erros;        // standard error
    std::string relato;       // what it wrote to descriptor 3
};

// The sandbox in use, in one line ("bubblewrap: ..." or why there is none).
const std::string& descricao_Do_Isolamento();

// Runs comando (the program and its arguments) with the working directory
// pasta, which is the only place it may write; programas, a directory
// holding the program, is visible read-only in the sandbox under
// pasta/bin, and comando[0] is named relative to it there. env is the whole
// environment, but for HOME and TMPDIR, which a sandboxed run gets naming
// the scratch directory.
Execucao executa(const std::vector<std::string>& comando, const std::string& pasta,
                 const std::string& programas, const std::vector<std::string>& env, const Limites& limites);

// The program a command names: itself when it holds a '/', else the first
// executable of that name in PATH (/usr/bin:/bin when PATH is unset); empty
// when there is none.
std::string procura_No_Path(const std::string& nome);

// The name of a signal, "SIGSEGV", or "signal 40".
std::string descreve_Sinal(int sinal);

#endif // ISOLAMENTO_H
