/*
 * Turns the facts of an ended run into a translated sentence and, for a check's server, a hint on
 * where to look. parada and como_Acabou are chains of early returns, so the order of their tests
 * decides which cause is told when several hold. como_Acabou draws on the fim_ and dica_ functions
 * for the memory and processor limits, and on ultimas_Palavras for what standard error says of a
 * signal. Nothing is kept between calls.
 */
#include "desfecho.h"
#include "arquivos.h"
#include "processos.h"
#include "traducao.h"

#include <algorithm>
#include <csignal>
#include <vector>

namespace {

// The C library's words for a heap it found corrupted.
const char* const DO_HEAP[] = {"double free",
                               "free(): ",
                               "malloc(): ",
                               "realloc(): ",
                               "munmap_chunk(): ",
                               "corrupted size",
                               "corrupted double-linked list",
                               "malloc_consolidate(): "};

// What a process that ended by a signal said of it on standard error (an
// assertion, the C library's heap checks, std::terminate, the stack's
// guard), and where to look; empty when it said none of these. funcao is
// the call it ended in.
Fim_Interno ultimas_Palavras(const std::string& erros, const std::string& funcao) {
    // Blank lines are dropped and each kept line is cut to 200 bytes. "a\n\nb" gives "a" and "b";
    // a last line without a newline ends at erros.size().
    std::vector<std::string> linhas;
    for (size_t i = 0; i < erros.size();) {
        const size_t fim = std::min(erros.find('\n', i), erros.size());
        if (fim > i) {
            linhas.push_back(erros.substr(i, std::min<size_t>(fim - i, 200)));
        }
        i = fim + 1;
    }
    // The earliest line that matches decides, whatever its kind.
    for (size_t i = 0; i < linhas.size(); ++i) {
        const std::string& l = linhas[i];
        if (const size_t a = l.find("Assertion `"); a != std::string::npos) {
            // "verifica: x.c:12: removeFinal_Deque: Assertion `dq->qtd > 0' failed."
            const size_t onde = l.find(": ");
            // In the example onde is 8, so the quote starts at 10, with "x.c:12:", and the
            // program's name is dropped.
            return {trf("an assertion of the module failed: {1}",
                        {l.substr(onde == std::string::npos ? 0 : onde + 2)}),
                    false,
                    trf("An assert in the module stopped it in {1}: what it rules out is a case the contract "
                        "answers with a result (a null handle, a full or an empty deque is refused with 0 or "
                        "-1, not an error).",
                        {funcao})};
        }
        if (l.find("terminate called") != std::string::npos || l.find("pure virtual method called") == 0) {
            // libstdc++ prints the exception's what() indented on the line after "terminate
            // called"; it is joined on here without the indent. Testing i + 1 first keeps a
            // terminate line that comes last from reading past the vector.
            const std::string depois =
                i + 1 < linhas.size() && linhas[i + 1].find("what():") != std::string::npos
                    ? "; " + linhas[i + 1].substr(linhas[i + 1].find_first_not_of(' '))
                    : std::string();
            return {trf("the C++ runtime ended it (std::terminate): {1}", {l + depois}), false,
                    trf("An exception nothing caught, or one thrown where none may pass, ended the process "
                        "in {1}: the module's operations throw nothing.",
                        {funcao})};
        }
        if (l.find("stack smashing detected") != std::string::npos) {
            return {trf("the stack's guard ended it: {1}", {l}), false,
                    trf("{1} wrote past the end of a local array or record: look at its copies and loops.",
                        {funcao})};
        }
        for (const char* h : DO_HEAP) {
            if (l.find(h) != std::string::npos) {
                return {trf("the C library found its heap corrupted: {1}", {l}), false,
                        trf("The C library stopped the process while {1} ran, on a heap damaged earlier: a "
                            "block released twice (only libera_Deque frees the deque's one block) or written "
                            "outside it, through an index outside 0 to 9; the calls before it may be where "
                            "the fault is.",
                            {funcao})};
            }
        }
    }
    // The empty o_Que tells como_Acabou to fall back on the signal itself.
    return {};
}

} // namespace

std::string parada(const Execucao& r, const Perfil& p) {
    if (r.sem_Processos) {
        return trf(
            "{1} could not start a process: every process its user may have was in use, by other runs or "
            "a loaded machine, which is no fault of the module",
            {tr(p.nome)});
    }
    // The flags are read before sinal: where a signal is recorded as well, the limit explains more
    // than the signal's name.
    if (r.expirou) {
        return trf("{1} was stopped after {2} s of real time",
                   {tr(p.nome), std::to_string(segundos_Reais(p.segundos))});
    }
    // The shift by 20 turns bytes into whole MiB, rounding down: 268435456 becomes 256.
    if (r.sem_Memoria) {
        return trf("{1} ran out of its {2} MiB of memory", {tr(p.nome), std::to_string(p.memoria >> 20U)});
    }
    if (r.transbordou) {
        return trf("{1} printed more than {2} MiB and was stopped",
                   {tr(p.nome), std::to_string(p.saida >> 20U)});
    }
    // Has to precede the general test below, which would name the signal but not the size limit.
    if (r.sinal == SIGXFSZ) {
        return trf("{1} wrote a file of more than {2} MiB and was stopped",
                   {tr(p.nome), std::to_string(p.arquivo >> 20U)});
    }
    if (r.sinal != 0) {
        return trf("{1} was killed by {2}", {tr(p.nome), descreve_Sinal(r.sinal)});
    }
    // A run that exited by itself also gets here, whatever its status, so an empty answer does not
    // mean that it succeeded.
    return {};
}

// onde follows the unit directly and so brings its own leading space: 5 and " in
// insereFinal_Deque" give "killed after 5 s of real time in insereFinal_Deque".
std::string fim_Por_Tempo_Real(int segundos, const std::string& onde) {
    return trf("killed after {1} s of real time{2}", {std::to_string(segundos), onde});
}

std::string fim_Por_Processador(int segundos, const std::string& onde) {
    return trf("killed after {1} s{2}", {std::to_string(segundos), onde});
}

std::string fim_Por_Memoria(const Perfil& p, const std::string& onde) {
    return trf("ran out of its {1} MiB of memory{2}", {std::to_string(p.memoria >> 20U), onde});
}

std::string dica_Do_Tempo(const std::string& funcao) {
    return trf("{1} never returned: a for or while whose index never reaches its bound, often where it "
               "wraps from 9 back to 0 or from 0 to 9; follow the loop's index by hand with the calls above.",
               {funcao});
}

std::string dica_Da_Memoria(const std::string& funcao) {
    return trf("{1} used up the memory: an allocation in a loop, or a block taken on every call and never "
               "released; the deque needs one malloc, in cria_Deque.",
               {funcao});
}

// Goes from the limits to the words on standard error, then to the bare signal, and last to a
// plain exit. Morte has no field for the real-time limit, so nothing here reports that one as
// such.
Fim_Interno como_Acabou(const Morte& m, const Perfil& p, int segundos, const std::string& onde,
                        const std::string& funcao) {
    if (m.sem_Memoria) {
        // The braces fill Fim_Interno by position (o_Que, sem_Processos, dica, expirou), so the
        // order of its fields matters to each return here.
        return {fim_Por_Memoria(p, onde), false, dica_Da_Memoria(funcao)};
    }
    const int sinal = m.sinal;
    if (sinal == SIGXCPU) {
        // The one ending here that sets expirou.
        return {fim_Por_Processador(segundos, onde), false, dica_Do_Tempo(funcao), true};
    }
    if (sinal == SIGXFSZ) {
        return {trf("wrote more than {1} MiB{2}", {std::to_string(p.arquivo >> 20U), onde}), false,
                trf("{1} printed without end: a loop whose index never reaches its bound, or a count that "
                    "something overwrote (an index outside 0 to 9 in the calls before it).",
                    {funcao})};
    }
    const std::string disse = primeira_Linha(m.erros);
    if (sinal != 0) {
        // A failed assert, glibc's heap checks, std::terminate and the stack's guard all normally
        // end in SIGABRT. Only the words on standard error tell them apart, so they are searched
        // before the branches that go by the signal.
        Fim_Interno fim = ultimas_Palavras(m.erros, funcao);
        if (!fim.o_Que.empty()) {
            fim.o_Que = descreve_Sinal(sinal) + onde + ": " + fim.o_Que;
            return fim;
        }
        if (sinal == SIGSEGV || sinal == SIGBUS) {
            return {descreve_Sinal(sinal) + onde, false,
                    trf("{1} reached memory it does not own: a handle used before the test for NULL, an "
                        "index outside 0 to 9, or a deque used after libera_Deque.",
                        {funcao})};
        }
        if (sinal == SIGABRT) {
            return {descreve_Sinal(sinal) + onde + ": " +
                        (disse.empty() ? tr("abort() with nothing on standard error")
                                       : trf("standard error said {1}", {disse})),
                    false,
                    trf("The process called abort() in {1}: the module's operations refuse what they "
                        "cannot do with a result, and never stop the program.",
                        {funcao})};
        }
        // Signals without a branch of their own end here; SIGFPE differs only in its hint.
        return {descreve_Sinal(sinal) + onde + (disse.empty() ? "" : ": " + disse), false,
                sinal == SIGFPE
                    ? trf("{1} divided an integer by zero: look at each / and % and what the divisor is "
                          "on an empty deque.",
                          {funcao})
                    : trf("The process died in {1}: replay the calls above in a program of your own to see "
                          "where.",
                          {funcao})};
    }
    // Here sinal is 0, so the process exited by itself. Status 0 is reported like the others,
    // since leaving before the call returned is already the fault.
    return {
        disse.empty() ? trf("ended with exit status {1}{2}", {std::to_string(m.codigo), onde})
                      : trf("ended with exit status {1}{2}: {3}", {std::to_string(m.codigo), onde, disse}),
        false,
        trf("The process exited in {1}: the module's operations return, and never call exit().", {funcao})};
}
