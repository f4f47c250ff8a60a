// How a run ended, in words, for every caller: one of the tool's own
// programs stopped by a limit or a signal; a limit that ended a learner's
// process; and how a check's server ended, from what its box saw (a limit,
// a signal, an exit) and what the process said on standard error as it
// died, with where to look when that tells.
#ifndef DESFECHO_H
#define DESFECHO_H

#include "caixa.h"
#include "politica.h"

#include <string>

// How a run of one of the tool's own programs (p.nome: the compiler, the
// similarity tester) was stopped: by its real time, its memory, its output,
// a file too large, or a signal; empty when none of these ended it.
std::string parada(const Execucao& r, const Perfil& p);

// A limit that ended a learner's process; onde says in which call
// (" in insereFinal_Deque"), or is empty for the whole program.
std::string fim_Por_Tempo_Real(int segundos, const std::string& onde);
std::string fim_Por_Processador(int segundos, const std::string& onde);
std::string fim_Por_Memoria(const Perfil& p, const std::string& onde);

// Where to look when funcao ran out of its time, or of its memory.
std::string dica_Do_Tempo(const std::string& funcao);
std::string dica_Da_Memoria(const std::string& funcao);

// The module's process ended, or answered wrongly, before a call returned:
// the batch it was in is over.
struct Fim_Interno {
    std::string o_Que;
    bool sem_Processos = false; // the box itself could not start for want of processes
    std::string dica = {};      // where to look, when what happened tells
    bool expirou = false;       // it ran out of its time, real or processor
    std::string antes = {};     // the calls the process made before, in words
    size_t adiante = 0;         // the calls sent ahead before the one it ended in
};

// What the box saw of the process's end, and its standard error since
// the last call answered.
struct Morte {
    bool sem_Memoria = false;
    int sinal = 0;
    int codigo = -1;
    std::string erros;
};

// p and segundos are the server's profile and processor time; onde says
// where (" in insereFinal_Deque") and funcao names the call it ended in.
Fim_Interno como_Acabou(const Morte& m, const Perfil& p, int segundos, const std::string& onde,
                        const std::string& funcao);

#endif // DESFECHO_H
