/*
 * Composes the command lines of a build and, in compila alone, runs one and turns its result into
 * text, empty on success. The other steps only return argument lists, tied together by file names:
 * objeto_Da_Fonte names what compila_Modulo writes and the links take in. primeiro_Erro and
 * motivo_Do_Resto work on the text of a failure. No state is kept between calls, so steps may be
 * prepared in any order, but a link needs its objects built first.
 */
#include "construcao.h"
#include "arquivos.h"
#include "desfecho.h"
#include "operacoes.h"
#include "traducao.h"

#include <algorithm>
#include <csignal>
#include <sstream>

namespace {

// Made when asked for, not as statics whose allocation could throw before main.
std::vector<std::string> sanitizadores() {
    // The undefined-behaviour checks by default report and go on; -fno-sanitize-recover=all makes
    // the first finding end the process. The link takes these options too, as they bring in the
    // runtimes.
    return {"-fsanitize=address,undefined", "-fno-sanitize-recover=all", "-fno-omit-frame-pointer"};
}
std::vector<std::string> embrulhos() {
    // With --wrap=malloc the linker sends undefined references to malloc to __wrap_malloc, and
    // __real_malloc to the real one. A wrapped name that the objects use therefore needs its
    // __wrap_ definition in the link.
    return {"-Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc,--wrap=free,"
            "--wrap=aligned_alloc,--wrap=posix_memalign,--wrap=reallocarray,--wrap=memalign,--wrap=valloc,"
            "--wrap=pvalloc,--wrap=strdup,--wrap=strndup,--wrap=__strdup,--wrap=__strndup"};
}

// Takes a by value, so the caller's list is unchanged and calls nest; b always follows a, which
// keeps options in the order written.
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
    // A success drops what was printed, warnings included, since callers read any text as a
    // failure.
    if (r.saiu && r.codigo == 0) {
        return {};
    }
    // erros goes first, so that the cut to 40 lines below drops saida before it.
    std::string texto = r.erros + r.saida;
    // deque-check's own files by their short names.
    const std::string dados = std::string(DADOS) + "/";
    // The search resumes at p itself, as the erase has moved the rest of the text there.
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
    // A text of 50 lines stops at the 40th newline and is cut there; one of 10 reaches npos, which
    // must end the loop, as npos + 1 would wrap to 0 and search from the start again.
    for (int linhas = 0; linhas < 40 && corte != std::string::npos; ++linhas) {
        corte = texto.find('\n', corte + 1);
    }
    if (corte != std::string::npos) {
        texto.replace(corte, std::string::npos, "\n...");
    }
    while (!texto.empty() && texto.back() == '\n') {
        texto.pop_back();
    }
    // A silent failure gets a sentence of its own: returned empty, it would pass for a success.
    return texto.empty() ? trf("{1} failed without a message", {tr(p.nome)}) : texto;
}

std::string motivo_Do_Resto(const std::string& erro, const std::string& porque) {
    return faltou_Processo(erro) || faltou_Processo_Ao_Compilador(erro)
               ? tr("not run: a step of the build could not start a process, which is no fault of the module")
               : porque;
}

// check/CMakeLists.txt builds the same objects with the same options for
// the compilers it finds, which harness.cpp takes instead where they match.
std::vector<std::vector<std::string>> comandos_Do_Harness(const Compiladores& c) {
    const std::vector<std::string> cxx =
        mais(c.cxx, {"-std=c++17", "-g", "-O1", "-fdiagnostics-color=never", "-c"});
    // The links ask for servidor.o, main.o and pausa.o by these names through objeto(), so a
    // rename must be made in both places.
    return {
        mais(cxx, {"-I", dado("include"), "-I", dado("contract"), dado("harness/servidor.cpp"), "-o",
                   "servidor.o"}),
        mais(cxx, {"-I", dado("include"), dado("program/main.cpp"), "-o", "main.o"}),
        mais(cxx, {dado("program/Pausa.cpp"), "-o", "pausa.o"}),
    };
}

// Numbered by position, so a.c and a.cpp cannot collide: i = 0 gives modulo-1.o, or
// modulo-1-asan.o, and both builds can share one directory.
std::string objeto_Da_Fonte(size_t i, bool sanitizado) {
    return "modulo-" + std::to_string(i + 1) + (sanitizado ? "-asan.o" : ".o");
}

namespace {

// The compiler for the source, told its language: an extension in capitals
// or a rare one would not tell it.
std::vector<std::string> compilador_Da_Fonte(const Compiladores& c, const std::string& fonte) {
    // -x applies to the inputs after it, so the source must be appended later, as both callers do.
    // A C source needs a non-empty c.cc.
    return linguagem(fonte) == "C" ? mais(c.cc, {"-x", "c"}) : mais(c.cxx, {"-x", "c++"});
}

} // namespace

std::vector<std::string> compila_Modulo(const Compiladores& c, const Obra& obra, size_t i, bool sanitizado) {
    // Unoptimised, so that what the module does is what it says: no
    // allocation whose block is unused is left out.
    std::vector<std::string> r =
        mais(compilador_Da_Fonte(c, obra.fontes[i]), {"-g", "-O0", "-fdiagnostics-color=never"});
    if (sanitizado) {
        r = mais(r, sanitizadores());
    }
    return mais(r, {"-c", obra.fontes[i], "-o", objeto_Da_Fonte(i, sanitizado)});
}

std::vector<std::string> preprocessa_Modulo(const Compiladores& c, const Obra& obra, size_t i,
                                            bool sanitizado) {
    // Language, -O0 and sanitizer options match compila_Modulo's, because they decide predefined
    // macros: gcc defines __SANITIZE_ADDRESS__ only under the address sanitizer.
    std::vector<std::string> r = mais(compilador_Da_Fonte(c, obra.fontes[i]), {"-O0"});
    if (sanitizado) {
        r = mais(r, sanitizadores());
    }
    const std::string saida = "modulo-" + std::to_string(i + 1) + (sanitizado ? "-asan.i" : ".i");
    // The output name must stay last: prepara reads the file back through comando.back().
    return mais(r, {"-E", obra.fontes[i], "-o", saida});
}

std::vector<std::string> confere_Assinaturas(const Compiladores& c) {
    // "sondas" is the directory prepara makes beside the sources; its DequeEstatico.h includes the
    // submission's own, inside extern "C" for a C module.
    return mais(c.cxx, {"-std=c++17", "-fsyntax-only", "-fdiagnostics-color=never", "-I", dado("contract"),
                        "-I", "sondas", dado("harness/assinaturas.cpp")});
}

std::vector<std::string> compila_Nomes(const Compiladores& c) {
    // Unlike confere_Assinaturas this leaves an object, whose symbols depois_Da_Compilacao hands
    // to liga_Operacoes.
    return mais(c.cxx, {"-std=c++17", "-fdiagnostics-color=never", "-c", "-I", dado("contract"), "-I",
                        "sondas", dado("harness/nomes.cpp"), "-o", "nomes.o"});
}

std::vector<std::string> liga_Servidor(const Compiladores& c, bool sanitizado,
                                       const std::vector<std::string>& objetos,
                                       const std::vector<std::string>& nomes) {
    // objetos must come from the same kind of build as sanitizado says. nomes holds linker
    // options, which prepare the operations' names, not files.
    std::vector<std::string> r = c.cxx;
    if (sanitizado) {
        r = mais(r, sanitizadores());
    }
    r = mais(mais(r, {"-o", sanitizado ? "verifica-asan" : "verifica", objeto("servidor.o")}), objetos);
    return mais(mais(r, embrulhos()), nomes);
}

std::vector<std::string> liga_Programa(const Compiladores& c, const std::vector<std::string>& objetos,
                                       const std::vector<std::string>& nomes) {
    // Neither embrulhos() nor the sanitizers here: the program links with the module's plain
    // objects and the ordinary heap.
    return mais(mais(mais(c.cxx, {"-o", "programa", objeto("main.o"), objeto("pausa.o")}), objetos), nomes);
}

namespace {

// The probes' static assertions, in the words the harness gives them, each
// with its translation.
std::string assercao_Traduzida(const std::string& texto) {
    const std::pair<const char*, const char*> registro[] = {
        {"aluno.matricula must be a 32-bit int", tr("aluno.matricula must be a 32-bit int")},
        {"aluno.nome must be char[30]", tr("aluno.nome must be char[30]")},
        {"aluno.n1, n2 and n3 must be float", tr("aluno.n1, n2 and n3 must be float")},
        {"aluno's fields must come in the order matricula, nome, n1, n2, n3",
         tr("aluno's fields must come in the order matricula, nome, n1, n2, n3")},
        {"aluno must be laid out as the contract's: its five fields and nothing else, not packed",
         tr("aluno must be laid out as the contract's: its five fields and nothing else, not packed")},
    };
    // The whole text must match, so primeiro_Erro has to strip the compiler's words and quotes
    // first.
    for (const auto& [ingles, traduzido] : registro) {
        if (texto == ingles) {
            return traduzido;
        }
    }
#define DEQUE_ASSERCAO(enumerador, nome, tipo, declaracao)                                                   \
    if (texto == #nome " must be " declaracao) {                                                             \
        return trf("{1} must be {2}", {#nome, declaracao});                                                  \
    }
    // Expands to one if per operation in the list; a text that matches none is returned as it
    // came.
    DEQUE_OPERACOES(DEQUE_ASSERCAO)
#undef DEQUE_ASSERCAO
    return texto;
}

} // namespace

// One pass gathers three candidates and returns the best there is: the static assertions joined by
// "; ", else the first error line, else the first line that is not empty.
std::string primeiro_Erro(const std::string& saida) {
    std::istringstream linhas(saida);
    std::string primeira;
    std::string erro;
    std::string assercoes;
    auto junta = [&](const std::string& texto) {
        assercoes += (assercoes.empty() ? "" : "; ") + assercao_Traduzida(texto);
    };
    for (std::string l; std::getline(linhas, l);) {
        // gcc: "static assertion failed: TEXT"; clang: "static_assert
        // failed due to requirement '...' "TEXT"".
        const std::string assercao = "static assertion failed: ";
        // fim and inicio are the line's last two quotes: in failed "abc" they stand at 7 and 11,
        // so substr(8, 3) gives abc. A lone quote leaves inicio at npos.
        const size_t fim = l.rfind('"');
        const size_t inicio =
            fim == std::string::npos || fim == 0 ? std::string::npos : l.rfind('"', fim - 1);
        // Tested before plain errors, since gcc's assertion lines contain ": error: " too and
        // would be kept untranslated.
        if (const size_t p = l.find(assercao); p != std::string::npos) {
            junta(l.substr(p + assercao.size()));
        } else if (l.find("static_assert failed") != std::string::npos && inicio != std::string::npos) {
            junta(l.substr(inicio + 1, fim - inicio - 1));
        } else if (erro.empty() && (l.find(": error: ") != std::string::npos ||
                                    l.find(": fatal error: ") != std::string::npos ||
                                    l.find(": Error: ") != std::string::npos)) {
            erro = l;
        }
        primeira = primeira.empty() ? l : primeira;
    }
    return !assercoes.empty() ? assercoes : !erro.empty() ? erro : primeira;
}
