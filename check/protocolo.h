// The protocol between deque-check and the server that runs a learner's
// module. The server only serves calls: deque-check sends it one call per
// frame on the server's descriptor 3, and the server answers each call in
// turn on descriptor 4 with what it returned, the record it copied out,
// what it printed and the heap calls it made. Every expected value, every
// comparison and every verdict stay in deque-check, which may send calls
// ahead of their answers.
//
// A frame is a 32-bit length and that many bytes: a kind, then the kind's
// fields, every integer little-endian. deque-check opens with Ola and a
// key drawn for the run; every answer carries the key, so that no answer
// can be written before the server has read it. Fim asks the server to end;
// it says Adeus and exits.
//
// The server's standard output and error are files deque-check made: the
// server reads and empties them after each call, and what is left when it
// dies in a call (a sanitizer's report) deque-check reads. Before each
// call, the server writes the call's number in a page it shares with
// deque-check, since the answers before it may not have been written yet,
// with a mark of it drawn from the key (marca_Do_Curso), so that a number
// the module wrote there is told from the server's.
#ifndef PROTOCOLO_H
#define PROTOCOLO_H

#include "chamadas.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace protocolo {

// Internal to each program that includes it, so that a module linked beside
// the server cannot replace these with definitions of its own.
namespace { // NOLINT(cert-dcl59-cpp): internal linkage in each program is the point

constexpr int PEDIDOS = 3;   // the server reads the calls here
constexpr int RESPOSTAS = 4; // and writes the answers here
constexpr int CURSO = 5;     // the page where it writes the number of the call it makes
constexpr size_t TAMANHO_CURSO = 4096;
constexpr uint32_t VERSAO = 1;
// Bytes of one call's output that an answer carries; more is only counted.
constexpr uint32_t MAXIMO_SAIDA = 64 * 1024;
constexpr uint32_t MAXIMO_QUADRO = 2 * MAXIMO_SAIDA + 1024;

// A 64-bit mix (splitmix64's), a bijection: the mark of a number tells
// nothing of another's without the key.
inline uint64_t mistura(uint64_t z) {
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}
// What the page holds while the call numero is made: the number in the low
// 32 bits, its mark in the high ones.
inline uint64_t no_Curso(uint64_t chave, uint32_t numero) {
    const uint64_t marca = mistura(mistura(chave ^ numero) + chave) >> 32U;
    return marca << 32U | numero;
}

enum class Mensagem : uint8_t { Ola = 1, Pronto = 2, Pedido = 3, Resposta = 4, Fim = 5, Adeus = 6 };

class Escrita {
public:
    explicit Escrita(Mensagem m) { u8(static_cast<uint8_t>(m)); }
    Escrita& u8(uint8_t v) {
        corpo_ += static_cast<char>(v);
        return *this;
    }
    Escrita& u32(uint32_t v) { return bytes(v, 4); }
    Escrita& u64(uint64_t v) { return bytes(v, 8); }
    Escrita& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    Escrita& registro(const aluno& al) {
        corpo_.append(reinterpret_cast<const char*>(&al), sizeof al);
        return *this;
    }
    // A length of at most MAXIMO_SAIDA, as 32 bits.
    Escrita& texto(const std::string& s) {
        bytes(s.size(), 4);
        corpo_ += s;
        return *this;
    }
    // The frame, appended to saida.
    void em(std::string& saida) const {
        Escrita prefixo;
        prefixo.bytes(corpo_.size(), 4);
        saida += prefixo.corpo_;
        saida += corpo_;
    }

private:
    Escrita() = default;
    // The n low bytes of v, the lowest first.
    Escrita& bytes(uint64_t v, unsigned n) {
        for (unsigned i = 0; i < n; ++i) {
            u8(static_cast<uint8_t>(v >> (8 * i)));
        }
        return *this;
    }

    std::string corpo_;
};

class Leitura {
public:
    Leitura(const char* dados, size_t n) : p_(dados), fim_(dados + n) {}
    bool ok() const { return ok_; }
    bool acabou() const { return p_ == fim_; }
    uint8_t u8() {
        if (p_ == fim_) {
            ok_ = false;
            return 0;
        }
        return static_cast<uint8_t>(*p_++);
    }
    uint32_t u32() {
        uint32_t v = 0;
        for (unsigned i = 0; i < 4; ++i) {
            v |= static_cast<uint32_t>(u8()) << (8 * i);
        }
        return v;
    }
    uint64_t u64() {
        const uint64_t baixo = u32();
        return baixo | static_cast<uint64_t>(u32()) << 32U;
    }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    // Every byte, padding included (see chamadas.h).
    void registro(aluno& al) {
        if (static_cast<size_t>(fim_ - p_) < sizeof al) {
            ok_ = false;
            return;
        }
        std::memcpy(&al, p_, sizeof al);
        p_ += sizeof al;
    }
    std::string texto(uint32_t maximo) {
        const uint32_t n = u32();
        if (!ok_ || n > maximo || static_cast<size_t>(fim_ - p_) < n) {
            ok_ = false;
            return {};
        }
        std::string s(p_, n);
        p_ += n;
        return s;
    }

private:
    const char* p_;
    const char* fim_;
    bool ok_ = true;
};

enum class Corte { Incompleto, Quadro, Invalido };

// Takes the first whole frame from the bytes at entrada[inicio...]: its body
// goes to corpo and inicio moves past it. Invalido when its length is more
// than any frame may hold.
inline Corte corta(const char* entrada, size_t tamanho, size_t& inicio, std::string& corpo) {
    if (tamanho - inicio < 4) {
        return Corte::Incompleto;
    }
    Leitura cabeca(entrada + inicio, 4);
    const uint32_t n = cabeca.u32();
    if (n == 0 || n > MAXIMO_QUADRO) {
        return Corte::Invalido;
    }
    if (tamanho - inicio - 4 < n) {
        return Corte::Incompleto;
    }
    corpo.assign(entrada + inicio + 4, n);
    inicio += 4 + n;
    return Corte::Quadro;
}
inline Corte corta(const std::string& entrada, size_t& inicio, std::string& corpo) {
    return corta(entrada.data(), entrada.size(), inicio, corpo);
}

// One call: its number in the session and the call. Cria's dq is the number
// the new deque is known by from then on.
inline void pedido(std::string& saida, uint32_t numero, const Chamada& c) {
    Escrita(Mensagem::Pedido)
        .u32(numero)
        .u8(static_cast<uint8_t>(c.funcao))
        .u32(c.dq)
        .u8(static_cast<uint8_t>((c.al_Nulo ? 1U : 0U) | (c.sem_Memoria ? 2U : 0U)))
        .registro(c.al)
        .em(saida);
}

inline bool le_Pedido(Leitura& l, uint32_t& numero, Chamada& c) {
    numero = l.u32();
    const uint8_t funcao = l.u8();
    c.dq = l.u32();
    const uint8_t opcoes = l.u8();
    l.registro(c.al);
    c.funcao = static_cast<Funcao>(funcao);
    c.al_Nulo = (opcoes & 1U) != 0;
    c.sem_Memoria = (opcoes & 2U) != 0;
    return l.ok() && l.acabou() && funcao < static_cast<uint8_t>(Funcao::Quantas);
}

// The answer to one call. A call's output beyond MAXIMO_SAIDA is left out
// and only counted; excecao names the type of an exception the call let out,
// or, after AUSENTE, an operation the module does not define that the call
// reached.
constexpr char AUSENTE = '!'; // no type's name starts with it
struct Resposta_Do_Servidor {
    uint32_t numero = 0;
    uint64_t chave = 0;
    Resposta resposta;
    uint32_t saida_Total = 0;
    uint32_t erros_Total = 0;
    std::string excecao;
};

inline void resposta(std::string& saida, const Resposta_Do_Servidor& r) {
    Escrita(Mensagem::Resposta)
        .u32(r.numero)
        .u64(r.chave)
        .i32(r.resposta.resultado)
        .registro(r.resposta.al)
        .i32(r.resposta.alocacoes)
        .i32(r.resposta.liberacoes)
        .u32(r.saida_Total)
        .texto(r.resposta.saida)
        .u32(r.erros_Total)
        .texto(r.resposta.erros)
        .texto(r.excecao)
        .em(saida);
}

inline bool le_Resposta(Leitura& l, Resposta_Do_Servidor& r) {
    r.numero = l.u32();
    r.chave = l.u64();
    r.resposta.resultado = l.i32();
    l.registro(r.resposta.al);
    r.resposta.alocacoes = l.i32();
    r.resposta.liberacoes = l.i32();
    r.saida_Total = l.u32();
    r.resposta.saida = l.texto(MAXIMO_SAIDA);
    r.erros_Total = l.u32();
    r.resposta.erros = l.texto(MAXIMO_SAIDA);
    r.excecao = l.texto(256);
    return l.ok() && l.acabou() && r.saida_Total >= r.resposta.saida.size() &&
           r.erros_Total >= r.resposta.erros.size();
}

} // namespace

} // namespace protocolo

#endif // PROTOCOLO_H
