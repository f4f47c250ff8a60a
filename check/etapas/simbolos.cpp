#include "arquivos.h"
#include "operacoes.h"
#include "permitidos.h"
#include "submissao.h"
#include "traducao.h"

namespace {

std::string lista(const std::vector<std::string>& nomes) {
    std::string r;
    for (const std::string& n : nomes) {
        r += (r.empty() ? "" : ", ") + n;
    }
    return r;
}

// The module is the sources that do not define main: a learner's own test
// program is left out, found by its symbols whatever its file's name, and so
// is a copy of the program's pause beside it; a file with main and the
// operations in it is the module, its main left out where objcopy can
// (sem_Main), else it cannot link.
// A failure with nothing in it when the module's objects are settled, else
// why they cannot be.
Falha separa_Os_Programas(Submissao& s, const std::map<std::string, Simbolos>& simbolos, bool tira_Main) {
    const Simbolos vazio;
    auto de = [&](size_t i) -> const Simbolos& {
        const auto achou = simbolos.find(objeto_Da_Fonte(i, false));
        return achou != simbolos.end() ? achou->second : vazio;
    };
    const std::string esperado = tr("the module's operations in files without main, each defined once");
    std::vector<std::string> com_Main;
    for (size_t i = 0; i < s.fontes.size(); ++i) {
        const std::string nome = nome_Na_Submissao(s, s.fontes[i].caminho);
        if (define_Pausa(de(i)) && !define_Main(de(i)) && !define_Operacao(de(i))) {
            s.relatorio.ignorados.push_back({nome, tr("defines the program's pausa_Programa")});
        } else if (!define_Main(de(i))) {
            s.usadas.push_back(i);
        } else if (define_Operacao(de(i)) && tira_Main) {
            s.usadas.push_back(i);
            s.sem_Main.push_back(i);
        } else if (define_Operacao(de(i))) {
            return {esperado, trf("{1} defines main beside the module's operations", {nome}),
                    trf("Move main out of {1} into a file of its own, which the checks leave out: they and "
                        "the program bring their own main.",
                        {nome})};
        } else {
            com_Main.push_back(nome);
            s.relatorio.ignorados.push_back({nome, tr("defines main")});
        }
    }
    if (s.usadas.empty()) {
        return {esperado, trf("every file defines main ({1}): none is the module", {lista(com_Main)}),
                tr("Submit the module's own file, the one that defines the twelve operations, beside your "
                   "test program.")};
    }
    // A name two of the module's files define.
    std::map<std::string, std::string> donos;
    for (const size_t i : s.usadas) {
        const std::string nome = nome_Na_Submissao(s, s.fontes[i].caminho);
        for (const std::string& f : de(i).fortes) {
            const auto [dono, novo] = donos.emplace(f, nome);
            if (!novo) {
                return {esperado,
                        trf("{1} is defined twice, in {2} and in {3}", {legivel(f), dono->second, nome}),
                        trf("Keep one definition of {1}: remove the other file, or the copy in it. (A "
                            "folder's files make one submission: give each learner a folder of their own.)",
                            {legivel(f)})};
            }
        }
    }
    return {};
}

// The main beside the operations, in each object of sem_Main, made local
// to it by objcopy in the box: the checks' and the program's own main link
// instead, and the rest of the file is the module. The program's pause,
// which only that main calls, is made a weak reference, as the checks'
// server has none. A failure with nothing in it when that is done.
Falha tira_Main(const Contexto& c, Submissao& s, std::map<std::string, Simbolos>& simbolos) {
    for (const size_t i : s.sem_Main) {
        const std::string nome = nome_Na_Submissao(s, s.fontes[i].caminho);
        std::vector<bool> formas = {false};
        if (c.escolhida(ids::SANITIZADORES) && s.erros_Sanitizados[i].empty()) {
            formas.push_back(true);
        }
        for (const bool sanitizado : formas) {
            const std::string objeto = objeto_Da_Fonte(i, sanitizado);
            const std::string erro =
                compila(s.obra, Uso::Compilacao,
                        {c.ambiente.compiladores.objcopy, "--localize-symbol=main",
                         "--weaken-symbol=pausa_Programa", "--weaken-symbol=_Z14pausa_Programav", objeto});
            if (!erro.empty()) {
                return {
                    tr("the module's operations in files without main, each defined once"),
                    trf("{1} defines main beside the module's operations, which could not be left out: {2}",
                        {nome, erro.substr(0, erro.find('\n'))}),
                    trf("Move main out of {1} into a file of its own, which the checks leave out: they and "
                        "the program bring their own main.",
                        {nome})};
            }
            simbolos[objeto].definidos.erase("main");
            simbolos[objeto].fortes.erase("main");
        }
        s.relatorio.ignorados.push_back(
            {trf("main() in {1}", {nome}),
             tr("the checks and the program bring their own main; the rest of the file is the module")});
    }
    return {};
}

// The module's symbols, all its files' together: how its operations link,
// and what goes around the heap; false, the submission ended, when every
// operation is missing. Those missing are linked to stand-ins, and
// operations fails naming them once the link is known (liga).
bool liga_As_Operacoes(Contexto& c, Submissao& s, const std::map<std::string, Simbolos>& simbolos) {
    Simbolos modulo;
    for (const size_t i : s.usadas) {
        const auto achou = simbolos.find(objeto_Da_Fonte(i, false));
        if (achou != simbolos.end()) {
            modulo.definidos.insert(achou->second.definidos.begin(), achou->second.definidos.end());
            modulo.usados.insert(achou->second.usados.begin(), achou->second.usados.end());
        }
    }
    const auto nomes = simbolos.find("nomes.o");
    s.ligacao = liga_Operacoes(modulo, nomes != simbolos.end() ? &nomes->second : nullptr);
    s.contornos = contorna_O_Heap(modulo);
    if (!s.ligacao.falta.empty() && s.ligacao.ausentes.size() == static_cast<size_t>(QUANTAS_OPERACOES)) {
        para(
            c, s,
            avaliacao(ids::OPERACOES, Veredito::Falhou,
                      {{tr("the twelve operations, defined with the header's signatures"),
                        trf("not defined: {1}", {s.ligacao.falta}),
                        trf("Define {1} in the module, with the name, parameters and result the header gives "
                            "it.",
                            {s.ligacao.falta})}}),
            tr("not run: the module does not define the contract's operations"));
        return false;
    }
    const std::vector<std::string> substitutos = liga_Substitutos(s.ligacao);
    s.ligacao.opcoes.insert(s.ligacao.opcoes.end(), substitutos.begin(), substitutos.end());
    return true;
}

// What the module's objects define, call and hold, against what a deque
// module may: a failure with nothing in it when they keep to it.
Falha confere_Conduta(const Contexto& c, const Submissao& s) {
    if (c.opcoes.qualquer_Biblioteca) {
        return {};
    }
    std::vector<std::string> objetos;
    std::vector<std::string> nomes;
    for (const size_t i : s.usadas) {
        objetos.push_back(objeto_Da_Fonte(i, false));
        nomes.push_back(nome_Na_Submissao(s, s.fontes[i].caminho));
    }
    std::string erro;
    const std::vector<std::string> achados =
        confere_Permitidos(c.ambiente.compiladores, s.obra, objetos, nomes, erro);
    const std::string esperado =
        tr("the module defines its operations and its own names, and calls only what a deque needs");
    if (!erro.empty()) {
        return {esperado, erro};
    }
    if (achados.empty()) {
        return {};
    }
    std::string obtido;
    for (const std::string& a : achados) {
        obtido += (obtido.empty() ? "" : "; ") + a;
    }
    return {
        esperado, obtido,
        tr("A deque module needs allocation (malloc, calloc, realloc and free, or new and delete), printing "
           "(the printf and puts families, std::cout), string and memory functions, math, assert, abort and "
           "exit; the manual page lists them. Remove the other calls, definitions, constructors and "
           "destructors.")};
}

} // namespace

// The symbols: which files are the module, how the operations link, and
// what goes around the heap.
void confere_Simbolos(Contexto& c, Submissao& s) {
    std::vector<std::string> objetos;
    for (size_t i = 0; i < s.fontes.size(); ++i) {
        objetos.push_back(objeto_Da_Fonte(i, false));
    }
    if (s.ling == "C++") {
        objetos.push_back("nomes.o");
    }
    std::string erro;
    std::map<std::string, Simbolos> simbolos = le_Simbolos(c.ambiente.compiladores, s.obra, objetos, erro);
    if (!erro.empty()) {
        para(c, s,
             avaliacao(ids::OPERACOES, Veredito::Falhou, {{tr("the module's symbols can be read"), erro}}),
             tr("not run: the module's symbols could not be read"));
        return;
    }
    Falha separados = separa_Os_Programas(s, simbolos, !c.ambiente.compiladores.objcopy.empty());
    // The module's objects are read as the learner's compiler made them,
    // before a main beside the operations is taken out of them.
    if (Falha conduta = separados.obtido.empty() ? confere_Conduta(c, s) : Falha{}; !conduta.obtido.empty()) {
        para(c, s, avaliacao(ids::OPERACOES, Veredito::Falhou, {std::move(conduta)}),
             tr("not run: the module calls or defines what a deque module may not"));
        return;
    }
    if (separados.obtido.empty()) {
        separados = tira_Main(c, s, simbolos);
    }
    if (!separados.obtido.empty()) {
        para(c, s, avaliacao(ids::OPERACOES, Veredito::Falhou, {std::move(separados)}),
             tr("not run: the module does not link"));
        return;
    }
    if (liga_As_Operacoes(c, s, simbolos)) {
        c.com_Harness([&c, &s] { liga(c, s); });
    }
}
