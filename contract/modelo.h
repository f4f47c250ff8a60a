// A reference model of the deque's contract on std::deque, and a comparator
// that plays the same steps against the module and the model.
#ifndef MODELO_H
#define MODELO_H

#include "DequeEstatico.h"
#include "captura.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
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

inline bool mesmo_Registro(const aluno& a, const aluno& b) {
    return a.matricula == b.matricula && std::memcmp(a.nome, b.nome, sizeof a.nome) == 0 &&
           std::memcmp(&a.n1, &b.n1, sizeof a.n1) == 0 && std::memcmp(&a.n2, &b.n2, sizeof a.n2) == 0 &&
           std::memcmp(&a.n3, &b.n3, sizeof a.n3) == 0;
}

// A record that a refused call must leave alone, padding included.
inline aluno sentinela() {
    aluno al;
    std::memset(&al, 0x5A, sizeof al);
    return al;
}

// What imprime_Deque writes for dq.
inline std::string lista(Deque* dq) {
    return captura_Saida([dq] { imprime_Deque(dq); });
}

inline bool intacto(const aluno& al) {
    const aluno s = sentinela();
    return std::memcmp(&al, &s, sizeof al) == 0;
}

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

class Comparador {
public:
    Comparador() : dq_(cria_Deque()) {}
    ~Comparador() { libera_Deque(dq_); }
    Comparador(const Comparador&) = delete;
    Comparador& operator=(const Comparador&) = delete;

    bool criado() const { return dq_ != nullptr; }

    // Plays one step on both and compares everything observable afterwards
    // (the listing only when asked, as it is the slow part). Returns an
    // empty string when they agree, else what differed.
    std::string aplica(const Passo& passo, bool confere_Listagem) {
        switch (passo.op) {
        case Operacao::InsereInicio:
            if (insereInicio_Deque(dq_, passo.al) != modelo_.insereInicio(passo.al)) {
                return "insereInicio_Deque result";
            }
            break;
        case Operacao::InsereFinal:
            if (insereFinal_Deque(dq_, passo.al) != modelo_.insereFinal(passo.al)) {
                return "insereFinal_Deque result";
            }
            break;
        case Operacao::RemoveInicio:
            if (removeInicio_Deque(dq_) != modelo_.removeInicio()) {
                return "removeInicio_Deque result";
            }
            break;
        case Operacao::RemoveFinal:
            if (removeFinal_Deque(dq_) != modelo_.removeFinal()) {
                return "removeFinal_Deque result";
            }
            break;
        case Operacao::ConsultaInicio:
        case Operacao::ConsultaFinal: break; // compared after every step anyway
        case Operacao::ConsultaSemRegistro:
            if (consultaInicio_Deque(dq_, nullptr) != 0 || consultaFinal_Deque(dq_, nullptr) != 0) {
                return "consultation with a null record accepted";
            }
            break;
        case Operacao::Imprime: confere_Listagem = true; break;
        case Operacao::HandleNulo: {
            aluno al = sentinela();
            if (tamanho_Deque(nullptr) != -1 || Deque_cheio(nullptr) != -1 || Deque_vazia(nullptr) != -1 ||
                insereInicio_Deque(nullptr, passo.al) != 0 || insereFinal_Deque(nullptr, passo.al) != 0 ||
                removeInicio_Deque(nullptr) != 0 || removeFinal_Deque(nullptr) != 0 ||
                consultaInicio_Deque(nullptr, &al) != 0 || consultaFinal_Deque(nullptr, &al) != 0 ||
                !intacto(al)) {
                return "null handle not refused";
            }
            if (!lista(nullptr).empty()) {
                return "null handle listed something";
            }
            libera_Deque(nullptr);
            break;
        }
        case Operacao::Recria:
            libera_Deque(dq_);
            dq_ = cria_Deque();
            modelo_.itens.clear();
            if (dq_ == nullptr) {
                return "cria_Deque failed";
            }
            break;
        case Operacao::Quantas: return "no such step";
        }
        return confere(confere_Listagem);
    }

private:
    std::string confere(bool confere_Listagem) {
        const auto n = static_cast<int>(modelo_.itens.size());
        if (tamanho_Deque(dq_) != n) {
            return "tamanho_Deque " + std::to_string(tamanho_Deque(dq_)) + ", expected " + std::to_string(n);
        }
        if (Deque_cheio(dq_) != (n == 10 ? 1 : 0) || Deque_vazia(dq_) != (n == 0 ? 1 : 0)) {
            return "Deque_cheio or Deque_vazia";
        }
        aluno inicio = sentinela();
        aluno final = sentinela();
        const int r_inicio = consultaInicio_Deque(dq_, &inicio);
        const int r_final = consultaFinal_Deque(dq_, &final);
        if (n == 0) {
            if (r_inicio != 0 || r_final != 0 || !intacto(inicio) || !intacto(final)) {
                return "consultation of an empty deque not refused, or record touched";
            }
        } else if (r_inicio != 1 || !mesmo_Registro(inicio, modelo_.itens.front())) {
            return "consultaInicio_Deque record";
        } else if (r_final != 1 || !mesmo_Registro(final, modelo_.itens.back())) {
            return "consultaFinal_Deque record";
        }
        if (confere_Listagem && lista(dq_) != modelo_.listagem()) {
            return "imprime_Deque listing";
        }
        return {};
    }

    Deque* dq_;
    Modelo modelo_;
};

#endif // MODELO_H
