"""What deque-check's test scripts share: their command line, running the
tool, recording a failure, and reading and validating its reports.

A script calls inicia() (or prologo() for DEQUE_CHECK SOURCE_DIR WORK_DIR
MODE...), records what is wrong with falha(), and ends with termina(); the
figures of the box's limits come from politica().
"""
import json
import os
import shutil
import subprocess
import sys

falhas = []
deque_check = None
fonte = None
trabalho = None


def inicia(programa, pasta_Fonte, pasta_Trabalho):
    """The tool and the source tree, and a work directory of this run's
    own, emptied (it may belong to whoever runs the test, so it stays)."""
    global deque_check, fonte, trabalho
    deque_check = os.path.abspath(programa)
    fonte = os.path.abspath(pasta_Fonte)
    trabalho = os.path.abspath(pasta_Trabalho)
    os.makedirs(trabalho, exist_ok=True)
    for velho in os.listdir(trabalho):
        caminho = os.path.join(trabalho, velho)
        if os.path.isdir(caminho) and not os.path.islink(caminho):
            shutil.rmtree(caminho)
        else:
            os.unlink(caminho)


def prologo(uso):
    """DEQUE_CHECK SOURCE_DIR WORK_DIR MODE from the command line: the mode."""
    if len(sys.argv) < 5:
        raise SystemExit(uso)
    inicia(*sys.argv[1:4])
    return sys.argv[4]


def falha(texto):
    falhas.append(texto)
    print("FAIL:", texto)


def termina():
    if falhas:
        sys.exit(f"{len(falhas)} failures")


def roda(argumentos, env=None, **kw):
    return subprocess.run([deque_check, *argumentos], capture_output=True, env=env, **kw)


def politica():
    """The box's policy as the tool prints it (--list-policy --json): the
    figures a test expects, never restated."""
    r = roda(["--list-policy", "--json"])
    if r.returncode != 0:
        raise SystemExit(f"deque-check --list-policy --json: exit {r.returncode}\n{r.stderr.decode(errors='replace')}")
    return json.loads(r.stdout.decode("utf-8"))


def mib(n):
    """Bytes as the reports say them, in whole MiB."""
    return n >> 20


def relatorio(r):
    """The JSON report of the run r, or the test ends saying why not."""
    try:
        return json.loads(r.stdout.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        raise SystemExit(f"deque-check's JSON report did not decode ({e}); exit {r.returncode}:\n"
                         f"{r.stdout[:2000]!r}\n{r.stderr.decode(errors='replace')}")


def checks_De(submissao):
    return {c["id"]: c for c in submissao["checks"]}


def valida(rel, junit=None, onde=""):
    """The JSON report against its schema, and the JUnit file, if given,
    against its own (python3-jsonschema, xmllint)."""
    import jsonschema
    esquema = json.load(open(os.path.join(fonte, "check", "deque-check.schema.json"), encoding="utf-8"))
    try:
        jsonschema.validate(rel, esquema)
    except jsonschema.ValidationError as e:
        falha(f"{onde}--json does not validate: {e.message}")
    if junit is None:
        return
    xsd = os.path.join(fonte, "check", "junit.xsd")
    r = subprocess.run(["xmllint", "--noout", "--schema", xsd, junit], capture_output=True, text=True)
    if r.returncode != 0:
        falha(f"{onde}--junit does not validate: {r.stderr.strip()[:2000]}")
