#include "isolamento.h"
#include "harness/sinais.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <pwd.h>
#include <set>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Processes one run may have at once: the sandbox's own two, the program,
// and a few children of its (the model check shrinks in one).
constexpr rlim_t PROCESSOS = 16;
constexpr rlim_t MEMORIA = rlim_t{1} << 30;  // address space, bytes
constexpr rlim_t ARQUIVO = rlim_t{16} << 20; // largest file it may write, bytes
// Unprivileged users for runs started by root, one per run at a time:
// a range of ids that no account has.
constexpr uid_t PRIMEIRO_UID = 61000;
constexpr uid_t UIDS = 1000;

// A running process as /proc tells it (zombies, which only wait to be
// collected, are left out).
struct Processo {
    pid_t pid;
    uid_t uid;
    pid_t pai;
};

std::vector<Processo> processos_Vivos() {
    std::vector<Processo> vivos;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return vivos;
    }
    while (const dirent* entrada = readdir(proc)) {
        struct stat st {};
        if (entrada->d_name[0] < '1' || entrada->d_name[0] > '9' ||
            fstatat(dirfd(proc), entrada->d_name, &st, 0) != 0) {
            continue;
        }
        char linha[512] = {};
        const int fd =
            openat(dirfd(proc), (std::string(entrada->d_name) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        const ssize_t n = read(fd, linha, sizeof linha - 1);
        close(fd);
        // "pid (name) S ppid ...": the state and the parent follow the last
        // parenthesis.
        const char* fecha = n > 0 ? std::strrchr(linha, ')') : nullptr;
        if (fecha == nullptr || fecha[1] != ' ' || fecha[2] == '\0' || fecha[2] == 'Z' || fecha[2] == 'X') {
            continue;
        }
        vivos.push_back({static_cast<pid_t>(std::atol(entrada->d_name)), st.st_uid,
                         static_cast<pid_t>(std::atol(fecha + 4))});
    }
    closedir(proc);
    return vivos;
}

// deque-check adopts the processes its runs leave behind (prctl below), so
// that they are collected when they die rather than left to an init that
// may never do it. One thread collects every child; a run looks its own
// up here, and the adopted ones are simply dropped.
class Ceifador {
public:
    static Ceifador& um() {
        static Ceifador* const c = new Ceifador();
        return *c;
    }
    // Non-blocking: whether pid has ended, and how.
    bool terminou(pid_t pid, int& estado) {
        std::lock_guard<std::mutex> trava(m_);
        const auto achado = mortos_.find(pid);
        if (achado == mortos_.end()) {
            return false;
        }
        estado = achado->second;
        mortos_.erase(achado);
        ativos_.erase(pid);
        return true;
    }
    void espera(pid_t pid, int& estado) {
        std::unique_lock<std::mutex> trava(m_);
        cv_.wait(trava, [&] { return mortos_.count(pid) != 0; });
        estado = mortos_[pid];
        mortos_.erase(pid);
        ativos_.erase(pid);
    }
    // A child was just made: the collector has something to wait for, and
    // the sweep below leaves it alone until it is collected.
    void nasceu(pid_t pid) {
        {
            std::lock_guard<std::mutex> trava(m_);
            ativos_.insert(pid);
        }
        filhos_.notify_one();
    }

    // Kills every child of this process that is not one of its runs: what
    // a run left behind comes here when its parent dies (the process is a
    // subreaper), so killing these, round after round, ends a whole tree,
    // however its processes left their session.
    void varre() {
        for (int volta = 0; volta < 2000; ++volta) {
            {
                std::lock_guard<std::mutex> trava(garfo);
                std::vector<pid_t> orfaos = filhos_Alheios();
                if (orfaos.empty()) {
                    return;
                }
                for (const pid_t pid : orfaos) {
                    kill(pid, SIGKILL);
                }
            }
            usleep(1000);
        }
    }

    // Held from a fork until its child is known, so that no sweep takes a
    // new run for an orphan.
    std::mutex garfo;

private:
    Ceifador() {
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        std::thread([this] { colhe(); }).detach();
    }
    void colhe() {
        for (;;) {
            int estado = 0;
            const pid_t pid = waitpid(-1, &estado, 0);
            if (pid > 0) {
                {
                    // Every fork and its nasceu() happen under garfo, so
                    // once it is held a run is known. Only runs are kept:
                    // an adopted orphan's status, never asked for, would
                    // stay behind and answer for a later run given its
                    // reused process id.
                    std::lock_guard<std::mutex> forks(garfo);
                    std::lock_guard<std::mutex> trava(m_);
                    if (ativos_.count(pid) != 0) {
                        mortos_[pid] = estado;
                    }
                }
                cv_.notify_all();
            } else if (errno == ECHILD) {
                std::unique_lock<std::mutex> trava(m_);
                filhos_.wait_for(trava, std::chrono::milliseconds(5));
            }
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::condition_variable filhos_;
    std::vector<pid_t> filhos_Alheios() {
        std::vector<pid_t> achados;
        const pid_t eu = getpid();
        for (const Processo& p : processos_Vivos()) {
            std::lock_guard<std::mutex> trava(m_);
            if (p.pai == eu && ativos_.count(p.pid) == 0) {
                achados.push_back(p.pid);
            }
        }
        return achados;
    }

    std::map<pid_t, int> mortos_;
    std::set<pid_t> ativos_;
};

// Whether a process of uid is running.
bool vivos(uid_t uid) {
    const std::vector<Processo> todos = processos_Vivos();
    return std::any_of(todos.begin(), todos.end(), [uid](const Processo& p) { return p.uid == uid; });
}

// An unprivileged user held for one run: a lock file per id keeps two runs,
// of this process or of another deque-check, from sharing one.
class Usuario {
public:
    explicit Usuario(bool preciso) {
        if (!preciso || geteuid() != 0) {
            return;
        }
        for (uid_t i = 0; i < UIDS; ++i) {
            const uid_t candidato = PRIMEIRO_UID + i;
            // getpwuid_r, as runs start in several threads at once; an id
            // that cannot be looked up counts as taken.
            passwd conta{};
            passwd* achada = nullptr;
            char texto[16384];
            if (getpwuid_r(candidato, &conta, texto, sizeof texto, &achada) != 0 || achada != nullptr) {
                continue;
            }
            const std::string trava = "/tmp/.deque-check-uid-" + std::to_string(candidato) + ".lock";
            const int fd = open(trava.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd < 0) {
                continue;
            }
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
                fd_ = fd;
                uid_ = candidato;
                // Whatever an earlier, interrupted run left under this id.
                mata_Todos();
                return;
            }
            close(fd);
        }
    }
    ~Usuario() {
        if (fd_ >= 0) {
            mata_Todos();
            close(fd_);
        }
    }
    Usuario(const Usuario&) = delete;
    Usuario& operator=(const Usuario&) = delete;

    bool proprio() const { return fd_ >= 0; }
    uid_t uid() const { return uid_; }

    // Every process of this user, wherever it went: kill(-1) from a process
    // of that user reaches exactly them. It succeeds even when it reached
    // none, so /proc says when they are all gone.
    void mata_Todos() const {
        for (int volta = 0; volta < 2000 && vivos(uid_); ++volta) {
            std::unique_lock<std::mutex> garfo(Ceifador::um().garfo);
            const pid_t matador = fork();
            if (matador == 0) {
                if (setgroups(0, nullptr) != 0 || setgid(uid_) != 0 || setuid(uid_) != 0) {
                    _exit(1);
                }
                kill(-1, SIGKILL);
                _exit(0);
            }
            if (matador > 0) {
                Ceifador::um().nasceu(matador);
                garfo.unlock();
                int estado = 0;
                Ceifador::um().espera(matador, estado);
            }
            if (volta > 0) {
                usleep(1000);
            }
        }
    }

private:
    int fd_ = -1;
    uid_t uid_ = 0;
};

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void no_Filho(const char* programa, char* const* argv, char* const* envp, const char* pasta,
                           const int (&fds)[4], const Limites& limites, const Usuario& usuario,
                           rlim_t limite_Processos) {
    for (int i = 0; i < 4; ++i) {
        if (dup2(fds[i], i) < 0) {
            _exit(127);
        }
    }
    setsid();
    const rlimit cpu{static_cast<rlim_t>(limites.segundos), static_cast<rlim_t>(limites.segundos) + 1};
    const rlimit nenhum{0, 0};
    const rlimit arquivo{ARQUIVO, ARQUIVO};
    setrlimit(RLIMIT_CORE, &nenhum);
    setrlimit(RLIMIT_CPU, &cpu);
    if (limites.isolado) {
        const rlimit processos{limite_Processos, limite_Processos};
        const rlimit memoria{MEMORIA, MEMORIA};
        setrlimit(RLIMIT_NPROC, &processos);
        setrlimit(RLIMIT_FSIZE, &arquivo);
        if (limites.limita_Memoria) {
            setrlimit(RLIMIT_AS, &memoria);
        }
        if (usuario.proprio() &&
            (setgroups(0, nullptr) != 0 || setgid(usuario.uid()) != 0 || setuid(usuario.uid()) != 0)) {
            _exit(127);
        }
    } else {
        // The compilers: a bound on time and output, nothing else.
        const rlimit compilador{ARQUIVO * 16, ARQUIVO * 16};
        setrlimit(RLIMIT_FSIZE, &compilador);
    }
    if (chdir(pasta) != 0) {
        _exit(127);
    }
    execve(programa, argv, envp);
    _exit(127);
}

// The process limit counts every process of the user, so a user who is not
// a user of the run's own gets it on top of what they already run.
rlim_t processos_Do_Usuario() {
    static const rlim_t contagem = [] {
        const std::vector<Processo> todos = processos_Vivos();
        const uid_t eu = getuid();
        return static_cast<rlim_t>(std::count_if(todos.begin(), todos.end(),
                                                 [eu](const Processo& p) { return p.uid == eu; })) +
               64;
    }();
    return contagem;
}

std::string bwrap_Encontrado() {
    static const std::string caminho = procura_No_Path("bwrap");
    return caminho;
}

// No process namespace: this kernel's process count for a user leaks one
// for every process namespace made inside a user namespace, which would
// soon use up the user's limit. The processes a run leaves are found
// instead: in its process group (so bwrap is not asked for a session of
// its own: the run's own has no terminal to protect), by their user for
// root's runs, and as adopted orphans for the few that left the group.
std::vector<std::string> prefixo_Bwrap(const std::string& pasta, const std::string& programas) {
    return {bwrap_Encontrado(),
            "--unshare-user",
            "--unshare-ipc",
            "--unshare-net",
            "--unshare-uts",
            "--unshare-cgroup-try",
            "--die-with-parent",
            "--cap-drop",
            "ALL",
            "--ro-bind",
            "/",
            "/",
            "--dev",
            "/dev",
            "--ro-bind",
            "/proc",
            "/proc",
            "--bind",
            pasta,
            "/tmp",
            "--ro-bind",
            programas,
            "/tmp/bin",
            "--chdir",
            "/tmp",
            "--"};
}

struct Estado_Bwrap {
    bool usavel = false;
    std::string descricao;
};

Execucao executa_Com(const std::vector<std::string>& comando, const std::string& pasta,
                     const std::string& programas, const std::vector<std::string>& env,
                     const Limites& limites, bool com_Bwrap);

// Tried once, as a real run would use it.
const Estado_Bwrap& estado_Bwrap() {
    static const Estado_Bwrap estado = [] {
        Estado_Bwrap e;
        if (bwrap_Encontrado().empty()) {
            e.descricao = "bubblewrap not found: checks run under resource limits only, with network and the "
                          "file system as the user has them (apt-get install bubblewrap)";
            return e;
        }
        char modelo[] = "/tmp/deque-check-prova.XXXXXX";
        if (mkdtemp(modelo) == nullptr) {
            e.descricao =
                "no scratch directory for a trial of bubblewrap: checks run under resource limits only";
            return e;
        }
        const std::string pasta = modelo;
        chmod(pasta.c_str(), 0777);
        Limites limites;
        limites.segundos = 10;
        limites.segundos_Reais = 10;
        const Execucao prova = executa_Com({"true"}, pasta, "/bin", {"PATH=/usr/bin:/bin"}, limites, true);
        rmdir((pasta + "/bin").c_str());
        rmdir(pasta.c_str());
        if (prova.saiu && prova.codigo == 0) {
            e.usavel = true;
            e.descricao =
                std::string("bubblewrap sandbox: no network, read-only root, only a scratch directory "
                            "writable, ") +
                (geteuid() == 0 ? "each check as an unprivileged user of its own"
                                : "each check's processes killed when it ends");
        } else {
            std::string motivo = prova.erros.substr(0, prova.erros.find('\n'));
            e.descricao = "bubblewrap cannot make a sandbox here (" +
                          (motivo.empty() ? "it failed" : motivo) +
                          "): checks run under resource limits only";
        }
        return e;
    }();
    return estado;
}

std::vector<char*> ponteiros(std::vector<std::string>& partes) {
    std::vector<char*> v;
    for (std::string& p : partes) {
        v.push_back(p.data());
    }
    v.push_back(nullptr);
    return v;
}

Execucao executa_Com(const std::vector<std::string>& comando, const std::string& pasta,
                     const std::string& programas, const std::vector<std::string>& env,
                     const Limites& limites, bool com_Bwrap) {
    Execucao r;
    Ceifador::um();
    const Usuario usuario(limites.isolado);
    std::vector<std::string> argv;
    if (com_Bwrap) {
        argv = prefixo_Bwrap(pasta, programas);
        argv.push_back("/tmp/bin/" + comando[0]);
        mkdir((pasta + "/bin").c_str(), 0755);
    } else if (limites.isolado) {
        argv.push_back(programas + "/" + comando[0]);
    } else {
        argv.push_back(procura_No_Path(comando[0]));
    }
    argv.insert(argv.end(), comando.begin() + 1, comando.end());
    if (argv[0].empty()) {
        r.erros = comando[0] + ": not found";
        return r;
    }
    if (limites.isolado && usuario.proprio() && chown(pasta.c_str(), usuario.uid(), usuario.uid()) != 0) {
        r.erros = "cannot hand the scratch directory to the sandbox's user";
        return r;
    }
    std::vector<std::string> ambiente = env;
    if (limites.isolado) {
        // The scratch directory is the program's home and its place for
        // temporary files; the sandbox shows it as /tmp.
        const std::string casa = com_Bwrap ? "/tmp" : pasta;
        ambiente.push_back("HOME=" + casa);
        ambiente.push_back("TMPDIR=" + casa);
    }
    std::vector<char*> c_argv = ponteiros(argv);
    std::vector<char*> c_env = ponteiros(ambiente);

    int saida[2];
    int erros[2];
    int relato[2];
    if (pipe2(saida, O_CLOEXEC) != 0) {
        return r;
    }
    if (pipe2(erros, O_CLOEXEC) != 0) {
        close(saida[0]);
        close(saida[1]);
        return r;
    }
    if (pipe2(relato, O_CLOEXEC) != 0) {
        close(saida[0]);
        close(saida[1]);
        close(erros[0]);
        close(erros[1]);
        return r;
    }
    const int nulo = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int fds[4] = {nulo, saida[1], erros[1], relato[1]};
    const rlim_t limite_Processos = usuario.proprio() ? PROCESSOS : processos_Do_Usuario() + PROCESSOS;
    const auto inicio = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> garfo(Ceifador::um().garfo);
    const pid_t filho = fork();
    if (filho == 0) {
        no_Filho(c_argv[0], c_argv.data(), c_env.data(), pasta.c_str(), fds, limites, usuario,
                 limite_Processos);
    }
    for (const int fd : fds) {
        close(fd);
    }
    if (filho < 0) {
        close(saida[0]);
        close(erros[0]);
        close(relato[0]);
        r.erros = std::string("fork: ") + std::strerror(errno);
        return r;
    }
    r.iniciou = true;
    Ceifador::um().nasceu(filho);
    garfo.unlock();

    const auto limite = inicio + std::chrono::seconds(limites.segundos_Reais);
    pollfd pfds[3] = {{saida[0], POLLIN, 0}, {erros[0], POLLIN, 0}, {relato[0], POLLIN, 0}};
    std::string* destinos[3] = {&r.saida, &r.erros, &r.relato};
    int estado = 0;
    bool terminou = false;
    auto mata = [&] {
        kill(-filho, SIGKILL);
        kill(filho, SIGKILL);
        if (usuario.proprio()) {
            usuario.mata_Todos();
        }
        Ceifador::um().varre();
    };
    // Reads until the program is gone; what it left in the pipes is read
    // after everything it started has been killed.
    std::chrono::steady_clock::time_point fim_Da_Leitura{};
    for (;;) {
        const auto agora = std::chrono::steady_clock::now();
        if (!terminou) {
            if (Ceifador::um().terminou(filho, estado)) {
                terminou = true;
                mata();
                fim_Da_Leitura = agora + std::chrono::seconds(1);
            } else if (agora >= limite) {
                // Killed again on every pass until the reaper has the
                // program: a fork loop makes new processes between kills.
                r.expirou = true;
                mata();
            }
        } else if (agora >= fim_Da_Leitura) {
            break;
        }
        if (pfds[0].fd < 0 && pfds[1].fd < 0 && pfds[2].fd < 0) {
            if (terminou) {
                break;
            }
            usleep(2000);
            continue;
        }
        const int prontos = poll(pfds, 3, 20);
        for (int i = 0; i < 3 && prontos > 0; ++i) {
            if (pfds[i].fd < 0 || pfds[i].revents == 0) {
                continue;
            }
            char bloco[8192];
            const ssize_t n = read(pfds[i].fd, bloco, sizeof bloco);
            if (n > 0) {
                destinos[i]->append(bloco, static_cast<size_t>(n));
                if (destinos[i]->size() > limites.maximo_Saida && !r.transbordou) {
                    r.transbordou = true;
                    mata();
                }
            } else if (n == 0 || errno != EINTR) {
                close(pfds[i].fd);
                pfds[i].fd = -1;
            }
        }
    }
    for (const pollfd& p : pfds) {
        if (p.fd >= 0) {
            close(p.fd);
        }
    }
    if (WIFEXITED(estado)) {
        r.saiu = true;
        r.codigo = WEXITSTATUS(estado);
        // bubblewrap passes on a signal that ended the program as 128 + its
        // number.
        if (com_Bwrap && r.codigo > 128 && r.codigo < 128 + 65) {
            r.saiu = false;
            r.sinal = r.codigo - 128;
        }
    } else if (WIFSIGNALED(estado)) {
        r.sinal = WTERMSIG(estado);
    }
    if (r.expirou || r.transbordou) {
        r.saiu = false;
    }
    return r;
}

} // namespace

const std::string& descricao_Do_Isolamento() { return estado_Bwrap().descricao; }

std::string procura_No_Path(const std::string& nome) {
    if (nome.find('/') != std::string::npos) {
        return access(nome.c_str(), X_OK) == 0 ? nome : std::string();
    }
    const char* path = std::getenv("PATH");
    std::string resto = path != nullptr ? path : "/usr/bin:/bin";
    for (size_t inicio = 0; inicio <= resto.size();) {
        size_t fim = resto.find(':', inicio);
        if (fim == std::string::npos) {
            fim = resto.size();
        }
        const std::string pasta = fim > inicio ? resto.substr(inicio, fim - inicio) : ".";
        const std::string caminho = pasta + "/" + nome;
        if (access(caminho.c_str(), X_OK) == 0) {
            return caminho;
        }
        inicio = fim + 1;
    }
    return {};
}

Execucao executa(const std::vector<std::string>& comando, const std::string& pasta,
                 const std::string& programas, const std::vector<std::string>& env, const Limites& limites) {
    const bool com_Bwrap = limites.isolado && estado_Bwrap().usavel;
    // A user's process limit is shared by all of the user's runs, so a fork
    // loop in one may leave the sandbox of another no process to start
    // with until that run has been killed. It is tried again for as long as
    // runs still end, which frees their processes; only ten seconds in which
    // none ended make it a failure.
    static std::atomic<unsigned> terminadas{0};
    unsigned vistas = terminadas;
    auto ate = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        Execucao r = executa_Com(comando, pasta, programas, env, limites, com_Bwrap);
        const bool sem_Processos = com_Bwrap && r.saiu && r.codigo == 1 && r.erros.rfind("bwrap: ", 0) == 0 &&
                                   r.erros.find("Resource temporarily unavailable") != std::string::npos;
        if (!sem_Processos) {
            ++terminadas;
            return r;
        }
        const auto agora = std::chrono::steady_clock::now();
        if (terminadas != vistas) {
            vistas = terminadas;
            ate = agora + std::chrono::seconds(10);
        } else if (agora >= ate) {
            return r;
        }
        usleep(100000);
    }
}

std::string descreve_Sinal(int sinal) {
    const char* nome = nome_Do_Sinal(sinal);
    return nome != nullptr ? nome : "signal " + std::to_string(sinal);
}
