// The contract's checks. A check that holds the module to the contract is
// a function of a Modulo, so the project's tests run it on the project's
// module and deque-check on a learner's. Every message a check gives is
// made here (in the words of fraseado.h), from what the module's calls
// returned.
#ifndef VERIFICACOES_H
#define VERIFICACOES_H

#include "DequeEstatico.h"
#include "casos.h"
#include "chamadas.h"
#include "encolhe.h"
#include "fraseado.h"
#include "gerador.h"
#include "modelo.h"
#include "modulo.h"
#include "registro.h"
#include "traducao.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace verificacao {

// The matriculas that script leaves, by the model.
inline std::vector<int> esperado_De(const std::string& script) {
    Modelo deque;
    int proxima = 0;
    for (const char op : script) {
        switch (op) {
        case 'I': deque.insereInicio(registro(++proxima)); break;
        case 'F': deque.insereFinal(registro(++proxima)); break;
        case 'i': deque.removeInicio(); break;
        case 'f': deque.removeFinal(); break;
        default: break;
        }
    }
    std::vector<int> numeros;
    std::transform(deque.itens.begin(), deque.itens.end(), std::back_inserter(numeros),
                   [](const aluno& al) { return al.matricula; });
    return numeros;
}

// --- The checks. Each stops at the first call that breaks the contract,
// and makes the same calls whatever the module answers until then; only
// what passes releases its deques, as a check may stop at any call.

// Each deque gives back its own records (1 and 2 in a, 3 in b), as a
// module that only counts them keeps the sizes right.
inline Falhas registros_Proprios(Modulo& m, Alca a, Alca b) {
    const struct {
        Alca dq;
        bool inicio;
        int matricula;
        const char* qual;
    } consultas[] = {{a, true, 1, tr("on the first deque")},
                     {a, false, 2, tr("on the first deque")},
                     {b, true, 3, tr("on the second deque")}};
    for (const auto& c : consultas) {
        aluno al = sentinela();
        const char* op = c.inicio ? "consultaInicio_Deque" : "consultaFinal_Deque";
        const int r = consulta(m, c.inicio, c.dq, al);
        std::string deu;
        Pista indicio;
        if (r != 1) {
            deu = difere(op, r, 1, &indicio);
        } else if (intacto(al)) {
            indicio.dica =
                trf("{1} gave 1 and wrote nothing to *al: keep each record inserted (dados[i] = al) "
                    "and copy the one asked for to the caller's (*al = dados[i]).",
                    {op});
            deu = trf("{1} gave 1 but left the caller's record as it was", {op});
        } else if (al.matricula != c.matricula) {
            indicio = pista_De(op, al.matricula, c.matricula, Pista::Desvio::Registro);
            deu = trf("{1} gave matricula {2}, the contract says {3}",
                      {op, valor(al.matricula), valor(c.matricula)});
        }
        if (!deu.empty()) {
            return uma(tr("each deque gives back its own records: 1 and 2 from the first, 3 from the second"),
                       trf("after insereFinal x2 on the first deque and insereFinal on the second, {1}: {2}",
                           {c.qual, deu}),
                       dica_Da(indicio));
        }
    }
    return {};
}

inline Falhas fresca(Modulo& m, const Parametros&) {
    const Alca a = cria(m);
    if (a == NULA) {
        return uma(tr("cria_Deque gives a new deque"), tr("cria_Deque gave a null handle"));
    }
    Pista pista;
    std::string erro = confere_Estado(m, a, 0, &pista);
    if (!erro.empty()) {
        return uma(tr("size 0, empty 1, full 0"), trf("on a fresh deque, {1}", {erro}),
                   trf("{1}: cria_Deque must set every counter it keeps (malloc's block holds garbage), and "
                       "{2} must read them.",
                       {erro, pista.funcao}));
    }
    const std::string texto = imprime(m, a);
    if (!texto.empty()) {
        return uma(tr("a fresh deque lists nothing"), trf("imprime_Deque printed {1}", {cita(texto, 80)}));
    }
    // A second deque shares nothing with the first.
    insereFinal(m, a, registro(1));
    insereFinal(m, a, registro(2));
    const Alca b = cria(m);
    if (b == NULA) {
        return uma(tr("cria_Deque gives a second deque"), tr("cria_Deque gave a null handle"));
    }
    erro = confere_Estado(m, b, 0);
    if (!erro.empty()) {
        return uma(tr("a second deque is empty while the first holds two records"),
                   trf("on the second deque, {1}", {erro}));
    }
    erro = confere_Estado(m, a, 2);
    if (!erro.empty()) {
        return uma(tr("the first deque keeps its two records"), trf("on the first deque, {1}", {erro}));
    }
    insereFinal(m, b, registro(3));
    if (Falhas f = registros_Proprios(m, a, b); !f.empty()) {
        return f;
    }
    libera(m, b);
    libera(m, a);
    return {};
}

inline Falhas nula(Modulo& m, const Parametros&) {
    Falhas falhas;
    for (const Chamada_Nula& caso : chamadas_Nulas()) {
        aluno al = sentinela();
        const int obtido = chama_Nula(m, caso, al);
        const std::string op = nome_Da_Funcao(caso.funcao);
        if (caso.funcao == Funcao::Imprime && obtido != 0) {
            falhas.push_back(
                {tr("imprime_Deque(NULL) prints nothing"), tr("imprime_Deque(NULL) printed something")});
        } else if (obtido != caso.esperado) {
            Pista pista = pista_De(op, obtido, caso.esperado);
            pista.nula = true;
            falhas.push_back({trf("{1}(NULL) gives {2}", {op, valor(caso.esperado)}),
                              trf("{1}(NULL) gave {2}", {op, valor(obtido)}), dica_Da(pista)});
        } else if (!intacto(al)) {
            falhas.push_back(
                {trf("{1}(NULL, &al) leaves al untouched", {op}), trf("{1}(NULL, &al) wrote to al", {op})});
        }
    }
    return falhas;
}

inline Falhas cheia(Modulo& m, const Parametros&) {
    for (const std::string& script : enchimentos()) {
        const Alca d = cria(m);
        int proxima = 0;
        Pista pista;
        std::string erro = joga_Roteiro(m, d, script, proxima, &pista);
        if (erro.empty()) {
            erro = confere_Estado(m, d, 10, &pista);
        }
        if (!erro.empty()) {
            return uma(tr("ten records fit, then size 10, full 1, empty 0"),
                       trf("{1}: {2}", {depois_De(script), erro}), dica_Da(pista));
        }
        const std::string antes = imprime(m, d);
        for (const bool inicio : {true, false}) {
            const int r = inicio ? insereInicio(m, d, registro(99)) : insereFinal(m, d, registro(98));
            const char* op = inicio ? "insereInicio_Deque" : "insereFinal_Deque";
            if (r != 0) {
                return uma(tr("the eleventh insertion is refused (0) at either end"),
                           trf("{1}: {2} gave {3}", {depois_De(script), op, valor(r)}),
                           dica_Da(pista_De(op, r, 0)));
            }
            erro = confere_Estado(m, d, 10);
            const std::string depois = imprime(m, d);
            if (erro.empty() && depois != antes) {
                erro = trf("imprime_Deque {1}", {primeira_Diferenca(depois, antes)});
            }
            if (!erro.empty()) {
                return uma(tr("a refused insertion changes nothing"),
                           trf("{1} and a refused {2}: {3}", {depois_De(script), op, erro}));
            }
        }
        // The refusals left a ring that still drains and fills at both ends.
        erro = joga_Roteiro(m, d, "ifIF", proxima, &pista);
        for (const bool inicio : {true, false}) {
            if (!erro.empty()) {
                break;
            }
            aluno al = sentinela();
            const char* op = inicio ? "consultaInicio_Deque" : "consultaFinal_Deque";
            const int r = consulta(m, inicio, d, al);
            const int esperada = inicio ? proxima - 1 : proxima;
            if (r != 1) {
                erro = difere(op, r, 1, &pista);
            } else if (al.matricula != esperada) {
                pista = pista_De(op, al.matricula, esperada, Pista::Desvio::Registro);
                erro = trf("{1} gave matricula {2}, the contract says {3}",
                           {op, valor(al.matricula), valor(esperada)});
            }
        }
        if (!erro.empty()) {
            return uma(tr("after refused insertions the deque works as before"),
                       trf("{1}, two refused insertions, then {2}: {3}",
                           {depois_De(script), descreve("ifIF"), erro}),
                       dica_Da(pista));
        }
        libera(m, d);
    }
    return {};
}

inline Falhas vazia(Modulo& m, const Parametros&) {
    for (const std::string& script : {std::string(), std::string("IIFFFiifff"), std::string("FIfi"),
                                      std::string("IIIiii"), std::string("FFFfff")}) {
        const Alca d = cria(m);
        int proxima = 0;
        Pista pista;
        std::string erro = joga_Roteiro(m, d, script, proxima, &pista);
        if (erro.empty()) {
            erro = confere_Vazia(m, d, &pista);
        }
        if (!erro.empty()) {
            return uma(tr("an empty deque refuses removal and consultation (0) and leaves the caller's "
                          "record untouched"),
                       trf("{1}: {2}", {depois_De(script), erro}), dica_Da(pista));
        }
        libera(m, d);
    }
    return {};
}

// Plays script on a fresh deque, then drains it from one end with
// consultations and removals; empty string when the order is the
// contract's.
inline std::string confere_Ordem(Modulo& m, const std::string& script, bool pelo_Inicio) {
    const Alca d = cria(m);
    int proxima = 0;
    const std::string erro = joga_Roteiro(m, d, script, proxima);
    if (!erro.empty()) {
        return trf("{1}: {2}", {depois_De(script), erro});
    }
    const std::vector<int> na_Ordem = esperado_De(script);
    // The model lists from start to end, so a drain from the end must give the same numbers
    // reversed.
    const std::vector<int> esperado =
        pelo_Inicio ? na_Ordem : std::vector<int>(na_Ordem.rbegin(), na_Ordem.rend());
    std::vector<int> obtido;
    // Each round consults first and removes after, so the number noted is that of the record about
    // to leave. For the script IF drained from the end, the model holds [1, 2], esperado is [2,
    // 1], and the rounds should note 2 and then 1.
    for (size_t i = 0; i < esperado.size(); ++i) {
        aluno al = sentinela();
        const int r = consulta(m, pelo_Inicio, d, al);
        // A refused consultation is noted as 0, which no inserted record has, as numbering starts
        // at 1. It therefore shows in the message as a wrong entry at its own place.
        obtido.push_back(r == 1 ? al.matricula : 0);
        if ((pelo_Inicio ? removeInicio(m, d) : removeFinal(m, d)) != 1) {
            break;
        }
    }
    if (obtido != esperado) {
        // Kept as a named list because both sentences take the same three parts in the same order.
        // The strings behind an initializer_list live as long as the list they initialise, here to
        // the end of this block.
        const std::initializer_list<std::string> partes = {depois_De(script), lista_De(obtido),
                                                           lista_De(esperado)};
        return pelo_Inicio ? trf("{1}: consulting and removing from the start gave {2}; the contract says "
                                 "{3} (records numbered 1, 2, ... as inserted)",
                                 partes)
                           : trf("{1}: consulting and removing from the end gave {2}; the contract says {3} "
                                 "(records numbered 1, 2, ... as inserted)",
                                 partes);
    }
    libera(m, d);
    return {};
}

inline Falhas ordem(Modulo& m, const Parametros&) {
    // Every mix of up to ten insertions on a fresh deque; then, from every
    // place in the ring that moving forwards or backwards leaves the two
    // ends, every mix of up to four and the two fills from one end; then
    // the shared scripts, with removals across the wrap.
    auto misturas = [](const std::string& giro, int ate, std::vector<std::string>& scripts) {
        for (int n = 1; n <= ate; ++n) {
            for (unsigned mistura = 0; mistura < (1U << static_cast<unsigned>(n)); ++mistura) {
                std::string script = giro;
                for (int i = 0; i < n; ++i) {
                    script += (mistura >> static_cast<unsigned>(i) & 1U) != 0 ? 'F' : 'I';
                }
                scripts.push_back(script);
            }
        }
    };
    std::vector<std::string> scripts;
    misturas("", 10, scripts);
    for (int passos = 1; passos < 10; ++passos) {
        for (const char* giro : {"Fi", "If"}) {
            const std::string antes = repete(giro, passos);
            misturas(antes, 4, scripts);
            scripts.push_back(antes + repete("I", 10));
            scripts.push_back(antes + repete("F", 10));
        }
    }
    // The shortest script that shows a fault is the one reported.
    std::stable_sort(scripts.begin(), scripts.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    std::transform(sequencias().begin(), sequencias().end(), std::back_inserter(scripts),
                   [](const Sequencia& caso) { return caso.script; });
    for (const std::string& script : scripts) {
        for (const bool pelo_Inicio : {true, false}) {
            const std::string erro = confere_Ordem(m, script, pelo_Inicio);
            if (!erro.empty()) {
                return uma(tr("records come out in the order insertions put them"), erro);
            }
        }
    }
    return {};
}

inline Falhas copias(Modulo& m, const Parametros&) {
    const aluno original = registro_Exigente();
    const Alca d = cria(m);
    if (insereFinal(m, d, original) != 1 || insereInicio(m, d, original) != 1) {
        return uma(tr("two insertions into a fresh deque succeed"), tr("one was refused"));
    }
    for (int vez = 0; vez < 3; ++vez) {
        for (const bool inicio : {true, false}) {
            aluno copia = sentinela();
            const char* op = inicio ? "consultaInicio_Deque" : "consultaFinal_Deque";
            const int r = consulta(m, inicio, d, copia);
            if (r != 1) {
                return uma(trf("{1} gives 1 on a deque of two records", {op}),
                           trf("{1} gave {2}", {op, valor(r)}));
            }
            if (copia.matricula != original.matricula) {
                return uma(
                    trf("{1} gives matricula -7, as inserted", {op}),
                    vez > 0 ? trf("{1} gave matricula {2} (consulted again)", {op, valor(copia.matricula)})
                            : trf("{1} gave matricula {2}", {op, valor(copia.matricula)}),
                    dica_Da(pista_De(op, copia.matricula, original.matricula, Pista::Desvio::Registro)));
            }
            if (!mesmo_Registro(copia, original)) {
                return uma(tr("the whole record is copied in and out: all 30 bytes of nome and the grades "
                              "bit for bit"),
                           trf("{1} gave other bytes in nome or the grades than were inserted", {op}),
                           dica_Da(pista_De(op, 0, 0, Pista::Desvio::Bytes)));
            }
        }
        const std::string erro = confere_Estado(m, d, 2);
        if (!erro.empty()) {
            return uma(tr("consultations leave the deque as it was"),
                       trf("after consulting both ends: {1}", {erro}));
        }
    }
    libera(m, d);
    return {};
}

// The listing across the place where the two ends meet in the ring.
inline void listagem_No_Encontro(Modulo& m, Falhas& falhas) {
    // Two at the start and two at the end: the listing runs across the
    // place where the two ends meet in the ring.
    const Alca d = cria(m);
    Modelo deque;
    const aluno registros[] = {registro(2, "Tovel", 9.5F, 7.8F, 8.5F), registro(4, "", 17.3F, 0.1F, 10.0F),
                               registro(1, "Quelma", 9.7F, 6.7F, 8.4F),
                               registro(-3, "Oru", -1.25F, 0.0F, 100.0F)};
    for (size_t i = 0; i < 4; ++i) {
        if (i % 2 == 0) {
            insereInicio(m, d, registros[i]);
            deque.insereInicio(registros[i]);
        } else {
            insereFinal(m, d, registros[i]);
            deque.insereFinal(registros[i]);
        }
    }
    const std::string obtida = imprime(m, d);
    const std::string esperada = deque.listagem();
    if (obtida != esperada) {
        falhas.push_back(
            {tr("four-line blocks from the start to the end: Matricula, Nome, Notas with six decimals, "
                "31 hyphens"),
             trf("after insereInicio, insereFinal, insereInicio, insereFinal, imprime_Deque {1}",
                 {primeira_Diferenca(obtida, esperada)})});
    }
    const std::string erro = confere_Estado(m, d, 4);
    if (!erro.empty()) {
        falhas.push_back({tr("the listing changes nothing"), trf("after imprime_Deque, {1}", {erro})});
    }
    libera(m, d);
}

// A 30-byte name without its terminator.
inline void listagem_Do_Nome(Modulo& m, Falhas& falhas) {
    // Printable bytes everywhere after the name, padding included, where
    // a read that does not stop at 30 bytes would go on.
    const Alca d = cria(m);
    aluno al;
    // cppcheck-suppress memsetClassFloat ; the bytes are the point: the grades and the padding alike
    std::memset(&al, 'X', sizeof al);
    al.matricula = 1;
    std::memset(al.nome, 'N', sizeof al.nome);
    insereFinal(m, d, al);
    const std::string obtida = imprime(m, d);
    const std::string esperada = "Nome: " + std::string(30, 'N');
    const size_t p = obtida.find("\nNome: ");
    const std::string linha_Nome =
        p == std::string::npos ? std::string() : obtida.substr(p + 1, obtida.find('\n', p + 1) - p - 1);
    if (linha_Nome != esperada) {
        falhas.push_back(
            {trf("a 30-byte name without a terminator prints as its 30 bytes and no more: \"{1}\"",
                 {esperada}),
             cita(linha_Nome)});
    }
    libera(m, d);
}

// Every state a ring goes through.
inline void listagem_Dos_Estados(Modulo& m, Falhas& falhas) {
    // Every state a ring goes through, each listed: empty, one record,
    // full, wrapped past the end of its array (five removed at the start
    // and three added at the end of a full one) and drained from both
    // ends. The first that lists otherwise is told.
    const Alca d = cria(m);
    const std::pair<const char*, const char*> estados[] = {
        {"", tr("an empty deque")},          {"F", tr("a deque of one record")},
        {"FFFFFFFFF", tr("a full deque")},   {"iiiiiFFF", tr("a deque that wraps past the end of its array")},
        {"ffffiiii", tr("a drained deque")},
    };
    std::string script;
    int proxima = 0;
    for (const auto& [passos, estado] : estados) {
        std::string erro = joga_Roteiro(m, d, passos, proxima);
        if (erro.empty()) {
            script += passos;
            Modelo deque;
            for (const int n : esperado_De(script)) {
                deque.insereFinal(registro(n));
            }
            const std::string obtida = imprime(m, d);
            if (obtida != deque.listagem()) {
                erro = trf("imprime_Deque {1}", {primeira_Diferenca(obtida, deque.listagem())});
            }
        }
        if (!erro.empty()) {
            falhas.push_back({trf("the listing of {1}, as the contract gives it", {estado}),
                              trf("{1}, {2}", {depois_De(script), erro})});
            return;
        }
    }
    libera(m, d);
}

inline Falhas listagem(Modulo& m, const Parametros&) {
    Falhas falhas;
    listagem_No_Encontro(m, falhas);
    listagem_Do_Nome(m, falhas);
    listagem_Dos_Estados(m, falhas);
    return falhas;
}

// A call that is not the listing, and what it wrote: empty when it wrote
// nothing, else where and what.
inline std::string escreveu(const Resposta& r, Funcao f, const std::string& onde) {
    const std::string op = nome_Da_Funcao(f);
    // Standard output is allowed to imprime_Deque alone, but the test on standard error below
    // holds for it too. When a call wrote on both, standard output is the one reported.
    if (f != Funcao::Imprime && !r.saida.empty()) {
        return trf("{1}, {2} wrote {3} on standard output", {onde, op, cita(r.saida, 80)});
    }
    if (!r.erros.empty()) {
        return trf("{1}, {2} wrote {3} on standard error", {onde, op, cita(r.erros, 80)});
    }
    return {};
}

// libera_Deque and imprime_Deque return nothing.
constexpr int SEM_RESULTADO = -2;

// What a consultation gives on a deque of n records.
inline int consulta_Da(Funcao f, int n) {
    switch (f) {
    case Funcao::Tamanho: return n;
    case Funcao::Cheio: return n == 10 ? 1 : 0;
    case Funcao::Vazia: return n == 0 ? 1 : 0;
    case Funcao::ConsultaInicio:
    case Funcao::ConsultaFinal: return n == 0 ? 0 : 1;
    default: return SEM_RESULTADO;
    }
}

inline std::string dica_De_Escrita(const std::string& op) {
    return trf("Take the printing out of {1}: a refusal is told by its result alone, and only "
               "imprime_Deque writes, its listing on standard output.",
               {op});
}

// silencio's calls, each held to the contract: the first that wrote, or
// that answered otherwise, is kept with its hint.
struct Escuta {
    Modulo& m;
    std::string erro;
    std::string dica;

    Resposta confere(Funcao f, Alca dq, const std::string& onde, int esperado,
                     const aluno& al = registro(1)) {
        Resposta r = chama(m, f, dq, al);
        const std::string op = nome_Da_Funcao(f);
        if (!erro.empty()) {
            return r;
        }
        erro = escreveu(r, f, onde);
        if (!erro.empty()) {
            dica = dica_De_Escrita(op);
        } else if (f == Funcao::Cria && (r.alca != NULA) != (esperado == 1)) {
            erro = esperado == 1
                       ? trf("{1}, cria_Deque gave a null handle", {onde})
                       : trf("{1}, cria_Deque gave a deque, the contract says a null handle", {onde});
        } else if (f != Funcao::Cria && esperado != SEM_RESULTADO && r.resultado != esperado) {
            Pista pista;
            erro = trf("{1}, {2}", {onde, difere(op, r.resultado, esperado, &pista)});
            pista.nula = dq == NULA;
            dica = dica_Da(pista);
        }
        return r;
    }

    // A failed allocation is told by the null handle alone.
    void sem_Memoria() {
        Chamada sem;
        sem.funcao = Funcao::Cria;
        sem.sem_Memoria = true;
        const Resposta r = m.chama(sem);
        // Where the heap cannot be seen (a DLL's), it cannot be made to fail.
        if (!erro.empty() || r.alocacoes < 0) {
            return;
        }
        erro = escreveu(r, Funcao::Cria, tr("when its allocation fails"));
        if (!erro.empty()) {
            dica = dica_De_Escrita("cria_Deque");
        } else if (r.alca != NULA) {
            erro = trf("{1}, cria_Deque gave a deque, the contract says a null handle",
                       {tr("when its allocation fails")});
        }
    }
};

inline Falhas silencio(Modulo& m, const Parametros&) {
    // The first call that wrote, or that answered otherwise than the
    // contract: a module that prints nothing because it does nothing is not
    // silent, it is wrong.
    Escuta e{m, {}, {}};
    const Funcao consultas[] = {Funcao::Tamanho,        Funcao::Cheio,         Funcao::Vazia,
                                Funcao::ConsultaInicio, Funcao::ConsultaFinal, Funcao::Imprime};
    const Alca d = e.confere(Funcao::Cria, NULA, tr("making a deque"), 1).alca;
    // Every refusal: on an empty deque, on a full one and on a null handle.
    for (const Funcao f : consultas) {
        e.confere(f, d, tr("on an empty deque"), consulta_Da(f, 0));
    }
    for (const Funcao f : {Funcao::RemoveInicio, Funcao::RemoveFinal}) {
        e.confere(f, d, tr("on an empty deque"), 0);
    }
    for (int i = 1; i <= 10; ++i) {
        e.confere(i % 2 == 0 ? Funcao::InsereInicio : Funcao::InsereFinal, d, tr("on a deque with room"), 1,
                  registro(i));
        for (const Funcao f : consultas) {
            e.confere(f, d, tr("on a deque that holds records"), consulta_Da(f, i));
        }
    }
    for (const Funcao f : {Funcao::InsereInicio, Funcao::InsereFinal}) {
        e.confere(f, d, tr("on a full deque"), 0, registro(11));
    }
    for (int i = 0; i < 10; ++i) {
        e.confere(i % 2 == 0 ? Funcao::RemoveInicio : Funcao::RemoveFinal, d,
                  tr("on a deque that holds records"), 1);
    }
    for (const Chamada_Nula& caso : chamadas_Nulas()) {
        const bool sem = caso.funcao == Funcao::Imprime || caso.funcao == Funcao::Libera;
        e.confere(caso.funcao, NULA, tr("on a null handle"), sem ? SEM_RESULTADO : caso.esperado,
                  sentinela());
    }
    e.confere(Funcao::Libera, d, tr("on a deque"), SEM_RESULTADO);
    e.sem_Memoria();
    if (!e.erro.empty()) {
        return uma(
            tr("no operation but imprime_Deque writes anything, a refusal prints nothing, and every call "
               "gives the contract's result"),
            e.erro, e.dica);
    }
    return {};
}

// Every operation but cria and libera, at every size, allocates and
// releases nothing: the first that does is a failure.
inline void memoria_Das_Operacoes(Modulo& m, Alca dq, Falhas& falhas) {
    // One listing first, unmeasured: the first print may give standard
    // output its buffer, which is the C runtime's, not the module's.
    insereFinal(m, dq, registro(1));
    imprime(m, dq);
    removeFinal(m, dq);
    // Fill for the first half of the rounds, drain for the rest.
    const Funcao enchendo[] = {Funcao::InsereFinal,   Funcao::InsereInicio, Funcao::ConsultaInicio,
                               Funcao::ConsultaFinal, Funcao::Tamanho,      Funcao::Cheio,
                               Funcao::Vazia,         Funcao::Imprime};
    const Funcao esvaziando[] = {Funcao::ConsultaInicio, Funcao::ConsultaFinal, Funcao::Tamanho,
                                 Funcao::Cheio,          Funcao::Vazia,         Funcao::Imprime,
                                 Funcao::RemoveInicio,   Funcao::RemoveFinal};
    bool desequilibrou = false;
    for (int volta = 0; volta < 12; ++volta) {
        for (const Funcao f : volta < 6 ? enchendo : esvaziando) {
            const Resposta r = chama(m, f, dq, registro(1));
            if (r.alocacoes != r.liberacoes && !desequilibrou) {
                desequilibrou = true;
                const std::string op = nome_Da_Funcao(f);
                falhas.push_back(
                    {trf("{1} leaves no block behind", {op}),
                     trf("{1} made {2} and {3}", {op, alocacoes(r.alocacoes), liberacoes(r.liberacoes)})});
            }
        }
    }
}

// Many deques, each used and released: nothing is left.
inline void memoria_De_Muitos(Modulo& m, Falhas& falhas) {
    int alocadas = 0;
    int liberadas = 0;
    auto soma = [&](const Resposta& r) {
        alocadas += r.alocacoes;
        liberadas += r.liberacoes;
    };
    for (int i = 0; i < 50; ++i) {
        const Resposta outra = chama(m, Funcao::Cria, NULA);
        soma(outra);
        for (const char op : std::string("IFIFIFiiff")) {
            const Funcao f = op == 'I'   ? Funcao::InsereInicio
                             : op == 'F' ? Funcao::InsereFinal
                             : op == 'i' ? Funcao::RemoveInicio
                                         : Funcao::RemoveFinal;
            soma(chama(m, f, outra.alca, registro(i)));
        }
        soma(chama(m, Funcao::Libera, outra.alca));
    }
    if (alocadas != liberadas) {
        falhas.push_back({tr("50 deques created, used and released leave no block behind"),
                          trf("{1} and {2}", {alocacoes(alocadas), liberacoes(liberadas)})});
    }
}

inline Falhas memoria(Modulo& m, const Parametros&) {
    Falhas falhas;
    const Resposta criada = chama(m, Funcao::Cria, NULA);
    if (criada.alca == NULA) {
        return uma(tr("cria_Deque gives a deque"), tr("cria_Deque gave a null handle"));
    }
    if (criada.alocacoes != 1 || criada.liberacoes != 0) {
        falhas.push_back({tr("cria_Deque allocates one block"),
                          trf("cria_Deque made {1} and {2}",
                              {alocacoes(criada.alocacoes), liberacoes(criada.liberacoes)})});
    }
    memoria_Das_Operacoes(m, criada.alca, falhas);
    const Resposta liberada = chama(m, Funcao::Libera, criada.alca);
    if (liberada.liberacoes != 1 || liberada.alocacoes != 0) {
        falhas.push_back({tr("libera_Deque releases the one block of the deque"),
                          liberada.alocacoes != 0
                              ? trf("libera_Deque released {1} and made {2}",
                                    {blocos(liberada.liberacoes), alocacoes(liberada.alocacoes)})
                              : trf("libera_Deque released {1}", {blocos(liberada.liberacoes)})});
    }
    memoria_De_Muitos(m, falhas);
    // Out of memory, cria_Deque says so with a null handle.
    Chamada sem;
    sem.funcao = Funcao::Cria;
    sem.sem_Memoria = true;
    const Resposta sem_Memoria = m.chama(sem);
    if (sem_Memoria.alca != NULA) {
        falhas.push_back({tr("cria_Deque gives a null handle when its allocation fails"),
                          tr("cria_Deque gave a handle without memory")});
    }
    return falhas;
}

// --- Agreement with the model, over a long random sequence.

// Whether passos fails as erro says from a fresh start, and fails under the
// sanitizers too where the module has a build with them; ate and pista
// are the plain replay's.
inline bool reproduz(Modulo& m, const std::vector<Passo>& passos, const std::string& erro, size_t* ate,
                     Pista* pista) {
    m.recomeca();
    if (replay_Em_Lote(m, passos, ate, pista) != erro) {
        return false;
    }
    Modulo* sanitizado = m.sanitizado();
    if (sanitizado == nullptr) {
        return true;
    }
    sanitizado->recomeca();
    size_t onde = 0;
    return !replay_Em_Lote(*sanitizado, passos, &onde).empty();
}

// passos cut after the step its replay stopped at, if that still fails so:
// a process that dies before its answers are read stops the replay earlier
// than the call it died in.
inline void corta_Na_Parada(Modulo& m, std::vector<Passo>& passos, std::string& erro, size_t ate,
                            Pista& pista) {
    if (ate + 1 < passos.size()) {
        std::vector<Passo> cortada(passos.begin(), passos.begin() + static_cast<std::ptrdiff_t>(ate + 1));
        size_t ate_Da_Cortada = cortada.size();
        Pista pista_Da_Cortada;
        if (reproduz(m, cortada, erro, &ate_Da_Cortada, &pista_Da_Cortada)) {
            passos = std::move(cortada);
            pista = pista_Da_Cortada;
        } else {
            reproduz(m, passos, erro, &ate, &pista);
        }
    }
}

// The long random run, which compares the listing every eighth step, as
// it is the slow part (the replays compare it after every step): where it
// first disagrees (onde, erro), and whether its process went to the end.
inline bool roda_Longa(Modulo& m, const std::vector<Passo>& passos, size_t& onde, std::string& erro,
                       bool& criou, Fim& fim) {
    return m.lote(
        [&](Modulo& lote) {
            Comparador comparador(lote);
            criou = comparador.criado();
            for (size_t i = 0; criou && i < passos.size() && erro.empty(); ++i) {
                onde = i;
                erro = comparador.aplica(passos[i], i % 8 == 0);
            }
            if (criou && erro.empty()) {
                comparador.encerra();
            }
        },
        fim);
}

inline Falhas modelo(Modulo& m, const Parametros& p) {
    std::vector<Passo> passos = passos_Aleatorios(p.semente, p.passos, passos_Do_Contrato());
    size_t onde = 0;
    std::string erro;
    bool criou = true;
    Fim fim;
    const bool terminou = roda_Longa(m, passos, onde, erro, criou, fim);
    if (!criou) {
        return uma(tr("cria_Deque gives a deque"), tr("cria_Deque gave a null handle"));
    }
    if (!terminou) {
        erro = fim.o_Que;
    }
    if (erro.empty()) {
        return {};
    }
    passos.resize(onde + 1);
    const std::vector<Passo> longa = passos;
    const std::string erro_Da_Longa = erro;
    // A death tells where to look even when no shorter sequence is shown.
    const std::string dica_Da_Longa = terminou ? std::string() : fim.dica;
    passos = encolhe(m, passos, erro);
    // The sequence up to the step that showed the disagreement, and what
    // it shows: only if it fails the same way from a fresh start, and under
    // the sanitizers too, else the long run itself is what is shown.
    const std::string esperado = trf(
        "the module agrees with the model of the contract after every step of {1} random steps (seed {2})",
        {valor(p.passos), std::to_string(p.semente)});
    size_t ate = passos.size();
    Pista pista;
    if (!reproduz(m, passos, erro, &ate, &pista)) {
        return uma(esperado,
                   trf("after the first {1} random steps of seed {2}: {3}",
                       {valor(static_cast<int>(longa.size())), std::to_string(p.semente), erro_Da_Longa}),
                   dica_Da_Longa);
    }
    corta_Na_Parada(m, passos, erro, ate, pista);
    std::string texto;
    for (const Passo& passo : passos) {
        texto += (texto.empty() ? "" : ", ") + nome_Do_Passo_Aleatorio(passo);
    }
    const std::string dica = dica_Da(pista);
    return uma(esperado,
               texto.empty() ? trf("on a fresh deque: {1}", {erro}) : trf("after {1}: {2}", {texto, erro}),
               dica.empty() ? dica
                            : trf("Replay {1} on a fresh deque by hand. {2}",
                                  {texto.empty() ? tr("nothing") : texto, dica}));
}

// --- The program's script, on a roster drawn for the run, so that no
// memorised transcript passes.

// Four students with distinct matriculas, names of a few syllables and
// grades in tenths, from the seed.
inline std::vector<aluno> rol_Sorteado(uint64_t semente) {
    static const char* const silabas[] = {"ba", "ce", "di", "lo", "mu", "ra", "se", "ti",
                                          "vo", "na", "pe", "xa", "zu", "fe", "go", "ri"};
    Gerador g{semente};
    std::vector<aluno> rol;
    while (rol.size() < 4) {
        const auto matricula = static_cast<int32_t>(1 + g.ate(99999));
        if (std::any_of(rol.begin(), rol.end(), [&](const aluno& a) { return a.matricula == matricula; })) {
            continue;
        }
        std::string nome;
        for (uint32_t n = 2 + g.ate(3); n > 0; --n) {
            nome += silabas[g.ate(sizeof silabas / sizeof silabas[0])];
        }
        // cppcheck-suppress containerOutOfBounds ; the loop above appends two syllables at least
        nome.front() = static_cast<char>(nome.front() - 'a' + 'A');
        auto nota = [&] { return static_cast<float>(g.ate(101)) / 10.0F; };
        const float n1 = nota();
        const float n2 = nota();
        const float n3 = nota();
        rol.push_back(registro(matricula, nome.c_str(), n1, n2, n3));
    }
    return rol;
}

// The program's script played on a module: each call compared with the
// model as it is made, the first difference kept with its place.
class Roteiro {
public:
    Roteiro(Modulo& m, Alca dq) : m_(m), dq_(dq) {}

    bool toca(const std::vector<aluno>& a) {
        return tamanho_Certo() && passada(a) && lista_Certa() && remove(true) && lista_Certa() &&
               passada(a) && lista_Certa() && remove(false) && lista_Certa();
    }
    int chamadas() const { return chamadas_; }
    const std::string& erro() const { return erro_; }
    const Pista& pista() const { return pista_; }

private:
    bool confere(int obtido, int esperada, const char* op) {
        ++chamadas_;
        if (erro_.empty() && obtido != esperada) {
            erro_ = difere(op, obtido, esperada, &pista_);
        }
        return erro_.empty();
    }
    bool tamanho_Certo() {
        return confere(tamanho(m_, dq_), static_cast<int>(modelo_.itens.size()), "tamanho_Deque");
    }
    bool lista_Certa() {
        ++chamadas_;
        const std::string obtida = imprime(m_, dq_);
        if (obtida != modelo_.listagem()) {
            erro_ = trf("imprime_Deque {1}", {primeira_Diferenca(obtida, modelo_.listagem())});
        }
        return erro_.empty() && tamanho_Certo();
    }
    // Each record in, at the front and the back in turn, and read back.
    bool passada(const std::vector<aluno>& a) {
        for (size_t i = 0; i < a.size(); ++i) {
            const bool inicio = i % 2 == 0;
            const char* op = inicio ? "insereInicio_Deque" : "insereFinal_Deque";
            if (!confere(inicio ? insereInicio(m_, dq_, a[i]) : insereFinal(m_, dq_, a[i]),
                         inicio ? modelo_.insereInicio(a[i]) : modelo_.insereFinal(a[i]), op)) {
                return false;
            }
            aluno al = sentinela();
            const char* consultou = inicio ? "consultaInicio_Deque" : "consultaFinal_Deque";
            if (!confere(consulta(m_, inicio, dq_, al), 1, consultou)) {
                return false;
            }
            if (!mesmo_Registro(al, a[i])) {
                pista_ =
                    pista_De(consultou, al.matricula, a[i].matricula,
                             al.matricula != a[i].matricula ? Pista::Desvio::Registro : Pista::Desvio::Bytes);
                const char* fim = std::find(al.nome, al.nome + sizeof al.nome, '\0');
                erro_ = trf("{1} gave matricula {2} {3}, the contract says {4} {5}",
                            {consultou, std::to_string(al.matricula),
                             cita(std::string(al.nome, static_cast<size_t>(fim - al.nome))),
                             std::to_string(a[i].matricula), cita(a[i].nome)});
                return false;
            }
        }
        return true;
    }
    bool remove(bool inicio) {
        for (int vez = 0; vez < 2; ++vez) {
            if (!confere(inicio ? removeInicio(m_, dq_) : removeFinal(m_, dq_),
                         inicio ? modelo_.removeInicio() : modelo_.removeFinal(),
                         inicio ? "removeInicio_Deque" : "removeFinal_Deque")) {
                return false;
            }
        }
        return true;
    }

    Modulo& m_;
    const Alca dq_;
    Modelo modelo_;
    int chamadas_ = 0;
    std::string erro_;
    Pista pista_;
};

inline Falhas roteiro(Modulo& m, const Parametros& p) {
    const std::vector<aluno> a = rol_Sorteado(p.rol);
    std::string matriculas;
    for (const aluno& al : a) {
        matriculas += (matriculas.empty() ? "" : ", ") + std::to_string(al.matricula);
    }
    const std::string esperado = tr("the program's script gives the contract's results on any roster");
    const std::string onde = trf("on a roster drawn for this run (matriculas {1})", {matriculas});
    const Alca dq = cria(m);
    if (dq == NULA) {
        return uma(esperado, trf("{1}, cria_Deque gave a null handle", {onde}));
    }
    Roteiro r(m, dq);
    if (!r.toca(a)) {
        return uma(
            esperado,
            trf("{1}, call {2} of the script: {3}", {onde, std::to_string(r.chamadas() + 1), r.erro()}),
            dica_Da(r.pista()));
    }
    libera(m, dq);
    return {};
}

} // namespace verificacao

using Corre = Falhas (*)(Modulo&, const Parametros&);

// What runs a check of the kinds that call the module (Programa and
// Comportamento), by its id; null for the other kinds.
inline Corre corre_Da(const Verificacao& v) {
    using namespace verificacao;
    static const std::pair<const char*, Corre> corridas[] = {
        {"transcript", roteiro}, {"fresh", fresca},       {"null-handle", nula}, {"full", cheia},
        {"empty", vazia},        {"order", ordem},        {"copies", copias},    {"listing", listagem},
        {"silence", silencio},   {ids::MEMORIA, memoria}, {"model", modelo},
    };
    for (const auto& c : corridas) {
        if (std::strcmp(c.first, v.id) == 0) {
            return c.second;
        }
    }
    return nullptr;
}

#endif // VERIFICACOES_H
