// deque-check: holds a learner's own deque module to this module's
// contract. It never runs the learner's code itself: it builds the module
// in a box with the checks' server and with the program's own main.cpp,
// and runs each check's calls in a box of its own (caixa.h), one call at a
// time over a protocol (protocolo.h), keeping the model, the expected
// values and every verdict in its own process.
//
// Every compile, link and check of every submission is a task of one
// queue, run by as many workers as -j says, the first submissions' first.
#include "arquivos.h"
#include "caixa/caixa.h"
#include "caixa/listagem.h"
#include "construcao.h"
#include "idioma.h"
#include "nota.h"
#include "opcoes.h"
#include "relatorio.h"
#include "saidas.h"
#include "semelhanca.h"
#include "sessao.h"
#include "traducao.h"
#include "verificacoes.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <sched.h>
#include <set>
#include <sstream>
#include <sys/random.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#ifndef DEQUE_CHECK_VERSAO
#define DEQUE_CHECK_VERSAO "0"
#endif
// From the program's directory to its files.
#ifndef DEQUE_CHECK_DADOS
#define DEQUE_CHECK_DADOS "../share/deque-check"
#endif

namespace {

using Relogio = std::chrono::steady_clock;

// --- The queue.

class Fila {
public:
    explicit Fila(unsigned trabalhadores) {
        for (unsigned i = 0; i < trabalhadores; ++i) {
            fios_.emplace_back([this] { trabalha(); });
        }
    }
    ~Fila() {
        {
            std::lock_guard<std::mutex> trava(m_);
            fim_ = true;
        }
        cv_.notify_all();
        for (std::thread& f : fios_) {
            f.join();
        }
    }
    Fila(const Fila&) = delete;
    Fila& operator=(const Fila&) = delete;

    // Lower prioridade runs first; equal ones in the order they came.
    void empurra(long prioridade, std::function<void()> tarefa) {
        {
            std::lock_guard<std::mutex> trava(m_);
            tarefas_.push({prioridade, ++ordem_, std::move(tarefa)});
            ++pendentes_;
        }
        cv_.notify_one();
    }
    // Until every task has run, those that tasks pushed included.
    void espera() {
        std::unique_lock<std::mutex> trava(m_);
        vazia_.wait(trava, [&] { return pendentes_ == 0; });
    }

private:
    struct Tarefa {
        long prioridade;
        unsigned long ordem;
        std::function<void()> corre;
        bool operator<(const Tarefa& o) const {
            return prioridade != o.prioridade ? prioridade > o.prioridade : ordem > o.ordem;
        }
    };
    void trabalha() {
        for (;;) {
            Tarefa t;
            {
                std::unique_lock<std::mutex> trava(m_);
                cv_.wait(trava, [&] { return fim_ || !tarefas_.empty(); });
                if (tarefas_.empty()) {
                    return;
                }
                t = tarefas_.top();
                tarefas_.pop();
            }
            t.corre();
            std::lock_guard<std::mutex> trava(m_);
            if (--pendentes_ == 0) {
                vazia_.notify_all();
            }
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::condition_variable vazia_;
    std::priority_queue<Tarefa> tarefas_;
    unsigned long ordem_ = 0;
    unsigned long pendentes_ = 0;
    bool fim_ = false;
    std::vector<std::thread> fios_;
};

// Tasks that run at once, then what follows them, once the last is done.
void em_Paralelo(Fila& fila, long prioridade, std::vector<std::function<void()>> tarefas,
                 std::function<void()> depois) {
    if (tarefas.empty()) {
        depois();
        return;
    }
    auto faltam = std::make_shared<std::atomic<size_t>>(tarefas.size());
    auto seguinte = std::make_shared<std::function<void()>>(std::move(depois));
    for (std::function<void()>& t : tarefas) {
        fila.empurra(prioridade, [t = std::move(t), faltam, seguinte] {
            t();
            if (--*faltam == 0) {
                (*seguinte)();
            }
        });
    }
}

// --- One run's state.

struct Contexto {
    Opcoes opcoes;
    Parametros parametros;
    std::string dados;   // deque-check's files, as installed
    std::string scratch; // this run's directory
    std::string copia;   // deque-check's files copied there, which every box may read
    Compiladores compiladores;
    std::string transcricao;
    Fila* fila = nullptr;
    // deque-check's own objects, built once: the links wait for them.
    std::mutex m_Harness;
    bool harness_Pronto = false;
    std::string erro_Harness;
    std::vector<std::function<void()>> esperando_Harness;
    std::atomic<unsigned> prontas{0};
    size_t total = 0;
    bool progresso = false;

    bool escolhida(const char* id) const {
        const std::vector<std::string>& so = opcoes.so;
        return so.empty() || std::find(so.begin(), so.end(), id) != so.end();
    }
    bool precisa(Tipo tipo) const {
        const std::vector<Verificacao>& todas = verificacoes();
        return std::any_of(todas.begin(), todas.end(),
                           [&](const Verificacao& v) { return v.tipo == tipo && escolhida(v.id); });
    }
    // When the harness is built (at once if it is).
    void com_Harness(std::function<void()> f) {
        {
            std::lock_guard<std::mutex> trava(m_Harness);
            if (!harness_Pronto) {
                esperando_Harness.push_back(std::move(f));
                return;
            }
        }
        f();
    }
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
    std::string erro_Assinaturas, erro_Nomes, erro_Simbolos;
    std::string erro_Sanitizado; // the first of erros_Sanitizados
    std::vector<size_t> usadas;  // the sources whose objects are the module: not those that define main
    std::vector<std::string> contornos;
    Ligacao ligacao;
    std::string erro_Servidor, erro_Servidor_Sanitizado, erro_Programa;
    // The checks, as they end.
    std::mutex m;
    std::vector<Resultado_Verificacao> feitos;
};

Resultado_Verificacao resultado(const char* id, Veredito v, std::vector<Falha> falhas = {}) {
    Resultado_Verificacao r;
    r.verificacao = procura_Verificacao(id);
    r.veredito = v;
    r.falhas = std::move(falhas);
    return r;
}

Resultado_Verificacao de_Resultado(const Verificacao& v, Resultado falhas) {
    Resultado_Verificacao r;
    r.verificacao = &v;
    r.veredito = falhas.empty() ? Veredito::Passou : Veredito::Falhou;
    r.falhas = std::move(falhas);
    return r;
}

long prioridade(const Submissao& s) { return static_cast<long>(s.indice); }

// --- The last step of a submission.

void conclui(Contexto& c, Submissao& s, const std::string& motivo_Do_Resto) {
    Relatorio_Submissao& rel = s.relatorio;
    std::vector<Resultado_Verificacao> feitos;
    {
        std::lock_guard<std::mutex> trava(s.m);
        feitos = s.feitos;
    }
    for (const Verificacao& v : verificacoes()) {
        const bool feito = std::any_of(feitos.begin(), feitos.end(),
                                       [&](const Resultado_Verificacao& r) { return r.verificacao == &v; });
        if (!feito) {
            feitos.push_back(resultado(v.id, Veredito::Pulou, {{"", motivo_Do_Resto}}));
        }
    }
    for (Resultado_Verificacao& r : feitos) {
        const std::string id = r.verificacao->id;
        // A failed build is always told, as it explains the rest.
        if (c.escolhida(r.verificacao->id) ||
            ((id == "compiles" || id == "operations") && r.veredito == Veredito::Falhou)) {
            rel.resultados.push_back(std::move(r));
        }
    }
    std::sort(rel.resultados.begin(), rel.resultados.end(), [](const auto& a, const auto& b) {
        return a.verificacao - &verificacoes()[0] < b.verificacao - &verificacoes()[0];
    });
    rel.segundos = std::chrono::duration<double>(Relogio::now() - s.inicio).count();
    if (!s.obra.pasta.empty()) {
        apaga_Tudo(s.obra.pasta);
    }
    s.usuario.reset();
    const unsigned n = ++c.prontas;
    if (c.progresso) {
        std::fputs(("\rdeque-check: " +
                    trf("{1} of {2} learners checked", {std::to_string(n), std::to_string(c.total)}))
                       .c_str(),
                   stderr);
        std::fflush(stderr);
    }
}

// --- Running the checks.

Servidor servidor_De(const Submissao& s, bool sanitizado, int segundos) {
    Servidor servidor;
    servidor.pasta = s.obra.pasta;
    servidor.programa = std::string(PROGRAMAS) + (sanitizado ? "/verifica-asan" : "/verifica");
    servidor.uso = sanitizado ? Uso::Sanitizada : Uso::Verificacao;
    servidor.usuario = s.usuario.get();
    servidor.segundos = segundos;
    servidor.modulo_C = s.ling == "C";
    return servidor;
}

// A check's calls on a module, to its verdict.
Resultado roda(const Verificacao& v, Modulo_Remoto& m, const Parametros& p) {
    Resultado r;
    Fim fim;
    if (!m.lote([&](Modulo& lote) { r = v.corre(lote, p); }, fim)) {
        r = {{tr("every call returns"), fim.o_Que, fim.dica}};
    }
    return r;
}

// A check on a server of its own, which must end quietly.
Resultado roda(const Contexto& c, const Submissao& s, const Verificacao& v) {
    Modulo_Remoto m(servidor_De(s, false, c.opcoes.segundos));
    Resultado r = roda(v, m, c.parametros);
    if (const std::string depois = m.encerra(); !depois.empty() && r.empty()) {
        r = {{tr("the module's process ends quietly after its last call"), depois}};
    }
    return r;
}

// Every behavioural check again, in one process of the module built with
// the sanitizers, but those that already failed without them: the first
// finding, or verdict that differs, is the sanitizers' failure.
Resultado_Verificacao sob_Sanitizadores(const Contexto& c, const Submissao& s) {
    std::vector<const Verificacao*> passaram;
    std::map<const Verificacao*, bool> rodadas;
    for (const Resultado_Verificacao& r : s.feitos) {
        rodadas[r.verificacao] = r.veredito == Veredito::Passou;
    }
    for (const Verificacao& v : verificacoes()) {
        const auto feita = rodadas.find(&v);
        if (v.corre != nullptr && (feita == rodadas.end() || feita->second)) {
            passaram.push_back(&v);
        }
    }
    // The long random run is the slow part under the sanitizers: a quarter
    // of it.
    Parametros p = c.parametros;
    p.passos = std::max(1, p.passos / 4);
    Modulo_Remoto m(servidor_De(s, true, c.opcoes.segundos * static_cast<int>(passaram.size() + 1)));
    for (const Verificacao* v : passaram) {
        m.novo_Prazo(segundos_Reais(c.opcoes.segundos));
        const size_t antes = m.diagnostico().size();
        const Resultado r = roda(*v, m, p);
        const std::string achado = achado_Dos_Sanitizadores(m.diagnostico().substr(antes), s.obra.fontes);
        if (!achado.empty()) {
            return resultado("sanitizers", Veredito::Falhou, {{tr("no finding of the sanitizers"), achado}});
        }
        if (!r.empty()) {
            const bool sem_Eles = rodadas.count(v) != 0;
            return resultado(
                "sanitizers", Veredito::Falhou,
                {{sem_Eles ? tr("the same verdicts with and without the sanitizers")
                           : tr("every check passes under them"),
                  sem_Eles ? trf("{1} fails under the sanitizers only: {2}", {v->id, r[0].obtido})
                           : trf("{1} fails: {2}", {v->id, r[0].obtido})}});
        }
    }
    if (const std::string depois = m.encerra(); !depois.empty()) {
        const std::string achado = achado_Dos_Sanitizadores(m.diagnostico(), s.obra.fontes);
        return resultado("sanitizers", Veredito::Falhou,
                         {{achado.empty() ? tr("the module's process ends quietly after its last call")
                                          : tr("no finding of the sanitizers"),
                           achado.empty() ? depois : achado}});
    }
    return resultado("sanitizers", Veredito::Passou);
}

// The first line where got and expected differ, for the transcript.
std::vector<Falha> compara_Transcricao(const std::string& obtida, const std::string& esperada) {
    std::stringstream o(obtida);
    std::stringstream e(esperada);
    for (int n = 1;; ++n) {
        std::string lo;
        std::string le_;
        const bool tem_O = static_cast<bool>(std::getline(o, lo));
        const bool tem_E = static_cast<bool>(std::getline(e, le_));
        if (!tem_O && !tem_E) {
            return {{tr("the transcript's trailing line end"), tr("a last line without its line end")}};
        }
        if (tem_O != tem_E || lo != le_) {
            return {{trf("line {1}: {2}",
                         {std::to_string(n), tem_E ? cita(le_) : tr("(the end of the transcript)")}),
                     trf("line {1}: {2}",
                         {std::to_string(n), tem_O ? cita(lo) : tr("(the end of the output)")})}};
        }
    }
}

// main.cpp with the module, against the golden transcript.
Resultado transcricao(const Contexto& c, const Submissao& s) {
    Corrida corrida;
    corrida.uso = Uso::Programa;
    corrida.comando = {std::string(PROGRAMAS) + "/programa"};
    corrida.pasta = s.obra.pasta;
    corrida.usuario = s.usuario.get();
    corrida.segundos = c.opcoes.segundos;
    const Execucao r = executa(corrida);
    const Perfil& p = perfil(Uso::Programa);
    std::string morte;
    if (!r.iniciou) {
        morte = trf("could not start: {1}", {r.erros});
    } else if (r.expirou) {
        morte = trf("killed after {1} s of real time{2}",
                    {std::to_string(segundos_Reais(c.opcoes.segundos)), ""});
    } else if (r.transbordou) {
        morte = trf("printed more than {1} MiB; killed", {std::to_string(p.saida >> 20U)});
    } else if (r.sem_Memoria) {
        morte = trf("ran out of its {1} MiB of memory{2}", {std::to_string(p.memoria >> 20U), ""});
    } else if (r.sinal == SIGXCPU) {
        morte = trf("killed after {1} s{2}", {std::to_string(c.opcoes.segundos), ""});
    } else if (r.sinal != 0) {
        morte = descreve_Sinal(r.sinal);
    }
    if (!morte.empty()) {
        return {{tr("the program runs to its end"), morte}};
    }
    if (r.saida != c.transcricao) {
        std::vector<Falha> f = compara_Transcricao(r.saida, c.transcricao);
        if (r.codigo != 0 || !r.erros.empty()) {
            f[0].obtido += r.erros.empty()
                               ? trf(" (exit status {1})", {std::to_string(r.codigo)})
                               : trf(" (exit status {1}: {2})",
                                     {std::to_string(r.codigo), cita(r.erros.substr(0, r.erros.find('\n')))});
        }
        return f;
    }
    if (r.codigo != 0) {
        return {{tr("exit status 0"), trf("exit status {1}", {std::to_string(r.codigo)})}};
    }
    return {};
}

void junta(Submissao& s, Resultado_Verificacao r) {
    std::lock_guard<std::mutex> trava(s.m);
    s.feitos.push_back(std::move(r));
}

void verifica(Contexto& c, Submissao& s) {
    std::vector<std::function<void()>> tarefas;
    for (const Verificacao& v : verificacoes()) {
        if (!c.escolhida(v.id) || v.corre == nullptr) {
            continue;
        }
        if (v.tipo == Tipo::Programa) {
            tarefas.emplace_back([&c, &s, &v] {
                Resultado r = s.erro_Programa.empty()
                                  ? transcricao(c, s)
                                  : Resultado{{tr("main.cpp links with the module"), s.erro_Programa}};
                if (r.empty()) {
                    r = roda(c, s, v);
                }
                junta(s, de_Resultado(v, std::move(r)));
            });
        } else if (v.corre == verificacao::memoria && !s.contornos.empty()) {
            junta(s,
                  de_Resultado(v, {{tr("every allocation through the heap (malloc, calloc, realloc, free, "
                                       "new, delete), which the checks count"),
                                    trf("the module calls {1}, which goes around it", {s.contornos[0]})}}));
        } else {
            tarefas.emplace_back([&c, &s, &v] { junta(s, de_Resultado(v, roda(c, s, v))); });
        }
    }
    em_Paralelo(*c.fila, prioridade(s), std::move(tarefas), [&c, &s] {
        if (!c.escolhida("sanitizers")) {
            conclui(c, s, tr("not run"));
            return;
        }
        if (!s.erro_Sanitizado.empty()) {
            junta(s, resultado("sanitizers", Veredito::Pulou,
                               {{"", trf("not run: the compiler cannot build with the sanitizers: {1}",
                                         {s.erro_Sanitizado.substr(0, s.erro_Sanitizado.find('\n'))})}}));
        } else if (s.previos_Simples != s.previos_Sanitizados) {
            std::string diferenca;
            for (size_t i = 0; i < s.previos_Simples.size() && diferenca.empty(); ++i) {
                diferenca = difere_Com_Sanitizadores(s.previos_Simples[i], s.previos_Sanitizados[i]);
            }
            junta(s, resultado("sanitizers", Veredito::Falhou,
                               {{tr("the module compiles to the same code with and without the sanitizers"),
                                 diferenca}}));
        } else if (!s.erro_Servidor_Sanitizado.empty()) {
            junta(s, resultado("sanitizers", Veredito::Falhou,
                               {{tr("the module links with the sanitizers"), s.erro_Servidor_Sanitizado}}));
        } else {
            // After the checks without them, whose verdicts it needs.
            c.fila->empurra(prioridade(s), [&c, &s] {
                junta(s, sob_Sanitizadores(c, s));
                conclui(c, s, tr("not run"));
            });
            return;
        }
        conclui(c, s, tr("not run"));
    });
}

// --- Building.

std::vector<std::string> objetos_Do_Modulo(const Submissao& s, bool sanitizado) {
    std::vector<std::string> r;
    for (const size_t i : s.usadas) {
        r.push_back(objeto_Da_Fonte(i, sanitizado));
    }
    return r;
}

void liga(Contexto& c, Submissao& s) {
    if (!c.erro_Harness.empty()) {
        junta(s, resultado("operations", Veredito::Falhou,
                           {{tr("the checks' own server builds with this compiler"), c.erro_Harness}}));
        conclui(c, s, tr("not run: the checks could not be built"));
        return;
    }
    const Compiladores& cc = c.compiladores;
    std::vector<std::function<void()>> tarefas;
    const bool comportamento = c.precisa(Tipo::Comportamento) || c.precisa(Tipo::Programa);
    if (comportamento) {
        tarefas.emplace_back([&s, &cc] {
            s.erro_Servidor =
                compila(s.obra, Uso::Compilacao,
                        liga_Servidor(cc, false, objetos_Do_Modulo(s, false), s.ligacao.opcoes));
        });
    }
    if (c.escolhida("sanitizers") && s.erro_Sanitizado.empty()) {
        tarefas.emplace_back([&s, &cc] {
            s.erro_Servidor_Sanitizado =
                compila(s.obra, Uso::Compilacao,
                        liga_Servidor(cc, true, objetos_Do_Modulo(s, true), s.ligacao.opcoes));
        });
    }
    if (c.precisa(Tipo::Programa)) {
        tarefas.emplace_back([&s, &cc] {
            s.erro_Programa = compila(s.obra, Uso::Compilacao,
                                      liga_Programa(cc, objetos_Do_Modulo(s, false), s.ligacao.opcoes));
        });
    }
    em_Paralelo(*c.fila, prioridade(s), std::move(tarefas), [&c, &s] {
        // A link the checks' server refuses says the operations are not
        // there as the checks need them (a main of its own, say).
        if (!s.erro_Servidor.empty()) {
            junta(s, resultado("operations", Veredito::Falhou,
                               {{tr("the module links with the checks' server"), s.erro_Servidor}}));
            conclui(
                c, s,
                motivo_Do_Resto(s.erro_Servidor, tr("not run: the module does not link with the checks")));
            return;
        }
        junta(s, resultado("operations", Veredito::Passou));
        verifica(c, s);
    });
}

// The name a file is shown by in its learner's report: its path inside the
// submission.
std::string nome_Na_Submissao(const Submissao& s, const std::string& caminho) {
    return caminho.size() > s.arquivo.size() + 1 && caminho.compare(0, s.arquivo.size(), s.arquivo) == 0 &&
                   caminho[s.arquivo.size()] == '/'
               ? caminho.substr(s.arquivo.size() + 1)
               : base(caminho);
}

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
// operations in it is the module, and cannot link.
// A failure with nothing in it when the module's objects are settled, else
// why they cannot be.
Falha separa_Os_Programas(Submissao& s, const std::map<std::string, Simbolos>& simbolos) {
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

void depois_Da_Compilacao(Contexto& c, Submissao& s) {
    for (size_t i = 0; i < s.fontes.size(); ++i) {
        if (s.erros_Simples[i].empty()) {
            continue;
        }
        const std::string nome = nome_Na_Submissao(s, s.fontes[i].caminho);
        const std::string como =
            linguagem(s.obra.fontes[i]) == "C"
                ? trf("{1} compiles as C with {2}, without errors", {nome, c.compiladores.cc[0]})
                : trf("{1} compiles as C++ with {2}, without errors", {nome, c.compiladores.cxx[0]});
        junta(s, resultado("compiles", Veredito::Falhou, {{como, s.erros_Simples[i]}}));
        conclui(c, s, motivo_Do_Resto(s.erros_Simples[i], tr("not run: the module does not compile")));
        return;
    }
    junta(s, resultado("compiles", Veredito::Passou));
    if (!s.erro_Assinaturas.empty() || !s.erro_Nomes.empty()) {
        junta(s,
              resultado(
                  "operations", Veredito::Falhou,
                  {{tr("the header declares the twelve operations and the record as the contract has them"),
                    !s.erro_Assinaturas.empty() ? s.erro_Assinaturas : s.erro_Nomes}}));
        conclui(c, s,
                motivo_Do_Resto(s.erro_Assinaturas + s.erro_Nomes,
                                tr("not run: the header does not declare the contract's operations")));
        return;
    }
    // The symbols: which files are the module, how the operations link,
    // and what goes around the heap.
    std::vector<std::string> objetos;
    for (size_t i = 0; i < s.fontes.size(); ++i) {
        objetos.push_back(objeto_Da_Fonte(i, false));
    }
    if (s.ling == "C++") {
        objetos.push_back("nomes.o");
    }
    const std::map<std::string, Simbolos> simbolos =
        le_Simbolos(c.compiladores, s.obra, objetos, s.erro_Simbolos);
    if (!s.erro_Simbolos.empty()) {
        junta(s, resultado("operations", Veredito::Falhou,
                           {{tr("the module's symbols can be read"), s.erro_Simbolos}}));
        conclui(c, s, tr("not run: the module's symbols could not be read"));
        return;
    }
    Falha separados = separa_Os_Programas(s, simbolos);
    if (!separados.obtido.empty()) {
        junta(s, resultado("operations", Veredito::Falhou, {std::move(separados)}));
        conclui(c, s, tr("not run: the module does not link"));
        return;
    }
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
    if (!s.ligacao.falta.empty()) {
        junta(s,
              resultado(
                  "operations", Veredito::Falhou,
                  {{tr("the twelve operations, defined with the header's signatures"),
                    trf("not defined: {1}", {s.ligacao.falta}),
                    trf("Define {1} in the module, with the name, parameters and result the header gives it.",
                        {s.ligacao.falta})}}));
        conclui(c, s, tr("not run: the module does not define the contract's operations"));
        return;
    }
    c.com_Harness([&c, &s] { liga(c, s); });
}

// A name plain enough to pass to a compiler as it is.
bool simples(const std::string& nome) {
    return !nome.empty() && nome.size() <= 100 && nome[0] != '-' &&
           std::all_of(nome.begin(), nome.end(), [](char ch) {
               return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '.' || ch == '_' ||
                      ch == '-' || ch == '+';
           });
}

// The module's files and headers, into its build directory; then every
// compile at once.
void prepara(Contexto& c, Submissao& s) {
    s.inicio = Relogio::now();
    Relatorio_Submissao& rel = s.relatorio;
    rel.arquivo = s.arquivo;
    rel.linguagem = s.ling;
    for (const auto& [nome, porque] : s.deixados) {
        rel.ignorados.push_back({nome, porque});
    }
    auto sem_Leitura = [&](const std::string& erro) {
        junta(s, resultado("compiles", Veredito::Falhou, {{tr("the module can be read"), erro}}));
        conclui(c, s, tr("not run: the module could not be read"));
    };
    if (!s.erro_Leitura.empty()) {
        sem_Leitura(s.erro_Leitura);
        return;
    }
    if (s.fontes.empty()) {
        sem_Leitura(trf("no C or C++ source file in {1}", {s.arquivo}));
        return;
    }
    const Lido* proprio = nullptr;
    for (const Lido& h : s.cabecalhos) {
        if (base(h.caminho) == "DequeEstatico.h") {
            proprio = &h;
        }
    }
    const std::optional<std::string> projeto = le(c.copia + "/include/DequeEstatico.h");
    rel.cabecalho = proprio != nullptr ? tr("its own DequeEstatico.h") : tr("the project's DequeEstatico.h");

    s.usuario = std::make_unique<Usuario>();
    s.obra.pasta = c.scratch + "/" + std::to_string(s.indice);
    s.obra.usuario = s.usuario.get();
    // Each source by its own name where that is plain enough and its own,
    // else by one made for it; each header by its own, so that an include
    // finds it.
    std::set<std::string> tomados = {"DequeEstatico.h"};
    for (size_t i = 0; i < s.fontes.size(); ++i) {
        const std::string nome = base(s.fontes[i].caminho);
        std::string dado = nome;
        for (size_t n = i + 1; !simples(dado) || !tomados.insert(dado).second; ++n) {
            dado = "fonte-" + std::to_string(n) + (linguagem(nome) == "C" ? ".c" : ".cpp");
        }
        s.obra.fontes.push_back(dado);
        rel.fontes.push_back(nome_Na_Submissao(s, s.fontes[i].caminho));
    }
    // The probes read the module's header as C++: a C module's through
    // extern "C".
    const std::string sonda =
        s.ling == "C" ? "#ifdef __cplusplus\nextern \"C\" {\n#endif\n#include \"../DequeEstatico.h\"\n#ifdef "
                        "__cplusplus\n}\n#endif\n"
                      : "#include \"../DequeEstatico.h\"\n";
    const std::string& p = s.obra.pasta;
    bool ok =
        mkdir(p.c_str(), 0700) == 0 && mkdir((p + "/sondas").c_str(), 0700) == 0 &&
        grava(p + "/DequeEstatico.h", proprio != nullptr ? proprio->texto : projeto.value_or(""), 0600) &&
        grava(p + "/sondas/DequeEstatico.h", sonda, 0600);
    std::vector<std::string> copiados = {p, p + "/sondas", p + "/DequeEstatico.h",
                                         p + "/sondas/DequeEstatico.h"};
    for (size_t i = 0; ok && i < s.fontes.size(); ++i) {
        copiados.push_back(p + "/" + s.obra.fontes[i]);
        ok = grava(copiados.back(), s.fontes[i].texto, 0600);
    }
    for (const Lido& h : s.cabecalhos) {
        const std::string nome = base(h.caminho);
        if (ok && &h != proprio && simples(nome) && tomados.insert(nome).second) {
            copiados.push_back(p + "/" + nome);
            ok = grava(copiados.back(), h.texto, 0600);
        }
    }
    bool dono = true;
    if (ok && s.usuario->proprio()) {
        for (const std::string& f : copiados) {
            dono = dono && chown(f.c_str(), s.usuario->uid(), s.usuario->uid()) == 0;
        }
    }
    if (!ok || !dono || !projeto) {
        sem_Leitura(trf("cannot copy {1} to {2}: {3}", {s.arquivo, p, std::strerror(errno)}));
        return;
    }

    const Compiladores& cc = c.compiladores;
    const bool sanitizadores = c.escolhida("sanitizers");
    const size_t n = s.fontes.size();
    s.erros_Simples.assign(n, {});
    s.erros_Sanitizados.assign(n, {});
    s.previos_Simples.assign(n, {});
    s.previos_Sanitizados.assign(n, {});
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
        if (!sanitizadores) {
            continue;
        }
        tarefas.emplace_back([&s, &cc, i] {
            s.erros_Sanitizados[i] = compila(s.obra, Uso::Compilacao, compila_Modulo(cc, s.obra, i, true));
        });
        // Both ways preprocessed: a module that reads otherwise under the
        // sanitizers would hide from them what it does without.
        for (const bool sanitizado : {false, true}) {
            tarefas.emplace_back([&s, &cc, i, sanitizado] {
                std::string& destino = sanitizado ? s.previos_Sanitizados[i] : s.previos_Simples[i];
                const std::vector<std::string> comando = preprocessa_Modulo(cc, s.obra, i, sanitizado);
                if (compila(s.obra, Uso::Compilacao, comando).empty()) {
                    destino = le(s.obra.pasta + "/" + comando.back()).value_or("");
                }
            });
        }
    }
    em_Paralelo(*c.fila, prioridade(s), std::move(tarefas), [&c, &s] {
        for (const std::string& e : s.erros_Sanitizados) {
            if (s.erro_Sanitizado.empty()) {
                s.erro_Sanitizado = e;
            }
        }
        depois_Da_Compilacao(c, s);
    });
}

void constroi_Harness(Contexto& c) {
    auto usuario = std::make_shared<Usuario>();
    const std::string pasta = c.copia + "/objects";
    auto obra = std::make_shared<Obra>();
    obra->pasta = pasta;
    obra->usuario = usuario.get();
    if (mkdir(pasta.c_str(), 0755) != 0 ||
        (usuario->proprio() && chown(pasta.c_str(), usuario->uid(), usuario->uid()) != 0)) {
        erro_Fatal(trf("cannot make {1}: {2}", {pasta, std::strerror(errno)}));
    }
    auto erros = std::make_shared<std::vector<std::string>>();
    auto m = std::make_shared<std::mutex>();
    std::vector<std::function<void()>> tarefas;
    for (const std::vector<std::string>& comando : comandos_Do_Harness(c.compiladores)) {
        tarefas.emplace_back([comando, obra, erros, m] {
            const std::string erro = compila(*obra, Uso::Harness, comando);
            std::lock_guard<std::mutex> trava(*m);
            if (!erro.empty()) {
                erros->push_back(erro);
            }
        });
    }
    em_Paralelo(*c.fila, -1, std::move(tarefas), [&c, pasta, usuario, erros]() mutable {
        // The objects are deque-check's from now on: the user that built
        // them may be a submission's next.
        if (usuario->proprio()) {
            if (DIR* d = opendir(pasta.c_str())) {
                while (const dirent* e = readdir(d)) {
                    if (e->d_name[0] != '.' &&
                        fchownat(dirfd(d), e->d_name, 0, 0, AT_SYMLINK_NOFOLLOW) != 0) {
                        c.erro_Harness = tr("cannot take back the checks' objects");
                    }
                }
                closedir(d);
            }
            if (chown(pasta.c_str(), 0, 0) != 0) {
                c.erro_Harness = tr("cannot take back the checks' objects");
            }
        }
        usuario.reset();
        std::vector<std::function<void()>> esperando;
        {
            std::lock_guard<std::mutex> trava(c.m_Harness);
            if (!erros->empty()) {
                c.erro_Harness = erros->front();
            }
            c.harness_Pronto = true;
            esperando.swap(c.esperando_Harness);
        }
        for (std::function<void()>& f : esperando) {
            f();
        }
    });
}

// --- Starting.

std::vector<std::string> compilador(const char* variavel, const char* padrao) {
    const char* env = std::getenv(variavel);
    std::vector<std::string> partes;
    std::stringstream s(env != nullptr && *env != '\0' ? env : padrao);
    for (std::string p; s >> p;) {
        partes.push_back(p);
    }
    return partes;
}

// Where the harness, the header, main.cpp and the transcript are: at the
// same place relative to the program installed and in the build.
std::string pasta_Dos_Dados() {
    char caminho[4096];
    const ssize_t n = readlink("/proc/self/exe", caminho, sizeof caminho - 1);
    if (n <= 0) {
        erro_Fatal(tr("cannot find its own program file"));
    }
    caminho[n] = '\0';
    const std::string dados = pasta_De(caminho) + "/" DEQUE_CHECK_DADOS;
    if (!existe(dados + "/harness/servidor.cpp") || !existe(dados + "/program/transcript")) {
        erro_Fatal(trf("its files are missing from {1}", {dados}));
    }
    return dados;
}

// deque-check's own files, copied where every box may read them.
bool copia_Dados(const std::string& de, const std::string& para) {
    if (mkdir(para.c_str(), 0755) != 0) {
        return false;
    }
    for (const char* pasta : {"harness", "contract", "include", "program"}) {
        const std::string origem = de + "/" + pasta;
        const std::string destino = para + "/" + pasta;
        if (mkdir(destino.c_str(), 0755) != 0) {
            return false;
        }
        DIR* d = opendir(origem.c_str());
        if (d == nullptr) {
            return false;
        }
        bool ok = true;
        while (const dirent* e = readdir(d)) {
            const std::string nome = e->d_name;
            if (nome[0] == '.') {
                continue;
            }
            const std::optional<std::string> texto = le(origem + "/" + nome);
            ok = ok && texto && grava(destino + "/" + nome, *texto, 0644);
        }
        closedir(d);
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Whether every user may pass through each directory of the path.
bool todos_Passam(const std::string& caminho) {
    char real[PATH_MAX];
    if (realpath(caminho.c_str(), real) == nullptr) {
        return false;
    }
    for (std::string p = real; !p.empty(); p = p.substr(0, p.find_last_of('/'))) {
        struct stat st {};
        if (stat(p.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) {
            return false;
        }
    }
    return true;
}

unsigned processadores() {
    cpu_set_t conjunto;
    CPU_ZERO(&conjunto);
    if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&conjunto)));
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

uint64_t ao_Acaso() {
    uint64_t n = 0;
    while (getrandom(&n, sizeof n, 0) != static_cast<ssize_t>(sizeof n)) {
    }
    return n;
}

// The submissions the command line names, one per learner: a file; a
// directory with sources in it; or, in a directory of folders, each folder.
// Each file is read once, as a regular file, and counts once.
std::vector<std::unique_ptr<Submissao>> submissoes(const Opcoes& o) {
    std::vector<std::unique_ptr<Submissao>> todas;
    std::set<std::pair<dev_t, ino_t>> lidos;
    Procura procura;
    auto junta_Achado = [&](Achado a, bool segue) {
        auto s = std::make_unique<Submissao>();
        s->arquivo = a.nome;
        s->deixados = std::move(a.deixados);
        auto le_Todos = [&](const std::vector<std::string>& caminhos, std::vector<Lido>& destino,
                            bool fontes) {
            for (const std::string& caminho : caminhos) {
                const Fonte f = le_Fonte(caminho, segue && fontes);
                if (!f.erro.empty()) {
                    if (s->erro_Leitura.empty()) {
                        s->erro_Leitura = trf("cannot read {1}: {2}", {caminho, f.erro});
                    }
                } else if (lidos.insert({f.dispositivo, f.inode}).second || !fontes) {
                    destino.push_back({caminho, f.texto});
                }
            }
        };
        le_Todos(a.fontes, s->fontes, true);
        le_Todos(a.cabecalhos, s->cabecalhos, false);
        // A file already in another submission is not this one's too.
        if (s->fontes.empty() && s->erro_Leitura.empty() && !a.fontes.empty()) {
            return;
        }
        s->ling = std::any_of(s->fontes.begin(), s->fontes.end(),
                              [](const Lido& f) { return linguagem(f.caminho) == "C++"; })
                      ? "C++"
                      : "C";
        s->indice = todas.size();
        todas.push_back(std::move(s));
    };
    for (const std::string& a : o.arquivos) {
        if (!existe(a)) {
            erro_Fatal(trf("{1}: no such file or directory", {a}));
        }
        std::string erro;
        if (e_Pasta(a)) {
            bool repetida = false;
            std::vector<Achado> achados = procura.na_Pasta(a, erro, repetida);
            if (!erro.empty()) {
                erro_Fatal(erro);
            }
            if (!repetida && std::all_of(achados.begin(), achados.end(),
                                         [](const Achado& x) { return x.fontes.empty(); })) {
                erro_Fatal(trf("{1}: no C or C++ source file in it", {a}));
            }
            for (Achado& achado : achados) {
                junta_Achado(std::move(achado), false);
            }
        } else if (linguagem(a).empty()) {
            erro_Fatal(trf("{1}: not a C or C++ source file (.c, .cpp, .cc, .cxx)", {a}));
        } else {
            junta_Achado(procura.do_Arquivo(a, erro), true);
        }
    }
    return todas;
}

} // namespace

int main(int argc, char** argv) {
    idioma::escolhe(argc, argv);
    umask(022);
    // A server that ends while calls are sent to it is a result, not the
    // end of deque-check; the boxes get the default back (caixa.cpp).
    std::signal(SIGPIPE, SIG_IGN);
    // A closed standard descriptor would be taken by the first pipe made,
    // which a child's dup2 onto 0 to 4 then mixes up: hold them open.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1) {
            static_cast<void>(open("/dev/null", O_RDWR));
        }
    }
    Contexto c;
    c.opcoes = le_Opcoes(argc, argv);
    if (c.opcoes.lista_Politica) {
        std::fputs((c.opcoes.json ? politica_Em_Json() : politica_Em_Texto()).c_str(), stdout);
        return 0;
    }
    c.parametros.semente = c.opcoes.semente;
    c.parametros.passos = c.opcoes.passos;
    c.parametros.turma = ao_Acaso();
    c.dados = pasta_Dos_Dados();
    const std::optional<std::string> transcricao = le(c.dados + "/program/transcript");
    if (!transcricao) {
        erro_Fatal(trf("cannot read the transcript {1}", {c.dados + "/program/transcript"}));
    }
    c.transcricao = *transcricao;
    std::vector<std::unique_ptr<Submissao>> todas = submissoes(c.opcoes);

    // The compilers, by the paths the boxes see them at.
    Compiladores& cc = c.compiladores;
    cc.cxx = compilador("CXX", "c++");
    cc.cc = compilador("CC", "cc");
    cc.nm = na_Caixa(procura_No_Path("nm"));
    if (cc.cxx.empty() || procura_No_Path(cc.cxx[0]).empty()) {
        erro_Fatal(cc.cxx.empty()
                       ? tr("no C++ compiler (CXX is empty): install g++ or set CXX")
                       : trf("no C++ compiler ({1} not found): install g++ or set CXX", {cc.cxx[0]}));
    }
    cc.cxx[0] = na_Caixa(procura_No_Path(cc.cxx[0]));
    const bool precisa_C =
        std::any_of(todas.begin(), todas.end(), [](const auto& s) { return s->ling == "C"; });
    if (cc.cc.empty() || procura_No_Path(cc.cc[0]).empty()) {
        if (precisa_C) {
            erro_Fatal(cc.cc.empty()
                           ? tr("no C compiler (CC is empty): install gcc or set CC")
                           : trf("no C compiler ({1} not found): install gcc or set CC", {cc.cc[0]}));
        }
        cc.cc.clear();
    } else {
        cc.cc[0] = na_Caixa(procura_No_Path(cc.cc[0]));
    }
    if (procura_No_Path("nm").empty()) {
        erro_Fatal(tr("no nm, which reads the module's symbols: install binutils"));
    }
    std::vector<std::string> programas = {cc.cxx[0], cc.nm};
    if (!cc.cc.empty()) {
        programas.push_back(cc.cc[0]);
    }
    // Learners are compared with each other only in a class.
    std::string semelhanca;
    if (todas.size() > 1 && !c.opcoes.sem_Semelhanca) {
        semelhanca = programa_Semelhanca();
        if (semelhanca.empty()) {
            std::fprintf(stderr, "%s\n",
                         tr("deque-check: no sim_c, so the submissions are not compared with each other "
                            "(apt-get install similarity-tester, or give --no-similarity)"));
        } else {
            programas.push_back(semelhanca);
        }
    }
    const unsigned simultaneas = c.opcoes.tarefas != 0 ? c.opcoes.tarefas : processadores();
    configura_Caixas(programas, c.opcoes.sem_Caixa, simultaneas);
    const Isolamento& isolado = isolamento();
    // Several submissions in one run could read or change each other's
    // files without a box, unless the user says so.
    if (todas.size() > 1 && !isolado.caixa && !c.opcoes.sem_Caixa) {
        erro_Fatal(trf("several submissions and no sandbox: {1}; one module could read or change another's "
                       "files and yours. Give --no-sandbox to check them all the same",
                       {isolado.descricao.substr(0, isolado.descricao.find(':'))}));
    }

    const char* tmp = std::getenv("TMPDIR");
    std::string base_Tmp = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    // Root's submissions run as users of their own, whose boxes are made
    // from paths under it: a TMPDIR they cannot reach gives way to /tmp.
    if (geteuid() == 0 && !todos_Passam(base_Tmp)) {
        base_Tmp = "/tmp";
    }
    std::string modelo = base_Tmp + "/deque-check.XXXXXX";
    if (mkdtemp(modelo.data()) == nullptr) {
        erro_Fatal(trf("cannot make a scratch directory in {1}: {2}", {modelo, std::strerror(errno)}));
    }
    c.scratch = modelo;
    // The submissions' own users pass through it to their directories, and
    // list nothing of it.
    chmod(c.scratch.c_str(), geteuid() == 0 ? 0711 : 0700);
    c.copia = c.scratch + "/files";
    if (!copia_Dados(c.dados, c.copia)) {
        apaga_Tudo(c.scratch);
        erro_Fatal(trf("cannot copy its files to {1}: {2}", {c.copia, std::strerror(errno)}));
    }
    dados_Das_Caixas(c.copia);

    c.total = todas.size();
    c.progresso = todas.size() > 1 && isatty(STDERR_FILENO) != 0;
    std::vector<Par_Semelhante> pares;
    std::string erro_Semelhanca;
    bool comparadas = false;
    {
        Fila fila(simultaneas);
        c.fila = &fila;
        constroi_Harness(c);
        for (const std::unique_ptr<Submissao>& s : todas) {
            Submissao* sub = s.get();
            fila.empurra(prioridade(*sub), [&c, sub] { prepara(c, *sub); });
        }
        fila.espera();
    }
    // The modules are compared once each is built, so that a learner's own
    // test program is not part of theirs.
    if (!semelhanca.empty()) {
        std::vector<std::string> modulos;
        for (const std::unique_ptr<Submissao>& s : todas) {
            std::string texto;
            for (size_t i = 0; i < s->fontes.size(); ++i) {
                const bool usada = std::find(s->usadas.begin(), s->usadas.end(), i) != s->usadas.end();
                texto += usada || s->usadas.empty() ? s->fontes[i].texto + "\n" : "";
            }
            modulos.push_back(s->erro_Leitura.empty() ? texto : "");
        }
        comparadas = compara(modulos, semelhanca, c.scratch + "/similar", pares, erro_Semelhanca);
    }
    if (c.progresso) {
        std::fprintf(stderr, "\r\033[K");
    }
    apaga_Tudo(c.scratch);

    if (!erro_Semelhanca.empty()) {
        std::fprintf(stderr, "deque-check: %s\n", erro_Semelhanca.c_str());
    }

    Relatorio relatorio;
    relatorio.versao = DEQUE_CHECK_VERSAO;
    relatorio.isolamento = isolado.descricao;
    relatorio.garantias = isolado.garantias;
    for (const std::unique_ptr<Submissao>& s : todas) {
        Relatorio_Submissao& rel = s->relatorio;
        // A learner is named by their folder; a module given as a file, by
        // the file's name, or by its folder's where it is named for the header.
        const std::string nome = base(s->arquivo);
        const std::string tronco = nome.substr(0, nome.rfind('.'));
        if (e_Pasta(s->arquivo)) {
            rel.aprendiz = nome;
        } else {
            rel.aprendiz = tronco == "DequeEstatico" && pasta_De(s->arquivo) != "/"
                               ? base(pasta_De(s->arquivo))
                               : tronco;
        }
        pontua(rel, c.opcoes.pesos);
        relatorio.submissoes.push_back(std::move(rel));
    }
    relatorio.comparadas = comparadas;
    relatorio.semelhantes = pares;
    const std::string texto = c.opcoes.json ? em_Json(relatorio) : em_Texto(relatorio);
    if (std::fputs(texto.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        erro_Fatal(trf("cannot write the report: {1}", {std::strerror(errno)}));
    }
    if (!c.opcoes.junit.empty() && !grava(c.opcoes.junit, em_Junit(relatorio))) {
        erro_Fatal(trf("cannot write {1}", {c.opcoes.junit}));
    }
    // The learners' files name no directory of this host: not this run's,
    // nor the compilers'.
    std::vector<std::string> sujos = {c.scratch};
    for (const std::string& p : programas) {
        sujos.push_back(pasta_De(p));
    }
    escreve_Para_A_Turma(c.opcoes, relatorio, sujos);
    return todas_Passaram(relatorio) ? 0 : 1;
}
