// A reference model of the deque's contract on std::deque, the same model
// as a Modulo that answers every call as the contract says, and a
// comparator that plays the same steps on a module and on the model.
#ifndef MODELO_H
#define MODELO_H

#include "DequeEstatico.h"
#include "casos.h"
#include "chamadas.h"
#include "modulo.h"
#include "traducao.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

enum class Operacao : uint8_t {
    InsereInicio,
    InsereFinal,
    RemoveInicio,
    RemoveFinal,
    ConsultaInicio,
    ConsultaFinal,
    ConsultaSemRegistro, // both consultations with a null record pointer
    Imprime,
    HandleNulo, // every operation on a null handle
    Recria,     // release the deque and start on a fresh one
    Quantas
};

struct Passo {
    Operacao op;
    aluno al; // the record inserted, for the insertions
};

// The contract, written plainly: at most ten records, refusals change nothing.
struct Modelo {
    static constexpr size_t capacidade = 10;
    std::deque<aluno> itens;

    int insereInicio(const aluno& al) {
        if (itens.size() == capacidade) {
            return 0;
        }
        itens.push_front(al);
        return 1;
    }
    int insereFinal(const aluno& al) {
        if (itens.size() == capacidade) {
            return 0;
        }
        itens.push_back(al);
        return 1;
    }
    int removeInicio() {
        if (itens.empty()) {
            return 0;
        }
        itens.pop_front();
        return 1;
    }
    int removeFinal() {
        if (itens.empty()) {
            return 0;
        }
        itens.pop_back();
        return 1;
    }
    std::string listagem() const {
        std::string texto;
        char linha[512];
        for (const aluno& al : itens) {
            (void)std::snprintf(
                linha, sizeof linha,
                "Matricula: %d\nNome: %.30s\nNotas: %f %f %f\n-------------------------------\n",
                static_cast<int>(al.matricula), al.nome, static_cast<double>(al.n1),
                static_cast<double>(al.n2), static_cast<double>(al.n3));
            texto += linha;
        }
        return texto;
    }
};

// The contract as a module: every call answered as the contract says, with
// the one allocation of cria_Deque and the one release of libera_Deque. A
// consultation with a null record pointer, which the contract leaves
// open, is refused, as this project's module does.
class Modulo_Modelo : public Modulo {
public:
    Resposta chama(const Chamada& c) override {
        Resposta r;
        r.alocacoes = 0;
        r.liberacoes = 0;
        Modelo* d = c.dq == NULA ? nullptr : &deques_.at(c.dq - 1).value();
        switch (c.funcao) {
        case Funcao::Cria:
            r.alocacoes = 1;
            if (!c.sem_Memoria) {
                deques_.emplace_back(Modelo{});
                r.resultado = 1;
                r.alca = ++ultima_;
            }
            break;
        case Funcao::Libera:
            if (d != nullptr) {
                r.liberacoes = 1;
                deques_[c.dq - 1].reset();
            }
            break;
        case Funcao::Tamanho: r.resultado = d == nullptr ? -1 : static_cast<int>(d->itens.size()); break;
        case Funcao::Cheio:
            r.resultado = d == nullptr ? -1 : d->itens.size() == Modelo::capacidade ? 1 : 0;
            break;
        case Funcao::Vazia: r.resultado = d == nullptr ? -1 : d->itens.empty() ? 1 : 0; break;
        case Funcao::ConsultaInicio:
        case Funcao::ConsultaFinal:
            r.al = c.al;
            if (d != nullptr && !d->itens.empty() && !c.al_Nulo) {
                r.al = c.funcao == Funcao::ConsultaInicio ? d->itens.front() : d->itens.back();
                r.resultado = 1;
            }
            break;
        case Funcao::InsereFinal: r.resultado = d == nullptr ? 0 : d->insereFinal(c.al); break;
        case Funcao::InsereInicio: r.resultado = d == nullptr ? 0 : d->insereInicio(c.al); break;
        case Funcao::RemoveInicio: r.resultado = d == nullptr ? 0 : d->removeInicio(); break;
        case Funcao::RemoveFinal: r.resultado = d == nullptr ? 0 : d->removeFinal(); break;
        case Funcao::Imprime: r.saida = d == nullptr ? std::string() : d->listagem(); break;
        case Funcao::Quantas: break;
        }
        return r;
    }

private:
    std::vector<std::optional<Modelo>> deques_; // deque number n at n - 1, empty once released
    Alca ultima_ = NULA;
};

// "op gave obtido, the contract says esperado".
inline std::string difere(const std::string& op, long obtido, long esperado) {
    return trf("{1} gave {2}, the contract says {3}", {op, std::to_string(obtido), std::to_string(esperado)});
}

// Where to look, from the fault: empty when the clue names no operation.
inline std::string dica_Da(const Pista& p) {
    const std::string& op = p.funcao;
    const std::string obtido = std::to_string(p.obtido);
    const std::string esperado = std::to_string(p.esperado);
    auto e = [&](const char* prefixo) { return op.rfind(prefixo, 0) == 0; };
    if (!p.dica.empty() || op.empty()) {
        return p.dica;
    }
    if (p.nula) {
        return trf("Test dq == NULL first in {1}, and return {2} without touching anything.", {op, esperado});
    }
    switch (p.desvio) {
    case Pista::Desvio::Registro:
        return op == "consultaInicio_Deque"
                   ? trf("consultaInicio_Deque gave matricula {1} where the contract says {2}: the first "
                         "record is in slot inicio; check that it reads there, and how insereInicio_Deque "
                         "and removeInicio_Deque move inicio (backwards from slot 0 to 9, forwards from 9 to "
                         "0).",
                         {obtido, esperado})
                   : trf("consultaFinal_Deque gave matricula {1} where the contract says {2}: the last "
                         "record is one slot behind final (slot 9 when final is 0); check that it reads "
                         "there, and how insereFinal_Deque and removeFinal_Deque move final.",
                         {obtido, esperado});
    case Pista::Desvio::Bytes:
        return trf("{1} gave the record with other bytes than were inserted: copy the whole record by "
                   "assignment (dados[i] = al; *al = dados[i]), not field by field or with string functions.",
                   {op});
    case Pista::Desvio::Escreveu:
        return trf("{1} wrote to the caller's record while refusing: write *al only when it returns 1.",
                   {op});
    case Pista::Desvio::Valor: break;
    }
    if (e("insere")) {
        return p.esperado == 0 ? trf("{1} accepted an insertion into a full deque: test qtd == 10 before "
                                     "writing anything, and then change nothing.",
                                     {op})
                               : trf("{1} gave {2} where the contract says {3}: refuse only a null handle or "
                                     "a full deque (qtd == 10).",
                                     {op, obtido, esperado});
    }
    if (e("remove") || e("consulta")) {
        return p.esperado == 0 ? trf("{1} gave {2} on an empty deque: test qtd == 0 before reading or moving "
                                     "anything, and return 0.",
                                     {op, obtido})
                               : trf("{1} gave {2} where the contract says {3}: refuse only a null handle or "
                                     "an empty deque (qtd == 0).",
                                     {op, obtido, esperado});
    }
    // A query reads qtd: what is wrong is often what kept it.
    return trf("{1} gave {2} where the contract says {3}: check what it returns, and that each insertion "
               "adds one to qtd, each removal takes one away, and a refusal changes nothing.",
               {op, obtido, esperado});
}

// "op gave obtido, the contract says esperado", and its clue, where asked.
inline std::string difere(const std::string& op, long obtido, long esperado, Pista* pista) {
    if (pista != nullptr) {
        *pista = pista_De(op, obtido, esperado);
    }
    return difere(op, obtido, esperado);
}

// Size, full and empty of a deque that holds n records; empty string when
// all three are right, else what differs, and its clue where asked.
inline std::string confere_Estado(Modulo& m, Alca dq, int n, Pista* pista = nullptr) {
    if (const int r = tamanho(m, dq); r != n) {
        return difere("tamanho_Deque", r, n, pista);
    }
    if (const int r = cheio(m, dq); r != (n == 10 ? 1 : 0)) {
        return difere("Deque_cheio", r, n == 10 ? 1 : 0, pista);
    }
    if (const int r = vazia(m, dq); r != (n == 0 ? 1 : 0)) {
        return difere("Deque_vazia", r, n == 0 ? 1 : 0, pista);
    }
    return {};
}

// The whole contract of an empty deque: it says so, refuses removal and
// consultation without touching the caller's record, and lists nothing.
// Empty string when all of it holds.
inline std::string confere_Vazia(Modulo& m, Alca dq, Pista* pista = nullptr) {
    std::string erro = confere_Estado(m, dq, 0, pista);
    if (!erro.empty()) {
        return erro;
    }
    if (const int r = removeInicio(m, dq); r != 0) {
        return difere("removeInicio_Deque", r, 0, pista);
    }
    if (const int r = removeFinal(m, dq); r != 0) {
        return difere("removeFinal_Deque", r, 0, pista);
    }
    for (const bool inicio : {true, false}) {
        aluno al = sentinela();
        const char* op = inicio ? "consultaInicio_Deque" : "consultaFinal_Deque";
        if (const int r = consulta(m, inicio, dq, al); r != 0) {
            return difere(op, r, 0, pista);
        }
        if (!intacto(al)) {
            if (pista != nullptr) {
                *pista = pista_De(op, 0, 0, Pista::Desvio::Escreveu);
            }
            return trf("{1} refused but wrote to the caller's record", {op});
        }
    }
    const std::string texto = imprime(m, dq);
    if (!texto.empty()) {
        return trf("imprime_Deque printed {1}, the contract says nothing", {cita(texto, 80)});
    }
    return confere_Estado(m, dq, 0, pista);
}

// The first line where two texts part, quoted.
inline std::string primeira_Diferenca(const std::string& obtido, const std::string& esperado) {
    size_t inicio = 0;
    int numero = 1;
    for (;;) {
        const size_t fim_o = obtido.find('\n', inicio);
        const size_t fim_e = esperado.find('\n', inicio);
        const std::string linha_o =
            inicio < obtido.size() ? cita(obtido.substr(inicio, fim_o - inicio)) : tr("(nothing)");
        const std::string linha_e =
            inicio < esperado.size() ? cita(esperado.substr(inicio, fim_e - inicio)) : tr("(nothing)");
        if (linha_o != linha_e || fim_o != fim_e) {
            return trf("line {1} {2}, the contract says {3}", {std::to_string(numero), linha_o, linha_e});
        }
        if (fim_o == std::string::npos) {
            return {};
        }
        inicio = fim_o + 1;
        ++numero;
    }
}

// Plays steps on a module's deque and on the model, comparing everything
// observable after each.
class Comparador {
public:
    explicit Comparador(Modulo& m) : m_(m), dq_(cria(m)) {}

    bool criado() const { return dq_ != NULA; }
    // The fault the last difference showed.
    const Pista& pista() const { return pista_; }
    // The deque is released only here: a check may stop at any call.
    void encerra() { libera(m_, dq_); }

    // Plays one step on both and compares everything observable afterwards
    // (the listing only when asked, as it is the slow part). Returns an
    // empty string when they agree, else what differed, mostly in the words
    // "op gave X, the contract says Y".
    std::string aplica(const Passo& passo, bool confere_Listagem) {
        switch (passo.op) {
        case Operacao::InsereInicio:
            return valor_Certo("insereInicio_Deque", insereInicio(m_, dq_, passo.al),
                               modelo_.insereInicio(passo.al), confere_Listagem);
        case Operacao::InsereFinal:
            return valor_Certo("insereFinal_Deque", insereFinal(m_, dq_, passo.al),
                               modelo_.insereFinal(passo.al), confere_Listagem);
        case Operacao::RemoveInicio:
            return valor_Certo("removeInicio_Deque", removeInicio(m_, dq_), modelo_.removeInicio(),
                               confere_Listagem);
        case Operacao::RemoveFinal:
            return valor_Certo("removeFinal_Deque", removeFinal(m_, dq_), modelo_.removeFinal(),
                               confere_Listagem);
        case Operacao::ConsultaInicio:
        case Operacao::ConsultaFinal: break; // compared after every step anyway
        case Operacao::ConsultaSemRegistro:
            for (const Funcao f : {Funcao::ConsultaInicio, Funcao::ConsultaFinal}) {
                Chamada c;
                c.funcao = f;
                c.dq = dq_;
                c.al_Nulo = true;
                if (const int r = m_.chama(c).resultado; r != 0) {
                    pista_ = pista_De(nome_Da_Funcao(f), r, 0);
                    return tr("consultation with a null record accepted");
                }
            }
            break;
        case Operacao::Imprime: confere_Listagem = true; break;
        case Operacao::HandleNulo:
            for (const Chamada_Nula& caso : chamadas_Nulas()) {
                aluno al = sentinela();
                const int obtido = chama_Nula(m_, caso, al);
                const std::string op = nome_Da_Funcao(caso.funcao);
                pista_ = pista_De(op, obtido, caso.esperado);
                pista_.nula = true;
                if (obtido != caso.esperado) {
                    return difere(trf("{1} with a null handle", {op}), obtido, caso.esperado);
                }
                if (!intacto(al)) {
                    return trf("{1} with a null handle wrote to the caller's record", {op});
                }
                pista_ = {};
            }
            break;
        case Operacao::Recria:
            libera(m_, dq_);
            dq_ = cria(m_);
            modelo_.itens.clear();
            if (dq_ == NULA) {
                return tr("cria_Deque gave a null handle");
            }
            break;
        case Operacao::Quantas: return tr("no such step");
        }
        return confere(confere_Listagem);
    }

private:
    std::string valor_Certo(const char* op, int obtido, int esperado, bool confere_Listagem) {
        if (obtido != esperado) {
            return difere(op, obtido, esperado, &pista_);
        }
        return confere(confere_Listagem);
    }

    std::string consultada(const char* op, int r, const aluno& obtido, const aluno& esperado) {
        if (r != 1) {
            return difere(op, r, 1, &pista_);
        }
        if (obtido.matricula != esperado.matricula) {
            pista_ = pista_De(op, obtido.matricula, esperado.matricula, Pista::Desvio::Registro);
            return trf("{1} gave matricula {2}, the contract says {3}",
                       {op, std::to_string(obtido.matricula), std::to_string(esperado.matricula)});
        }
        if (!mesmo_Registro(obtido, esperado)) {
            pista_ = pista_De(op, 0, 0, Pista::Desvio::Bytes);
            return trf("{1} gave matricula {2} with other bytes in nome or the grades than were inserted",
                       {op, std::to_string(esperado.matricula)});
        }
        return {};
    }

    std::string confere(bool confere_Listagem) {
        const auto n = static_cast<int>(modelo_.itens.size());
        std::string estado = confere_Estado(m_, dq_, n, &pista_);
        if (!estado.empty()) {
            return estado;
        }
        aluno inicio = sentinela();
        aluno final = sentinela();
        const int r_inicio = consultaInicio(m_, dq_, inicio);
        const int r_final = consultaFinal(m_, dq_, final);
        if (n == 0) {
            if (r_inicio != 0 || r_final != 0) {
                return difere(r_inicio != 0 ? "consultaInicio_Deque" : "consultaFinal_Deque",
                              r_inicio != 0 ? r_inicio : r_final, 0, &pista_);
            }
            if (!intacto(inicio) || !intacto(final)) {
                pista_ = pista_De(!intacto(inicio) ? "consultaInicio_Deque" : "consultaFinal_Deque", 0, 0,
                                  Pista::Desvio::Escreveu);
                return tr("a refused consultation wrote to the caller's record");
            }
        } else {
            std::string erro = consultada("consultaInicio_Deque", r_inicio, inicio, modelo_.itens.front());
            if (erro.empty()) {
                erro = consultada("consultaFinal_Deque", r_final, final, modelo_.itens.back());
            }
            if (!erro.empty()) {
                return erro;
            }
        }
        if (confere_Listagem) {
            const std::string obtida = imprime(m_, dq_);
            const std::string esperada = modelo_.listagem();
            if (obtida != esperada) {
                return trf("imprime_Deque {1}", {primeira_Diferenca(obtida, esperada)});
            }
        }
        return {};
    }

    Modulo& m_;
    Alca dq_;
    Modelo modelo_;
    Pista pista_;
};

#endif // MODELO_H
