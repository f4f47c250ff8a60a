#!/usr/bin/env python3
"""Tests how deque-check compares a class's modules: a class built on one
handout, where only the planted copies are listed once the handout is left
out (--starter); a copy renamed with a statement slipped in every few lines
still listed; a copy of the project's own module named as such; and a module
too large to compare left out alone, the rest compared.

Usage: semelhanca.py DEQUE_CHECK SOURCE_DIR WORK_DIR

It works in its own directory, so that two runs of the suite on one machine
see only their own.
"""
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modulos  # noqa: E402

import comum  # noqa: E402
from comum import falha  # noqa: E402

comum.inicia(*sys.argv[1:4])
deque_check, fonte, trabalho = comum.deque_check, comum.fonte, comum.trabalho
if not shutil.which("sim_c"):
    print("NOTICE: sim_c not found, so this test is skipped: apt-get install similarity-tester")
    sys.exit(77)


def roda(argumentos):
    r = comum.roda(["--json", "--only", "compiles", *argumentos], text=True)
    return json.loads(r.stdout) if r.stdout.startswith("{") else {"similar": None, "_erro": r.stderr}


def disfarcado(modulo):
    """A copy as a learner hides one: its names changed, a statement slipped
    in after every other one."""
    trocas = {"inicio": "cabeca", "final": "cauda", "qtd": "tamanho", "dq": "d", "al": "reg", "i": "k"}
    texto = re.sub(r"\b(" + "|".join(trocas) + r")\b", lambda m: trocas[m.group(1)], modulo)
    linhas = []
    for n, linha in enumerate(texto.splitlines()):
        linhas.append(linha)
        if linha.rstrip().endswith(";") and n % 2 == 0 and not linha.lstrip().startswith(("return", "#")):
            linhas.append("    (void)0;")
    return "\n".join(linhas) + "\n"


# What the teacher handed out: helpers every learner's file starts with,
# more code than a module's own.
entregue = "".join(
    f"static int ajuda_{n}(int x) {{\n    int y = x * {n} + {n % 7};\n    if (y > {100 + n}) {{\n"
    f"        y -= {n};\n    }}\n    for (int j = 0; j < {n % 5 + 2}; ++j) {{\n        y += j * x;\n    }}\n"
    f"    return y % {n + 3};\n}}\n" for n in range(1, 40))
inicial = os.path.join(trabalho, "entregue.c")
open(inicial, "w").write(entregue)
proprio = open(os.path.join(fonte, "check", "tests", "modulos", "deslocamento.c"), encoding="utf-8").read()
turma = os.path.join(trabalho, "turma")
for aprendiz, texto in {"ana": modulos.do_Projeto(fonte), "joao": proprio, "bia": disfarcado(proprio),
                        "caio": "int so_isto;\n" * 30000}.items():
    os.makedirs(os.path.join(turma, aprendiz))
    nome = "DequeEstatico.cpp" if aprendiz == "ana" else "DequeEstatico.c"
    cabeca = entregue if aprendiz != "caio" else ""
    open(os.path.join(turma, aprendiz, nome), "w", encoding="utf-8").write(cabeca + texto)

# Without the handout left out, everyone reads alike.
sem = roda([turma])
pares = {frozenset(p["learners"]) for p in sem.get("similar") or []}
if frozenset(("ana", "joao")) not in pares:
    falha(f"the handout alone does not make ana and joao alike, so this class tests nothing: {sem}")

com = roda(["--starter", inicial, turma])
pares = {frozenset(p["learners"]) for p in com.get("similar") or []}
if pares != {frozenset(("joao", "bia"))}:
    falha(f"with the handout left out, only joao and bia (a disguised copy) should read alike: {pares}")
if [r["learner"] for r in com.get("reference") or []] != ["ana"]:
    falha(f"ana's copy of the project's module is not named: {com.get('reference')}")
if [d["learner"] for d in com.get("not_compared", [])] != ["caio"] or "KiB" not in json.dumps(com["not_compared"]):
    falha(f"caio's module, too large to compare, is not left out alone: {com.get('not_compared')}")
if com.get("class", {}).get("groups") != [["bia", "joao"]] and com.get("class", {}).get("groups") != [["joao", "bia"]]:
    falha(f"the groups: {com.get('class', {}).get('groups')}")
r = subprocess.run([deque_check, "--starter", os.path.join(trabalho, "nada"), turma], capture_output=True, text=True)
if r.returncode != 2 or not r.stderr.startswith("deque-check: --starter: "):
    falha(f"--starter with no such path: exit {r.returncode}, {r.stderr!r}")

comum.termina()
print("ok")
