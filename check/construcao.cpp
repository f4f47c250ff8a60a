#include "construcao.h"
#include "arquivos.h"
#include "traducao.h"

#include <algorithm>
#include <csignal>
#include <cxxabi.h>
#include <sstream>

namespace {

const std::vector<std::string> SANITIZADORES = {"-fsanitize=address,undefined", "-fno-sanitize-recover=all",
                                                "-fno-omit-frame-pointer"};
const std::vector<std::string> EMBRULHOS = {
    "-Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc,--wrap=free,--wrap=aligned_alloc,--wrap=posix_memalign"};

// The twelve operations, as the contract names them.
const char* const OPERACOES[] = {"cria_Deque",          "libera_Deque",      "tamanho_Deque",
                                 "Deque_cheio",         "Deque_vazia",       "consultaInicio_Deque",
                                 "consultaFinal_Deque", "insereFinal_Deque", "insereInicio_Deque",
                                 "removeInicio_Deque",  "removeFinal_Deque", "imprime_Deque"};

std::vector<std::string> mais(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string objeto(const std::string& nome) { return std::string(OBJETOS) + "/" + nome; }
std::string dado(const std::string& nome) { return std::string(DADOS) + "/" + nome; }

// "insereFinal_Deque(Deque*, aluno)" names insereFinal_Deque.
std::string operacao_De(const std::string& simbolo) {
    const std::string texto = legivel(simbolo);
    return texto.substr(0, texto.find('('));
}

} // namespace

std::string legivel(const std::string& simbolo) {
    int estado = 0;
    char* texto = abi::__cxa_demangle(simbolo.c_str(), nullptr, nullptr, &estado);
    std::string r = estado == 0 && texto != nullptr ? texto : simbolo;
    std::free(texto);
    return r;
}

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
    } else if (r.sem_Processos) {
        texto += "\n" + trf("({1} could not start a process: every process its user may have was in use, by "
                            "other runs or a loaded machine, which is no fault of the module)",
                            {tr(p.nome)});
    } else if (r.expirou) {
        texto += "\n" + trf("({1} was stopped after {2} s of real time)",
                            {tr(p.nome), std::to_string(segundos_Reais(p.segundos))});
    } else if (r.sem_Memoria) {
        texto += "\n" + trf("({1} ran out of its {2} MiB of memory)",
                            {tr(p.nome), std::to_string(p.memoria >> 20U)});
    } else if (r.transbordou) {
        texto += "\n" + trf("({1} printed more than {2} MiB and was stopped)",
                            {tr(p.nome), std::to_string(p.saida >> 20U)});
    } else if (r.sinal == SIGXFSZ) {
        texto += "\n" + trf("({1} wrote a file of more than {2} MiB and was stopped)",
                            {tr(p.nome), std::to_string(p.arquivo >> 20U)});
    } else if (r.sinal != 0) {
        texto += "\n" + trf("({1} was killed by {2})", {tr(p.nome), descreve_Sinal(r.sinal)});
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

std::string motivo_Do_Resto(const std::string& erro, const std::string& porque) {
    return faltou_Processo(erro) || faltou_Processo_Ao_Compilador(erro)
               ? tr("not run: a step of the build could not start a process, which is no fault of the module")
               : porque;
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
    return mais(c.cxx, {"-std=c++17", "-fsyntax-only", "-fdiagnostics-color=never", "-I", "sondas",
                        dado("harness/assinaturas.cpp")});
}

std::vector<std::string> compila_Nomes(const Compiladores& c) {
    return mais(c.cxx, {"-std=c++17", "-fdiagnostics-color=never", "-c", "-I", "sondas",
                        dado("harness/nomes.cpp"), "-o", "nomes.o"});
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

std::map<std::string, Simbolos> le_Simbolos(const Compiladores& c, const Obra& obra,
                                            const std::vector<std::string>& objetos, std::string& erro) {
    std::map<std::string, Simbolos> r;
    Corrida corrida;
    corrida.uso = Uso::Compilacao;
    corrida.comando = mais({c.nm, "-A", "-P"}, objetos);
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
            std::stringstream campos(linha.substr(o.size() + 2));
            std::string nome;
            std::string tipo;
            campos >> nome >> tipo;
            if (tipo == "U") {
                r[o].usados.insert(nome);
            } else if (tipo == "T" || tipo == "W" || tipo == "i") {
                r[o].definidos.insert(nome);
            }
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
                l.opcoes.push_back("-Wl,--defsym=" + std::string(op) + "=" + declarado);
            }
            continue;
        }
        // Defined another way: told with the types it has.
        std::string outra;
        for (const std::string& d : modulo.definidos) {
            if (d != declarado && operacao_De(d) == op) {
                outra = legivel(d);
            }
        }
        l.falta += (l.falta.empty() ? "" : ", ") +
                   (outra.empty() ? std::string(op)
                                  : trf("{1} (the module defines {2}, the header declares {3})",
                                        {op, outra, legivel(declarado)}));
    }
    return l;
}

bool define_Main(const Simbolos& objeto) { return objeto.definidos.count("main") != 0; }

bool define_Pausa(const Simbolos& objeto) {
    return objeto.definidos.count("pausa_Programa") != 0 ||
           objeto.definidos.count("_Z14pausa_Programav") != 0;
}

bool define_Operacao(const Simbolos& objeto) {
    return std::any_of(objeto.definidos.begin(), objeto.definidos.end(), [](const std::string& d) {
        const std::string op = operacao_De(d);
        return std::any_of(std::begin(OPERACOES), std::end(OPERACOES),
                           [&](const char* o) { return op == o; });
    });
}

std::vector<std::string> contorna_O_Heap(const Simbolos& modulo) {
    std::vector<std::string> r;
    for (const std::string& u : modulo.usados) {
        if (u.rfind("__real_", 0) == 0 || u.rfind("__wrap_", 0) == 0 ||
            (u.rfind("__libc_", 0) == 0 && (u.find("alloc") != std::string::npos || u == "__libc_free"))) {
            r.push_back(u);
        }
    }
    return r;
}

std::string difere_Com_Sanitizadores(const std::string& simples, const std::string& sanitizado) {
    // Line markers say whose text follows: "# 12 "file.c" 2 3" is a system
    // header's (flag 3), the rest is the module's and its header's.
    auto do_Modulo = [](const std::string& texto) {
        std::vector<std::pair<std::string, std::string>> linhas;
        std::stringstream s(texto);
        std::string arquivo;
        bool sistema = false;
        for (std::string linha; std::getline(s, linha);) {
            if (linha.rfind("# ", 0) == 0) {
                std::stringstream marca(linha.substr(2));
                long numero = 0;
                marca >> numero >> std::ws;
                std::getline(marca, arquivo, ' ');
                std::string bandeiras;
                std::getline(marca, bandeiras);
                sistema = (" " + bandeiras + " ").find(" 3 ") != std::string::npos;
                continue;
            }
            if (!sistema && linha.find_first_not_of(" \t") != std::string::npos) {
                linhas.emplace_back(arquivo, linha);
            }
        }
        return linhas;
    };
    const auto a = do_Modulo(simples);
    const auto b = do_Modulo(sanitizado);
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            const auto& onde = i < b.size() ? b[i] : a[i];
            return trf(
                "the module's own code reads otherwise when compiled with the sanitizers ({1}, at \"{2}\"): "
                "it tests a macro such as __SANITIZE_ADDRESS__ or __has_feature(address_sanitizer)",
                {onde.first, onde.second.substr(0, 80)});
        }
    }
    return {};
}

std::string achado_Dos_Sanitizadores(const std::string& erros, const std::vector<std::string>& arquivos) {
    // A frame in the module's own files, not in one whose name ends the
    // same (a.cpp and servidor.cpp).
    auto no_Modulo = [&](const std::string& linha) {
        for (const std::string& arquivo : arquivos) {
            const std::string alvo = arquivo + ":";
            for (size_t p = linha.find(alvo); p != std::string::npos; p = linha.find(alvo, p + 1)) {
                if (p > 0 && (linha[p - 1] == '/' || linha[p - 1] == ' ')) {
                    return true;
                }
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
            return trf("UndefinedBehaviorSanitizer: {1} at {2}",
                       {linha.substr(ub + 17), base(linha.substr(0, ub))});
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
        // The first frame in the module: "    #3 0x... in removeFinal_Deque /box/x.c:40".
        if (!tipo.empty() && onde.empty() && linha.find(" in ") != std::string::npos &&
            linha.find('#') != std::string::npos && no_Modulo(linha)) {
            std::stringstream q(linha.substr(linha.find(" in ") + 4));
            std::string funcao;
            std::string lugar;
            q >> funcao >> lugar;
            onde = trf(" in {1} ({2})", {funcao, base(lugar)});
        }
    }
    return tipo.empty() ? std::string() : "AddressSanitizer: " + tipo + onde;
}
