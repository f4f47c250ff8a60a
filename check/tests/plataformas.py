#!/usr/bin/env python3
"""Tests deque-check as course platforms hand it submissions and read its
results: a learner's folder laid out as a project (src/, include/, tests/)
is one learner in every output, Gradescope's results file, and the
Gradescope autograder in docs/ run here on Gradescope's layout.

Usage: plataformas.py DEQUE_CHECK SOURCE_DIR WORK_DIR layout|autograder

Each run works in its own directory, so that two runs of the suite on one
machine see only their own.
"""
import csv
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modulos  # noqa: E402

import comum  # noqa: E402
from comum import falha  # noqa: E402

modo = comum.prologo(__doc__)
deque_check, fonte, trabalho = comum.deque_check, comum.fonte, comum.trabalho


def roda(argumentos, **kw):
    return comum.roda(argumentos, text=True, **kw)


def escreve(caminho, texto):
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    open(caminho, "w", encoding="utf-8").write(texto)


def projeto(pasta, modulo):
    """A learner's repository: the module under src/, its header under
    include/, and a test program of their own under tests/."""
    escreve(os.path.join(pasta, "src", "DequeEstatico.cpp"), modulo)
    shutil.copy(os.path.join(fonte, "src", "DequeEstatico.h"), os.path.join(pasta, "include"))
    escreve(os.path.join(pasta, "tests", "teste_deque.c"),
            '#include "DequeEstatico.h"\nint main(void) { return cria_Deque() == 0; }\n')
    escreve(os.path.join(pasta, "README.md"), "my deque\n")


def layout():
    certo = modulos.do_Projeto(fonte)
    nome, (trocas, esperadas) = next(iter(modulos.QUEBRADOS.items()))
    errado = modulos.quebrado(certo, trocas)
    falhou = next(iter(esperadas))
    turma = os.path.join(trabalho, "turma")
    os.makedirs(os.path.join(turma, "ana", "include"))
    projeto(os.path.join(turma, "ana"), certo)
    # An archive's wrapping folder around the project.
    os.makedirs(os.path.join(turma, "bia", "entrega", "include"))
    projeto(os.path.join(turma, "bia", "entrega"), errado)
    escreve(os.path.join(turma, "caio", "DequeEstatico.cpp"), certo)
    csv_ = os.path.join(trabalho, "notas.csv")
    gradescope = os.path.join(trabalho, "gradescope")
    r = roda(["--json", "--no-similarity", "--csv", csv_, "--gradescope", gradescope, turma])
    rel = json.loads(r.stdout)
    notas = {s["learner"]: s["score"] for s in rel["submissions"]}
    linhas = list(csv.DictReader(open(csv_, encoding="utf-8-sig")))
    arquivos = sorted(os.listdir(gradescope)) if os.path.isdir(gradescope) else []
    if sorted(notas) != ["ana", "bia", "caio"] or len(linhas) != 3 or arquivos != ["ana.json", "bia.json", "caio.json"]:
        falha(f"three learners expected everywhere: JSON {notas}, CSV {len(linhas)} rows, Gradescope {arquivos}")
    if notas.get("ana") != 100 or notas.get("caio") != 100 or not 0 < notas.get("bia", 0) < 100:
        falha(f"scores {notas}: ana and caio 100, bia ({nome}) between")
    ana = next((s for s in rel["submissions"] if s["learner"] == "ana"), {})
    if "tests/teste_deque.c" not in json.dumps(ana):
        falha(f"ana's own test program is not named as left out: {json.dumps(ana)[:1500]}")

    # One learner's results: the file named, with a summary, the checks
    # hidden until the due date as asked; an existing directory gets a file
    # inside it.
    unico = os.path.join(trabalho, "submission")
    os.makedirs(os.path.join(unico, "include"))
    projeto(unico, errado)
    resultados = os.path.join(trabalho, "results.json")
    r = roda(["--gradescope", resultados, "--hidden", f"model,{falhou}", unico])
    g = json.load(open(resultados, encoding="utf-8")) if os.path.isfile(resultados) else {}
    visiveis = {t["name"].split(":")[0]: t["visibility"] for t in g.get("tests", [])}
    if r.returncode != 1 or g.get("output_format") != "md" or f"**{falhou}**" not in g.get("output", "") \
            or "of 100" not in g.get("output", ""):
        falha(f"--gradescope FILE for one learner: exit {r.returncode}, results {json.dumps(g)[:1500]}")
    if visiveis.get("model") != "after_due_date" or visiveis.get(falhou) != "after_due_date" \
            or visiveis.get("compiles") != "visible" or len(visiveis) != len(roda(["--list"]).stdout.splitlines()):
        falha(f"--hidden model,{falhou}: visibilities {visiveis}")
    pasta = os.path.join(trabalho, "resultados")
    os.makedirs(pasta)
    roda(["--gradescope", pasta, unico])
    if os.listdir(pasta) != ["submission.json"]:
        falha(f"--gradescope DIRECTORY for one learner: {os.listdir(pasta)}")
    r = roda(["--hidden", "nothing", unico])
    if r.returncode != 2 or "no check 'nothing'" not in r.stderr:
        falha(f"--hidden nothing: exit {r.returncode}, {r.stderr!r}")


def autograder():
    """Gradescope's run_autograder, its paths given by variables: the
    results file for a project, and a score of 0 with the reason for a
    submission with no source."""
    certo = modulos.do_Projeto(fonte)
    raiz = os.path.join(trabalho, "autograder")
    submissao = os.path.join(raiz, "submission")
    resultados = os.path.join(raiz, "results", "results.json")
    os.makedirs(os.path.join(submissao, "include"))
    projeto(submissao, certo)
    env = {**os.environ, "DEQUE_CHECK": deque_check, "DEQUE_SUBMISSION": submissao,
           "DEQUE_RESULTS": resultados, "DEQUE_LANG": "en", "DEQUE_HIDDEN": "model"}
    script = os.path.join(fonte, "docs", "gradescope", "run_autograder")
    for caso, nota in (("a project", 100), ("no source", 0)):
        r = subprocess.run(["bash", script], env=env, capture_output=True, text=True)
        g = json.load(open(resultados, encoding="utf-8")) if os.path.isfile(resultados) else {}
        if r.returncode != 0 or g.get("score") != nota or not g.get("output"):
            falha(f"run_autograder on {caso}: exit {r.returncode}, results {json.dumps(g)[:1000]}\n{r.stderr[-1500:]}")
        if caso == "a project" and not any(t["visibility"] == "after_due_date" for t in g.get("tests", [])):
            falha("run_autograder: DEQUE_HIDDEN=model hid nothing")
        shutil.rmtree(submissao)
        os.makedirs(submissao)
        escreve(os.path.join(submissao, "notes.txt"), "I ran out of time\n")


{"layout": layout, "autograder": autograder}[modo]()
comum.termina()
print("ok")
