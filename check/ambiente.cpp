#include "ambiente.h"
#include "arquivos.h"
#include "caixa.h"
#include "erros.h"
#include "semelhanca.h"
#include "traducao.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sched.h>
#include <sstream>
#include <sys/random.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// From the program's directory to its files.
#ifndef DEQUE_CHECK_DADOS
#define DEQUE_CHECK_DADOS "../share/deque-check"
#endif
#ifndef DEQUE_CHECK_OBJETOS
#define DEQUE_CHECK_OBJETOS "../lib/deque-check/objects"
#endif

namespace {

std::vector<std::string> compilador(const char* variavel, const char* padrao) {
    const char* env = std::getenv(variavel);
    std::vector<std::string> partes;
    std::stringstream s(env != nullptr && *env != '\0' ? env : padrao);
    for (std::string p; s >> p;) {
        partes.push_back(p);
    }
    return partes;
}

// Where the harness, the header, main.cpp and the transcript are: at the
// same place relative to the program installed and in the build.
std::string pasta_Dos_Dados() {
    const std::string caminho = programa_Proprio();
    if (caminho.empty()) {
        erro_Fatal(tr("cannot find its own program file"));
    }
    std::string dados = pasta_De(caminho) + "/" DEQUE_CHECK_DADOS;
    if (!existe(dados + "/harness/servidor.cpp") || !existe(dados + "/program/transcript")) {
        erro_Fatal(trf("its files are missing from {1}", {dados}));
    }
    return dados;
}

// deque-check's own files, copied where every box may read them.
bool copia_Dados(const std::string& de, const std::string& para) {
    if (mkdir(para.c_str(), 0755) != 0) {
        return false;
    }
    for (const char* pasta : {"harness", "contract", "include", "program"}) {
        const std::string origem = de + "/" + pasta;
        const std::string destino = para + "/" + pasta;
        if (mkdir(destino.c_str(), 0755) != 0) {
            return false;
        }
        DIR* d = opendir(origem.c_str());
        if (d == nullptr) {
            return false;
        }
        bool ok = true;
        while (const dirent* e = readdir(d)) {
            const std::string nome = e->d_name;
            if (nome[0] == '.') {
                continue;
            }
            const std::optional<std::string> texto = le(dentro_De(origem, nome));
            ok = ok && texto && grava(dentro_De(destino, nome), *texto, 0644);
        }
        closedir(d);
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Whether every user may pass through each directory of the path.
bool todos_Passam(const std::string& caminho) {
    char resolvido[PATH_MAX];
    if (realpath(caminho.c_str(), resolvido) == nullptr) {
        return false;
    }
    // An absolute path: each shorter one still holds a '/' until it is empty.
    for (std::string p = resolvido; !p.empty(); p.resize(p.find_last_of('/'))) {
        struct stat st {};
        if (stat(p.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) {
            return false;
        }
    }
    return true;
}

unsigned processadores() {
    cpu_set_t conjunto;
    CPU_ZERO(&conjunto);
    if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&conjunto)));
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

// The compilers, by the paths the boxes see them at, and the programs the
// boxes run.
void acha_Compiladores(Ambiente& a, bool precisa_C) {
    Compiladores& cc = a.compiladores;
    cc.cxx = compilador("CXX", "c++");
    cc.cc = compilador("CC", "cc");
    cc.nm = na_Caixa(procura_No_Path("nm"));
    cc.objdump = na_Caixa(procura_No_Path("objdump"));
    if (cc.cxx.empty() || procura_No_Path(cc.cxx[0]).empty()) {
        erro_Fatal(cc.cxx.empty()
                       ? tr("no C++ compiler (CXX is empty): install g++ or set CXX")
                       : trf("no C++ compiler ({1} not found): install g++ or set CXX", {cc.cxx[0]}));
    }
    char resolvido[PATH_MAX];
    if (realpath(procura_No_Path(cc.cxx[0]).c_str(), resolvido) != nullptr) {
        a.cxx_No_Host = resolvido;
    }
    cc.cxx[0] = na_Caixa(procura_No_Path(cc.cxx[0]));
    if (cc.cc.empty() || procura_No_Path(cc.cc[0]).empty()) {
        if (precisa_C) {
            erro_Fatal(cc.cc.empty()
                           ? tr("no C compiler (CC is empty): install gcc or set CC")
                           : trf("no C compiler ({1} not found): install gcc or set CC", {cc.cc[0]}));
        }
        cc.cc.clear();
    } else {
        cc.cc[0] = na_Caixa(procura_No_Path(cc.cc[0]));
    }
    if (procura_No_Path("nm").empty()) {
        erro_Fatal(tr("no nm, which reads the module's symbols: install binutils"));
    }
    if (procura_No_Path("objdump").empty()) {
        erro_Fatal(tr("no objdump, which reads the module's code: install binutils"));
    }
    a.programas = {cc.cxx[0], cc.nm, cc.objdump};
    if (!procura_No_Path("objcopy").empty()) {
        cc.objcopy = na_Caixa(procura_No_Path("objcopy"));
        a.programas.push_back(cc.objcopy);
    }
    if (!cc.cc.empty()) {
        a.programas.push_back(cc.cc[0]);
    }
}

// This run's directory, under TMPDIR, and deque-check's files copied into it.
void faz_Scratch(Ambiente& a) {
    const char* tmp = std::getenv("TMPDIR");
    std::string base_Tmp = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    // Root's submissions run as users of their own, whose boxes are made
    // from paths under it: a TMPDIR they cannot reach gives way to /tmp.
    if (geteuid() == 0 && !todos_Passam(base_Tmp)) {
        base_Tmp = "/tmp";
    }
    std::string modelo = base_Tmp + "/deque-check.XXXXXX";
    if (mkdtemp(modelo.data()) == nullptr) {
        erro_Fatal(trf("cannot make a scratch directory in {1}: {2}", {modelo, std::strerror(errno)}));
    }
    a.scratch = modelo;
    // The submissions' own users pass through it to their directories, and
    // list nothing of it.
    chmod(a.scratch.c_str(), geteuid() == 0 ? 0711 : 0700);
    a.copia = a.scratch + "/files";
    if (!copia_Dados(a.dados, a.copia)) {
        apaga_Tudo(a.scratch);
        erro_Fatal(trf("cannot copy its files to {1}: {2}", {a.copia, std::strerror(errno)}));
    }
    dados_Das_Caixas(a.copia);
}

} // namespace

void prepara_O_Processo() {
    umask(022);
    // A server that ends while calls are sent to it is a result, not the
    // end of deque-check; the boxes get the default back (caixa.cpp).
    (void)std::signal(SIGPIPE, SIG_IGN);
    // A closed standard descriptor would be taken by the first pipe made,
    // which a child's dup2 onto 0 to 4 then mixes up: hold them open.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1) {
            static_cast<void>(open("/dev/null", O_RDWR));
        }
    }
}

void acha_Os_Dados(Ambiente& a) {
    a.dados = pasta_Dos_Dados();
    a.objetos = pasta_De(programa_Proprio()) + "/" DEQUE_CHECK_OBJETOS;
    const std::optional<std::string> transcricao = le(a.dados + "/program/transcript");
    if (!transcricao) {
        erro_Fatal(trf("cannot read the transcript {1}", {a.dados + "/program/transcript"}));
    }
    a.transcricao = *transcricao;
}

void prepara_Ambiente(Ambiente& a, const Opcoes& o, size_t submissoes, bool precisa_C) {
    acha_Compiladores(a, precisa_C);
    // Learners are compared with each other only in a class.
    if (submissoes > 1 && !o.sem_Semelhanca) {
        a.semelhanca = programa_Semelhanca();
        if (a.semelhanca.empty()) {
            aviso(tr("no sim_c, so the submissions are not compared with each other "
                     "(apt-get install similarity-tester, or give --no-similarity)"));
        } else {
            a.programas.push_back(a.semelhanca);
        }
    }
    // Twice the processors: a check's task mostly waits on its module's
    // process, whose time is bounded by its box, not by the queue.
    a.simultaneas = o.tarefas != 0 ? o.tarefas : 2 * processadores();
    configura_Caixas(a.programas, o.sem_Caixa, a.simultaneas);
    const Isolamento& isolado = isolamento();
    // Several submissions in one run could read or change each other's
    // files without a box, unless the user says so.
    if (submissoes > 1 && !isolado.caixa && !o.sem_Caixa) {
        erro_Fatal(trf("several submissions and no sandbox: {1}; one module could read or change another's "
                       "files and yours. Give --no-sandbox to check them all the same",
                       {isolado.descricao.substr(0, isolado.descricao.find(':'))}));
    }
    faz_Scratch(a);
}

std::vector<std::string> pastas_Do_Host(const Ambiente& a) {
    std::vector<std::string> pastas = {a.scratch};
    pastas.reserve(1 + a.programas.size());
    std::transform(a.programas.begin(), a.programas.end(), std::back_inserter(pastas), pasta_De);
    return pastas;
}

uint64_t ao_Acaso() {
    uint64_t n = 0;
    while (getrandom(&n, sizeof n, 0) != static_cast<ssize_t>(sizeof n)) {
    }
    return n;
}
