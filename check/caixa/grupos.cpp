/*
 * Finds the control group hierarchies this process can use, then makes, kills and removes the
 * groups that bound a run. escolha() reads /proc/self once and settles which hierarchy does each
 * job; its result is shared by the rest for the life of the process. grupos_Disponiveis() clears
 * what dead owners left, then makes a trial Grupo to learn what works. Each Grupo makes one
 * directory in each hierarchy chosen, writes its limits there and keeps cgroup.procs open for
 * entry. Its end goes in a fixed order: processes killed, descriptors closed, directories removed.
 */
#include "grupos.h"
#include "politica.h"
#include "traducao.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// One mounted hierarchy, and the directory of deque-check's own group in it.
struct Hierarquia {
    bool v2 = false;
    std::set<std::string> controladores; // v1: those bound to it
    std::string montagem;                // where it is mounted
    // For v2 this may be moved up to an ancestor by sobe_Ate_Os_Controladores; new groups are made
    // directly below it.
    std::string proprio;                 // deque-check's own group, as a directory
};

// A file that cannot be opened reads as empty text, which callers take as no lines, no controllers
// or no processes.
std::string le_Arquivo(const std::string& caminho) {
    std::ifstream f(caminho);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Without O_CREAT a control file the kernel does not offer makes this fail, which callers use to
// tell what is supported. The value goes in a single write, and a short one counts as failure.
bool escreve(const std::string& caminho, const std::string& texto) {
    const int fd = open(caminho.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
    close(fd);
    return ok;
}

// Empty fields between separators are kept, so positions hold, but a trailing one is dropped:
// "a,,b" gives three fields, "a," one, and an empty line none.
std::vector<std::string> campos(const std::string& linha, char separador) {
    std::vector<std::string> r;
    std::stringstream s(linha);
    for (std::string campo; std::getline(s, campo, separador);) {
        r.push_back(campo);
    }
    return r;
}

// The hierarchies mounted here, from /proc/self/mountinfo, each with the
// directory of this process's own group from /proc/self/cgroup.
// deque-check's own groups: each v1 hierarchy's by its controllers, and
// the v2 one, if any.
struct Proprios {
    std::vector<std::pair<std::set<std::string>, std::string>> v1;
    std::string v2;
    bool tem_V2 = false;
};

Proprios grupos_Proprios() {
    // "N:memory,...:/path" for v1, "0::/path" for v2.
    Proprios r;
    std::stringstream grupos(le_Arquivo("/proc/self/cgroup"));
    for (std::string linha; std::getline(grupos, linha);) {
        // Only the first two colons split the line, so a path may hold more. "4:memory:/x/y" has a
        // = 1 and b = 8, giving "memory" and "/x/y".
        const size_t a = linha.find(':');
        const size_t b = linha.find(':', a + 1);
        if (a == std::string::npos || b == std::string::npos) {
            continue;
        }
        const std::string controladores = linha.substr(a + 1, b - a - 1);
        if (controladores.empty()) {
            r.tem_V2 = true;
            r.v2 = linha.substr(b + 1);
        } else {
            // Kept as a set, since the mount's options may list the same controllers in another
            // order.
            const std::vector<std::string> lista = campos(controladores, ',');
            r.v1.emplace_back(std::set<std::string>(lista.begin(), lista.end()), linha.substr(b + 1));
        }
    }
    return r;
}

// Joins the two /proc files: mountinfo says where a hierarchy is mounted, cgroup says which group
// in it is ours. A mount with no matching group is left out.
std::vector<Hierarquia> hierarquias() {
    const Proprios proprios = grupos_Proprios();
    std::vector<Hierarquia> r;
    std::stringstream pontos(le_Arquivo("/proc/self/mountinfo"));
    for (std::string linha; std::getline(pontos, linha);) {
        // ID PARENT MAJ:MIN ROOT POINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPER
        const std::vector<std::string> c = campos(linha, ' ');
        // The optional fields start at index 6 and vary in number, so the "-" has to be searched
        // for. With one of them, as in "36 35 0:30 / /m rw shared:9 - cgroup cgroup rw,memory",
        // traco is 7, the type is field 8 and the super options field 10.
        size_t traco = 6;
        while (traco < c.size() && c[traco] != "-") {
            ++traco;
        }
        if (c.size() < 6 || traco + 3 >= c.size()) {
            continue;
        }
        const std::string& raiz = c[3];
        const std::string& ponto = c[4];
        const std::string& tipo = c[traco + 1];
        Hierarquia h;
        std::string caminho;
        if (tipo == "cgroup2" && proprios.tem_V2) {
            h.v2 = true;
            caminho = proprios.v2;
        } else if (tipo == "cgroup") {
            // A v1 mount names its controllers among its super options. A hierarchy with only a
            // name= binds none, so its set stays empty and it is skipped below.
            for (const std::string& opcao : campos(c[traco + 3], ',')) {
                if (opcao != "rw" && opcao != "ro" && opcao.rfind("name=", 0) != 0) {
                    h.controladores.insert(opcao);
                }
            }
            for (const auto& p : proprios.v1) {
                if (p.first == h.controladores) {
                    caminho = p.second;
                }
            }
            if (h.controladores.empty() || caminho.empty()) {
                continue;
            }
        } else {
            continue;
        }
        // A mount of part of a hierarchy (as in a container) shows the group
        // below its own root.
        if (raiz != "/" && caminho.rfind(raiz, 0) == 0) {
            // With root "/a/b" and group "/a/b/c" this leaves "/c", to be added to the mount
            // point. When both are equal it leaves nothing, and the mount point itself is our
            // group.
            caminho = caminho.substr(raiz.size());
        }
        h.montagem = ponto;
        h.proprio = ponto + (caminho == "/" ? "" : caminho);
        r.push_back(h);
    }
    return r;
}

// Whether a v2 group hands a controller down to the groups made in it.
bool da(const std::string& pasta, const std::string& controlador) {
    std::stringstream s(le_Arquivo(pasta + "/cgroup.subtree_control"));
    for (std::string c; s >> c;) {
        if (c == controlador) {
            return true;
        }
    }
    return false;
}

// A v1 controller works in every group of its hierarchy; a v2 one works in a new group only if the
// parent lists it in cgroup.subtree_control.
bool tem(const Hierarquia& h, const std::string& controlador) {
    return h.v2 ? da(h.proprio, controlador) : h.controladores.count(controlador) != 0;
}

bool gravavel(const std::string& pasta) { return access(pasta.c_str(), W_OK) == 0; }
bool gravavel(const Hierarquia& h) { return gravavel(h.proprio); }

// On v2, the groups go where the controllers are handed down: deque-check's
// own group, or the nearest above it that it may write (a group with
// processes of its own can hand none down, as a session's scope often is).
void sobe_Ate_Os_Controladores(Hierarquia& h, const std::vector<std::string>& precisa) {
    // From "/m/a/b" mounted at "/m" this tries "/m/a/b", "/m/a" and "/m", and never goes above the
    // mount. One directory must hand down everything in precisa; if none does, h.proprio stays as
    // it was.
    for (std::string pasta = h.proprio; pasta.size() >= h.montagem.size();) {
        bool todos = gravavel(pasta);
        for (const std::string& c : precisa) {
            todos = todos && da(pasta, c);
        }
        if (todos) {
            h.proprio = pasta;
            return;
        }
        if (pasta == h.montagem) {
            return;
        }
        const size_t barra = pasta.find_last_of('/');
        if (barra == std::string::npos) {
            return;
        }
        pasta.resize(barra);
    }
}

// Where each thing is done: the index of the hierarchy, or -1.
struct Escolha {
    // The indices below point into this vector, so its order must not change once they are set.
    // Several may be equal: one v2 hierarchy can serve memory, pids and kill.
    std::vector<Hierarquia> todas;
    int memoria = -1;
    int processos = -1;
    int freezer = -1;
    int v2 = -1;
};

const Escolha& escolha() {
    // Computed at the first call and kept, so mounts or delegations changed later are not noticed.
    static const Escolha e = [] {
        Escolha r;
        r.todas = hierarquias();
        // What the v1 hierarchies do not bind, v2 may give.
        std::vector<std::string> do_V2 = {"memory", "pids"};
        for (const Hierarquia& h : r.todas) {
            for (const std::string& c : h.controladores) {
                // A controller bound to v1 cannot be had from v2 at the same time, so asking v2
                // for it would make the climb fail. With memory on v1, only "pids" is still sought
                // there.
                do_V2.erase(std::remove(do_V2.begin(), do_V2.end(), c), do_V2.end());
            }
        }
        for (Hierarquia& h : r.todas) {
            if (h.v2 && !do_V2.empty()) {
                sobe_Ate_Os_Controladores(h, do_V2);
            }
        }
        for (size_t i = 0; i < r.todas.size(); ++i) {
            const Hierarquia& h = r.todas[i];
            // Tested after the climb, which may have turned an unwritable v2 group into a writable
            // ancestor.
            if (!gravavel(h)) {
                continue;
            }
            const int n = static_cast<int>(i);
            // v1 first: a hybrid host binds the controllers there.
            if (h.v2) {
                r.v2 = n;
            } else {
                if (tem(h, "memory")) {
                    r.memoria = n;
                }
                if (tem(h, "pids")) {
                    r.processos = n;
                }
                if (tem(h, "freezer")) {
                    r.freezer = n;
                }
            }
        }
        if (r.v2 >= 0) {
            // v2 fills only the jobs that v1 left at -1.
            if (r.memoria < 0 && tem(r.todas[static_cast<size_t>(r.v2)], "memory")) {
                r.memoria = r.v2;
            }
            if (r.processos < 0 && tem(r.todas[static_cast<size_t>(r.v2)], "pids")) {
                r.processos = r.v2;
            }
        }
        return r;
    }();
    return e;
}

std::vector<pid_t> processos_Em(const std::string& pasta) {
    std::vector<pid_t> r;
    std::stringstream s(le_Arquivo(pasta + "/cgroup.procs"));
    for (pid_t p = 0; s >> p;) {
        r.push_back(p);
    }
    return r;
}

// Groups of a deque-check whose process is gone: killed and removed.
void limpa_Abandonados(const std::string& base) {
    // Names are gathered first and removed after closedir, so the directory does not change while
    // it is being read.
    DIR* d = opendir(base.c_str());
    if (d == nullptr) {
        return;
    }
    std::vector<std::string> velhos;
    while (const dirent* e = readdir(d)) {
        const std::string nome = e->d_name;
        if (nome.rfind(regras().prefixo_Grupo, 0) != 0) {
            continue;
        }
        // The constructor names a group prefix, pid, "-", counter. strtol stops at the dash, so
        // "1234-7" after the prefix gives 1234.
        const auto dono =
            static_cast<pid_t>(std::strtol(nome.c_str() + std::strlen(regras().prefixo_Grupo), nullptr, 10));
        // Signal 0 only asks whether the process exists. ESRCH alone means it is gone; EPERM means
        // another user's process is alive. A pid of 0, from a name without digits, would address
        // our own process group.
        if (dono > 0 && kill(dono, 0) != 0 && errno == ESRCH) {
            velhos.push_back(base);
            velhos.back() += "/" + nome;
        }
    }
    closedir(d);
    for (const std::string& v : velhos) {
        // Only v2 groups can have this file; elsewhere the write fails and the loop below kills by
        // pid.
        escreve(v + "/cgroup.kill", "1");
        const Repeticao& r = regras().grupo_Velho;
        // rmdir succeeds only once the group has no processes, so it serves as the test too. The
        // rounds are bounded, and a group that will not empty is left behind.
        for (int volta = 0; volta < r.vezes && rmdir(v.c_str()) != 0; ++volta) {
            for (const pid_t p : processos_Em(v)) {
                kill(p, SIGKILL);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(r.ms));
        }
    }
}

// Atomic, so that groups made at the same time by several threads get different names.
std::atomic<unsigned> proximo{0};

} // namespace

const Grupos_Disponiveis& grupos_Disponiveis() {
    static const Grupos_Disponiveis g = [] {
        Grupos_Disponiveis r;
        const Escolha& e = escolha();
        // A set, so that a hierarchy doing several jobs is cleaned once.
        std::set<int> usadas;
        for (const int i : {e.memoria, e.processos, e.freezer, e.v2}) {
            if (i >= 0) {
                usadas.insert(i);
            }
        }
        for (const int i : usadas) {
            limpa_Abandonados(e.todas[static_cast<size_t>(i)].proprio);
        }
        // A trial group says what really works.
        Grupo prova(regras().memoria_Grupo_Prova, regras().processos_Grupo_Prova);
        if (!prova.existe()) {
            r.versoes = e.todas.empty() ? tr("no control groups are mounted")
                                        : tr("deque-check may not make control groups here (it is not root, "
                                             "and its own group is not delegated to it)");
            return r;
        }
        r.memoria = e.memoria >= 0;
        r.processos = e.processos >= 0;
        // Either cgroup.kill or the freezer is what lets a whole group be killed without its
        // processes forking away.
        r.mata = e.v2 >= 0 || e.freezer >= 0;
        std::string v1;
        std::string v2;
        auto junta = [](std::string& s, const char* palavra) {
            s += (s.empty() ? "" : ", ") + std::string(palavra);
        };
        // With memory and freezer on v1 and no pids, v1 becomes "memory, freezer" and the text "v1
        // (memory, freezer)".
        for (const auto& [indice, palavra] : {std::pair<int, const char*>{e.memoria, "memory"},
                                              {e.processos, "pids"},
                                              {e.freezer, "freezer"}}) {
            if (indice >= 0) {
                junta(e.todas[static_cast<size_t>(indice)].v2 ? v2 : v1, palavra);
            }
        }
        if (e.v2 >= 0) {
            junta(v2, "kill");
        }
        r.versoes = !v1.empty() && !v2.empty() ? trf("v1 ({1}) and v2 ({2})", {v1, v2})
                    : !v1.empty()              ? "v1 (" + v1 + ")"
                    : !v2.empty()              ? "v2 (" + v2 + ")"
                                               : std::string();
        return r;
    }();
    return g;
}

Grupo::Grupo(uint64_t memoria, unsigned processos) {
    const Escolha& e = escolha();
    const std::string nome =
        regras().prefixo_Grupo + std::to_string(getpid()) + "-" + std::to_string(proximo++);
    std::set<int> feitas;
    // Jobs that share a hierarchy share one directory: only the first call for an index makes it.
    // pastas_ records just those made here, which desfaz must remove.
    auto pasta_Em = [&](int indice) -> std::string {
        std::string pasta = e.todas[static_cast<size_t>(indice)].proprio;
        pasta += "/" + nome;
        if (feitas.insert(indice).second) {
            if (mkdir(pasta.c_str(), 0755) != 0) {
                return {};
            }
            pastas_.push_back(pasta);
        }
        return pasta;
    };
    if (e.memoria >= 0) {
        const std::string p = pasta_Em(e.memoria);
        memoria_V2_ = e.todas[static_cast<size_t>(e.memoria)].v2;
        const std::string bytes = std::to_string(memoria);
        // Swap as the policy allows, where it is counted apart.
        if (!p.empty() && (memoria_V2_ ? escreve(p + "/memory.max", bytes)
                                       : escreve(p + "/memory.limit_in_bytes", bytes))) {
            // Set only once the limit is written, so an empty memoria_ means that memory is not
            // bounded; the check at the end and sem_Memoria rely on it.
            memoria_ = p;
            if (memoria_V2_) {
                escreve(p + "/memory.swap.max", std::to_string(regras().troca));
            } else {
                // v1 counts memory and swap together here, v2 swap alone: for 1000 bytes of memory
                // and 200 of swap this writes 1200, the v2 file 200. The memory limit must be set
                // first, as the kernel refuses a joint limit below it.
                escreve(p + "/memory.memsw.limit_in_bytes", std::to_string(memoria + regras().troca));
            }
        }
    }
    if (e.processos >= 0) {
        const std::string p = pasta_Em(e.processos);
        if (!p.empty()) {
            escreve(p + "/pids.max", std::to_string(processos));
        }
    }
    if (e.freezer >= 0) {
        freezer_ = pasta_Em(e.freezer);
    }
    if (e.v2 >= 0) {
        v2_ = pasta_Em(e.v2);
        // Older kernels have no cgroup.kill. Clearing v2_ sends mata() to its signals instead,
        // while the directory stays in pastas_ and keeps its limits.
        if (access((v2_ + "/cgroup.kill").c_str(), F_OK) != 0) {
            v2_.clear();
        }
    }
    for (const std::string& p : pastas_) {
        // Writing a pid to cgroup.procs moves that process into the group. These descriptors stay
        // open until desfaz, and O_CLOEXEC keeps them from any program executed.
        const int fd = open((p + "/cgroup.procs").c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            entradas_.push_back(fd);
        }
    }
    // A group that could not be made whole is no group: its bounds would not
    // be the ones promised.
    if (entradas_.size() != pastas_.size() || (e.memoria >= 0 && memoria_.empty())) {
        desfaz();
    }
}

// Returns true once every directory lists no process, at once if there are none, and false if the
// time allowed runs out first. Each round reads the lists again, to catch processes forked since
// the last.
bool Grupo::mata() {
    auto vazio = [&] {
        return std::all_of(pastas_.begin(), pastas_.end(),
                           [](const std::string& p) { return processos_Em(p).empty(); });
    };
    const auto limite =
        std::chrono::steady_clock::now() + std::chrono::seconds(regras().segundos_Grupo_Vazio);
    while (!vazio()) {
        if (std::chrono::steady_clock::now() > limite) {
            return false;
        }
        if (!v2_.empty()) {
            escreve(v2_ + "/cgroup.kill", "1");
        } else {
            // Frozen, no process can fork while its group is killed.
            const bool congelado = !freezer_.empty() && escreve(freezer_ + "/freezer.state", "FROZEN");
            for (const std::string& p : pastas_) {
                for (const pid_t pid : processos_Em(p)) {
                    kill(pid, SIGKILL);
                }
            }
            // A frozen v1 process does not act on SIGKILL until it is thawed, so without this the
            // group would never empty.
            if (congelado) {
                escreve(freezer_ + "/freezer.state", "THAWED");
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Grupo::sem_Memoria() const {
    if (memoria_.empty()) {
        return false;
    }
    std::stringstream s(le_Arquivo(memoria_ + (memoria_V2_ ? "/memory.events" : "/memory.oom_control")));
    for (std::string chave; s >> chave;) {
        long long n = 0;
        s >> n;
        if (chave == "oom_kill" && n > 0) {
            return true;
        }
    }
    return false;
}

// Processes go first, because rmdir refuses a group that still has any. Clearing the members lets
// this run twice: a constructor that gave up calls it, and the destructor then finds nothing to
// do.
void Grupo::desfaz() {
    mata();
    for (const int fd : entradas_) {
        close(fd);
    }
    for (auto p = pastas_.rbegin(); p != pastas_.rend(); ++p) {
        // Dying processes leave the group a moment after they are killed.
        const Repeticao& r = regras().remove_Grupo;
        // Only EBUSY is worth waiting for; any other error ends the tries for that directory.
        for (int volta = 0; volta < r.vezes && rmdir(p->c_str()) != 0 && errno == EBUSY; ++volta) {
            std::this_thread::sleep_for(std::chrono::milliseconds(r.ms));
        }
    }
    pastas_.clear();
    entradas_.clear();
    memoria_.clear();
    freezer_.clear();
    v2_.clear();
}

Grupo::~Grupo() { desfaz(); }
