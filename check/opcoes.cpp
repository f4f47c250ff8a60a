/*
 * Turns the command line into an Opcoes, ending the process itself when an option only prints
 * something or an argument is bad. le_Opcoes walks the arguments once from left to right, offering
 * each to sai_Se_Pedido, then to com_Valor, then to the plain flags; what is left over is a file
 * to check. Values are drawn through a closure that moves the same index, so a value is never
 * examined as an option. confere runs after the walk, because it judges options in combination and
 * they may come in any order.
 */
#include "opcoes.h"
#include "erros.h"
#include "registro.h"
#include "traducao.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

#ifndef DEQUE_CHECK_VERSAO
#define DEQUE_CHECK_VERSAO "0"
#endif

namespace {

const char* uso() {
    // clang-format off
    return tr(
        "usage: deque-check [--json] [--junit FILE] [--only ID[,ID...]] [--timeout S] [--seed N] [--steps N]\n"
        "                   [-j N] [--no-sandbox] [--any-library] [--weights ID=N[,ID=N...]] [--csv FILE [--csv-for pt|en]]\n"
        "                   [--feedback DIR [--page FILE]] [--repro DIR] [--class-report FILE] [--gradescope FILE] [--hidden ID[,ID...]]\n"
        "                   [--no-similarity] [--starter PATH] [--follow-links] [--lang pt|en] FILE|DIRECTORY...\n"
        "       deque-check --list | --list-policy [--json] | --help | --version\n");
    // clang-format on
}

// Accepts a whole decimal number from minimo to 1000000000. The upper bound keeps the cast to int
// from losing anything where int has 32 bits.
int inteiro(const std::string& opcao, const char* texto, long minimo) {
    char* fim = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    const long n = std::strtol(texto, &fim, 10);
    // fim == texto means no digits were read, as with an empty text; *fim catches a tail, so "5s"
    // is refused instead of being read as 5.
    if (errno != 0 || fim == texto || *fim != '\0' || n < minimo || n > 1000000000L) {
        erro_Fatal(
            trf("{1} takes a number of at least {2}, not '{3}'", {opcao, std::to_string(minimo), texto}));
    }
    return static_cast<int>(n);
}

// A list of check ids, each one the registry has.
std::vector<std::string> ids(const char* texto) {
    std::vector<std::string> lidos;
    std::stringstream lista(texto);
    // "a,b," gives two ids, since getline yields nothing after a final comma, but "a,,b" looks up
    // an empty id between them.
    for (std::string id; std::getline(lista, id, ',');) {
        if (procura_Verificacao(id) == nullptr) {
            erro_Fatal(trf("no check '{1}' (deque-check --list names them)", {id}));
        }
        lidos.push_back(id);
    }
    return lidos;
}

// --help, --version and --list print and exit; any other option is left.
void sai_Se_Pedido(const std::string& a, const Opcoes& o) {
    if (a == "--help" || a == "-h") {
        (void)std::fputs(uso(), stdout);
        std::exit(0);
    } else if (a == "--version") {
        std::printf("deque-check %s\n", DEQUE_CHECK_VERSAO);
        std::exit(0);
    } else if (a == "--list") {
        // Each with the weight given so far (the registry's by default).
        for (const Verificacao& v : verificacoes()) {
            // The process exits during the walk, so only a --weights placed before --list shows
            // here; one placed after it is never read. A check without an entry is shown with 0.
            const auto peso = o.pesos.find(v.id);
            std::printf("%-12s %3d  %s\n", v.id, peso == o.pesos.end() ? 0 : peso->second, v.titulo);
        }
        std::exit(0);
    }
}

// The options that take a value, read by valor; false for any other.
bool com_Valor(const std::string& a, const std::function<const char*()>& valor, Opcoes& o) {
    // valor consumes the next argument each time it is called, so it may be called only inside the
    // branch that matched, and once: a stray call would swallow a file or an option.
    if (a == "--junit") {
        o.junit = valor();
    } else if (a == "--only") {
        const std::vector<std::string> lidos = ids(valor());
        // Repeated --only options add up, as --hidden does, while the options holding a single
        // value keep the last one given. The named list also gives both iterators the same vector.
        o.so.insert(o.so.end(), lidos.begin(), lidos.end());
    } else if (a == "--timeout") {
        o.segundos = inteiro(a, valor(), 1);
    } else if (a == "--seed") {
        o.semente = static_cast<unsigned long long>(inteiro(a, valor(), 0));
    } else if (a == "--steps") {
        o.passos = inteiro(a, valor(), 1);
    } else if (a == "-j") {
        o.tarefas = static_cast<unsigned>(inteiro(a, valor(), 1));
    } else if (a == "--lang") {
        // Read before the options, by idioma::escolhe.
        const std::string lingua = valor();
        if (lingua != "pt" && lingua != "en") {
            erro_Fatal(trf("--lang takes pt or en, not '{1}'", {lingua}));
        }
    } else if (a == "--weights") {
        std::string erro;
        // The weights are read into the map that already holds the registry's defaults, not into
        // an empty one.
        if (!le_Pesos(valor(), o.pesos, erro)) {
            erro_Fatal(erro);
        }
    } else if (a == "--csv") {
        o.csv = valor();
    } else if (a == "--csv-for") {
        o.csv_Para = valor();
        if (o.csv_Para != "pt" && o.csv_Para != "en") {
            erro_Fatal(trf("--csv-for takes pt or en, not '{1}'", {o.csv_Para}));
        }
    } else if (a == "--feedback") {
        o.retorno = valor();
    } else if (a == "--page") {
        o.pagina = valor();
    } else if (a == "--repro") {
        o.reproducoes = valor();
    } else if (a == "--starter") {
        o.inicial = valor();
    } else if (a == "--class-report") {
        o.turma = valor();
    } else if (a == "--gradescope") {
        o.gradescope = valor();
    } else if (a == "--hidden") {
        const std::vector<std::string> lidos = ids(valor());
        o.ocultas.insert(o.ocultas.end(), lidos.begin(), lidos.end());
    } else {
        return false;
    }
    return true;
}

// What the options say together: something to check, and a score that
// some check counts in.
void confere(const Opcoes& o) {
    if (!o.csv_Para.empty() && o.csv.empty()) {
        erro_Fatal(tr("--csv-for says which spreadsheet the gradebook is for: give --csv FILE too"));
    }
    if (!o.pagina.empty() && o.retorno.empty()) {
        erro_Fatal(tr("--page names the page the feedback links into: give --feedback DIR too"));
    }
    if (o.arquivos.empty()) {
        (void)std::fputs(uso(), stderr);
        std::exit(2);
    }
    long total = 0;
    for (const auto& [id, peso] : o.pesos) {
        // Only the checks that will run count: with --only naming one check of weight 0, the total
        // is 0 however much the others weigh, and the run is refused before anything is built.
        const bool escolhida = o.so.empty() || std::find(o.so.begin(), o.so.end(), id) != o.so.end();
        total += escolhida ? peso : 0;
    }
    if (total == 0) {
        erro_Fatal(tr("--weights: the checks to run weigh 0 together; give one of them a weight above 0"));
    }
}

} // namespace

Opcoes le_Opcoes(int argc, char** argv) {
    Opcoes o;
    // Loaded before the walk, because --list prints these weights and --weights works on them.
    o.pesos = pesos_Padrao_Do_Registro();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Captures i by reference, so taking a value also makes the loop step over it. Whatever
        // follows is taken, even with a leading '-': in "--csv --json", the file is named
        // "--json".
        auto valor = [&]() -> const char* {
            if (i + 1 >= argc) {
                erro_Fatal(trf("{1} needs a value", {a}));
            }
            return argv[++i];
        };
        sai_Se_Pedido(a, o);
        if (com_Valor(a, valor, o)) {
            continue;
        }
        if (a == "--json") {
            o.json = true;
        } else if (a == "--list-policy") {
            o.lista_Politica = true;
        } else if (a == "--no-sandbox") {
            o.sem_Caixa = true;
        } else if (a == "--any-library") {
            o.qualquer_Biblioteca = true;
        } else if (a == "--no-similarity") {
            o.sem_Semelhanca = true;
        } else if (a == "--follow-links") {
            o.segue_Links = true;
        } else if (a.size() > 1 && a[0] == '-') {
            // Reached by anything longer than one character that starts with '-', so "--" is
            // refused too, while a lone "-" goes on to the files.
            erro_Fatal(trf("unknown option {1}", {a}) + "\n" + uso());
        } else {
            o.arquivos.push_back(a);
        }
    }
    // The policy's listing needs no file.
    if (!o.lista_Politica) {
        // Skipped for the listing as a whole, so the checks on combined options and on the weights
        // do not apply to it either.
        confere(o);
    }
    return o;
}
