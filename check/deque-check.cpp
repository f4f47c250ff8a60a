// deque-check: holds a learner's own deque module to this module's
// contract. It never runs the learner's code itself: it compiles the module
// in a scratch directory, links it with the checks and with the program's
// own main.cpp, and runs each check in a child process of its own under
// limits (see isolamento.h).
#include "isolamento.h"
#include "relatorio.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#ifndef DEQUE_CHECK_VERSAO
#define DEQUE_CHECK_VERSAO "0"
#endif
// From the program's directory to its files.
#ifndef DEQUE_CHECK_DADOS
#define DEQUE_CHECK_DADOS "../share/deque-check"
#endif

namespace {

// --- The checks, in the order they are reported.

const std::vector<Verificacao>& verificacoes() {
    static const std::vector<Verificacao> todas = {
        {"compiles", "Compiles as C or C++",
         "Fix the first error the compiler shows: the module must compile on its own, with DequeEstatico.h "
         "beside it."},
        {"operations", "The twelve operations are there with the header's signatures",
         "Define every function the header declares, with its exact name, parameters and result; keep the "
         "aluno record as the header has it."},
        {"transcript", "The program's own main.cpp linked with it prints the exact transcript",
         "Run the program and compare its output with the transcript line by line; the first differing line "
         "points at the operation to look at."},
        {"fresh", "A fresh deque: size 0, empty 1, full 0, nothing listed, nothing shared with another deque",
         "cria_Deque must set every counter it keeps (malloc's block holds garbage), and the module must "
         "keep "
         "no state outside the block."},
        {"null-handle", "Every operation refuses a null handle",
         "Test dq == NULL first in every operation: -1 from tamanho_Deque, Deque_cheio and Deque_vazia, 0 "
         "from "
         "the others, and nothing done."},
        {"full", "Full at ten: the eleventh insertion is refused at either end and changes nothing",
         "Test qtd == 10 before writing anything; a refused insertion must not move an index or a count."},
        {"empty", "Empty: removal and consultation are refused and the caller's record is untouched",
         "Test qtd == 0 before reading or moving anything, and write to *al only when returning 1."},
        {"order", "Insertions at both ends, in every mix, keep their order across the wrap past either end",
         "Step backwards from slot 0 to the last slot and forwards from the last slot to 0; the last record "
         "sits one step behind final."},
        {"copies", "Records go in and come out whole and by copy; consultations change nothing",
         "Copy the whole record by assignment (dados[i] = al; *al = dados[i]); a consultation neither "
         "removes "
         "nor keeps a pointer."},
        {"listing", "The listing's exact format, and a 30-byte name without a terminator never read past",
         "Print from the start to the end: \"Matricula: %d\", \"Nome: %.30s\", \"Notas: %f %f %f\" and 31 "
         "hyphens; bound the name to its 30 bytes."},
        {"memory", "One allocation per deque, released by libera_Deque, no leak",
         "Allocate the whole deque in one malloc in cria_Deque, return NULL when it fails, free it in "
         "libera_Deque, and allocate nothing elsewhere."},
        {"sanitizers", "No undefined behaviour or out-of-bounds access (AddressSanitizer and UBSan build)",
         "The report names the operation and the line: an index outside the array, a read past the block, "
         "or arithmetic that overflows."},
        {"model", "Agrees with the model of the contract over a long random sequence",
         "Replay the calls shown on a fresh deque by hand: it is the shortest sequence found that shows the "
         "difference."},
    };
    return todas;
}

const Verificacao* procura(const std::string& id) {
    for (const Verificacao& v : verificacoes()) {
        if (id == v.id) {
            return &v;
        }
    }
    return nullptr;
}

// --- Options.

struct Opcoes {
    bool json = false;
    std::string junit;
    std::vector<std::string> so;
    std::vector<std::string> arquivos;
    int segundos = 5;
    unsigned long long semente = 1;
    int passos = 20000;
    unsigned tarefas = 0;
};

[[noreturn]] void erro_Fatal(const std::string& texto) {
    std::fprintf(stderr, "deque-check: %s\n", texto.c_str());
    std::exit(2);
}

const char* const USO =
    "usage: deque-check [--json] [--junit FILE] [--only ID[,ID...]] [--timeout S] [--seed N] [--steps N]\n"
    "                   [-j N] FILE|DIRECTORY...\n"
    "       deque-check --list | --help | --version\n";

int inteiro(const std::string& opcao, const char* texto, long minimo) {
    char* fim = nullptr;
    errno = 0;
    const long n = std::strtol(texto, &fim, 10);
    if (errno != 0 || fim == texto || *fim != '\0' || n < minimo || n > 1000000000L) {
        erro_Fatal(opcao + " takes a number of at least " + std::to_string(minimo) + ", not '" + texto + "'");
    }
    return static_cast<int>(n);
}

Opcoes le_Opcoes(int argc, char** argv) {
    Opcoes o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto valor = [&]() -> const char* {
            if (i + 1 >= argc) {
                erro_Fatal(a + " needs a value");
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::fputs(USO, stdout);
            std::exit(0);
        } else if (a == "--version") {
            std::printf("deque-check %s\n", DEQUE_CHECK_VERSAO);
            std::exit(0);
        } else if (a == "--list") {
            for (const Verificacao& v : verificacoes()) {
                std::printf("%-12s %s\n", v.id, v.titulo);
            }
            std::exit(0);
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--junit") {
            o.junit = valor();
        } else if (a == "--only") {
            std::stringstream lista(valor());
            for (std::string id; std::getline(lista, id, ',');) {
                if (procura(id) == nullptr) {
                    erro_Fatal("no check '" + id + "' (deque-check --list names them)");
                }
                o.so.push_back(id);
            }
        } else if (a == "--timeout") {
            o.segundos = inteiro(a, valor(), 1);
        } else if (a == "--seed") {
            o.semente = static_cast<unsigned long long>(inteiro(a, valor(), 0));
        } else if (a == "--steps") {
            o.passos = inteiro(a, valor(), 1);
        } else if (a == "-j") {
            o.tarefas = static_cast<unsigned>(inteiro(a, valor(), 1));
        } else if (a.size() > 1 && a[0] == '-') {
            erro_Fatal("unknown option " + a + "\n" + USO);
        } else {
            o.arquivos.push_back(a);
        }
    }
    if (o.arquivos.empty()) {
        std::fputs(USO, stderr);
        std::exit(2);
    }
    return o;
}

// --- Files.

bool existe(const std::string& caminho) {
    struct stat st {};
    return stat(caminho.c_str(), &st) == 0;
}

bool e_Pasta(const std::string& caminho) {
    struct stat st {};
    return stat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string base(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

std::string pasta_De(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? "." : caminho.substr(0, barra == 0 ? 1 : barra);
}

std::string extensao(const std::string& caminho) {
    const std::string nome = base(caminho);
    const size_t ponto = nome.find_last_of('.');
    return ponto == std::string::npos ? "" : nome.substr(ponto);
}

// "C" or "C++" for a module's file, or empty for anything else.
std::string linguagem(const std::string& caminho) {
    const std::string e = extensao(caminho);
    if (e == ".c") {
        return "C";
    }
    if (e == ".cpp" || e == ".cc" || e == ".cxx") {
        return "C++";
    }
    return {};
}

// The whole file, or nothing when it cannot be read.
std::optional<std::string> le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    if (!f.is_open() || f.bad()) {
        return std::nullopt;
    }
    return s.str();
}

bool grava(const std::string& caminho, const std::string& texto) {
    std::ofstream f(caminho, std::ios::binary);
    f << texto;
    // A full disk shows only when the buffer is written out.
    f.close();
    return !f.fail();
}

void apaga_Tudo(const std::string& caminho) {
    struct stat st {};
    if (lstat(caminho.c_str(), &st) != 0) {
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        if (DIR* d = opendir(caminho.c_str())) {
            std::vector<std::string> nomes;
            while (const dirent* e = readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..") {
                    nomes.push_back(n);
                }
            }
            closedir(d);
            for (const std::string& n : nomes) {
                apaga_Tudo(caminho + "/" + n);
            }
        }
        rmdir(caminho.c_str());
    } else {
        unlink(caminho.c_str());
    }
}

// In a directory, every C or C++ file except a main.* is a submission,
// searched all the way down.
void procura_Modulos(const std::string& pasta, std::vector<std::string>& achados) {
    DIR* d = opendir(pasta.c_str());
    if (d == nullptr) {
        erro_Fatal(pasta + ": " + std::strerror(errno));
    }
    std::vector<std::string> nomes;
    while (const dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n[0] != '.') {
            nomes.push_back(n);
        }
    }
    closedir(d);
    std::sort(nomes.begin(), nomes.end());
    for (const std::string& n : nomes) {
        const std::string caminho = pasta + "/" + n;
        if (e_Pasta(caminho)) {
            procura_Modulos(caminho, achados);
        } else if (!linguagem(caminho).empty() && n.rfind("main.", 0) != 0) {
            achados.push_back(caminho);
        }
    }
}

// --- Compilers and the files deque-check needs at run time.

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
    char caminho[4096];
    const ssize_t n = readlink("/proc/self/exe", caminho, sizeof caminho - 1);
    if (n <= 0) {
        erro_Fatal("cannot find its own program file");
    }
    caminho[n] = '\0';
    const std::string dados = pasta_De(caminho) + "/" DEQUE_CHECK_DADOS;
    if (!existe(dados + "/harness/verifica.cpp") || !existe(dados + "/program/transcript")) {
        erro_Fatal("its files are missing from " + dados);
    }
    return dados;
}

// --- Running children, at most as many at once as there are cores.

class Vagas {
public:
    explicit Vagas(unsigned n) : livres_(n) {}
    void pega() {
        std::unique_lock<std::mutex> trava(m_);
        cv_.wait(trava, [&] { return livres_ > 0; });
        --livres_;
    }
    void solta() {
        {
            std::lock_guard<std::mutex> trava(m_);
            ++livres_;
        }
        cv_.notify_one();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    unsigned livres_;
};

struct Contexto {
    Opcoes opcoes;
    std::string dados;
    std::string scratch;
    std::vector<std::string> cc;
    std::vector<std::string> cxx;
    std::vector<std::string> env_Compilador;
    std::string transcricao;
    Vagas* vagas = nullptr;
    // The harness, compiled once per distinct header and language.
    std::mutex m_Harness;
    std::map<std::string, std::shared_future<std::string>> harness;
};

Execucao roda(Contexto& c, const std::vector<std::string>& comando, const std::string& pasta,
              const std::string& programas, const std::vector<std::string>& env, const Limites& limites) {
    c.vagas->pega();
    Execucao r = executa(comando, pasta, programas, env, limites);
    c.vagas->solta();
    return r;
}

// Runs a compiler in pasta; empty string when it succeeded, else what it
// said.
std::string compila(Contexto& c, const std::vector<std::string>& comando, const std::string& pasta) {
    Limites limites;
    limites.isolado = false;
    limites.segundos = 120;
    limites.segundos_Reais = 300;
    const Execucao r = roda(c, comando, pasta, "", c.env_Compilador, limites);
    if (r.saiu && r.codigo == 0) {
        return {};
    }
    std::string texto = r.erros + r.saida;
    // The checks' own files by their short names.
    for (size_t p = texto.find(c.dados + "/"); p != std::string::npos; p = texto.find(c.dados + "/", p)) {
        texto.erase(p, c.dados.size() + 1);
    }
    if (!r.iniciou) {
        texto = "could not start " + comando[0] + ": " + texto;
    } else if (r.expirou) {
        texto += "\n(the compiler was stopped after " + std::to_string(limites.segundos_Reais) + " s)";
    } else if (r.sinal != 0) {
        texto += "\n(the compiler was killed by " + descreve_Sinal(r.sinal) + ")";
    }
    // The first 40 lines tell the story.
    size_t corte = 0;
    for (int linhas = 0; linhas < 40 && corte != std::string::npos; ++linhas) {
        corte = texto.find('\n', corte + 1);
    }
    if (corte != std::string::npos) {
        texto = texto.substr(0, corte) + "\n...";
    }
    while (!texto.empty() && texto.back() == '\n') {
        texto.pop_back();
    }
    return texto.empty() ? "the compiler failed without a message" : texto;
}

std::vector<std::string> mais(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> SANITIZADORES = {"-fsanitize=address,undefined", "-fno-sanitize-recover=all",
                                                "-fno-omit-frame-pointer"};
const std::vector<std::string> EMBRULHOS = {
    "-Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc,--wrap=free,--wrap=aligned_alloc,--wrap=posix_memalign"};

// The harness objects for one header and language;
// the directory that holds them, or "!" and the compiler's message.
std::shared_future<std::string> harness_Para(Contexto& c, const std::string& cabecalho,
                                             const std::string& ling) {
    std::lock_guard<std::mutex> trava(c.m_Harness);
    const std::string chave = ling + "\n" + cabecalho;
    auto achado = c.harness.find(chave);
    if (achado != c.harness.end()) {
        return achado->second;
    }
    const std::string pasta = c.scratch + "/harness-" + std::to_string(c.harness.size());
    mkdir(pasta.c_str(), 0755);
    mkdir((pasta + "/inc").c_str(), 0755);
    grava(pasta + "/inc/modulo.h", cabecalho);
    // The module's functions have C linkage when it is C, whatever its
    // header says.
    grava(pasta + "/inc/DequeEstatico.h",
          ling == "C"
              ? "#ifndef DEQUE_CHECK_CABECALHO\n#define DEQUE_CHECK_CABECALHO\n#ifdef __cplusplus\nextern "
                "\"C\" {\n#endif\n#include \"modulo.h\"\n#ifdef __cplusplus\n}\n#endif\n#endif\n"
              : "#ifndef DEQUE_CHECK_CABECALHO\n#define DEQUE_CHECK_CABECALHO\n#include "
                "\"modulo.h\"\n#endif\n");
    auto futuro =
        std::async(std::launch::async, [&c, pasta]() -> std::string {
            const std::vector<std::string> inclui = {"-I", pasta + "/inc", "-I", c.dados + "/contract"};
            const std::vector<std::string> base_Cxx =
                mais(c.cxx, {"-std=c++17", "-g", "-fdiagnostics-color=never", "-c"});
            auto em = [&](std::vector<std::string> comando) {
                return std::async(std::launch::async,
                                  [&c, pasta, comando] { return compila(c, comando, pasta); });
            };
            // Only the module is instrumented for the sanitizers: the checks
            // are linked with their runtime as they are.
            auto simples =
                em(mais(mais(base_Cxx, inclui), {c.dados + "/harness/verifica.cpp", "-o", "verifica.o"}));
            auto heap = em(mais(c.cc.empty() ? mais(c.cxx, {"-x", "c"}) : c.cc,
                                {"-g", "-O1", "-c", "-fdiagnostics-color=never", "-I", c.dados + "/contract",
                                 c.dados + "/contract/alocacao.c", "-o", "alocacao.o"}));
            auto programa =
                em(mais(base_Cxx, {"-I", pasta + "/inc", c.dados + "/program/main.cpp", "-o", "main.o"}));
            auto pausa = em(mais(base_Cxx, {c.dados + "/program/Pausa.cpp", "-o", "pausa.o"}));
            const std::string r1 = simples.get();
            const std::string r3 = heap.get();
            const std::string r4 = programa.get();
            const std::string r5 = pausa.get();
            if (!r1.empty() || !r3.empty() || !r4.empty() || !r5.empty()) {
                return "!" + (!r1.empty() ? r1 : !r3.empty() ? r3 : !r4.empty() ? r4 : r5);
            }
            return pasta;
        }).share();
    c.harness.emplace(chave, futuro);
    return futuro;
}

// --- One submission.

Resultado_Verificacao resultado(const char* id, Veredito v, std::vector<Falha> falhas = {}) {
    Resultado_Verificacao r;
    r.verificacao = procura(id);
    r.veredito = v;
    r.falhas = std::move(falhas);
    return r;
}

// The twelve names, for the linker's complaints.
const char* const OPERACOES[] = {"cria_Deque",          "libera_Deque",      "tamanho_Deque",
                                 "Deque_cheio",         "Deque_vazia",       "consultaInicio_Deque",
                                 "consultaFinal_Deque", "insereFinal_Deque", "insereInicio_Deque",
                                 "removeInicio_Deque",  "removeFinal_Deque", "imprime_Deque"};

std::string faltando(const std::string& ligador) {
    std::string nomes;
    for (const char* op : OPERACOES) {
        const std::string n = op;
        if (ligador.find("`" + n + "'") != std::string::npos ||
            ligador.find("`" + n + "(") != std::string::npos ||
            ligador.find("undefined symbol: " + n + "\n") != std::string::npos ||
            ligador.find("undefined symbol: " + n + "(") != std::string::npos) {
            nomes += (nomes.empty() ? "" : ", ") + n;
        }
    }
    return nomes;
}

// What killed a run or what it said on descriptor 3, as one failure; the
// run had segundos of processor time and reais of real time.
std::vector<Falha> falha_Da_Execucao(const Execucao& r, int segundos, int reais) {
    // The harness names the operation that was running when it died.
    std::string op;
    std::string sinal;
    bool pendurou = false;
    bool esperou = false;
    std::stringstream relato(r.relato);
    for (std::string linha; std::getline(relato, linha);) {
        if (linha.rfind("died ", 0) == 0) {
            std::stringstream s(linha.substr(5));
            s >> sinal >> op;
        } else if (linha.rfind("hung ", 0) == 0) {
            pendurou = true;
            op = linha.substr(5);
        } else if (linha.rfind("waited ", 0) == 0) {
            esperou = true;
            op = linha.substr(7);
        }
    }
    if (op == "-") {
        op.clear();
    }
    const std::string em = op.empty() ? "" : " in " + op;
    const std::string esperado = "every call returns";
    if (pendurou) {
        return {{esperado, "killed after " + std::to_string(segundos) + " s" + em}};
    }
    if (r.expirou || esperou) {
        return {{esperado, "killed after " + std::to_string(reais) + " s of real time" + em}};
    }
    if (r.transbordou) {
        return {{"output of a bounded size", "printed more than 1 MiB; killed"}};
    }
    if (sinal.empty() && r.sinal != 0) {
        sinal = descreve_Sinal(r.sinal);
    }
    if (sinal == "SIGXCPU") {
        return {{esperado, "used more than " + std::to_string(segundos) + " s of processor time" + em}};
    }
    if (sinal == "SIGXFSZ") {
        return {{esperado, "wrote a file of more than 16 MiB" + em}};
    }
    if (!sinal.empty()) {
        return {{esperado, sinal + em}};
    }
    std::string ultima = r.erros.substr(0, 300);
    return {{"the check reaches its verdict", "ended with exit status " + std::to_string(r.codigo) +
                                                  " before its verdict" +
                                                  (ultima.empty() ? "" : ": " + ultima)}};
}

// The protocol's text back to bytes that print: \n to a new line, the
// rest as sent.
std::string texto_Do_Relato(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            r += '\n';
            ++i;
        } else if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\\') {
            r += '\\';
            ++i;
        } else {
            r += s[i];
        }
    }
    return r;
}

// A harness run's verdict: pass, or its failures.
Resultado_Verificacao le_Veredito(const char* id, const Execucao& r, int segundos, int reais) {
    std::stringstream relato(r.relato);
    bool viu = false;
    bool passou = false;
    std::vector<Falha> falhas;
    for (std::string linha; std::getline(relato, linha);) {
        if (linha.rfind("verdict ", 0) == 0) {
            viu = true;
            passou = linha == "verdict pass";
        } else if (linha.rfind("expected ", 0) == 0) {
            falhas.push_back({texto_Do_Relato(linha.substr(9)), ""});
        } else if (linha.rfind("got ", 0) == 0 && !falhas.empty()) {
            falhas.back().obtido = texto_Do_Relato(linha.substr(4));
        }
    }
    if (!viu || !r.saiu) {
        return resultado(id, Veredito::Falhou, falha_Da_Execucao(r, segundos, reais));
    }
    return passou ? resultado(id, Veredito::Passou) : resultado(id, Veredito::Falhou, std::move(falhas));
}

// The sanitizers' first finding in their report: what, and where.
std::string achado_Dos_Sanitizadores(const std::string& erros, const std::string& arquivo) {
    // A frame in the module's own file, not in a harness file whose name
    // ends the same (a.cpp and verifica.cpp).
    auto no_Modulo = [&](const std::string& linha) {
        const std::string alvo = arquivo + ":";
        for (size_t p = linha.find(alvo); p != std::string::npos; p = linha.find(alvo, p + 1)) {
            if (p > 0 && (linha[p - 1] == '/' || linha[p - 1] == ' ')) {
                return true;
            }
        }
        return false;
    };
    std::stringstream s(erros);
    std::string tipo;
    std::string onde;
    for (std::string linha; std::getline(s, linha);) {
        const size_t ub = linha.find(": runtime error: ");
        if (tipo.empty() && ub != std::string::npos) {
            // path/file.c:12:5: runtime error: ...
            const std::string lugar = linha.substr(0, ub);
            return "UndefinedBehaviorSanitizer: " + linha.substr(ub + 17) + " at " + base(lugar);
        }
        const size_t asan = linha.find("ERROR: AddressSanitizer: ");
        if (tipo.empty() && asan != std::string::npos) {
            tipo = linha.substr(asan + 25);
            const size_t em = tipo.find(" on ");
            if (em != std::string::npos) {
                tipo = tipo.substr(0, em);
            }
            continue;
        }
        // The first frame in the module: "    #3 0x... in removeFinal_Deque /.../x.c:40".
        if (!tipo.empty() && onde.empty() && linha.find(" in ") != std::string::npos &&
            linha.find("#") != std::string::npos && no_Modulo(linha)) {
            std::stringstream q(linha.substr(linha.find(" in ") + 4));
            std::string funcao;
            std::string lugar;
            q >> funcao >> lugar;
            onde = " in " + funcao + " (" + base(lugar) + ")";
        }
    }
    if (!tipo.empty()) {
        return "AddressSanitizer: " + tipo + onde;
    }
    return {};
}

struct Submissao {
    std::string arquivo;
    std::string ling;
    Relatorio_Submissao relatorio;
};

// The first line where got and expected differ, for the transcript.
std::vector<Falha> compara_Transcricao(const std::string& obtida, const std::string& esperada) {
    std::stringstream o(obtida);
    std::stringstream e(esperada);
    for (int n = 1;; ++n) {
        std::string lo;
        std::string le_;
        const bool tem_O = static_cast<bool>(std::getline(o, lo));
        const bool tem_E = static_cast<bool>(std::getline(e, le_));
        if (!tem_O && !tem_E) {
            return {{"the transcript's trailing line end", "a last line without its line end"}};
        }
        if (tem_O != tem_E || lo != le_) {
            return {{"line " + std::to_string(n) + ": " +
                         (tem_E ? "\"" + le_ + "\"" : "(the end of the transcript)"),
                     "line " + std::to_string(n) + ": " +
                         (tem_O ? "\"" + lo + "\"" : "(the end of the output)")}};
        }
    }
}

void avalia(Contexto& c, Submissao& s, unsigned indice) {
    const auto inicio = std::chrono::steady_clock::now();
    const Opcoes& o = c.opcoes;
    Relatorio_Submissao& rel = s.relatorio;
    rel.arquivo = s.arquivo;
    rel.linguagem = s.ling;
    auto escolhida = [&](const char* id) {
        return o.so.empty() || std::find(o.so.begin(), o.so.end(), id) != o.so.end();
    };
    auto conclui = [&](std::vector<Resultado_Verificacao> resultados) {
        for (Resultado_Verificacao& r : resultados) {
            const std::string id = r.verificacao->id;
            // A failed build is always told, as it explains the rest.
            if (escolhida(r.verificacao->id) ||
                ((id == "compiles" || id == "operations") && r.veredito == Veredito::Falhou)) {
                rel.resultados.push_back(std::move(r));
            }
        }
        std::sort(rel.resultados.begin(), rel.resultados.end(), [](const auto& a, const auto& b) {
            return a.verificacao - &verificacoes()[0] < b.verificacao - &verificacoes()[0];
        });
        rel.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    };
    auto pula_Resto = [&](std::vector<Resultado_Verificacao> feitos, const std::string& motivo) {
        for (const Verificacao& v : verificacoes()) {
            bool feito = false;
            for (const auto& r : feitos) {
                feito = feito || r.verificacao == &v;
            }
            if (!feito) {
                feitos.push_back(resultado(v.id, Veredito::Pulou, {{"", motivo}}));
            }
        }
        conclui(std::move(feitos));
    };

    // The learner's files are copied, never touched.
    const std::string pasta = c.scratch + "/" + std::to_string(indice);
    mkdir(pasta.c_str(), 0755);
    const std::string proprio = pasta_De(s.arquivo) + "/DequeEstatico.h";
    const bool tem_Proprio = existe(proprio);
    const std::string de_Cabecalho = tem_Proprio ? proprio : c.dados + "/include/DequeEstatico.h";
    const std::optional<std::string> cabecalho = le(de_Cabecalho);
    const std::optional<std::string> codigo = le(s.arquivo);
    const std::string fonte = pasta + "/" + base(s.arquivo);
    std::string sem_Copia;
    if (!codigo || !cabecalho) {
        sem_Copia = "cannot read " + (!codigo ? s.arquivo : de_Cabecalho);
    } else if (!grava(fonte, *codigo) || !grava(pasta + "/DequeEstatico.h", *cabecalho)) {
        sem_Copia = "cannot copy " + s.arquivo;
    }
    if (!sem_Copia.empty()) {
        pula_Resto({resultado("compiles", Veredito::Falhou, {{"the module can be read", sem_Copia}})},
                   "not run: the module could not be copied");
        return;
    }
    rel.cabecalho = tem_Proprio ? "its own DequeEstatico.h" : "the project's DequeEstatico.h";
    auto harness = harness_Para(c, *cabecalho, s.ling);
    const std::vector<std::string> base_Modulo =
        mais(s.ling == "C" ? c.cc : c.cxx, {"-g", "-fdiagnostics-color=never", "-c", base(s.arquivo)});
    auto simples = std::async(std::launch::async, [&] {
        return compila(c, mais(base_Modulo, {"-O0", "-o", "modulo.o"}), pasta);
    });
    auto sanitizado = std::async(std::launch::async, [&] {
        return compila(c, mais(mais(base_Modulo, SANITIZADORES), {"-O1", "-o", "modulo-asan.o"}), pasta);
    });
    const std::string erro_Simples = simples.get();
    const std::string erro_Sanitizado = sanitizado.get();
    const std::string como =
        s.ling == "C" ? "compiles as C with " + c.cc[0] : "compiles as C++ with " + c.cxx[0];
    if (!erro_Simples.empty()) {
        pula_Resto({resultado("compiles", Veredito::Falhou, {{como + ", without errors", erro_Simples}})},
                   "not run: the module does not compile");
        return;
    }
    std::vector<Resultado_Verificacao> feitos = {resultado("compiles", Veredito::Passou)};

    // The declarations, then the definitions: both through the compiler.
    const std::string h = harness.get();
    if (h[0] == '!') {
        // The header the module brought does not build with the checks.
        const std::string assinaturas =
            compila(c,
                    mais(c.cxx, {"-std=c++17", "-fsyntax-only", "-fdiagnostics-color=never", "-I", pasta,
                                 c.dados + "/harness/assinaturas.cpp"}),
                    pasta);
        feitos.push_back(
            resultado("operations", Veredito::Falhou,
                      {{"the header declares the twelve operations and the record as the contract has them",
                        assinaturas.empty() ? h.substr(1) : assinaturas}}));
        pula_Resto(std::move(feitos), "not run: the header does not declare the contract's operations");
        return;
    }
    const std::string assinaturas =
        compila(c,
                mais(c.cxx, {"-std=c++17", "-fsyntax-only", "-fdiagnostics-color=never", "-I", h + "/inc",
                             c.dados + "/harness/assinaturas.cpp"}),
                pasta);
    const std::string ligacao = compila(
        c, mais(mais(c.cxx, {"-o", "verifica", h + "/verifica.o", h + "/alocacao.o", "modulo.o"}), EMBRULHOS),
        pasta);
    if (!assinaturas.empty() || !ligacao.empty()) {
        const std::string nomes = faltando(ligacao);
        feitos.push_back(resultado("operations", Veredito::Falhou,
                                   {{"the twelve operations, defined with the header's signatures",
                                     !assinaturas.empty() ? assinaturas
                                     : !nomes.empty()     ? "not defined: " + nomes
                                                          : ligacao}}));
        pula_Resto(std::move(feitos), "not run: the module does not link with the checks");
        return;
    }
    feitos.push_back(resultado("operations", Veredito::Passou));

    // The other two programs, while the checks start.
    std::shared_future<std::string> programa =
        std::async(std::launch::async, [&] {
            return compila(c, mais(c.cxx, {"-o", "programa", h + "/main.o", h + "/pausa.o", "modulo.o"}),
                           pasta);
        }).share();
    // The module compiled without errors, so a sanitized build that fails
    // says the compiler has no sanitizer runtime.
    const bool tem_Sanitizadores = erro_Sanitizado.empty();
    std::shared_future<std::string> ligado_Asan =
        std::async(std::launch::async, [&]() -> std::string {
            if (!tem_Sanitizadores) {
                return erro_Sanitizado;
            }
            return compila(c,
                           mais(mais(mais(c.cxx, {"-o", "verifica-asan", h + "/verifica.o", h + "/alocacao.o",
                                                  "modulo-asan.o"}),
                                     SANITIZADORES),
                                EMBRULHOS),
                           pasta);
        }).share();

    const std::vector<std::string> env = {"PATH=/usr/bin:/bin", "LC_ALL=C",
                                          "ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=0:"
                                          "allocator_may_return_null=1:handle_segv=1:handle_abort=1",
                                          "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"};
    std::atomic<int> proxima_Pasta{0};
    // A check is timed by its processor time, so that a loaded machine does
    // not fail a correct module; three times as much real time bounds one
    // that waits instead. Each run gets a scratch directory of its own.
    const int reais = 3 * o.segundos;
    auto corre = [&](const std::string& programa_Nome, std::vector<std::string> args, bool sanitizado_) {
        const std::string trabalho = pasta + "/run-" + std::to_string(proxima_Pasta++);
        mkdir(trabalho.c_str(), 0700);
        Limites limites;
        limites.segundos = o.segundos + 1;
        // The harness's own clocks go off first, to name the operation; the
        // program has none, so the real-time limit is the sandbox's.
        limites.segundos_Reais = programa_Nome == "programa" ? reais : reais + 2;
        limites.limita_Memoria = !sanitizado_;
        args.insert(args.begin(), programa_Nome);
        const Execucao r = roda(c, args, trabalho, pasta, env, limites);
        apaga_Tudo(trabalho);
        return r;
    };
    std::vector<std::future<Resultado_Verificacao>> pendentes;
    const std::string semente = std::to_string(o.semente);
    const std::string passos = std::to_string(o.passos);
    const std::string segundos = std::to_string(o.segundos);
    const std::string segundos_Reais = std::to_string(reais);
    for (const Verificacao& v : verificacoes()) {
        const std::string id = v.id;
        if (id == "compiles" || id == "operations" || !escolhida(v.id)) {
            continue;
        }
        pendentes.push_back(std::async(std::launch::async, [&, id, v]() -> Resultado_Verificacao {
            if (id == "transcript") {
                const std::string erro = programa.get();
                if (!erro.empty()) {
                    return resultado(v.id, Veredito::Falhou, {{"main.cpp links with the module", erro}});
                }
                const Execucao r = corre("programa", {}, false);
                if (!r.saiu) {
                    std::vector<Falha> f = falha_Da_Execucao(r, o.segundos, reais);
                    f[0].esperado = "the program runs to its end";
                    return resultado(v.id, Veredito::Falhou, std::move(f));
                }
                if (r.saida != c.transcricao) {
                    std::vector<Falha> f = compara_Transcricao(r.saida, c.transcricao);
                    if (r.codigo != 0 || !r.erros.empty()) {
                        f[0].obtido += " (exit status " + std::to_string(r.codigo) +
                                       (r.erros.empty() ? "" : ": " + r.erros.substr(0, r.erros.find('\n'))) +
                                       ")";
                    }
                    return resultado(v.id, Veredito::Falhou, std::move(f));
                }
                if (r.codigo != 0) {
                    return resultado(v.id, Veredito::Falhou,
                                     {{"exit status 0", "exit status " + std::to_string(r.codigo)}});
                }
                return resultado(v.id, Veredito::Passou);
            }
            if (id == "sanitizers") {
                const std::string erro = ligado_Asan.get();
                if (!tem_Sanitizadores) {
                    return resultado(v.id, Veredito::Pulou,
                                     {{"", "not run: the compiler cannot build with the sanitizers: " +
                                               erro.substr(0, erro.find('\n'))}});
                }
                if (!erro.empty()) {
                    return resultado(v.id, Veredito::Falhou,
                                     {{"the module links with the sanitizers", erro}});
                }
                const Execucao r =
                    corre("verifica-asan", {"sanitizers", semente, passos, segundos, segundos_Reais}, true);
                const std::string achado = achado_Dos_Sanitizadores(r.erros, base(s.arquivo));
                if (!achado.empty()) {
                    return resultado(v.id, Veredito::Falhou, {{"no finding of the sanitizers", achado}});
                }
                return le_Veredito(v.id, r, o.segundos, reais);
            }
            const Execucao r = corre("verifica", {id, semente, passos, segundos, segundos_Reais}, false);
            return le_Veredito(v.id, r, o.segundos, reais);
        }));
    }
    for (auto& p : pendentes) {
        feitos.push_back(p.get());
    }
    programa.wait();
    ligado_Asan.wait();
    conclui(std::move(feitos));
}

} // namespace

int main(int argc, char** argv) {
    umask(022);
    // A closed standard descriptor would be taken by the first pipe made,
    // which a child's dup2 onto 0 to 3 then mixes up: hold them open.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1) {
            static_cast<void>(open("/dev/null", O_RDWR));
        }
    }
    Contexto c;
    c.opcoes = le_Opcoes(argc, argv);
    c.dados = pasta_Dos_Dados();
    const std::optional<std::string> transcricao = le(c.dados + "/program/transcript");
    if (!transcricao) {
        erro_Fatal("cannot read the transcript " + c.dados + "/program/transcript");
    }
    c.transcricao = *transcricao;

    std::vector<Submissao> submissoes;
    for (const std::string& a : c.opcoes.arquivos) {
        if (!existe(a)) {
            erro_Fatal(a + ": no such file or directory");
        }
        if (e_Pasta(a)) {
            std::vector<std::string> achados;
            procura_Modulos(a, achados);
            if (achados.empty()) {
                erro_Fatal(a + ": no C or C++ source file in it");
            }
            for (const std::string& f : achados) {
                submissoes.push_back({f, linguagem(f), {}});
            }
        } else if (linguagem(a).empty()) {
            erro_Fatal(a + ": not a C or C++ source file (.c, .cpp, .cc, .cxx)");
        } else {
            submissoes.push_back({a, linguagem(a), {}});
        }
    }

    c.cxx = compilador("CXX", "c++");
    c.cc = compilador("CC", "cc");
    if (c.cxx.empty() || procura_No_Path(c.cxx[0]).empty()) {
        erro_Fatal("no C++ compiler (" +
                   (c.cxx.empty() ? std::string("CXX is empty") : c.cxx[0] + " not found") +
                   "): install g++ or set CXX");
    }
    const bool precisa_C =
        std::any_of(submissoes.begin(), submissoes.end(), [](const auto& s) { return s.ling == "C"; });
    if (c.cc.empty() || procura_No_Path(c.cc[0]).empty()) {
        if (precisa_C) {
            erro_Fatal("no C compiler (" +
                       (c.cc.empty() ? std::string("CC is empty") : c.cc[0] + " not found") +
                       "): install gcc or set CC");
        }
        c.cc.clear();
    }
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "LC_ALL=", 7) != 0 && std::strncmp(*e, "LANG=", 5) != 0) {
            c.env_Compilador.emplace_back(*e);
        }
    }
    c.env_Compilador.emplace_back("LC_ALL=C");

    const char* tmp = std::getenv("TMPDIR");
    std::string modelo = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/deque-check.XXXXXX";
    if (mkdtemp(modelo.data()) == nullptr) {
        erro_Fatal("cannot make a scratch directory in " + modelo + ": " + std::strerror(errno));
    }
    c.scratch = modelo;
    // The sandbox's own user, when root starts it, reads the programs here.
    chmod(c.scratch.c_str(), 0755);

    const unsigned nucleos = std::max(1U, std::thread::hardware_concurrency());
    Vagas vagas(c.opcoes.tarefas != 0 ? c.opcoes.tarefas : nucleos);
    c.vagas = &vagas;
    const std::string isolamento = descricao_Do_Isolamento();

    // Every submission at once; the runs share the cores through the vagas.
    const bool progresso = submissoes.size() > 1 && isatty(STDERR_FILENO) != 0;
    std::atomic<unsigned> prontas{0};
    std::mutex m_Progresso;
    std::vector<std::thread> fios;
    for (unsigned i = 0; i < submissoes.size(); ++i) {
        fios.emplace_back([&, i] {
            avalia(c, submissoes[i], i);
            const unsigned n = ++prontas;
            if (progresso) {
                std::lock_guard<std::mutex> trava(m_Progresso);
                std::fprintf(stderr, "\rdeque-check: %u of %zu submissions checked", n, submissoes.size());
                std::fflush(stderr);
            }
        });
    }
    for (std::thread& f : fios) {
        f.join();
    }
    // A submission that failed to compile leaves its harness compiling, in
    // the scratch directory and on the vagas: it must end before either goes.
    for (auto& h : c.harness) {
        h.second.wait();
    }
    if (progresso) {
        std::fprintf(stderr, "\r\033[K");
    }
    apaga_Tudo(c.scratch);

    std::vector<Relatorio_Submissao> relatorios;
    for (Submissao& s : submissoes) {
        relatorios.push_back(std::move(s.relatorio));
    }
    const Relatorio relatorio{DEQUE_CHECK_VERSAO, isolamento, relatorios};
    const std::string texto = c.opcoes.json ? em_Json(relatorio) : em_Texto(relatorio);
    if (std::fputs(texto.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        erro_Fatal(std::string("cannot write the report: ") + std::strerror(errno));
    }
    if (!c.opcoes.junit.empty() && !grava(c.opcoes.junit, em_Junit(relatorio))) {
        erro_Fatal("cannot write " + c.opcoes.junit);
    }
    return todas_Passaram(relatorio) ? 0 : 1;
}
