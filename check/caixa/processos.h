// The processes deque-check starts: one collector of every child (it also
// adopts, as a subreaper, whatever its runs leave behind), the
// unprivileged users that root's submissions run as, and what /proc says.
#ifndef PROCESSOS_H
#define PROCESSOS_H

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>

// A running process as /proc tells it (zombies, which only wait to be
// collected, are left out).
struct Processo {
    pid_t pid;
    uid_t uid;
    pid_t pai;
};

std::vector<Processo> processos_Vivos();

// One thread collects every child of deque-check; a run looks its own up
// here, and adopted ones are dropped.
class Ceifador {
public:
    static Ceifador& um();
    // Non-blocking: whether pid has ended, and how.
    bool terminou(pid_t pid, int& estado);
    void espera(pid_t pid, int& estado);
    // The same, until limite at most; whether it ended.
    bool espera_Ate(pid_t pid, int& estado, std::chrono::steady_clock::time_point limite);
    // A child was just made: the collector has something to wait for, and
    // the sweep below leaves it alone until it is collected.
    void nasceu(pid_t pid);
    // Kills every child of deque-check that is not one of its runs: what a
    // run left behind comes here when its parent dies, so killing these,
    // round after round, ends a whole tree.
    void varre();

    // Held from a fork until its child is known, so that no sweep takes a
    // new run for an orphan.
    std::mutex garfo;

private:
    Ceifador();
    void colhe();
    std::vector<pid_t> filhos_Alheios();

    std::mutex m_;
    std::condition_variable cv_;
    std::condition_variable filhos_;
    std::map<pid_t, int> mortos_;
    std::set<pid_t> ativos_;
};

// An unprivileged user that a submission's runs take when root starts
// deque-check: a lock file per id keeps two submissions, of this
// deque-check or another, from sharing one. Whatever the user leaves
// running is killed when it is taken and when it is given back.
class Usuario {
public:
    // Takes a user if root runs deque-check; otherwise holds none.
    Usuario();
    ~Usuario();
    Usuario(const Usuario&) = delete;
    Usuario& operator=(const Usuario&) = delete;

    bool proprio() const { return fd_ >= 0; }
    uid_t uid() const { return uid_; }
    // Every process of this user, wherever it went.
    void mata_Todos() const;

private:
    int fd_ = -1;
    uid_t uid_ = 0;
};

// The program a command names: itself when it holds a '/', else the first
// executable of that name in PATH (/usr/bin:/bin when PATH is unset); empty
// when there is none.
std::string procura_No_Path(const std::string& nome);

// The name of a signal, "SIGSEGV", or "signal 40".
std::string descreve_Sinal(int sinal);

#endif // PROCESSOS_H
