// A failed check's calls as a link into the project's web page, which plays
// them on its own module from a fresh deque and shows beside each call what
// the module under test answered:
//   deque.html#chamadas=CALL~CALL...&lingua=LANG
// where a CALL is NAME[,RECORD]!ANSWER, a RECORD is
// matricula,name,n1,n2,n3, the grades as printf's %.9g writes them, and
// the answer is the int returned (with the record copied out, after a
// consultation that returned other than 0), the lines imprime printed
// (comma separated), or "*" where the module's process ended. Every byte
// of a text outside [A-Za-z0-9_.-] is written %XX.
#ifndef ANEL_H
#define ANEL_H

#include "DequeEstatico.h"
#include "chamadas.h"
#include "reproducao.h"
#include "traducao.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace anel {

// The page plays no more calls than these; a link no longer than this
// many bytes, which a browser keeps whole, even where a module prints
// without end.
constexpr size_t MAXIMO_DE_CHAMADAS = 64;
constexpr size_t MAXIMO_DO_LINK = size_t{64} * 1024;

// The calls as the fragment "#chamadas=...", or, where they cannot be
// written so, an empty fragment and why.
struct Ligacao {
    std::string chamadas;
    std::string motivo;
};

// The page's own name of an operation: the function's without _Deque, the
// predicates' without Deque_; none for cria and libera, which it makes and
// releases itself.
inline std::string nome_Na_Pagina(Funcao f) {
    if (f == Funcao::Cria || f == Funcao::Libera) {
        return {};
    }
    const std::string nome = nome_Da_Funcao(f);
    const std::string deque = "Deque";
    return nome.compare(0, deque.size(), deque) == 0 ? nome.substr(deque.size() + 1)
                                                     : nome.substr(0, nome.size() - deque.size() - 1);
}

// Bytes with every one outside [A-Za-z0-9_.-] as %XX, so that none of the
// link's separators can stand in a text.
inline std::string texto(const char* s, size_t n) {
    std::string r;
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
            c == '.' || c == '-') {
            r += static_cast<char>(c);
        } else {
            char e[4];
            (void)std::snprintf(e, sizeof e, "%%%02X", c);
            r += e;
        }
    }
    return r;
}
inline std::string texto(const std::string& s) { return texto(s.data(), s.size()); }

// %.9g gives back the very float it was written from; its exponent in
// two digits at least, as C says, where an older C runtime writes three.
inline std::string nota(float x) {
    char t[32];
    (void)std::snprintf(t, sizeof t, "%.9g", static_cast<double>(x));
    std::string r = t;
    const size_t e = r.find('e');
    if (e != std::string::npos && r.size() - e > 4 && r[e + 2] == '0') {
        r.erase(e + 2, 1);
    }
    return r;
}

inline bool finito(const aluno& al) {
    return std::isfinite(al.n1) && std::isfinite(al.n2) && std::isfinite(al.n3);
}

// The name is its bytes up to the first zero, all 30 where there is none.
inline std::string registro(const aluno& al) {
    const void* zero = std::memchr(al.nome, 0, sizeof al.nome);
    const size_t n =
        zero == nullptr ? sizeof al.nome : static_cast<size_t>(static_cast<const char*>(zero) - al.nome);
    return std::to_string(al.matricula) + "," + texto(al.nome, n) + "," + nota(al.n1) + "," + nota(al.n2) +
           "," + nota(al.n3);
}

// What a call answered, as the link writes it.
inline std::string resposta(Funcao f, const Resposta& r) {
    if (f == Funcao::Imprime) {
        std::string linhas;
        size_t inicio = 0;
        while (inicio < r.saida.size()) {
            const size_t fim = r.saida.find('\n', inicio);
            const size_t ate = fim == std::string::npos ? r.saida.size() : fim;
            linhas += (inicio == 0 ? "" : ",") + texto(r.saida.substr(inicio, ate - inicio));
            inicio = ate + 1;
        }
        return linhas;
    }
    std::string a = std::to_string(r.resultado);
    if ((f == Funcao::ConsultaInicio || f == Funcao::ConsultaFinal) && r.resultado != 0) {
        a += "," + registro(r.al);
    }
    return a;
}

// The calls, the first of which makes the deque the others use; an empty
// fragment and why where the page cannot play them as they were made.
inline Ligacao chamadas(const std::vector<Feita>& feitas) {
    auto sem = [](const char* motivo) { return Ligacao{{}, motivo}; };
    if (feitas.empty() || feitas[0].chamada.funcao != Funcao::Cria || !feitas[0].respondeu ||
        feitas[0].resposta.alca == NULA) {
        return sem(tr("the calls do not start from a deque that cria_Deque gave"));
    }
    if (feitas.size() - 1 > MAXIMO_DE_CHAMADAS) {
        return Ligacao{{}, trf("more than {1} calls", {std::to_string(MAXIMO_DE_CHAMADAS)})};
    }
    const Alca dq = feitas[0].resposta.alca;
    std::string l;
    for (size_t i = 1; i < feitas.size(); ++i) {
        const Feita& f = feitas[i];
        const Chamada& c = f.chamada;
        const std::string nome = nome_Na_Pagina(c.funcao);
        if (c.funcao == Funcao::Cria) {
            return sem(tr("the calls use a second deque"));
        }
        if (c.funcao == Funcao::Libera) {
            return sem(tr("the calls release the deque with libera_Deque"));
        }
        if (nome.empty() || c.dq != dq) {
            return sem(tr("a call is given a null or another deque"));
        }
        if (c.al_Nulo) {
            return sem(tr("a consultation is given a null record"));
        }
        if (c.sem_Memoria) {
            return sem(tr("a call is made with every allocation failing"));
        }
        const bool insere = c.funcao == Funcao::InsereInicio || c.funcao == Funcao::InsereFinal;
        const bool consultou = c.funcao == Funcao::ConsultaInicio || c.funcao == Funcao::ConsultaFinal;
        if ((insere && !finito(c.al)) ||
            (f.respondeu && consultou && f.resposta.resultado != 0 && !finito(f.resposta.al))) {
            return sem(tr("a record holds a grade that is not a number or is infinite"));
        }
        l += (i == 1 ? "" : "~") + nome + (insere ? "," + registro(c.al) : "") + "!" +
             (f.respondeu ? resposta(c.funcao, f.resposta) : "*");
        if (!f.respondeu) {
            break; // the process ended in it: nothing came after
        }
    }
    if (l.size() > MAXIMO_DO_LINK) {
        return Ligacao{{},
                       trf("the calls and answers make a link longer than {1} KiB",
                           {std::to_string(MAXIMO_DO_LINK / 1024)})};
    }
    return Ligacao{"#chamadas=" + l, {}};
}

// A failed check's calls up to the first whose answer differs from the
// contract's (or the one the module's process ended in), as its repro
// program makes them; nothing, with no reason, where no answer differs.
inline Ligacao da_Falha(const std::vector<Feita>& feitas) {
    std::vector<Resposta> esperadas;
    const std::optional<size_t> ultima = reproducao::respostas_Do_Contrato(feitas, esperadas);
    if (!ultima) {
        return {};
    }
    // A check that releases its deque and makes a fresh one (one case after
    // another) fails in the last deque made: the ring plays from there, as
    // every deque starts alike.
    size_t desde = 0;
    for (size_t i = *ultima; i > 0; --i) {
        const Feita& f = feitas[i];
        if (f.chamada.funcao == Funcao::Cria && f.respondeu && f.resposta.alca != NULA &&
            f.resposta.alca == feitas[*ultima].chamada.dq) {
            desde = i;
            break;
        }
    }
    const std::vector<Feita> ate(feitas.begin() + static_cast<std::ptrdiff_t>(desde),
                                 feitas.begin() + static_cast<std::ptrdiff_t>(*ultima + 1));
    Ligacao l = chamadas(ate);
    // What differs must show in the link, else the page would show none.
    const Feita& f = ate.back();
    if (l.motivo.empty() && f.respondeu &&
        resposta(f.chamada.funcao, f.resposta) == resposta(f.chamada.funcao, esperadas[*ultima])) {
        return Ligacao{{},
                       tr("what differs (a record's bytes after its name ends, or what a call printed "
                          "outside imprime_Deque or on standard error) does not show on the ring")};
    }
    return l;
}

// The link from a folder that holds the page as deque.html, in the
// language the page speaks ("pt" or "en"). Its bytes are all of
// [A-Za-z0-9_.%,~!*#=&-]: none needs escaping in a JSON string, and only
// '&' in an HTML attribute.
inline std::string endereco(const Ligacao& l, const std::string& lingua) {
    return "deque.html" + l.chamadas + "&lingua=" + lingua;
}

// The reader's language as the page names it: HTML's name ("pt-BR")
// without its region.
inline std::string lingua_Da_Pagina() {
    const std::string html = tr("en");
    return html.substr(0, html.find('-'));
}

} // namespace anel

#endif // ANEL_H
