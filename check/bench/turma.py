#!/usr/bin/env python3
"""deque-check's benchmark: the wall time of one correct module's full check,
and of a class of forty modules on four processors (taskset -c 0-3), with
the similar pairs looked for (as by default) and without, each the median of
a few runs. Times are measured, not checked; the targets are 3 s, and 40 s
for the class with its similarity.

Usage: turma.py [DEQUE_CHECK [RUNS]]   (default: build/release/check/deque-check, 3)
       turma.py --class DIRECTORY       writes the class there, and nothing else
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(raiz, "check", "tests"))
import modulos  # noqa: E402

argumentos = [] if sys.argv[1:2] == ["--class"] else sys.argv[1:]
deque_check = argumentos[0] if argumentos else os.path.join(raiz, "build", "release", "check", "deque-check")
vezes = int(argumentos[1]) if len(argumentos) > 1 else 3


def turma(pasta):
    """Forty modules as a class hands them in, one folder per learner: most
    correct, in the three styles of the tests, and the rest with one fault
    each of the table."""
    m = modulos.do_Projeto(raiz)
    estilos = os.path.join(raiz, "check", "tests", "modulos")
    quebrados = list(modulos.QUEBRADOS.items())
    for i in range(40):
        if i % 2 == 1:
            nome, (trocas, *_) = quebrados[(i // 2) % len(quebrados)]
            os.makedirs(os.path.join(pasta, f"{i:02}-{nome}"))
            open(os.path.join(pasta, f"{i:02}-{nome}", f"{nome}.cpp"), "w").write(modulos.quebrado(m, trocas))
        elif i % 6 == 0:
            os.makedirs(os.path.join(pasta, f"{i:02}-deslocamento"))
            shutil.copy(os.path.join(estilos, "deslocamento.c"), os.path.join(pasta, f"{i:02}-deslocamento"))
        elif i % 6 == 2:
            shutil.copytree(os.path.join(estilos, "classe"), os.path.join(pasta, f"{i:02}-classe"))
        else:
            os.makedirs(os.path.join(pasta, f"{i:02}-correct"))
            open(os.path.join(pasta, f"{i:02}-correct", "DequeEstatico.cpp"), "w").write(m)


def mede(comando):
    tempos = []
    for _ in range(vezes):
        inicio = time.monotonic()
        r = subprocess.run(comando, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        tempos.append(time.monotonic() - inicio)
        if r.returncode not in (0, 1):
            raise SystemExit(f"{comando}: exit {r.returncode}: {r.stderr.decode()}")
    return statistics.median(tempos), min(tempos), max(tempos)


if sys.argv[1:2] == ["--class"]:
    turma(sys.argv[2])
    sys.exit(0)
with tempfile.TemporaryDirectory(prefix="deque-check-turma.") as pasta:
    turma(pasta)
    um = mede([deque_check, os.path.join(raiz, "src", "DequeEstatico.cpp")])
    quarenta = mede(["taskset", "-c", "0-3", deque_check, pasta])
    sem = mede(["taskset", "-c", "0-3", deque_check, "--no-similarity", pasta])
print(f"one correct module, every check:       median {um[0]:.2f} s  (from {um[1]:.2f} to {um[2]:.2f} s; "
      "target 3 s)")
print(f"a class of forty, on four processors:   median {quarenta[0]:.2f} s  (from {quarenta[1]:.2f} to "
      f"{quarenta[2]:.2f} s; target 40 s)")
print(f"the same without looking for similar:  median {sem[0]:.2f} s  (from {sem[1]:.2f} to {sem[2]:.2f} s)")
