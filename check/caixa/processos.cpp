/*
 * Reads the process table from /proc, collects every child on one detached thread, and lends
 * root's submissions a user id of their own. A child is forked with garfo held, registered by
 * nasceu, and asked for once garfo is free; colhe files its status in mortos_ and wakes the
 * waiters. Each status is handed out once, which also drops the pid from ativos_. m_ guards both
 * containers; where the two locks are held together, garfo comes first.
 */
#include "processos.h"
#include "politica.h"
#include "traducao.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool vivos(uid_t uid) {
    const std::vector<Processo> todos = processos_Vivos();
    return std::any_of(todos.begin(), todos.end(), [uid](const Processo& p) { return p.uid == uid; });
}

} // namespace

std::vector<Processo> processos_Vivos() {
    std::vector<Processo> vivos;
    DIR* proc = opendir("/proc");
    // Without /proc the list is empty, which reads like no processes at all: vivos then answers
    // false and varre returns at once.
    if (proc == nullptr) {
        return vivos;
    }
    while (const dirent* entrada = readdir(proc)) {
        struct stat st {};
        // A process that ended since readdir fails here or at the openat below and is skipped; the
        // directory's owner gives the uid.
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
        // In "42 (a) b) S 7 ..." the last parenthesis is the one before " S", so fecha[2] is the
        // state and fecha + 4 the parent, 7. Z is a zombie, X a dead process.
        if (fecha == nullptr || fecha[1] != ' ' || fecha[2] == '\0' || fecha[2] == 'Z' || fecha[2] == 'X') {
            continue;
        }
        vivos.push_back({static_cast<pid_t>(std::strtol(entrada->d_name, nullptr, 10)), st.st_uid,
                         static_cast<pid_t>(std::strtol(fecha + 4, nullptr, 10))});
    }
    closedir(proc);
    return vivos;
}

Ceifador& Ceifador::um() {
    // Never deleted, since the detached thread may still use it while the process exits.
    static Ceifador* const c = new Ceifador();
    return *c;
}

Ceifador::Ceifador() {
    // Set before anything is collected: orphaned descendants are then reparented to this process,
    // where waitpid(-1) and filhos_Alheios find them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::thread([this] { colhe(); }).detach();
}

bool Ceifador::terminou(pid_t pid, int& estado) {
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

// Waits without limit, so pid must have gone through nasceu: colhe keeps no status for other
// children.
void Ceifador::espera(pid_t pid, int& estado) {
    std::unique_lock<std::mutex> trava(m_);
    cv_.wait(trava, [&] { return mortos_.count(pid) != 0; });
    estado = mortos_[pid];
    mortos_.erase(pid);
    ativos_.erase(pid);
}

// On a timeout pid stays in ativos_, so varre still spares it and a later call can collect it.
bool Ceifador::espera_Ate(pid_t pid, int& estado, std::chrono::steady_clock::time_point limite) {
    std::unique_lock<std::mutex> trava(m_);
    if (!cv_.wait_until(trava, limite, [&] { return mortos_.count(pid) != 0; })) {
        return false;
    }
    estado = mortos_[pid];
    mortos_.erase(pid);
    ativos_.erase(pid);
    return true;
}

// Called with garfo held since before the fork. colhe needs garfo to file a status, so even a
// child that ends at once is found in ativos_.
void Ceifador::nasceu(pid_t pid) {
    {
        std::lock_guard<std::mutex> trava(m_);
        ativos_.insert(pid);
    }
    filhos_.notify_one();
}

// Killing one layer of orphans hands their children to this process, where the next round finds
// them. An empty round ends the sweep early.
void Ceifador::varre() {
    const Repeticao& r = regras().varre_Orfaos;
    for (int volta = 0; volta < r.vezes; ++volta) {
        {
            std::lock_guard<std::mutex> trava(garfo);
            const std::vector<pid_t> orfaos = filhos_Alheios();
            if (orfaos.empty()) {
                return;
            }
            for (const pid_t pid : orfaos) {
                kill(pid, SIGKILL);
            }
        }
        // Slept outside garfo, so that colhe can file statuses and new runs can fork meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(r.ms));
    }
}

void Ceifador::colhe() {
    for (;;) {
        int estado = 0;
        const pid_t pid = waitpid(-1, &estado, 0);
        if (pid > 0) {
            {
                // Every fork and its nasceu() happen under garfo, so once it
                // is held a run is known. Only runs are kept: an adopted
                // orphan's status, never asked for, would stay behind and
                // answer for a later run given its reused process id.
                std::lock_guard<std::mutex> forks(garfo);
                std::lock_guard<std::mutex> trava(m_);
                if (ativos_.count(pid) != 0) {
                    mortos_[pid] = estado;
                }
            }
            cv_.notify_all();
        } else if (errno == ECHILD) {
            // No children yet: nasceu cuts this wait short, and the 5 ms limit covers a
            // notification sent before the wait began.
            std::unique_lock<std::mutex> trava(m_);
            filhos_.wait_for(trava, std::chrono::milliseconds(5));
        }
    }
}

std::vector<pid_t> Ceifador::filhos_Alheios() {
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

// Keeps the first id in the configured range that has no account and whose lock is free. When
// there is none, fd_ stays -1 and proprio() is false.
Usuario::Usuario() {
    if (geteuid() != 0) {
        return;
    }
    const Regras& r = regras();
    for (uid_t i = 0; i < r.uids; ++i) {
        const uid_t candidato = r.primeiro_Uid + i;
        // getpwuid_r, as submissions start in several threads at once; an id
        // that cannot be looked up counts as taken.
        passwd conta{};
        passwd* achada = nullptr;
        char texto[16384];
        if (getpwuid_r(candidato, &conta, texto, sizeof texto, &achada) != 0 || achada != nullptr) {
            continue;
        }
        const std::string trava = r.trava_Uid + std::to_string(candidato) + ".lock";
        const int fd = open(trava.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            continue;
        }
        // A flock belongs to the open file, so it also keeps apart two Usuario objects of this
        // same process.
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

Usuario::~Usuario() {
    if (fd_ >= 0) {
        // Killed before the lock goes: afterwards another submission may hold the id, and its
        // processes would die instead.
        mata_Todos();
        close(fd_);
    }
}

// kill(-1) from a process of that user reaches exactly them. It succeeds
// even when it reached none, so /proc says when they are all gone.
void Usuario::mata_Todos() const {
    const Repeticao& r = regras().mata_Usuario;
    for (int volta = 0; volta < r.vezes && vivos(uid_); ++volta) {
        std::unique_lock<std::mutex> garfo(Ceifador::um().garfo);
        const pid_t matador = fork();
        if (matador == 0) {
            // Groups and gid must change first, while still root. After any failure the child
            // leaves before kill(-1), which as root would reach far beyond this user.
            if (setgroups(0, nullptr) != 0 || setgid(uid_) != 0 || setuid(uid_) != 0) {
                _exit(1);
            }
            kill(-1, SIGKILL);
            _exit(0);
        }
        if (matador > 0) {
            Ceifador::um().nasceu(matador);
            // Released before the wait: colhe needs garfo to file the helper's status, so waiting
            // with it held would never end.
            garfo.unlock();
            int estado = 0;
            Ceifador::um().espera(matador, estado);
        }
        if (volta > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(r.ms));
        }
    }
}

std::string procura_No_Path(const std::string& nome) {
    if (nome.find('/') != std::string::npos) {
        return access(nome.c_str(), X_OK) == 0 ? nome : std::string();
    }
    const char* path = std::getenv("PATH");
    const std::string resto = path != nullptr ? path : "/usr/bin:/bin";
    // An empty entry means the current directory: "/bin::/opt" gives "/bin", "." and "/opt". The
    // <= lets a trailing ':' yield its empty entry too.
    for (size_t inicio = 0; inicio <= resto.size();) {
        size_t fim = resto.find(':', inicio);
        if (fim == std::string::npos) {
            fim = resto.size();
        }
        const std::string pasta = fim > inicio ? resto.substr(inicio, fim - inicio) : ".";
        std::string caminho = pasta;
        caminho += "/" + nome;
        if (access(caminho.c_str(), X_OK) == 0) {
            return caminho;
        }
        inicio = fim + 1;
    }
    return {};
}

std::string descreve_Sinal(int sinal) {
    switch (sinal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    case SIGKILL: return "SIGKILL";
    case SIGTERM: return "SIGTERM";
    case SIGXCPU: return "SIGXCPU";
    case SIGXFSZ: return "SIGXFSZ";
    case SIGSYS: return "SIGSYS";
    case SIGPIPE: return "SIGPIPE";
    case SIGALRM: return "SIGALRM";
    case SIGTRAP: return "SIGTRAP";
    default: return trf("signal {1}", {std::to_string(sinal)});
    }
}
