// deque-check: holds a learner's own deque module to this module's
// contract. It never runs the learner's code itself: it builds the module
// in a box with the checks' server and with the program's own main.cpp,
// and runs each check's calls in a box of its own (caixa.h), one call at a
// time over a protocol (protocolo.h), keeping the model, the expected
// values and every verdict in its own process.
//
// Every compile, link and check of every submission is a task of one queue
// (fila.h), run by as many workers as -j says, the first submissions'
// first; each submission goes through the steps of etapas/ in turn.
#include "ambiente.h"
#include "aprendizes.h"
#include "arquivos.h"
#include "erros.h"
#include "idioma.h"
#include "listagem.h"
#include "nota.h"
#include "opcoes.h"
#include "relatorio.h"
#include "saidas.h"
#include "semelhanca.h"
#include "submissao.h"
#include "traducao.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

#ifndef DEQUE_CHECK_VERSAO
#define DEQUE_CHECK_VERSAO "0"
#endif

namespace {

// The code the class was handed (--starter), read before any learner is
// checked, so that a wrong path costs nothing.
std::string inicial_Da_Turma(const Opcoes& o) {
    std::string erro;
    std::string inicial = o.inicial.empty() ? "" : le_Inicial(o.inicial, erro);
    if (!erro.empty()) {
        erro_Fatal(trf("--starter: {1}", {erro}));
    }
    return inicial;
}

// The modules compared once each is built, so that a learner's own test
// program is not part of theirs; a failure to compare is warned of.
void compara_A_Turma(const std::vector<std::unique_ptr<Submissao>>& todas, const Ambiente& a,
                     const std::string& inicial, Relatorio& r, std::string& erro) {
    Comparacao comparacao;
    r.comparadas = compara_Modulos(todas, a, inicial, comparacao, erro);
    r.semelhantes = std::move(comparacao.pares);
    r.da_Referencia = std::move(comparacao.da_Referencia);
    r.fora_Da_Comparacao = std::move(comparacao.deixados);
}

} // namespace

int main(int argc, char** argv) {
    idioma::escolhe(argc, argv);
    prepara_O_Processo();
    Contexto c;
    c.opcoes = le_Opcoes(argc, argv);
    if (c.opcoes.lista_Politica) {
        (void)std::fputs((c.opcoes.json ? politica_Em_Json() : politica_Em_Texto()).c_str(), stdout);
        return 0;
    }
    c.parametros.semente = c.opcoes.semente;
    c.parametros.passos = c.opcoes.passos;
    c.parametros.rol = ao_Acaso();
    Ambiente& a = c.ambiente;
    acha_Os_Dados(a);
    std::vector<Sem_Aprendiz> sem_Aprendiz;
    std::vector<std::unique_ptr<Submissao>> todas = submissoes(c.opcoes, sem_Aprendiz);
    const std::string inicial = inicial_Da_Turma(c.opcoes);
    const bool precisa_C =
        std::any_of(todas.begin(), todas.end(), [](const auto& s) { return s->ling == "C"; });
    prepara_Ambiente(a, c.opcoes, todas.size(), precisa_C);

    c.total = todas.size();
    c.progresso = todas.size() > 1 && isatty(STDERR_FILENO) != 0;
    {
        Fila fila(a.simultaneas);
        c.fila = &fila;
        constroi_Harness(c);
        for (const std::unique_ptr<Submissao>& s : todas) {
            Submissao* sub = s.get();
            fila.empurra(prioridade(*sub), [&c, sub] { prepara(c, *sub); });
        }
        fila.espera();
    }
    Relatorio relatorio;
    std::string erro_Semelhanca;
    if (!a.semelhanca.empty()) {
        compara_A_Turma(todas, a, inicial, relatorio, erro_Semelhanca);
    }
    if (c.progresso) {
        (void)std::fprintf(stderr, "\r\033[K");
    }
    apaga_Tudo(a.scratch);
    if (!erro_Semelhanca.empty()) {
        aviso(erro_Semelhanca);
    }

    relatorio.versao = DEQUE_CHECK_VERSAO;
    relatorio.isolamento = isolamento().descricao;
    relatorio.garantias = isolamento().garantias;
    for (const std::unique_ptr<Submissao>& s : todas) {
        Relatorio_Submissao& rel = s->relatorio;
        rel.aprendiz = aprendiz_De(s->arquivo);
        pontua(rel, c.opcoes.pesos);
        relatorio.submissoes.push_back(std::move(rel));
    }
    nomes_Unicos(relatorio.submissoes);
    relatorio.sem_Aprendiz = std::move(sem_Aprendiz);
    escreve_Relatorio(c.opcoes, relatorio);
    // The learners' files name no directory of this host.
    escreve_Para_A_Turma(c.opcoes, relatorio, pastas_Do_Host(a));
    return todas_Passaram(relatorio) ? 0 : 1;
}
