#!/usr/bin/env python3
"""deque-check's languages.

Usage: idiomas.py catalog WORK_DIR PO_DIR XGETTEXT OPTION... -- SOURCE...
       idiomas.py portuguese DEQUE_CHECK SOURCE_DIR WORK_DIR

catalog: every text the sources give tr or trf is in the template and
translated in each language's catalog, none fuzzy, none left over, with the
same placeholders as the English.

portuguese: a run chosen by LANG=pt_BR.UTF-8, and one by --lang pt where the
C library has no Portuguese locale, speak Portuguese, a correct module's
report and a broken one's alike, while the JSON keeps its keys, ids and
verdicts; the other locales speak English, and so does a copy of the
program without its catalog, saying so when --lang pt asked for Portuguese.
"""
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comum  # noqa: E402
from comum import checks_De, falha, relatorio, valida  # noqa: E402


def entradas(caminho):
    """The catalog's entries but the header and the obsolete ones: msgid to
    (msgstr, fuzzy)."""
    r = {}
    for bloco in open(caminho, encoding="utf-8").read().split("\n\n"):
        linhas = [l for l in bloco.strip("\n").split("\n") if l and not l.startswith("#~")]
        if not any(l.startswith("msgid") for l in linhas):
            continue
        fuzzy = any(l.startswith("#,") and "fuzzy" in l for l in linhas)
        partes = {"msgid": "", "msgstr": ""}
        atual = None
        for l in linhas:
            if l.startswith("#"):
                continue
            m = re.match(r'(msgid|msgstr) (".*")$', l)
            if m:
                atual = m.group(1)
                l = m.group(2)
            partes[atual] += json.loads(l)
        if partes["msgid"]:
            r[partes["msgid"]] = (partes["msgstr"], fuzzy)
    return r


def catalogo(trabalho, pasta_Po, xgettext, resto):
    separa = resto.index("--")
    opcoes, fontes = resto[:separa], resto[separa + 1:]
    os.makedirs(trabalho, exist_ok=True)
    novo = os.path.join(trabalho, "deque-check.pot")
    subprocess.run([xgettext, *opcoes, "-o", novo, *fontes], check=True)
    dos_Fontes = set(entradas(novo))
    if not dos_Fontes:
        falha("xgettext found no text in the sources")
    modelo = set(entradas(os.path.join(pasta_Po, "deque-check.pot")))
    for msgid in sorted(dos_Fontes - modelo):
        falha(f"deque-check.pot lacks {msgid!r} (build the deque-check-pot target)")
    for msgid in sorted(modelo - dos_Fontes):
        falha(f"deque-check.pot has {msgid!r}, which no source gives (build the deque-check-pot target)")
    linguas = sorted(f for f in os.listdir(pasta_Po) if f.endswith(".po"))
    if not linguas:
        falha(f"no catalog in {pasta_Po}")
    for nome in linguas:
        traduzidas = entradas(os.path.join(pasta_Po, nome))
        for msgid in sorted(dos_Fontes):
            msgstr, fuzzy = traduzidas.get(msgid, ("", False))
            if not msgstr:
                falha(f"{nome}: {msgid!r} is not translated")
            elif fuzzy:
                falha(f"{nome}: {msgid!r} is fuzzy")
            elif sorted(set(re.findall(r"\{\d+\}", msgid))) != sorted(set(re.findall(r"\{\d+\}", msgstr))):
                falha(f"{nome}: {msgstr!r} has other placeholders than {msgid!r}")
        for msgid in sorted(set(traduzidas) - dos_Fontes):
            falha(f"{nome}: {msgid!r} is no source's text any more")


def portugues():
    fonte, trabalho = comum.fonte, comum.trabalho
    # A class of two learners, each in a folder of their own.
    turma = os.path.join(trabalho, "turma")
    modulo = open(os.path.join(fonte, "src", "DequeEstatico.cpp"), encoding="utf-8").read()
    cheio = "qtd == CAPACIDADE_DEQUE"
    if cheio not in modulo:
        raise SystemExit(f"the project's module has no {cheio!r} to break")
    for aprendiz, texto in (("certo", modulo), ("cheio", modulo.replace(cheio, "qtd == CAPACIDADE_DEQUE + 1"))):
        os.makedirs(os.path.join(turma, aprendiz))
        open(os.path.join(turma, aprendiz, "DequeEstatico.cpp"), "w", encoding="utf-8").write(texto)
    # The environment but its language, which each run sets.
    base = {k: v for k, v in os.environ.items()
            if k not in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LOCPATH")}

    # Each run in the language its environment gives.
    def na_Lingua(argumentos, **env):
        return comum.roda(argumentos, env={**base, **env})

    so = ["--only", "fresh,full", "--steps", "200"]
    r = na_Lingua([*so, turma], LANG="pt_BR.UTF-8")
    texto = r.stdout.decode("utf-8")
    if r.returncode != 1:
        falha(f"LANG=pt_BR.UTF-8: exit status {r.returncode}, expected 1\n{r.stderr.decode()}")
    # With two submissions the report shows what failed, and the summary.
    for palavra in ("(C++, com o DequeEstatico.h do projeto)", "NÃO PASSOU     full        Cheio com dez: a décima",
                    "esperado: cabem dez registros",
                    "obtido:   depois de insereFinal x10: Deque_cheio retornou 0, o contrato diz 1",
                    "passou em: 1, não passou em: 1, não executadas: 0",
                    "não passou em", "passam em todas as verificações"):
        if palavra not in texto:
            falha(f"LANG=pt_BR.UTF-8: the report does not say {palavra!r}:\n{texto}")
    # The hint, the check's own or one from the fault found, in Portuguese too.
    dicas = [l for l in texto.split("\n") if l.startswith("        dica:     ")]
    if len(dicas) != 1 or " the " in dicas[0]:
        falha(f"LANG=pt_BR.UTF-8: no hint in Portuguese:\n{texto}")

    # A C library with no Portuguese locale, as a fresh system has: the
    # locales are looked for only where LOCPATH says, an empty directory.
    locais = os.path.join(trabalho, "locais")
    os.makedirs(locais)
    r = na_Lingua(["--lang", "pt", "--json", *so, turma], LANG="en_US.UTF-8", LOCPATH=locais)
    rel = relatorio(r)
    valida(rel, onde="--lang pt: ")
    vereditos = {aprendiz: checks_De(s)
                 for s in rel["submissions"] for aprendiz in ("certo", "cheio") if aprendiz in s["file"].split("/")}
    certo, quebrado = vereditos.get("certo", {}), vereditos.get("cheio", {})
    if [c["verdict"] for c in certo.values()] != ["pass", "pass"] or quebrado.get("full", {}).get("verdict") != "fail":
        falha(f"--lang pt: verdicts {vereditos}")
    elif quebrado["full"]["got"] != "depois de insereFinal x10: Deque_cheio retornou 0, o contrato diz 1" or \
            not certo["fresh"]["title"].startswith("Um deque novo"):
        falha(f"--lang pt: the JSON report is not in Portuguese: {quebrado['full']}")
    if not rel["sandbox"].startswith(("isolamento: ", "sem isolamento (")):
        falha(f"--lang pt: the guarantees line is not in Portuguese: {rel['sandbox']}")

    # The language as gettext would choose it, on the list of checks: the
    # first check's title, after its id and any other column.
    def primeiro_Titulo(*argumentos, **env):
        linha = na_Lingua(["--list", *argumentos], **env).stdout.decode("utf-8").split("\n")[0]
        return re.sub(r"^compiles\s+(\d+\s+)?", "", linha)

    portugues_ = "Compila como C ou C++"
    ingles = "Compiles as C or C++"
    for argumentos, env, esperado in (
            ((), {"LC_ALL": "pt_BR.UTF-8", "LANG": "en_US.UTF-8"}, portugues_),
            ((), {"LANG": "en_US.UTF-8", "LANGUAGE": "fr:pt_BR"}, portugues_),
            ((), {"LANG": "pt_BR.UTF-8", "LANGUAGE": "en"}, ingles),
            ((), {"LC_ALL": "C", "LANGUAGE": "pt"}, ingles),
            ((), {"LANG": "fr_FR.UTF-8"}, ingles),
            ((), {}, ingles),
            (("--lang", "en"), {"LANG": "pt_BR.UTF-8"}, ingles),
            (("--lang", "pt"), {"LC_ALL": "C"}, portugues_)):
        visto = primeiro_Titulo(*argumentos, **env)
        if visto != esperado:
            falha(f"{' '.join(argumentos)} {env}: --list begins {visto!r}, expected {esperado!r}")
    # A copy of the program with no catalog beside it, as a build without
    # gettext has: --lang pt (or --csv-for pt) says in one line that it
    # speaks English; the environment's choice falls back without a word.
    sem_Catalogo = os.path.join(trabalho, "sem-catalogo", "bin", "deque-check")
    os.makedirs(os.path.dirname(sem_Catalogo))
    shutil.copy2(comum.deque_check, sem_Catalogo)
    for argumentos, env, avisa in ((["--lang", "pt"], {"LC_ALL": "C"}, True), (["--csv-for", "pt"], {}, True),
                                   ([], {"LANG": "pt_BR.UTF-8"}, False)):
        r = subprocess.run([sem_Catalogo, *argumentos, "--list"], capture_output=True, env={**base, **env})
        erro = r.stderr.decode("utf-8")
        titulo = re.sub(r"^compiles\s+(\d+\s+)?", "", r.stdout.decode("utf-8").split("\n")[0])
        disse = erro.startswith(f"deque-check: {' '.join(argumentos)}: speaking English") and erro.count("\n") == 1
        if r.returncode != 0 or titulo != ingles or not (disse if avisa else erro == ""):
            falha(f"no catalog, {argumentos} {env}: exit {r.returncode}, --list begins {titulo!r}, stderr {erro!r}")

    r = na_Lingua(["--timeout", "x", turma], LANG="pt_BR.UTF-8")
    erro = r.stderr.decode("utf-8")
    if r.returncode != 2 or erro != "deque-check: --timeout aceita um número de pelo menos 1, não 'x'\n":
        falha(f"a usage error in Portuguese: exit {r.returncode}, {erro!r}")


if sys.argv[1] == "catalog":
    catalogo(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
elif sys.argv[1] == "portuguese":
    comum.inicia(*sys.argv[2:5])
    portugues()
else:
    raise SystemExit(__doc__)
comum.termina()
