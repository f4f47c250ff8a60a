#include "submissao.h"
#include "traducao.h"

#include <algorithm>
#include <iterator>

namespace {

std::vector<std::string> objetos_Do_Modulo(const Submissao& s, bool sanitizado) {
    std::vector<std::string> r;
    std::transform(s.usadas.begin(), s.usadas.end(), std::back_inserter(r),
                   [sanitizado](size_t i) { return objeto_Da_Fonte(i, sanitizado); });
    return r;
}

// Each link the checks asked for need, at once: the checks' server, with
// and without the sanitizers, and the program.
std::vector<std::function<void()>> ligacoes(const Contexto& c, Submissao& s) {
    const Compiladores& cc = c.ambiente.compiladores;
    std::vector<std::function<void()>> tarefas;
    const bool comportamento = c.precisa(Etapa::Comportamento) || c.precisa(Etapa::Programa);
    if (comportamento) {
        tarefas.emplace_back([&s, &cc] {
            s.erro_Servidor =
                compila(s.obra, Uso::Compilacao,
                        liga_Servidor(cc, false, objetos_Do_Modulo(s, false), s.ligacao.opcoes));
        });
    }
    if (c.escolhida(ids::SANITIZADORES) && s.erro_Sanitizado().empty()) {
        tarefas.emplace_back([&s, &cc] {
            s.erro_Servidor_Sanitizado =
                compila(s.obra, Uso::Compilacao,
                        liga_Servidor(cc, true, objetos_Do_Modulo(s, true), s.ligacao.opcoes));
        });
    }
    if (c.precisa(Etapa::Programa)) {
        tarefas.emplace_back([&s, &cc] {
            s.erro_Programa = compila(s.obra, Uso::Compilacao,
                                      liga_Programa(cc, objetos_Do_Modulo(s, false), s.ligacao.opcoes));
            // The program has no stand-ins: what it misses is the module's.
            if (!s.erro_Programa.empty() && !s.ligacao.ausentes.empty()) {
                s.erro_Programa = trf("not defined: {1}", {s.ligacao.falta});
            }
        });
    }
    return tarefas;
}

// operations, once the module links: a module that lacks some of them
// fails it, naming them, and its other checks run.
Avaliacao operacoes(const Submissao& s) {
    if (s.ligacao.ausentes.empty()) {
        return avaliacao(ids::OPERACOES, Veredito::Passou);
    }
    return avaliacao(
        ids::OPERACOES, Veredito::Falhou,
        {{tr("the twelve operations, defined with the header's signatures"),
          trf("not defined: {1}", {s.ligacao.falta}),
          trf("Define {1} in the module, with the name, parameters and result the header gives it.",
              {s.ligacao.falta})}});
}

} // namespace

void liga(Contexto& c, Submissao& s) {
    if (!c.erro_Harness.empty()) {
        para(c, s,
             avaliacao(ids::OPERACOES, Veredito::Falhou,
                       {{tr("the checks' own server builds with this compiler"), c.erro_Harness}}),
             tr("not run: the checks could not be built"));
        return;
    }
    em_Paralelo(*c.fila, prioridade(s), ligacoes(c, s), [&c, &s] {
        // A link the checks' server refuses says the operations are not
        // there as the checks need them (a main of its own, say).
        if (!s.erro_Servidor.empty()) {
            Avaliacao a = operacoes(s);
            a.veredito = Veredito::Falhou;
            a.falhas.push_back({tr("the module links with the checks' server"), s.erro_Servidor});
            para(c, s, std::move(a),
                 motivo_Do_Resto(s.erro_Servidor, tr("not run: the module does not link with the checks")));
            return;
        }
        junta(s, operacoes(s));
        verifica(c, s);
    });
}
