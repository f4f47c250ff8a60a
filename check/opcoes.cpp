#include "opcoes.h"
#include "traducao.h"
#include "verificacoes.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#ifndef DEQUE_CHECK_VERSAO
#define DEQUE_CHECK_VERSAO "0"
#endif

namespace {

const char* uso() {
    return tr("usage: deque-check [--json] [--junit FILE] [--only ID[,ID...]] [--timeout S] [--seed N] "
              "[--steps N]\n"
              "                   [-j N] [--no-sandbox] [--lang pt|en] FILE|DIRECTORY...\n"
              "       deque-check --list | --help | --version\n");
}

int inteiro(const std::string& opcao, const char* texto, long minimo) {
    char* fim = nullptr;
    errno = 0;
    const long n = std::strtol(texto, &fim, 10);
    if (errno != 0 || fim == texto || *fim != '\0' || n < minimo || n > 1000000000L) {
        erro_Fatal(
            trf("{1} takes a number of at least {2}, not '{3}'", {opcao, std::to_string(minimo), texto}));
    }
    return static_cast<int>(n);
}

} // namespace

[[noreturn]] void erro_Fatal(const std::string& texto) {
    std::fprintf(stderr, "deque-check: %s\n", texto.c_str());
    std::exit(2);
}

Opcoes le_Opcoes(int argc, char** argv) {
    Opcoes o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto valor = [&]() -> const char* {
            if (i + 1 >= argc) {
                erro_Fatal(trf("{1} needs a value", {a}));
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::fputs(uso(), stdout);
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
                if (procura_Verificacao(id) == nullptr) {
                    erro_Fatal(trf("no check '{1}' (deque-check --list names them)", {id}));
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
        } else if (a == "--no-sandbox") {
            o.sem_Caixa = true;
        } else if (a == "--lang") {
            // Read before the options, by idioma::escolhe.
            const std::string lingua = valor();
            if (lingua != "pt" && lingua != "en") {
                erro_Fatal(trf("--lang takes pt or en, not '{1}'", {lingua}));
            }
        } else if (a.size() > 1 && a[0] == '-') {
            erro_Fatal(trf("unknown option {1}", {a}) + "\n" + uso());
        } else {
            o.arquivos.push_back(a);
        }
    }
    if (o.arquivos.empty()) {
        std::fputs(uso(), stderr);
        std::exit(2);
    }
    return o;
}
