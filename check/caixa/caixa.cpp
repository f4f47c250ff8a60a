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
    a.insert(a.end(), {"--chdir", CAIXA});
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

std::string primeira_Linha(const std::string& texto) { return texto.substr(0, texto.find('\n')); }

} // namespace

void configura_Caixas(const std::vector<std::string>& compiladores, bool sem_Caixa, unsigned simultaneas) {
    Configuracao& c = configuracao();
    c.simultaneas = simultaneas;
    c.arvore = arvore(compiladores);
    c.sem_Caixa = sem_Caixa;
    c.bwrap = sem_Caixa ? std::string() : procura_No_Path("bwrap");
}

void dados_Das_Caixas(const std::string& dados) { configuracao().dados = dados; }

Caixa::Caixa(const Corrida& corrida) : usuario_(corrida.usuario) {
    const Perfil& p = perfil(corrida.uso);
    const Configuracao& conf = configuracao();
    com_Caixa_ = !conf.bwrap.empty();
    grupo_ = std::make_unique<Grupo>(p.memoria, p.processos);
    const Grupos_Disponiveis& grupos = grupos_Disponiveis();
    const bool no_Grupo = grupo_->existe();

    std::vector<std::string> env = ambiente(corrida.uso);
    std::vector<std::string> argv;
    std::string pasta = "/";
    int argumentos = -1;
    if (com_Caixa_) {
        // bubblewrap reads its options from a descriptor, so that the box's
        // own /proc shows none of the host's paths.
        std::string todos;
        for (const std::string& a : argumentos_Bwrap(corrida, env)) {
            todos += a;
            todos += '\0';
        }
        argumentos = memfd_create("deque-check-bwrap", MFD_CLOEXEC);
        if (argumentos < 0 ||
            write(argumentos, todos.data(), todos.size()) != static_cast<ssize_t>(todos.size()) ||
            lseek(argumentos, 0, SEEK_SET) != 0) {
            erro_ = tr("cannot pass bubblewrap its arguments");
            return;
        }
        argv = {conf.bwrap, "--args", std::to_string(ARGUMENTOS), "--"};
        argv.insert(argv.end(), corrida.comando.begin(), corrida.comando.end());
        env.clear();
    } else {
        if (!p.compila) {
            std::string modelo = regras().rascunho;
            if (mkdtemp(modelo.data()) == nullptr) {
                erro_ = trf("cannot make a directory for the run: {1}", {std::strerror(errno)});
                return;
            }
            temporaria_ = modelo;
            if (usuario_ != nullptr && usuario_->proprio() &&
                chown(modelo.c_str(), usuario_->uid(), usuario_->uid()) != 0) {
                erro_ = tr("cannot hand the run's directory to its user");
                return;
            }
        }
        std::transform(corrida.comando.begin(), corrida.comando.end(), std::back_inserter(argv),
                       [&](const std::string& a) { return no_Hospedeiro(a, corrida, temporaria_); });
        pasta = p.compila ? corrida.pasta : temporaria_;
        for (std::string& e : env) {
            if (e.rfind("TMPDIR=", 0) == 0) {
                e = "TMPDIR=" + pasta;
            }
        }
    }
    std::vector<char*> c_argv = ponteiros(argv);
    std::vector<char*> c_env = ponteiros(env);

    // A run's output comes through pipes; the server's, through files it
    // shares with deque-check (protocolo.h), and so does the page where it
    // says which call it is making.
    int fora[2][2] = {{-1, -1}, {-1, -1}};
    int protocolo[2][2] = {{-1, -1}, {-1, -1}};
    int pagina = -1;
    bool canos = true;
    if (corrida.protocolo) {
        for (int* f : {&fora[0][0], &fora[1][0]}) {
            f[0] = memfd_create("deque-check-captura", MFD_CLOEXEC);
            f[1] = f[0] >= 0 ? fcntl(f[0], F_DUPFD_CLOEXEC, 0) : -1;
            canos = canos && f[1] >= 0;
        }
        pagina = memfd_create("deque-check-curso", MFD_CLOEXEC);
        canos = canos && pagina >= 0 &&
                ftruncate(pagina, static_cast<off_t>(protocolo::TAMANHO_CURSO)) == 0 &&
                pipe2(protocolo[0], O_CLOEXEC) == 0 && pipe2(protocolo[1], O_CLOEXEC) == 0;
    } else {
        canos = pipe2(fora[0], O_CLOEXEC) == 0 && pipe2(fora[1], O_CLOEXEC) == 0;
    }
    const int nulo = open("/dev/null", O_RDONLY | O_CLOEXEC);
    Filho f{};
    f.programa = c_argv[0];
    f.argv = c_argv.data();
    f.envp = c_env.data();
    f.pasta = pasta.c_str();
    f.fds[0] = nulo;
    f.fds[1] = fora[0][1];
    f.fds[2] = fora[1][1];
    f.fds[3] = protocolo[0][0];
    f.fds[4] = protocolo[1][1];
    f.fds[5] = pagina;
    f.fds[ARGUMENTOS] = argumentos;
    f.grupos = &grupo_->entradas();
    const auto cpu = static_cast<rlim_t>(p.segundos != 0 ? p.segundos : corrida.segundos);
    f.nucleo = {regras().nucleo, regras().nucleo};
    f.cpu = {cpu, cpu + regras().folga_Cpu};
    f.arquivo = {p.arquivo, p.arquivo};
    f.descritores = {regras().descritores, regras().descritores};
    f.memoria = {p.memoria, p.memoria};
    f.limita_Memoria = p.limita_Espaco && !(no_Grupo && grupos.memoria);
    const bool proprio = usuario_ != nullptr && usuario_->proprio();
    // The user's limit is shared by all its runs at once.
    const rlim_t processos = rlim_t{p.processos} * conf.simultaneas + (proprio ? 0 : processos_Do_Usuario());
    f.processos = {processos, processos};
    f.limita_Processos = !(no_Grupo && grupos.processos);
    f.mascara = static_cast<mode_t>(p.mascara);
    f.uid = proprio ? usuario_->uid() : 0;

    if (canos && nulo >= 0) {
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
    for (const int fd : {nulo, fora[0][1], fora[1][1], protocolo[0][0], protocolo[1][1], argumentos}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    saida_ = fora[0][0];
    erros_ = fora[1][0];
    pedidos_ = protocolo[0][1];
    respostas_ = protocolo[1][0];
    curso_ = pagina;
    for (const int fd : {saida_, erros_, pedidos_, respostas_}) {
        if (fd >= 0 && !corrida.protocolo) {
            nao_Bloqueia(fd);
        }
    }
    for (const int fd : {pedidos_, respostas_}) {
        if (fd >= 0) {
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

constexpr const char* SEM_RECURSO = "Resource temporarily unavailable";

} // namespace

bool faltou_Processo(const std::string& erros) {
    return erros.rfind("bwrap: ", 0) == 0 && erros.find(SEM_RECURSO) != std::string::npos;
}

bool faltou_Processo_Ao_Compilador(const std::string& erros) {
    std::istringstream linhas(erros);
    for (std::string linha; std::getline(linhas, linha);) {
        // "g++: fatal error: cannot execute 'cc1plus': vfork: Resource
        // temporarily unavailable": the program's name, with no colon, is
        // all that comes before the first ": ".
        const size_t fim_Nome = linha.find(": ");
        const size_t dois_Pontos = linha.find(':');
        if (fim_Nome == std::string::npos || fim_Nome == 0 || dois_Pontos < fim_Nome ||
            linha.find(' ') < fim_Nome) {
            continue;
        }
        const std::string resto = linha.substr(fim_Nome + 2);
        const bool erro = resto.rfind("error: ", 0) == 0 || resto.rfind("fatal error: ", 0) == 0;
        const bool ao_Iniciar = resto.find("fork: ") != std::string::npos ||
                                resto.find("posix_spawn failed: ") != std::string::npos;
        if (erro && ao_Iniciar && resto.size() > std::strlen(SEM_RECURSO) &&
            resto.compare(resto.size() - std::strlen(SEM_RECURSO), std::string::npos, SEM_RECURSO) == 0) {
            return true;
        }
    }
    return false;
}

namespace {

Execucao executa_Uma_Vez(const Corrida& corrida) {
    Execucao r;
    const Perfil& p = perfil(corrida.uso);
    Caixa caixa(corrida);
    if (!caixa.iniciou()) {
        r.erros = caixa.erro_Ao_Iniciar();
        return r;
    }
    r.iniciou = true;
    const int cpu = p.segundos != 0 ? p.segundos : corrida.segundos;
    const auto limite = caixa.inicio() + std::chrono::seconds(segundos_Reais(cpu));
    pollfd pfds[2] = {{caixa.saida(), POLLIN, 0}, {caixa.erros(), POLLIN, 0}};
    std::string* destinos[2] = {&r.saida, &r.erros};
    // Reads until both pipes close and the run has ended; what its
    // processes left in the pipes is read after they are gone.
    while (pfds[0].fd >= 0 || pfds[1].fd >= 0 || !caixa.terminou()) {
        if (std::chrono::steady_clock::now() >= limite) {
            r.expirou = true;
            break;
        }
        if (pfds[0].fd < 0 && pfds[1].fd < 0) {
            r.expirou = !caixa.termina_Ate(limite);
            break;
        }
        if (poll(pfds, 2, 20) <= 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (pfds[i].fd < 0 || pfds[i].revents == 0) {
                continue;
            }
            char bloco[8192];
            const ssize_t n = read(pfds[i].fd, bloco, sizeof bloco);
            if (n > 0) {
                destinos[i]->append(bloco, static_cast<size_t>(n));
                r.transbordou = r.transbordou || destinos[i]->size() > p.saida;
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                pfds[i].fd = -1;
            }
        }
        if (r.transbordou) {
            break;
        }
    }
    caixa.mata();
    r.sem_Memoria = caixa.sem_Memoria();
    r.saiu = caixa.saiu() && !r.expirou && !r.transbordou;
    r.codigo = caixa.codigo();
    r.sinal = caixa.saiu() ? 0 : caixa.sinal();
    return r;
}

} // namespace

Execucao executa(const Corrida& corrida) {
    // Tried again while other runs still end, which frees their processes;
    // only a while in which none ended, or too many tries, make it a
    // failure.
    static std::atomic<unsigned> terminadas{0};
    const Regras& regra = regras();
    const auto prazo = std::chrono::seconds(regra.segundos_Sem_Processo);
    unsigned vistas = terminadas;
    auto ate = std::chrono::steady_clock::now() + prazo;
    for (int tentativa = 1;; ++tentativa) {
        Execucao r = executa_Uma_Vez(corrida);
        // Both bubblewrap and the compiler drivers exit with 1 then.
        r.sem_Processos = r.saiu && r.codigo == 1 &&
                          (faltou_Processo(r.erros) ||
                           (perfil(corrida.uso).compila && faltou_Processo_Ao_Compilador(r.erros + r.saida)));
        if (!r.sem_Processos) {
            ++terminadas;
            return r;
        }
        const auto agora = std::chrono::steady_clock::now();
        if (terminadas != vistas) {
            vistas = terminadas;
            ate = agora + prazo;
        } else if (agora >= ate) {
            return r;
        }
        if (tentativa >= regra.tentativas) {
            return r;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(regra.espera_Tentativa_ms));
    }
}

const Isolamento& isolamento() {
    static const Isolamento i = [] {
        Isolamento r;
        Configuracao& conf = configuracao();
        r.usuarios = geteuid() == 0;
        r.grupos = grupos_Disponiveis();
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
            texto +=
                r.usuarios
                    ? tr("the module's code sees the file system as that user can and may use the network, ")
                    : tr("the module's code sees the file system as you can and may use the network, ");
        }
        if (g.memoria && g.processos && g.mata) {
            texto += trf("memory and processes bounded per run and every process killed at its end (control "
                         "groups {1})",
                         {g.versoes});
            r.garantias.insert(r.garantias.end(), {"memory-per-run", "processes-per-run", "kill-all"});
        } else {
            std::string falta;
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
                texto += r.usuarios ? tr("processes bounded per submission, ")
                                    : tr("processes bounded per user, ");
            }
            if (g.mata) {
                r.garantias.push_back("kill-all");
            }
            texto += g.mata    ? tr("every process killed at its end")
                     : r.caixa ? tr("every process killed with its PID namespace")
                               : tr("its processes killed by process group");
            texto += g.versoes.rfind('v', 0) == 0 ? trf(" (control groups {1})", {g.versoes})
                                                  : " (" + g.versoes + ")";
        }
        r.garantias.push_back("resource-limits");
        r.descricao = texto;
        return r;
    }();
    return i;
}
