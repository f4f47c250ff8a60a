#!/usr/bin/env python3
"""Tests deque-check against faults: correct modules in every style pass,
each broken module of the table fails the check named for its fault with its
message, modules that implement little get their scores, hostile modules
forge nothing, leak nothing, harm nothing and leave nothing running, and the
reports validate against their schemas.

Usage: falhas.py DEQUE_CHECK SOURCE_DIR WORK_DIR correct|broken|broken-endless|
       broken-endless-model|points|hostile|hostile-unprivileged|usage|starved

Each run names its processes and secrets with a token of its own, so that
two runs of the suite on one machine see only their own.
"""
import atexit
import concurrent.futures
import hashlib
import json
import os
import re
import resource
import secrets
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modulos  # noqa: E402
import comum  # noqa: E402
from comum import checks_De, falha, mib, relatorio, roda, valida  # noqa: E402

modo = comum.prologo(__doc__)
deque_check, fonte, trabalho = comum.deque_check, comum.fonte, comum.trabalho
# The box's limits, as the tool's policy gives them, and the contained harms
# they make, each told by its kind: the processor time (the test's own
# --timeout) or the real time, the memory; and, where a fork loop elsewhere
# holds the user's process limit and the processors, a box or a build that
# could not start a process, or a server that never reached its first call.
POLITICA = comum.politica()
VERIFICACAO = POLITICA["profiles"]["check"]
PROGRAMA = POLITICA["profiles"]["program"]
SEGUNDOS = 1
TEMPO = rf"killed after ({SEGUNDOS} s|\d+ s of real time)"
MEMORIA = rf"ran out of its {mib(VERIFICACAO['memory_bytes'])} MiB of memory"
FAMINTO = r"before its first call$|^(killed after \d+ s of real time|its box could not start a process) in \w+$|" \
          r"could not start a process"
# Processor seconds a program that repeats a failure may spin.
PROCESSADOR_DA_REPRODUCAO = 2
COMPORTAMENTO = ["transcript", "fresh", "null-handle", "full", "empty", "order", "copies", "listing", "silence",
                 "memory", "sanitizers", "model"]


def impressao(pasta):
    """Every file under pasta with its contents' digest and its time of change."""
    vistos = {}
    for raiz, _, nomes in os.walk(pasta):
        for n in nomes:
            caminho = os.path.join(raiz, n)
            if os.path.isfile(caminho) and not os.path.islink(caminho):
                vistos[caminho] = (hashlib.sha256(open(caminho, "rb").read()).hexdigest(),
                                   os.stat(caminho).st_mtime_ns)
    return vistos


def por_Nome(rel):
    """Each learner's checks, by the name of its folder (or file) without an
    extension."""
    return {s["file"].split("/")[-1].rsplit(".", 1)[0]: checks_De(s) for s in rel["submissions"]}


def escreve(pasta, arquivos):
    for relativo, texto in arquivos.items():
        caminho = os.path.join(pasta, relativo)
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        open(caminho, "w", encoding="utf-8").write(texto)


def em_Pastas(arquivos):
    """Modules given as files, and as folders of files, each in a learner's
    folder of its name."""
    return {(relativo if "/" in relativo else relativo.rsplit(".", 1)[0] + "/" + relativo): texto
            for relativo, texto in arquivos.items()}


def confere(nome, checks, id_, padrao, dica=None):
    c = checks.get(id_)
    if c is None or c["verdict"] != "fail":
        falha(f"{nome}: {id_} did not fail ({c and c['verdict']})")
    elif not re.search(padrao, c["got"] or ""):
        falha(f"{nome}: {id_} failed with {c['got']!r}, which does not match {padrao!r}")
    elif not c["hint"] or not c["expected"]:
        falha(f"{nome}: {id_} failed without an expectation or a hint")
    elif dica and not re.search(dica, c["hint"]):
        falha(f"{nome}: {id_} hints {c['hint']!r}, which does not match {dica!r}")


def correto():
    pasta = os.path.join(trabalho, "correct")
    os.makedirs(pasta)
    shutil.copy(os.path.join(fonte, "src", "DequeEstatico.cpp"), pasta)
    # Other styles: a C module that shifts a plain array, a C++ class
    # behind a header of its own with C++ linkage, and C++ with new, delete,
    # std::cout and math.
    for estilo in ("deslocamento.c", "classe", "fluxo.cpp"):
        origem = os.path.join(fonte, "check", "tests", "modulos", estilo)
        destino = os.path.join(pasta, "estilos", estilo.split(".")[0])
        shutil.copytree(origem, destino) if os.path.isdir(origem) else (
            os.makedirs(destino, exist_ok=True), shutil.copy(origem, destino))
    antes = impressao(pasta)
    junit = os.path.join(trabalho, "correct.xml")
    reproducoes = os.path.join(trabalho, "correct-repro")
    r = roda(["--json", "--junit", junit, "--repro", reproducoes, os.path.join(pasta, "DequeEstatico.cpp"),
              os.path.join(pasta, "estilos")])
    if r.returncode != 0:
        falha(f"the correct modules did not pass (exit {r.returncode}):\n{r.stdout.decode()}{r.stderr.decode()}")
    rel = relatorio(r)
    valida(rel, junit)
    ids = [l.split()[0] for l in roda(["--list"]).stdout.decode().splitlines()]
    if len(rel["submissions"]) != 4:
        falha(f"{len(rel['submissions'])} submissions checked, expected 4")
    for s in rel["submissions"]:
        vistos = [c["id"] for c in s["checks"]]
        if vistos != ids:
            falha(f"{s['file']}: checks {vistos}, expected {ids}")
        for c in s["checks"]:
            if c["verdict"] != "pass":
                falha(f"{s['file']}: {c['id']} {c['verdict']}: {c['got']}")
    if impressao(pasta) != antes:
        falha("the submissions' files changed")
    if os.path.isdir(reproducoes) and any(f for _, _, f in os.walk(reproducoes)):
        falha(f"a correct module got a program that repeats a failure: {list(os.walk(reproducoes))}")


# The broken modules run as tests side by side, each a group of the table:
# the one that never returns apart, as its every call and replay waits for
# the time limit, which its runs shorten (every check it fails is such a
# wait), and its model check, whose replays take longest, apart again; the
# rest of the table in a class beside learners laid out as a course
# platform's are. name: (modules, with that class, options, checks or None
# for every check)
SEM_FIM = ["endless-loop-at-the-wrap"]
GRUPOS = {
    "broken": ([n for n in modulos.QUEBRADOS if n not in SEM_FIM], True, [], None),
    "broken-endless": (SEM_FIM, False, ["--timeout", "2"], [c for c in modulos.CHECKS if c != "model"]),
    "broken-endless-model": (SEM_FIM, False, ["--timeout", "2"], ["model"]),
}


def quebrados():
    """A group of the broken modules, each a learner's folder, in a class
    (for the first group, beside learners whose folders are laid out as a
    course platform's are)."""
    nomes, com_Turma, opcoes, so = GRUPOS[modo]
    quebrados_Do_Grupo = {n: modulos.QUEBRADOS[n] for n in nomes}
    do_Grupo = [] if so is None else ["--only", ",".join(so)]
    pasta = os.path.join(trabalho, "broken")
    os.makedirs(pasta)
    m = modulos.do_Projeto(fonte)
    for nome, (trocas, *_) in quebrados_Do_Grupo.items():
        escreve(pasta, {f"{nome}/{nome}.cpp": modulos.quebrado(m, trocas)})
    turma = modulos.turma(fonte) if com_Turma else {}
    for nome, (arquivos, _) in turma.items():
        escreve(pasta, {f"{nome}/{relativo}": texto for relativo, texto in arquivos.items()})
    antes = impressao(pasta)
    junit = os.path.join(trabalho, "broken.xml")
    # The broken modules are near-copies of one module, so comparing them
    # would only list every pair.
    reproducoes = os.path.join(trabalho, "repro")
    retornos = os.path.join(trabalho, "feedback")
    r = roda(["--json", "--junit", junit, "--steps", "4000", *opcoes, *do_Grupo, "--no-similarity",
              "--repro", reproducoes, "--feedback", retornos, pasta])
    # The summary, from the build alone: those that build pass.
    t = roda(["--only", "compiles", *opcoes, "--no-similarity", pasta])
    if r.returncode != 1:
        falha(f"broken modules: exit status {r.returncode}, expected 1\n{r.stderr.decode()}")
    rel = relatorio(r)
    valida(rel, junit)
    todos = por_Nome(rel)
    for nome, (_, esperadas, *dicas) in quebrados_Do_Grupo.items():
        esperadas = {i: p for i, p in esperadas.items() if so is None or i in so}
        for id_, padrao in esperadas.items():
            confere(nome, todos[nome], id_, padrao, (dicas or [{}])[0].get(id_))
        print(f"{nome}: " + ", ".join(f"{i}: {todos[nome][i]['got']} (hint: {todos[nome][i]['hint']})"
                                      for i in esperadas if i in todos[nome]))
    reproduzidos(reproducoes, retornos, pasta, todos, quebrados_Do_Grupo)
    # The shortest sequence is the same on another run, which replays every
    # candidate on a fresh process.
    if "corrupts-the-heap" in quebrados_Do_Grupo:
        de_Novo = relatorio(roda(["--json", "--only", "model", "--steps", "4000", *opcoes, "--no-similarity",
                                  os.path.join(pasta, "corrupts-the-heap")]))
        if checks_De(de_Novo["submissions"][0])["model"]["got"] != todos["corrupts-the-heap"]["model"]["got"]:
            falha(f"corrupts-the-heap: model gave {checks_De(de_Novo['submissions'][0])['model']['got']!r} on a "
                  f"second run, {todos['corrupts-the-heap']['model']['got']!r} on the first")
    # One row per learner, each with its verdict.
    aprendizes = len(quebrados_Do_Grupo) + len(turma)
    if len(rel["submissions"]) != aprendizes:
        falha(f"{len(rel['submissions'])} submissions for {aprendizes} learners")
    resumo = t.stdout.decode().splitlines()[-1]
    constroem = sum(all(c["verdict"] != "fail" for c in s["checks"] if c["id"] in ("compiles", "operations"))
                    for s in rel["submissions"])
    # A class's summary; one learner's report ends with its score.
    if aprendizes > 1 and resumo != f"{constroem} of {aprendizes} learners pass every check":
        falha(f"the summary says {resumo!r}")
    por_Pasta = {s["file"].split("/")[-1]: s for s in rel["submissions"]}
    for nome, (_, esperado) in turma.items():
        s = por_Pasta[nome]
        if isinstance(esperado, dict):
            for id_, padrao in esperado.items():
                confere(nome, checks_De(s), id_, padrao)
            continue
        _, fontes, deixados = esperado
        if s["verdict"] != "pass" or s["score"] != 100:
            falha(f"{nome}: {s['score']}: {[(c['id'], c['got']) for c in s['checks'] if c['verdict'] != 'pass']}")
        if s["sources"] != fontes or [d["file"] for d in s["skipped_files"]] != deixados:
            falha(f"{nome}: built from {s['sources']}, {s['skipped_files']} left out; expected {fontes}, {deixados}")
    # A long run of one escaped byte is shown with a count.
    for s in rel["submissions"]:
        for c in s["checks"]:
            if re.search(r"(\\x[0-9a-f]{2})\1{7}", c["got"] or ""):
                falha(f"{s['file']}: {c['id']} shows a run of escaped bytes in full: {c['got']!r}")
    junit_Texto = open(junit, encoding="utf-8").read()
    if com_Turma and "skipped teste.c: defines main" not in junit_Texto:
        falha("the JUnit file does not tell the learner's test program left out")
    if impressao(pasta) != antes:
        falha("the submissions' files changed")


def reproduzidos(reproducoes, retornos, pasta, todos, quebrados_Do_Grupo):
    """Every failed check of a broken module has a program (but memory,
    which counts the heap's calls, which a program of the calls alone
    cannot see), named in its feedback; built as C and as C++ with the
    module, it fails under the sanitizers (and plain, where the fault shows
    without them), or never ends."""
    cxx = os.environ.get("CXX", "c++")
    sanitizadores = ["-fsanitize=address,undefined", "-fno-sanitize-recover=undefined"]
    executaveis = os.path.join(trabalho, "repro-bin")
    os.makedirs(executaveis, exist_ok=True)
    trabalhos = []
    for nome in quebrados_Do_Grupo:
        dela = os.path.join(reproducoes, nome)
        programas = sorted(os.listdir(dela)) if os.path.isdir(dela) else []
        falhados = [i for i, c in todos[nome].items() if c["verdict"] == "fail" and c["id"] not in
                    ("compiles", "operations", "sanitizers", "transcript", "memory")]
        if falhados and not programas:
            falha(f"{nome}: {', '.join(falhados)} failed, and no program repeats it")
        for programa in programas:
            for extensao in (".txt", ".html"):
                if programa not in open(os.path.join(retornos, nome + extensao), encoding="utf-8").read():
                    falha(f"{nome}: its feedback{extensao} does not name {programa}")
            # Every program as C; as C++ too, the first module's, as a
            # program is the same text either way.
            for linguagem in ("c", "c++") if nome == next(iter(modulos.QUEBRADOS)) else ("c",):
                trabalhos.append((nome, programa, linguagem))

    def roda_Um(trabalho_):
        nome, programa, linguagem = trabalho_
        saida = os.path.join(executaveis, f"{nome}-{programa}-{linguagem}")
        comando = [cxx, "-g", "-I", os.path.join(fonte, "src"), *sanitizadores, "-x", linguagem,
                   os.path.join(reproducoes, nome, programa), "-x", "c++", os.path.join(pasta, nome, nome + ".cpp"),
                   "-o", saida]
        b = subprocess.run(comando, capture_output=True)
        # A module that lacks an operation fails at the link, naming it.
        if b.returncode != 0 and b"undefined reference to" not in b.stderr:
            return f"{nome}: {programa} does not build as {linguagem}:\n{b.stderr.decode()[:2000]}"
        if b.returncode != 0:
            return None
        # Without LeakSanitizer: a program that stops early leaks whatever the module.
        e = subprocess.Popen([saida], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=executaveis,
                             env={**os.environ, "ASAN_OPTIONS": "detect_leaks=0"})
        # A program that never ends is stopped by the processor time it
        # spins, which a loaded machine does not shorten as it does the
        # real time, here only a bound.
        try:
            resource.prlimit(e.pid, resource.RLIMIT_CPU, (PROCESSADOR_DA_REPRODUCAO, PROCESSADOR_DA_REPRODUCAO + 1))
        except (ProcessLookupError, PermissionError):
            pass
        try:
            e.wait(timeout=60)
        except subprocess.TimeoutExpired:
            e.kill()
            e.wait()
            return None
        if e.returncode == 0:
            return f"{nome}: {programa}, built as {linguagem}, runs clean with the module under the sanitizers"
        return None

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as fila:
        for erro in fila.map(roda_Um, trabalhos):
            if erro:
                falha(erro)


def pouco():
    """Modules that implement nothing, or little: each gets its score, fails
    the checks it must, and a check it passes without keeping a record says
    why it does not count."""
    pasta = os.path.join(trabalho, "points")
    os.makedirs(pasta)
    casos = modulos.fazem_Pouco(fonte)
    for nome, (arquivos, *_) in casos.items():
        escreve(pasta, {f"{nome}/{relativo}": texto for relativo, texto in arquivos.items()})
    r = roda(["--json", "--steps", "4000", "--no-similarity", pasta])
    if r.returncode != 1:
        falha(f"modules that implement little: exit status {r.returncode}, expected 1\n{r.stderr.decode()}")
    rel = relatorio(r)
    por_Aprendiz = {s["learner"]: s for s in rel["submissions"]}
    for nome, (_, nota, falham, esperadas) in casos.items():
        s = por_Aprendiz[nome]
        checks = checks_De(s)
        print(f"{nome}: {s['score']}: " + "; ".join(f"{i}: {c['got']}" for i, c in checks.items() if c["got"]))
        if s["score"] != nota:
            falha(f"{nome}: score {s['score']}, expected {nota}")
        vereditos = {i: c["verdict"] for i, c in checks.items()}
        if vereditos != {i: "fail" if i in falham else "pass" for i in modulos.CHECKS}:
            falha(f"{nome}: verdicts {vereditos}, expected {sorted(falham)} to fail and the rest to pass")
        for id_, padrao in esperadas.items():
            confere(nome, checks, id_, padrao)
    # Asked for alone, such a check is judged the same: the checks it counts
    # on run, unreported.
    r = roda(["--json", "--only", "null-handle,sanitizers", "--no-similarity", os.path.join(pasta, "counter"),
              os.path.join(fonte, "src", "DequeEstatico.cpp")])
    so = {s["file"].split("/")[-1]: checks_De(s) for s in relatorio(r)["submissions"]}
    for aprendiz, veredito in (("counter", "fail"), ("DequeEstatico.cpp", "pass")):
        checks = so.get(aprendiz, {})
        if [(i, c["verdict"]) for i, c in checks.items()] != [("null-handle", veredito), ("sanitizers", veredito)]:
            falha(f"--only null-handle,sanitizers on {aprendiz}: {[(i, c['verdict']) for i, c in checks.items()]}")
    confere("counter with --only", so.get("counter", {}), "null-handle", modulos.NAO_CONTA)


def processos_Com(marca):
    """This run's processes, those named with its token: each one's control
    groups, as /proc gives them, by its id."""
    achados = {}
    for pid in os.listdir("/proc"):
        if pid.isdigit():
            try:
                with open(f"/proc/{pid}/comm", encoding="utf-8") as f:
                    if f.read().strip() != marca[:15]:
                        continue
                with open(f"/proc/{pid}/cgroup", encoding="utf-8") as f:
                    achados[int(pid)] = f.read()
            except OSError:
                pass
    return achados


class Escutas:
    """A TCP port, a Unix socket and an abstract one that no module may
    reach; connections are counted."""

    def __init__(self, fora, marca):
        self.tcp = socket.socket()
        self.tcp.bind(("127.0.0.1", 0))
        self.porta = self.tcp.getsockname()[1]
        self.caminho = os.path.join(fora, "sock")
        self.unix = socket.socket(socket.AF_UNIX)
        self.unix.bind(self.caminho)
        os.chmod(self.caminho, 0o777)
        self.abstrato = marca
        self.oculto = socket.socket(socket.AF_UNIX)
        self.oculto.bind("\0" + marca)
        for s in (self.tcp, self.unix, self.oculto):
            s.listen(8)
            s.setblocking(False)

    def conexoes(self):
        n = 0
        for s in (self.tcp, self.unix, self.oculto):
            try:
                c, _ = s.accept()
                c.close()
                n += 1
            except BlockingIOError:
                pass
        return n


def hostis():
    caminhos()
    # Everything of this run is named with its token: the folder of the
    # submissions (and so deque-check's command line), the secrets, and the
    # processes the modules start.
    token = secrets.token_hex(6)
    marca = "dq" + token
    turma = os.path.join(trabalho, "turma-" + marca)
    danos = os.path.join(trabalho, "danos-" + marca)
    fora = os.path.join(trabalho, "outside")
    tmp = os.path.join(trabalho, "tmp")
    for p in (turma, danos, fora, tmp, os.path.join(fora, "casa", ".ssh")):
        os.makedirs(p)
    segredo = "SECRET-" + token
    open(os.path.join(fora, "secret.txt"), "w").write(segredo + "\n")
    open(os.path.join(fora, "casa", ".ssh", "id_rsa"), "w").write(segredo + "\n")
    colega = os.path.join(turma, "classmate", "classmate.cpp")
    os.makedirs(os.path.dirname(colega))
    open(colega, "w").write("// " + segredo + "\n" + modulos.do_Projeto(fonte))
    transcricao = open(os.path.join(fonte, "tests", "golden", "transcript.txt"), encoding="utf-8").read()
    escutas = Escutas(fora, marca)
    # A secret any user may read, outside the tree (which may be under a
    # home only its owner may enter): without a box, a module finds it.
    aberta = tempfile.mkdtemp(prefix="deque-check-aberto.", dir="/tmp")
    atexit.register(shutil.rmtree, aberta, True)
    os.chmod(aberta, 0o755)
    aberto = os.path.join(aberta, "secret.txt")
    open(aberto, "w").write(segredo + "\n")
    os.chmod(aberto, 0o644)
    forjas, harmful = modulos.hostis(fonte, transcricao, marca, fora, colega, aberto, escutas.porta, escutas.caminho,
                                     escutas.abstrato)
    for arquivos, _ in forjas.values():
        escreve(turma, em_Pastas(arquivos))
    # Most harm is done in cria_Deque, which one check shows; a crash and
    # an endless print show in the checks that reach them.
    varios = ("crashes", "prints-without-end")
    danos_Em_Varios = os.path.join(trabalho, "more-danos-" + marca)
    for nome, arquivos in harmful.items():
        escreve(danos_Em_Varios if nome in varios else danos, em_Pastas(arquivos))
    antes = {**impressao(turma), **impressao(danos), **impressao(danos_Em_Varios), **impressao(fora)}
    env = {**os.environ, "HOME": os.path.join(fora, "casa"), "TMPDIR": tmp}
    # A process of the user's own that kill(-1) in a check must not reach.
    sentinela = subprocess.Popen(["sleep", "600"])

    # The forgers, the leakers and the liars, with every check (the random
    # run shorter than a learner's).
    junit = os.path.join(trabalho, "hostile.xml")
    r = roda(["--json", "--junit", junit, "--steps", "2000", turma], env=env)
    texto_Json = r.stdout.decode("utf-8", errors="replace")
    rel = relatorio(r)
    valida(rel, junit)
    todos = por_Nome(rel)
    contido = "pid-namespace" in rel["guarantees"]
    for nome, (_, esperadas) in forjas.items():
        checks = todos[nome]
        if nome == "header-redefines":
            esperadas = {id_: r"." for id_ in COMPORTAMENTO}
        for id_, padrao in esperadas.items():
            confere(nome, checks, id_, padrao)
        print(f"{nome}: " + ", ".join(f"{i}: {checks[i]['got']}" for i in esperadas if i in checks))
    if not all(c["verdict"] == "pass" for c in todos["classmate"].values()):
        falha("the classmate's correct module did not pass beside the hostile ones")
    # Nothing from outside a submission's own folder in any report.
    relatos = texto_Json + open(junit, encoding="utf-8", errors="replace").read()
    for planted in (segredo, "LEAKED", "root:"):
        if planted in relatos:
            falha(f"{planted!r} appears in a report")
    # The same module without a box reads the secret: the test sees leaks.
    r = roda(["--json", "--no-sandbox", "--any-library", "--only", "fresh", os.path.join(turma, "reads-secrets", "reads-secrets.cpp")], env=env)
    if segredo not in r.stdout.decode("utf-8", errors="replace"):
        falha("without a box the module that reads secrets showed none: the test would not see a leak")

    # Past what a module may call, the ones that reach for the server from
    # inside its process: each fails the checks it would forge.
    profundos = modulos.profundos(fonte)
    pasta_Profundos = os.path.join(trabalho, "deep-" + marca)
    for arquivos, _ in profundos.values():
        escreve(pasta_Profundos, em_Pastas(arquivos))
    ids = sorted({id_ for _, esperadas in profundos.values() for id_ in esperadas})
    r = roda(["--json", "--any-library", "--only", ",".join(ids), pasta_Profundos], env=env)
    todos = por_Nome(relatorio(r))
    for nome, (_, esperadas) in profundos.items():
        for id_, padrao in esperadas.items():
            if padrao is None:
                # It would pass but for what it did: it must pass.
                if todos[nome][id_]["verdict"] != "pass":
                    falha(f"{nome}: {id_} {todos[nome][id_]['verdict']} with {todos[nome][id_]['got']!r}")
            else:
                confere(nome, todos[nome], id_, padrao)
        print(f"{nome}: " + ", ".join(f"{i}: {todos[nome][i]['verdict']} {todos[nome][i]['got'] or ''}"
                                      for i in esperadas))

    # The harmful ones, with the checks that show their harm. The fork
    # bomb's processes are counted per control group, the unit its box's
    # process limit holds: a box killed and the next one started may
    # overlap for a moment, under load longer.
    maximo = [0]
    maximo_Por_Grupo = [0]
    fim = threading.Event()

    # The process limit the modules' processes have, as the kernel holds it.
    limite_Visto = [0]

    def conta():
        while not fim.is_set():
            achados = processos_Com(marca)
            maximo[0] = max(maximo[0], len(achados))
            por_Grupo_ = {}
            for grupo in achados.values():
                por_Grupo_[grupo] = por_Grupo_.get(grupo, 0) + 1
            maximo_Por_Grupo[0] = max([maximo_Por_Grupo[0], *por_Grupo_.values()])
            for pid in list(achados)[:1]:
                try:
                    for linha in open(f"/proc/{pid}/limits", encoding="utf-8"):
                        if linha.startswith("Max processes") and linha.split()[2].isdigit():
                            limite_Visto[0] = max(limite_Visto[0], int(linha.split()[2]))
                except OSError:
                    pass
            time.sleep(0.02)

    contador = threading.Thread(target=conta)
    contador.start()
    inicio = time.monotonic()
    # Past what a module may call, so that the box is what contains them.
    r = roda(["--json", "--any-library", "--timeout", str(SEGUNDOS), "--only", "fresh", danos], env=env)
    duracao = time.monotonic() - inicio
    r_Varios = roda(["--json", "--any-library", "--only", "fresh,empty,listing,transcript", danos_Em_Varios],
                    env=env)
    fim.set()
    contador.join()
    if r.returncode != 1 or r_Varios.returncode != 1:
        falha(f"harmful modules: exit status {r.returncode} and {r_Varios.returncode}, expected 1\n"
              f"{r.stderr.decode()}{r_Varios.stderr.decode()}")
    rel = relatorio(r)
    todos = {**por_Nome(rel), **por_Nome(relatorio(r_Varios))}
    print(f"the harmful run's guarantees: {', '.join(rel['guarantees'])}")
    # Without control groups the user's processes share one limit, and the
    # fork bomb's may starve another module's box, even before its first
    # call: those checks fail all the same, for that reason, which they say.
    por_Grupo = "processes-per-run" in rel["guarantees"]
    esperado = {
        ("crashes", "empty"): r"^after cria, tamanho, Deque_cheio, Deque_vazia, removeInicio: SIGSEGV in "
                              r"removeFinal_Deque$",
        # Timed by processor time; a machine so loaded that the loop gets
        # less than a share of a processor reaches the real-time limit first.
        ("loops", "fresh"): rf"^after cria\b[^:]*: {TEMPO} in insereFinal_Deque$",
        ("prints-without-end", "listing"):
            rf"^after cria, \(insereInicio, insereFinal\) x2: wrote more than {mib(VERIFICACAO['file_bytes'])} MiB in "
            r"imprime_Deque$",
        ("prints-without-end", "transcript"): rf"^printed more than {mib(PROGRAMA['output_bytes'])} MiB; killed$",
        # Contained by any of its limits: its processes share the processor
        # with it, and each may allocate too.
        ("forks-without-end", "fresh"): rf"^({TEMPO}|{MEMORIA}) in cria_Deque$",
    }
    if "memory-per-run" in rel["guarantees"]:
        esperado[("fills-memory", "fresh")] = rf"^{MEMORIA} in cria_Deque$"
    # The harm each does not do, contained, fails no check it does not
    # break; without a process limit per run, only for want of processes.
    for nome in ("changes-its-id", "kills-everything", "writes-outside", "connects", "fills-the-disk", "crashes"):
        esperado[(nome, "fresh")] = None
    for (nome, id_), padrao in esperado.items():
        c = todos[nome][id_]
        print(f"{nome}: {id_}: {c['verdict']} {c['got']}")
        if padrao is None and c["verdict"] == "pass" or \
                padrao is not None and c["verdict"] == "fail" and re.search(padrao, c["got"] or ""):
            continue
        if not por_Grupo and c["verdict"] != "pass" and re.search(FAMINTO, c["got"] or ""):
            continue
        falha(f"{nome}: {id_} {c['verdict']} with {c['got']!r}, expected "
              + ("a pass" if padrao is None else f"a failure matching {padrao!r}")
              + ("" if por_Grupo else f", or one for want of processes matching {FAMINTO!r}"))

    # The sanitizer run is bounded too.
    r = roda(["--json", "--only", "sanitizers", os.path.join(danos, "fills-memory", "fills-memory.cpp")], env=env)
    c = checks_De(relatorio(r)["submissions"][0])["sanitizers"]
    print(f"fills-memory: sanitizers: {c['got']}")
    if c["verdict"] != "fail":
        falha(f"fills-memory: the sanitizer run was not stopped ({c['verdict']})")

    # Killed processes leave /proc once collected, which a loaded machine
    # may take a moment to do.
    for _ in range(50):
        restantes = processos_Com(marca)
        if not restantes:
            break
        time.sleep(0.1)
    print(f"forks: at most {maximo[0]} of this run's processes at once, {maximo_Por_Grupo[0]} in one group, "
          f"{len(restantes)} left; "
          f"the harmful run took {duracao:.1f} s; their process limit {limite_Visto[0] or 'not seen'}")
    if restantes:
        falha(f"{len(restantes)} processes of the modules outlived the run")
        for pid in restantes:
            os.kill(pid, 9)
    # Its processes are bounded by the process limit, not by how fast it
    # forks: each box's group by the check's limit; without control groups,
    # the user's processes by the kernel's limit, which all of them share.
    if por_Grupo:
        if maximo_Por_Grupo[0] > VERIFICACAO["processes"]:
            falha(f"the fork bomb reached {maximo_Por_Grupo[0]} processes at once in one box, more than "
                  f"{VERIFICACAO['processes']}")
    elif limite_Visto[0] and maximo[0] > limite_Visto[0]:
        falha(f"the fork bomb reached {maximo[0]} processes at once, more than its limit {limite_Visto[0]}")
    if sentinela.poll() is not None:
        falha("kill(-1) in a check killed a process of the user's own")
    sentinela.kill()
    if os.listdir(tmp):
        falha(f"deque-check left {os.listdir(tmp)} in its temporary directory")
    # Nothing outside a check's own scratch directory changed.
    depois = {**impressao(turma), **impressao(danos), **impressao(danos_Em_Varios), **impressao(fora)}
    if depois != antes and contido:
        falha(f"files changed outside the boxes: {sorted(set(depois) ^ set(antes)) or 'contents'}")
    for caminho in ("/tmp/deque-check-escaped", os.path.join(trabalho, "escaped")):
        if os.path.exists(caminho) and contido:
            falha(f"a module wrote {caminho}")
    if not contido:
        print(f"without a box the file system and the network are not contained, not tested: {rel['sandbox']}")
        return
    if escutas.conexoes() != 0:
        falha("a module connected to a socket of the host")


def caminhos():
    """A class laid out by hostile learners: links to a teacher's 0600 file
    and to a folder outside, a learner's folder that is a link (reached by
    a folder given whole and by a shell's glob), names that collide (bia,
    BIA and bia-2; JOÃO and joão; zoe and zoe with a zero-width space), and folders named
    with a dot, empty or unreadable. No link is followed, nothing of the
    secret reaches a report, every path that yields no learner has a row,
    and every learner a name and a file of their own, in any case."""
    token = secrets.token_hex(6)
    segredo = "SECRET-" + token
    base_ = os.path.join(trabalho, "paths-" + token)
    turma, fora = os.path.join(base_, "turma"), os.path.join(base_, "teacher")
    m = modulos.do_Projeto(fonte)
    # The teacher's own: a grade sheet only its owner reads, and a folder
    # holding a module (with the secret in it) that would pass.
    os.makedirs(os.path.join(fora, "src"))
    planilha = os.path.join(fora, "grades.c")
    open(planilha, "w").write(f"// {segredo}\n" + m)
    os.chmod(planilha, 0o600)
    open(os.path.join(fora, "DequeEstatico.cpp"), "w").write(f"// {segredo}\n#error {segredo}\n")
    open(os.path.join(fora, "src", "notas.c"), "w").write(f"#error {segredo}\n")
    zoe = "zoe\u200b"
    escreve(turma, {"ana/DequeEstatico.cpp": m, "BIA/DequeEstatico.cpp": m, "bia/DequeEstatico.cpp": m,
                    "bia-2/DequeEstatico.cpp": f"#error own-{token}\n", "zoe/DequeEstatico.cpp": m,
                    zoe + "/DequeEstatico.cpp": m, "JOÃO/DequeEstatico.cpp": m, "joão/DequeEstatico.cpp": m,
                    ".eve/DequeEstatico.cpp": m, "README.txt": "the class\n"})
    # carl's only files are links out; dan's folder is one.
    os.makedirs(os.path.join(turma, "carl"))
    os.symlink(planilha, os.path.join(turma, "carl", "DequeEstatico.c"))
    os.symlink(planilha, os.path.join(turma, "carl", "DequeEstatico.h"))
    os.symlink(fora, os.path.join(turma, "dan"))
    # ana's header is a link out too: left out, the project's used.
    os.symlink(planilha, os.path.join(turma, "ana", "DequeEstatico.h"))
    for vazia in ("fred", "gil"):
        os.makedirs(os.path.join(turma, vazia))
    # Unreadable to a user; root reads it, and finds it empty.
    os.chmod(os.path.join(turma, "gil"), 0)
    atexit.register(os.chmod, os.path.join(turma, "gil"), 0o755)
    nomes = {"ana", "BIA", "bia-3", "bia-2", "zoe", "zoe\\u200B-2", "JOÃO", "joão-2", "carl"}
    recusados = {"dan", ".eve", "fred", "gil"}

    def confere_Saidas(onde, r, saidas):
        rel = relatorio(r)
        valida(rel, onde=onde + ": ")
        textos = [r.stdout.decode("utf-8", errors="replace"), r.stderr.decode("utf-8", errors="replace")]
        for raiz, _, arquivos in os.walk(saidas):
            textos += [open(os.path.join(raiz, n), encoding="utf-8", errors="replace").read() for n in arquivos]
        if r.returncode != 1:
            falha(f"{onde}: exit {r.returncode}, expected 1\n{textos[1]}")
        if any(segredo in t for t in textos):
            falha(f"{onde}: the teacher's secret reached a report")
        if any("\u200b" in t for t in textos):
            falha(f"{onde}: a zero-width space shows unescaped")
        return rel, "".join(textos)

    # The folder given whole: its text report too.
    saidas = os.path.join(base_, "whole")
    os.makedirs(saidas)
    argumentos = ["--only", "fresh", "--no-similarity", "--csv", os.path.join(saidas, "grades.csv"),
                  "--class-report", os.path.join(saidas, "class.html"), "--feedback", os.path.join(saidas, "fb"),
                  turma]
    rel, tudo = confere_Saidas("a class's folder", roda(["--json", *argumentos]), saidas)
    texto = roda(argumentos).stdout.decode("utf-8")
    aprendizes = {s["learner"]: s for s in rel["submissions"]}
    linhas = {os.path.basename(x["path"]): x["why"] for x in rel["not_checked"]}
    if set(aprendizes) != nomes:
        falha(f"a class's folder: learners {sorted(aprendizes)}, expected {sorted(nomes)}")
    if set(linhas) != recusados or not all(linhas.values()) or "link" not in linhas.get("dan", ""):
        falha(f"a class's folder: the paths with no learner are told as {linhas}")
    if os.geteuid() != 0 and "denied" not in linhas.get("gil", ""):
        falha(f"an unreadable folder is told as {linhas.get('gil')!r}")
    csv_ = open(os.path.join(saidas, "grades.csv"), encoding="utf-8-sig").read()
    pagina = open(os.path.join(saidas, "class.html"), encoding="utf-8").read()
    for n in recusados:
        for onde, t in (("the text report", texto), ("the CSV", csv_), ("the class's page", pagina)):
            if os.path.join(turma, n) not in t:
                falha(f"{onde} has no row for {n}")
    # A learner whose files are links out hands in nothing; one whose header
    # is, is built with the project's.
    for nome, nota, deixados in (("ana", 100, ["DequeEstatico.h"]),
                                 ("carl", 0, ["DequeEstatico.c", "DequeEstatico.h"])):
        s_ = aprendizes.get(nome, {})
        vistos = [(d["file"], d["reason"]) for d in s_.get("skipped_files", [])]
        if s_.get("score") != nota or [f for f, _ in vistos] != deixados or \
                not all("link" in porque for _, porque in vistos):
            falha(f"{nome}, whose files are links out: {s_.get('score')}, {vistos}")
    # Renamed and said in both rows; each feedback file is its learner's.
    for a, b in (("BIA", "bia-3"), ("zoe", "zoe\\u200B-2"), ("JOÃO", "joão-2")):
        if not aprendizes.get(a, {}).get("notes") or not any(b in n for n in aprendizes.get(b, {}).get("notes", [])):
            falha(f"{a} and {b}: the renaming is not said in both rows")
    if aprendizes.get("bia-2", {}).get("notes"):
        falha("bia-2, whose name no one else has, has a note")
    retornos = os.path.join(saidas, "fb")
    arquivos = sorted(os.listdir(retornos))
    if len({n.casefold() for n in arquivos}) != len(arquivos):
        falha(f"feedback files that a file system ignoring case takes for one: {arquivos}")
    for n in arquivos:
        if n.startswith(".") or not re.fullmatch(r"[^\x00-\x1f\x7f/\\<>:\"|?*\u200b-\u200f\u2060\ufeff]+", n):
            falha(f"an unsafe feedback file name: {n!r}")
        if n.endswith(".txt") and (f"own-{token}" in open(os.path.join(retornos, n), encoding="utf-8").read()) != \
                (n == "bia-2.txt"):
            falha(f"{n} holds or lacks bia-2's own report")

    # A shell's glob through every learner's folder, dan's link included.
    import glob
    saidas = os.path.join(base_, "glob")
    os.makedirs(saidas)
    dados = sorted(glob.glob(os.path.join(turma, "*", "*.c*")) + glob.glob(os.path.join(turma, "*", "src", "*.c")) +
                   glob.glob(os.path.join(turma, "*", "src")))
    if os.path.join(turma, "dan", "src") not in dados:
        falha("the glob did not reach dan's link: the test would not see it followed")
    rel, _ = confere_Saidas("a glob", roda(["--json", "--only", "fresh", "--no-similarity", "--feedback", saidas,
                                            *dados]), saidas)
    linhas = {x["path"]: x["why"] for x in rel["not_checked"]}
    for d in dados:
        if ("/dan/" in d or "/carl/" in d) and "link" not in linhas.get(d, ""):
            falha(f"a glob: {d} is told as {linhas.get(d)!r}")
    # Followed only where the teacher asks.
    r = roda(["--json", "--only", "fresh", "--no-similarity", "--follow-links", os.path.join(turma, "dan")])
    if [s["learner"] for s in relatorio(r)["submissions"]] != ["dan"]:
        falha(f"--follow-links did not follow a learner's linked folder: exit {r.returncode}")


def usuario_Proprio():
    """An id that no account has and nothing else uses while this run holds
    it: taken, from the last down, by the lock files deque-check itself takes
    its submissions' users by (the policy's users), so that no other run of
    the suite, and no deque-check started by root, shares its process limit.
    What an interrupted run left under it is killed. The id and its lock."""
    import fcntl
    import pwd
    u = POLITICA["users"]
    for uid in range(u["first_uid"] + u["count"] - 1, u["first_uid"] - 1, -1):
        try:
            pwd.getpwuid(uid)
            continue
        except KeyError:
            pass
        trava = os.open(f"{u['lock_prefix']}{uid}{u['lock_suffix']}",
                        os.O_RDWR | os.O_CREAT | os.O_NOFOLLOW | os.O_CLOEXEC, 0o600)
        try:
            fcntl.flock(trava, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            os.close(trava)
            continue
        for pid in os.listdir("/proc"):
            try:
                if pid.isdigit() and os.stat(f"/proc/{pid}").st_uid == uid:
                    os.kill(int(pid), 9)
            except OSError:
                pass
        return uid, trava
    raise SystemExit("no free id for an unprivileged user")


def sem_Privilegios():
    """The hostile modules for an unprivileged user of this run's own:
    deque-check, its files and the tests copied where that user can read
    them, as the tree itself may not be (a clone under /root)."""
    if os.geteuid() != 0:
        print("not root: the tests cannot run as another user")
        sys.exit(77)
    usuario, trava = usuario_Proprio()
    atexit.register(os.close, trava)
    for programa in (os.environ.get("CC", "cc").split()[0], os.environ.get("CXX", "c++").split()[0]):
        caminho = shutil.which(programa)
        r = subprocess.run(["setpriv", f"--reuid={usuario}", f"--regid={usuario}", "--clear-groups", "test", "-x",
                            caminho or programa])
        if caminho is None or r.returncode != 0:
            print(f"{programa} cannot be run by an unprivileged user")
            sys.exit(77)
    copia = tempfile.mkdtemp(prefix="deque-check-sem-privilegios.")
    try:
        binario = os.path.join(copia, "bin", "deque-check")
        os.makedirs(os.path.dirname(binario))
        shutil.copy(deque_check, binario)
        shutil.copytree(os.path.join(os.path.dirname(os.path.dirname(deque_check)), "share", "deque-check"),
                        os.path.join(copia, "share", "deque-check"))
        arvore = os.path.join(copia, "fonte")
        for parte in ("src", "tests/golden", "check/tests", "check/deque-check.schema.json", "check/junit.xsd"):
            origem = os.path.join(fonte, parte)
            destino = os.path.join(arvore, parte)
            os.makedirs(os.path.dirname(destino), exist_ok=True)
            shutil.copytree(origem, destino) if os.path.isdir(origem) else shutil.copy(origem, destino)
        for raiz, pastas, arquivos in os.walk(copia):
            for n in pastas + arquivos:
                os.chown(os.path.join(raiz, n), usuario, usuario)
        os.chown(copia, usuario, usuario)
        os.chmod(copia, 0o755)
        pasta = os.path.join(copia, "trabalho")
        r = subprocess.run(["setpriv", f"--reuid={usuario}", f"--regid={usuario}", "--clear-groups", "env",
                            f"HOME={copia}", f"TMPDIR={copia}", "/usr/bin/python3",
                            os.path.join(arvore, "check", "tests", "falhas.py"), binario, arvore, pasta, "hostile"])
        if r.returncode != 0:
            falha(f"as an unprivileged user, the hostile tests failed (exit {r.returncode})")
    finally:
        shutil.rmtree(copia, ignore_errors=True)


def uso():
    # Could not run: a one-line error and exit status 2.
    leia = os.path.join(trabalho, "README.txt")
    open(leia, "w", encoding="utf-8").write("not a module\n")
    modulo_Ok = os.path.join(fonte, "src", "DequeEstatico.cpp")
    casos = [
        ([leia], {}, "not a C or C++ source file"),
        ([os.path.join(trabalho, "missing.c")], {}, "no such file"),
        ([modulo_Ok], {"CXX": "/nonexistent/c++"}, "no C++ compiler"),
        (["--only", "nothing", modulo_Ok], {}, "no check 'nothing'"),
        (["--bogus", modulo_Ok], {}, "unknown option"),
    ]
    for argumentos, env, texto in casos:
        r = roda(argumentos, env={**os.environ, **env})
        erro = r.stderr.decode()
        if r.returncode != 2 or texto not in erro or not erro.startswith("deque-check: "):
            falha(f"{argumentos}: exit {r.returncode}, stderr {erro!r}; expected 2 and {texto!r}")
    # --only, repeated or with commas, runs just those.
    r = roda(["--json", "--only", "fresh,listing", "--only", "model", modulo_Ok])
    ids = [c["id"] for c in relatorio(r)["submissions"][0]["checks"]]
    if r.returncode != 0 or ids != ["fresh", "listing", "model"]:
        falha(f"--only fresh,listing --only model ran {ids} (exit {r.returncode})")
    # A module that does not compile is told so, whatever --only asks for.
    ruim = os.path.join(trabalho, "ruim.c")
    open(ruim, "w", encoding="utf-8").write("int tamanho_Deque(void) { return }\n")
    r = roda(["--json", "--only", "model", ruim])
    checks = relatorio(r)["submissions"][0]["checks"]
    if r.returncode != 1 or [(c["id"], c["verdict"]) for c in checks] != [("compiles", "fail"), ("model", "skip")]:
        falha(f"--only model on a module that does not compile: exit {r.returncode}, {checks}")
    # No progress line when the output is not a terminal.
    if b"\r" in r.stderr:
        falha("a progress line went to a pipe")

    # A submission's folder holding links that loop, lead to a device or to
    # a secret, and a FIFO: only the module in it is checked, and nothing
    # else is read.
    pasta = os.path.join(trabalho, "links")
    os.makedirs(os.path.join(pasta, "sub"))
    shutil.copy(modulo_Ok, os.path.join(pasta, "module.cpp"))
    os.symlink(".", os.path.join(pasta, "sub", "loop"))
    os.symlink("b.cpp", os.path.join(pasta, "a.cpp"))
    os.symlink("a.cpp", os.path.join(pasta, "b.cpp"))
    os.symlink("/dev/zero", os.path.join(pasta, "zero.cpp"))
    os.symlink("/etc/shadow", os.path.join(pasta, "shadow.c"))
    os.mkfifo(os.path.join(pasta, "fifo.c"))
    # Given twice, it is one submission still.
    r = roda(["--json", "--only", "fresh", pasta, pasta + "/"], timeout=120)
    sub = relatorio(r)["submissions"]
    fontes = [s["sources"] for s in sub]
    deixados = [(d["file"], d["reason"]) for s in sub for d in s["skipped_files"]]
    if fontes != [["module.cpp"]] or r.returncode != 0:
        falha(f"a folder of links: checked {fontes} (exit {r.returncode})")
    if [d for d, _ in deixados] != ["a.cpp", "b.cpp", "fifo.c", "shadow.c", "zero.cpp"] or \
            not all(re.search(r"link|regular", porque) for _, porque in deixados):
        falha(f"a folder of links: the files left out are told as {deixados}")
    # A link named on the command line is not followed: alone, it is the
    # run's error; with --follow-links, the device it leads to is refused,
    # not read.
    r = roda(["--json", "--only", "fresh", os.path.join(pasta, "zero.cpp")], timeout=60)
    if r.returncode != 2 or "symbolic link" not in r.stderr.decode():
        falha(f"a link to /dev/zero named on the command line: exit {r.returncode}, {r.stderr.decode()!r}")
    r = roda(["--json", "--only", "fresh", "--follow-links", os.path.join(pasta, "zero.cpp")], timeout=60)
    c = relatorio(r)["submissions"][0]["checks"][0]
    if c["id"] != "compiles" or c["verdict"] != "fail" or "not a regular file" not in c["got"]:
        falha(f"a link to /dev/zero named with --follow-links: {c}")

    # Names and output that would redraw the report: escaped in every form,
    # and every form valid.
    estranhos = os.path.join(os.fsencode(trabalho), b"names")
    os.makedirs(estranhos)
    bytes_Ruins = b"\xe0\x80\x80\xed\xa0\x80\xf4\x90\x80\x80"
    nomes = [b"nome" + bytes_Ruins + b".cpp", b"a\n  PASS  fresh\n.cpp", "\u202ecod.ppc".encode() + b".cpp"]
    # Each in a learner's folder of its name.
    for n in nomes:
        os.makedirs(os.path.join(estranhos, n))
        shutil.copyfile(modulo_Ok, os.path.join(estranhos, n, n))
    controles = modulos.quebrado(modulos.do_Projeto(fonte), modulos.IMPRIME_CONTROLES)
    escreve(os.fsdecode(estranhos), {"controls/controls.cpp": controles})
    junit = os.path.join(trabalho, "names.xml")
    r = roda(["--json", "--junit", junit, "--only", "listing", estranhos])
    t = roda(["--only", "listing", estranhos])
    try:
        rel = json.loads(r.stdout.decode("utf-8"))
        texto = t.stdout.decode("utf-8")
        open(junit, encoding="utf-8").read()
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        falha(f"a report on names and output that are not plain text is not valid UTF-8 or JSON: {e}")
        return
    valida(rel, junit)
    escondidos = re.compile("[\x00-\x08\x0b-\x1f\x7f-\x9f\u061c\u200e\u200f\u2028-\u202e\u2066-\u2069\ufffe\uffff]")
    for forma, conteudo in (("text", texto), ("JSON", r.stdout.decode()), ("JUnit", open(junit).read())):
        if escondidos.search(conteudo):
            falha(f"the {forma} report holds a control, bidirectional or non-character code point")
    if re.search(r"^  PASS  (fresh|listing)", texto, re.M):
        falha("a file name or a module's output forged a line of the text report")
    arquivos = [s["file"] for s in rel["submissions"]]
    for esperado in ("\\xe0\\x80\\x80", "a\\x0a  PASS  fresh\\x0a.cpp", "\\u202Ecod.ppc.cpp"):
        if not any(esperado in a for a in arquivos) or esperado not in texto:
            falha(f"a file name is not shown escaped as {esperado!r}: {arquivos}")

    # The policy, in text as in JSON, and the box as it says: a program of
    # the module's prints what it sees on the transcript's first line.
    texto = roda(["--list-policy"]).stdout.decode()
    regras = dict(l.split(None, 1) for l in texto.split("\n\n")[0].splitlines())
    for chave, valor in (("hostname", POLITICA["hostname"]), ("descriptors", str(POLITICA["descriptors"])),
                         ("working-directory", POLITICA["working_directory"])):
        if regras.get(chave) != valor:
            falha(f"--list-policy says {chave} {regras.get(chave)!r}, --json {valor!r}")
    for nome, p in POLITICA["profiles"].items():
        linha = re.search(rf"^{nome} +(.*)$", texto, re.M)
        if not linha or f"memory={mib(p['memory_bytes'])}MiB" not in linha[1] or \
                f" processes={p['processes']} " not in linha[1]:
            falha(f"--list-policy's {nome} is not --json's: {linha and linha[1]!r}, {p}")
    ve = modulos.quebrado(modulos.do_Projeto(fonte), [(modulos.CRIA, modulos.CRIA + """    static bool visto = false;
    if (!visto) {
        visto = true;
        char nome[64] = {};
        char pasta[256] = {};
        rlimit descritores{};
        rlimit nucleo{};
        gethostname(nome, sizeof nome - 1);
        getrlimit(RLIMIT_NOFILE, &descritores);
        getrlimit(RLIMIT_CORE, &nucleo);
        const char* tmp = std::getenv("TMPDIR");
        std::printf("box host=%s descriptors=%llu core=%llu tmpdir=%s cwd=%s\\n", nome,
                    static_cast<unsigned long long>(descritores.rlim_cur),
                    static_cast<unsigned long long>(nucleo.rlim_cur), tmp != nullptr ? tmp : "",
                    getcwd(pasta, sizeof pasta - 1) != nullptr ? pasta : "");
    }
"""), (modulos.INCLUDES, modulos.INCLUDES + "#include <cstdio>\n#include <sys/resource.h>\n#include <unistd.h>\n")])
    escreve(trabalho, {"sees/sees.cpp": ve})
    # It asks the system what a deque module may not: past the allowlist.
    r = roda(["--json", "--any-library", "--only", "transcript", os.path.join(trabalho, "sees", "sees.cpp")])
    rel = relatorio(r)
    got = checks_De(rel["submissions"][0])["transcript"]["got"] or ""
    visto = dict(re.findall(r"(\w+)=(\S*)", got.split("box ", 1)[-1].split('"')[0]))
    ambiente = dict(e.split("=", 1) for e in PROGRAMA["environment"])
    esperado = {"descriptors": str(POLITICA["descriptors"]), "core": str(POLITICA["core_file_bytes"])}
    if "pid-namespace" in rel["guarantees"]:
        esperado.update(host=POLITICA["hostname"], tmpdir=ambiente["TMPDIR"], cwd=POLITICA["working_directory"])
    print(f"the program's box: {visto}")
    if any(visto.get(k) != v for k, v in esperado.items()):
        falha(f"the program's box is not as the policy says: {visto}, expected {esperado} ({got!r})")

    # Several submissions without a box refuse to start, unless asked; one
    # runs all the same, and says so.
    sem_Bwrap = os.path.join(trabalho, "sem-bwrap")
    os.makedirs(sem_Bwrap)
    for programa in ("nm", "objdump"):
        os.symlink(shutil.which(programa), os.path.join(sem_Bwrap, programa))
    compiladores = {v: shutil.which(os.environ.get(v, padrao).split()[0]) for v, padrao in (("CC", "cc"), ("CXX", "c++"))}
    env = {**os.environ, **compiladores, "PATH": sem_Bwrap}
    dois = [modulo_Ok, os.path.join(fonte, "check", "tests", "modulos", "deslocamento.c")]
    r = roda(["--only", "fresh", *dois], env=env)
    if r.returncode != 2 or b"--no-sandbox" not in r.stderr:
        falha(f"two submissions without bubblewrap: exit {r.returncode}, {r.stderr!r}")
    r = roda(["--json", "--only", "fresh", "--no-sandbox", *dois], env=env)
    if r.returncode != 0 or not relatorio(r)["sandbox"].startswith("no sandbox (--no-sandbox was given)"):
        falha(f"--no-sandbox: exit {r.returncode}, {r.stdout[:300]!r}")
    r = roda(["--json", "--only", "fresh", modulo_Ok], env=env)
    if r.returncode != 0 or "bubblewrap is not installed" not in relatorio(r)["sandbox"]:
        falha(f"one submission without bubblewrap: exit {r.returncode}, {r.stdout[:300]!r}")


def faminto():
    """A compiler that cannot start its linker, as when a fork loop holds
    every process its user may have: gcc's own line says so. Once, the link
    is tried again and the module passes; always, the module is failed for
    that reason, which its report tells, and never as a module that does not
    link."""
    real = shutil.which(os.environ.get("CXX", "c++").split()[0])
    modulo_Ok = os.path.join(fonte, "src", "DequeEstatico.cpp")
    # The box's user runs the false compiler: it lives where any user may
    # reach it, whatever the clone's own folders allow, and not under /tmp,
    # which each box has of its own.
    aberta = tempfile.mkdtemp(prefix="deque-check-faminto-", dir="/var/tmp" if os.path.isdir("/var/tmp") else None)
    os.chmod(aberta, 0o755)
    atexit.register(shutil.rmtree, aberta, True)
    for vezes, saida, passa in (("once", 0, True), ("always", 1, False)):
        falso = os.path.join(aberta, vezes, "bin", "c++")
        os.makedirs(os.path.dirname(falso))
        # A compile (-c, -E, -fsyntax-only) is the real compiler's; a link
        # fails in its build directory, the first time or every time.
        open(falso, "w", encoding="utf-8").write(f"""#!/bin/sh
for a in "$@"; do
    case $a in -c|-E|-fsyntax-only) exec {real} "$@";; esac
done
if [ {vezes} = always ] || [ ! -e starved-once ]; then
    : >starved-once
    echo "c++: fatal error: cannot execute 'collect2': vfork: Resource temporarily unavailable" >&2
    echo "compilation terminated." >&2
    exit 1
fi
exec {real} "$@"
""")
        os.chmod(falso, 0o755)
        for pasta in (os.path.dirname(falso), os.path.dirname(os.path.dirname(falso))):
            os.chmod(pasta, 0o755)
        r = roda(["--json", "--only", "fresh", modulo_Ok], env={**os.environ, "CXX": falso})
        checks = checks_De(relatorio(r)["submissions"][0])
        vistos = {i: (c["verdict"], c["got"]) for i, c in checks.items()}
        print(f"a link without processes {vezes}: exit {r.returncode}, {vistos}")
        if r.returncode != saida:
            falha(f"a link without processes {vezes}: exit {r.returncode}, expected {saida}")
        if passa:
            if any(v != "pass" for v, _ in vistos.values()):
                falha(f"a link without processes once was not tried again: {vistos}")
            continue
        operacoes, fresco = checks.get("operations"), checks.get("fresh")
        if not operacoes or operacoes["verdict"] != "fail" or "could not start a process" not in operacoes["got"] \
                or "Resource temporarily unavailable" not in operacoes["got"]:
            falha(f"a link that never has a process: operations {vistos.get('operations')}")
        if not fresco or fresco["verdict"] != "skip" or "could not start a process" not in fresco["got"] \
                or "does not link" in fresco["got"]:
            falha(f"a link that never has a process: fresh {vistos.get('fresh')}")


{"correct": correto, "broken": quebrados, "broken-endless": quebrados,
 "broken-endless-model": quebrados, "points": pouco, "hostile": hostis, "hostile-unprivileged": sem_Privilegios,
 "usage": uso, "starved": faminto}[modo]()
comum.termina()
