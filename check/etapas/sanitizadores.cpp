#include "sanitizacao.h"
#include "sessao.h"
#include "submissao.h"
#include "traducao.h"
#include "verificacoes.h"

#include <algorithm>
#include <map>

namespace {

// Every behavioural check again, in one process of the module built with
// the sanitizers, but those that already failed without them: the first
// finding, or verdict that differs, is the sanitizers' failure.
Avaliacao sob_Sanitizadores(const Contexto& c, const Submissao& s) {
    std::vector<const Verificacao*> passaram;
    std::map<const Verificacao*, bool> rodadas;
    for (const Avaliacao& r : s.feitos) {
        rodadas[r.verificacao] = r.veredito == Veredito::Passou;
    }
    for (const Verificacao& v : verificacoes()) {
        const auto feita = rodadas.find(&v);
        if (corre_Da(v) != nullptr && (feita == rodadas.end() || feita->second)) {
            passaram.push_back(&v);
        }
    }
    // With none to replay, the module could pass by failing every check.
    if (passaram.empty()) {
        return avaliacao(
            ids::SANITIZADORES, Veredito::Falhou,
            {{tr("the behavioural checks that pass without the sanitizers pass under them"),
              tr("no behavioural check passed without the sanitizers, so none could run under them"),
              tr("Make fresh pass first: the sanitizers run again the checks that pass without them.")}});
    }
    // The long random run is the slow part under the sanitizers: a quarter
    // of it.
    Parametros p = c.parametros;
    p.passos = std::max(1, p.passos / 4);
    Modulo_Remoto m(servidor_De(s, true, c.opcoes.segundos * static_cast<int>(passaram.size() + 1)));
    for (const Verificacao* v : passaram) {
        m.novo_Prazo(segundos_Reais(c.opcoes.segundos));
        const size_t antes = m.diagnostico().size();
        const Falhas r = roda(*v, m, p);
        const std::string achado = achado_Dos_Sanitizadores(m.diagnostico().substr(antes), s.obra.fontes);
        if (!achado.empty()) {
            return avaliacao(ids::SANITIZADORES, Veredito::Falhou,
                             {{tr("no finding of the sanitizers"), achado}});
        }
        if (!r.empty()) {
            const bool sem_Eles = rodadas.count(v) != 0;
            return avaliacao(
                ids::SANITIZADORES, Veredito::Falhou,
                {{sem_Eles ? tr("the same verdicts with and without the sanitizers")
                           : tr("every check passes under them"),
                  sem_Eles ? trf("{1} fails under the sanitizers only: {2}", {v->id, r[0].obtido})
                           : trf("{1} fails: {2}", {v->id, r[0].obtido})}});
        }
    }
    if (const std::string depois = m.encerra(); !depois.empty()) {
        const std::string achado = achado_Dos_Sanitizadores(m.diagnostico(), s.obra.fontes);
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
