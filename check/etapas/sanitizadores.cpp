#include "sanitizacao.h"
#include "sessao.h"
#include "submissao.h"
#include "traducao.h"
#include "verificacoes.h"

#include <algorithm>
#include <map>

namespace {

// A finding fails the sanitizers, and is told in the check whose calls
// found it too, where that check failed. An access outside a block is the
// fault itself: what the check saw only followed from what it overwrote,
// so its hint gives way to the finding's.
Avaliacao achou(Submissao& s, const Verificacao& v, const std::string& achado) {
    {
        const bool depois_De_Liberar = achado.find("use-after-free") != std::string::npos;
        const bool fora =
            !depois_De_Liberar && ((achado.find("AddressSanitizer") != std::string::npos &&
                                    achado.find("overflow") != std::string::npos) ||
                                   achado.find(" out of bounds for type ") != std::string::npos);
        std::lock_guard<std::mutex> trava(s.m);
        for (Avaliacao& a : s.feitos) {
            if (a.verificacao == &v && a.veredito == Veredito::Falhou && !a.falhas.empty()) {
                std::string& dica = a.falhas[0].dica;
                if (depois_De_Liberar) {
                    dica = trf("Under the sanitizers, its calls show {1}: a deque used after libera_Deque "
                               "released it.",
                               {achado});
                } else if (fora) {
                    dica = trf("Under the sanitizers, its calls show {1}: an index outside 0 to 9, such as "
                               "v[-1] for a step back from slot 0 without the wrap; what it overwrote is why "
                               "the results differ.",
                               {achado});
                } else {
                    dica += (dica.empty() ? "" : " ") +
                            trf("Under the sanitizers, its calls show {1}.", {achado});
                }
            }
        }
    }
    return avaliacao(ids::SANITIZADORES, Veredito::Falhou,
                     {{tr("no finding of the sanitizers"), trf("{1}, in the calls of {2}", {achado, v.id})}});
}

// Every behavioural check again, on the module built with the sanitizers:
// those that passed without them in one process, whose verdicts must not
// change, at a quarter of the long random run, the slow part under them;
// those that failed in full, each in a fresh process, so that they reach
// their fault and leave nothing behind. Their shortest failing sequences
// were replayed under them already. The first finding fails the check.
Avaliacao sob_Sanitizadores(const Contexto& c, Submissao& s) {
    std::map<const Verificacao*, bool> rodadas;
    for (const Avaliacao& r : s.feitos) {
        rodadas[r.verificacao] = r.veredito == Veredito::Passou;
    }
    std::vector<const Verificacao*> todas;
    for (const Verificacao& v : verificacoes()) {
        if (corre_Da(v) != nullptr) {
            todas.push_back(&v);
        }
    }
    for (const Verificacao* v : todas) {
        if (const auto a = s.achados.find(v); a != s.achados.end()) {
            return achou(s, *v, a->second);
        }
    }
    Parametros curta = c.parametros;
    curta.passos = std::max(1, curta.passos / 4);
    Modulo_Remoto m(servidor_De(s, true, c.opcoes.segundos * static_cast<int>(todas.size() + 1)));
    for (const Verificacao* v : todas) {
        const auto feita = rodadas.find(v);
        const bool falhou = feita != rodadas.end() && !feita->second;
        // A hang would only hang again: what it reached is replayed by
        // the checks that end.
        if (const auto e = s.expiradas.find(v); falhou && e != s.expiradas.end() && e->second) {
            continue;
        }
        m.novo_Prazo(segundos_Reais(c.opcoes.segundos));
        const size_t antes = m.diagnostico().size();
        if (falhou) {
            m.recomeca();
        }
        const Falhas r = roda(*v, m, falhou ? c.parametros : curta);
        if (falhou) {
            m.recomeca();
        }
        const std::string achado =
            achado_Dos_Sanitizadores(m.diagnostico().substr(antes), s.obra.fontes, s.relatorio.fontes);
        if (!achado.empty()) {
            return achou(s, *v, achado);
        }
        if (!r.empty() && !falhou) {
            const bool sem_Eles = feita != rodadas.end();
            return avaliacao(
                ids::SANITIZADORES, Veredito::Falhou,
                {{sem_Eles ? tr("the same verdicts with and without the sanitizers")
                           : tr("every check passes under them"),
                  sem_Eles ? trf("{1} fails under the sanitizers only: {2}", {v->id, r[0].obtido})
                           : trf("{1} fails: {2}", {v->id, r[0].obtido})}});
        }
    }
    if (const std::string depois = m.encerra(); !depois.empty()) {
        const std::string achado =
            achado_Dos_Sanitizadores(m.diagnostico(), s.obra.fontes, s.relatorio.fontes);
        return avaliacao(ids::SANITIZADORES, Veredito::Falhou,
                         {{achado.empty() ? tr("the module's process ends quietly after its last call")
                                          : tr("no finding of the sanitizers"),
                           achado.empty() ? depois : achado}});
    }
    return avaliacao(ids::SANITIZADORES, Veredito::Passou);
}

// The sanitizers' verdict where it is known without running them: they
// could not build, the module reads otherwise under them, or it does not
// link with them.
std::optional<Avaliacao> sem_Rodar(const Submissao& s) {
    if (const std::string erro = s.erro_Sanitizado(); !erro.empty()) {
        return avaliacao(ids::SANITIZADORES, Veredito::Pulou,
                         {{"", trf("not run: the compiler cannot build with the sanitizers: {1}",
                                   {erro.substr(0, erro.find('\n'))})}});
    }
    if (s.previos_Simples != s.previos_Sanitizados) {
        std::string diferenca;
        for (size_t i = 0; i < s.previos_Simples.size() && diferenca.empty(); ++i) {
            diferenca = difere_Com_Sanitizadores(s.previos_Simples[i], s.previos_Sanitizados[i]);
        }
        return avaliacao(
            ids::SANITIZADORES, Veredito::Falhou,
            {{tr("the module compiles to the same code with and without the sanitizers"), diferenca}});
    }
    if (!s.erro_Servidor_Sanitizado.empty()) {
        return avaliacao(ids::SANITIZADORES, Veredito::Falhou,
                         {{tr("the module links with the sanitizers"), s.erro_Servidor_Sanitizado}});
    }
    return std::nullopt;
}

} // namespace

void sanitizadores(Contexto& c, Submissao& s) {
    if (!c.escolhida(ids::SANITIZADORES)) {
        para(c, s, std::nullopt, tr("not run"));
        return;
    }
    if (std::optional<Avaliacao> r = sem_Rodar(s)) {
        para(c, s, std::move(r), tr("not run"));
        return;
    }
    // After the checks without them, whose verdicts it needs.
    c.fila->empurra(prioridade(s), [&c, &s] { para(c, s, sob_Sanitizadores(c, s), tr("not run")); });
}
