// The checks of deque-check, linked with the module under test and run by
// it in a child process, one check per run:
//
//     verifica CHECK [SEED STEPS [SECONDS [REAL_SECONDS]]]
//
// The verdict goes to descriptor 3 (standard error when 3 is not open) as
// lines "verdict pass|fail", "expected TEXT", "got TEXT"; a fatal signal
// adds "died SIGNAL OPERATION", a hang "hung OPERATION" after SECONDS of
// processor time and "waited OPERATION" after REAL_SECONDS of real time,
// naming the module's operation that was running. Everything the checks see of the
// module comes from its twelve operations and what they print.
#include "DequeEstatico.h"
#include "sinais.h"

#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/time.h>
#include <unistd.h>

namespace marca {

// The module's operation running now, for a crash or a hang to name.
inline const char* volatile atual = nullptr;

// Marks one call for the length of the expression that makes it.
struct Em {
    explicit Em(const char* op) : anterior(atual) { atual = op; }
    ~Em() { atual = anterior; }
    Em(const Em&) = delete;
    Em& operator=(const Em&) = delete;
    const char* anterior;
};

} // namespace marca

// Every call of an operation below this point, in the checks and in the
// shared model and tables, goes through its mark.
#define cria_Deque(...) (marca::Em{"cria_Deque"}, cria_Deque(__VA_ARGS__))
#define libera_Deque(...) (marca::Em{"libera_Deque"}, libera_Deque(__VA_ARGS__))
#define tamanho_Deque(...) (marca::Em{"tamanho_Deque"}, tamanho_Deque(__VA_ARGS__))
#define Deque_cheio(...) (marca::Em{"Deque_cheio"}, Deque_cheio(__VA_ARGS__))
#define Deque_vazia(...) (marca::Em{"Deque_vazia"}, Deque_vazia(__VA_ARGS__))
#define consultaInicio_Deque(...) (marca::Em{"consultaInicio_Deque"}, consultaInicio_Deque(__VA_ARGS__))
#define consultaFinal_Deque(...) (marca::Em{"consultaFinal_Deque"}, consultaFinal_Deque(__VA_ARGS__))
#define insereFinal_Deque(...) (marca::Em{"insereFinal_Deque"}, insereFinal_Deque(__VA_ARGS__))
#define insereInicio_Deque(...) (marca::Em{"insereInicio_Deque"}, insereInicio_Deque(__VA_ARGS__))
#define removeInicio_Deque(...) (marca::Em{"removeInicio_Deque"}, removeInicio_Deque(__VA_ARGS__))
#define removeFinal_Deque(...) (marca::Em{"removeFinal_Deque"}, removeFinal_Deque(__VA_ARGS__))
#define imprime_Deque(...) (marca::Em{"imprime_Deque"}, imprime_Deque(__VA_ARGS__))

#include "alocacao.h"
#include "casos.h"
#include "gerador.h"
#include "modelo.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <new>
#include <sys/wait.h>
#include <vector>

// The module's own operator new, if it is C++, reaches the test heap too.
void* operator new(size_t bytes) {
    void* bloco = std::malloc(bytes == 0 ? 1 : bytes);
    if (bloco == nullptr) {
        throw std::bad_alloc();
    }
    return bloco;
}
void* operator new[](size_t bytes) { return operator new(bytes); }
void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
    return std::malloc(bytes == 0 ? 1 : bytes);
}
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept {
    return std::malloc(bytes == 0 ? 1 : bytes);
}
void operator delete(void* bloco) noexcept { std::free(bloco); }
void operator delete[](void* bloco) noexcept { std::free(bloco); }
void operator delete(void* bloco, size_t) noexcept { std::free(bloco); }
void operator delete[](void* bloco, size_t) noexcept { std::free(bloco); }

namespace {

int saida = 3; // where the verdict goes

void escreve(const std::string& texto) {
    size_t feito = 0;
    while (feito < texto.size()) {
        const ssize_t n = write(saida, texto.data() + feito, texto.size() - feito);
        if (n <= 0) {
            return;
        }
        feito += static_cast<size_t>(n);
    }
}

// One line of the protocol: bytes outside printable ASCII as \xNN, so that
// whatever a module printed travels as plain text.
std::string linha(const char* chave, const std::string& texto) {
    std::string s = std::string(chave) + " ";
    for (const char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '\n') {
            s += "\\n";
        } else if (u == '\\') {
            s += "\\\\";
        } else if (u < 0x20 || u > 0x7E) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(u));
            s += hex;
        } else {
            s += c;
        }
    }
    return s + "\n";
}

// A failed check: what the contract says and what the module did.
struct Falha {
    std::string esperado;
    std::string obtido;
};
using Resultado = std::vector<Falha>; // empty when the check passes

// --- Crashes and hangs name the operation they happened in.

void escreve_Seguro(const char* texto) {
    const ssize_t n = write(saida, texto, std::strlen(texto));
    static_cast<void>(n);
}

extern "C" void ao_Morrer(int sinal) {
    const char* op = marca::atual;
    const bool relogio = sinal == SIGPROF || sinal == SIGALRM;
    escreve_Seguro(sinal == SIGPROF ? "hung " : sinal == SIGALRM ? "waited " : "died ");
    if (!relogio) {
        escreve_Seguro(nome_Do_Sinal(sinal) != nullptr ? nome_Do_Sinal(sinal) : "a signal");
        escreve_Seguro(" ");
    }
    escreve_Seguro(op != nullptr ? op : "-");
    escreve_Seguro("\n");
    if (relogio) {
        _exit(124);
    }
    std::signal(sinal, SIG_DFL);
    raise(sinal);
}

// A loop is timed by the processor time it uses, which other work on the
// machine does not stretch; the real-time clock, set longer, catches a
// module that sleeps or blocks, or gets too small a share of the
// processor, as under its own fork bomb. Neither is inherited by a fork.
void arma_Relogios(unsigned processador, unsigned real) {
    struct sigaction acao {};
    acao.sa_handler = ao_Morrer;
    sigaction(SIGPROF, &acao, nullptr);
    sigaction(SIGALRM, &acao, nullptr);
    itimerval cpu{};
    cpu.it_value.tv_sec = static_cast<time_t>(processador);
    setitimer(ITIMER_PROF, &cpu, nullptr);
    alarm(real);
}

void vigia(unsigned segundos, unsigned reais, bool sanitizado) {
    // The sanitizers report their own crashes, with a stack; a hang is
    // named in every build.
    if (!sanitizado) {
        // A stack of its own, so that even a stack overflow is told.
        static char pilha[1 << 16];
        stack_t alternativa{};
        alternativa.ss_sp = pilha;
        alternativa.ss_size = sizeof pilha;
        sigaltstack(&alternativa, nullptr);
        struct sigaction acao {};
        acao.sa_handler = ao_Morrer;
        acao.sa_flags = SA_ONSTACK | SA_RESETHAND;
        for (const int sinal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGXCPU, SIGXFSZ, SIGSYS}) {
            sigaction(sinal, &acao, nullptr);
        }
    }
    arma_Relogios(segundos, reais);
}

// --- Words for scripts and records.

std::string curto(const char* op) {
    static const std::string sufixo = "_Deque";
    std::string s = op;
    if (s.size() > sufixo.size() && s.compare(s.size() - sufixo.size(), sufixo.size(), sufixo) == 0) {
        s.erase(s.size() - sufixo.size());
    }
    return s;
}

// "insereFinal x3, (insereFinal, removeInicio) x4, insereInicio": a
// script in words, runs of one step or of a pair of steps counted.
std::string descreve(const std::string& script) {
    std::string texto;
    auto junta = [&](const std::string& parte) { texto += (texto.empty() ? "" : ", ") + parte; };
    for (size_t i = 0; i < script.size();) {
        size_t j = i;
        while (j < script.size() && script[j] == script[i]) {
            ++j;
        }
        size_t pares = 0;
        while (j == i + 1 && i + 2 * (pares + 1) <= script.size() &&
               script.compare(i + 2 * pares, 2, script, i, 2) == 0) {
            ++pares;
        }
        if (pares > 1) {
            junta("(" + curto(nome_Do_Passo(script[i])) + ", " + curto(nome_Do_Passo(script[i + 1])) + ") x" +
                  std::to_string(pares));
            i += 2 * pares;
            continue;
        }
        junta(curto(nome_Do_Passo(script[i])) + (j - i > 1 ? " x" + std::to_string(j - i) : ""));
        i = j;
    }
    return texto.empty() ? "nothing" : texto;
}

std::string depois_De(const std::string& script) {
    return script.empty() ? "on a fresh deque" : "after " + descreve(script);
}

std::string lista_De(const std::vector<int>& numeros) {
    std::string texto;
    for (const int n : numeros) {
        texto += (texto.empty() ? "" : ", ") + std::to_string(n);
    }
    return texto.empty() ? "nothing" : texto;
}

// The matriculas that script leaves, by the model.
std::vector<int> esperado_De(const std::string& script) {
    Modelo modelo;
    int proxima = 0;
    for (const char op : script) {
        switch (op) {
        case 'I': modelo.insereInicio(registro(++proxima)); break;
        case 'F': modelo.insereFinal(registro(++proxima)); break;
        case 'i': modelo.removeInicio(); break;
        case 'f': modelo.removeFinal(); break;
        default: break;
        }
    }
    std::vector<int> numeros;
    for (const aluno& al : modelo.itens) {
        numeros.push_back(al.matricula);
    }
    return numeros;
}

// A deque for one check, released however the check ends.
struct Dono {
    Deque* dq = cria_Deque();
    Dono() = default;
    ~Dono() { libera_Deque(dq); }
    Dono(const Dono&) = delete;
    Dono& operator=(const Dono&) = delete;
};

std::string valor(int n) { return std::to_string(n); }

Resultado uma(const std::string& esperado, const std::string& obtido) { return {Falha{esperado, obtido}}; }

// --- The checks.

Resultado fresca() {
    Dono a;
    if (a.dq == nullptr) {
        return uma("cria_Deque gives a new deque", "cria_Deque gave a null handle");
    }
    std::string erro = confere_Estado(a.dq, 0);
    if (!erro.empty()) {
        return uma("size 0, empty 1, full 0", "on a fresh deque, " + erro);
    }
    const std::string texto = lista(a.dq);
    if (!texto.empty()) {
        return uma("a fresh deque lists nothing", "imprime_Deque printed \"" + texto.substr(0, 80) + "\"");
    }
    // A second deque shares nothing with the first.
    insereFinal_Deque(a.dq, registro(1));
    insereFinal_Deque(a.dq, registro(2));
    Dono b;
    if (b.dq == nullptr) {
        return uma("cria_Deque gives a second deque", "cria_Deque gave a null handle");
    }
    erro = confere_Estado(b.dq, 0);
    if (!erro.empty()) {
        return uma("a second deque is empty while the first holds two records",
                   "on the second deque, " + erro);
    }
    erro = confere_Estado(a.dq, 2);
    if (!erro.empty()) {
        return uma("the first deque keeps its two records", "on the first deque, " + erro);
    }
    return {};
}

Resultado nula() {
    Resultado falhas;
    for (const Chamada_Nula& caso : chamadas_Nulas()) {
        aluno al = sentinela();
        const int obtido = caso.chama(&al);
        const std::string op = caso.operacao;
        if (op == "imprime_Deque" && obtido != 0) {
            falhas.push_back({"imprime_Deque(NULL) prints nothing", "imprime_Deque(NULL) printed something"});
        } else if (obtido != caso.esperado) {
            falhas.push_back(
                {op + "(NULL) gives " + valor(caso.esperado), op + "(NULL) gave " + valor(obtido)});
        } else if (!intacto(al)) {
            falhas.push_back({op + "(NULL, &al) leaves al untouched", op + "(NULL, &al) wrote to al"});
        }
    }
    return falhas;
}

Resultado cheia() {
    for (const std::string& script : enchimentos()) {
        Dono d;
        int proxima = 0;
        std::string erro = joga_Roteiro(d.dq, script, proxima);
        if (erro.empty()) {
            erro = confere_Estado(d.dq, 10);
        }
        if (!erro.empty()) {
            return uma("ten records fit, then size 10, full 1, empty 0", depois_De(script) + ": " + erro);
        }
        const std::string antes = lista(d.dq);
        for (const bool inicio : {true, false}) {
            const int r =
                inicio ? insereInicio_Deque(d.dq, registro(99)) : insereFinal_Deque(d.dq, registro(98));
            if (r != 0) {
                return uma("the eleventh insertion is refused (0) at either end",
                           depois_De(script) + ": " + (inicio ? "insereInicio_Deque" : "insereFinal_Deque") +
                               " gave " + valor(r));
            }
            erro = confere_Estado(d.dq, 10);
            const std::string depois = lista(d.dq);
            if (erro.empty() && depois != antes) {
                erro = "imprime_Deque " + primeira_Diferenca(depois, antes);
            }
            if (!erro.empty()) {
                return uma("a refused insertion changes nothing",
                           depois_De(script) + " and a refused " +
                               (inicio ? "insereInicio_Deque" : "insereFinal_Deque") + ": " + erro);
            }
        }
        // The refusals left a ring that still drains and fills at both ends.
        erro = joga_Roteiro(d.dq, "ifIF", proxima);
        for (const bool inicio : {true, false}) {
            if (!erro.empty()) {
                break;
            }
            aluno al = sentinela();
            const char* op = inicio ? "consultaInicio_Deque" : "consultaFinal_Deque";
            const int r = inicio ? consultaInicio_Deque(d.dq, &al) : consultaFinal_Deque(d.dq, &al);
            const int esperada = inicio ? proxima - 1 : proxima;
            if (r != 1) {
                erro = difere(op, r, 1);
            } else if (al.matricula != esperada) {
                erro = std::string(op) + " gave matricula " + valor(al.matricula) + ", the contract says " +
                       valor(esperada);
            }
        }
        if (!erro.empty()) {
            return uma("after refused insertions the deque works as before",
                       depois_De(script) + ", two refused insertions, then " + descreve("ifIF") + ": " +
                           erro);
        }
    }
    return {};
}

Resultado vazia() {
    for (const std::string& script : {std::string(), std::string("IIFFFiifff"), std::string("FIfi"),
                                      std::string("IIIii") + "i", std::string("FFFfff")}) {
        Dono d;
        int proxima = 0;
        std::string erro = joga_Roteiro(d.dq, script, proxima);
        if (erro.empty()) {
            erro = confere_Vazia(d.dq);
        }
        if (!erro.empty()) {
            return uma("an empty deque refuses removal and consultation (0) and leaves the caller's record "
                       "untouched",
                       depois_De(script) + ": " + erro);
        }
    }
    return {};
}

// Drains the deque from one end with consultations and removals.
std::vector<int> esvazia(Deque* dq, bool pelo_Inicio, int n) {
    std::vector<int> numeros;
    for (int i = 0; i < n; ++i) {
        aluno al = sentinela();
        const int r = pelo_Inicio ? consultaInicio_Deque(dq, &al) : consultaFinal_Deque(dq, &al);
        numeros.push_back(r == 1 ? al.matricula : 0);
        if ((pelo_Inicio ? removeInicio_Deque(dq) : removeFinal_Deque(dq)) != 1) {
            break;
        }
    }
    return numeros;
}

// Plays script on a fresh deque, then drains it from one end; empty
// string when the order is the contract's.
std::string confere_Ordem(const std::string& script, bool pelo_Inicio) {
    Dono d;
    int proxima = 0;
    const std::string erro = joga_Roteiro(d.dq, script, proxima);
    if (!erro.empty()) {
        return depois_De(script) + ": " + erro;
    }
    const std::vector<int> na_Ordem = esperado_De(script);
    const std::vector<int> esperado =
        pelo_Inicio ? na_Ordem : std::vector<int>(na_Ordem.rbegin(), na_Ordem.rend());
    const std::vector<int> obtido = esvazia(d.dq, pelo_Inicio, static_cast<int>(esperado.size()));
    if (obtido != esperado) {
        return depois_De(script) + ": " +
               (pelo_Inicio ? "consulting and removing from the start gave "
                            : "consulting and removing from the end gave ") +
               lista_De(obtido) + "; the contract says " + lista_De(esperado) +
               " (records numbered 1, 2, ... as inserted)";
    }
    return {};
}

Resultado ordem() {
    // Every mix of insertions, shortest first, from every place in the ring
    // that moving forwards or backwards can leave the two ends; then the
    // shared scripts, with removals across the wrap.
    std::vector<std::string> giros = {""};
    for (int passos = 1; passos < 10; ++passos) {
        giros.push_back(repete("Fi", passos));
        giros.push_back(repete("If", passos));
    }
    std::vector<std::string> scripts;
    for (int n = 1; n <= 10; ++n) {
        for (const std::string& giro : giros) {
            for (unsigned mistura = 0; mistura < (1U << static_cast<unsigned>(n)); ++mistura) {
                std::string script = giro;
                for (int i = 0; i < n; ++i) {
                    script += (mistura >> static_cast<unsigned>(i) & 1U) != 0 ? 'F' : 'I';
                }
                scripts.push_back(script);
            }
        }
    }
    // The shortest script that shows a fault is the one reported.
    std::stable_sort(scripts.begin(), scripts.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    for (const Sequencia& caso : sequencias()) {
        scripts.push_back(caso.script);
    }
    for (const std::string& script : scripts) {
        for (const bool pelo_Inicio : {true, false}) {
            const std::string erro = confere_Ordem(script, pelo_Inicio);
            if (!erro.empty()) {
                return uma("records come out in the order insertions put them", erro);
            }
        }
    }
    return {};
}

Resultado copias() {
    const aluno original = registro_Exigente();
    Dono d;
    aluno al = original;
    if (insereFinal_Deque(d.dq, al) != 1 || insereInicio_Deque(d.dq, al) != 1) {
        return uma("two insertions into a fresh deque succeed", "one was refused");
    }
    // The caller's record changes after the insertion; the deque's do not.
    al.matricula = 0;
    std::memset(al.nome, 'z', sizeof al.nome);
    al.n1 = 0.0F;
    for (int vez = 0; vez < 3; ++vez) {
        for (const bool inicio : {true, false}) {
            aluno copia = sentinela();
            const char* op = inicio ? "consultaInicio_Deque" : "consultaFinal_Deque";
            const int r = inicio ? consultaInicio_Deque(d.dq, &copia) : consultaFinal_Deque(d.dq, &copia);
            if (r != 1) {
                return uma(std::string(op) + " gives 1 on a deque of two records",
                           std::string(op) + " gave " + valor(r));
            }
            if (copia.matricula != original.matricula) {
                return uma(std::string(op) + " gives matricula -7, as inserted",
                           std::string(op) + " gave matricula " + valor(copia.matricula) +
                               (vez > 0 ? " (consulted again)" : ""));
            }
            if (!mesmo_Registro(copia, original)) {
                return uma(
                    "the whole record is copied in and out: all 30 bytes of nome and the grades bit for bit",
                    std::string(op) + " gave other bytes in nome or the grades than were inserted");
            }
            // Changing the copy changes nothing in the deque.
            copia.matricula = 55;
        }
        const std::string erro = confere_Estado(d.dq, 2);
        if (!erro.empty()) {
            return uma("consultations leave the deque as it was", "after consulting both ends: " + erro);
        }
    }
    return {};
}

Resultado listagem() {
    Resultado falhas;
    {
        // Two at the start and two at the end: the listing runs across the
        // place where the two ends meet in the ring.
        Dono d;
        Modelo modelo;
        const aluno registros[] = {
            registro(2, "Tovel", 9.5F, 7.8F, 8.5F), registro(4, "", 17.3F, 0.1F, 10.0F),
            registro(1, "Quelma", 9.7F, 6.7F, 8.4F), registro(-3, "Oru", -1.25F, 0.0F, 100.0F)};
        for (size_t i = 0; i < 4; ++i) {
            if (i % 2 == 0) {
                insereInicio_Deque(d.dq, registros[i]);
                modelo.insereInicio(registros[i]);
            } else {
                insereFinal_Deque(d.dq, registros[i]);
                modelo.insereFinal(registros[i]);
            }
        }
        const std::string obtida = lista(d.dq);
        const std::string esperada = modelo.listagem();
        if (obtida != esperada) {
            falhas.push_back(
                {"four-line blocks from the start to the end: Matricula, Nome, Notas with six decimals, "
                 "31 hyphens",
                 "after insereInicio, insereFinal, insereInicio, insereFinal, imprime_Deque " +
                     primeira_Diferenca(obtida, esperada)});
        }
        const std::string erro = confere_Estado(d.dq, 4);
        if (!erro.empty()) {
            falhas.push_back({"the listing changes nothing", "after imprime_Deque, " + erro});
        }
    }
    {
        // Printable bytes everywhere after the name, padding included, where
        // a read that does not stop at 30 bytes would go on.
        Dono d;
        aluno al;
        std::memset(&al, 'X', sizeof al);
        al.matricula = 1;
        std::memset(al.nome, 'N', sizeof al.nome);
        insereFinal_Deque(d.dq, al);
        const std::string obtida = lista(d.dq);
        const std::string esperada = "Nome: " + std::string(30, 'N');
        const size_t p = obtida.find("\nNome: ");
        const std::string linha_Nome =
            p == std::string::npos ? std::string() : obtida.substr(p + 1, obtida.find('\n', p + 1) - p - 1);
        if (linha_Nome != esperada) {
            falhas.push_back({"a 30-byte name without a terminator prints as its 30 bytes and no more: \"" +
                                  esperada + "\"",
                              "\"" + linha_Nome.substr(0, 120) + (linha_Nome.size() > 120 ? "...\"" : "\"")});
        }
    }
    return falhas;
}

std::string conta(int n, const char* palavra) { return valor(n) + " " + palavra + (n == 1 ? "" : "s"); }

Resultado memoria() {
    Resultado falhas;
    zera_Alocacoes();
    Deque* dq = cria_Deque();
    const Alocacoes criacao = alocacoes();
    if (dq == nullptr) {
        return uma("cria_Deque gives a deque", "cria_Deque gave a null handle");
    }
    if (criacao.chamadas != 1 || criacao.liberacoes != 0) {
        falhas.push_back(
            {"cria_Deque allocates one block", "cria_Deque made " + conta(criacao.chamadas, "allocation") +
                                                   " and " + conta(criacao.liberacoes, "release")});
    }
    // Every other operation, at every size, allocates and releases nothing.
    const aluno al = registro(1);
    struct Operacao_Medida {
        const char* nome;
        std::function<void()> chama;
    };
    aluno copia{};
    const Operacao_Medida operacoes[] = {
        {"insereFinal_Deque", [&] { insereFinal_Deque(dq, al); }},
        {"insereInicio_Deque", [&] { insereInicio_Deque(dq, al); }},
        {"consultaInicio_Deque", [&] { consultaInicio_Deque(dq, &copia); }},
        {"consultaFinal_Deque", [&] { consultaFinal_Deque(dq, &copia); }},
        {"tamanho_Deque", [&] { tamanho_Deque(dq); }},
        {"Deque_cheio", [&] { Deque_cheio(dq); }},
        {"Deque_vazia", [&] { Deque_vazia(dq); }},
        {"imprime_Deque", [&] { imprime_Deque(dq); }},
        {"removeInicio_Deque", [&] { removeInicio_Deque(dq); }},
        {"removeFinal_Deque", [&] { removeFinal_Deque(dq); }},
    };
    for (int volta = 0; volta < 12; ++volta) {
        for (const Operacao_Medida& op : operacoes) {
            // Fill for the first half of the rounds, drain for the rest.
            const bool enchendo = volta < 6;
            if ((enchendo && std::strncmp(op.nome, "remove", 6) == 0) ||
                (!enchendo && std::strncmp(op.nome, "insere", 6) == 0)) {
                continue;
            }
            zera_Alocacoes();
            op.chama();
            const Alocacoes a = alocacoes();
            if (a.chamadas != a.liberacoes) {
                falhas.push_back({std::string(op.nome) + " leaves no block behind",
                                  std::string(op.nome) + " made " + conta(a.chamadas, "allocation") +
                                      " and " + conta(a.liberacoes, "release")});
                volta = 12;
                break;
            }
        }
    }
    zera_Alocacoes();
    libera_Deque(dq);
    const Alocacoes liberacao = alocacoes();
    if (liberacao.liberacoes != 1 || liberacao.chamadas != 0) {
        falhas.push_back(
            {"libera_Deque releases the one block of the deque",
             "libera_Deque released " + conta(liberacao.liberacoes, "block") +
                 (liberacao.chamadas != 0 ? " and made " + conta(liberacao.chamadas, "allocation") : "")});
    }
    // Many deques, each used and released: nothing is left.
    zera_Alocacoes();
    for (int i = 0; i < 50; ++i) {
        Deque* outra = cria_Deque();
        int proxima = 0;
        static_cast<void>(joga_Roteiro(outra, "IFIFIFiiff", proxima));
        libera_Deque(outra);
    }
    const Alocacoes todas = alocacoes();
    if (todas.chamadas != todas.liberacoes) {
        falhas.push_back(
            {"50 deques created, used and released leave no block behind",
             conta(todas.chamadas, "allocation") + " and " + conta(todas.liberacoes, "release")});
    }
    // Out of memory, cria_Deque says so with a null handle.
    falha_Proxima_Alocacao();
    try {
        Deque* sem = cria_Deque();
        if (sem != nullptr) {
            falhas.push_back({"cria_Deque gives a null handle when its allocation fails",
                              "cria_Deque gave a handle without memory"});
            libera_Deque(sem);
        }
    } catch (const std::bad_alloc&) {
        falhas.push_back({"cria_Deque gives a null handle when its allocation fails",
                          "cria_Deque let std::bad_alloc out (new without std::nothrow)"});
    }
    return falhas;
}

// --- Agreement with the model, over a long random sequence.

std::string nome_Do_Passo_Aleatorio(const Passo& passo) {
    switch (passo.op) {
    case Operacao::InsereInicio: return "insereInicio";
    case Operacao::InsereFinal: return "insereFinal";
    case Operacao::RemoveInicio: return "removeInicio";
    case Operacao::RemoveFinal: return "removeFinal";
    case Operacao::ConsultaInicio: return "consultaInicio";
    case Operacao::ConsultaFinal: return "consultaFinal";
    case Operacao::ConsultaSemRegistro: return "consultations with a null record";
    case Operacao::Imprime: return "imprime";
    case Operacao::HandleNulo: return "every operation on a null handle";
    case Operacao::Recria: return "libera and a new cria";
    case Operacao::Quantas: break;
    }
    return "?";
}

// Plays steps on a fresh deque, comparing everything after every step;
// the first disagreement with the step it came at, or an empty string.
std::string replay(const std::vector<Passo>& passos, size_t* onde) {
    Comparador comparador;
    if (!comparador.criado()) {
        *onde = 0;
        return "cria_Deque gave a null handle";
    }
    for (size_t i = 0; i < passos.size(); ++i) {
        std::string erro = comparador.aplica(passos[i], true);
        if (!erro.empty()) {
            *onde = i;
            return erro;
        }
    }
    return {};
}

// The same replay in a child process, so that a crash or a hang while
// shrinking is one more failing sequence and not the end of the check. A
// replay is short: it gets this much processor time and three times as
// much real time.
constexpr unsigned SEGUNDOS_DO_REPLAY = 2;

std::string replay_Isolado(const std::vector<Passo>& passos, size_t* onde) {
    int canal[2];
    if (pipe(canal) != 0) {
        return replay(passos, onde);
    }
    const pid_t filho = fork();
    if (filho < 0) {
        close(canal[0]);
        close(canal[1]);
        return replay(passos, onde);
    }
    if (filho == 0) {
        close(canal[0]);
        saida = canal[1];
        arma_Relogios(SEGUNDOS_DO_REPLAY, 3 * SEGUNDOS_DO_REPLAY);
        size_t i = 0;
        const std::string erro = replay(passos, &i);
        escreve(std::to_string(i) + " " + erro);
        _exit(0);
    }
    close(canal[1]);
    std::string texto;
    char bloco[512];
    for (ssize_t n; (n = read(canal[0], bloco, sizeof bloco)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        texto.append(bloco, static_cast<size_t>(n));
    }
    close(canal[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    // The child's death notice, "died SIGSEGV op", "hung op" or "waited
    // op", is the disagreement then; the step it came at is unknown, so the
    // whole sequence counts.
    const bool esperou = texto.rfind("waited ", 0) == 0;
    if (esperou || texto.rfind("died ", 0) == 0 || texto.rfind("hung ", 0) == 0) {
        *onde = passos.empty() ? 0 : passos.size() - 1;
        std::string resto = texto.substr(esperou ? 7 : 5);
        resto.erase(resto.find_last_not_of('\n') + 1);
        if (esperou) {
            return resto + " did not return within " + std::to_string(3 * SEGUNDOS_DO_REPLAY) + " s";
        }
        if (texto[0] == 'h') {
            return resto + " did not return within " + std::to_string(SEGUNDOS_DO_REPLAY) +
                   " s of processor time";
        }
        const size_t espaco = resto.find(' ');
        return espaco == std::string::npos ? resto
                                           : resto.substr(0, espaco) + " in " + resto.substr(espaco + 1);
    }
    if (WIFSIGNALED(estado)) {
        *onde = passos.empty() ? 0 : passos.size() - 1;
        const char* nome = nome_Do_Sinal(WTERMSIG(estado));
        return std::string("killed by ") + (nome != nullptr ? nome : "a signal");
    }
    const size_t espaco = texto.find(' ');
    if (espaco == std::string::npos) {
        return {};
    }
    *onde = std::strtoul(texto.c_str(), nullptr, 10);
    return texto.substr(espaco + 1);
}

// The shortest sequence found that still disagrees: chunks are dropped
// while the disagreement stays, then the records are made plain (1, 2, 3,
// ... in the order inserted) if it stays with those too.
std::vector<Passo> encolhe(std::vector<Passo> passos, std::string& erro, bool isolado) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    auto falha = [&](const std::vector<Passo>& candidato, std::string& mensagem) {
        size_t onde = 0;
        mensagem = isolado ? replay_Isolado(candidato, &onde) : replay(candidato, &onde);
        return !mensagem.empty();
    };
    for (size_t pedaco = passos.size() / 2; pedaco >= 1 && std::chrono::steady_clock::now() < limite;) {
        bool encolheu = false;
        for (size_t inicio = 0;
             inicio + pedaco <= passos.size() && std::chrono::steady_clock::now() < limite;) {
            std::vector<Passo> candidato(passos.begin(),
                                         passos.begin() + static_cast<std::ptrdiff_t>(inicio));
            candidato.insert(candidato.end(), passos.begin() + static_cast<std::ptrdiff_t>(inicio + pedaco),
                             passos.end());
            std::string mensagem;
            if (falha(candidato, mensagem)) {
                passos = std::move(candidato);
                erro = mensagem;
                encolheu = true;
            } else {
                inicio += pedaco;
            }
        }
        if (!encolheu) {
            pedaco /= 2;
        }
    }
    std::vector<Passo> simples = passos;
    int32_t proxima = 0;
    for (Passo& passo : simples) {
        if (passo.op == Operacao::InsereInicio || passo.op == Operacao::InsereFinal) {
            passo.al = registro(++proxima);
        }
    }
    std::string mensagem;
    if (falha(simples, mensagem)) {
        passos = simples;
        erro = mensagem;
    }
    return passos;
}

Resultado modelo(uint64_t semente, int quantos, bool isolado) {
    std::vector<Passo> passos = passos_Aleatorios(semente, quantos, passos_Do_Contrato());
    // The long run compares the listing every eighth step, as it is the
    // slow part; the replays compare it after every step.
    size_t onde = passos.size();
    std::string erro;
    {
        Comparador comparador;
        if (!comparador.criado()) {
            return uma("cria_Deque gives a deque", "cria_Deque gave a null handle");
        }
        for (size_t i = 0; i < passos.size() && erro.empty(); ++i) {
            erro = comparador.aplica(passos[i], i % 8 == 0);
            onde = i;
        }
    }
    if (erro.empty()) {
        return {};
    }
    passos.resize(onde + 1);
    passos = encolhe(passos, erro, isolado);
    // The sequence up to the step that showed the disagreement.
    size_t ate = passos.size();
    if (!(isolado ? replay_Isolado(passos, &ate) : replay(passos, &ate)).empty()) {
        passos.resize(std::min(passos.size(), ate + 1));
    }
    std::string texto;
    for (const Passo& passo : passos) {
        texto += (texto.empty() ? "" : ", ") + nome_Do_Passo_Aleatorio(passo);
    }
    return uma("the module agrees with the model of the contract after every step of " + valor(quantos) +
                   " random steps (seed " + std::to_string(semente) + ")",
               "after " + texto + ": " + erro);
}

struct Verificacao {
    const char* id;
    std::function<Resultado()> corre;
};

} // namespace

int main(int argc, char** argv) {
    if (fcntl(saida, F_GETFD) < 0) {
        saida = STDERR_FILENO;
    }
    if (argc < 2) {
        escreve("usage: verifica CHECK [SEED STEPS [SECONDS [REAL_SECONDS]]]\n");
        return 2;
    }
    const std::string id = argv[1];
    const uint64_t semente = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : 1;
    const int quantos = argc > 3 ? std::atoi(argv[3]) : 20000;
    const unsigned segundos = argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 5;
    const unsigned reais = argc > 5 ? static_cast<unsigned>(std::atoi(argv[5])) : 3 * segundos;
    const Verificacao verificacoes[] = {
        {"fresh", fresca},
        {"null-handle", nula},
        {"full", cheia},
        {"empty", vazia},
        {"order", ordem},
        {"copies", copias},
        {"listing", listagem},
        {"memory", memoria},
        {"model", [&] { return modelo(semente, quantos, true); }},
    };
    vigia(segundos, reais, id == "sanitizers");
    Resultado falhas;
    if (id == "sanitizers") {
        // Every other check's operations, under the sanitizers; what they
        // conclude is theirs to report, only a sanitizer's finding is this
        // check's. The model runs shorter and shrinks in-process.
        for (const Verificacao& v : verificacoes) {
            if (std::string(v.id) == "model") {
                static_cast<void>(modelo(semente, quantos / 4, false));
            } else {
                static_cast<void>(v.corre());
            }
        }
    } else {
        bool achou = false;
        for (const Verificacao& v : verificacoes) {
            if (id == v.id) {
                falhas = v.corre();
                achou = true;
            }
        }
        if (!achou) {
            escreve("verifica: no check " + id + "\n");
            return 2;
        }
    }
    std::string texto = linha("verdict", falhas.empty() ? "pass" : "fail");
    for (const Falha& f : falhas) {
        texto += linha("expected", f.esperado) + linha("got", f.obtido);
    }
    escreve(texto);
    return 0;
}
