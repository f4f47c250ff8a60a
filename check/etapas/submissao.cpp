/*
 * Holds what the stages of a submission share: the choice of checks to run, the building and
 * gathering of verdicts, and the end of a submission. Stages add verdicts to s.feitos through
 * junta, under s.m. para then gives the checks without a verdict a skipped one, fills the report
 * and releases the build directory and its user, so a stage returns right after calling it.
 */
#include "submissao.h"
#include "arquivos.h"
#include "traducao.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

bool Contexto::escolhida(const char* id) const {
    const std::vector<std::string>& so = opcoes.so;
    return so.empty() || std::find(so.begin(), so.end(), id) != so.end();
}

// A Mostra check also runs unasked when a chosen check is Pede; para leaves it out of the report
// unless it is a failed build.
bool Contexto::deve_Rodar(const Verificacao& v) const {
    const std::vector<Verificacao>& todas = verificacoes();
    return escolhida(v.id) || (v.registros == Registros::Mostra &&
                               std::any_of(todas.begin(), todas.end(), [&](const Verificacao& w) {
                                   return w.registros == Registros::Pede && escolhida(w.id);
                               }));
}

// Asks deve_Rodar, not escolhida, so that a stage wanted just by an unasked Mostra check is still
// built.
bool Contexto::precisa(Etapa etapa) const {
    const std::vector<Verificacao>& todas = verificacoes();
    return std::any_of(todas.begin(), todas.end(),
                       [&](const Verificacao& v) { return v.etapa == etapa && deve_Rodar(v); });
}

void Contexto::com_Harness(std::function<void()> f) {
    {
        std::lock_guard<std::mutex> trava(m_Harness);
        // Tested and queued under one lock, so the flag cannot change between the two for whoever
        // sets it under m_Harness.
        if (!harness_Pronto) {
            esperando_Harness.push_back(std::move(f));
            return;
        }
    }
    // Outside the lock: f may be long, and a call back into com_Harness would otherwise block on
    // m_Harness.
    f();
}

Avaliacao avaliacao(const char* id, Veredito v, std::vector<Falha> falhas) {
    Avaliacao r;
    r.verificacao = procura_Verificacao(id);
    r.veredito = v;
    r.falhas = std::move(falhas);
    return r;
}

Avaliacao avaliacao_De(const Verificacao& v, Falhas falhas) {
    Avaliacao r;
    r.verificacao = &v;
    r.veredito = falhas.empty() ? Veredito::Passou : Veredito::Falhou;
    r.falhas = std::move(falhas);
    return r;
}

void junta(Submissao& s, Avaliacao r) {
    std::lock_guard<std::mutex> trava(s.m);
    s.feitos.push_back(std::move(r));
}

namespace {

// What a module passes without keeping a record counts only when it keeps
// them: each such pass fails, saying why.
void conta_So_Com_Registros(std::vector<Avaliacao>& feitos) {
    // Settled before the loop below turns passes into failures, so it sees the verdicts as the
    // checks gave them.
    const std::string motivo = sem_Registros([&](const char* id) {
        return std::any_of(feitos.begin(), feitos.end(), [&](const Avaliacao& r) {
            return std::strcmp(r.verificacao->id, id) == 0 && r.veredito == Veredito::Passou;
        });
    });
    if (motivo.empty()) {
        return;
    }
    for (Avaliacao& r : feitos) {
        if (r.verificacao->registros == Registros::Pede && r.veredito == Veredito::Passou) {
            r.veredito = Veredito::Falhou;
            r.falhas = {nao_Conta(motivo)};
        }
    }
}

} // namespace

void para(Contexto& c, Submissao& s, std::optional<Avaliacao> ultimo, const std::string& motivo_Do_Resto) {
    if (ultimo) {
        junta(s, std::move(*ultimo));
    }
    Relatorio_Submissao& rel = s.relatorio;
    std::vector<Avaliacao> feitos;
    {
        std::lock_guard<std::mutex> trava(s.m);
        feitos = s.feitos;
    }
    for (const Verificacao& v : verificacoes()) {
        const bool feito = std::any_of(feitos.begin(), feitos.end(),
                                       [&](const Avaliacao& r) { return r.verificacao == &v; });
        if (!feito) {
            feitos.push_back(avaliacao(v.id, Veredito::Pulou, {{"", motivo_Do_Resto}}));
        }
    }
    // Before the filter below, so that a check run unasked still weighs on the chosen ones.
    conta_So_Com_Registros(feitos);
    for (Avaliacao& r : feitos) {
        const std::string id = r.verificacao->id;
        // A failed build is always told, as it explains the rest.
        if (c.escolhida(r.verificacao->id) ||
            ((id == ids::COMPILA || id == ids::OPERACOES) && r.veredito == Veredito::Falhou)) {
            rel.avaliacoes.push_back(std::move(r));
        }
    }
    std::sort(rel.avaliacoes.begin(), rel.avaliacoes.end(), [](const auto& a, const auto& b) {
        // Table order, by pointer distance: each verificacao must point into the vector
        // verificacoes() returns.
        return a.verificacao - &verificacoes()[0] < b.verificacao - &verificacoes()[0];
    });
    rel.segundos = std::chrono::duration<double>(Relogio::now() - s.inicio).count();
    // Still empty when prepara stopped at a module it could not read or one without sources.
    if (!s.obra.pasta.empty()) {
        apaga_Tudo(s.obra.pasta);
    }
    // s.obra.usuario points to this object, so nothing may run in s.obra from here on.
    s.usuario.reset();
    const unsigned n = ++c.prontas;
    if (c.progresso) {
        (void)std::fputs(("\rdeque-check: " +
                          trf("{1} of {2} learners checked", {std::to_string(n), std::to_string(c.total)}))
                             .c_str(),
                         stderr);
        (void)std::fflush(stderr);
    }
}

// With arquivo "ana", "ana/src/d.cpp" gives "src/d.cpp", while "anab/d.cpp" fails the slash test
// and gives "d.cpp".
std::string nome_Na_Submissao(const Submissao& s, const std::string& caminho) {
    return caminho.size() > s.arquivo.size() + 1 && caminho.compare(0, s.arquivo.size(), s.arquivo) == 0 &&
                   caminho[s.arquivo.size()] == '/'
               ? caminho.substr(s.arquivo.size() + 1)
               : base(caminho);
}
