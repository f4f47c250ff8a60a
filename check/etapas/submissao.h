// A submission's way through the pipeline, and the run it is part of.
// Each step is a file of this folder and hands the submission on to the
// next, through the queue: prepara copies its files, compila.cpp builds them,
// simbolos reads which files are the module and how its operations link,
// liga links it with the checks and the program, verifica runs the checks
// and sanitizadores runs them again under the sanitizers. A step that
// cannot go on ends the submission through para(), which says why the
// rest is skipped. Once every submission is done, compara compares their
// modules with each other.
#ifndef SUBMISSAO_H
#define SUBMISSAO_H

#include "ambiente.h"
#include "caixa.h"
#include "construcao.h"
#include "fila.h"
#include "ligacao.h"
#include "opcoes.h"
#include "registro.h"
#include "relatorio.h"
#include "semelhanca.h"
#include "sessao.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Relogio = std::chrono::steady_clock;

// One run's state, which every step reads.
struct Contexto {
    Opcoes opcoes;
    Parametros parametros;
    Ambiente ambiente;
    Fila* fila = nullptr;
    // deque-check's own objects, built once: the links wait for them.
    std::mutex m_Harness;
    bool harness_Pronto = false;
    std::string erro_Harness;
    std::vector<std::function<void()>> esperando_Harness;
    std::atomic<unsigned> prontas{0};
    size_t total = 0;
    bool progresso = false;

    // Whether the command line asks for the check, or for one of the kind.
    bool escolhida(const char* id) const;
    bool precisa(Etapa etapa) const;
    // Asked for, or one whose verdict a check asked for counts on: those
    // run, and those asked for are reported.
    bool deve_Rodar(const Verificacao& v) const;
    // When the harness is built (at once if it is).
    void com_Harness(std::function<void()> f);
};

// A file of a submission, as read.
struct Lido {
    std::string caminho;
    std::string texto;
};

struct Submissao {
    std::string arquivo; // as shown: the learner's folder, or the file given
    std::string ling;    // "C++" when any of its sources is C++
    std::vector<Lido> fontes;
    std::vector<Lido> cabecalhos;
    std::string erro_Leitura;
    std::vector<std::pair<std::string, std::string>> deixados; // left out, and why
    size_t indice = 0;
    Relatorio_Submissao relatorio;

    Relogio::time_point inicio;
    std::unique_ptr<Usuario> usuario;
    Obra obra;
    // The build's steps, as they end; per source where each is compiled alone.
    std::vector<std::string> erros_Simples, erros_Sanitizados, previos_Simples, previos_Sanitizados;
    std::string erro_Assinaturas, erro_Nomes;
    std::vector<size_t> usadas;   // the sources whose objects are the module: not those that define main
    std::vector<size_t> sem_Main; // those of usadas whose main beside the operations is left out
    std::vector<std::string> contornos;
    Ligacao ligacao;
    std::string erro_Servidor, erro_Servidor_Sanitizado, erro_Programa;
    // The first of erros_Sanitizados, empty when every source built.
    std::string erro_Sanitizado() const {
        const auto e = std::find_if(erros_Sanitizados.begin(), erros_Sanitizados.end(),
                                    [](const std::string& x) { return !x.empty(); });
        return e == erros_Sanitizados.end() ? std::string() : *e;
    }
    // The checks, as they end.
    std::mutex m;
    std::vector<Avaliacao> feitos;
    // What the checks found out of their verdicts, by check: a sanitizer's
    // finding in the replays of their shortest failing sequences, and that
    // they ran out of their time.
    std::map<const Verificacao*, std::string> achados;
    std::map<const Verificacao*, bool> expiradas;
    // A run of the module ran out of its time: its plain runs from then on
    // get less, as a module that hangs once mostly hangs again, and a check
    // whose calls return needs a few milliseconds.
    std::atomic<bool> travou{false};
};

// A check's verdict, by its id, or from what its calls found.
Avaliacao avaliacao(const char* id, Veredito v, std::vector<Falha> falhas = {});
Avaliacao avaliacao_De(const Verificacao& v, Falhas falhas);

// A submission's tasks run before those of the submissions after it.
inline long prioridade(const Submissao& s) { return static_cast<long>(s.indice); }

// A verdict, as its check ends.
void junta(Submissao& s, Avaliacao r);

// The end of a submission: its last verdict, if it has one, then every
// check not run is skipped for motivo_Do_Resto, and its report is made.
void para(Contexto& c, Submissao& s, std::optional<Avaliacao> ultimo, const std::string& motivo_Do_Resto);

// The name a file is shown by in its learner's report: its path inside the
// submission.
std::string nome_Na_Submissao(const Submissao& s, const std::string& caminho);

// The modules compared with each other and with the project's own
// (semelhanca.h), each by its sources but a learner's own test program,
// without the lines of inicial, the code the class was handed.
bool compara_Modulos(const std::vector<std::unique_ptr<Submissao>>& todas, const Ambiente& a,
                     const std::string& inicial, Comparacao& c, std::string& erro);

// The box of a check's server, with the module built with the sanitizers
// or without.
Servidor servidor_De(const Submissao& s, bool sanitizado, int segundos);
// The processor seconds of each of the module's next runs without the
// sanitizers: the run's own, or SEGUNDOS_DEPOIS_DE_TRAVAR once one of them
// ran out of its time. No fewer than a replay's real time
// (SEGUNDOS_DO_REPLAY), which then still ends a replay that hangs first,
// as it did before; the runs under the sanitizers, slow to start, keep
// theirs.
constexpr int SEGUNDOS_DEPOIS_DE_TRAVAR = 2;
int segundos_De(const Contexto& c, const Submissao& s);
// Whether the module's build with the sanitizers can serve its checks.
bool sanitizavel(const Submissao& s);

// A check's calls on a module, to its verdict; expirou, where given, says
// whether it ended by running out of its time.
Falhas roda(const Verificacao& v, Modulo& m, const Parametros& p, bool* expirou = nullptr);

// The steps.
void prepara(Contexto& c, Submissao& s);
void constroi(Contexto& c, Submissao& s);
void confere_Simbolos(Contexto& c, Submissao& s);
void liga(Contexto& c, Submissao& s);
void verifica(Contexto& c, Submissao& s);
void sanitizadores(Contexto& c, Submissao& s);

// deque-check's own objects, built once for the run, which the links wait
// for.
void constroi_Harness(Contexto& c);

#endif // SUBMISSAO_H
