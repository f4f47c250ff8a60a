// The module under test as the contract's checks see it: a Modulo that
// makes calls (chamadas.h). One check runs on the module linked into a test
// and on a learner's module that another process serves call by call.
#ifndef MODULO_H
#define MODULO_H

#include "DequeEstatico.h"
#include "chamadas.h"

#include <functional>
#include <string>

// The module's process ended, or stopped answering, before a call returned:
// what happened, in words such as "SIGSEGV in removeFinal_Deque".
struct Fim {
    std::string o_Que;
    std::string dica = {};  // where to look, when what happened tells
    bool expirou = false;   // it ran out of its time
    std::string antes = {}; // the calls the process made before, in words ("after cria, insereFinal x9")
    size_t adiante = 0;     // calls whose answers went with the process, before the one it ended in
};

// The module under test, seen only through its twelve operations.
class Modulo {
public:
    Modulo() = default;
    Modulo(const Modulo&) = delete;
    Modulo& operator=(const Modulo&) = delete;
    virtual ~Modulo() = default;

    virtual Resposta chama(const Chamada& chamada) = 0;

    // Runs f, whose calls on the Modulo it is given make one batch: a module
    // in another process may be sent them ahead. f makes every deque it
    // uses. It returns true when f ran to its end, and false when the
    // module's process ended during it, in which case f was left where that
    // call was and fim says what happened. segundos, when not 0, is the most
    // real time the batch may take.
    virtual bool lote(const std::function<void(Modulo&)>& f, Fim& fim, int segundos = 0) {
        static_cast<void>(fim);
        static_cast<void>(segundos);
        f(*this);
        return true;
    }

    // The batches after this call run on a fresh process of the module, so
    // that nothing an earlier one did (a corrupted heap) is blamed on them.
    virtual void recomeca() {}

    // The same module built with the sanitizers, where there is one.
    virtual Modulo* sanitizado() { return nullptr; }
};

// The operations, called as the module's own are.
inline Resposta chama(Modulo& m, Funcao f, Alca dq, const aluno& al = aluno{}) {
    Chamada c;
    c.funcao = f;
    c.dq = dq;
    copia_Registro(c.al, al);
    return m.chama(c);
}
inline Alca cria(Modulo& m) { return chama(m, Funcao::Cria, NULA).alca; }
inline void libera(Modulo& m, Alca dq) { chama(m, Funcao::Libera, dq); }
inline int tamanho(Modulo& m, Alca dq) { return chama(m, Funcao::Tamanho, dq).resultado; }
inline int cheio(Modulo& m, Alca dq) { return chama(m, Funcao::Cheio, dq).resultado; }
inline int vazia(Modulo& m, Alca dq) { return chama(m, Funcao::Vazia, dq).resultado; }
inline int insereInicio(Modulo& m, Alca dq, const aluno& al) {
    return chama(m, Funcao::InsereInicio, dq, al).resultado;
}
inline int insereFinal(Modulo& m, Alca dq, const aluno& al) {
    return chama(m, Funcao::InsereFinal, dq, al).resultado;
}
inline int removeInicio(Modulo& m, Alca dq) { return chama(m, Funcao::RemoveInicio, dq).resultado; }
inline int removeFinal(Modulo& m, Alca dq) { return chama(m, Funcao::RemoveFinal, dq).resultado; }
// al holds, before, what the caller's record holds, and after, what the
// consultation left there.
inline int consulta(Modulo& m, bool inicio, Alca dq, aluno& al) {
    const Resposta r = chama(m, inicio ? Funcao::ConsultaInicio : Funcao::ConsultaFinal, dq, al);
    copia_Registro(al, r.al);
    return r.resultado;
}
inline int consultaInicio(Modulo& m, Alca dq, aluno& al) { return consulta(m, true, dq, al); }
inline int consultaFinal(Modulo& m, Alca dq, aluno& al) { return consulta(m, false, dq, al); }
// What imprime_Deque printed.
inline std::string imprime(Modulo& m, Alca dq) { return chama(m, Funcao::Imprime, dq).saida; }

#endif // MODULO_H
