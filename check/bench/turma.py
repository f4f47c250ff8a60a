#!/usr/bin/env python3
"""deque-check's benchmark: the wall time of one correct module's full check,
and of a class of forty modules on four processors (taskset -c 0-3), with
the similar pairs looked for (as by default) and without, and the same class
with its twenty broken modules swapped for twenty harmful ones (endless
loops and output, fork loops, memory and disk filled, crashes), each the
median of a few runs. Times are measured, not checked; the targets are
1.2 s, 15 s for the class with its similarity, and a minute more at most
for the twenty harmful learners.

Usage: turma.py [DEQUE_CHECK [RUNS]]   (default: build/release/check/deque-check, 3)
       turma.py --class DIRECTORY       writes the class there, and nothing else
       turma.py --hostile DIRECTORY     writes the class with harmful learners there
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

argumentos = [] if sys.argv[1:2] in (["--class"], ["--hostile"]) else sys.argv[1:]
deque_check = argumentos[0] if argumentos else os.path.join(raiz, "build", "release", "check", "deque-check")
vezes = int(argumentos[1]) if len(argumentos) > 1 else 3


def turma(pasta, hostis=False):
    """Forty modules as a class hands them in, one folder per learner: most
    correct, in the three styles of the tests, and the rest with one fault
    each of the table, or, where hostis, each one of the harmful modules
    of the tests, twice."""
    m = modulos.do_Projeto(raiz)
    estilos = os.path.join(raiz, "check", "tests", "modulos")
    quebrados = list(modulos.QUEBRADOS.items())
    danos = []
    if hostis:
        fora = os.path.join(pasta, "..", "outside")
        os.makedirs(fora, exist_ok=True)
        transcricao = open(os.path.join(raiz, "tests", "golden", "transcript.txt"), encoding="utf-8").read()
        # Nothing listens where they connect to.
        _, harmful = modulos.hostis(raiz, transcricao, "dqbench", fora, os.path.join(fora, "classmate.cpp"),
                                    os.path.join(fora, "secret.txt"), 9, os.path.join(fora, "socket"),
                                    "dqbench-socket")
        danos = sorted(harmful.items())
    for i in range(40):
        if i % 2 == 1 and danos:
            nome, arquivos = danos[(i // 2) % len(danos)]
            os.makedirs(os.path.join(pasta, f"{i:02}-{nome}"))
            for arquivo, texto in arquivos.items():
                open(os.path.join(pasta, f"{i:02}-{nome}", arquivo), "w").write(texto)
        elif i % 2 == 1:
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


if sys.argv[1:2] in (["--class"], ["--hostile"]):
    turma(sys.argv[2], sys.argv[1] == "--hostile")
    sys.exit(0)
with tempfile.TemporaryDirectory(prefix="deque-check-turma.") as raiz_Turmas:
    pasta = os.path.join(raiz_Turmas, "class")
    hostil = os.path.join(raiz_Turmas, "hostile", "class")
    os.makedirs(pasta)
    os.makedirs(hostil)
    turma(pasta)
    turma(hostil, True)
    um = mede([deque_check, os.path.join(raiz, "src", "DequeEstatico.cpp")])
    quarenta = mede(["taskset", "-c", "0-3", deque_check, pasta])
    sem = mede(["taskset", "-c", "0-3", deque_check, "--no-similarity", pasta])
    hostis = mede(["taskset", "-c", "0-3", deque_check, hostil])
print(f"one correct module, every check:       median {um[0]:.2f} s  (from {um[1]:.2f} to {um[2]:.2f} s; "
      "target 1.2 s)")
print(f"a class of forty, on four processors:   median {quarenta[0]:.2f} s  (from {quarenta[1]:.2f} to "
      f"{quarenta[2]:.2f} s; target 15 s)")
print(f"the same without looking for similar:  median {sem[0]:.2f} s  (from {sem[1]:.2f} to {sem[2]:.2f} s)")
print(f"twenty of the forty harmful instead:   median {hostis[0]:.2f} s  (from {hostis[1]:.2f} to {hostis[2]:.2f} s; "
      f"{hostis[0] - quarenta[0]:+.2f} s; target +60 s at most)")
