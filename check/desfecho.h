// How a server's process ended, in words for the learner: what its box saw
// (a limit, a signal, an exit) and what the process said on standard error
// as it died, with where to look when that tells.
#ifndef DESFECHO_H
#define DESFECHO_H

#include "politica.h"

#include <string>

// The module's process ended, or answered wrongly, before a call returned:
// the batch it was in is over.
struct Fim_Interno {
    std::string o_Que;
    bool sem_Processos = false; // the box itself could not start for want of processes
    std::string dica = {};      // where to look, when what happened tells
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
