// The contract's checks, and the registry that names every check of
// deque-check once: its id, title and hint, and what runs it. A check that
// holds the module to the contract is a function of a Modulo, so the
// project's tests run it on the project's module and deque-check on a
// learner's. Every message a check gives is made here, from what the
// module's calls returned.
#ifndef VERIFICACOES_H
#define VERIFICACOES_H

#include "DequeEstatico.h"
#include "casos.h"
#include "chamadas.h"
#include "gerador.h"
#include "modelo.h"
#include "modulo.h"
#include "traducao.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// A failed check: what the contract says, what the module did, and, where
// the fault tells it, where to look (else the check's own hint holds).
struct Falha {
    std::string esperado;
    std::string obtido;
    // Defaulted so that a failure can be written as two texts in braces, as nula and listagem do.
    // Left empty, it says the fault gave no clue of its own.
    std::string dica = {};
};
using Resultado = std::vector<Falha>; // empty when the check passes

// Handed to the checks alike, so that all share the signature that Verificacao::corre points to.
// modelo reads semente and passos, roteiro reads turma; the others leave the parameter unnamed.
struct Parametros {
    // The same seed gives the same steps again, since Gerador keeps no state but the number it
    // starts from. modelo puts it in its message so that a run can be repeated.
    uint64_t semente = 1; // of the model check's random sequence
    int passos = 20000;   // its length
    uint64_t turma = 1;   // of the roster the program's script is played on
};

namespace verificacao {

// One failure as a whole result, for the checks that stop at their first fault. nula, listagem and
// memoria gather several and fill a Resultado themselves.
inline Resultado uma(const std::string& esperado, const std::string& obtido, const std::string& dica = {}) {
    return {Falha{esperado, obtido, dica}};
}

inline std::string valor(int n) { return std::to_string(n); }

// Singular and plural are two separate texts because the English sentence is the translation key;
// a word glued on afterwards could not be translated. Zero takes the plural: "0 allocations".
inline std::string alocacoes(int n) {
    return n == 1 ? trf("{1} allocation", {valor(n)}) : trf("{1} allocations", {valor(n)});
}

inline std::string liberacoes(int n) {
    return n == 1 ? trf("{1} release", {valor(n)}) : trf("{1} releases", {valor(n)});
}

inline std::string blocos(int n) {
    return n == 1 ? trf("{1} block", {valor(n)}) : trf("{1} blocks", {valor(n)});
}

// Drops a trailing "_Deque", so insereInicio_Deque becomes insereInicio, while Deque_cheio stays
// whole because the suffix is not at its end. The size test also keeps a name that is nothing but
// the suffix from becoming empty.
inline std::string curto(const char* op) {
    static const std::string sufixo = "_Deque";
    std::string s = op;
    if (s.size() > sufixo.size() && s.compare(s.size() - sufixo.size(), sufixo.size(), sufixo) == 0) {
        s.erase(s.size() - sufixo.size());
    }
    return s;
}

// "insereFinal x3, (insereFinal, removeInicio) x4, insereInicio": a
// script in words, runs of one step or of a pair of steps counted.
inline std::string descreve(const std::string& script) {
    std::string texto;
    auto junta = [&](const std::string& parte) { texto += (texto.empty() ? "" : ", ") + parte; };
    // No step in the loop header: each pass moves i itself, past a run of one letter or past a run
    // of pairs.
    for (size_t i = 0; i < script.size();) {
        size_t j = i;
        while (j < script.size() && script[j] == script[i]) {
            ++j;
        }
        size_t pares = 0;
        while (j == i + 1 && i + 2 * (pares + 1) <= script.size() &&
               script.compare(i + 2 * pares, 2, script, i, 2) == 0) {
            ++pares;
        }
        // The first comparison sets the pair against itself, so pares is 1 wherever two different
        // letters follow each other. Only from two pairs on is there a repetition worth counting.
        if (pares > 1) {
            junta("(" + curto(nome_Do_Passo(script[i])) + ", " + curto(nome_Do_Passo(script[i + 1])) + ") x" +
                  std::to_string(pares));
            i += 2 * pares;
            continue;
        }
        junta(curto(nome_Do_Passo(script[i])) + (j - i > 1 ? " x" + std::to_string(j - i) : ""));
        i = j;
    }
    return texto.empty() ? tr("nothing") : texto;
}

// Opens the failure messages with how the deque came to its state; an empty script needs a wording
// of its own, as nothing was played.
inline std::string depois_De(const std::string& script) {
    return script.empty() ? tr("on a fresh deque") : trf("after {1}", {descreve(script)});
}

inline std::string lista_De(const std::vector<int>& numeros) {
    std::string texto;
    for (const int n : numeros) {
        texto += (texto.empty() ? "" : ", ") + std::to_string(n);
    }
    return texto.empty() ? tr("nothing") : texto;
}

// The matriculas that script leaves, by the model.
inline std::vector<int> esperado_De(const std::string& script) {
    // Records are numbered 1, 2, 3, ... as inserted, at whichever end. For IFIi the model goes
    // through [1], [1, 2] and [3, 1, 2], and the removal from the start leaves [1, 2].
    // confere_Ordem sets these numbers against the records joga_Roteiro inserted, so both must
    // number insertions alike.
    Modelo modelo;
    int proxima = 0;
    for (const char op : script) {
        switch (op) {
        // The number is taken before the model decides, so an insertion it refuses uses one up all
        // the same: an eleventh insertion in a row takes 11 and leaves no trace in the list.
        case 'I': modelo.insereInicio(registro(++proxima)); break;
        case 'F': modelo.insereFinal(registro(++proxima)); break;
        case 'i': modelo.removeInicio(); break;
        case 'f': modelo.removeFinal(); break;
        default: break;
        }
    }
    std::vector<int> numeros;
    for (const aluno& al : modelo.itens) {
        numeros.push_back(al.matricula);
    }
    return numeros;
}

// --- The checks. Each stops at the first call that breaks the contract,
// and makes the same calls whatever the module answers until then; only
// what passes releases its deques, as a check may stop at any call.

inline Resultado fresca(Modulo& m, const Parametros&) {
    // The handle is tested before anything else, as a null one would be refused by the calls below
    // and show up as a wrong size instead of a failed creation.
    const Alca a = cria(m);
    if (a == NULA) {
        return uma(tr("cria_Deque gives a new deque"), tr("cria_Deque gave a null handle"));
    }
    Pista pista;
    // pista is wanted here for the name of the function that answered wrong, which goes into the
    // hint beside the advice on cria_Deque; dica_Da is not used, since on a fresh deque the
    // creation is the first place to look.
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
    // Two records, so that a counter shared between the deques would show as 2 on the new one or,
    // if creating the second resets it, as 0 on the first. The results are not looked at here: a
    // refused insertion shows below, where the first deque must have size 2.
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
    // Looked at after the second creation, because a module that keeps its state outside the block
    // can pass the test on the second deque and have emptied the first by doing so.
    erro = confere_Estado(m, a, 2);
    if (!erro.empty()) {
        return uma(tr("the first deque keeps its two records"), trf("on the first deque, {1}", {erro}));
    }
    libera(m, b);
    libera(m, a);
    return {};
}

// Goes through all the null-handle calls and reports each one that fails, at most one failure per
// call. No deque is involved, so one fault does not spoil the calls after it.
inline Resultado nula(Modulo& m, const Parametros&) {
    Resultado falhas;
    for (const Chamada_Nula& caso : chamadas_Nulas()) {
        // Filled afresh for each call, so that a write is laid to the call that made it.
        aluno al = sentinela();
        const int obtido = chama_Nula(m, caso, al);
        const std::string op = nome_Da_Funcao(caso.funcao);
        // The listing comes first because its outcome is whether it printed, not a number it
        // returned; the general wording below would speak of a result imprime_Deque does not have.
        if (caso.funcao == Funcao::Imprime && obtido != 0) {
            falhas.push_back(
                {tr("imprime_Deque(NULL) prints nothing"), tr("imprime_Deque(NULL) printed something")});
        } else if (obtido != caso.esperado) {
            Pista pista = pista_De(op, obtido, caso.esperado);
            // Makes dica_Da give the advice on testing the handle first. Without it the same wrong
            // number would be explained as a fault of a full or an empty deque.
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

// Each filling gets its own deque and goes through three stages: filled to ten, refusing at both
// ends, then used again. The last stage finds a refusal that moved an index without changing what
// size or listing show.
inline Resultado cheia(Modulo& m, const Parametros&) {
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
        // The module's own listing serves as the picture to compare with, not the model's, so that
        // a fault in the format of the listing is left to listagem and only a change is reported
        // here.
        const std::string antes = imprime(m, d);
        for (const bool inicio : {true, false}) {
            // Records 99 and 98 are outside the script's numbering: proxima is not touched, so
            // that the numbers expected after ifIF still hold.
            const int r = inicio ? insereInicio(m, d, registro(99)) : insereFinal(m, d, registro(98));
            const char* op = inicio ? "insereInicio_Deque" : "insereFinal_Deque";
            if (r != 0) {
                return uma(tr("the eleventh insertion is refused (0) at either end"),
                           trf("{1}: {2} gave {3}", {depois_De(script), op, valor(r)}),
                           dica_Da(pista_De(op, r, 0)));
            }
            erro = confere_Estado(m, d, 10);
            const std::string depois = imprime(m, d);
            // The listings are compared only when size, full and empty are right, so that the
            // message names the simpler fault first.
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
            // A fault of the replay, or of the first consultation, is kept as it is: consulting on
            // after it would replace the first cause with a consequence.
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
                pista = pista_De(op, al.matricula, esperada, Pista::Tipo::Registro);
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

// Shares its name with the query vazia(Modulo&, Alca) of modulo.h. The parameter types tell the
// two apart, in a call and where the registry takes the address of this one.
inline Resultado vazia(Modulo& m, const Parametros&) {
    // Each script takes out as many records as it puts in, which any script added here must do
    // too, as confere_Vazia expects size 0. The empty one tries a fresh deque; IIIiii and FFFfff
    // fill and drain from a single end, the other two use both.
    for (const std::string& script : {std::string(), std::string("IIFFFiifff"), std::string("FIfi"),
                                      std::string("IIIiii"), std::string("FFFfff")}) {
        const Alca d = cria(m);
        int proxima = 0;
        Pista pista;
        std::string erro = joga_Roteiro(m, d, script, proxima, &pista);
        if (erro.empty()) {
            // Looks at the state before its refused calls and again after them, so a refusal that
            // takes qtd to -1 is found even when the call itself returned 0.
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

inline Resultado ordem(Modulo& m, const Parametros&) {
    // Every mix of up to ten insertions on a fresh deque; then, from every
    // place in the ring that moving forwards or backwards leaves the two
    // ends, every mix of up to four and the two fills from one end; then
    // the shared scripts, with removals across the wrap.
    auto misturas = [](const std::string& giro, int ate, std::vector<std::string>& scripts) {
        for (int n = 1; n <= ate; ++n) {
            // Counts through all the choices of end for n insertions: bit i of mistura decides
            // insertion i, 1 for the end and 0 for the start. With n = 3 and mistura = 5, binary
            // 101, the letters are F, I, F.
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
    // On a fresh deque this gives 2 + 4 + ... + 1024 = 2046 scripts.
    misturas("", 10, scripts);
    // Fi inserts at the end and removes from the start, so the deque is empty again with both ends
    // one slot further on; If does the same backwards. One to nine such turns reach the places of
    // a ten-slot ring other than the one it starts from, and a tenth would come back to it.
    for (int passos = 1; passos < 10; ++passos) {
        for (const char* giro : {"Fi", "If"}) {
            const std::string antes = repete(giro, passos);
            // Each turned start gives 2 + 4 + 8 + 16 = 30 mixes, and 32 scripts with the two full
            // fills below. Over nine distances and two directions that is 576, each played twice
            // on a fresh deque, which is why the mixes stop at four here and not at ten.
            misturas(antes, 4, scripts);
            scripts.push_back(antes + repete("I", 10));
            scripts.push_back(antes + repete("F", 10));
        }
    }
    // The shortest script that shows a fault is the one reported.
    std::stable_sort(scripts.begin(), scripts.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    // Added after the sort, so these keep their own order and are played once the generated
    // scripts have passed.
    for (const Sequencia& caso : sequencias()) {
        scripts.push_back(caso.script);
    }
    for (const std::string& script : scripts) {
        // Each direction plays the script anew, as the drain empties the deque. Reading from both
        // ends tells a wrong start index from a wrong end index.
        for (const bool pelo_Inicio : {true, false}) {
            const std::string erro = confere_Ordem(m, script, pelo_Inicio);
            if (!erro.empty()) {
                return uma(tr("records come out in the order insertions put them"), erro);
            }
        }
    }
    return {};
}

inline Resultado copias(Modulo& m, const Parametros&) {
    // The message for a wrong matricula below spells out -7, so it has to change together with the
    // record that registro_Exigente makes.
    const aluno original = registro_Exigente();
    const Alca d = cria(m);
    // The same record goes in at both ends, so that whichever end is consulted there is one
    // original to compare with, while the two insertions and the two consultations each go through
    // their own function.
    if (insereFinal(m, d, original) != 1 || insereInicio(m, d, original) != 1) {
        return uma(tr("two insertions into a fresh deque succeed"), tr("one was refused"));
    }
    // Three rounds, because a consultation that removes or alters the record can still give the
    // right answer the first time. The state after each round, and the later rounds, show what it
    // did to the deque.
    for (int vez = 0; vez < 3; ++vez) {
        for (const bool inicio : {true, false}) {
            // Must be filled anew for each call: with the copy of the round before still in it, a
            // consultation that returned 1 and wrote nothing would pass.
            aluno copia = sentinela();
            const char* op = inicio ? "consultaInicio_Deque" : "consultaFinal_Deque";
            const int r = consulta(m, inicio, d, copia);
            if (r != 1) {
                return uma(trf("{1} gives 1 on a deque of two records", {op}),
                           trf("{1} gave {2}", {op, valor(r)}));
            }
            // The matricula is compared before the rest because it tells two faults apart: another
            // number points to the wrong slot, the right number with other bytes points to how the
            // record is copied. Each gets its own kind of clue.
            if (copia.matricula != original.matricula) {
                return uma(trf("{1} gives matricula -7, as inserted", {op}),
                           vez > 0
                               ? trf("{1} gave matricula {2} (consulted again)", {op, valor(copia.matricula)})
                               : trf("{1} gave matricula {2}", {op, valor(copia.matricula)}),
                           dica_Da(pista_De(op, copia.matricula, original.matricula, Pista::Tipo::Registro)));
            }
            if (!mesmo_Registro(copia, original)) {
                return uma(tr("the whole record is copied in and out: all 30 bytes of nome and the grades "
                              "bit for bit"),
                           trf("{1} gave other bytes in nome or the grades than were inserted", {op}),
                           dica_Da(pista_De(op, 0, 0, Pista::Tipo::Bytes)));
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

inline Resultado listagem(Modulo& m, const Parametros&) {
    // The two parts below use a deque each and do not depend on one another, so a module may get a
    // failure from both.
    Resultado falhas;
    {
        // Two at the start and two at the end: the listing runs across the
        // place where the two ends meet in the ring.
        const Alca d = cria(m);
        Modelo modelo;
        // Picked for the format: an empty name, a negative matricula, a negative grade and one of
        // three digits. The grade 17.3F is not exact as a float and prints as 17.299999, so a
        // listing that rounds to one decimal first would be told apart.
        const aluno registros[] = {
            registro(2, "Tovel", 9.5F, 7.8F, 8.5F), registro(4, "", 17.3F, 0.1F, 10.0F),
            registro(1, "Quelma", 9.7F, 6.7F, 8.4F), registro(-3, "Oru", -1.25F, 0.0F, 100.0F)};
        // Even places go in at the start and odd ones at the end, on the module and the model
        // alike, so the listing must show matriculas 1, 2, 4, -3. The results are not tested here:
        // a refused insertion shows as a missing block.
        for (size_t i = 0; i < 4; ++i) {
            if (i % 2 == 0) {
                insereInicio(m, d, registros[i]);
                modelo.insereInicio(registros[i]);
            } else {
                insereFinal(m, d, registros[i]);
                modelo.insereFinal(registros[i]);
            }
        }
        const std::string obtida = imprime(m, d);
        const std::string esperada = modelo.listagem();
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
    {
        // Printable bytes everywhere after the name, padding included, where
        // a read that does not stop at 30 bytes would go on.
        const Alca d = cria(m);
        aluno al;
        // The order of these three steps matters: the whole record is set to X first, then
        // matricula and nome are written over it. Any X on the name line then comes from past the
        // name.
        std::memset(&al, 'X', sizeof al);
        al.matricula = 1;
        std::memset(al.nome, 'N', sizeof al.nome);
        insereFinal(m, d, al);
        const std::string obtida = imprime(m, d);
        // Only the name line is compared, as the grades are made of X bytes here and their text is
        // of no interest.
        const std::string esperada = "Nome: " + std::string(30, 'N');
        // The newline in front ties the search to the beginning of a line, which the name line has
        // because the matricula line comes before it.
        const size_t p = obtida.find("\nNome: ");
        // The line runs from p + 1 up to the next newline. If there is none, the count becomes
        // very large and substr takes the rest of the text; if there is no name line at all, the
        // empty string fails the comparison.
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

inline Resultado silencio(Modulo& m, const Parametros&) {
    std::string erro;
    Funcao culpada = Funcao::Quantas;
    // Makes one call and notes what it wrote, unless a fault is already noted. The sequence goes
    // on after a fault, but erro and culpada freeze together at the first one, so that the hint
    // names the function the message speaks of. The answer is returned for the caller that needs
    // the handle.
    auto confere = [&](Funcao f, Alca dq, const std::string& onde, const aluno& al = registro(1)) {
        const Resposta r = chama(m, f, dq, al);
        if (erro.empty()) {
            erro = escreveu(r, f, onde);
            culpada = f;
        }
        return r;
    };
    const Funcao consultas[] = {Funcao::Tamanho,        Funcao::Cheio,         Funcao::Vazia,
                                Funcao::ConsultaInicio, Funcao::ConsultaFinal, Funcao::Imprime};
    const Alca d = confere(Funcao::Cria, NULA, tr("making a deque")).alca;
    // Every refusal: on an empty deque, on a full one and on a null handle.
    for (const Funcao f : consultas) {
        confere(f, d, tr("on an empty deque"));
    }
    for (const Funcao f : {Funcao::RemoveInicio, Funcao::RemoveFinal}) {
        confere(f, d, tr("on an empty deque"));
    }
    // Odd rounds insert at the end and even ones at the start, and the consultations follow each,
    // so they are heard at sizes 1 to 10, the last of them on a full deque.
    for (int i = 1; i <= 10; ++i) {
        confere(i % 2 == 0 ? Funcao::InsereInicio : Funcao::InsereFinal, d, tr("on a deque with room"),
                registro(i));
        for (const Funcao f : consultas) {
            confere(f, d, tr("on a deque that holds records"));
        }
    }
    for (const Funcao f : {Funcao::InsereInicio, Funcao::InsereFinal}) {
        confere(f, d, tr("on a full deque"), registro(11));
    }
    // Ten removals from alternating ends bring the deque back to empty; the refused removals were
    // already heard above.
    for (int i = 0; i < 10; ++i) {
        confere(i % 2 == 0 ? Funcao::RemoveInicio : Funcao::RemoveFinal, d,
                tr("on a deque that holds records"));
    }
    for (const Chamada_Nula& caso : chamadas_Nulas()) {
        confere(caso.funcao, NULA, tr("on a null handle"), sentinela());
    }
    confere(Funcao::Libera, d, tr("on a deque"));
    // A failed allocation is told by the null handle alone.
    Chamada sem;
    // Built by hand because the chama helper has no parameter for a failing allocation.
    sem.funcao = Funcao::Cria;
    sem.sem_Memoria = true;
    const Resposta sem_Memoria = m.chama(sem);
    if (erro.empty()) {
        erro = escreveu(sem_Memoria, Funcao::Cria, tr("when its allocation fails"));
        culpada = Funcao::Cria;
    }
    if (!erro.empty()) {
        return uma(tr("no operation but imprime_Deque writes anything, and a refusal prints nothing"), erro,
                   trf("Take the printing out of {1}: a refusal is told by its result alone, and only "
                       "imprime_Deque writes, its listing on standard output.",
                       {nome_Da_Funcao(culpada)}));
    }
    // A handle given here is no matter of silence, and memoria reports it; it is only released, so
    // that this check leaves no deque behind.
    if (sem_Memoria.alca != NULA) {
        libera(m, sem_Memoria.alca);
    }
    return {};
}

inline Resultado memoria(Modulo& m, const Parametros&) {
    Resultado falhas;
    // Called through chama and not cria, because the counts of allocations and releases are wanted
    // along with the handle.
    const Resposta criada = chama(m, Funcao::Cria, NULA);
    if (criada.alca == NULA) {
        return uma(tr("cria_Deque gives a deque"), tr("cria_Deque gave a null handle"));
    }
    // A wrong count is noted and the check goes on, since the deque is there to be measured
    // further; only a null handle ends it early.
    if (criada.alocacoes != 1 || criada.liberacoes != 0) {
        falhas.push_back({tr("cria_Deque allocates one block"),
                          trf("cria_Deque made {1} and {2}",
                              {alocacoes(criada.alocacoes), liberacoes(criada.liberacoes)})});
    }
    const Alca dq = criada.alca;
    // One listing first, unmeasured: the first print may give standard
    // output its buffer, which is the C runtime's, not the module's.
    insereFinal(m, dq, registro(1));
    imprime(m, dq);
    // Takes the record out again, so that the rounds below start from size 0. The record was
    // needed because an empty deque lists nothing and so would not have made standard output take
    // its buffer.
    removeFinal(m, dq);
    // Every other operation, at every size, allocates and releases nothing:
    // fill for the first half of the rounds, drain for the rest.
    const Funcao enchendo[] = {Funcao::InsereFinal,   Funcao::InsereInicio, Funcao::ConsultaInicio,
                               Funcao::ConsultaFinal, Funcao::Tamanho,      Funcao::Cheio,
                               Funcao::Vazia,         Funcao::Imprime};
    const Funcao esvaziando[] = {Funcao::ConsultaInicio, Funcao::ConsultaFinal, Funcao::Tamanho,
                                 Funcao::Cheio,          Funcao::Vazia,         Funcao::Imprime,
                                 Funcao::RemoveInicio,   Funcao::RemoveFinal};
    bool desequilibrou = false;
    // Two insertions a round give sizes 2, 4, 6, 8, 10 and then two refusals; the drain goes 8, 6,
    // 4, 2, 0 and again ends in two refusals. Refused calls are thus measured as well.
    for (int volta = 0; volta < 12; ++volta) {
        // Both arrays must have the same number of entries, eight now. The conditional then yields
        // an array the loop can run over; with different lengths it would yield a pointer and not
        // compile. An operation added to one list needs a counterpart in the other.
        for (const Funcao f : volta < 6 ? enchendo : esvaziando) {
            const Resposta r = chama(m, f, dq, registro(1));
            // The counts are compared with each other and not with zero, so a call that takes a
            // block and gives it back passes. The flag keeps the report to the first such
            // operation, which would otherwise be repeated round after round.
            if (r.alocacoes != r.liberacoes && !desequilibrou) {
                desequilibrou = true;
                const std::string op = nome_Da_Funcao(f);
                falhas.push_back(
                    {trf("{1} leaves no block behind", {op}),
                     trf("{1} made {2} and {3}", {op, alocacoes(r.alocacoes), liberacoes(r.liberacoes)})});
            }
        }
    }
    const Resposta liberada = chama(m, Funcao::Libera, dq);
    if (liberada.liberacoes != 1 || liberada.alocacoes != 0) {
        falhas.push_back({tr("libera_Deque releases the one block of the deque"),
                          liberada.alocacoes != 0
                              ? trf("libera_Deque released {1} and made {2}",
                                    {blocos(liberada.liberacoes), alocacoes(liberada.alocacoes)})
                              : trf("libera_Deque released {1}", {blocos(liberada.liberacoes)})});
    }
    // Many deques, each used and released: nothing is left.
    int alocadas = 0;
    // Both totals are summed over all the calls of the 50 deques, so a block lost in any operation
    // shows in the difference. A module with one block per deque ends at 50 and 50.
    int liberadas = 0;
    auto soma = [&](const Resposta& r) {
        alocadas += r.alocacoes;
        liberadas += r.liberacoes;
    };
    for (int i = 0; i < 50; ++i) {
        const Resposta outra = chama(m, Funcao::Cria, NULA);
        soma(outra);
        // Six insertions and four removals leave two records in each deque, so libera_Deque is
        // tried on one that is not empty.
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

inline std::string nome_Do_Passo_Aleatorio(const Passo& passo) {
    // Steps are named for the message as a person would replay them. There is no default case, so
    // a compiler that warns about switches can point out a new Operacao left without a name.
    switch (passo.op) {
    case Operacao::InsereInicio: return "insereInicio";
    case Operacao::InsereFinal: return "insereFinal";
    case Operacao::RemoveInicio: return "removeInicio";
    case Operacao::RemoveFinal: return "removeFinal";
    case Operacao::ConsultaInicio: return "consultaInicio";
    case Operacao::ConsultaFinal: return "consultaFinal";
    case Operacao::ConsultaSemRegistro: return tr("consultations with a null record");
    case Operacao::Imprime: return "imprime";
    case Operacao::HandleNulo: return tr("every operation on a null handle");
    case Operacao::Recria: return tr("libera and a new cria");
    case Operacao::Quantas: break;
    }
    return "?";
}

// Plays steps on a fresh deque, comparing everything after every step; the
// first disagreement (and its clue, where asked), or an empty string. onde
// follows the step being played, so that it names it whichever way the
// replay stops.
inline std::string replay(Modulo& m, const std::vector<Passo>& passos, size_t* onde, Pista* pista = nullptr) {
    *onde = 0;
    Comparador comparador(m);
    if (!comparador.criado()) {
        return tr("cria_Deque gave a null handle");
    }
    for (size_t i = 0; i < passos.size(); ++i) {
        *onde = i;
        // The listing is compared after each step here, unlike in the long run, so that a fault in
        // it is tied to the step that caused it.
        std::string erro = comparador.aplica(passos[i], true);
        if (!erro.empty()) {
            if (pista != nullptr) {
                *pista = comparador.pista();
            }
            return erro;
        }
    }
    // Reached only when all the steps agree. After a disagreement the deque is left as it is,
    // since its state is no longer known to be good for another call.
    comparador.encerra();
    return {};
}

// A replay as a batch of its own, so that a crash or a hang is one more
// failing sequence and not the end of the check. A replay is short: it
// gets this much real time.
constexpr int SEGUNDOS_DO_REPLAY = 2;

inline std::string replay_Em_Lote(Modulo& m, const std::vector<Passo>& passos, size_t* onde,
                                  Pista* pista = nullptr) {
    std::string erro;
    Fim fim;
    // Two ways to fail are joined into one text: when the batch ran to its end, erro has what
    // replay found; when it was cut off, fim has what ended it. onde was set before the step was
    // played, so it is right in both cases.
    if (!m.lote([&](Modulo& lote) { erro = replay(lote, passos, onde, pista); }, fim, SEGUNDOS_DO_REPLAY)) {
        if (pista != nullptr) {
            *pista = {};
            // With the rest of the clue reset, this text is all it carries, and dica_Da hands it
            // on as it is.
            pista->dica = fim.dica;
        }
        return fim.o_Que;
    }
    return erro;
}

// The shortest sequence found that still disagrees: chunks are dropped
// while the disagreement stays, then the records are made plain (1, 2, 3,
// ... in the order inserted) if it stays with those too.
inline std::vector<Passo> encolhe(Modulo& m, std::vector<Passo> passos, std::string& erro) {
    // A steady clock, so that setting the system's time does not stretch or cut the search. The
    // limit is looked at between replays, so the last one may run past it, up to its own limit.
    // What has been found by then is returned and still fails.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Any disagreement counts, not just the one the search began with, so the message can change
    // as the sequence gets shorter; the callers take it over together with the steps.
    auto falha = [&](const std::vector<Passo>& candidato, std::string& mensagem) {
        size_t onde = 0;
        mensagem = replay_Em_Lote(m, candidato, &onde);
        return !mensagem.empty();
    };
    // Starts with half the sequence and goes down: 8 steps are tried in chunks of 4, 2 and 1. With
    // one step or none the half is 0 and the loop is skipped, and the same halving from 1 to 0
    // ends it.
    for (size_t pedaco = passos.size() / 2; pedaco >= 1 && std::chrono::steady_clock::now() < limite;) {
        bool encolheu = false;
        for (size_t inicio = 0;
             inicio + pedaco <= passos.size() && std::chrono::steady_clock::now() < limite;) {
            // The candidate is passos without the chunk that starts at inicio. With 8 steps,
            // pedaco 2 and inicio 2, steps 0, 1 and 4 to 7 are kept.
            std::vector<Passo> candidato(passos.begin(),
                                         passos.begin() + static_cast<std::ptrdiff_t>(inicio));
            candidato.insert(candidato.end(), passos.begin() + static_cast<std::ptrdiff_t>(inicio + pedaco),
                             passos.end());
            std::string mensagem;
            if (falha(candidato, mensagem)) {
                // inicio stays where it is after a drop, because the steps behind the chunk have
                // moved up to that place. It advances only when the chunk turned out to be needed.
                passos = std::move(candidato);
                erro = mensagem;
                encolheu = true;
            } else {
                inicio += pedaco;
            }
        }
        // A size that dropped something is tried again, as a chunk that was needed before may not
        // be now. This ends, since each drop makes the sequence shorter.
        if (!encolheu) {
            pedaco /= 2;
        }
    }
    // Worked on as a copy, because a fault may depend on the random bytes, such as an unterminated
    // name; then the plain records agree and the random ones must be kept.
    std::vector<Passo> simples = passos;
    int32_t proxima = 0;
    for (Passo& passo : simples) {
        // Only insertions are renumbered: Comparador does not read the record of the other steps.
        if (passo.op == Operacao::InsereInicio || passo.op == Operacao::InsereFinal) {
            passo.al = registro(++proxima);
        }
    }
    std::string mensagem;
    if (falha(simples, mensagem)) {
        passos = simples;
        erro = mensagem;
    }
    return passos;
}

inline Resultado modelo(Modulo& m, const Parametros& p) {
    // Draws from the contract's steps, so a module is not held to refusing a null record pointer,
    // which the contract leaves open.
    std::vector<Passo> passos = passos_Aleatorios(p.semente, p.passos, passos_Do_Contrato());
    // The long run compares the listing every eighth step, as it is the
    // slow part; the replays compare it after every step.
    size_t onde = 0;
    std::string erro;
    bool criou = true;
    Fim fim;
    const bool terminou = m.lote(
        [&](Modulo& lote) {
            // Made inside the batch, on the Modulo the batch is given, because a batch has to make
            // the deques it uses. What it finds goes out through the variables captured by
            // reference.
            Comparador comparador(lote);
            criou = comparador.criado();
            // Stops at the first disagreement. onde is set before the step is played, so it names
            // the right one even when the module's process ends in the middle of the call.
            for (size_t i = 0; criou && i < passos.size() && erro.empty(); ++i) {
                onde = i;
                erro = comparador.aplica(passos[i], i % 8 == 0);
            }
            if (criou && erro.empty()) {
                comparador.encerra();
            }
        },
        fim);
    // Asked before terminou: a process that ends while creating the deque leaves criou true and is
    // told below by its end, not as a null handle.
    if (!criou) {
        return uma(tr("cria_Deque gives a deque"), tr("cria_Deque gave a null handle"));
    }
    if (!terminou) {
        erro = fim.o_Que;
    }
    if (erro.empty()) {
        return {};
    }
    // Steps after the fault cannot have caused it. onde counts from 0, so a fault at 41 keeps 42
    // steps.
    passos.resize(onde + 1);
    passos = encolhe(m, passos, erro);
    // The sequence up to the step that showed the disagreement, and what
    // it shows.
    size_t ate = passos.size();
    Pista pista;
    // One more replay of the shortened sequence, for the clue and the exact step, which encolhe
    // does not hand back. If it happens to agree this time, the steps stay as they are and the
    // clue stays empty.
    if (!replay_Em_Lote(m, passos, &ate, &pista).empty()) {
        // The smaller of the two keeps an empty sequence empty: encolhe can drop all the steps
        // when creating or releasing a deque is enough to fail, and ate + 1 would then bring back
        // a step that was not played.
        passos.resize(std::min(passos.size(), ate + 1));
    }
    std::string texto;
    for (const Passo& passo : passos) {
        texto += (texto.empty() ? "" : ", ") + nome_Do_Passo_Aleatorio(passo);
    }
    // An empty clue is passed on empty, without the replay sentence, so that the registry's hint
    // for this check is the one that holds.
    const std::string dica = dica_Da(pista);
    return uma(trf("the module agrees with the model of the contract after every step of {1} random steps "
                   "(seed {2})",
                   {valor(p.passos), std::to_string(p.semente)}),
               texto.empty() ? trf("on a fresh deque: {1}", {erro}) : trf("after {1}: {2}", {texto, erro}),
               dica.empty() ? dica
                            : trf("Replay {1} on a fresh deque by hand. {2}",
                                  {texto.empty() ? tr("nothing") : texto, dica}));
}

// --- The program's script, on a roster drawn for the run, so that no
// memorised transcript passes.

// Four students with distinct matriculas, names of a few syllables and
// grades in tenths, from the seed.
inline std::vector<aluno> turma_Sorteada(uint64_t semente) {
    static const char* const silabas[] = {"ba", "ce", "di", "lo", "mu", "ra", "se", "ti",
                                          "vo", "na", "pe", "xa", "zu", "fe", "go", "ri"};
    // A generator of its own, started from the roster's seed, so the roster does not depend on the
    // steps modelo draws.
    Gerador g{semente};
    std::vector<aluno> turma;
    while (turma.size() < 4) {
        // ate gives 0 to 99998, so matriculas run from 1 to 99999. One already in the roster is
        // thrown away and the round starts again, which keeps the four distinct.
        const auto matricula = static_cast<int32_t>(1 + g.ate(99999));
        if (std::any_of(turma.begin(), turma.end(),
                        [&](const aluno& a) { return a.matricula == matricula; })) {
            continue;
        }
        std::string nome;
        // Two to four syllables of two letters make names of 4 to 8 letters, well within the 30
        // bytes of nome with the terminator.
        for (uint32_t n = 2 + g.ate(3); n > 0; --n) {
            nome += silabas[g.ate(sizeof silabas / sizeof silabas[0])];
        }
        nome[0] = static_cast<char>(nome[0] - 'a' + 'A');
        // Tenths from 0.0 to 10.0: a draw of 73 becomes 7.3.
        auto nota = [&] { return static_cast<float>(g.ate(101)) / 10.0F; };
        // The three grades are drawn in statements of their own because C++ does not fix the order
        // in which the arguments of a call are evaluated. Drawn inside the call to registro, the
        // same seed could give another roster with another compiler.
        const float n1 = nota();
        const float n2 = nota();
        const float n3 = nota();
        turma.push_back(registro(matricula, nome.c_str(), n1, n2, n3));
    }
    return turma;
}

inline Resultado roteiro(Modulo& m, const Parametros& p) {
    const std::vector<aluno> a = turma_Sorteada(p.turma);
    std::string matriculas;
    for (const aluno& al : a) {
        matriculas += (matriculas.empty() ? "" : ", ") + std::to_string(al.matricula);
    }
    const std::string esperado = tr("the program's script gives the contract's results on any roster");
    const std::string onde = trf("on a roster drawn for this run (matriculas {1})", {matriculas});
    Modelo modelo;
    // Counts the calls after cria_Deque, which is why the message adds 1: if the first
    // tamanho_Deque is wrong, chamadas is 1 and the message says call 2. A call added to the
    // script must be counted too, or the numbers shift.
    int chamadas = 0;
    std::string erro;
    Pista pista;
    // The caller has already made the call on the module and on the model when this runs; it
    // counts, compares and keeps the first fault. The result tells the chain below whether to go
    // on.
    auto confere = [&](int obtido, int esperada, const char* op) {
        ++chamadas;
        if (erro.empty() && obtido != esperada) {
            erro = difere(op, obtido, esperada, &pista);
        }
        return erro.empty();
    };
    const Alca dq = cria(m);
    if (dq == NULA) {
        return uma(esperado, trf("{1}, cria_Deque gave a null handle", {onde}));
    }
    auto tamanho_Certo = [&] {
        return confere(tamanho(m, dq), static_cast<int>(modelo.itens.size()), "tamanho_Deque");
    };
    auto lista_Certa = [&] {
        ++chamadas;
        const std::string obtida = imprime(m, dq);
        if (obtida != modelo.listagem()) {
            erro = trf("imprime_Deque {1}", {primeira_Diferenca(obtida, modelo.listagem())});
        }
        return erro.empty() && tamanho_Certo();
    };
    auto passada = [&] {
        for (size_t i = 0; i < a.size(); ++i) {
            const bool inicio = i % 2 == 0;
            const char* op = inicio ? "insereInicio_Deque" : "insereFinal_Deque";
            if (!confere(inicio ? insereInicio(m, dq, a[i]) : insereFinal(m, dq, a[i]),
                         inicio ? modelo.insereInicio(a[i]) : modelo.insereFinal(a[i]), op)) {
                return false;
            }
            aluno al = sentinela();
            const char* consultou = inicio ? "consultaInicio_Deque" : "consultaFinal_Deque";
            // Consults the end that was just inserted at, so the record expected is a[i] itself
            // and the model is not needed.
            if (!confere(consulta(m, inicio, dq, al), 1, consultou)) {
                return false;
            }
            if (!mesmo_Registro(al, a[i])) {
                pista = pista_De(consultou, al.matricula, a[i].matricula,
                                 al.matricula != a[i].matricula ? Pista::Tipo::Registro : Pista::Tipo::Bytes);
                // The name comes from the module and may have no terminator, so the search is
                // bounded by the size of the field. Without a terminator, fim is its end and all
                // 30 bytes are quoted.
                const char* fim = std::find(al.nome, al.nome + sizeof al.nome, '\0');
                erro = trf("{1} gave matricula {2} {3}, the contract says {4} {5}",
                           {consultou, std::to_string(al.matricula),
                            cita(std::string(al.nome, static_cast<size_t>(fim - al.nome))),
                            std::to_string(a[i].matricula), cita(a[i].nome)});
                return false;
            }
        }
        return true;
    };
    auto remove = [&](bool inicio) {
        for (int vez = 0; vez < 2; ++vez) {
            if (!confere(inicio ? removeInicio(m, dq) : removeFinal(m, dq),
                         inicio ? modelo.removeInicio() : modelo.removeFinal(),
                         inicio ? "removeInicio_Deque" : "removeFinal_Deque")) {
                return false;
            }
        }
        return true;
    };
    // The && chain stops at the first step that fails, so no call is made on a deque already known
    // to be wrong. The deque holds 4, 2, 6 and then 4 records along the way, never ten, so no
    // refusal is part of this script.
    const bool certo = tamanho_Certo() && passada() && lista_Certa() && remove(true) && lista_Certa() &&
                       passada() && lista_Certa() && remove(false) && lista_Certa();
    if (!certo) {
        return uma(esperado,
                   trf("{1}, call {2} of the script: {3}", {onde, std::to_string(chamadas + 1), erro}),
                   dica_Da(pista));
    }
    libera(m, dq);
    return {};
}

} // namespace verificacao

// --- The registry.

// What runs a check: the compiler, the link with the checks, the program
// (main.cpp) and the module's calls, the module's calls alone, or every
// behavioural check again on the module built with the sanitizers.
enum class Tipo { Compilacao, Ligacao, Programa, Comportamento, Sanitizadores };

struct Verificacao {
    // The key of the check: procura_Verificacao finds it by this text and the weights refer to it,
    // so renaming it here means renaming it in pesos_Padrao too.
    const char* id;
    const char* titulo;
    const char* dica;
    Tipo tipo;
    // The module's calls, for a check of the Programa or Comportamento
    // kind; null for the others.
    Resultado (*corre)(Modulo&, const Parametros&);
};

// Every check, in the order they are reported.
inline const std::vector<Verificacao>& verificacoes() {
    using namespace verificacao;
    // Built once, at the first call, and tr runs then: a translator set later does not change
    // these titles and hints. The pointers tr returned are kept, so the translator's texts must
    // last as long as the program. A check of the kind Programa or Comportamento needs its
    // function here; the others carry nullptr.
    static const std::vector<Verificacao> todas = {
        {"compiles", tr("Compiles as C or C++"),
         tr("Fix the first error the compiler shows: the module must compile on its own, with "
            "DequeEstatico.h beside it."),
         Tipo::Compilacao, nullptr},
        {"operations", tr("The twelve operations are there with the header's signatures"),
         tr("Define every function the header declares, with its exact name, parameters and result; keep the "
            "aluno record as the header has it."),
         Tipo::Ligacao, nullptr},
        {"transcript",
         tr("The program's own main.cpp linked with it prints the exact transcript, and its script works on "
            "any roster"),
         tr("Run the program and compare its output with the transcript line by line; the first differing "
            "line points at the operation to look at."),
         Tipo::Programa, roteiro},
        {"fresh",
         tr("A fresh deque: size 0, empty 1, full 0, nothing listed, nothing shared with another deque"),
         tr("cria_Deque must set every counter it keeps (malloc's block holds garbage), and the module must "
            "keep no state outside the block."),
         Tipo::Comportamento, fresca},
        {"null-handle", tr("Every operation refuses a null handle"),
         tr("Test dq == NULL first in every operation: -1 from tamanho_Deque, Deque_cheio and Deque_vazia, 0 "
            "from the others, and nothing done."),
         Tipo::Comportamento, nula},
        {"full", tr("Full at ten: the eleventh insertion is refused at either end and changes nothing"),
         tr("Test qtd == 10 before writing anything; a refused insertion must not move an index or a count."),
         Tipo::Comportamento, cheia},
        {"empty", tr("Empty: removal and consultation are refused and the caller's record is untouched"),
         tr("Test qtd == 0 before reading or moving anything, and write to *al only when returning 1."),
         Tipo::Comportamento, vazia},
        {"order",
         tr("Insertions at both ends, in every mix, keep their order across the wrap past either end"),
         tr("Step backwards from slot 0 to the last slot and forwards from the last slot to 0; the last "
            "record sits one step behind final."),
         Tipo::Comportamento, ordem},
        {"copies", tr("Records go in and come out whole and by copy; consultations change nothing"),
         tr("Copy the whole record by assignment (dados[i] = al; *al = dados[i]); a consultation neither "
            "removes nor keeps a pointer."),
         Tipo::Comportamento, copias},
        {"listing", tr("The listing's exact format, and a 30-byte name without a terminator never read past"),
         tr("Print from the start to the end: \"Matricula: %d\", \"Nome: %.30s\", \"Notas: %f %f %f\" and 31 "
            "hyphens; bound the name to its 30 bytes."),
         Tipo::Comportamento, listagem},
        {"silence", tr("Silent: no operation but the listing writes anything, and a refusal prints nothing"),
         tr("Remove every printf, puts and cerr from the module but imprime_Deque's listing: a refusal is "
            "told by its result alone."),
         Tipo::Comportamento, silencio},
        {"memory", tr("One allocation per deque, released by libera_Deque, no leak"),
         tr("Allocate the whole deque in one malloc in cria_Deque, return NULL when it fails, free it in "
            "libera_Deque, and allocate nothing elsewhere."),
         Tipo::Comportamento, memoria},
        {"sanitizers",
         tr("The same behaviour, and no undefined behaviour or out-of-bounds access, under AddressSanitizer "
            "and UBSan"),
         tr("The report names the operation and the line: an index outside the array, a read past the block, "
            "or arithmetic that overflows."),
         Tipo::Sanitizadores, nullptr},
        {"model", tr("Agrees with the model of the contract over a long random sequence"),
         tr("Replay the calls shown on a fresh deque by hand: it is the shortest sequence found that shows "
            "the difference."),
         Tipo::Comportamento, modelo},
    };
    return todas;
}

// Compares the text of the id, case included, and gives null for one the registry does not have,
// which the caller must test. The result points into the static registry, so it stays valid and is
// not to be freed.
inline const Verificacao* procura_Verificacao(const std::string& id) {
    for (const Verificacao& v : verificacoes()) {
        if (id == v.id) {
            return &v;
        }
    }
    return nullptr;
}

#endif // VERIFICACOES_H
