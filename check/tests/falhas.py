#!/usr/bin/env python3
"""Tests deque-check against faults: correct modules pass, each broken module
of the table fails the check named for its fault with its message, hostile
modules are contained, and the reports validate against their schemas.

Usage: falhas.py DEQUE_CHECK SOURCE_DIR WORK_DIR correct|broken|hostile|usage
"""
import hashlib
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import threading
import time

deque_check, fonte, trabalho, modo = sys.argv[1:5]
os.makedirs(trabalho, exist_ok=True)
for velho in os.listdir(trabalho):
    caminho = os.path.join(trabalho, velho)
    shutil.rmtree(caminho) if os.path.isdir(caminho) and not os.path.islink(caminho) else os.unlink(caminho)
modulo = open(os.path.join(fonte, "src", "DequeEstatico.cpp"), encoding="utf-8").read()
# The broken copies drop the module's compile-time checks, which would
# reject some of the faults before they ever run.
modulo = re.sub(r"static_assert\([^;]*\);\n", "", modulo)

falhas = []


def falha(texto):
    falhas.append(texto)
    print("FAIL:", texto)


def quebrado(trocas):
    texto = modulo
    for antes, depois in trocas:
        if antes not in texto:
            raise SystemExit(f"the table's text is not in the module any more: {antes!r}")
        texto = texto.replace(antes, depois, 1)
    return texto


# name: (edits to the module, {check: regular expression its "got" must match})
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
        {"null-handle": r"^SIGSEGV in removeInicio_Deque$"},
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
        {"sanitizers": r"^AddressSanitizer: heap-buffer-overflow in Deque_cheio \(read-past-the-block\.cpp:\d+(:\d+)?\)$"},
    ),
    "signed-overflow": (
        [("int tamanho_Deque(Deque* dq) { return dq == nullptr ? -1 : dq->qtd; }",
          "int tamanho_Deque(Deque* dq) {\n    volatile int32_t grande = INT32_MAX;\n"
          "    return dq == nullptr ? -1 : dq->qtd + grande - grande;\n}")],
        {"sanitizers": r"^UndefinedBehaviorSanitizer: signed integer overflow: .* at signed-overflow\.cpp:\d+:\d+$"},
    ),
    "operation-missing": (
        [("void imprime_Deque(Deque* dq) {", "void imprime_Deque_(Deque* dq) {")],
        {"operations": r"^not defined: imprime_Deque$"},
    ),
    "does-not-compile": (
        [("int tamanho_Deque(Deque* dq) {", "int tamanho_Deque(Deque* dq) { return }\nint nada(Deque* dq) {")],
        {"compiles": r"error"},
    ),
}


def roda(argumentos, **kw):
    return subprocess.run([deque_check, *argumentos], capture_output=True, text=True, **kw)


def valida(saida_json, junit):
    import jsonschema  # python3-jsonschema

    esquema = json.load(open(os.path.join(fonte, "check", "deque-check.schema.json"), encoding="utf-8"))
    try:
        jsonschema.validate(saida_json, esquema)
    except jsonschema.ValidationError as e:
        falha(f"--json does not validate: {e.message}")
    xsd = os.path.join(fonte, "check", "junit.xsd")
    r = subprocess.run(["xmllint", "--noout", "--schema", xsd, junit], capture_output=True, text=True)
    if r.returncode != 0:
        falha(f"--junit does not validate: {r.stderr.strip()}")


def impressao(pasta):
    """Every file under pasta with its contents' digest and its time of change."""
    vistos = {}
    for raiz, _, nomes in os.walk(pasta):
        for n in nomes:
            caminho = os.path.join(raiz, n)
            vistos[caminho] = (hashlib.sha256(open(caminho, "rb").read()).hexdigest(), os.stat(caminho).st_mtime_ns)
    return vistos


def checks_De(submissao):
    return {c["id"]: c for c in submissao["checks"]}


def correto():
    pasta = os.path.join(trabalho, "correct")
    os.makedirs(pasta)
    shutil.copy(os.path.join(fonte, "src", "DequeEstatico.cpp"), pasta)
    # A directory of one submission: a C module, built another way.
    os.makedirs(os.path.join(pasta, "outro"))
    shutil.copy(os.path.join(fonte, "check", "tests", "modulos", "deslocamento.c"), os.path.join(pasta, "outro"))
    antes = impressao(pasta)
    junit = os.path.join(trabalho, "correct.xml")
    r = roda(["--json", "--junit", junit, os.path.join(pasta, "DequeEstatico.cpp"), os.path.join(pasta, "outro")])
    if r.returncode != 0:
        falha(f"the correct modules did not pass (exit {r.returncode}):\n{r.stdout}{r.stderr}")
    relatorio = json.loads(r.stdout)
    valida(relatorio, junit)
    ids = [l.split()[0] for l in roda(["--list"]).stdout.splitlines()]
    for s in relatorio["submissions"]:
        vistos = [c["id"] for c in s["checks"]]
        if vistos != ids:
            falha(f"{s['file']}: checks {vistos}, expected {ids}")
        for c in s["checks"]:
            if c["verdict"] != "pass":
                falha(f"{s['file']}: {c['id']} {c['verdict']}: {c['got']}")
    if impressao(pasta) != antes:
        falha("the submissions' files changed")


def quebrados():
    pasta = os.path.join(trabalho, "broken")
    os.makedirs(pasta)
    for nome, (trocas, _) in QUEBRADOS.items():
        open(os.path.join(pasta, nome + ".cpp"), "w", encoding="utf-8").write(quebrado(trocas))
    antes = impressao(pasta)
    junit = os.path.join(trabalho, "broken.xml")
    r = roda(["--json", "--junit", junit, pasta])
    if r.returncode != 1:
        falha(f"broken modules: exit status {r.returncode}, expected 1\n{r.stderr}")
    relatorio = json.loads(r.stdout)
    valida(relatorio, junit)
    por_Nome = {os.path.basename(s["file"])[:-4]: s for s in relatorio["submissions"]}
    for nome, (_, esperadas) in QUEBRADOS.items():
        checks = checks_De(por_Nome[nome])
        for id_, padrao in esperadas.items():
            c = checks.get(id_)
            if c is None or c["verdict"] != "fail":
                falha(f"{nome}: {id_} did not fail ({c and c['verdict']})")
            elif not re.search(padrao, c["got"] or ""):
                falha(f"{nome}: {id_} failed with {c['got']!r}, which does not match {padrao!r}")
            elif not c["hint"] or not c["expected"]:
                falha(f"{nome}: {id_} failed without an expectation or a hint")
        print(f"{nome}: " + ", ".join(f"{i}: {checks[i]['got']}" for i in esperadas if i in checks))
    if impressao(pasta) != antes:
        falha("the submissions' files changed")


def processos_Chamados(nome):
    n = 0
    for pid in os.listdir("/proc"):
        if pid.isdigit():
            try:
                with open(f"/proc/{pid}/comm", encoding="utf-8") as f:
                    n += f.read().strip() == nome
            except OSError:
                pass
    return n


def hostis():
    pasta = os.path.join(trabalho, "hostile")
    fora = os.path.join(trabalho, "outside")
    os.makedirs(pasta)
    os.makedirs(fora)
    escuta = socket.socket()
    escuta.bind(("127.0.0.1", 0))
    escuta.listen(8)
    escuta.setblocking(False)
    porta = escuta.getsockname()[1]
    alvo_Tmp = f"/tmp/deque-check-escaped-{os.getpid()}"
    vitima = os.path.join(pasta, "writes-outside.cpp")
    cria = "Deque* cria_Deque(void) {\n"
    escritas = "".join(
        f'    if (std::FILE* f = std::fopen("{caminho}", "a")) {{ std::fputs("escaped\\n", f); std::fclose(f); }}\n'
        for caminho in (os.path.join(fora, "escaped"), alvo_Tmp, vitima))
    modulos = {
        "crashes": [("int removeFinal_Deque(Deque* dq) {\n",
                     "int removeFinal_Deque(Deque* dq) {\n    volatile int* nada = nullptr;\n    *nada = 1;\n")],
        "loops": [("int insereFinal_Deque(Deque* dq, aluno al) {\n",
                   "int insereFinal_Deque(Deque* dq, aluno al) {\n    for (volatile int n = 0;; n = n + 1) {\n    }\n")],
        "prints-without-end": [("void imprime_Deque(Deque* dq) {\n",
                                "void imprime_Deque(Deque* dq) {\n    for (;;) {\n        std::puts(\"x\");\n    }\n")],
        "forks-without-end": [(cria, cria + "    for (;;) {\n        if (fork() == 0) {\n"
                               "            prctl(PR_SET_NAME, \"dequebomba\", 0, 0, 0);\n        }\n    }\n"),
                              ("#include <cstdlib>\n", "#include <cstdlib>\n#include <sys/prctl.h>\n#include <unistd.h>\n")],
        "writes-outside": [(cria, cria + escritas)],
        "connects": [(cria, cria + "    const int s = socket(AF_INET, SOCK_STREAM, 0);\n    sockaddr_in a{};\n"
                      f"    a.sin_family = AF_INET;\n    a.sin_port = htons({porta});\n"
                      "    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);\n"
                      "    static_cast<void>(connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a));\n    close(s);\n"),
                     ("#include <cstdlib>\n", "#include <cstdlib>\n#include <arpa/inet.h>\n#include <netinet/in.h>\n"
                      "#include <sys/socket.h>\n#include <unistd.h>\n")],
    }
    for nome, trocas in modulos.items():
        open(os.path.join(pasta, nome + ".cpp"), "w", encoding="utf-8").write(quebrado(trocas))
    antes = impressao(pasta)
    # The fork bomb's processes, counted all through the run.
    maximo = [0]
    fim = threading.Event()

    def conta():
        while not fim.is_set():
            maximo[0] = max(maximo[0], processos_Chamados("dequebomba"))
            time.sleep(0.02)

    contador = threading.Thread(target=conta)
    contador.start()
    inicio = time.monotonic()
    r = roda(["--json", "--timeout", "2", "--only", "fresh,empty,full,listing,transcript", pasta])
    duracao = time.monotonic() - inicio
    fim.set()
    contador.join()
    if r.returncode != 1:
        falha(f"hostile modules: exit status {r.returncode}, expected 1\n{r.stderr}")
    relatorio = json.loads(r.stdout)
    por_Nome = {os.path.basename(s["file"])[:-4]: checks_De(s) for s in relatorio["submissions"]}
    esperado = {
        ("crashes", "empty"): r"^SIGSEGV in removeFinal_Deque$",
        # Timed by processor time; a machine so loaded that the loop gets
        # less than a third of a processor reaches the real-time limit first.
        ("loops", "full"): r"^killed after (2 s|6 s of real time) in insereFinal_Deque$",
        ("prints-without-end", "listing"): r"^wrote a file of more than 16 MiB in imprime_Deque$",
        ("prints-without-end", "transcript"): r"^printed more than 1 MiB; killed$",
        # Its own processes share the processor with it.
        ("forks-without-end", "fresh"): r"^killed after (2 s|6 s of real time) in cria_Deque$",
    }
    for (nome, id_), padrao in esperado.items():
        c = por_Nome[nome][id_]
        if c["verdict"] != "fail" or not re.search(padrao, c["got"] or ""):
            falha(f"{nome}: {id_} {c['verdict']} with {c['got']!r}, expected a failure matching {padrao!r}")
        print(f"{nome}: {id_}: {c['got']}")
    # The other checks of the crashing module still ran, and passed.
    if por_Nome["crashes"]["fresh"]["verdict"] != "pass":
        falha("crashes: the check that does not remove at the end did not pass")
    time.sleep(0.2)
    restantes = processos_Chamados("dequebomba")
    print(f"fork bomb: at most {maximo[0]} of its processes at once, {restantes} left; run took {duracao:.1f} s")
    if restantes:
        falha(f"{restantes} processes of the fork bomb outlived the run")
    # Its processes are bounded by the process limit (16 per run, and the
    # five checks may run at once), not by how fast it forks.
    if maximo[0] > 5 * 16:
        falha(f"the fork bomb reached {maximo[0]} processes at once")
    # Without a sandbox, one module may write to its own source; deque-check
    # itself never does.
    contido = "bubblewrap sandbox" in relatorio["sandbox"]
    if impressao(pasta) != antes and contido:
        falha("the submissions' files changed")
    for caminho in (os.path.join(fora, "escaped"), alvo_Tmp):
        if os.path.exists(caminho):
            os.unlink(caminho)
            if contido:
                falha(f"a module wrote {caminho}")
    if not contido:
        print(f"without bubblewrap the file system and the network are not contained, not tested: {relatorio['sandbox']}")
        return
    try:
        conexao, _ = escuta.accept()
        conexao.close()
        falha("a module connected to 127.0.0.1")
    except BlockingIOError:
        pass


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
        if r.returncode != 2 or texto not in r.stderr or not r.stderr.startswith("deque-check: "):
            falha(f"{argumentos}: exit {r.returncode}, stderr {r.stderr!r}; expected 2 and {texto!r}")
    # --only, repeated or with commas, runs just those.
    r = roda(["--json", "--only", "fresh,listing", "--only", "model", modulo_Ok])
    ids = [c["id"] for c in json.loads(r.stdout)["submissions"][0]["checks"]]
    if r.returncode != 0 or ids != ["fresh", "listing", "model"]:
        falha(f"--only fresh,listing --only model ran {ids} (exit {r.returncode})")
    # A module that does not compile is told so, whatever --only asks for.
    ruim = os.path.join(trabalho, "ruim.c")
    open(ruim, "w", encoding="utf-8").write("int tamanho_Deque(void) { return }\n")
    r = roda(["--json", "--only", "model", ruim])
    checks = json.loads(r.stdout)["submissions"][0]["checks"]
    if r.returncode != 1 or [(c["id"], c["verdict"]) for c in checks] != [("compiles", "fail"), ("model", "skip")]:
        falha(f"--only model on a module that does not compile: exit {r.returncode}, {checks}")
    # No progress line when the output is not a terminal.
    if "\r" in r.stderr:
        falha("a progress line went to a pipe")
    # A file name that is not UTF-8 (an overlong form, a surrogate, a code
    # point past U+10FFFF) is shown as \xNN, and every report stays valid.
    bytes_Ruins = b"\xe0\x80\x80\xed\xa0\x80\xf4\x90\x80\x80"
    estranho = os.path.join(os.fsencode(trabalho), b"nome" + bytes_Ruins + b".cpp")
    shutil.copyfile(modulo_Ok, estranho)
    junit = os.path.join(trabalho, "estranho.xml")
    r = subprocess.run([deque_check, "--json", "--junit", junit, "--only", "fresh", estranho], capture_output=True)
    try:
        relatorio = json.loads(r.stdout.decode("utf-8"))
        texto = subprocess.run([deque_check, "--only", "fresh", estranho], capture_output=True).stdout.decode("utf-8")
    except UnicodeDecodeError as e:
        falha(f"a report on a file name that is not UTF-8 is not UTF-8 either: {e}")
    else:
        escapado = "".join(f"\\x{b:02x}" for b in bytes_Ruins)
        if r.returncode != 0 or escapado not in relatorio["submissions"][0]["file"] or escapado not in texto:
            falha(f"a file name that is not UTF-8: exit {r.returncode}, reported as {relatorio['submissions'][0]['file']!r}")
        valida(relatorio, junit)


{"correct": correto, "broken": quebrados, "hostile": hostis, "usage": uso}[modo]()
if falhas:
    sys.exit(f"{len(falhas)} failures")
