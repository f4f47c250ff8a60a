#!/usr/bin/env python3
"""Tests deque-check's outputs for a class: the score, the gradebook (CSV),
each learner's feedback files, Gradescope's results, and the similar pairs.

Usage: notas.py DEQUE_CHECK SOURCE_DIR WORK_DIR class|usage|workflow|page|replay|spreadsheet

  class     a small class checked once with every output: the scores agree
            everywhere, the JSON and JUnit validate, the CSV reads back with
            its accents, no learner's files hold another's token, and copies
            and renamed copies are paired while a module written apart is not
  usage     --weights, its errors, and when the submissions are not compared
  workflow  the run steps of the GitHub workflow in docs/ that use
            deque-check, run here on a sample repository
  page      a learner's HTML feedback in Chromium with axe-core, at a phone's
            and a desktop's width (needs node, chromium and the web page's
            test tools: DEQUE_NODE, CHROMIUM, DEQUE_FERRAMENTAS)
  replay    a broken module's feedback links its failures into the web page
            (deque.html#chamadas=...): the calls are the check's, with the
            module's answers, the page is copied beside the feedback, a
            sequence that cannot be a link says why, and a deque-check that
            has no page says so in place of the link
  spreadsheet
            the gradebook for a spreadsheet under pt-BR (--csv-for pt) and
            RFC 4180's, read back, and then opened by LibreOffice (soffice,
            with a profile of its own) under pt-BR as the README says: the
            accents as written, the scores numbers

Each run works in its own directory and names its learners with a token of
its own, so that two runs of the suite on one machine see only their own.
"""
import base64
import csv
import html
import io
import json
import os
import pathlib
import re
import secrets
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modulos  # noqa: E402
import comum  # noqa: E402
from comum import falha, relatorio, roda, valida  # noqa: E402

modo = comum.prologo(__doc__)
deque_check, fonte, trabalho = comum.deque_check, comum.fonte, comum.trabalho


def renomeado(modulo):
    """The module as a learner who copied it would hand it in: every name of
    its own changed, its comments gone, its layout another."""
    sem_Comentarios = re.sub(r"//[^\n]*", "", re.sub(r"/\*.*?\*/", "", modulo, flags=re.S))
    trocas = {"inicio": "frente", "final": "tras", "qtd": "contagem", "dados": "itens", "dq": "fila",
              "al": "registro", "avanca": "proximo", "recua": "anterior", "slot": "posicao", "i": "k"}
    texto = re.sub(r"\b(" + "|".join(trocas) + r")\b", lambda m: trocas[m.group(1)], sem_Comentarios)
    linhas = [l.strip() for l in texto.splitlines() if l.strip()]
    return "\n".join("\t" * (n % 3) + l for n, l in enumerate(linhas)) + "\n"


def turma():
    """Eight learners: a correct module, an identical copy, a renamed copy,
    a correct module written apart in C, one with a fault, one that does not
    compile (its name and its compiler message carrying this run's token),
    and two whose names give the same file name."""
    token = "tk" + secrets.token_hex(6)
    pasta = os.path.join(trabalho, "turma")
    os.makedirs(pasta)
    m = modulos.do_Projeto(fonte)
    nome_Quebrado, (trocas, _) = next(iter(modulos.QUEBRADOS.items()))
    quebrado = f"=dora<i>{nome_Quebrado}"
    arquivos = {
        "ana.cpp": m,
        "carla.cpp": m,
        "bruno.cpp": renomeado(m),
        "joão.c": open(os.path.join(fonte, "check", "tests", "modulos", "deslocamento.c"), encoding="utf-8").read(),
        quebrado + ".cpp": modulos.quebrado(m, trocas),
        f"zé-{token}.c": f"#error {token}\n",
        "x:y.c": "int x(\n",
        "x?y.c": "int y(\n",
    }
    # One folder per learner, as a course platform exports a class.
    for nome, texto in arquivos.items():
        aprendiz, extensao = os.path.splitext(nome)
        os.makedirs(os.path.join(pasta, aprendiz))
        open(os.path.join(pasta, aprendiz, "DequeEstatico" + extensao), "w", encoding="utf-8").write(texto)
    return pasta, token, quebrado


def precisa(programa, pacote):
    if not shutil.which(programa):
        print(f"NOTICE: {programa} not found, so this test is skipped: apt-get install {pacote}")
        sys.exit(77)


def classe():
    precisa("sim_c", "similarity-tester")
    pasta, token, quebrado = turma()
    saidas = {n: os.path.join(trabalho, n) for n in ("junit.xml", "notas.csv", "retorno", "gradescope")}
    r = roda(["--json", "--steps", "2000", "--junit", saidas["junit.xml"], "--csv", saidas["notas.csv"],
              "--feedback", saidas["retorno"], "--gradescope", saidas["gradescope"], pasta])
    if r.returncode != 1:
        falha(f"the class: exit {r.returncode}, expected 1\n{r.stderr.decode()}")
    rel = relatorio(r)
    valida(rel, saidas["junit.xml"])
    notas = {s["learner"]: s["score"] for s in rel["submissions"]}
    vereditos = {s["learner"]: {c["id"]: c["verdict"] for c in s["checks"]} for s in rel["submissions"]}
    esperadas = {"ana": 100, "carla": 100, "bruno": 100, "joão": 100, f"zé-{token}": 0, "x:y": 0, "x?y-2": 0}
    for aprendiz, nota in esperadas.items():
        if notas.get(aprendiz) != nota:
            falha(f"{aprendiz}: score {notas.get(aprendiz)}, expected {nota}")
    if not 0 < notas.get(quebrado, 0) < 100:
        falha(f"{quebrado}: score {notas.get(quebrado)}, expected between 0 and 100")
    for s in rel["submissions"]:
        pontos = sum(c["points"] for c in s["checks"])
        maximo = sum(c["max_points"] for c in s["checks"])
        if abs(pontos - s["score"]) > 0.1 or abs(maximo - 100) > 0.1:
            falha(f"{s['learner']}: its checks' points add up to {pontos} of {maximo}, its score is {s['score']}")

    # JUnit: the score of each suite.
    for suite in ET.parse(saidas["junit.xml"]).getroot().findall("testsuite"):
        dados = {p.get("name"): p.get("value") for p in suite.iter("property")}
        if float(dados["score"]) != notas.get(dados["learner"]):
            falha(f"JUnit: {dados['learner']} scores {dados['score']}, JSON {notas.get(dados['learner'])}")

    # The CSV: UTF-8 with its mark, every row a learner, the score a number.
    bruto = open(saidas["notas.csv"], "rb").read()
    if not bruto.startswith(b"\xef\xbb\xbf") or b"\r\n" not in bruto:
        falha("the CSV does not start with UTF-8's byte order mark or does not end its lines with CRLF")
    linhas = list(csv.reader(io.StringIO(bruto.decode("utf-8-sig"), newline="")))
    cabeca, corpo = linhas[0], linhas[1:]
    if cabeca[:2] != ["learner", "score"] or len(corpo) != len(rel["submissions"]):
        falha(f"the CSV: header {cabeca}, {len(corpo)} rows for {len(rel['submissions'])} learners")
    por_Aprendiz = {}
    for linha in corpo:
        nome = linha[0][1:] if linha[0].startswith("'") else linha[0]
        por_Aprendiz[nome] = dict(zip(cabeca, linha))
        if re.match(r"^[=+\-@\t\r]", linha[0]) or any(re.match(r"^[=+\-@]", c) for c in linha[2:]):
            falha(f"the CSV: a field starts as a formula would: {linha}")
    if "joão" not in por_Aprendiz or quebrado not in por_Aprendiz:
        falha(f"the CSV lost a name's accent or its formula guard: {sorted(por_Aprendiz)}")
    for aprendiz, nota in notas.items():
        linha = por_Aprendiz.get(aprendiz, {})
        if not re.fullmatch(r"\d+(\.\d+)?", linha.get("score", "")) or float(linha["score"]) != nota:
            falha(f"the CSV: {aprendiz} scores {linha.get('score')!r}, JSON {nota}")
        for id_, veredito in vereditos[aprendiz].items():
            if linha.get(id_) != veredito:
                falha(f"the CSV: {aprendiz}'s {id_} is {linha.get(id_)!r}, JSON {veredito!r}")
        primeira = linha.get("first failure", "")
        if (nota == 100) != (primeira == ""):
            falha(f"the CSV: {aprendiz} scores {nota} with first failure {primeira!r}")

    # Gradescope and the feedback files: one of each per learner, by a safe
    # name, the same score, and nothing of another learner's.
    nomes = sorted(os.listdir(saidas["gradescope"]))
    # index.html is the class's page; deque.html, where the build made it,
    # the web page that the failures' links open.
    retornos = sorted(n for n in os.listdir(saidas["retorno"]) if n not in ("index.html", "deque.html"))
    for n in nomes + retornos:
        if n.startswith(".") or any(c in n for c in "/\\<>:\"|?*") or any(ord(c) < 32 for c in n):
            falha(f"an unsafe file name: {n!r}")
    if len(nomes) != len(notas) or len(retornos) != 2 * len(notas):
        falha(f"{len(nomes)} Gradescope files and {len(retornos)} feedback files for {len(notas)} learners")
    textos = {}
    for n in retornos:
        textos[n] = open(os.path.join(saidas["retorno"], n), encoding="utf-8").read()
    for n in nomes:
        g = json.load(open(os.path.join(saidas["gradescope"], n), encoding="utf-8"))
        tronco = n[:-len(".json")]
        txt, html = textos.get(tronco + ".txt", ""), textos.get(tronco + ".html", "")
        m_Txt = re.search(r"score: ([\d.]+) of 100", txt)
        m_Html = re.search(r"Score: ([\d.]+) of 100", html)
        if not m_Txt or not m_Html or float(m_Txt[1]) != g["score"] or float(m_Html[1]) != g["score"]:
            falha(f"{tronco}: Gradescope {g['score']}, text {m_Txt and m_Txt[1]}, HTML {m_Html and m_Html[1]}")
        for t in g["tests"]:
            id_ = t["name"].split(":")[0]
            if f"{id_}: {t['score']:g} of {t['max_score']:g} points" not in html:
                falha(f"{tronco}: the page does not give {id_} its {t['score']:g} of {t['max_score']:g} points")
        if g["score"] not in notas.values():
            falha(f"{tronco}: Gradescope's score {g['score']} is no learner's")
        if abs(sum(t["max_score"] for t in g["tests"]) - 100) > 0.1 or any(
                t["status"] not in ("passed", "failed") or t["score"] > t["max_score"] for t in g["tests"]):
            falha(f"{tronco}: Gradescope's tests do not add up to 100 or have a bad status: {g['tests']}")
        if abs(sum(t["score"] for t in g["tests"]) - g["score"]) > 0.1:
            falha(f"{tronco}: Gradescope's tests add up to {sum(t['score'] for t in g['tests'])}, not {g['score']}")
    if {"x_y.json", "x_y-2.json"} - set(nomes):
        falha(f"two learners with the same safe name do not get a file each: {nomes}")
    # Their names made unique as the files are, and said in both rows.
    notas_Do_Nome = {s["learner"]: s["notes"] for s in rel["submissions"]}
    if not notas_Do_Nome.get("x:y") or not any("x?y-2" in n for n in notas_Do_Nome.get("x?y-2", [])) or \
            "x?y-2" not in por_Aprendiz.get("x?y-2", {}).get("notes", ""):
        falha(f"two learners with the same safe name are not told apart: {notas_Do_Nome}")
    for n, texto in textos.items():
        dele = n.startswith("zé-")
        if (token in texto) != dele:
            falha(f"{n}: {'lacks its own' if dele else 'holds another learner'}'s token")
        for sujo in (pasta, trabalho, "/box/", "/prog/", "/tmp/deque-check."):
            if sujo in texto:
                falha(f"{n}: names a path outside the learner's folder: {sujo}")
        for outro in ("ana", "bruno", "carla", "joão"):
            if outro in texto and not n.startswith(outro + "."):
                falha(f"{n}: names another learner, {outro}")
        if n.endswith(".html") and ("<script" in texto or "<i>" in texto or "http" in texto.lower()):
            falha(f"{n}: holds a script, an unescaped name or a link out")
        # A page starts with what failed, and folds what passed.
        if n.endswith(".html") and ('class="v fail"' in texto and not
                                    texto.find("What to fix") < texto.find("<h2>Checks</h2>") < texto.find('class="v fail"')
                                    or 'class="v pass"' in texto and not
                                    -1 < texto.find("<details>") < texto.find('class="v pass"')):
            falha(f"{n}: does not start with what failed, or does not fold what passed")

    # The class's page and figures: the scores' bands, and each learner's
    # page linked from it.
    figuras = rel["class"]
    if figuras["learners"] != 8 or figuras["histogram"][0] != 3 or figuras["histogram"][10] != 4 or \
            sum(figuras["histogram"]) != 8 or not any(sorted(f["learners"]) == ["x:y", "x?y-2", f"zé-{token}"] for f in figuras["faults"]):
        falha(f"the class's figures: {figuras}")
    indice = open(os.path.join(saidas["retorno"], "index.html"), encoding="utf-8").read()
    for n in retornos:
        if n.endswith(".html") and f'href="{urllib.parse.quote(n, safe="")}"' not in indice:
            falha(f"the class's page does not link {n}")

    # Similar pairs: the copies, and not the module written apart; as a
    # group, the three of them.
    if not any({"ana", "bruno", "carla"} <= set(g) and "joão" not in g for g in figuras["groups"] or []):
        falha(f"the copies are not one group: {figuras['groups']}")
    pares = {frozenset(p["learners"]): p["likeness"] for p in rel["similar"] or []}
    for a, b in (("ana", "carla"), ("ana", "bruno"), ("bruno", "carla")):
        if pares.get(frozenset((a, b)), 0) < 70:
            falha(f"{a} and {b} are not listed as similar: {pares}")
    if any("joão" in p for p in pares):
        falha(f"joão's module, written apart, is listed as similar: {pares}")
    texto = roda(["--steps", "200", "--only", "compiles", pasta]).stdout.decode()
    if not re.search(r"1?\d\d % alike: [^\n]*\bana\b[^\n]*\bcarla\b", texto):
        falha(f"the text report does not list the similar pairs:\n{texto}")


def uso():
    modulo_Ok = os.path.join(fonte, "src", "DequeEstatico.cpp")
    # The manual page's table of weights is the program's, for every check
    # the program has.
    pagina = open(os.path.join(fonte, "docs", "deque-check.1"), encoding="utf-8").read()
    tabela = re.search(r"\.ta [^\n]*\n(.*?)\n\.fi", pagina, re.S)
    no_Manual = {l.split("\t")[0].replace("\\-", "-"): int(l.split("\t")[1]) for l in tabela[1].splitlines()} if tabela else {}
    listados = {l.split()[0]: int(l.split()[1]) for l in roda(["--list"]).stdout.decode().splitlines()}
    if sum(no_Manual.values()) != 100 or any(no_Manual.get(i) != p for i, p in listados.items()):
        falha(f"the manual page's weights {no_Manual} are not --list's {listados}, or do not add up to 100")
    # The manual page lists the names of the policy's tables, as the source
    # holds them.
    politica = open(os.path.join(fonte, "check", "permitidos.cpp"), encoding="utf-8").read()
    # Each name a word of its own, or a line of its own.
    linhas_Da_Pagina = pagina.replace("\\-", "-").splitlines()
    listados_Na_Pagina = set(linhas_Da_Pagina) | {p for l in linhas_Da_Pagina for p in l.split()}
    for tabela_Da_Politica in ("PERMITIDAS", "PREFIXOS_CXX", "RESERVADAS"):
        corpo = re.search(tabela_Da_Politica + r"\[\] = \{(.*?)\};", politica, re.S)
        nomes = re.findall(r'"((?:[^"\\]|\\.)*)"', re.sub(r'"\s*\n\s*"', "", re.sub(r"//[^\n]*", "", corpo[1]))) if corpo else []
        ausentes = [n for n in nomes if n not in listados_Na_Pagina]
        if not nomes or ausentes:
            falha(f"the manual page does not list {tabela_Da_Politica}'s {ausentes or 'names'}")
    for pesos, texto in (("nothing=3", "no check 'nothing'"), ("model=x", "model needs a whole number"),
                         ("model=-1", "needs a whole number"), ("model=1001", "needs a whole number"),
                         ("model", "needs a whole number"), ("compiles=0", "weigh 0")):
        argumentos = ["--weights", pesos] + (["--only", "compiles"] if pesos == "compiles=0" else []) + [modulo_Ok]
        r = roda(argumentos)
        erro = r.stderr.decode()
        if r.returncode != 2 or texto not in erro or not erro.startswith("deque-check: ") or erro.count("\n") != 1:
            falha(f"--weights {pesos}: exit {r.returncode}, stderr {erro!r}; expected 2 and one line with {texto!r}")
    # A module that compiles and defines nothing: compiles passes, operations
    # fails, and the weights say what that is worth.
    pasta = os.path.join(trabalho, "pesos")
    os.makedirs(pasta)
    nada = os.path.join(pasta, "nada.c")
    open(nada, "w").write("int nada;\n")
    outro = os.path.join(pasta, "outro.c")
    open(outro, "w").write("int outro;\n")
    # Without operations' weight, compiles' 5 points are all it earns of 95.
    for argumentos, nota in ((["--only", "compiles,operations"], 50),
                             (["--only", "compiles,operations", "--weights", "compiles=3,operations=1"], 75),
                             (["--weights", "operations=0"], 5.26)):
        rel = relatorio(roda(["--json", *argumentos, nada]))
        s = rel["submissions"][0]
        if abs(s["score"] - nota) > 0.01 or rel["similar"] is not None:
            falha(f"{argumentos}: score {s['score']}, expected {nota:.2f}, and no comparison for one module")
    # A class not compared: --no-similarity.
    r = roda(["--json", "--only", "compiles", "--no-similarity", nada, outro])
    if relatorio(r)["similar"] is not None:
        falha("--no-similarity: the submissions were compared")


def fluxo():
    """Every run step of the workflow that runs deque-check, or reads what it
    wrote, on a repository with a module that fails a check."""
    try:
        import yaml  # python3-yaml
    except ImportError:
        print("NOTICE: python3's yaml not found, so this test is skipped: apt-get install python3-yaml")
        sys.exit(77)
    fluxo_ = yaml.safe_load(open(os.path.join(fonte, "docs", "deque-check-workflow.yml"), encoding="utf-8"))
    passos = [p for tarefa in fluxo_["jobs"].values() for p in tarefa["steps"] if "run" in p]
    nossos = [p for p in passos if "deque-check" in p["run"] and "cmake" not in p["run"]]
    if len(nossos) < 2:
        falha(f"the workflow has no step that runs deque-check and one that shows its result: {passos}")
    area = os.path.join(trabalho, "area")
    repositorio = os.path.join(area, "submission")
    os.makedirs(repositorio)
    nome, (trocas, esperadas) = next(iter(modulos.QUEBRADOS.items()))
    open(os.path.join(repositorio, "DequeEstatico.cpp"), "w").write(modulos.quebrado(modulos.do_Projeto(fonte), trocas))
    resumo = os.path.join(trabalho, "summary.md")
    env = {**os.environ, "PATH": os.path.dirname(deque_check) + os.pathsep + os.environ["PATH"],
           "GITHUB_STEP_SUMMARY": resumo, "GITHUB_WORKSPACE": area, "RUNNER_TEMP": trabalho, "CI": "true",
           "GITHUB_OUTPUT": os.path.join(trabalho, "output")}
    codigos = []
    for p in nossos:
        r = subprocess.run(["bash", "-e", "-c", p["run"]], cwd=area, env=env, capture_output=True, text=True)
        codigos.append(r.returncode)
        print(f"step {p.get('name')!r}: exit {r.returncode}")
    if codigos[0] != 1 or any(c != 0 for c in codigos[1:]):
        falha(f"the steps ended {codigos}: expected the check to fail (1) and the rest to succeed")
    r = subprocess.run(["xmllint", "--noout", "--schema", os.path.join(fonte, "check", "junit.xsd"),
                        os.path.join(area, "deque-check.xml")], capture_output=True, text=True)
    if r.returncode != 0:
        falha(f"the workflow's JUnit file does not validate: {r.stderr[:2000]}")
    texto = open(resumo, encoding="utf-8").read() if os.path.exists(resumo) else ""
    print(texto)
    falhou = next(iter(esperadas))
    if not re.search(r"score [\d.]+ of 100", texto) or not re.search(rf"\| {falhou}: [^|]*\| FAIL \|", texto):
        falha(f"the summary does not show the score and the failed check {falhou}:\n{texto}")
    # The classroom's reporter reads a step's result: the checks, base64.
    saida = open(env["GITHUB_OUTPUT"], encoding="utf-8").read() if os.path.exists(env["GITHUB_OUTPUT"]) else ""
    m = re.search(r"^result=(\S+)$", saida, re.M)
    sala = json.loads(base64.b64decode(m[1])) if m else {}
    pontos = sum(t["score"] for t in sala.get("tests", []))
    if sala.get("max_score") != 100 or sala.get("status") != "fail" or not 0 < pontos < 100 or \
            not any(t["status"] == "fail" and t["name"].startswith(falhou + ":") for t in sala["tests"]):
        falha(f"the classroom's result is not the score with {falhou} failed: {saida[:500]!r}")
    retorno = os.path.join(area, "feedback")
    if not os.path.isdir(retorno) or not any(n.endswith(".html") for n in os.listdir(retorno)):
        falha("the workflow kept no feedback page")


def pagina():
    """A learner's HTML feedback, with a failure and an escaped name, in
    Chromium at both widths: axe-core finds nothing, nothing is wider than
    the screen."""
    node = os.environ.get("DEQUE_NODE", "")
    if not node or node.endswith("NOTFOUND") or os.environ.get("CHROMIUM", "NOTFOUND").endswith("NOTFOUND"):
        print("NOTICE: no node or no chromium, so the page test is skipped: apt-get install nodejs chromium")
        sys.exit(77)
    pasta = os.path.join(trabalho, "turma")
    os.makedirs(pasta)
    nome, (trocas, _) = next(iter(modulos.QUEBRADOS.items()))
    open(os.path.join(pasta, "Zoë <&> \"x\".cpp"), "w").write(modulos.quebrado(modulos.do_Projeto(fonte), trocas))
    open(os.path.join(pasta, "y.c"), "w").write("#error not a module\n")
    retorno = os.path.join(trabalho, "retorno")
    roda(["--steps", "2000", "--no-similarity", "--feedback", retorno, pasta])
    # deque.html is the web page the feedback links into, tested with the page.
    paginas = sorted(os.path.join(retorno, n) for n in os.listdir(retorno) if n.endswith(".html") and n != "deque.html")
    r = subprocess.run([node, os.path.join(fonte, "check", "tests", "retorno.mjs"), fonte, *paginas])
    if r.returncode == 77:
        sys.exit(77)
    if r.returncode != 0:
        falha(f"the feedback pages in Chromium: exit {r.returncode}")


def celulas(fods):
    """The rows of a flat OpenDocument spreadsheet: each cell as its value
    type (float, string...) and its value, a number or the text."""
    ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
          "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
          "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
    chave = lambda prefixo, nome: "{" + ns[prefixo] + "}" + nome
    linhas = []
    for linha in ET.parse(fods).getroot().iter(chave("table", "table-row")):
        cels = []
        for c in linha.findall("table:table-cell", ns):
            tipo = c.get(chave("office", "value-type"), "")
            texto = "\n".join("".join(p.itertext()) for p in c.findall("text:p", ns))
            valor = float(c.get(chave("office", "value"))) if tipo == "float" else texto
            cels += [(tipo, valor)] * int(c.get(chave("table", "number-columns-repeated"), "1"))
        while cels and cels[-1] == ("", ""):
            cels.pop()
        if cels:
            linhas.append(cels)
    return linhas


def planilha_():
    pasta = os.path.join(trabalho, "turma")
    m = modulos.do_Projeto(fonte)
    trocas, _ = modulos.QUEBRADOS["eleventh-insertion-accepted"]
    for aprendiz, texto in (("joão", m), ("zé", modulos.quebrado(m, trocas))):
        os.makedirs(os.path.join(pasta, aprendiz))
        open(os.path.join(pasta, aprendiz, "DequeEstatico.cpp"), "w", encoding="utf-8").write(texto)
    # Three checks of one weight: zé, who fails one, scores two thirds.
    so = ["--steps", "200", "--no-similarity", "--only", "compiles,operations,full",
          "--weights", "compiles=1,operations=1,full=1"]
    cabeca = ["aluno", "nota", "compiles", "operations", "full", "primeira falha"]
    # --csv-for pt speaks Portuguese by itself; the default, in Portuguese
    # too, keeps RFC 4180's comma, point and verdicts; --lang over
    # --csv-for gives that language's words in the sheet's format.
    ingles = ["learner", "score", *cabeca[2:5], "first failure"]
    casos = (("notas-pt.csv", ["--csv-for", "pt"], ";", cabeca, [["joão", "100", "passou", "passou", "passou", ""],
                                                                ["zé", "66,67", "passou", "passou", "não passou"]]),
             ("notas.csv", ["--lang", "pt"], ",", cabeca, [["joão", "100", "pass", "pass", "pass", ""],
                                                          ["zé", "66.67", "pass", "pass", "fail"]]),
             ("grades-pt.csv", ["--lang", "en", "--csv-for", "pt"], ";", ingles,
              [["joão", "100", "pass", "pass", "pass", ""], ["zé", "66,67", "pass", "pass", "fail"]]))
    for nome, argumentos, separador, cabeca_, esperadas in casos:
        caminho = os.path.join(trabalho, nome)
        r = roda([*so, *argumentos, "--csv", caminho, pasta])
        bruto = open(caminho, "rb").read() if os.path.exists(caminho) else b""
        if r.returncode != 1 or not bruto.startswith(b"\xef\xbb\xbf") or bruto.count(b"\r\n") != 3:
            falha(f"{argumentos}: exit {r.returncode}, expected 1, and a gradebook of three CRLF lines after "
                  f"UTF-8's byte order mark: {bruto[:300]!r}\n{r.stderr.decode()}")
            continue
        linhas = list(csv.reader(io.StringIO(bruto.decode("utf-8-sig"), newline=""), delimiter=separador))
        vistas = [linhas[0]] + [l[:len(e)] for l, e in zip(linhas[1:], esperadas)]
        if vistas != [cabeca_, *esperadas] or not linhas[2][5].startswith("full: "):
            falha(f"{argumentos}: the gradebook reads {linhas}, expected {[cabeca_, *esperadas]}")
    for argumentos, texto in ((["--csv-for", "de", "--csv", "x.csv"], "--csv-for takes pt or en, not 'de'"),
                              (["--csv-for", "en"], "give --csv FILE too")):
        r = roda([*argumentos, pasta], cwd=trabalho)
        erro = r.stderr.decode()
        if r.returncode != 2 or texto not in erro or erro.count("\n") != 1:
            falha(f"{argumentos}: exit {r.returncode}, stderr {erro!r}; expected 2 and one line with {texto!r}")

    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if not soffice:
        print("NOTICE: soffice not found, so LibreOffice's reading of the gradebook is not tested: "
              "apt-get install libreoffice-calc-nogui")
        if not comum.falhas:
            sys.exit(77)
        return
    # LibreOffice under pt-BR (it takes its locale from LANG; the C library
    # needs none), with a profile of its own, so that it runs beside any
    # other LibreOffice, another run of this test's included. Its
    # import without options reads any CSV file in a legacy Western
    # charset, byte order mark and all, split at commas; its import dialog
    # takes UTF-8 from the mark, and the teacher picks the semicolon, as the
    # README says.
    proprio = tempfile.mkdtemp(prefix="deque-check-soffice-")
    env = {**os.environ, "LC_ALL": "pt_BR.UTF-8", "LANG": "pt_BR.UTF-8", "LANGUAGE": "pt_BR",
           "HOME": os.path.join(proprio, "casa")}
    perfil = "-env:UserInstallation=" + pathlib.Path(proprio, "perfil").as_uri()
    saida = os.path.join(trabalho, "lida")
    planilha = os.path.join(trabalho, "notas-pt.csv")
    # Semicolon (59), quotes (34), UTF-8 (76), from line 1, the locale's language.
    filtro = "--infilter=Text - txt - csv (StarCalc):59,34,76,1"
    try:
        r = subprocess.run([soffice, perfil, "--headless", "--norestore", filtro, "--convert-to", "fods",
                            "--outdir", saida, planilha],
                           env=env, capture_output=True, text=True, timeout=280)
    finally:
        shutil.rmtree(proprio, ignore_errors=True)
    lida = os.path.join(saida, "notas-pt.fods")
    if not os.path.exists(lida):
        falha(f"soffice did not convert the gradebook (exit {r.returncode}): {r.stdout}{r.stderr}"[:3000])
        return
    linhas = celulas(lida)
    vistas = [[v for _, v in l[:5]] for l in linhas]
    tipos = [l[1][0] if len(l) > 1 else "" for l in linhas[1:]]
    esperadas = [cabeca[:5], ["joão", 100, "passou", "passou", "passou"],
                 ["zé", 66.67, "passou", "passou", "não passou"]]
    if vistas != esperadas or tipos != ["float", "float"]:
        falha(f"LibreOffice under pt-BR reads the gradebook as {linhas}, expected {esperadas}, the scores numbers")


def chamadas_Do_Link(link):
    """The calls of a replay link, each as (name, record or None, answer),
    the texts decoded."""
    m = re.fullmatch(r"deque\.html#chamadas=([^#&]*)&lingua=(pt|en)", link)
    if not m:
        falha(f"not a replay link: {link!r}")
        return []
    lidas = []
    for chamada in m.group(1).split("~"):
        antes, resposta = chamada.split("!")
        nome, *registro = antes.split(",")
        decodifica = lambda campos: [urllib.parse.unquote(c, errors="strict") for c in campos]
        lidas.append((nome, decodifica(registro) or None, decodifica(resposta.split(",")) if resposta else []))
    return lidas


def links_Do_Html(texto):
    return [html.unescape(h) for h in re.findall(r'<a href="(deque\.html#[^"]*)"', texto)]


def anel():
    pasta = os.path.join(trabalho, "turma")
    os.makedirs(os.path.join(pasta, "ana"))
    m = modulos.do_Projeto(fonte)
    trocas, _ = modulos.QUEBRADOS["final-not-moved-on-removal"]
    open(os.path.join(pasta, "ana", "DequeEstatico.cpp"), "w").write(modulos.quebrado(m, trocas))
    # Her null-handle check's calls pass a null handle, which the page does not play.
    os.makedirs(os.path.join(pasta, "bia"))
    trocas = modulos.QUEBRADOS["missing-null-check"][0]
    open(os.path.join(pasta, "bia", "DequeEstatico.cpp"), "w").write(modulos.quebrado(m, trocas))
    # A page of its own, so that the test holds in a build without emscripten.
    pagina_Propria = os.path.join(trabalho, "pagina.html")
    open(pagina_Propria, "w").write("<!DOCTYPE html><title>ring</title>\n")
    retorno, repro = os.path.join(trabalho, "retorno"), os.path.join(trabalho, "repro")
    argumentos = ["--json", "--steps", "2000", "--no-similarity", "--only", "model,order,null-handle"]
    r = roda([*argumentos, "--feedback", retorno, "--page", pagina_Propria, "--repro", repro, pasta])
    por_Aprendiz = {s["learner"]: comum.checks_De(s) for s in relatorio(r)["submissions"]}
    verificacoes = por_Aprendiz["ana"]
    if open(os.path.join(retorno, "deque.html")).read() != open(pagina_Propria).read():
        falha("the page is not copied beside the feedback as deque.html")
    texto = open(os.path.join(retorno, "ana.html"), encoding="utf-8").read()
    modelo = verificacoes["model"]
    if modelo["verdict"] != "fail" or not modelo["replay"]:
        falha(f"the model check: {modelo['verdict']}, replay {modelo['replay']!r}")
        return
    # In the summary at the top and in the check's box, as the JSON gives it.
    if links_Do_Html(texto).count(modelo["replay"]) != 2 or texto.count(">Replay on the ring</a>") != 4:
        falha(f"the feedback does not link the model check's calls twice: {links_Do_Html(texto)}")
    # The shortest failing sequence: its steps, then the consultation that
    # disagreed, answered as the module answered it.
    passos, operacao, matricula = re.fullmatch(
        r"after ([\w, ]+): (consulta\w+)_Deque gave matricula (\d+), the contract says \d+", modelo["got"]).groups()
    chamadas = chamadas_Do_Link(modelo["replay"])
    mudam = [n for n, _, _ in chamadas if n.startswith(("insere", "remove"))]
    if mudam != [p for p in passos.split(", ") if p.startswith(("insere", "remove"))] or chamadas[-1][0] != operacao or chamadas[-1][2][:2] != ["1", matricula]:
        falha(f"the link's calls {chamadas} are not those of {modelo['got']!r}")
    # The same calls as the check's repro program, in its order.
    programa = open(os.path.join(repro, "ana", "repro-model.c")).read().split("int main(void)")[1]
    no_Programa = [re.sub(r"^Deque_", "", f).replace("_Deque", "") for f in
                   re.findall(r"\b(\w+_Deque|Deque_\w+)\(", programa)]
    no_Programa = [f for f in no_Programa if f not in ("cria", "libera")]
    if no_Programa != [n for n, _, _ in chamadas]:
        falha(f"the link's calls {[n for n, _, _ in chamadas]} are not the repro's {no_Programa}")
    # A check of one case after another, each on a fresh deque, links the
    # calls of the case that failed: the end of its repro program's.
    ordem = verificacoes["order"]
    if ordem["verdict"] != "fail" or not ordem["replay"]:
        falha(f"the order check: {ordem['verdict']}, replay {ordem['replay']!r}, reason {ordem['replay_reason']!r}")
        return
    da_Ordem = [n for n, _, _ in chamadas_Do_Link(ordem["replay"])]
    programa = open(os.path.join(repro, "ana", "repro-order.c")).read().split("int main(void)")[1]
    no_Programa = [re.sub(r"^Deque_", "", f).replace("_Deque", "") for f in
                   re.findall(r"\b(\w+_Deque|Deque_\w+)\(", programa)]
    ultimo = len(no_Programa) - no_Programa[::-1].index("cria")
    if da_Ordem != no_Programa[ultimo:ultimo + len(da_Ordem)]:
        falha(f"the order check's link {da_Ordem} is not its repro's last case {no_Programa[ultimo:]}")
    # The page's own reader takes each link as it stands, call for call.
    if os.environ.get("DEQUE_NODE"):
        leitor = "file://" + os.path.join(fonte, "web", "js", "reproducao.js")
        script = (f"import {{ leChamadas }} from {json.dumps(leitor)};"
                  "const lidas = leChamadas(process.argv[1]);"
                  "console.log(JSON.stringify(lidas.recusa ? lidas : lidas.chamadas.length));")
        for link in (modelo["replay"], ordem["replay"]):
            fragmento = link.split("#chamadas=", 1)[1].split("&lingua=")[0]
            r_ = subprocess.run([os.environ["DEQUE_NODE"], "--input-type=module", "-e", script, fragmento],
                                capture_output=True, text=True)
            if r_.returncode != 0 or r_.stdout.strip() != str(len(chamadas_Do_Link(link))):
                falha(f"the page reads {link!r} as {r_.stdout.strip() or r_.stderr.strip()}")
    # Calls on a null handle, made before any deque, are no link: why, in one line.
    nula = por_Aprendiz["bia"]["null-handle"]
    if nula["verdict"] != "fail" or nula["replay"] is not None or not nula["replay_reason"]:
        falha(f"bia's null-handle check: replay {nula['replay']!r}, reason {nula['replay_reason']!r}")
    texto_Bia = open(os.path.join(retorno, "bia.html"), encoding="utf-8").read()
    if html.escape(f"No replay on the ring: {nula['replay_reason']}.", quote=False) not in texto_Bia:
        falha("bia's feedback does not say why her null-handle check's calls are no link")

    # A deque-check with no page beside it, as one built without the web
    # page: its copy, with its files, where no page is.
    sem = os.path.join(trabalho, "sem-pagina")
    dados = os.path.normpath(os.path.join(os.path.dirname(os.path.realpath(deque_check)), "..", "share", "deque-check"))
    os.makedirs(os.path.join(sem, "bin"))
    os.makedirs(os.path.join(sem, "share"))
    copia = os.path.join(sem, "bin", "deque-check")
    shutil.copy2(deque_check, copia)
    os.makedirs(os.path.join(sem, "share", "deque-check"))
    for nome in os.listdir(dados):
        if nome != "deque.html":
            os.symlink(os.path.join(dados, nome), os.path.join(sem, "share", "deque-check", nome))
    retorno_Sem = os.path.join(trabalho, "retorno-sem")
    r = subprocess.run([copia, *argumentos, "--feedback", retorno_Sem, pasta], capture_output=True)
    if r.returncode != 1:
        falha(f"without a page: exit {r.returncode}, expected 1\n{r.stderr.decode(errors='replace')}")
    texto = open(os.path.join(retorno_Sem, "ana.html"), encoding="utf-8").read()
    if os.path.exists(os.path.join(retorno_Sem, "deque.html")) or links_Do_Html(texto):
        falha("without a page, the feedback still links into one")
    if texto.count("The page was not built with this deque-check: ") != 4:
        falha("without a page, the feedback does not say so in place of the link")
    if not {s["learner"]: comum.checks_De(s) for s in relatorio(r)["submissions"]}["ana"]["model"]["replay"]:
        falha("without a page, the JSON gives no replay link")
    # A page with no feedback to link from is a mistake, told in one line.
    r = roda(["--page", pagina_Propria, pasta])
    if r.returncode != 2 or len(r.stderr.decode().splitlines()) != 1 or b"--feedback" not in r.stderr:
        falha(f"--page without --feedback: exit {r.returncode}, {r.stderr.decode(errors='replace')!r}")


{"class": classe, "usage": uso, "workflow": fluxo, "page": pagina, "replay": anel, "spreadsheet": planilha_}[modo]()
comum.termina()
print("ok")
