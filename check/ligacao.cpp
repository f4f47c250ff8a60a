#include "ligacao.h"
#include "operacoes.h"
#include "traducao.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <iterator>
#include <sstream>

namespace {

#define DEQUE_NOME(enumerador, nome, tipo, declaracao) #nome,
const char* const OPERACOES[] = {DEQUE_OPERACOES(DEQUE_NOME)};
#undef DEQUE_NOME

// "insereFinal_Deque(Deque*, aluno)" names insereFinal_Deque.
std::string operacao_De(const std::string& simbolo) {
    const std::string texto = legivel(simbolo);
    // A name without '(' makes find return npos, so substr keeps it whole: a C symbol comes back
    // unchanged.
    return texto.substr(0, texto.find('('));
}

} // namespace

std::string legivel(const std::string& simbolo) {
    int estado = 0;
    char* texto = abi::__cxa_demangle(simbolo.c_str(), nullptr, nullptr, &estado);
    // A name that does not demangle, such as a plain C one, is returned as it came. The
    // demangler's buffer comes from malloc, so it is copied before the free; free accepts the null
    // of a failure.
    std::string r = estado == 0 && texto != nullptr ? texto : simbolo;
    std::free(texto);
    return r;
}

std::map<std::string, Simbolos> le_Simbolos(const Compiladores& c, const Obra& obra,
                                            const std::vector<std::string>& objetos, std::string& erro) {
    std::map<std::string, Simbolos> r;
    Corrida corrida;
    corrida.uso = Uso::Compilacao;
    // -A puts the object's name before each symbol, which tells the objects apart in one run, and
    // -P gives the portable order: name, type, value, size.
    corrida.comando = {c.nm, "-A", "-P"};
    corrida.comando.insert(corrida.comando.end(), objetos.begin(), objetos.end());
    corrida.pasta = obra.pasta;
    corrida.usuario = obra.usuario;
    const Execucao e = executa(corrida);
    if (!e.saiu || e.codigo != 0) {
        erro = trf("nm could not read the module's object: {1}", {e.erros.substr(0, e.erros.find('\n'))});
        return r;
    }
    // "modulo.o: cria_Deque T 0 2a"
    std::stringstream s(e.saida);
    for (std::string linha; std::getline(s, linha);) {
        for (const std::string& o : objetos) {
            if (linha.rfind(o + ": ", 0) != 0) {
                continue;
            }
            // With o = "modulo.o", 8 characters, the 2 more skip ": " and leave "cria_Deque T 0
            // 2a". An object gets an entry in r only once one of its symbols is kept.
            std::stringstream campos(linha.substr(o.size() + 2));
            std::string nome;
            std::string tipo;
            campos >> nome >> tipo;
            if (tipo == "U") {
                r[o].usados.insert(nome);
            } else if (tipo == "T" || tipo == "W" || tipo == "i") {
                r[o].definidos.insert(nome);
            }
            // D, B and R are data, so they enter fortes but not definidos; W is weak and enters
            // only definidos; T and i enter both. A local function's t matches nothing.
            if (tipo == "T" || tipo == "D" || tipo == "B" || tipo == "R" || tipo == "i") {
                r[o].fortes.insert(nome);
            }
        }
    }
    return r;
}

Ligacao liga_Operacoes(const Simbolos& modulo, const Simbolos* nomes) {
    Ligacao l;
    for (const char* op : OPERACOES) {
        // The header's name for it: the contract's own, unless the header
        // gives it C++ linkage.
        std::string declarado = op;
        if (nomes != nullptr) {
            for (const std::string& n : nomes->usados) {
                if (operacao_De(n) == op) {
                    declarado = n;
                }
            }
        }
        if (modulo.definidos.count(declarado) != 0) {
            if (declarado != op) {
                // If the header's name is _Z10cria_Dequev, the option is
                // -Wl,--defsym=cria_Deque=_Z10cria_Dequev, and callers of the plain name reach the
                // C++ definition. Equal names need no option.
                l.opcoes.push_back("-Wl,--defsym=" + std::string(op) + "=" + declarado);
            }
            continue;
        }
        // Defined another way: told with the types it has.
        std::string outra;
        for (const std::string& d : modulo.definidos) {
            // Matches by name without parameters: a definition taking an int where the header has
            // an aluno has another linker name, yet is found here and can be reported.
            if (d != declarado && operacao_De(d) == op) {
                outra = legivel(d);
            }
        }
        l.ausentes.emplace_back(op, declarado);
        l.falta += (l.falta.empty() ? "" : ", ") +
                   (outra.empty() ? std::string(op)
                                  : trf("{1} (the module defines {2}, the header declares {3})",
                                        {op, outra, legivel(declarado)}));
    }
    return l;
}

std::vector<std::string> liga_Substitutos(const Ligacao& l) {
    std::vector<std::string> r;
    for (const auto& [op, declarado] : l.ausentes) {
        const std::string substituto = "deque_check_ausente_" + op;
        // The module's own calls to it, by the header's name too.
        std::vector<std::string> nomes = {op};
        if (declarado != op) {
            nomes.push_back(declarado);
        }
        for (const std::string& nome : nomes) {
            std::string opcao = "-Wl,--defsym=";
            opcao += nome;
            opcao += "=";
            opcao += substituto;
            r.push_back(std::move(opcao));
        }
    }
    return r;
}

bool define_Main(const Simbolos& objeto) { return objeto.definidos.count("main") != 0; }

// The second name is pausa_Programa() under C++ linkage, 14 being the length of its name; an
// overload with parameters does not count.
bool define_Pausa(const Simbolos& objeto) {
    return objeto.definidos.count("pausa_Programa") != 0 ||
           objeto.definidos.count("_Z14pausa_Programav") != 0;
}

bool define_Operacao(const Simbolos& objeto) {
    // Parameters are dropped before comparing, so an operation defined with the wrong types still
    // counts.
    return std::any_of(objeto.definidos.begin(), objeto.definidos.end(), [](const std::string& d) {
        const std::string op = operacao_De(d);
        return std::any_of(std::begin(OPERACOES), std::end(OPERACOES),
                           [&](const char* o) { return op == o; });
    });
}

std::vector<std::string> contorna_O_Heap(const Simbolos& modulo) {
    std::vector<std::string> r;
    std::copy_if(modulo.usados.begin(), modulo.usados.end(), std::back_inserter(r), [](const std::string& u) {
        // "__libc_malloc" and "__libc_calloc" match through "alloc", while "__libc_start_main" is
        // left out.
        return u.rfind("__real_", 0) == 0 || u.rfind("__wrap_", 0) == 0 ||
               (u.rfind("__libc_", 0) == 0 && (u.find("alloc") != std::string::npos || u == "__libc_free"));
    });
    return r;
}
