/*
 * Compiles a submission's module and decides whether its checks can go on. constroi queues the
 * tasks that compilacoes makes, and each one writes its result into its own place in the
 * Submissao. Once they have ended, depois_Da_Compilacao reads those results in a fixed order:
 * sources first, then the header, then the symbols. The first failure stops the submission through
 * para.
 */
#include "arquivos.h"
#include "submissao.h"
#include "traducao.h"

namespace {

// Only the first source that failed is reported, in the order of fontes and not in the order the
// compiles ended. Errors of the sanitized builds are not judged here.
void depois_Da_Compilacao(Contexto& c, Submissao& s) {
    for (size_t i = 0; i < s.fontes.size(); ++i) {
        if (s.erros_Simples[i].empty()) {
            continue;
        }
        const std::string nome = nome_Na_Submissao(s, s.fontes[i].caminho);
        const std::string como =
            linguagem(s.obra.fontes[i]) == "C"
                ? trf("{1} compiles as C with {2}, without errors", {nome, c.ambiente.compiladores.cc[0]})
                : trf("{1} compiles as C++ with {2}, without errors", {nome, c.ambiente.compiladores.cxx[0]});
        para(c, s, avaliacao(ids::COMPILA, Veredito::Falhou, {{como, primeiro_Erro(s.erros_Simples[i])}}),
             motivo_Do_Resto(s.erros_Simples[i], tr("not run: the module does not compile")));
        return;
    }
    junta(s, avaliacao(ids::COMPILA, Veredito::Passou));
    // The signatures' error is the one shown when both probes failed, while the reason given for
    // the remaining checks is drawn from both texts.
    if (!s.erro_Assinaturas.empty() || !s.erro_Nomes.empty()) {
        para(c, s,
             avaliacao(
                 ids::OPERACOES, Veredito::Falhou,
                 {{tr("the header declares the twelve operations and the record as the contract has them"),
                   primeiro_Erro(!s.erro_Assinaturas.empty() ? s.erro_Assinaturas : s.erro_Nomes)}}),
             motivo_Do_Resto(s.erro_Assinaturas + s.erro_Nomes,
                             tr("not run: the header does not declare the contract's operations")));
        return;
    }
    confere_Simbolos(c, s);
}

// Every compile of the module at once, each source alone, with and without
// the sanitizers, and the header's probes.
std::vector<std::function<void()>> compilacoes(const Contexto& c, Submissao& s) {
    const Compiladores& cc = c.ambiente.compiladores;
    const bool com_Sanitizadores = c.escolhida(ids::SANITIZADORES);
    const size_t n = s.fontes.size();
    // The vectors get their full size before a task exists, so parallel tasks write to separate
    // elements and nothing is reallocated under them.
    s.erros_Simples.assign(n, {});
    s.erros_Sanitizados.assign(n, {});
    s.previos_Simples.assign(n, {});
    s.previos_Sanitizados.assign(n, {});
    // A C++ module of two sources with sanitizers makes 2 + 2 * 4 = 10 tasks; a C module of one
    // source without them makes 2. The tasks refer to s and the compilers, which must outlive
    // them.
    std::vector<std::function<void()>> tarefas = {
        [&s, &cc] { s.erro_Assinaturas = compila(s.obra, Uso::Compilacao, confere_Assinaturas(cc)); },
    };
    if (s.ling == "C++") {
        tarefas.emplace_back(
            [&s, &cc] { s.erro_Nomes = compila(s.obra, Uso::Compilacao, compila_Nomes(cc)); });
    }
    for (size_t i = 0; i < n; ++i) {
        tarefas.emplace_back([&s, &cc, i] {
            s.erros_Simples[i] = compila(s.obra, Uso::Compilacao, compila_Modulo(cc, s.obra, i, false));
        });
        // The sanitized entries then stay empty, which here means not compiled rather than without
        // errors.
        if (!com_Sanitizadores) {
            continue;
        }
        tarefas.emplace_back([&s, &cc, i] {
            s.erros_Sanitizados[i] = compila(s.obra, Uso::Compilacao, compila_Modulo(cc, s.obra, i, true));
        });
        // Both ways preprocessed: a module that reads otherwise under the
        // sanitizers would hide from them what it does without.
        auto previa = [&s, &cc, i](bool sanitizado) {
            // i and sanitizado are copied, because the task runs after this loop has moved on.
            return [&s, &cc, i, sanitizado] {
                const std::vector<std::string> comando = preprocessa_Modulo(cc, s.obra, i, sanitizado);
                if (compila(s.obra, Uso::Compilacao, comando).empty()) {
                    std::string& destino = sanitizado ? s.previos_Sanitizados[i] : s.previos_Simples[i];
                    destino = le(s.obra.pasta + "/" + comando.back()).value_or("");
                }
            };
        };
        tarefas.emplace_back(previa(false));
        tarefas.emplace_back(previa(true));
    }
    return tarefas;
}

} // namespace

void constroi(Contexto& c, Submissao& s) {
    em_Paralelo(*c.fila, prioridade(s), compilacoes(c, s), [&c, &s] { depois_Da_Compilacao(c, s); });
}
