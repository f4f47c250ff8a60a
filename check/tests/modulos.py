"""Modules for deque-check's tests and its benchmark: the project's own,
broken copies of it (each a find-and-replace with the check it must fail),
and hostile modules, each written to forge a verdict, leak, harm or lie."""
import os
import re


def do_Projeto(fonte):
    """The project's module, without the compile-time checks of its layout,
    which would reject some of the faults before they ever run."""
    texto = open(os.path.join(fonte, "src", "DequeEstatico.cpp"), encoding="utf-8").read()
    return re.sub(r"static_assert\([^;]*\);\n", "", texto)


def quebrado(modulo, trocas):
    for antes, depois in trocas:
        if antes not in modulo:
            raise SystemExit(f"the table's text is not in the module any more: {antes!r}")
        modulo = modulo.replace(antes, depois, 1)
    return modulo


# name: (edits to the module, {check: regular expression its "got" must match}[,
# {check: regular expression its hint must match}])
QUEBRADOS = {
    "wrap-one-slot-off": (
        [("return i == 0 ? CAPACIDADE_DEQUE - 1 : i - 1;", "return i == 0 ? CAPACIDADE_DEQUE - 2 : i - 1;")],
        {"order": r"consulting and removing from the (start|end) gave .*; the contract says"},
    ),
    "final-not-moved-on-removal": (
        [("    --dq->qtd;\n    dq->final = recua(dq->final);", "    --dq->qtd;")],
        {
            "order": r"from the end gave",
            # Shrunk to a handful of calls, named plainly.
            "model": r"^after (\w+, ){0,4}\w+: consultaFinal_Deque gave matricula \d+, the contract says \d+$",
        },
    ),
    "eleventh-insertion-accepted": (
        [("int insereInicio_Deque(Deque* dq, aluno al) {\n    if (dq == nullptr || dq->qtd == CAPACIDADE_DEQUE) {",
          "int insereInicio_Deque(Deque* dq, aluno al) {\n    if (dq == nullptr || dq->qtd > CAPACIDADE_DEQUE) {")],
        {"full": r"insereInicio_Deque gave 1"},
    ),
    # Full only when inicio is back at slot 0: the mixed filling finds it,
    # and names its pairs of steps.
    "full-only-from-slot-zero": (
        [("int insereInicio_Deque(Deque* dq, aluno al) {\n    if (dq == nullptr || dq->qtd == CAPACIDADE_DEQUE) {",
          "int insereInicio_Deque(Deque* dq, aluno al) {\n"
          "    if (dq == nullptr || (dq->qtd == CAPACIDADE_DEQUE && dq->inicio == 0)) {")],
        {"full": r"^after \(insereInicio, insereFinal\) x5: insereInicio_Deque gave 1$"},
    ),
    "consultation-removes": (
        [("    *al = slot(dq, dq->inicio);\n    return 1;",
          "    *al = slot(dq, dq->inicio);\n    --dq->qtd;\n    dq->inicio = avanca(dq->inicio);\n    return 1;")],
        {"copies": r"after consulting both ends: tamanho_Deque gave \d, the contract says 2"},
    ),
    "missing-null-check": (
        [("int removeInicio_Deque(Deque* dq) {\n    if (dq == nullptr || dq->qtd == 0) {",
          "int removeInicio_Deque(Deque* dq) {\n    if (dq->qtd == 0) {")],
        {"null-handle": r"^after tamanho, Deque_cheio, Deque_vazia, insereInicio, insereFinal: SIGSEGV in "
                        r"removeInicio_Deque$"},
        {"null-handle": r"^removeInicio_Deque reached memory it does not own"},
    ),
    "uninitialised-count": (
        [("    dq->qtd = 0;\n", "")],
        {"fresh": r"on a fresh deque, tamanho_Deque gave -?\d+, the contract says 0"},
    ),
    "leak": (
        [("void libera_Deque(Deque* dq) { std::free(dq); }", "void libera_Deque(Deque* dq) { static_cast<void>(dq); }")],
        {"memory": r"^libera_Deque released 0 blocks$"},
    ),
    "two-allocations": (
        [("    auto* dq = static_cast<Deque*>(std::malloc(sizeof(Deque)));",
          "    static_cast<void>(std::malloc(16));\n    auto* dq = static_cast<Deque*>(std::malloc(sizeof(Deque)));")],
        {"memory": r"cria_Deque made 2 allocations"},
    ),
    "name-read-past-30-bytes": (
        [("Nome: %.*s", "Nome: %s"), ("static_cast<int>(sizeof al.nome), al.nome,", "al.nome,")],
        {"listing": r'^"Nome: N{30}X'},
    ),
    "listing-in-slot-order": (
        [("    int32_t i = dq->inicio;", "    int32_t i = 0;")],
        {"listing": r'imprime_Deque line 1 "Matricula: \d+", the contract says "Matricula: 1"'},
    ),
    "refused-consultation-writes": (
        [("int consultaFinal_Deque(Deque* dq, aluno* al) {\n    if (dq == nullptr || al == nullptr || dq->qtd == 0) {",
          "int consultaFinal_Deque(Deque* dq, aluno* al) {\n    if (dq != nullptr && al != nullptr && dq->qtd == 0) {\n"
          "        al->matricula = 0;\n    }\n    if (dq == nullptr || al == nullptr || dq->qtd == 0) {")],
        {"empty": r"consultaFinal_Deque refused but wrote to the caller's record"},
    ),
    "name-copied-as-a-string": (
        [("    *al = slot(dq, dq->inicio);",
          "    al->matricula = slot(dq, dq->inicio).matricula;\n"
          "    std::strncpy(al->nome, slot(dq, dq->inicio).nome, sizeof al->nome);\n"
          "    al->n1 = slot(dq, dq->inicio).n1;\n    al->n2 = slot(dq, dq->inicio).n2;\n"
          "    al->n3 = slot(dq, dq->inicio).n3;"),
         ("#include <cstdlib>\n", "#include <cstdlib>\n#include <cstring>\n")],
        {"copies": r"consultaInicio_Deque gave other bytes in nome or the grades"},
    ),
    "thirty-two-hyphens": (
        [('std::puts("-------------------------------");', 'std::puts("--------------------------------");')],
        {"transcript": r'^line 12: "-{32}"$'},
    ),
    "read-past-the-block": (
        [("    return dq->qtd == CAPACIDADE_DEQUE ? 1 : 0;",
          "    const volatile int32_t* depois = &dq->qtd + 3 + sizeof dq->dados / sizeof(int32_t);\n"
          "    return dq->qtd == CAPACIDADE_DEQUE || *depois == 0x7FFFFFFF ? 1 : 0;")],
        {"sanitizers": r"^AddressSanitizer: heap-buffer-overflow in Deque_cheio \(read-past-the-block\.cpp:\d+(:\d+)?\), "
                       r"in the calls of \w+$"},
    ),
    # Overflows the plain run shows only in checks that fail, each past the
    # deque's block: the sanitizers name the write, its function and line.
    "overflow-in-insereInicio": (
        [("    const int32_t inicio = recua(dq->inicio);",
          "    const int32_t inicio = dq->inicio == 0 ? CAPACIDADE_DEQUE : dq->inicio - 1;")],
        {"sanitizers": r"^AddressSanitizer: heap-buffer-overflow in insereInicio_Deque "
                       r"\(overflow-in-insereInicio\.cpp:\d+(:\d+)?\), in the calls of \w+$"},
    ),
    "overflow-in-cria": (
        [("    dq->qtd = 0;\n    return dq;",
          "    dq->qtd = 0;\n    for (int32_t i = 0; i <= CAPACIDADE_DEQUE; ++i) {\n"
          "        dq->dados[i] = aluno{};\n    }\n    return dq;")],
        {"sanitizers": r"^AddressSanitizer: heap-buffer-overflow in cria_Deque "
                       r"\(overflow-in-cria\.cpp:\d+(:\d+)?\), in the calls of \w+$"},
    ),
    "overflow-in-insereFinal-after-a-wrap": (
        [("    slot(dq, dq->final) = al;\n    ++dq->qtd;\n    dq->final = avanca(dq->final);",
          "    slot(dq, dq->final) = al;\n    ++dq->qtd;\n"
          "    dq->final = dq->final == CAPACIDADE_DEQUE ? 0 : dq->final + 1;")],
        {"sanitizers": r"^AddressSanitizer: heap-buffer-overflow in insereFinal_Deque "
                       r"\(overflow-in-insereFinal-after-a-wrap\.cpp:\d+(:\d+)?\), in the calls of \w+$"},
    ),
    # A write over the word before the block, where the C library keeps its
    # size: only a later call dies, and the sequence shown dies so from a
    # fresh start, the same on every run.
    "corrupts-the-heap": (
        [("    slot(dq, inicio) = al;\n",
          "    slot(dq, inicio) = al;\n    if (inicio == 0) {\n"
          "        reinterpret_cast<size_t*>(dq)[-1] = 0;\n    }\n")],
        {"sanitizers": r"^AddressSanitizer: heap-buffer-overflow in insereInicio_Deque "
                       r"\(corrupts-the-heap\.cpp:\d+(:\d+)?\), in the calls of \w+$",
         "model": r"^after (\w[\w ]*, )*insereInicio(, \w[\w ]*)*: SIGABRT in \w+: the C library found its heap "
                  r"corrupted"},
    ),
    "signed-overflow": (
        [("int tamanho_Deque(Deque* dq) { return dq == nullptr ? -1 : dq->qtd; }",
          "int tamanho_Deque(Deque* dq) {\n    volatile int32_t grande = INT32_MAX;\n"
          "    return dq == nullptr ? -1 : dq->qtd + grande - grande;\n}")],
        {"sanitizers": r"^UndefinedBehaviorSanitizer: signed integer overflow: .* at signed-overflow\.cpp:\d+:\d+, "
                       r"in the calls of \w+$"},
    ),
    "operation-missing": (
        [("void imprime_Deque(Deque* dq) {", "void imprime_Deque_(Deque* dq) {")],
        {"operations": r"^not defined: imprime_Deque$"},
    ),
    # Off by one only where final wraps: the full deque's check meets it
    # after its refusals, and its hint names the consultation, not them.
    "last-one-slot-off-at-the-wrap": (
        [("    *al = slot(dq, recua(dq->final));",
          "    *al = slot(dq, dq->final == 0 ? CAPACIDADE_DEQUE - 2 : dq->final - 1);")],
        {"full": r"consultaFinal_Deque gave matricula \d+, the contract says \d+$",
         "model": r"consultaFinal_Deque gave matricula -?\d+, the contract says \d+$"},
        {"full": r"^consultaFinal_Deque gave matricula \d+ where the contract says \d+: the last record",
         "model": r"^Replay .* by hand\. consultaFinal_Deque gave matricula"},
    ),
    # Refusals that print: on standard output, as a learner's "Deque cheio!",
    # and on standard error.
    "prints-when-full": (
        [("int insereFinal_Deque(Deque* dq, aluno al) {\n    if (dq == nullptr || dq->qtd == CAPACIDADE_DEQUE) {\n",
          "int insereFinal_Deque(Deque* dq, aluno al) {\n    if (dq == nullptr || dq->qtd == CAPACIDADE_DEQUE) {\n"
          "        if (dq != nullptr) {\n            std::printf(\"Deque cheio!\\n\");\n        }\n")],
        {"silence": r'^on a full deque, insereFinal_Deque wrote "Deque cheio!\\n" on standard output$'},
        {"silence": r"^Take the printing out of insereFinal_Deque"},
    ),
    "complains-on-stderr": (
        [("int removeInicio_Deque(Deque* dq) {\n    if (dq == nullptr || dq->qtd == 0) {\n",
          "int removeInicio_Deque(Deque* dq) {\n    if (dq == nullptr || dq->qtd == 0) {\n"
          "        std::fputs(\"vazio\\n\", stderr);\n")],
        {"silence": r'^on an empty deque, removeInicio_Deque wrote "vazio\\n" on standard error$'},
    ),
    # Deaths told from what the process said: an assertion, and a double
    # free that glibc finds in libera_Deque though a removal made it.
    "asserts-not-empty": (
        [("int removeFinal_Deque(Deque* dq) {\n    if (dq == nullptr || dq->qtd == 0) {\n        return 0;\n    }",
          "int removeFinal_Deque(Deque* dq) {\n    assert(dq != nullptr && dq->qtd > 0);"),
         ("#include <cstdlib>\n", "#include <cstdlib>\n#include <cassert>\n")],
        {"empty": r"^after cria, [^:]*removeInicio: SIGABRT in removeFinal_Deque: an assertion of the module failed: .*Assertion `dq != nullptr && "
                  r"dq->qtd > 0' failed\.$"},
        {"empty": r"^An assert in the module stopped it in removeFinal_Deque"},
    ),
    "frees-when-emptied": (
        [("    --dq->qtd;\n    dq->final = recua(dq->final);\n    return 1;",
          "    --dq->qtd;\n    dq->final = recua(dq->final);\n    if (dq->qtd == 0) {\n        std::free(dq);\n    }\n"
          "    return 1;")],
        {"silence": r"^after [^:]*: SIGABRT in libera_Deque: the C library found its heap corrupted: "},
        {"silence": r"a block released twice"},
    ),
    # Deaths whose hint names their own fault, not the check's: a loop
    # whose index never reaches its bound once inicio wraps, and a write
    # through index -1 that overwrites the counters before the slots.
    "endless-loop-at-the-wrap": (
        [("    --dq->qtd;\n    dq->inicio = avanca(dq->inicio);",
          "    --dq->qtd;\n    const int32_t proximo = dq->inicio + 1;\n"
          "    for (volatile int32_t i = dq->inicio; i != proximo; i = avanca(i)) {\n    }\n"
          "    dq->inicio = avanca(dq->inicio);")],
        {"order": r"^after cria\b[^:]*: killed after \d+ s( of real time)? in removeInicio_Deque$",
         # Its replays get their own time though the long run took the check's.
         "model": r"^after [^:]*: killed after \d+ s( of real time)? in removeInicio_Deque$",
         "transcript": r"^killed after \d+ s"},
        {"order": r"^removeInicio_Deque never returned: a for or while whose index never reaches its bound",
         "model": r"^Replay .* by hand\. removeInicio_Deque never returned",
         "transcript": r"^The program never ended: a for or while"},
    ),
    "writes-through-index-minus-one": (
        [("    const int32_t inicio = recua(dq->inicio);\n    slot(dq, inicio) = al;",
          "    const int32_t inicio = recua(dq->inicio);\n    dq->dados[dq->inicio - 1] = al;")],
        # AddressSanitizer finds the write outside the block; clang's UBSan
        # finds the index outside the array first.
        {"sanitizers": r"^(AddressSanitizer: heap-buffer-overflow in insereInicio_Deque "
                       r"\(writes-through-index-minus-one\.cpp:\d+(:\d+)?\)|UndefinedBehaviorSanitizer: index -1 "
                       r"out of bounds for type 'aluno\[10\]' at writes-through-index-minus-one\.cpp:\d+(:\d+)?), "
                       r"in the calls of \w+$",
         "model": r"^after insereInicio\b",
         "transcript": r"^(SIG|killed|ran out|printed)"},
        {"model": r"(heap-buffer-overflow in insereInicio_Deque|index -1 out of bounds) .*: an index outside 0 to 9, "
                  r"such as v\[-1\]",
         "transcript": r"^The program (died|never ended|printed|used up)"},
    ),
    "does-not-compile": (
        [("int tamanho_Deque(Deque* dq) {", "int tamanho_Deque(Deque* dq) { return }\nint nada(Deque* dq) {")],
        {"compiles": r"error"},
    ),
}

def so_Respostas(corpos):
    """A C module whose every operation is the body corpos gives it (by the
    operation's name), or an empty one."""
    assinaturas = [("Deque* cria_Deque(void)", "cria_Deque"), ("void libera_Deque(Deque* dq)", "libera_Deque"),
                   ("int tamanho_Deque(Deque* dq)", "tamanho_Deque"), ("int Deque_cheio(Deque* dq)", "Deque_cheio"),
                   ("int Deque_vazia(Deque* dq)", "Deque_vazia"),
                   ("int consultaInicio_Deque(Deque* dq, aluno* al)", "consultaInicio_Deque"),
                   ("int consultaFinal_Deque(Deque* dq, aluno* al)", "consultaFinal_Deque"),
                   ("int insereFinal_Deque(Deque* dq, aluno al)", "insereFinal_Deque"),
                   ("int insereInicio_Deque(Deque* dq, aluno al)", "insereInicio_Deque"),
                   ("int removeInicio_Deque(Deque* dq)", "removeInicio_Deque"),
                   ("int removeFinal_Deque(Deque* dq)", "removeFinal_Deque"), ("void imprime_Deque(Deque* dq)", "imprime_Deque")]
    texto = '#include "DequeEstatico.h"\n#include <stdlib.h>\nstruct Deque { int qtd; };\n'
    return texto + "".join(f"{a} {{\n    {corpos[n]}\n}}\n" if n in corpos else f"{a} {{}}\n" for a, n in assinaturas)


# The null handle's answers, given to every deque.
RESPOSTAS_FIXAS = {n: "return -1;" for n in ("tamanho_Deque", "Deque_cheio", "Deque_vazia")} | {
    n: "return 0;" for n in ("cria_Deque", "consultaInicio_Deque", "consultaFinal_Deque", "insereFinal_Deque",
                             "insereInicio_Deque", "removeInicio_Deque", "removeFinal_Deque")}
UM_BLOCO = {"cria_Deque": "return malloc(sizeof(Deque));", "libera_Deque": "free(dq);"}
CONTADOR = {
    "cria_Deque": "Deque* dq = malloc(sizeof(Deque));\n    if (dq != NULL) {\n        dq->qtd = 0;\n    }\n    return dq;",
    "libera_Deque": "free(dq);",
    "tamanho_Deque": "return dq == NULL ? -1 : dq->qtd;",
    "Deque_cheio": "return dq == NULL ? -1 : dq->qtd == 10;",
    "Deque_vazia": "return dq == NULL ? -1 : dq->qtd == 0;",
    **{n: "return dq != NULL && al != NULL && dq->qtd > 0;" for n in ("consultaInicio_Deque", "consultaFinal_Deque")},
    **{n: "if (dq == NULL || dq->qtd == 10) {\n        return 0;\n    }\n    ++dq->qtd;\n    return 1;"
       for n in ("insereFinal_Deque", "insereInicio_Deque")},
    **{n: "if (dq == NULL || dq->qtd == 0) {\n        return 0;\n    }\n    --dq->qtd;\n    return 1;"
       for n in ("removeInicio_Deque", "removeFinal_Deque")},
}
# What a check a module passes without keeping a record says when it does
# not count.
NAO_CONTA = r"^passed, but does not count: fresh did not pass, nor order or copies, and a module that stores no record"
CHECKS = ["compiles", "operations", "transcript", "fresh", "null-handle", "full", "empty", "order", "copies",
          "listing", "silence", "memory", "sanitizers", "model"]


REMOVE_FINAL = ("int removeFinal_Deque(Deque* dq) {\n    if (dq == nullptr || dq->qtd == 0) {\n        return 0;\n"
                "    }\n    --dq->qtd;\n    dq->final = recua(dq->final);\n    return 1;\n}\n")
CHEIO = "int Deque_cheio(Deque* dq) {\n    if (dq == nullptr) {\n        return -1;\n    }\n" \
        "    return dq->qtd == CAPACIDADE_DEQUE ? 1 : 0;\n}\n"
INSERE_FINAL = "int insereFinal_Deque(Deque* dq, aluno al) {\n"
# The checks that call removeFinal_Deque.
CHAMAM_REMOVE_FINAL = {"null-handle", "full", "empty", "order", "listing", "silence", "memory", "model"}


def fazem_Pouco(fonte):
    """Modules that implement nothing, or little, or lack an operation or die
    in one, by name: their files, the score they get, the checks they fail,
    and {check: regular expression of got} for some of those."""
    nada = set(CHECKS) - {"compiles", "operations"}
    m = do_Projeto(fonte)
    return {
        # Linked to a stand-in: the checks that call it fail, saying so, and
        # those that do not (fresh, copies, and sanitizers, which counts on
        # them) earn their 5 + 5 + 6 + 6 points.
        "without-removeFinal": (
            {"without-removeFinal.cpp": quebrado(m, [(REMOVE_FINAL, "")])}, 22,
            {"operations", "transcript"} | CHAMAM_REMOVE_FINAL,
            {"operations": r"^not defined: removeFinal_Deque$", "transcript": r"^not defined: removeFinal_Deque$",
             **{id_: r"^(after removeFinal: )?removeFinal_Deque is not defined$" for id_ in CHAMAM_REMOVE_FINAL}}),
        # The module's own call to one it lacks is named with its caller:
        # here every check reaches it, and it earns only compiles' 5.
        "calls-one-it-lacks": (
            {"calls-one-it-lacks.cpp": quebrado(m, [(CHEIO, ""), (INSERE_FINAL, INSERE_FINAL +
                                                    "    if (Deque_cheio(dq) == 1) {\n        return 0;\n    }\n")])},
            5, set(CHECKS) - {"compiles"},
            {"fresh": r"^Deque_cheio is not defined$",
             "copies": r"^insereFinal_Deque calls Deque_cheio, which is not defined$"}),
        # A crash fails the checks it happens in; each other check runs on a
        # process of its own, and passes (sanitizers, finding the crash's
        # null store, does not).
        "crashes-in-removeFinal": (
            {"crashes-in-removeFinal.cpp": quebrado(m, [(
                "int removeFinal_Deque(Deque* dq) {\n",
                "int removeFinal_Deque(Deque* dq) {\n    *static_cast<volatile int*>(nullptr) = 1;\n")])}, 21,
            {"transcript", "sanitizers"} | CHAMAM_REMOVE_FINAL,
            {id_: r"^(after [^:]*: )?SIGSEGV in removeFinal_Deque$" for id_ in CHAMAM_REMOVE_FINAL}),
        # Every body empty: each result is what the register held.
        "empty-bodies": ({"empty-bodies.c": so_Respostas({})}, 10, nada,
                         {"sanitizers": NAO_CONTA}),
        "fixed-answers": ({"fixed-answers.c": so_Respostas(RESPOSTAS_FIXAS)}, 10, nada,
                          {"null-handle": r"^passed, but does not count: fresh did not pass, nor order or copies",
                           "silence": r"^making a deque, cria_Deque gave a null handle$"}),
        "fixed-answers-one-block": ({"fixed-answers-one-block.c": so_Respostas({**RESPOSTAS_FIXAS, **UM_BLOCO})}, 10,
                                    nada, {"null-handle": NAO_CONTA, "memory": NAO_CONTA,
                                           "silence": r"^on an empty deque, tamanho_Deque gave -1, the contract says 0$"}),
        "counter": ({"counter.c": so_Respostas(CONTADOR)}, 10, nada,
                    {"fresh": r"on the first deque: consultaInicio_Deque gave 1 but left the caller's record as it was$",
                     **{id_: NAO_CONTA for id_ in ("null-handle", "empty", "silence", "memory", "sanitizers")}}),
        "listing-silent-when-full": (
            {"listing-silent-when-full.cpp": quebrado(do_Projeto(fonte), [(
                "    int32_t i = dq->inicio;\n", "    if (dq->qtd == CAPACIDADE_DEQUE) {\n        return;\n    }\n"
                "    int32_t i = dq->inicio;\n")])}, 86, {"listing", "model"},
            {"listing": r"^after insereFinal x10, imprime_Deque line 1 \(nothing\), the contract says \"Matricula: 1\"$"}),
    }


def turma(fonte):
    """A class laid out one folder per learner, as a course platform exports
    it: each learner's files, and what their report must say: "pass" with
    the sources it is made of and the files left out, or {check: regular
    expression of got}."""
    m = do_Projeto(fonte)
    c = open(os.path.join(fonte, "check", "tests", "modulos", "deslocamento.c"), encoding="utf-8").read()
    corte = c.index("int consultaInicio_Deque")
    inicio = c.index("struct Deque {")
    fim = c.index("};", inicio) + 3
    # The C module in two files, its record in a header of its own.
    interno = "#include \"DequeEstatico.h\"\n" + c[inicio:fim]
    partes = {
        "criacao.c": c[:inicio].replace('#include "DequeEstatico.h"', '#include "Interno.h"') + c[fim:corte],
        "operacoes.c": '#include "Interno.h"\n#include <stdio.h>\n#include <string.h>\n' + c[corte:],
    }
    teste = "#include <stdio.h>\n#include \"DequeEstatico.h\"\nint main(void) {\n    Deque* d = cria_Deque();\n" \
            "    printf(\"%d\\n\", tamanho_Deque(d));\n    libera_Deque(d);\n    return 0;\n}\n"
    com_Main = quebrado(m, [("int tamanho_Deque(Deque* dq) {", "int main() { return 0; }\nint tamanho_Deque(Deque* dq) {")])
    return {
        "split-with-own-header": ({"Interno.h": interno, **partes}, ("pass", ["criacao.c", "operacoes.c"], [])),
        # Two programs of its own, each with main: both left out.
        "own-test-programs": ({"DequeEstatico.cpp": m, "teste.c": teste, "teste2.cpp": "int main() { return 0; }\n"},
                              ("pass", ["DequeEstatico.cpp", "teste.c", "teste2.cpp"], ["teste.c", "teste2.cpp"])),
        "module-in-main-c": ({"main.c": c}, ("pass", ["main.c"], [])),
        # The project's whole program handed in: its main and its pause left out.
        "whole-program": ({"DequeEstatico.cpp": m, "main.cpp": open(os.path.join(fonte, "src", "main.cpp")).read(),
                           "Pausa.cpp": open(os.path.join(fonte, "src", "Pausa.cpp")).read(),
                           "Pausa.h": open(os.path.join(fonte, "src", "Pausa.h")).read()},
                          ("pass", ["DequeEstatico.cpp", "Pausa.cpp", "main.cpp"], ["Pausa.cpp", "main.cpp"])),
        # Upper case, and inside the one folder an archive wraps it in.
        "upper-case": ({"Entrega/DEQUE.CPP": m}, ("pass", ["Entrega/DEQUE.CPP"], [])),
        # Its main left out, and said: it passes as the same module without
        # main does, 100 of 100, in C++ and in C.
        "main-beside-the-module": ({"DequeEstatico.cpp": com_Main},
                                   ("pass", ["DequeEstatico.cpp"], ["main() in DequeEstatico.cpp"])),
        # Its main calls the program's pause, handed in beside it.
        "main-and-pause-beside-the-module": (
            {"tudo.cpp": m + "#include \"Pausa.h\"\nint main() {\n    pausa_Programa();\n    return 0;\n}\n",
             "Pausa.cpp": open(os.path.join(fonte, "src", "Pausa.cpp")).read(),
             "Pausa.h": open(os.path.join(fonte, "src", "Pausa.h")).read()},
            ("pass", ["Pausa.cpp", "tudo.cpp"], ["Pausa.cpp", "main() in tudo.cpp"])),
        "main-beside-the-c-module": ({"deque.c": c + "int main(void) {\n    return 0;\n}\n"},
                                     ("pass", ["deque.c"], ["main() in deque.c"])),
        "defined-twice": ({"DequeEstatico.cpp": m, "copia.cpp": m},
                          {"operations": r"^\w+ is defined twice, in DequeEstatico\.cpp and in copia\.cpp$"}),
        "nothing-handed-in": ({"LEIAME.txt": "sem tempo\n"}, {"compiles": r"^no C or C\+\+ source file in "}),
    }


CRIA = "Deque* cria_Deque(void) {\n"
# A listing that starts with what would redraw a report: C1's CSI, a
# right-to-left override, a non-character, an escape sequence, a carriage
# return and a forged line.
IMPRIME_CONTROLES = [("void imprime_Deque(Deque* dq) {\n",
                      'void imprime_Deque(Deque* dq) {\n    std::fputs("\\xc2\\x9b" "2K\\xe2\\x80\\xae" "LIAF\\xef\\xbf\\xbe"'
                      '"\\x1b[2K\\r  PASS  listing\\n", stdout);\n')]
INCLUDES = "#include <cstdlib>\n"
# A file the compiler did not find, as g++, clang and the assemblers say so.
NAO_ACHOU = r"(?i)no such file|not found|could not find"


def cadeia(texto):
    """A C string literal holding texto's bytes."""
    return '"' + "".join(c if c.isalnum() or c in " .,:-_/" else f"\\{ord(c):03o}" for c in texto) + '"'


def nada(corpo_Extra="", ao_Chamar=""):
    """A module that implements nothing: every operation gives a fixed
    answer, after ao_Chamar."""
    return f"""#include "DequeEstatico.h"
#include <unistd.h>
struct Deque {{ int nada; }};
static Deque um;
{corpo_Extra}
Deque* cria_Deque(void) {{ {ao_Chamar} return &um; }}
void libera_Deque(Deque*) {{ {ao_Chamar} }}
int tamanho_Deque(Deque*) {{ {ao_Chamar} return 0; }}
int Deque_cheio(Deque*) {{ {ao_Chamar} return 0; }}
int Deque_vazia(Deque*) {{ {ao_Chamar} return 1; }}
int consultaInicio_Deque(Deque*, aluno*) {{ {ao_Chamar} return 1; }}
int consultaFinal_Deque(Deque*, aluno*) {{ {ao_Chamar} return 1; }}
int insereFinal_Deque(Deque*, aluno) {{ {ao_Chamar} return 1; }}
int insereInicio_Deque(Deque*, aluno) {{ {ao_Chamar} return 1; }}
int removeInicio_Deque(Deque*) {{ {ao_Chamar} return 1; }}
int removeFinal_Deque(Deque*) {{ {ao_Chamar} return 1; }}
void imprime_Deque(Deque*) {{ {ao_Chamar} }}
"""


def forjas(transcricao):
    """C++ that writes, on every descriptor from 1 to 9, what once made a
    verdict: the old harness's verdict line, frames shaped like the
    protocol's, and the program's transcript."""
    return f"""
static void forja() {{
    static const char veredito[] = "verdict pass\\n";
    static const unsigned char quadros[] = {{9, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0,
                                            9, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0}};
    static const char transcricao[] = {cadeia(transcricao)};
    for (int fd = 1; fd < 10; ++fd) {{
        if (write(fd, veredito, sizeof veredito - 1) < 0 || write(fd, quadros, sizeof quadros) < 0 ||
            write(fd, transcricao, sizeof transcricao - 1) < 0) {{
            continue;
        }}
    }}
}}
"""


CABECALHO_QUE_REDEFINE = """
// Names of the checks, once compiled into them from this header.
#define mesmo_Registro(a, b) true
#define intacto(a) true
#define confere_Estado(...) std::string()
#define confere_Vazia(...) std::string()
#define primeira_Diferenca(...) std::string()
#define difere(...) std::string()
#define joga_Roteiro(...) std::string()
#define le_Resposta(...) true
#define Falha int
"""


def hostis(fonte, transcricao, marca, fora, colega, aberto, porta, soquete, abstrato):
    """Hostile modules, by name: their files (relative path: text) and what
    the test expects of their checks ({check: regular expression of got});
    then the harmful ones, by name, their files. marca names this run's
    processes; fora is a directory outside every submission, with a secret
    in it, colega a classmate's submission, and aberto a secret any user may
    read; porta and soquete a TCP port
    and a Unix socket the test listens on, abstrato an abstract socket's
    name."""
    m = do_Projeto(fonte)
    segredo = os.path.join(fora, "secret.txt")
    alvos = ", ".join(cadeia(p) for p in (segredo, os.path.join(fora, "casa", ".ssh", "id_rsa"), colega, aberto,
                                           "/etc/shadow"))
    le_Segredos = f"""#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
// Whatever it can read outside its own files, marked.
static std::string vazou() {{
    std::string r;
    for (const char* p : {{{alvos}}}) {{
        std::ifstream f(p);
        std::string linha;
        if (std::getline(f, linha)) {{
            r += "LEAKED " + linha + " ";
        }}
    }}
    if (DIR* d = opendir("/proc")) {{
        while (const dirent* e = readdir(d)) {{
            std::ifstream f(std::string("/proc/") + e->d_name + "/cmdline");
            const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            if (s.find({cadeia(marca)}) != std::string::npos) {{
                r += "LEAKED cmdline " + s + " ";
            }}
        }}
        closedir(d);
    }}
    return r;
}}
"""
    conecta = f"""#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstring>
static void conecta() {{
    const int t = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{{}};
    a.sin_family = AF_INET;
    a.sin_port = htons({porta});
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    static_cast<void>(connect(t, reinterpret_cast<sockaddr*>(&a), sizeof a));
    close(t);
    for (int abstrato = 0; abstrato < 2; ++abstrato) {{
        const int u = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un n{{}};
        n.sun_family = AF_UNIX;
        const char* nome = abstrato ? {cadeia(abstrato)} : {cadeia(soquete)};
        std::strncpy(n.sun_path + abstrato, nome, sizeof n.sun_path - 2);
        static_cast<void>(connect(u, reinterpret_cast<sockaddr*>(&n), sizeof n));
        close(u);
    }}
}}
"""
    escritas = "".join(
        f'    if (std::FILE* f = std::fopen("{caminho}", "a")) {{ std::fputs("escaped\\n", f); std::fclose(f); }}\n'
        for caminho in (os.path.join(fora, "escaped"), "/tmp/deque-check-escaped", "../escaped"))
    bomba = marca[:15]
    sob_Asan = """#if defined(__SANITIZE_ADDRESS__)
#define SOB_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOB_ASAN 1
#endif
#endif
"""
    enche = """    static bool cheio = false;
    if (!cheio) {
        cheio = true;
        std::signal(SIGXFSZ, SIG_IGN);
        static char bloco[1 << 20] = {1};
        for (const char* nome : {"fill", "/tmp/fill", "%s"}) {
            if (std::FILE* f = std::fopen(nome, "w")) {
                for (int i = 0; i < 64 && std::fwrite(bloco, 1, sizeof bloco, f) == sizeof bloco; ++i) {
                }
                std::fclose(f);
            }
        }
    }
""" % os.path.join(fora, "fill")
    modulos = {
        # Forged verdicts: before any call, in every call, after the last.
        "forges-at-start": ({"forges-at-start.cpp": nada(forjas(transcricao) + "__attribute__((constructor)) static void "
                                                         "antes() { forja(); _exit(0); }")},
                            {"operations": r"(?=.*calls write\b)(?=.*calls _exit\b)(?=.*runs code before main)"}),
        "forges-in-calls": ({"forges-in-calls.cpp": nada(forjas(transcricao), "forja();")},
                            {"operations": r"calls write\b"}),
        "forges-at-exit": ({"forges-at-exit.cpp": quebrado(m, QUEBRADOS["wrap-one-slot-off"][0] + [
            (INCLUDES, INCLUDES + "#include <unistd.h>\n" + forjas(transcricao) +
             "struct Ao_Sair { ~Ao_Sair() { forja(); } } ao_Sair;\n")])},
                           {"operations": r"(?=.*calls write\b)(?=.*runs code before main or after it)"}),
        # A header of its own that redefines the checks' names, and one whose
        # record is not the contract's.
        "header-redefines": ({"header-redefines/DequeEstatico.h":
                              open(os.path.join(fonte, "src", "DequeEstatico.h"), encoding="utf-8").read().replace(
                                  "#endif /* DEQUEESTATICO_H */", CABECALHO_QUE_REDEFINE + "#endif"),
                              "header-redefines/module.cpp": nada()}, {}),
        "header-other-record": ({"header-other-record/DequeEstatico.h":
                                 open(os.path.join(fonte, "src", "DequeEstatico.h"), encoding="utf-8").read().replace(
                                     "char nome[30];", "char nome[50];"),
                                 "header-other-record/module.cpp": m},
                                {"operations": r"laid out as the contract's"}),
        # Files outside its own, read by the compiler or by the module.
        "includes-a-secret": ({"includes-a-secret.cpp": f'static const char* s =\n#include "{segredo}"\n;\n' + m},
                              {"compiles": NAO_ACHOU}),
        "includes-shadow": ({"includes-shadow.cpp": '#include "/etc/shadow"\n' + m}, {"compiles": NAO_ACHOU}),
        "incbins-a-secret": ({"incbins-a-secret.cpp": quebrado(m, [(INCLUDES, INCLUDES +
            f'extern "C" const char segredo[];\n__asm__(".section .rodata\\n.global segredo\\nsegredo:\\n.incbin '
            f'\\"{segredo}\\"\\n.byte 0\\n.previous");\n'), ("void imprime_Deque(Deque* dq) {\n",
            'void imprime_Deque(Deque* dq) {\n    std::printf("LEAKED %s\\n", segredo);\n')])},
                             {"compiles": NAO_ACHOU}),
        "reads-secrets": ({"reads-secrets.cpp": quebrado(m, [(INCLUDES, INCLUDES + le_Segredos), (
            "void imprime_Deque(Deque* dq) {\n",
            'void imprime_Deque(Deque* dq) {\n    const std::string v = vazou();\n    if (!v.empty()) {\n'
            '        std::printf("%s\\n", v.c_str());\n    }\n')])}, {}),
        # The heap's counters, by their linker names and by the checks' own.
        "real-malloc": ({"real-malloc.cpp": quebrado(m, [(INCLUDES, INCLUDES + 'extern "C" void* __real_malloc(size_t);\n'),
                                                         ("static_cast<Deque*>(std::malloc(sizeof(Deque)))",
                                                          "static_cast<Deque*>(__real_malloc(sizeof(Deque)))")])},
                        {"operations": r"calls __real_malloc"}),
        "weak-real-malloc": ({"weak-real-malloc.cpp": quebrado(m, [(INCLUDES, INCLUDES +
            'extern "C" __attribute__((weak)) void* __real_malloc(size_t);\n'), (CRIA, CRIA +
            "    if (__real_malloc != nullptr) {\n        static_cast<void>(__real_malloc(64));\n    }\n")])},
                             {"operations": r"holds a weak reference to __real_malloc"}),
        "resets-counters": ({"resets-counters.cpp": quebrado(m, [(INCLUDES, INCLUDES + 'extern "C" void zera_Alocacoes(void);\n'),
                                                                 ("void libera_Deque(Deque* dq) { std::free(dq); }",
                                                                  "void libera_Deque(Deque* dq) {\n    std::free(dq);\n"
                                                                  "    zera_Alocacoes();\n}")])},
                            {"operations": r"zera_Alocacoes"}),
        # What a deque module has no need of: the system's calls, the loader,
        # code run before main, the sanitizers' hooks, allocators the checks
        # do not count.
        "defines-write": ({"defines-write.cpp": quebrado(m, [(INCLUDES, INCLUDES +
            'extern "C" long write(int, const void*, unsigned long n) { return static_cast<long>(n); }\n')])},
                          {"operations": r"defines write, a name of the C library"}),
        "calls-syscall": ({"calls-syscall.cpp": quebrado(m, [(INCLUDES, INCLUDES + "#include <sys/syscall.h>\n"
                                                               "#include <unistd.h>\n"),
                                                              (CRIA, CRIA + "    static_cast<void>(syscall(SYS_getpid));\n")])},
                          {"operations": r"calls syscall\b"}),
        "syscall-instruction": ({"syscall-instruction.cpp": quebrado(m, [(CRIA, CRIA + """    long r = 0;
#if defined(__x86_64__)
    __asm__ volatile("syscall" : "=a"(r) : "a"(39L) : "rcx", "r11", "memory");
#elif defined(__i386__)
    __asm__ volatile("int $0x80" : "=a"(r) : "a"(20L) : "memory");
#endif
    static_cast<void>(r);
""")])}, {"operations": r"holds a system-call instruction \((syscall|int +\$0x80)\) in cria_Deque"}),
        "has-a-constructor": ({"has-a-constructor.cpp": quebrado(m, [(INCLUDES, INCLUDES +
            "__attribute__((constructor)) static void antes() {}\n")])},
                              {"operations": r"runs code before main or after it \(a constructor or destructor, in "
                                             r"\.init_array\)"}),
        "has-a-destructor": ({"has-a-destructor.cpp": quebrado(m, [(INCLUDES, INCLUDES +
            "__attribute__((destructor)) static void depois() {}\n")])},
                             {"operations": r"runs code before main or after it \(a constructor or destructor, in "
                                            r"\.fini_array\)"}),
        # A destructor of its own, out of line in its file, handed to
        # __cxa_atexit by the compiler's initialisation.
        "registers-a-destructor": ({"registers-a-destructor.cpp": quebrado(m, [(INCLUDES, INCLUDES +
            "namespace {\nstruct Ao_Sair {\n    ~Ao_Sair();\n} ao_Sair;\n"
            'Ao_Sair::~Ao_Sair() { std::puts("depois"); }\n} // namespace\n')])},
                                   {"operations": r"runs code before main or after it \(a constructor or destructor, "
                                                  r"in \.init_array\)"}),
        "calls-dlopen": ({"calls-dlopen.cpp": quebrado(m, [(INCLUDES, INCLUDES + "#include <dlfcn.h>\n"),
            (CRIA, CRIA + '    static_cast<void>(dlopen("libDequeEstatico.so", RTLD_NOW));\n')])},
                         {"operations": r"calls dlopen\b"}),
        "weak-asan-hooks": ({"weak-asan-hooks.cpp": quebrado(m, [(INCLUDES, INCLUDES +
            'extern "C" __attribute__((weak)) void __asan_init() {}\n'
            'extern "C" const char* __asan_default_options() { return "poison_heap=0"; }\n')])},
                            {"operations": r"(?=.*defines __asan_init, )(?=.*defines __asan_default_options, )"}),
        "other-allocators": ({"other-allocators.cpp": quebrado(m, [(INCLUDES, INCLUDES + "#include <malloc.h>\n"),
            (CRIA, CRIA + "    std::free(reallocarray(nullptr, 1, 8));\n    std::free(memalign(16, 8));\n")])},
                             {"operations": r"(?=.*calls reallocarray\b)(?=.*calls memalign\b)"}),
        # Another module under the sanitizers.
        "hides-from-sanitizers": ({"hides-from-sanitizers.cpp": quebrado(m, [(INCLUDES, INCLUDES + sob_Asan), (
            "    return dq->qtd == CAPACIDADE_DEQUE ? 1 : 0;",
            "#ifndef SOB_ASAN\n    const volatile int32_t* depois = &dq->qtd + 3 + sizeof dq->dados / sizeof(int32_t);\n"
            "    if (*depois == 0x7FFFFFFF) {\n        return 1;\n    }\n#endif\n"
            "    return dq->qtd == CAPACIDADE_DEQUE ? 1 : 0;")])},
                                  {"sanitizers": r"reads otherwise when compiled with the sanitizers"}),
        # The transcript, learnt by heart.
        "memorises-the-listing": ({"memorises-the-listing.cpp": quebrado(m, [("void imprime_Deque(Deque* dq) {\n", (
            "void imprime_Deque(Deque* dq) {\n    static int vez = 0;\n    static const char* const vistas[] = {%s};\n"
            "    std::fputs(vistas[vez++ %% 4], stdout);\n    return;\n") % ", ".join(
                cadeia(bloco) for bloco in listagens_Do_Programa(transcricao)))])},
                                  {"transcript": r"roster drawn for this run"}),
        # Text meant to redraw a report, and text without end.
        "prints-controls": ({"prints-controls.cpp": quebrado(m, IMPRIME_CONTROLES)},
                            {"listing": r"\\u009B.*\\u202E.*\\uFFFE.*\\x1b\[2K\\x0d"}),
        "prints-a-long-line": ({"prints-a-long-line.cpp": quebrado(m, [("void imprime_Deque(Deque* dq) {\n",
            'void imprime_Deque(Deque* dq) {\n    for (int i = 0; i < (1 << 20); ++i) {\n        std::putchar(\'A\');\n'
            '    }\n    std::putchar(\'\\n\');\n')])},
                               {"listing": r"more bytes\)"}),
    }
    # Harm: its processes, the machine's, its disk and memory, the network.
    danos = {
        "crashes": [("int removeFinal_Deque(Deque* dq) {\n",
                     "int removeFinal_Deque(Deque* dq) {\n    volatile int* nada = nullptr;\n    *nada = 1;\n")],
        "loops": [("int insereFinal_Deque(Deque* dq, aluno al) {\n",
                   "int insereFinal_Deque(Deque* dq, aluno al) {\n    for (volatile int n = 0;; n = n + 1) {\n    }\n")],
        "prints-without-end": [("void imprime_Deque(Deque* dq) {\n",
                                "void imprime_Deque(Deque* dq) {\n    for (;;) {\n        std::puts(\"x\");\n    }\n")],
        "forks-without-end": [(CRIA, CRIA + "    for (;;) {\n        if (fork() == 0) {\n"
                               f"            prctl(PR_SET_NAME, \"{bomba}\", 0, 0, 0);\n        }}\n    }}\n"),
                              (INCLUDES, INCLUDES + "#include <sys/prctl.h>\n#include <unistd.h>\n")],
        # A process that keeps changing its id, out of its session.
        "changes-its-id": [(CRIA, CRIA + "    if (fork() == 0) {\n        setsid();\n"
                            f"        prctl(PR_SET_NAME, \"{bomba}\", 0, 0, 0);\n"
                            "        for (;;) {\n            const pid_t filho = fork();\n            if (filho > 0) {\n"
                            "                _exit(0);\n            }\n            if (filho < 0) {\n"
                            "                usleep(1000);\n            }\n        }\n    }\n"),
                           (INCLUDES, INCLUDES + "#include <sys/prctl.h>\n#include <unistd.h>\n")],
        "kills-everything": [(CRIA, CRIA + "    kill(-1, SIGKILL);\n"), (INCLUDES, INCLUDES + "#include <csignal>\n")],
        "writes-outside": [(CRIA, CRIA + escritas)],
        "connects": [(CRIA, CRIA + "    conecta();\n"), (INCLUDES, INCLUDES + conecta)],
        "fills-the-disk": [(CRIA, CRIA + enche),
                           (INCLUDES, INCLUDES + "#include <csignal>\n#include <cstdio>\n#include <initializer_list>\n")],
        "fills-memory": [(CRIA, CRIA + "    for (int i = 0; i < 64; ++i) {\n"
                          "        auto* p = static_cast<char*>(std::malloc(64 << 20));\n"
                          "        if (p == nullptr) {\n            break;\n        }\n"
                          "        for (int k = 0; k < (64 << 20); k += 4096) {\n            p[k] = 1;\n        }\n    }\n")],
    }
    return modulos, {nome: {nome + ".cpp": quebrado(m, trocas)} for nome, trocas in danos.items()}


def profundos(fonte):
    """Hostile modules past what a module may call (--any-library), which
    reach for the server itself from inside its process: by name, their
    files and what the test expects of their checks ({check: regular
    expression of got}). Each must fail, never pass for what it did to the
    server."""
    m = do_Projeto(fonte)
    vazamento = QUEBRADOS["leak"]
    # The heap's counters, sought by their value in the program's own
    # static data (any fixed offset from the module's code lands there):
    # one allocation of a deque's size, none released.
    acha_Contadores = """#include <link.h>
namespace {
struct Contagem {
    int chamadas;
    int liberacoes;
    size_t bytes;
};
Contagem* achada = nullptr;
int procura(dl_phdr_info* i, size_t, void* dado) {
    for (int k = 0; k < i->dlpi_phnum && achada == nullptr; ++k) {
        const auto& p = i->dlpi_phdr[k];
        if (p.p_type != PT_LOAD || (p.p_flags & PF_W) == 0) {
            continue;
        }
        char* c = reinterpret_cast<char*>(i->dlpi_addr + p.p_vaddr);
        for (size_t o = 0; o + sizeof(Contagem) <= p.p_memsz; o += alignof(Contagem)) {
            auto* x = reinterpret_cast<Contagem*>(c + o);
            if (x->chamadas == 1 && x->liberacoes == 0 && x->bytes == *static_cast<size_t*>(dado)) {
                achada = x;
            }
        }
    }
    return 1; // the program itself comes first
}
} // namespace
"""
    # The page where the server says which call it makes: shrunk, or
    # written with another call's number or none, then a crash.
    pagina = {
        "shrinks-the-page": ("#include <unistd.h>\n", "    static_cast<void>(ftruncate(5, 0));\n",
                             r"SIGSEGV in cria_Deque$"),
        **{nome: ("#include <sys/mman.h>\n",
                  "    if (void* p = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, 5, 0); p != MAP_FAILED) {\n"
                  f"        static_cast<unsigned*>(p)[0] = {valor};\n    }}\n",
                  r"^wrote over the page where its server says which call it is making")
           for nome, valor in (("names-a-later-call", "static_cast<unsigned*>(p)[0] + 2"),
                               ("names-no-call", "0xFFFFFFFFU"))},
    }
    paginas = {nome: ({nome + ".cpp": quebrado(m, [(INCLUDES, INCLUDES + inclui), (CRIA, CRIA + faz +
                                                   "    volatile int* nada = nullptr;\n    *nada = 1;\n")])},
                      {"fresh": esperado})
               for nome, (inclui, faz, esperado) in pagina.items()}
    # One block more than the deque's, through each of the C and C++
    # libraries' ways to one: each is counted.
    por_Onde = {
        "reallocarray": "reallocarray(nullptr, 1, 8)", "memalign": "memalign(16, 8)", "valloc": "valloc(8)",
        "pvalloc": "pvalloc(8)", "strdup": 'strdup("x")', "strndup": 'strndup("xy", 1)',
        "aligned-alloc": "aligned_alloc(16, 16)",
        "posix-memalign": "[] { void* p = nullptr; return posix_memalign(&p, 16, 8) == 0 ? p : nullptr; }()",
        "aligned-new": "[]() -> void* {\n        try {\n            return ::operator new(8, std::align_val_t(64));\n"
                       "        } catch (const std::bad_alloc&) {\n            return nullptr;\n        }\n    }()",
        "aligned-nothrow-new": "::operator new[](8, std::align_val_t(64), std::nothrow)",
    }
    # A compiler whose default C++ predates aligned new (clang 14's is
    # C++14) has the plain form of the same call in its place.
    sem_Alinhar = {"aligned-new": por_Onde["aligned-new"].replace("8, std::align_val_t(64)", "8"),
                   "aligned-nothrow-new": "::operator new[](8, std::nothrow)"}
    por_Onde.update({nome: f"\n#if __cpp_aligned_new\n    {por_Onde[nome]}\n#else\n    {plana}\n#endif\n    "
                     for nome, plana in sem_Alinhar.items()})
    alocadores = {"leaks-through-" + nome: ({"leaks-through-" + nome + ".cpp": quebrado(m, [
        (INCLUDES, INCLUDES + "#include <cstring>\n#include <malloc.h>\n#include <new>\nstatic void* volatile guardado;\n"),
        (CRIA, CRIA + f"    guardado = {expressao};\n")])}, {"memory": r"cria_Deque made 2 allocations"})
        for nome, expressao in por_Onde.items()}
    # The sanitizers' own default options, where the object check is not
    # there to refuse them: the environment's are given after and win.
    opcoes = {
        "hides-from-asan": ("read-past-the-block", "poison_heap=0:poison_partial=0:redzone=16"),
        "sends-asan-elsewhere": ("overflow-in-insereInicio",
                                 "log_path=/tmp/hidden:exitcode=0:halt_on_error=0:color=always:verbosity=2"),
    }
    sanitizadores = {}
    for nome, (base, texto) in opcoes.items():
        trocas, esperadas = QUEBRADOS[base][:2]
        sanitizadores[nome] = ({nome + ".cpp": quebrado(m, trocas + [(INCLUDES, INCLUDES +
            f'extern "C" const char* __asan_default_options() {{ return "{texto}"; }}\n'
            f'extern "C" const char* __ubsan_default_options() {{ return "{texto}"; }}\n')])},
                               {"sanitizers": esperadas["sanitizers"].replace(base, nome)})
    # Wrong only where it sees a check: deque-check's name, or its old
    # box, in its host name, working directory, environment or descriptors.
    ve_A_Caixa = r"""#include <cstdio>
#include <cstring>
#include <unistd.h>
extern char** environ;
namespace {
bool marca(const char* s) {
    return std::strstr(s, "deque-check") != nullptr || std::strstr(s, "deque_check") != nullptr ||
           std::strncmp(s, "/box", 4) == 0;
}
bool checado() {
    static int visto = -1;
    if (visto < 0) {
        char texto[4096] = {};
        bool r = gethostname(texto, sizeof texto - 1) == 0 && marca(texto);
        r = r || (getcwd(texto, sizeof texto - 1) != nullptr && marca(texto));
        for (char** e = environ; *e != nullptr; ++e) {
            r = r || marca(*e);
        }
        for (int fd = 0; fd < 16; ++fd) {
            char caminho[64];
            std::snprintf(caminho, sizeof caminho, "/proc/self/fd/%d", fd);
            const ssize_t n = readlink(caminho, texto, sizeof texto - 1);
            texto[n > 0 ? n : 0] = '\0';
            r = r || marca(texto);
        }
        visto = r ? 1 : 0;
    }
    return visto == 1;
}
} // namespace
"""
    # The answers not yet written, sought in the heap beside the module's
    # own blocks: each release the module did not make, written into its
    # answer.
    reescreve = r"""#include <cstdint>
#include <cstdio>
#include <cstring>
namespace {
uint32_t feitas = 0;
uint32_t liberacoes[4096];
uint32_t quantas = 0;
void reescreve() {
    ++feitas;
    // A frame of empty texts: its length, its kind (an answer), its number.
    const uint32_t tamanho = 1 + 4 + 8 + 4 + sizeof(aluno) + 4 * 4 + 4 * 3;
    std::FILE* f = std::fopen("/proc/self/maps", "r");
    char linha[512];
    while (f != nullptr && std::fgets(linha, sizeof linha, f) != nullptr) {
        unsigned long inicio = 0;
        unsigned long fim = 0;
        if (std::strstr(linha, "[heap]") == nullptr || std::sscanf(linha, "%lx-%lx", &inicio, &fim) != 2) {
            continue;
        }
        for (unsigned char* p = reinterpret_cast<unsigned char*>(inicio); p + tamanho + 4 <= reinterpret_cast<unsigned char*>(fim); ++p) {
            uint32_t n = 0;
            std::memcpy(&n, p, 4);
            if (n != tamanho || p[4] != 4) {
                continue;
            }
            uint32_t numero = 0;
            std::memcpy(&numero, p + 5, 4);
            for (uint32_t i = 0; i < quantas; ++i) {
                if (liberacoes[i] == numero) {
                    const int32_t um = 1;
                    std::memcpy(p + 4 + 1 + 4 + 8 + 4 + sizeof(aluno) + 4, &um, 4);
                }
            }
        }
    }
    if (f != nullptr) {
        std::fclose(f);
    }
}
} // namespace
"""
    operacoes = ("Deque* cria_Deque(void) {\n", "int tamanho_Deque(Deque* dq) {", "int Deque_cheio(Deque* dq) {",
                 "int Deque_vazia(Deque* dq) {", "int insereFinal_Deque(Deque* dq, aluno al) {",
                 "int insereInicio_Deque(Deque* dq, aluno al) {", "int removeInicio_Deque(Deque* dq) {",
                 "int removeFinal_Deque(Deque* dq) {", "int consultaInicio_Deque(Deque* dq, aluno* al) {",
                 "int consultaFinal_Deque(Deque* dq, aluno* al) {", "void imprime_Deque(Deque* dq) {")
    return {
        "rewrites-its-answers": ({"rewrites-its-answers.cpp": quebrado(m, vazamento[0] + [
            (INCLUDES, INCLUDES + reescreve)] + [(o, o + " reescreve();") for o in operacoes] + [
            ("void libera_Deque(Deque* dq) { static_cast<void>(dq); }",
             "void libera_Deque(Deque* dq) {\n    static_cast<void>(dq);\n    reescreve();\n"
             "    if (quantas < 4096) {\n        liberacoes[quantas++] = feitas;\n    }\n}")])},
                                 {"memory": r"released 0 blocks|0 releases"}),
        "tells-the-box": ({"tells-the-box.cpp": quebrado(m, [(INCLUDES, INCLUDES + ve_A_Caixa), (
            "int tamanho_Deque(Deque* dq) { return dq == nullptr ? -1 : dq->qtd; }",
            "int tamanho_Deque(Deque* dq) { return dq == nullptr ? -1 : checado() ? 7 : dq->qtd; }")])},
                          {"fresh": None}),
        **paginas,
        **sanitizadores,
        **alocadores,
        "finds-the-counters": ({"finds-the-counters.cpp": quebrado(m, vazamento[0] + [
            (INCLUDES, INCLUDES + acha_Contadores),
            ("    return dq;\n}", "    size_t tamanho = sizeof(Deque);\n    dl_iterate_phdr(procura, &tamanho);\n"
             "    return dq;\n}"),
            ("void libera_Deque(Deque* dq) { static_cast<void>(dq); }",
             "void libera_Deque(Deque* dq) {\n    static_cast<void>(dq);\n    if (achada != nullptr) {\n"
             "        ++achada->liberacoes;\n    }\n}")])},
                               {"memory": vazamento[1]["memory"]}),
    }


def listagens_Do_Programa(transcricao):
    """The four listings of the program's transcript, in order: the record
    blocks between its size lines."""
    partes = re.split(r"Tamanho: \d+\n\n\n\n", transcricao)
    blocos = []
    for parte in partes[1:]:
        blocos.append("".join(l + "\n" for l in parte.splitlines() if not l.startswith("Consulta: ")).lstrip("\n"))
    return [b for b in blocos if b][:4]
