/*
 * Runs a submission's checks on its built module and turns what they find into verdicts. verifica
 * makes a task for nearly every check to run; each task drives the module through a server of its
 * own, by way of roda, and hands its verdict to junta. The program's check first compares
 * main.cpp's output with the golden transcript. These tasks may run at the same time on one
 * submission, so what they share is either atomic (travou) or written under s.m (expiradas,
 * achados). sanitizadores follows once the last of them has ended.
 */
#include "anel.h"
#include "desfecho.h"
#include "reproducao.h"
#include "sanitizacao.h"
#include "sessao.h"
#include "submissao.h"
#include "traducao.h"
#include "verificacoes.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sstream>

// The Servidor holds a plain pointer to the user that s owns, so s must outlive it.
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

static_assert(SEGUNDOS_DEPOIS_DE_TRAVAR >= verificacao::SEGUNDOS_DO_REPLAY,
              "a replay that hangs ends by its real time, as before the module first hung");

int segundos_De(const Contexto& c, const Submissao& s) {
    // With 10 seconds asked for, a run after a hang gets 2; with 1 asked for, it keeps 1, as the
    // shorter limit wins.
    return s.travou ? std::min(c.opcoes.segundos, SEGUNDOS_DEPOIS_DE_TRAVAR) : c.opcoes.segundos;
}

bool sanitizavel(const Submissao& s) {
    // Besides both builds' errors being empty, the two previos lists must match entry by entry;
    // otherwise roda attaches no sanitized server.
    return s.erro_Sanitizado().empty() && s.previos_Simples == s.previos_Sanitizados &&
           s.erro_Servidor_Sanitizado.empty();
}

Falhas roda(const Verificacao& v, Modulo& m, const Parametros& p, bool* expirou) {
    Falhas r;
    Fim fim;
    // When lote fails, whatever the check had found is replaced by this single failure, led by
    // fim.antes where there is one.
    if (!m.lote([&](Modulo& lote) { r = corre_Da(v)(lote, p); }, fim)) {
        r = {{tr("every call returns"),
              fim.antes.empty() ? fim.o_Que : trf("{1}: {2}", {fim.antes, fim.o_Que}), fim.dica}};
    }
    // Written on success too, so the caller's flag never keeps an older value.
    if (expirou != nullptr) {
        *expirou = fim.expirou;
    }
    return r;
}

namespace {

// A check on a server of its own, which must end quietly. Its shortest
// failing sequence is replayed on the module built with the sanitizers
// too, whose finding there is kept for the sanitizers' check. A failure's
// calls come back as a program and as a link into the web page, in a.
Falhas roda(const Contexto& c, Submissao& s, const Verificacao& v, Avaliacao& a) {
    // The limit is read once, here: a hang found meanwhile by another check shortens only the
    // servers made after it.
    Modulo_Remoto m(servidor_De(s, false, segundos_De(c, s)));
    if (c.escolhida(ids::SANITIZADORES) && sanitizavel(s)) {
        m.com_Sanitizado(servidor_De(s, true, c.opcoes.segundos));
    }
    bool expirou = false;
    // The calls are kept only where an output shows them: a failure's
    // program, the feedback's and the JSON's links.
    const bool grava = !c.opcoes.reproducoes.empty() || !c.opcoes.retorno.empty() || c.opcoes.json;
    // Gravacao stands in front of m and is handed to the check in its place when the calls are to
    // be kept; the cast gives both sides of the choice the type Modulo&.
    Gravacao gravacao(m);
    Falhas r = roda(v, grava ? static_cast<Modulo&>(gravacao) : m, c.parametros, &expirou);
    if (!r.empty() && grava) {
        const std::vector<Feita> feitas = gravacao.feitas();
        a.reproducao = reproducao::programa(v.id, feitas, r[0].obtido, s.relatorio.fontes, s.ling == "C++");
        const anel::Ligacao ligacao = anel::da_Falha(feitas);
        a.no_Anel = ligacao.chamadas;
        a.sem_Anel = ligacao.motivo;
    }
    // encerra() is called whether or not the check failed, but its message becomes the failure
    // only when there is no other, so it never hides the first one.
    if (const std::string depois = m.encerra(); !depois.empty() && r.empty()) {
        r = {{tr("the module's process ends quietly after its last call"), depois}};
    }
    const Modulo_Remoto* sanitizado = m.sanitizado_Remoto();
    const std::string achado =
        sanitizado == nullptr
            ? std::string()
            : achado_Dos_Sanitizadores(sanitizado->diagnostico(), s.obra.fontes, s.relatorio.fontes);
    // Atomic, so segundos_De can read it from another check's task without taking s.m.
    if (expirou) {
        s.travou = true;
    }
    // Other checks of the same submission may be inserting into these maps at this moment, which
    // std::map does not allow without a lock. The keys are the checks' addresses.
    std::lock_guard<std::mutex> trava(s.m);
    s.expiradas[&v] = expirou;
    if (!achado.empty()) {
        s.achados[&v] = achado;
    }
    return r;
}

// The first line where got and expected differ, for the transcript.
std::vector<Falha> compara_Transcricao(const std::string& obtida, const std::string& esperada) {
    // The two texts must differ: the loop then ends in exactly one failure, and transcricao relies
    // on that when it extends f[0].
    std::stringstream o(obtida);
    std::stringstream e(esperada);
    for (int n = 1;; ++n) {
        std::string lo;
        std::string le_;
        const bool tem_O = static_cast<bool>(std::getline(o, lo));
        const bool tem_E = static_cast<bool>(std::getline(e, le_));
        // getline gives the same last line with or without its line end, so "a\nb" and "a\nb\n"
        // both read as a, b and then stop together here.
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
Falhas transcricao(const Contexto& c, Submissao& s) {
    Corrida corrida;
    corrida.uso = Uso::Programa;
    corrida.comando = {std::string(PROGRAMAS) + "/programa"};
    corrida.pasta = s.obra.pasta;
    corrida.usuario = s.usuario.get();
    corrida.segundos = segundos_De(c, s);
    const Execucao r = executa(corrida);
    // Running out of real time and being killed for processor time both count as a hang, and
    // shorten the module's later plain runs.
    if (r.expirou || r.sinal == SIGXCPU) {
        s.travou = true;
    }
    const Perfil& p = perfil(Uso::Programa);
    // The program's death names no call: the checks that meet the same
    // fault name it, so the hint points there.
    std::string morte;
    std::string dica;
    const std::string laco =
        tr("The program never ended: a for or while in an operation whose index never reaches its "
           "bound, often around the wrap; the other checks name the call it hangs in.");
    // The order matters: SIGXCPU is a signal as well, so the general signal case must come after
    // it, or a loop would get the hint about indexes and pointers.
    if (!r.iniciou) {
        morte = trf("could not start: {1}", {r.erros});
    } else if (r.expirou) {
        morte = fim_Por_Tempo_Real(segundos_Reais(corrida.segundos), "");
        dica = laco;
    } else if (r.transbordou) {
        // Shifting by 20 turns bytes into MiB: 4194304 becomes 4.
        morte = trf("printed more than {1} MiB; killed", {std::to_string(p.saida >> 20U)});
        dica = tr("The program printed without end: a loop in imprime_Deque whose index never reaches its "
                  "bound, or a count that something overwrote.");
    } else if (r.sem_Memoria) {
        morte = fim_Por_Memoria(p, "");
        dica = tr("The program used up the memory: an allocation in a loop; the other checks name the call.");
    } else if (r.sinal == SIGXCPU) {
        morte = fim_Por_Processador(corrida.segundos, "");
        dica = laco;
    } else if (r.sinal != 0) {
        morte = descreve_Sinal(r.sinal);
        dica = tr("The program died: an index outside 0 to 9, or a pointer used after its release; the other "
                  "checks name the call it died in.");
    }
    // A run cut short is told by its end alone; its partial output is not compared.
    if (!morte.empty()) {
        return {{tr("the program runs to its end"), morte, dica}};
    }
    if (r.saida != c.ambiente.transcricao) {
        std::vector<Falha> f = compara_Transcricao(r.saida, c.ambiente.transcricao);
        // A wrong output often has its cause in how the program ended, so the status and the first
        // line of its errors are added. Without a line break, find gives npos and substr takes the
        // whole text.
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

// The failure's calls, as roda kept them, go with its verdict.
void com_Chamadas(Avaliacao& a, Avaliacao&& chamadas) {
    // avaliacao_De makes a new Avaliacao from the failures alone, so what roda stored in its own
    // must be moved over afterwards.
    a.reproducao = std::move(chamadas.reproducao);
    a.no_Anel = std::move(chamadas.no_Anel);
    a.sem_Anel = std::move(chamadas.sem_Anel);
}

// A task for each check that calls the module; a check it cannot run
// well is told at once.
std::vector<std::function<void()>> verificacoes_Do_Modulo(Contexto& c, Submissao& s) {
    std::vector<std::function<void()>> tarefas;
    for (const Verificacao& v : verificacoes()) {
        // A check without a function in corre_Da is passed over, since roda calls that function
        // without testing it.
        if (!c.deve_Rodar(v) || corre_Da(v) == nullptr) {
            continue;
        }
        if (v.etapa == Etapa::Programa) {
            // The task keeps references to c, s and v, so all three, the list of checks included,
            // must live until the queue has run it.
            tarefas.emplace_back([&c, &s, &v] {
                Falhas r;
                if (s.erro_Programa.empty()) {
                    r = transcricao(c, s);
                } else {
                    r = {{tr("main.cpp links with the module"), s.erro_Programa}};
                    // What the module lacks is named, and how to give it.
                    if (!s.ligacao.ausentes.empty()) {
                        r[0].dica = trf("Define {1} in the module, with the name, parameters and result the "
                                        "header gives it.",
                                        {s.ligacao.falta});
                    }
                }
                Avaliacao chamadas;
                // The check's own calls are made only once the transcript matches, so a failure
                // there is the one reported.
                if (r.empty()) {
                    r = roda(c, s, v, chamadas);
                }
                Avaliacao a = avaliacao_De(v, std::move(r));
                com_Chamadas(a, std::move(chamadas));
                junta(s, std::move(a));
            });
        } else if (std::strcmp(v.id, ids::MEMORIA) == 0 && !s.contornos.empty()) {
            junta(s,
                  avaliacao_De(v, {{tr("every allocation through the heap (malloc, calloc, realloc, free, "
                                       "new, delete), which the checks count"),
                                    trf("the module calls {1}, which goes around it", {s.contornos[0]})}}));
        } else {
            tarefas.emplace_back([&c, &s, &v] {
                Avaliacao chamadas;
                Falhas r = roda(c, s, v, chamadas);
                Avaliacao a = avaliacao_De(v, std::move(r));
                com_Chamadas(a, std::move(chamadas));
                junta(s, std::move(a));
            });
        }
    }
    return tarefas;
}

} // namespace

void verifica(Contexto& c, Submissao& s) {
    // The whole list is made before the first task is pushed. If it is empty, sanitizadores runs
    // at once on this thread.
    em_Paralelo(*c.fila, prioridade(s), verificacoes_Do_Modulo(c, s), [&c, &s] { sanitizadores(c, s); });
}
