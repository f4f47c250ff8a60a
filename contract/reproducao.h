// A failed check as a C program a learner compiles with their own module:
// the calls the check made, in its order, up to the first whose answer
// differs from the contract's (or the one the module's process ended in),
// each with the contract's answer as an assert.
#ifndef REPRODUCAO_H
#define REPRODUCAO_H

#include "DequeEstatico.h"
#include "chamadas.h"
#include "modelo.h"
#include "modulo.h"
#include "traducao.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A call as the module under test answered it; respondeu is false for the
// call its process ended in.
struct Feita {
    Chamada chamada;
    Resposta resposta;
    bool respondeu = false;
    bool suposta = false; // sent ahead, its answer lost with the process: taken as the contract's
};

// The Modulo a check runs on, keeping the calls of the play in progress: a
// batch may be played more than once (sessao.h), and only the last play of
// each is what the module was asked, so each play starts from where its
// batch began; a fresh process starts from nothing.
class Gravacao : public Modulo {
public:
    explicit Gravacao(Modulo& m) : atual_(&m) {}

    Resposta chama(const Chamada& c) override {
        adiante_ = 0;
        feitas_.push_back({c, {}, false});
        copia_Registro(feitas_.back().chamada.al, c.al);
        const size_t i = feitas_.size() - 1;
        Resposta r = atual_->chama(c);
        feitas_[i].resposta = r;
        copia_Registro(feitas_[i].resposta.al, r.al);
        feitas_[i].respondeu = true;
        return r;
    }

    bool lote(const std::function<void(Modulo&)>& f, Fim& fim, int segundos = 0) override {
        const size_t marca = feitas_.size();
        const bool terminou = atual_->lote(
            [&](Modulo& lote) {
                if (feitas_.size() > marca) {
                    anterior_ = feitas_;
                }
                feitas_.resize(std::min(marca, feitas_.size()));
                Modulo* antes = atual_;
                atual_ = &lote;
                struct Volta {
                    Modulo*& a;
                    Modulo* v;
                    ~Volta() { a = v; }
                } volta{atual_, antes};
                f(*this);
            },
            fim, segundos);
        // An outer batch that ends well keeps what an inner one's end said.
        if (!terminou) {
            adiante_ = fim.adiante;
        }
        return terminou;
    }

    void recomeca() override {
        feitas_.clear();
        adiante_ = 0;
        atual_->recomeca();
    }
    Modulo* sanitizado() override { return atual_->sanitizado(); }

    // The calls, up to the one the module's process ended in when it did:
    // the answers to calls sent ahead go with the process, so the call last
    // asked for may come fim.adiante calls before the one it ended in,
    // which the play before, on the model, reached.
    std::vector<Feita> feitas() const {
        std::vector<Feita> r = feitas_;
        if (r.empty() || r.back().respondeu || adiante_ == 0 || r.size() + adiante_ > anterior_.size()) {
            return r;
        }
        const size_t u = r.size() - 1;
        r.resize(u);
        for (size_t k = u; k <= u + adiante_; ++k) {
            r.push_back(anterior_[k]);
            copia_Registro(r.back().chamada.al, anterior_[k].chamada.al);
            r.back().respondeu = k < u + adiante_;
            r.back().suposta = r.back().respondeu;
        }
        return r;
    }

private:
    Modulo* atual_;
    std::vector<Feita> feitas_;
    std::vector<Feita> anterior_;
    size_t adiante_ = 0;
};

namespace reproducao {

// Bytes as a C string literal: what is not printable ASCII by octal escape;
// in lines, one piece a line.
inline std::string literal(const char* s, size_t n, bool em_Linhas = false) {
    std::string r = "\"";
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c == '\n') {
            r += i + 1 < n && em_Linhas ? "\\n\"\n                 \"" : "\\n";
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            r += static_cast<char>(c);
        } else {
            char e[8];
            (void)std::snprintf(e, sizeof e, "\\%03o", c);
            r += e;
        }
    }
    return r + "\"";
}
inline std::string literal(const std::string& s, bool em_Linhas = false) {
    return literal(s.data(), s.size(), em_Linhas);
}

// A file name as the shell takes it: quoted unless plainly safe.
inline std::string no_Shell(const std::string& s) {
    const bool simples = !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || std::strchr("._/+-", c) != nullptr;
    });
    if (simples) {
        return s;
    }
    std::string r = "'";
    for (const char c : s) {
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return r + "'";
}

// A text inside a comment: no line end, no end of the comment.
inline std::string comentario(std::string s) {
    std::replace_if(
        s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    for (size_t i = s.find("*/"); i != std::string::npos; i = s.find("*/", i)) {
        s.insert(i + 1, " ");
    }
    return s;
}

// A grade, every bit of it, as a C float literal.
inline std::string nota(float x) {
    uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    char t[64];
    if (x != x || x - x != 0.0F) { // NaN or infinite: only its bits say which
        (void)std::snprintf(t, sizeof t, "nota_De_Bits(0x%08xu)", bits);
    } else {
        // The shortest decimal that reads back as the same float.
        for (int digitos = 1; digitos <= 9; ++digitos) {
            (void)std::snprintf(t, sizeof t, "%.*g", digitos, static_cast<double>(x));
            const float lida = std::strtof(t, nullptr);
            uint32_t bits_Lida = 0;
            std::memcpy(&bits_Lida, &lida, sizeof bits_Lida);
            if (bits_Lida == bits) {
                break;
            }
        }
        std::string r = t;
        if (r.find_first_of(".e") == std::string::npos) {
            r += ".0";
        }
        return r + "F";
    }
    return t;
}

// The record with the byte its padding holds, which a read past nome
// meets, and the name's bytes up to those of that byte that end it, which
// registro() fills in.
inline std::string registro(const aluno& al) {
    unsigned char bytes[sizeof al];
    std::memcpy(bytes, &al, sizeof al);
    const size_t depois_Do_Nome = offsetof(aluno, nome) + sizeof al.nome;
    const unsigned char enche = depois_Do_Nome < offsetof(aluno, n1) ? bytes[depois_Do_Nome] : 0;
    size_t n = sizeof al.nome;
    while (n > 0 && static_cast<unsigned char>(al.nome[n - 1]) == enche) {
        --n;
    }
    const std::string inicio = enche == 0 ? "registro(" : "registro_Cheio(" + std::to_string(enche) + ", ";
    return inicio + std::to_string(al.matricula) + ", " + literal(al.nome, n) + ", " + nota(al.n1) + ", " +
           nota(al.n2) + ", " + nota(al.n3) + ")";
}

inline bool mesma_Resposta(const Chamada& c, const Resposta& a, const Resposta& b) {
    const bool consultou = c.funcao == Funcao::ConsultaInicio || c.funcao == Funcao::ConsultaFinal;
    return a.resultado == b.resultado && a.saida == b.saida && a.erros == b.erros &&
           (!consultou || c.al_Nulo || mesmo_Registro(a.al, b.al));
}

// The program's parts, each only where its calls use it.
const char* const CABECA = R"(#define _POSIX_C_SOURCE 200809L /* fileno, dup */

#include "DequeEstatico.h"

#include <assert.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

)";

const char* const REGISTRO = R"(/* A record; nome's bytes are the literal's, every one (sizeof counts them),
   and after them, as in the padding between the fields, the byte enche. */
#define registro(matricula, nome, n1, n2, n3) registro_Cheio(0, matricula, nome, n1, n2, n3)
#define registro_Cheio(enche, matricula, nome, n1, n2, n3)                                                  \
    novo_Registro((enche), (matricula), (nome), sizeof(nome) - 1, (n1), (n2), (n3))
static aluno novo_Registro(int enche, int32_t matricula, const char* nome, size_t bytes, float n1, float n2,
                           float n3) {
    aluno al;
    memset(&al, enche, sizeof al);
    al.matricula = matricula;
    memcpy(al.nome, nome, bytes < sizeof al.nome ? bytes : sizeof al.nome);
    al.n1 = n1;
    al.n2 = n2;
    al.n3 = n3;
    return al;
}

)";

const char* const DE_BITS = R"(static float nota_De_Bits(uint32_t bits) {
    float x;
    memcpy(&x, &bits, sizeof x);
    return x;
}

)";

const char* const MESMO = R"(/* Every field, every byte of nome and every bit of the grades. */
static int mesmo(const aluno* a, const aluno* b) {
    return a->matricula == b->matricula && memcmp(a->nome, b->nome, sizeof a->nome) == 0 &&
           memcmp(&a->n1, &b->n1, sizeof a->n1) == 0 && memcmp(&a->n2, &b->n2, sizeof a->n2) == 0 &&
           memcmp(&a->n3, &b->n3, sizeof a->n3) == 0;
}

)";

const char* const CAPTURA = R"(/* What the calls between comeca() and confere_Saida() print, compared:
   standard output with esperada, and standard error with nothing. */
static FILE* captura[2];
static int original[2] = {-1, -1};
static void comeca(void) {
    int i;
    fflush(stdout);
    fflush(stderr);
    for (i = 0; i < 2; ++i) {
        captura[i] = tmpfile();
        original[i] = dup(i + 1);
        dup2(fileno(captura[i]), i + 1);
    }
}
static void confere_Saida(const char* esperada) {
    static char lida[2][1 << 16];
    int i;
    fflush(stdout);
    fflush(stderr);
    for (i = 0; i < 2; ++i) {
        size_t n;
        dup2(original[i], i + 1);
        close(original[i]);
        rewind(captura[i]);
        n = fread(lida[i], 1, sizeof lida[i] - 1, captura[i]);
        lida[i][n] = '\0';
        fclose(captura[i]);
    }
    if (strcmp(lida[0], esperada) != 0 || lida[1][0] != '\0') {
        printf("--- printed:\n%s--- on standard error:\n%s--- expected:\n%s---\n", lida[0], lida[1], esperada);
    }
    assert(strcmp(lida[0], esperada) == 0);
    assert(lida[1][0] == '\0');
}

)";

// The calls replayed on the model of the contract: each one's answer in
// esperadas, and the index of the first whose answer differs (or where the
// process ended); none when nothing differs or the calls cannot be replayed.
inline std::optional<size_t> respostas_Do_Contrato(const std::vector<Feita>& feitas,
                                                   std::vector<Resposta>& esperadas) {
    Modulo_Modelo modelo;
    std::map<Alca, Alca> no_Modelo;
    size_t ultima = feitas.size();
    for (size_t i = 0; i < feitas.size() && ultima == feitas.size(); ++i) {
        const Feita& f = feitas[i];
        Chamada c = f.chamada;
        copia_Registro(c.al, f.chamada.al);
        if (c.funcao != Funcao::Cria && c.dq != NULA) {
            const auto m = no_Modelo.find(c.dq);
            if (m == no_Modelo.end()) {
                return std::nullopt;
            }
            c.dq = m->second;
        }
        Resposta e;
        try {
            e = modelo.chama(c);
        } catch (const std::exception&) { // a deque used after its release
            return std::nullopt;
        }
        if (c.funcao == Funcao::Cria && f.respondeu && f.resposta.alca != NULA) {
            no_Modelo[f.resposta.alca] = e.alca;
        }
        esperadas.push_back(e);
        if (!f.respondeu || (!f.suposta && !mesma_Resposta(c, f.resposta, e))) {
            ultima = i;
        }
    }
    if (ultima == feitas.size()) {
        return std::nullopt;
    }
    return ultima;
}

// One call in C, as the program makes it and holds it to e.
inline std::string em_C(const Feita& f, const Resposta& e, const std::string& dq, int& deques,
                        std::map<Alca, std::string>& nomes) {
    const Chamada& c = f.chamada;
    const std::string op = nome_Da_Funcao(c.funcao);
    const std::string res = std::to_string(e.resultado);
    std::string corpo;
    switch (c.funcao) {
    case Funcao::Cria: {
        const std::string d = "d" + std::to_string(++deques);
        if (f.respondeu && f.resposta.alca != NULA) {
            nomes[f.resposta.alca] = d;
        }
        corpo += "    Deque* " + d + " = cria_Deque();\n";
        if (!c.sem_Memoria) {
            corpo += "    assert(" + d + " != NULL);\n";
        }
        break;
    }
    case Funcao::Libera: corpo += "    libera_Deque(" + dq + ");\n"; break;
    case Funcao::Imprime:
        corpo +=
            "    comeca();\n    imprime_Deque(" + dq + ");\n    confere_Saida(" + literal(e.saida) + ");\n";
        break;
    case Funcao::ConsultaInicio:
    case Funcao::ConsultaFinal:
        if (c.al_Nulo) {
            corpo += "    assert(" + op + "(" + dq + ", NULL) == " + res + ");\n";
            break;
        }
        corpo += "    al = " + registro(c.al) + ";\n    assert(" + op + "(" + dq + ", &al) == " + res +
                 ");\n    esperado = " + registro(e.al) + ";\n    assert(mesmo(&al, &esperado));\n";
        break;
    case Funcao::InsereInicio:
    case Funcao::InsereFinal:
        corpo += "    al = " + registro(c.al) + ";\n";
        corpo += c.sem_Memoria ? "    " + op + "(" + dq + ", al);\n"
                               : "    assert(" + op + "(" + dq + ", al) == " + res + ");\n";
        break;
    default: corpo += "    assert(" + op + "(" + dq + ") == " + res + ");\n"; break;
    }
    return corpo;
}

// The program's first lines: what it is, and the command that builds it
// with the module and runs it.
inline std::string cabeca_Do_Programa(const std::string& id, const std::string& erro,
                                      const std::vector<std::string>& fontes, bool cpp) {
    const std::string nome = "repro-" + id + ".c";
    std::string modulo;
    for (const std::string& f : fontes) {
        modulo += " " + no_Shell(f);
    }
    // UBSan stops at its first finding, as AddressSanitizer does.
    const std::string bandeiras = "-g -fsanitize=address,undefined -fno-sanitize-recover=undefined ";
    const std::string comando = cpp ? "cc " + bandeiras + "-c " + nome + " && c++ " + bandeiras + "repro-" +
                                          id + ".o" + modulo + " -o repro && ./repro"
                                    : "cc " + bandeiras + nome + modulo + " -o repro && ./repro";
    return "/* " +
           comentario(trf("{1}: the calls of the check {2}, in its order, up to the first "
                          "whose answer differs from the contract's.",
                          {nome, id})) +
           "\n * " + comentario(tr("Put it beside the module and DequeEstatico.h, then:")) + "\n *   " +
           comentario(comando) + "\n * " + comentario(trf("What deque-check saw: {1}", {erro})) + "\n */\n" +
           CABECA;
}

// The program, or an empty string when the calls show nothing to repeat
// (every answer the contract's, and the process alive at the end); fontes
// are the module's files, which its command line names.
inline std::string programa(const std::string& id, const std::vector<Feita>& feitas, const std::string& erro,
                            const std::vector<std::string>& fontes, bool cpp) {
    std::vector<Resposta> esperadas;
    const std::optional<size_t> achada = respostas_Do_Contrato(feitas, esperadas);
    if (!achada) {
        return {};
    }
    const size_t ultima = *achada;
    std::map<Alca, std::string> nomes;
    std::string t = cabeca_Do_Programa(id, erro, fontes, cpp);
    std::string corpo;
    int deques = 0;
    // The deques not released by the calls, released at the end, so that
    // a module that keeps the contract runs clean under LeakSanitizer too.
    std::vector<std::string> vivos;
    for (size_t i = 0; i <= ultima; ++i) {
        const Chamada& c = feitas[i].chamada;
        const Resposta& e = esperadas[i];
        std::string dq = "NULL";
        if (c.dq != NULA && nomes.count(c.dq) != 0) {
            dq = nomes[c.dq];
        }
        // A call that printed where the contract prints nothing.
        const bool captura = i == ultima && c.funcao != Funcao::Imprime && feitas[i].respondeu &&
                             (feitas[i].resposta.saida != e.saida || feitas[i].resposta.erros != e.erros);
        corpo += "\n";
        if (i == ultima) {
            corpo += "    /* " +
                     comentario(feitas[i].respondeu ? tr("The first answer that differs:")
                                                    : trf("Where the module's process ended: {1}", {erro})) +
                     " */\n";
        }
        if (c.sem_Memoria) {
            corpo +=
                "    /* " + comentario(tr("deque-check made every allocation fail in this call.")) + " */\n";
        }
        if (captura) {
            corpo += "    comeca();\n";
        }
        corpo += em_C(feitas[i], e, dq, deques, nomes);
        if (c.funcao == Funcao::Cria) {
            vivos.push_back("d" + std::to_string(deques));
        } else if (c.funcao == Funcao::Libera) {
            vivos.erase(std::remove(vivos.begin(), vivos.end(), dq), vivos.end());
        }
        if (captura) {
            corpo += "    confere_Saida(" + literal(e.saida, true) + ");\n";
        }
    }
    auto usa = [&](const char* o_Que) { return corpo.find(o_Que) != std::string::npos; };
    for (const auto& [marca, parte] : {std::pair<const char*, const char*>{" registro", REGISTRO},
                                       {"nota_De_Bits(", DE_BITS},
                                       {"mesmo(", MESMO},
                                       {"comeca()", CAPTURA}}) {
        if (usa(marca)) {
            t += parte;
        }
    }
    t += "int main(void) {\n";
    t += usa("al = ") ? "    aluno al;\n" : "";
    t += usa("esperado = ") ? "    aluno esperado;\n" : "";
    for (const std::string& d : vivos) {
        corpo += "    libera_Deque(" + d + ");\n";
    }
    t += corpo + "    return 0;\n}\n";
    return t;
}

} // namespace reproducao

#endif // REPRODUCAO_H
