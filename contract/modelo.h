// A reference model of the deque's contract on std::deque, and a comparator
// that plays the same steps against the module and the model.
#ifndef MODELO_H
#define MODELO_H

#include "DequeEstatico.h"
#include "casos.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <string>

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
            std::snprintf(linha, sizeof linha,
                          "Matricula: %d\nNome: %.30s\nNotas: %f %f %f\n-------------------------------\n",
                          static_cast<int>(al.matricula), al.nome, static_cast<double>(al.n1),
                          static_cast<double>(al.n2), static_cast<double>(al.n3));
            texto += linha;
        }
        return texto;
    }
};

// "op gave obtido, the contract says esperado".
inline std::string difere(const std::string& op, long obtido, long esperado) {
    return op + " gave " + std::to_string(obtido) + ", the contract says " + std::to_string(esperado);
}

// Size, full and empty of a deque that holds n records; empty string when
// all three are right.
inline std::string confere_Estado(Deque* dq, int n) {
    if (tamanho_Deque(dq) != n) {
        return difere("tamanho_Deque", tamanho_Deque(dq), n);
    }
    if (Deque_cheio(dq) != (n == 10 ? 1 : 0)) {
        return difere("Deque_cheio", Deque_cheio(dq), n == 10 ? 1 : 0);
    }
    if (Deque_vazia(dq) != (n == 0 ? 1 : 0)) {
        return difere("Deque_vazia", Deque_vazia(dq), n == 0 ? 1 : 0);
    }
    return {};
}

// The whole contract of an empty deque: it says so, refuses removal and
// consultation without touching the caller's record, and lists nothing.
// Empty string when all of it holds.
inline std::string confere_Vazia(Deque* dq) {
    std::string erro = confere_Estado(dq, 0);
    if (!erro.empty()) {
        return erro;
    }
    if (const int r = removeInicio_Deque(dq); r != 0) {
        return difere("removeInicio_Deque", r, 0);
    }
    if (const int r = removeFinal_Deque(dq); r != 0) {
        return difere("removeFinal_Deque", r, 0);
    }
    for (const bool inicio : {true, false}) {
        aluno al = sentinela();
        const char* op = inicio ? "consultaInicio_Deque" : "consultaFinal_Deque";
        const int r = inicio ? consultaInicio_Deque(dq, &al) : consultaFinal_Deque(dq, &al);
        if (r != 0) {
            return difere(op, r, 0);
        }
        if (!intacto(al)) {
            return std::string(op) + " refused but wrote to the caller's record";
        }
    }
    const std::string texto = lista(dq);
    if (!texto.empty()) {
        return "imprime_Deque printed \"" + texto.substr(0, 80) + "\", the contract says nothing";
    }
    return confere_Estado(dq, 0);
}

// The first line where two texts part, quoted.
inline std::string primeira_Diferenca(const std::string& obtido, const std::string& esperado) {
    size_t inicio = 0;
    int numero = 1;
    for (;;) {
        const size_t fim_o = obtido.find('\n', inicio);
        const size_t fim_e = esperado.find('\n', inicio);
        const std::string linha_o =
            inicio < obtido.size() ? obtido.substr(inicio, fim_o - inicio) : "(nothing)";
        const std::string linha_e =
            inicio < esperado.size() ? esperado.substr(inicio, fim_e - inicio) : "(nothing)";
        if (linha_o != linha_e || fim_o != fim_e) {
            return "line " + std::to_string(numero) + " \"" + linha_o + "\", the contract says \"" + linha_e +
                   "\"";
        }
        if (fim_o == std::string::npos) {
            return {};
        }
        inicio = fim_o + 1;
        ++numero;
    }
}

class Comparador {
public:
    Comparador() : dq_(cria_Deque()) {}
    ~Comparador() { libera_Deque(dq_); }
    Comparador(const Comparador&) = delete;
    Comparador& operator=(const Comparador&) = delete;

    bool criado() const { return dq_ != nullptr; }

    // Plays one step on both and compares everything observable afterwards
    // (the listing only when asked, as it is the slow part). Returns an
    // empty string when they agree, else what differed, mostly in the words
    // "op gave X, the contract says Y".
    std::string aplica(const Passo& passo, bool confere_Listagem) {
        switch (passo.op) {
        case Operacao::InsereInicio:
            return resultado("insereInicio_Deque", insereInicio_Deque(dq_, passo.al),
                             modelo_.insereInicio(passo.al), confere_Listagem);
        case Operacao::InsereFinal:
            return resultado("insereFinal_Deque", insereFinal_Deque(dq_, passo.al),
                             modelo_.insereFinal(passo.al), confere_Listagem);
        case Operacao::RemoveInicio:
            return resultado("removeInicio_Deque", removeInicio_Deque(dq_), modelo_.removeInicio(),
                             confere_Listagem);
        case Operacao::RemoveFinal:
            return resultado("removeFinal_Deque", removeFinal_Deque(dq_), modelo_.removeFinal(),
                             confere_Listagem);
        case Operacao::ConsultaInicio:
        case Operacao::ConsultaFinal: break; // compared after every step anyway
        case Operacao::ConsultaSemRegistro:
            if (consultaInicio_Deque(dq_, nullptr) != 0 || consultaFinal_Deque(dq_, nullptr) != 0) {
                return "consultation with a null record accepted";
            }
            break;
        case Operacao::Imprime: confere_Listagem = true; break;
        case Operacao::HandleNulo:
            for (const Chamada_Nula& caso : chamadas_Nulas()) {
                aluno al = sentinela();
                const int obtido = caso.chama(&al);
                if (obtido != caso.esperado) {
                    return difere(std::string(caso.operacao) + " with a null handle", obtido, caso.esperado);
                }
                if (!intacto(al)) {
                    return std::string(caso.operacao) + " with a null handle wrote to the caller's record";
                }
            }
            break;
        case Operacao::Recria:
            libera_Deque(dq_);
            dq_ = cria_Deque();
            modelo_.itens.clear();
            if (dq_ == nullptr) {
                return "cria_Deque gave a null handle";
            }
            break;
        case Operacao::Quantas: return "no such step";
        }
        return confere(confere_Listagem);
    }

private:
    std::string resultado(const char* op, int obtido, int esperado, bool confere_Listagem) {
        if (obtido != esperado) {
            return difere(op, obtido, esperado);
        }
        return confere(confere_Listagem);
    }

    static std::string consulta(const char* op, int r, const aluno& obtido, const aluno& esperado) {
        if (r != 1) {
            return difere(op, r, 1);
        }
        if (obtido.matricula != esperado.matricula) {
            return std::string(op) + " gave matricula " + std::to_string(obtido.matricula) +
                   ", the contract says " + std::to_string(esperado.matricula);
        }
        if (!mesmo_Registro(obtido, esperado)) {
            return std::string(op) + " gave matricula " + std::to_string(esperado.matricula) +
                   " with other bytes in nome or the grades than were inserted";
        }
        return {};
    }

    std::string confere(bool confere_Listagem) {
        const auto n = static_cast<int>(modelo_.itens.size());
        const std::string estado = confere_Estado(dq_, n);
        if (!estado.empty()) {
            return estado;
        }
        aluno inicio = sentinela();
        aluno final = sentinela();
        const int r_inicio = consultaInicio_Deque(dq_, &inicio);
        const int r_final = consultaFinal_Deque(dq_, &final);
        if (n == 0) {
            if (r_inicio != 0 || r_final != 0) {
                return difere(r_inicio != 0 ? "consultaInicio_Deque" : "consultaFinal_Deque",
                              r_inicio != 0 ? r_inicio : r_final, 0);
            }
            if (!intacto(inicio) || !intacto(final)) {
                return "a refused consultation wrote to the caller's record";
            }
        } else {
            std::string erro = consulta("consultaInicio_Deque", r_inicio, inicio, modelo_.itens.front());
            if (erro.empty()) {
                erro = consulta("consultaFinal_Deque", r_final, final, modelo_.itens.back());
            }
            if (!erro.empty()) {
                return erro;
            }
        }
        if (confere_Listagem) {
            const std::string obtida = lista(dq_);
            const std::string esperada = modelo_.listagem();
            if (obtida != esperada) {
                return "imprime_Deque " + primeira_Diferenca(obtida, esperada);
            }
        }
        return {};
    }

    Deque* dq_;
    Modelo modelo_;
};

#endif // MODELO_H
