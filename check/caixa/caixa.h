// Runs a program in a box, as politica.h says each kind of run may: made by
// bubblewrap (user, PID, mount, network, IPC and UTS namespaces of its own,
// the fixed read-only tree, no capability), bounded by a control group
// (grupos.h) and by resource limits, and started as the submission's own
// unprivileged user when root runs deque-check. Everything in a box is
// killed when its run ends: its PID namespace dies with its first process,
// and the control group, where there is one, is killed whole.
#ifndef CAIXA_H
#define CAIXA_H

#include "grupos.h"
#include "politica.h"
#include "processos.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// What the boxes of this host guarantee, probed once by a trial run.
struct Isolamento {
    bool caixa = false;    // bubblewrap makes the boxes
    bool usuarios = false; // each submission runs as an unprivileged user of its own
    Grupos_Disponiveis grupos;
    std::string descricao;              // in one line, for the report's first
    std::vector<std::string> garantias; // the same, as ids for the reports' readers
};

// Before anything runs: the compilers the compiles run, whether the boxes
// are left out (--no-sandbox), and how many runs there are at once. Then,
// before the first compile, deque-check's own files (the harness's sources
// and objects), which the compiles see at /deque-check.
void configura_Caixas(const std::vector<std::string>& compiladores, bool sem_Caixa, unsigned simultaneas);
void dados_Das_Caixas(const std::string& dados);
const Isolamento& isolamento();

struct Corrida {
    Uso uso = Uso::Compilacao;
    std::vector<std::string> comando; // comando[0] as the box sees it, an absolute path
    std::string pasta;                // on the host: the build directory
    const Usuario* usuario = nullptr; // the submission's user, when root runs deque-check
    int segundos = 0;                 // processor time, where the profile leaves it to the caller
    bool protocolo = false;           // a server: descriptors 1 to 5 as protocolo.h has them
};

class Caixa {
public:
    explicit Caixa(const Corrida& corrida);
    // Kills whatever is left of it.
    ~Caixa();
    Caixa(const Caixa&) = delete;
    Caixa& operator=(const Caixa&) = delete;

    bool iniciou() const { return pid_ > 0; }
    const std::string& erro_Ao_Iniciar() const { return erro_; }
    // deque-check's ends of the box's descriptors: 1 and 2, pipes for a
    // run and files for a server (read them with pread only: the server
    // shares their offset); 3 and 4, the protocol's pipes; 5, its page. The
    // pipes do not block.
    int saida() const { return saida_; }
    int erros() const { return erros_; }
    int pedidos() const { return pedidos_; }
    int respostas() const { return respostas_; }
    int curso() const { return curso_; }
    std::chrono::steady_clock::time_point inicio() const { return inicio_; }

    // Non-blocking: whether its first process has ended.
    bool terminou();
    // Whether it ends before limite.
    bool termina_Ate(std::chrono::steady_clock::time_point limite);
    // Everything in it, now.
    void mata();
    // How it ended, once terminou() (or after mata()): by exit with codigo,
    // or by sinal; the out-of-memory killer acted in its group.
    bool saiu() const;
    int codigo() const;
    int sinal() const;
    bool sem_Memoria() const { return grupo_ && grupo_->sem_Memoria(); }

private:
    void fecha();

    std::unique_ptr<Grupo> grupo_;
    pid_t pid_ = -1;
    int estado_ = 0;
    bool terminou_ = false;
    bool com_Caixa_ = false;
    const Usuario* usuario_ = nullptr;
    std::string erro_;
    std::string temporaria_; // a run's own /box where there is no box
    int saida_ = -1;
    int erros_ = -1;
    int pedidos_ = -1;
    int respostas_ = -1;
    int curso_ = -1;
    std::chrono::steady_clock::time_point inicio_;
};

// A run to its end: what it printed, and how it ended.
struct Execucao {
    bool iniciou = false;
    bool saiu = false;        // ended by exit
    int codigo = -1;          // its exit status, when it did
    int sinal = 0;            // the signal that ended it, if one did
    bool expirou = false;     // killed at its real-time limit
    bool transbordou = false; // killed for printing more than its profile allows
    bool sem_Memoria = false; // the out-of-memory killer ended a process of it
    // It failed for want of a process (faltou_Processo, or a compile's
    // faltou_Processo_Ao_Compilador) every time it was tried.
    bool sem_Processos = false;
    std::string saida;
    std::string erros;
};

Execucao executa(const Corrida& corrida);

// A user's process limit is shared by all its runs, so that without control
// groups a fork loop in one may leave another's box no process to start
// with, until that run is killed: this says it was so, from what bubblewrap
// said.
bool faltou_Processo(const std::string& erros);

// The same for a compiler driver (gcc, collect2, clang) that could not
// start one of its programs, from its own lines, never a source's
// diagnostic ("file.c:1:2: error: ..."): fork, vfork or posix_spawn failed
// with EAGAIN.
bool faltou_Processo_Ao_Compilador(const std::string& erros);

#endif // CAIXA_H
