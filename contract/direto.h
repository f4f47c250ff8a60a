// The module linked into this program, as a Modulo: the tests run the
// contract's checks on it in their own process.
#ifndef DIRETO_H
#define DIRETO_H

#include "alocacao.h"
#include "captura.h"
#include "chamadas.h"
#include "faz_chamada.h"
#include "modulo.h"

#include <vector>

class Modulo_Direto : public Modulo {
public:
    // conta_Heap: the test heap (alocacao.c) sees the module's heap calls,
    // so they are counted and can be made to fail. Standard output is
    // captured for the listing only, unless captura_Tudo asks for every
    // call's.
    explicit Modulo_Direto(bool conta_Heap, bool captura_Tudo = false)
        : conta_(conta_Heap), captura_Tudo_(captura_Tudo) {}

    Resposta chama(const Chamada& c) override {
        Resposta r;
        Deque* dq = c.dq == NULA ? nullptr : alcas_.at(c.dq - 1);
        Deque* novo = nullptr;
        // The heap calls of the call alone: where the test heap sees the
        // whole process, the capture's own would count too.
        auto faz = [&] {
            if (conta_) {
                zera_Alocacoes();
                falha_Alocacoes(c.sem_Memoria ? 1 : 0);
            }
            novo = faz_Chamada(c, dq, r);
            if (conta_) {
                falha_Alocacoes(0);
                const Alocacoes a = alocacoes();
                r.alocacoes = a.chamadas;
                r.liberacoes = a.liberacoes;
            }
        };
        if (captura_Tudo_ || c.funcao == Funcao::Imprime) {
            r.saida = captura_Saida(faz);
        } else {
            faz();
        }
        if (novo != nullptr) {
            r.alca = adota(novo);
        } else if (c.funcao == Funcao::Libera && c.dq != NULA) {
            alcas_[c.dq - 1] = nullptr;
        }
        return r;
    }

    // A deque made by a direct call, by a number of its own.
    Alca adota(Deque* dq) {
        alcas_.push_back(dq);
        return ++ultima_;
    }

private:
    bool conta_;
    bool captura_Tudo_;
    std::vector<Deque*> alcas_; // deque number n at n - 1
    Alca ultima_ = NULA;
};

#endif // DIRETO_H
