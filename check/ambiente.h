// The environment of a run: deque-check's own files, the compilers and the
// programs the boxes run, the processors, the scratch directory and the
// random key. What is missing here ends the run (erro_Fatal).
#ifndef AMBIENTE_H
#define AMBIENTE_H

#include "construcao.h"
#include "opcoes.h"

#include <cstdint>
#include <string>
#include <vector>

struct Ambiente {
    std::string dados;                  // deque-check's files, as installed
    std::string objetos;                // its own objects, built with it, a folder for each compiler
    std::string transcricao;            // the program's golden transcript
    Compiladores compiladores;          // by the paths the boxes see them at
    std::string cxx_No_Host;            // the C++ compiler's own file on the host, its links followed
    std::vector<std::string> programas; // what the boxes run: the compilers, nm and sim_c
    std::string semelhanca;             // sim_c, where the submissions are compared
    unsigned simultaneas = 1;           // the queue's workers
    std::string scratch;                // this run's directory
    std::string copia;                  // deque-check's files copied there, which every box may read
};

// The process as the boxes need it: its umask, SIGPIPE ignored and the
// three standard descriptors open.
void prepara_O_Processo();

// deque-check's files and its transcript.
void acha_Os_Dados(Ambiente& a);

// The compilers (a C one only where precisa_C), sim_c for a class, the
// boxes, and the scratch directory with deque-check's files copied into it.
void prepara_Ambiente(Ambiente& a, const Opcoes& o, size_t submissoes, bool precisa_C);

// The directories of this host a report may name: this run's and the
// compilers'.
std::vector<std::string> pastas_Do_Host(const Ambiente& a);

// A random number from the kernel: the run's roster, a session's key.
uint64_t ao_Acaso();

#endif // AMBIENTE_H
