// A learner's module, served call by call from its box by the harness's
// server (protocolo.h), as a Modulo the contract's checks run on.
//
// A check makes its calls one at a time, but the answers would come slowly
// one round trip at a time. So a batch (Modulo::lote) is first played on
// the model of the contract, which gives the calls the check will make as
// long as the module answers as the contract says; the module is then sent
// those calls ahead of their answers, and the check is played again on
// what it answers, each call compared with the one planned. Where the
// module's answers send the check another way, the batch is played once
// more, one call and one answer at a time. Every comparison and verdict is
// the check's own, in deque-check's process.
#ifndef SESSAO_H
#define SESSAO_H

#include "caixa/caixa.h"
#include "chamadas.h"
#include "modulo.h"

#include <chrono>
#include <memory>
#include <string>

struct Servidor {
    std::string pasta;                // the submission's build directory
    std::string programa;             // the server, as its box sees it: /prog/verifica
    Uso uso = Uso::Verificacao;       // or Sanitizada
    const Usuario* usuario = nullptr; // the submission's user, when root runs deque-check
    int segundos = 5;                 // processor time of each of its processes
    bool modulo_C = false;            // the module is C, whose code throws nothing
};

class Modulo_Remoto : public Modulo {
public:
    // A check of the module that server serves, which must end within the
    // server's real-time limit from now.
    explicit Modulo_Remoto(const Servidor& servidor);
    ~Modulo_Remoto() override;

    Resposta chama(const Chamada& chamada) override;
    bool lote(const std::function<void(Modulo&)>& f, Fim& fim, int segundos = 0) override;

    // The next check on the same server, with real time of its own.
    void novo_Prazo(int segundos);

    // The running server, if any, is let go without a verdict: the next
    // call starts a fresh one.
    void recomeca() override;
    // The module built with the sanitizers, which sanitizado() serves.
    void com_Sanitizado(const Servidor& servidor);
    Modulo* sanitizado() override;
    const Modulo_Remoto* sanitizado_Remoto() const { return sanitizado_.get(); }

    // The check is over: its server is asked to end, and must end quietly,
    // with nothing more on its answers and exit status 0. Empty when it did,
    // else what happened.
    std::string encerra();
    // What the module's processes wrote outside any call (standard error as
    // it came, where the sanitizers report), over all of the check's
    // servers.
    const std::string& diagnostico() const { return diagnostico_; }

    class Sessao;
    struct Prazo {
        std::chrono::steady_clock::time_point quando;
        int segundos;
    };

private:
    friend class Reprodutor;
    Sessao& sessao();
    void acabou_Sessao();
    Alca nova_Alca() { return proxima_Alca_++; }

    Servidor servidor_;
    Prazo prazo_;
    std::unique_ptr<Sessao> sessao_;
    std::unique_ptr<Servidor> servidor_Sanitizado_;
    std::unique_ptr<Modulo_Remoto> sanitizado_;
    std::string diagnostico_;
    Alca proxima_Alca_ = 1;
};

#endif // SESSAO_H
