#include "sessao.h"
#include "ambiente.h"
#include "casos.h"
#include "construcao.h"
#include "desfecho.h"
#include "ligacao.h"
#include "modelo.h"
#include "protocolo.h"
#include "traducao.h"

#include <cerrno>
#include <csignal>
#include <deque>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;
using namespace protocolo;

// The check asked for another call than it made on the model.
struct Divergiu {};

// Calls sent ahead of their answers, at most.
constexpr size_t JANELA = 4096;
// A deque the module made where the contract says it makes none: its number
// for the check, which uses it nowhere else.
constexpr Alca INESPERADA = 0xFFFFFFFFU;

} // namespace

class Modulo_Remoto::Sessao {
public:
    Sessao(const Servidor& s, std::string& diagnostico, const Prazo& prazo)
        : servidor_(s), caixa_(corrida(s)), chave_(ao_Acaso()), diagnostico_(diagnostico) {
        if (!caixa_.iniciou()) {
            throw Fim_Interno{trf("could not start: {1}", {caixa_.erro_Ao_Iniciar()})};
        }
        Escrita(Mensagem::Ola).u64(chave_).u32(VERSAO).em(a_Enviar_);
        std::string corpo;
        proximo_Quadro(prazo, corpo);
        Leitura l(corpo.data(), corpo.size());
        if (static_cast<Mensagem>(l.u8()) != Mensagem::Pronto || l.u64() != chave_ || !l.acabou()) {
            acaba(trf("wrote something else than the server's answers{1}", {em()}));
        }
    }

    Sessao(const Sessao&) = delete;
    Sessao& operator=(const Sessao&) = delete;

    void envia(const Chamada& c) {
        pedido(a_Enviar_, ++numero_, c);
        pendentes_.push_back(c.funcao);
    }
    size_t sem_Resposta() const { return pendentes_.size(); }

    // The answer to the oldest call not yet answered.
    Resposta_Do_Servidor proxima(const Prazo& prazo) {
        std::string corpo;
        proximo_Quadro(prazo, corpo);
        Leitura l(corpo.data(), corpo.size());
        Resposta_Do_Servidor r;
        if (static_cast<Mensagem>(l.u8()) != Mensagem::Resposta || !le_Resposta(l, r) || r.chave != chave_ ||
            r.numero != respondidas_ + 1) {
            acaba(trf("wrote something else than the server's answers{1}", {em()}));
        }
        ++respondidas_;
        feitas_.push_back(pendentes_.front());
        pendentes_.pop_front();
        return r;
    }

    // Ends the session: nothing may follow the greeting that ends it, and
    // the process must exit with status 0.
    std::string termina(const Prazo& prazo) {
        try {
            while (!pendentes_.empty()) {
                proxima(prazo);
            }
            if (lido_ < recebido_.size()) {
                return tr("wrote on its answer channel out of turn, after its last answer");
            }
            Escrita(Mensagem::Fim).em(a_Enviar_);
            std::string corpo;
            proximo_Quadro(prazo, corpo);
            Leitura l(corpo.data(), corpo.size());
            if (static_cast<Mensagem>(l.u8()) != Mensagem::Adeus || l.u64() != chave_ || !l.acabou()) {
                return tr("wrote something else than the server's answers after its last answer");
            }
            while (!fim_Respostas_ && Relogio::now() < prazo.quando) {
                bombeia(prazo);
            }
            if (lido_ < recebido_.size()) {
                return tr("wrote on its answer channel out of turn, after its last answer");
            }
            if (!caixa_.termina_Ate(prazo.quando)) {
                caixa_.mata();
                return trf("did not end after its last call: killed after {1} s of real time",
                           {std::to_string(prazo.segundos)});
            }
            caixa_.mata();
            if (!caixa_.saiu() || caixa_.codigo() != 0) {
                return como_Acabou(tr(" after its last call"), tr("its end")).o_Que;
            }
            return {};
        } catch (const Fim_Interno& e) {
            return e.o_Que;
        }
    }

    [[noreturn]] void acaba(const std::string& o_Que, bool expirou = false) {
        acaba(Fim_Interno{o_Que, false, {}, expirou});
    }
    [[noreturn]] void acaba(const Fim_Interno& fim) {
        caixa_.mata();
        recolhe_Diagnostico();
        throw com_Adiante(fim);
    }

private:
    static Corrida corrida(const Servidor& s) {
        Corrida c;
        c.uso = s.uso;
        c.comando = {s.programa};
        c.pasta = s.pasta;
        c.usuario = s.usuario;
        c.segundos = s.segundos;
        c.protocolo = true;
        return c;
    }

    // The call being made: the oldest not answered, or, as the server
    // writes its answers out only once it has no call left to read, the
    // one its page names.
    std::string em_Curso() const {
        return pendentes_.empty() ? tr("its start") : nome_Da_Funcao(pendentes_[adiante()]);
    }
    // f, with how many of the calls sent ahead came before the one the
    // process ended in.
    Fim_Interno com_Adiante(Fim_Interno f) const {
        f.adiante = pendentes_.empty() ? 0 : adiante();
        return f;
    }
    // The number of the call being made, from the server's page, read
    // with pread: no mapping the module could shrink or rewrite to fault
    // deque-check. False when the page holds what the server never wrote
    // there: a number without its mark, or one no call sent ahead has.
    bool na_Pagina(uint32_t& numero) const {
        uint64_t valor = 0;
        if (pread(caixa_.curso(), &valor, sizeof valor, 0) != static_cast<ssize_t>(sizeof valor)) {
            return false;
        }
        numero = static_cast<uint32_t>(valor);
        // Nothing yet: the server died, or was stopped, before its first call.
        if (valor == 0) {
            return respondidas_ == 0;
        }
        return valor == no_Curso(chave_, numero) && numero >= respondidas_ &&
               numero - respondidas_ <= pendentes_.size();
    }
    bool adulterada() const {
        uint32_t numero = 0;
        return !pendentes_.empty() && !na_Pagina(numero);
    }
    // Of the calls not answered, how many came before the one being made.
    size_t adiante() const {
        uint32_t numero = 0;
        return na_Pagina(numero) && numero > respondidas_ ? numero - respondidas_ - 1 : 0;
    }
    // A process that wrote over its page ended where no one can say.
    void confere_Pagina() {
        if (adulterada()) {
            caixa_.mata();
            recolhe_Diagnostico();
            throw Fim_Interno{tr("wrote over the page where its server says which call it is making, so "
                                 "that where it ended is not known")};
        }
    }
    // The calls this process made before the one being made, in words.
    std::string antes() const {
        std::vector<Funcao> feitas = feitas_;
        if (!pendentes_.empty()) {
            feitas.insert(feitas.end(), pendentes_.begin(),
                          pendentes_.begin() + static_cast<std::ptrdiff_t>(adiante()));
        }
        return depois_Das(feitas);
    }
    std::string em() const {
        return pendentes_.empty() ? tr(" before its first call") : trf(" in {1}", {em_Curso()});
    }

    // The next whole frame on the answers, or the end of the session.
    void proximo_Quadro(const Prazo& prazo, std::string& corpo) {
        for (;;) {
            switch (corta(recebido_, lido_, corpo)) {
            case Corte::Quadro:
                if (lido_ > (1U << 20U)) {
                    recebido_.erase(0, lido_);
                    lido_ = 0;
                }
                return;
            case Corte::Invalido: acaba(trf("wrote something else than the server's answers{1}", {em()}));
            case Corte::Incompleto: break;
            }
            if (fim_Respostas_) {
                // The process closed its end, by ending or on purpose.
                const bool acabou =
                    caixa_.termina_Ate(std::min(prazo.quando, Relogio::now() + std::chrono::seconds(1)));
                caixa_.mata();
                recolhe_Diagnostico();
                if (faltou_Processo(diagnostico_Proprio_)) {
                    throw Fim_Interno{trf("its box could not start a process{1}: every process its user may "
                                          "have was in use, by other runs or a loaded machine",
                                          {em()}),
                                      true, tr("Nothing to change in the module: check it again.")};
                }
                confere_Pagina();
                if (!acabou) {
                    throw Fim_Interno{trf("closed its answer channel and went on{1}", {em()})};
                }
                Fim_Interno fim = como_Acabou(em(), em_Curso());
                fim.antes = antes();
                throw com_Adiante(std::move(fim));
            }
            if (Relogio::now() >= prazo.quando) {
                confere_Pagina();
                acaba(Fim_Interno{fim_Por_Tempo_Real(prazo.segundos, em()), false,
                                  pendentes_.empty() ? std::string() : dica_Do_Tempo(em_Curso()), true,
                                  antes()});
            }
            bombeia(prazo);
        }
    }

    // How the process ended, and where (" in insereFinal_Deque"); funcao
    // is the call it ended in.
    Fim_Interno como_Acabou(const std::string& onde, const std::string& funcao) const {
        const Morte m{caixa_.sem_Memoria(), caixa_.sinal(), caixa_.codigo(), erros_Da_Morte_};
        return ::como_Acabou(m, perfil(servidor_.uso), servidor_.segundos, onde, funcao);
    }

    // What the process left in its output files: the call it died in never
    // had them read (a sanitizer's report is there).
    void recolhe_Diagnostico() {
        for (const int fd : {caixa_.erros(), caixa_.saida()}) {
            char bloco[8192];
            off_t onde = 0;
            for (ssize_t n; fd >= 0 && (n = pread(fd, bloco, sizeof bloco, onde)) > 0; onde += n) {
                guarda(bloco, static_cast<size_t>(n));
                if (fd == caixa_.erros() && erros_Da_Morte_.size() < 8192) {
                    erros_Da_Morte_.append(bloco, static_cast<size_t>(n));
                }
            }
        }
    }

    void guarda(const char* bloco, size_t n) {
        const size_t cabe = perfil(servidor_.uso).saida;
        if (diagnostico_Proprio_.size() < cabe) {
            diagnostico_Proprio_.append(bloco, std::min(n, cabe - diagnostico_Proprio_.size()));
        }
        if (diagnostico_.size() < cabe) {
            diagnostico_.append(bloco, std::min(n, cabe - diagnostico_.size()));
        }
    }

    // One round: what can be written is, what has come is read.
    void bombeia(const Prazo& prazo) {
        pollfd pfds[2] = {{enviado_ < a_Enviar_.size() ? caixa_.pedidos() : -1, POLLOUT, 0},
                          {fim_Respostas_ ? -1 : caixa_.respostas(), POLLIN, 0}};
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(prazo.quando - Relogio::now()).count();
        const int espera = static_cast<int>(std::max<long long>(0, std::min<long long>(resta, 20)));
        if (poll(pfds, 2, espera) <= 0) {
            return;
        }
        if ((pfds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n =
                write(caixa_.pedidos(), a_Enviar_.data() + enviado_, a_Enviar_.size() - enviado_);
            if (n > 0) {
                enviado_ += static_cast<size_t>(n);
                if (enviado_ == a_Enviar_.size()) {
                    a_Enviar_.clear();
                    enviado_ = 0;
                }
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                // It stopped reading its calls: it is ending, which the
                // answers will show.
                a_Enviar_.clear();
                enviado_ = 0;
            }
        }
        if (pfds[1].revents != 0) {
            char bloco[65536];
            const ssize_t n = read(caixa_.respostas(), bloco, sizeof bloco);
            if (n > 0) {
                recebido_.append(bloco, static_cast<size_t>(n));
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                fim_Respostas_ = true;
            }
        }
    }

    const Servidor servidor_;
    Caixa caixa_;
    const uint64_t chave_;
    std::string& diagnostico_;
    std::string diagnostico_Proprio_;
    std::string erros_Da_Morte_; // standard error since the last call answered
    uint32_t numero_ = 0;
    uint32_t respondidas_ = 0;
    std::deque<Funcao> pendentes_;
    std::vector<Funcao> feitas_; // the calls answered, in order
    std::string a_Enviar_;
    size_t enviado_ = 0;
    std::string recebido_;
    size_t lido_ = 0;
    bool fim_Respostas_ = false;
};

namespace {

// The calls of a batch as the model answers them, which are the calls the
// check makes while the module answers as the contract says.
struct Planejada {
    Chamada chamada;
    Alca alca; // the model's number for the deque a Cria made
};

class Gravador : public Modulo {
public:
    Resposta chama(const Chamada& c) override {
        Resposta r = modelo_.chama(c);
        plano.push_back({c, r.alca});
        copia_Registro(plano.back().chamada.al, c.al);
        return r;
    }
    std::vector<Planejada> plano;

private:
    Modulo_Modelo modelo_;
};

// What an answer is to the check: an exception the module let out ends the
// batch, as a crash would.
Resposta resposta_De(const Resposta_Do_Servidor& r, Funcao f, bool modulo_C) {
    if (!r.excecao.empty() && r.excecao[0] == protocolo::AUSENTE) {
        const std::string falta = r.excecao.substr(1);
        const std::string op = nome_Da_Funcao(f);
        throw Fim_Interno{falta == op ? trf("{1} is not defined", {op})
                                      : trf("{1} calls {2}, which is not defined", {op, falta}),
                          false,
                          trf("Define {1} in the module, with the name, parameters and result the header "
                              "gives it.",
                              {falta})};
    }
    if (!r.excecao.empty()) {
        const std::string tipo = r.excecao == "..." ? tr("an exception") : legivel(r.excecao);
        const std::string op = nome_Da_Funcao(f);
        // C code throws nothing: what came through it came from elsewhere.
        if (modulo_C) {
            throw Fim_Interno{
                trf("{1} ended with {2} thrown through it, which the module's C code does not throw",
                    {op, tipo})};
        }
        throw Fim_Interno{
            tipo == "std::bad_alloc" ? trf("{1} let {2} out (new without std::nothrow)", {op, tipo})
                                     : trf("{1} let {2} out", {op, tipo}),
            false,
            tipo == "std::bad_alloc" ? trf("{1} let std::bad_alloc out: allocate with malloc, or new "
                                           "(std::nothrow), and return a refusal when it fails.",
                                           {op})
                                     : trf("{1} let {2} out: the module's operations throw nothing; catch it "
                                           "inside, or refuse with the result.",
                                           {op, tipo})};
    }
    return r.resposta;
}

} // namespace

// The check played on the module's answers to the calls planned, sent
// ahead of them.
class Reprodutor : public Modulo {
public:
    Reprodutor(Modulo_Remoto& dono, const std::vector<Planejada>& plano, const Modulo_Remoto::Prazo& prazo)
        : dono_(dono), plano_(plano), prazo_(prazo), numeros_(plano.size() + 1, NULA) {}

    Resposta chama(const Chamada& c) override {
        const size_t i = proxima_++;
        if (partido_ || i >= plano_.size() || !mesma_Chamada(c, plano_[i].chamada)) {
            throw Divergiu{};
        }
        Modulo_Remoto::Sessao& s = dono_.sessao();
        while (enviadas_ < plano_.size() && enviadas_ < i + JANELA) {
            s.envia(no_Servidor(plano_[enviadas_++]));
        }
        Resposta r = resposta_De(s.proxima(prazo_), c.funcao, dono_.servidor_.modulo_C);
        if (c.funcao == Funcao::Cria) {
            r.alca = r.resultado != 1 ? NULA : plano_[i].alca != NULA ? plano_[i].alca : INESPERADA;
        }
        return r;
    }

    // A batch inside this one is played as part of it; it ends alone only
    // if the module's process ends in it.
    bool lote(const std::function<void(Modulo&)>& f, Fim& fim, int) override {
        try {
            f(*this);
            return true;
        } catch (const Fim_Interno& e) {
            // The calls planned after it went with the process.
            fim.o_Que = e.o_Que;
            fim.dica = e.dica;
            fim.expirou = e.expirou;
            fim.antes = e.antes;
            fim.adiante = e.adiante;
            dono_.acabou_Sessao();
            partido_ = true;
            return false;
        }
    }

    // The answers to calls sent ahead that the check did not ask for.
    void conclui() {
        if (dono_.sessao_ == nullptr || partido_) {
            return;
        }
        Modulo_Remoto::Sessao& s = dono_.sessao();
        while (s.sem_Resposta() > 0) {
            s.proxima(prazo_);
        }
    }

private:
    // The call as the server knows it: its deques by the session's numbers.
    Chamada no_Servidor(const Planejada& p) {
        Chamada c = p.chamada;
        copia_Registro(c.al, p.chamada.al);
        if (c.funcao == Funcao::Cria) {
            c.dq = dono_.nova_Alca();
            if (p.alca != NULA) {
                numeros_[p.alca] = c.dq;
            }
        } else if (c.dq != NULA) {
            c.dq = c.dq < numeros_.size() ? numeros_[c.dq] : NULA;
        }
        return c;
    }

    Modulo_Remoto& dono_;
    const std::vector<Planejada>& plano_;
    const Modulo_Remoto::Prazo prazo_;
    std::vector<Alca> numeros_; // the model's number of a deque to the session's
    size_t proxima_ = 0;
    size_t enviadas_ = 0;
    bool partido_ = false;
};

Modulo_Remoto::Modulo_Remoto(const Servidor& servidor)
    : servidor_(servidor), prazo_{Relogio::now() + std::chrono::seconds(segundos_Reais(servidor.segundos)),
                                  segundos_Reais(servidor.segundos)} {}

Modulo_Remoto::~Modulo_Remoto() = default;

void Modulo_Remoto::novo_Prazo(int segundos) {
    prazo_ = {Relogio::now() + std::chrono::seconds(segundos), segundos};
}

Modulo_Remoto::Sessao& Modulo_Remoto::sessao() {
    // A box that could not start for want of processes (faltou_Processo)
    // is tried again until the check's time is up.
    while (sessao_ == nullptr) {
        try {
            sessao_ = std::make_unique<Sessao>(servidor_, diagnostico_, prazo_);
        } catch (const Fim_Interno& e) {
            if (!e.sem_Processos || Relogio::now() >= prazo_.quando) {
                throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(regras().espera_Tentativa_ms));
        }
    }
    return *sessao_;
}

void Modulo_Remoto::acabou_Sessao() { sessao_.reset(); }

void Modulo_Remoto::recomeca() { acabou_Sessao(); }

void Modulo_Remoto::com_Sanitizado(const Servidor& servidor) {
    servidor_Sanitizado_ = std::make_unique<Servidor>(servidor);
}

Modulo* Modulo_Remoto::sanitizado() {
    if (servidor_Sanitizado_ == nullptr) {
        return nullptr;
    }
    if (sanitizado_ == nullptr) {
        sanitizado_ = std::make_unique<Modulo_Remoto>(*servidor_Sanitizado_);
    }
    sanitizado_->novo_Prazo(segundos_Reais(servidor_Sanitizado_->segundos));
    return sanitizado_.get();
}

Resposta Modulo_Remoto::chama(const Chamada& chamada) {
    try {
        Sessao& s = sessao();
        Chamada c = chamada;
        if (c.funcao == Funcao::Cria) {
            c.dq = nova_Alca();
        }
        s.envia(c);
        Resposta r = resposta_De(s.proxima(prazo_), c.funcao, servidor_.modulo_C);
        if (c.funcao == Funcao::Cria) {
            r.alca = r.resultado == 1 ? c.dq : NULA;
        }
        return r;
    } catch (const Fim_Interno&) {
        // An exception the module let out leaves the server serving, but
        // the call it ended is the batch's last.
        acabou_Sessao();
        throw;
    }
}

bool Modulo_Remoto::lote(const std::function<void(Modulo&)>& f, Fim& fim, int segundos) {
    // A batch with time of its own (a replay) has all of it, even past the
    // check's: after a hang took the check's time, a replay cut short
    // before its first call would be blamed on its sequence. The replays
    // are bounded by count, so the check still ends.
    const Prazo deste =
        segundos == 0 ? prazo_ : Prazo{Relogio::now() + std::chrono::seconds(segundos), segundos};
    // The calls the check makes while the module keeps the contract.
    Gravador gravador;
    f(gravador);
    const Prazo antes = prazo_;
    prazo_ = deste;
    auto termina = [&](bool terminou) {
        prazo_ = antes;
        return terminou;
    };
    // Answers to calls sent ahead that the check never asked for decide
    // nothing: a server that fails on them is only let go.
    auto conclui = [&](Reprodutor& r) {
        try {
            r.conclui();
        } catch (const Fim_Interno&) {
            acabou_Sessao();
        }
    };
    try {
        Reprodutor reprodutor(*this, gravador.plano, deste);
        try {
            f(reprodutor);
            conclui(reprodutor);
            return termina(true);
        } catch (const Divergiu&) {
            conclui(reprodutor);
        }
        // The module's answers took the check another way: once more, one
        // call at a time.
        f(*this);
        return termina(true);
    } catch (const Fim_Interno& e) {
        acabou_Sessao();
        fim.o_Que = e.o_Que;
        fim.dica = e.dica;
        fim.expirou = e.expirou;
        fim.antes = e.antes;
        fim.adiante = e.adiante;
        return termina(false);
    }
}

std::string Modulo_Remoto::encerra() {
    if (sessao_ == nullptr) {
        return {};
    }
    std::string r = sessao_->termina(prazo_);
    sessao_.reset();
    return r;
}
