#!/usr/bin/env python3
"""instrumenta.py on a small module of its own, with the shapes the deque
module may grow into: bodies without braces, an else-if chain, a loop, a
constexpr helper in a static_assert, a function that returns a reference
to a record, a reference parameter, an early return from a void function,
a test joined by || and &&.
The instrumented copy is compiled with the host's compiler beside hooks
that print what they are handed, and run: every statement must report, in
the order it runs, with its values. A statement the script cannot step
must stop it, naming its line.

Usage: instrumentacao.py INSTRUMENTA SRC_DIR WEB_DIR CXX WORK_DIR
"""

import json
import os
import subprocess
import sys

AMOSTRA = r"""#include "DequeEstatico.h"

struct Deque {
    int32_t inicio;
    int32_t final;
    int32_t qtd;
    aluno dados[CAPACIDADE_DEQUE];
};

namespace {
constexpr int32_t proximo(int32_t i) { return i == CAPACIDADE_DEQUE - 1 ? 0 : i + 1; }
static_assert(proximo(9) == 0 && proximo(3) == 4, "wraps");
aluno& em(Deque* dq, int32_t i) { return dq->dados[i]; }
int32_t le(const aluno& al) { return al.matricula; }
} // namespace

int soma(Deque* dq) {
    int32_t s = 0;
    for (int32_t k = 0; k < dq->qtd; ++k)
        s += le(em(dq, proximo(k)));
    if (s > 100)
        return 100;
    else if (s < 0)
        s = 0;
    return s;
}

void poe(Deque* dq, aluno al) {
    if (dq == nullptr || (dq->qtd == CAPACIDADE_DEQUE && al.matricula != 0))
        return;
    em(dq, dq->final) = al;
    dq->final = proximo(dq->final);
}
"""

# The hooks, printing one line each: I id value local... for a statement,
# A id statement slot for a record it reached.
GANCHOS = r"""#include "instrucoes.h"
#include "DequeEstatico.h"
#include <cstdio>

struct Deque {
    int32_t inicio;
    int32_t final;
    int32_t qtd;
    aluno dados[CAPACIDADE_DEQUE];
};

int soma(Deque* dq);
void poe(Deque* dq, aluno al);

static Deque d{};

extern "C" void web_instrucao(int id, const Deque* const* dq, int32_t valor, const int32_t* const* locais, int n) {
    std::printf("I %d %d %d", id, valor, dq == nullptr ? -1 : *dq == &d ? 1 : 0);
    for (int k = 0; k < n; ++k) std::printf(" %d", *locais[k]);
    std::printf("\n");
}

extern "C" void web_acesso(int id, int instrucao, const void* registro) {
    std::printf("A %d %d %d\n", id, instrucao, static_cast<int>(static_cast<const aluno*>(registro) - d.dados));
}

extern "C" void web_parte(int instrucao, int parte, int valor) { std::printf("P %d %d %d\n", instrucao, parte, valor); }

int main() {
    d.qtd = 2;
    d.dados[1].matricula = 30;
    d.dados[2].matricula = 40;
    std::printf("soma %d\n", soma(&d));
    aluno a{};
    a.matricula = 7;
    poe(&d, a);
    poe(nullptr, a);
    std::printf("final %d, slot 0 %d\n", d.final, d.dados[0].matricula);
}
"""

# What runs, statement by statement: (function, kind, value, locals) for a
# statement, (kind, slot) for each record it reached first.
ESPERADO = [
    ("soma", "declaracao", 0, {"s": 0}),
    ("soma", "preparo", 0, {"s": 0, "k": 0}),
    ("soma", "teste", 1, {"s": 0, "k": 0}),
    ("proximo", "devolve", 1, {"i": 0}),
    ("aponta", 1), ("em", "devolve", 0, {"i": 1}),
    ("le", 1), ("le", 1), ("le", "devolve", 30, {}),
    ("soma", "expressao", 0, {"s": 30, "k": 0}),
    ("soma", "incremento", 0, {"s": 30, "k": 1}),
    ("soma", "teste", 1, {"s": 30, "k": 1}),
    ("proximo", "devolve", 2, {"i": 1}),
    ("aponta", 2), ("em", "devolve", 0, {"i": 2}),
    ("le", 2), ("le", 2), ("le", "devolve", 40, {}),
    ("soma", "expressao", 0, {"s": 70, "k": 1}),
    ("soma", "incremento", 0, {"s": 70, "k": 2}),
    ("soma", "teste", 0, {"s": 70, "k": 2}),
    ("soma", "teste", 0, {"s": 70}),
    ("soma", "teste", 0, {"s": 70}),
    ("soma", "devolve", 70, {"s": 70}),
    ("parte", 0, 0), ("parte", 1, 0), ("poe", "teste", 0, {}),
    ("aponta", 0), ("em", "devolve", 0, {"i": 0}),
    ("escreve", 0), ("poe", "expressao", 0, {}),
    ("proximo", "devolve", 1, {"i": 0}),
    ("poe", "expressao", 0, {}),
    ("parte", 0, 1), ("poe", "teste", 1, {}),
    ("poe", "devolve", 0, {}),
]


def roda(*comando, **kw):
    return subprocess.run(comando, capture_output=True, text=True, **kw)


def falha(mensagem):
    sys.exit(f"FAIL: {mensagem}")


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__.split("Usage: ")[1])
    instrumenta, src, web, cxx, pasta = argv[1:]
    os.makedirs(pasta, exist_ok=True)
    amostra = os.path.join(pasta, "amostra.cpp")
    copia = os.path.join(pasta, "amostra.instrumentada.cpp")
    tabela_json = os.path.join(pasta, "amostra.json")
    with open(amostra, "w", encoding="utf-8") as f:
        f.write(AMOSTRA)
    r = roda(sys.executable, instrumenta, amostra, src, copia, tabela_json)
    if r.returncode != 0:
        falha(f"instrumenta.py failed:\n{r.stderr}")
    with open(copia, encoding="utf-8") as f:
        linhas_copia = f.read().split("\n")
    if len(linhas_copia) != len(AMOSTRA.split("\n")):
        falha("the copy does not keep every line where it was")
    with open(tabela_json, encoding="utf-8") as f:
        tabela = json.load(f)

    ganchos = os.path.join(pasta, "ganchos.cpp")
    with open(ganchos, "w", encoding="utf-8") as f:
        f.write(GANCHOS)
    programa = os.path.join(pasta, "amostra")
    avisos = ["-std=c++17", "-Wall", "-Wextra", "-Wpedantic", "-Werror", f"-I{src}", f"-I{web}"]
    r = roda(cxx, *avisos, "-include", os.path.join(web, "instrucoes.h"), copia, ganchos, "-o", programa)
    if r.returncode != 0:
        falha(f"the instrumented copy does not compile:\n{r.stderr}")
    r = roda(programa)
    if r.returncode != 0:
        falha(f"the instrumented program failed:\n{r.stderr}")

    obtido = []
    saida = r.stdout.split("\n")
    for linha in saida:
        partes = linha.split()
        if partes[:1] == ["I"]:
            ident, valor = int(partes[1]), int(partes[2])
            s = tabela["instrucoes"][ident]
            locais = dict(zip(s["locais"], map(int, partes[4:])))
            obtido.append((s["funcao"], s["tipo"], valor, locais))
        elif partes[:1] == ["A"]:
            acesso, instrucao = tabela["acessos"][int(partes[1])], int(partes[2])
            if acesso["instrucao"] != instrucao:
                falha(f"access {partes[1]} reported for statement {instrucao}, the table says {acesso['instrucao']}")
            obtido.append((acesso["tipo"], int(partes[3])))
        elif partes[:1] == ["P"]:
            obtido.append(("parte", int(partes[2]), int(partes[3])))
    if obtido != ESPERADO:
        falha("the statements reported:\n" + "\n".join(map(str, obtido)) + "\nexpected:\n" +
              "\n".join(map(str, ESPERADO)))
    if "soma 70" not in saida or "final 1, slot 0 7" not in saida:
        falha(f"the instrumented program computed otherwise:\n{r.stdout}")
    # The one statement never run (return 100;) is in the table too.
    todas = {(s["funcao"], s["tipo"], s["onde"][0]) for s in tabela["instrucoes"]}
    if ("soma", "devolve", AMOSTRA.split("\n").index("        return 100;") + 1) not in todas:
        falha("return 100; is not in the table")

    # A test joined by ||: its operands in the table, in source order, the
    # parenthesised && one operand of it.
    teste = next(i for i in tabela["instrucoes"] if i["funcao"] == "poe" and i["tipo"] == "teste")
    if [(p["texto"], p["liga"]) for p in teste.get("partes", [])] != [
            ("dq == nullptr", "||"), ("dq->qtd == CAPACIDADE_DEQUE", "&&"), ("al.matricula != 0", None)]:
        falha(f"the test's operands: {teste.get('partes')}")
    # A loop this script does not step stops it, naming the line.
    with open(amostra, "w", encoding="utf-8") as f:
        f.write("int f(int n) {\n    int s = 0;\n    while (n > 0) {\n        s += n--;\n    }\n    return s;\n}\n")
    r = roda(sys.executable, instrumenta, amostra, src, copia, tabela_json)
    if r.returncode == 0 or "line 3" not in r.stderr or "WHILE_STMT" not in r.stderr:
        falha(f"a while loop was not refused: {r.returncode} {r.stderr}")
    # So does a file that does not parse.
    with open(amostra, "w", encoding="utf-8") as f:
        f.write("int f( {\n")
    r = roda(sys.executable, instrumenta, amostra, src, copia, tabela_json)
    if r.returncode == 0 or "error" not in r.stderr:
        falha(f"a file with a syntax error was not refused: {r.returncode} {r.stderr}")
    print("PASS: every statement reported in order, with its values; a while loop and a syntax error refused")


if __name__ == "__main__":
    main(sys.argv)
