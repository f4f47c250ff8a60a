#include "caixa.h"
#include "../arquivos.h"
#include "../protocolo.h"
#include "traducao.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <iterator>
#include <poll.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct Configuracao {
    unsigned simultaneas = 1;
    std::string dados;
    std::vector<Parte_Da_Arvore> arvore;
    std::string bwrap;
    bool sem_Caixa = false;
};

Configuracao& configuracao() {
    static Configuracao c;
    return c;
}

// Descriptors the box's program gets: 0 to 5 as the protocol has them, and
// bubblewrap's options on ARGUMENTOS, which it closes once read.
constexpr int ARGUMENTOS = 6;

// A box's path on the host, where no box is made: its /box is the build
// directory for a compile and a directory of its own for a run.
std::string no_Hospedeiro(const std::string& arg, const Corrida& c, const std::string& temporaria) {
    const bool compila = perfil(c.uso).compila;
    const std::pair<std::string, std::string> trocas[] = {
        {DADOS, configuracao().dados},
        {PROGRAMAS, c.pasta},
        {CAIXA, compila ? c.pasta : temporaria},
        {TRABALHO, compila ? c.pasta : temporaria},
    };
    for (const auto& [dentro, fora] : trocas) {
        if (arg == dentro || arg.rfind(dentro + "/", 0) == 0) {
            return fora + arg.substr(dentro.size());
        }
    }
    return arg;
}

std::vector<std::string> argumentos_Bwrap(const Corrida& c, const std::vector<std::string>& env) {
    const Regras& r = regras();
    std::vector<std::string> a;
    std::transform(r.espacos.begin(), r.espacos.end(), std::back_inserter(a), [](const Espaco& espaco) {
        return std::string("--unshare-") + espaco.nome + (espaco.opcional ? "-try" : "");
    });
    if (r.sem_Usuarios_Dentro) {
        a.emplace_back("--disable-userns");
    }
    if (r.sem_Capacidades) {
        a.insert(a.end(), {"--cap-drop", "ALL"});
    }
    a.insert(a.end(), {"--die-with-parent", "--hostname", r.hospedeiro, "--clearenv"});
    for (const std::string& e : env) {
        const size_t igual = e.find('=');
        a.insert(a.end(), {"--setenv", e.substr(0, igual), e.substr(igual + 1)});
    }
    a.insert(a.end(), {"--chdir", pasta_Inicial(c.uso)});
    for (const Montagem& m : montagens(c.uso, configuracao().arvore, c.pasta, configuracao().dados)) {
        if (m.tipo == Montagem::Memoria) {
            a.insert(a.end(), {"--size", std::to_string(m.bytes), "--perms", octal(m.modo)});
        }
        static const char* const opcao[] = {"--ro-bind", "--bind",  "--dev-bind",  "--symlink",
                                            "--proc",    "--tmpfs", "--remount-ro"};
        a.emplace_back(opcao[m.tipo]);
        if (!m.origem.empty()) {
            a.push_back(m.origem);
        }
        a.push_back(m.destino);
    }
    return a;
}

std::vector<char*> ponteiros(std::vector<std::string>& partes) {
    std::vector<char*> v(partes.size() + 1, nullptr);
    std::transform(partes.begin(), partes.end(), v.begin(), [](std::string& p) { return p.data(); });
    return v;
}

// Everything the child needs, made before it starts: it shares
// deque-check's memory until its exec (vfork), so it only makes system
// calls, and writes nothing but its own stack.
struct Filho {
    const char* programa;
    char* const* argv;
    char* const* envp;
    const char* pasta; // where it starts, when there is no box
    int fds[ARGUMENTOS + 1];
    const std::vector<int>* grupos;
    rlimit nucleo, cpu, arquivo, descritores, memoria, processos;
    bool limita_Memoria, limita_Processos;
    mode_t mascara;
    uid_t uid; // 0: stays who it is
};

[[noreturn]] void no_Filho(const Filho& f) {
    // Into the group first, while it still may.
    for (const int g : *f.grupos) {
        if (write(g, "0", 1) != 1) {
            _exit(126);
        }
    }
    // Each descriptor to its place, from above them all, so that none is
    // overwritten before it is moved.
    int alto[ARGUMENTOS + 1];
    for (int i = 0; i <= ARGUMENTOS; ++i) {
        alto[i] = f.fds[i] >= 0 ? fcntl(f.fds[i], F_DUPFD, ARGUMENTOS + 1) : -1;
    }
    for (int i = 0; i <= ARGUMENTOS; ++i) {
        if (alto[i] >= 0 && dup2(alto[i], i) < 0) {
            _exit(126);
        }
    }
    // Nothing else of deque-check's reaches the box: another thread may
    // have opened a file, a submission's among them, without O_CLOEXEC.
    if (syscall(SYS_close_range, ARGUMENTOS + 1, ~0U, 0) != 0) {
        for (int fd = ARGUMENTOS + 1; fd < 65536; ++fd) {
            close(fd);
        }
    }
    setsid();
    struct sigaction padrao {};
    padrao.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &padrao, nullptr);
    setrlimit(RLIMIT_CORE, &f.nucleo);
    setrlimit(RLIMIT_CPU, &f.cpu);
    setrlimit(RLIMIT_FSIZE, &f.arquivo);
    setrlimit(RLIMIT_NOFILE, &f.descritores);
    if (f.limita_Memoria) {
        setrlimit(RLIMIT_AS, &f.memoria);
    }
    if (f.limita_Processos) {
        setrlimit(RLIMIT_NPROC, &f.processos);
    }
    umask(f.mascara);
    // The system calls themselves: the C library's wrappers would change
    // the ids of every thread of the process, which shares this child's
    // memory.
    if (f.uid != 0 &&
        (syscall(SYS_setgroups, 0, nullptr) != 0 || syscall(SYS_setresgid, f.uid, f.uid, f.uid) != 0 ||
         syscall(SYS_setresuid, f.uid, f.uid, f.uid) != 0)) {
        _exit(126);
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(f.pasta) != 0) {
        _exit(126);
    }
    execve(f.programa, f.argv, f.envp);
    _exit(127);
}

// vfork: a fork would copy the page tables of a process as large as
// deque-check, once for every run. The child lives in this function's
// frame and those below it until its exec, so that no variable of the
// caller's is in its way.
__attribute__((noinline)) pid_t inicia(const Filho& f) {
    const pid_t pid = vfork(); // NOLINT(clang-analyzer-security.insecureAPI.vfork): see above
    if (pid == 0) {
        // Only system calls until the exec or _exit, as vfork requires.
        no_Filho(f); // NOLINT(clang-analyzer-unix.Vfork)
    }
    return pid;
}

// Processes already running as the user who is not a user of deque-check's
// own: the process limit counts them too, so a run gets its share on top.
rlim_t processos_Do_Usuario() {
    static const rlim_t contagem = [] {
        const std::vector<Processo> todos = processos_Vivos();
        const uid_t eu = getuid();
        return static_cast<rlim_t>(std::count_if(todos.begin(), todos.end(),
                                                 [eu](const Processo& p) { return p.uid == eu; })) +
               regras().folga_Processos;
    }();
    return contagem;
}

bool nao_Bloqueia(int fd) { return fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) == 0; }

} // namespace

void configura_Caixas(const std::vector<std::string>& compiladores, bool sem_Caixa, unsigned simultaneas) {
    Configuracao& c = configuracao();
    c.simultaneas = simultaneas;
    c.arvore = arvore(compiladores);
    c.sem_Caixa = sem_Caixa;
    c.bwrap = sem_Caixa ? std::string() : procura_No_Path("bwrap");
}

void dados_Das_Caixas(const std::string& dados) { configuracao().dados = dados; }

namespace {

// What a run starts: bubblewrap, its options on a descriptor, and the
// command; or, without a box, the command itself where it runs on the host.
struct Comando {
    std::vector<std::string> argv;
    std::vector<std::string> env;
    std::string pasta = "/"; // where it starts
    int argumentos = -1;     // bubblewrap's options
};

// bubblewrap reads its options from a descriptor, so that the box's own
// /proc shows none of the host's paths.
bool com_Bwrap(const Corrida& corrida, Comando& k) {
    std::string todos;
    for (const std::string& a : argumentos_Bwrap(corrida, k.env)) {
        todos += a;
        todos += '\0';
    }
    k.argumentos = memfd_create("args", MFD_CLOEXEC);
    if (k.argumentos < 0 ||
        write(k.argumentos, todos.data(), todos.size()) != static_cast<ssize_t>(todos.size()) ||
        lseek(k.argumentos, 0, SEEK_SET) != 0) {
        return false;
    }
    k.argv = {configuracao().bwrap, "--args", std::to_string(ARGUMENTOS), "--"};
    k.argv.insert(k.argv.end(), corrida.comando.begin(), corrida.comando.end());
    k.env.clear();
    return true;
}

// A run's output comes through pipes; the server's, through files it
// shares with deque-check (protocolo.h), and so does the page where it
// says which call it is making.
struct Canais {
    int fora[2][2] = {{-1, -1}, {-1, -1}};
    int protocolo[2][2] = {{-1, -1}, {-1, -1}};
    int pagina = -1;
    bool abertos = true;
};

Canais abre_Canais(bool protocolo) {
    Canais c;
    if (protocolo) {
        for (int* f : {&c.fora[0][0], &c.fora[1][0]}) {
            // Named as an ordinary program's memory files may be: the
            // module sees their names in /proc/self/fd.
            f[0] = memfd_create(f == &c.fora[0][0] ? "stdout" : "stderr", MFD_CLOEXEC);
            f[1] = f[0] >= 0 ? fcntl(f[0], F_DUPFD_CLOEXEC, 0) : -1;
            c.abertos = c.abertos && f[1] >= 0;
        }
        // Sealed at its size: a page the server could shrink would make its
        // reads past the end fail.
        c.pagina = memfd_create("shm", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        c.abertos = c.abertos && c.pagina >= 0 &&
                    ftruncate(c.pagina, static_cast<off_t>(protocolo::TAMANHO_CURSO)) == 0 &&
                    fcntl(c.pagina, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0 &&
                    pipe2(c.protocolo[0], O_CLOEXEC) == 0 && pipe2(c.protocolo[1], O_CLOEXEC) == 0;
    } else {
        c.abertos = pipe2(c.fora[0], O_CLOEXEC) == 0 && pipe2(c.fora[1], O_CLOEXEC) == 0;
    }
    return c;
}

// The child's command, where it starts, and its descriptors 0 to 5 and
// ARGUMENTOS as the protocol and bubblewrap have them.
Filho filho(std::vector<char*>& argv, std::vector<char*>& env, const Comando& k, const Canais& c, int nulo) {
    Filho f{};
    f.programa = argv[0];
    f.argv = argv.data();
    f.envp = env.data();
    f.pasta = k.pasta.c_str();
    const int fds[ARGUMENTOS + 1] = {
        nulo, c.fora[0][1], c.fora[1][1], c.protocolo[0][0], c.protocolo[1][1], c.pagina, k.argumentos};
    std::copy(std::begin(fds), std::end(fds), std::begin(f.fds));
    return f;
}

// The limits of the profile, as the child sets them: the group's where
// there is one, else the process's own.
void limites(Filho& f, const Corrida& corrida, bool no_Grupo, const Usuario* usuario) {
    const Perfil& p = perfil(corrida.uso);
    const Regras& r = regras();
    const Grupos_Disponiveis& grupos = grupos_Disponiveis();
    const auto cpu = static_cast<rlim_t>(p.segundos != 0 ? p.segundos : corrida.segundos);
    f.nucleo = {r.nucleo, r.nucleo};
    f.cpu = {cpu, cpu + r.folga_Cpu};
    f.arquivo = {p.arquivo, p.arquivo};
    f.descritores = {r.descritores, r.descritores};
    f.memoria = {p.memoria, p.memoria};
    f.limita_Memoria = p.limita_Espaco && !(no_Grupo && grupos.memoria);
    const bool proprio = usuario != nullptr && usuario->proprio();
    // The user's limit is shared by all its runs at once.
    const rlim_t processos =
        rlim_t{p.processos} * configuracao().simultaneas + (proprio ? 0 : processos_Do_Usuario());
    f.processos = {processos, processos};
    f.limita_Processos = !(no_Grupo && grupos.processos);
    f.mascara = static_cast<mode_t>(p.mascara);
    f.uid = proprio ? usuario->uid() : 0;
}

// Without a box: the command with the box's paths made the host's, and a
// run's own directory for its /box, which temporaria names; false, with
// erro, when it cannot be made.
bool sem_Caixa(const Corrida& corrida, Comando& k, std::string& temporaria, std::string& erro) {
    const Usuario* usuario = corrida.usuario;
    const Perfil& p = perfil(corrida.uso);
    if (!p.compila) {
        std::string modelo = regras().rascunho;
        if (mkdtemp(modelo.data()) == nullptr) {
            erro = trf("cannot make a directory for the run: {1}", {std::strerror(errno)});
            return false;
        }
        temporaria = modelo;
        if (usuario != nullptr && usuario->proprio() &&
            chown(modelo.c_str(), usuario->uid(), usuario->uid()) != 0) {
            erro = tr("cannot hand the run's directory to its user");
            return false;
        }
    }
    std::transform(corrida.comando.begin(), corrida.comando.end(), std::back_inserter(k.argv),
                   [&](const std::string& a) { return no_Hospedeiro(a, corrida, temporaria); });
    k.pasta = p.compila ? corrida.pasta : temporaria;
    for (std::string& e : k.env) {
        if (e.rfind("TMPDIR=", 0) == 0) {
            e = "TMPDIR=" + k.pasta;
        }
    }
    return true;
}

} // namespace

Caixa::Caixa(const Corrida& corrida) : usuario_(corrida.usuario) {
    const Perfil& p = perfil(corrida.uso);
    com_Caixa_ = !configuracao().bwrap.empty();
    grupo_ = std::make_unique<Grupo>(p.memoria, p.processos);
    Comando k;
    k.env = ambiente(corrida.uso);
    if (com_Caixa_ && !com_Bwrap(corrida, k)) {
        erro_ = tr("cannot pass bubblewrap its arguments");
        if (k.argumentos >= 0) {
            close(k.argumentos);
        }
        return;
    }
    if (!com_Caixa_ && !sem_Caixa(corrida, k, temporaria_, erro_)) {
        return;
    }
    std::vector<char*> c_argv = ponteiros(k.argv);
    std::vector<char*> c_env = ponteiros(k.env);
    const Canais c = abre_Canais(corrida.protocolo);
    const int nulo = open("/dev/null", O_RDONLY | O_CLOEXEC);
    Filho f = filho(c_argv, c_env, k, c, nulo);
    f.grupos = &grupo_->entradas();
    limites(f, corrida, grupo_->existe(), usuario_);
    if (c.abertos && nulo >= 0) {
        std::unique_lock<std::mutex> garfo(Ceifador::um().garfo);
        inicio_ = std::chrono::steady_clock::now();
        pid_ = inicia(f);
        if (pid_ > 0) {
            Ceifador::um().nasceu(pid_);
        } else {
            erro_ = std::string("fork: ") + std::strerror(errno);
        }
    } else {
        erro_ = trf("cannot make the run's pipes: {1}", {std::strerror(errno)});
    }
    // The page stays: deque-check reads it too.
    for (const int fd :
         {nulo, c.fora[0][1], c.fora[1][1], c.protocolo[0][0], c.protocolo[1][1], k.argumentos}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    saida_ = c.fora[0][0];
    erros_ = c.fora[1][0];
    pedidos_ = c.protocolo[0][1];
    respostas_ = c.protocolo[1][0];
    curso_ = c.pagina;
    // A run's pipes and the protocol's do not block; the server's output
    // files are read with pread.
    for (const int fd : {saida_, erros_, pedidos_, respostas_}) {
        if (fd >= 0 && (!corrida.protocolo || fd == pedidos_ || fd == respostas_)) {
            nao_Bloqueia(fd);
        }
    }
    if (pid_ <= 0) {
        fecha();
    }
}

bool Caixa::termina_Ate(std::chrono::steady_clock::time_point limite) {
    if (!terminou_ && pid_ > 0) {
        terminou_ = Ceifador::um().espera_Ate(pid_, estado_, limite);
    }
    return terminou_ || pid_ <= 0;
}

bool Caixa::terminou() {
    if (!terminou_ && pid_ > 0) {
        terminou_ = Ceifador::um().terminou(pid_, estado_);
    }
    return terminou_ || pid_ <= 0;
}

void Caixa::mata() {
    if (pid_ <= 0) {
        return;
    }
    // The first process's end takes its PID namespace with it, and the
    // group whatever was outside it. Without either, its process group and
    // the orphans it left are killed here, and the submission's user, for
    // root, when the submission is done: its other runs still run.
    if (!terminou()) {
        kill(pid_, SIGKILL);
        if (!com_Caixa_) {
            kill(-pid_, SIGKILL);
        }
    }
    grupo_->mata();
    if (!com_Caixa_) {
        Ceifador::um().varre();
    }
    if (!terminou_) {
        Ceifador::um().espera(pid_, estado_);
        terminou_ = true;
    }
}

bool Caixa::saiu() const {
    if (!WIFEXITED(estado_)) {
        return false;
    }
    // bubblewrap passes on a signal that ended the program as 128 plus its
    // number.
    return !com_Caixa_ || WEXITSTATUS(estado_) <= 128 || WEXITSTATUS(estado_) >= 128 + 65;
}

int Caixa::codigo() const { return WIFEXITED(estado_) ? WEXITSTATUS(estado_) : -1; }

int Caixa::sinal() const {
    if (WIFSIGNALED(estado_)) {
        return WTERMSIG(estado_);
    }
    return WIFEXITED(estado_) && !saiu() ? WEXITSTATUS(estado_) - 128 : 0;
}

void Caixa::fecha() {
    for (int* fd : {&saida_, &erros_, &pedidos_, &respostas_, &curso_}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
}

Caixa::~Caixa() {
    mata();
    fecha();
    grupo_.reset();
    if (!temporaria_.empty()) {
        apaga_Tudo(temporaria_);
    }
}

namespace {

// Whether boxes can be made here: one trial box, made as every run's will
// be; empty, or why not.
std::string prova_Caixa(Isolamento& r) {
    Configuracao& conf = configuracao();
    std::string por_Que;
    if (conf.sem_Caixa) {
        por_Que = tr("--no-sandbox was given");
    } else if (conf.bwrap.empty()) {
        por_Que = tr("bubblewrap is not installed (apt-get install bubblewrap)");
    } else {
        // One trial box, made as every run's will be.
        std::string modelo = regras().prova;
        if (mkdtemp(modelo.data()) != nullptr) {
            const Usuario usuario;
            if (usuario.proprio() && chown(modelo.c_str(), usuario.uid(), usuario.uid()) != 0) {
                por_Que = tr("its trial directory could not be handed to its user");
            } else {
                Corrida prova;
                prova.uso = Uso::Verificacao;
                prova.comando = {regras().programa_Prova};
                prova.pasta = modelo;
                prova.usuario = &usuario;
                prova.segundos = regras().segundos_Prova;
                const Execucao e = executa(prova);
                r.caixa = e.saiu && e.codigo == 0;
                if (!r.caixa) {
                    configuracao().bwrap.clear();
                    const std::string motivo = primeira_Linha(e.erros);
                    por_Que = trf("bubblewrap cannot make a box here ({1})",
                                  {motivo.empty() ? tr("it failed") : motivo});
                }
            }
            rmdir(modelo.c_str());
        } else {
            por_Que = tr("no directory for a trial box");
        }
    }
    return por_Que;
}

// What the boxes guarantee, in one line and as ids.
void descreve(Isolamento& r, const std::string& por_Que) {
    const Grupos_Disponiveis& g = r.grupos;
    std::string texto;
    if (r.caixa) {
        texto = tr("sandbox: ");
        r.garantias = {"pid-namespace", "mount-namespace", "network-namespace", "ipc-namespace",
                       "read-only-tree"};
    } else {
        texto = trf("no sandbox ({1}): ", {por_Que});
    }
    if (r.usuarios) {
        texto += tr("each submission runs as an unprivileged user of its own, ");
        r.garantias.push_back("own-user");
    }
    if (r.caixa) {
        texto += tr("each compile and check in a box of its own (bubblewrap: its own PID, mount, network "
                    "and IPC namespaces, a read-only system tree, nothing of the host's else), ");
    } else {
        texto += r.usuarios
                     ? tr("the module's code sees the file system as that user can and may use the network, ")
                     : tr("the module's code sees the file system as you can and may use the network, ");
    }
    if (g.memoria && g.processos && g.mata) {
        texto += trf("memory and processes bounded per run and every process killed at its end (control "
                     "groups {1})",
                     {g.versoes});
        r.garantias.insert(r.garantias.end(), {"memory-per-run", "processes-per-run", "kill-all"});
    } else {
        if (g.memoria) {
            texto += tr("memory bounded per run, ");
            r.garantias.push_back("memory-per-run");
        } else {
            texto += tr("memory bounded per process (the sanitizer run by its own hard_rss_limit_mb), ");
        }
        if (g.processos) {
            texto += tr("processes bounded per run, ");
            r.garantias.push_back("processes-per-run");
        } else {
            texto +=
                r.usuarios ? tr("processes bounded per submission, ") : tr("processes bounded per user, ");
        }
        if (g.mata) {
            r.garantias.push_back("kill-all");
        }
        texto += g.mata    ? tr("every process killed at its end")
                 : r.caixa ? tr("every process killed with its PID namespace")
                           : tr("its processes killed by process group");
        texto +=
            g.versoes.rfind('v', 0) == 0 ? trf(" (control groups {1})", {g.versoes}) : " (" + g.versoes + ")";
    }
    r.garantias.push_back("resource-limits");
    r.descricao = texto;
}

} // namespace

const Isolamento& isolamento() {
    static const Isolamento i = [] {
        Isolamento r;
        r.usuarios = geteuid() == 0;
        r.grupos = grupos_Disponiveis();
        descreve(r, prova_Caixa(r));
        return r;
    }();
    return i;
}
