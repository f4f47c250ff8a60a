#include "construcao.h"
#include "arquivos.h"
#include "desfecho.h"
#include "traducao.h"

#include <algorithm>
#include <csignal>
#include <sstream>

namespace {

const std::vector<std::string> SANITIZADORES = {"-fsanitize=address,undefined", "-fno-sanitize-recover=all",
                                                "-fno-omit-frame-pointer"};
const std::vector<std::string> EMBRULHOS = {
    "-Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc,--wrap=free,--wrap=aligned_alloc,--wrap=posix_memalign"};

std::vector<std::string> mais(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string objeto(const std::string& nome) { return std::string(OBJETOS) + "/" + nome; }
std::string dado(const std::string& nome) { return std::string(DADOS) + "/" + nome; }

} // namespace

std::string compila(const Obra& obra, Uso uso, const std::vector<std::string>& comando) {
    Corrida corrida;
    corrida.uso = uso;
    corrida.comando = comando;
    corrida.pasta = obra.pasta;
    corrida.usuario = obra.usuario;
    const Execucao r = executa(corrida);
    if (r.saiu && r.codigo == 0) {
        return {};
    }
    std::string texto = r.erros + r.saida;
    // deque-check's own files by their short names.
    const std::string dados = std::string(DADOS) + "/";
    for (size_t p = texto.find(dados); p != std::string::npos; p = texto.find(dados, p)) {
        texto.erase(p, dados.size());
    }
    const Perfil& p = perfil(uso);
    if (!r.iniciou) {
        texto = trf("could not start {1}: {2}", {comando[0], texto});
    } else if (const std::string parou = parada(r, p); !parou.empty()) {
        texto += "\n(" + parou + ")";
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
    return texto.empty() ? trf("{1} failed without a message", {tr(p.nome)}) : texto;
}

std::vector<std::vector<std::string>> comandos_Do_Harness(const Compiladores& c) {
    const std::vector<std::string> cxx =
        mais(c.cxx, {"-std=c++17", "-g", "-O1", "-fdiagnostics-color=never", "-c"});
    return {
        mais(cxx, {"-I", dado("include"), "-I", dado("contract"), dado("harness/servidor.cpp"), "-o",
                   "servidor.o"}),
        mais(cxx, {"-I", dado("include"), dado("program/main.cpp"), "-o", "main.o"}),
        mais(cxx, {dado("program/Pausa.cpp"), "-o", "pausa.o"}),
    };
}

std::string objeto_Da_Fonte(size_t i, bool sanitizado) {
    return "modulo-" + std::to_string(i + 1) + (sanitizado ? "-asan.o" : ".o");
}

namespace {

// The compiler for the source, told its language: an extension in capitals
// or a rare one would not tell it.
std::vector<std::string> compilador_Da_Fonte(const Compiladores& c, const std::string& fonte) {
    return linguagem(fonte) == "C" ? mais(c.cc, {"-x", "c"}) : mais(c.cxx, {"-x", "c++"});
}

} // namespace

std::vector<std::string> compila_Modulo(const Compiladores& c, const Obra& obra, size_t i, bool sanitizado) {
    // Unoptimised, so that what the module does is what it says: no
    // allocation whose block is unused is left out.
    std::vector<std::string> r =
        mais(compilador_Da_Fonte(c, obra.fontes[i]), {"-g", "-O0", "-fdiagnostics-color=never"});
    if (sanitizado) {
        r = mais(r, SANITIZADORES);
    }
    return mais(r, {"-c", obra.fontes[i], "-o", objeto_Da_Fonte(i, sanitizado)});
}

std::vector<std::string> preprocessa_Modulo(const Compiladores& c, const Obra& obra, size_t i,
                                            bool sanitizado) {
    std::vector<std::string> r = mais(compilador_Da_Fonte(c, obra.fontes[i]), {"-O0"});
    if (sanitizado) {
        r = mais(r, SANITIZADORES);
    }
    const std::string saida = "modulo-" + std::to_string(i + 1) + (sanitizado ? "-asan.i" : ".i");
    return mais(r, {"-E", obra.fontes[i], "-o", saida});
}

std::vector<std::string> confere_Assinaturas(const Compiladores& c) {
    return mais(c.cxx, {"-std=c++17", "-fsyntax-only", "-fdiagnostics-color=never", "-I", dado("contract"),
                        "-I", "sondas", dado("harness/assinaturas.cpp")});
}

std::vector<std::string> compila_Nomes(const Compiladores& c) {
    return mais(c.cxx, {"-std=c++17", "-fdiagnostics-color=never", "-c", "-I", dado("contract"), "-I",
                        "sondas", dado("harness/nomes.cpp"), "-o", "nomes.o"});
}

std::vector<std::string> liga_Servidor(const Compiladores& c, bool sanitizado,
                                       const std::vector<std::string>& objetos,
                                       const std::vector<std::string>& nomes) {
    std::vector<std::string> r = c.cxx;
    if (sanitizado) {
        r = mais(r, SANITIZADORES);
    }
    r = mais(mais(r, {"-o", sanitizado ? "verifica-asan" : "verifica", objeto("servidor.o")}), objetos);
    return mais(mais(r, EMBRULHOS), nomes);
}

std::vector<std::string> liga_Programa(const Compiladores& c, const std::vector<std::string>& objetos,
                                       const std::vector<std::string>& nomes) {
    return mais(mais(mais(c.cxx, {"-o", "programa", objeto("main.o"), objeto("pausa.o")}), objetos), nomes);
}
