#!/usr/bin/env python3
"""The module statement by statement, for the web page's line mode.

Parses the module's source with libclang (Debian's python3-clang) and writes
two files:

- a copy of the source with a hook after each statement of every function it
  defines (the operations and their helpers), which the web page compiles in
  place of the original; the original is only read;
- the table of those statements, as JSON: for each one its function, its kind
  and where it stands in the source, and the names of the int32 variables in
  scope whose values its hook hands over.

A statement's hook runs once the statement has done its work: after a
declaration or an expression, after the test of an if or a for has been
evaluated (with its value), after a for's increment, and for a return after
its value has been computed, just before the function returns it. Where a
statement reaches a record by reference (a call that returns one, an element
of an array of records, a reference parameter), the copy hands over the
record's address too, and the table says whether the statement reads or
writes it. A test joined by || or && hands over each operand's value as it
is evaluated, so that the page can tell the operands that ran from those
the operator skipped. The copy keeps every line where it was, so the compiler's messages
name the original lines.

The hooks are constexpr templates (instrucoes.h) that do nothing while the
compiler evaluates a constant, so helpers used in static_asserts keep
compiling, and those asserts now check the instrumented helpers.

A statement this script does not know how to step (while, do, switch, break,
...) stops it with the kind and the line, rather than leaving a statement out
of the table.

Usage: instrumenta.py SOURCE INCLUDE_DIR OUTPUT_CPP OUTPUT_JSON
"""

import json
import sys

try:
    import clang.cindex as ci
except ImportError:
    sys.exit("instrumenta.py: python3-clang is not installed (apt-get install python3-clang)")

K = ci.CursorKind
NS = "deque_instrucoes::"  # the hooks' namespace, instrucoes.h


class Erro(Exception):
    pass


def eh_int32(tipo):
    return tipo.get_canonical().kind == ci.TypeKind.INT


def eh_deque(tipo):
    tipo = tipo.get_canonical()
    return tipo.kind == ci.TypeKind.POINTER and tipo.get_pointee().get_declaration().spelling == "Deque"


def eh_aluno(tipo):
    tipo = tipo.get_canonical()
    if tipo.kind in (ci.TypeKind.LVALUEREFERENCE, ci.TypeKind.RVALUEREFERENCE):
        tipo = tipo.get_pointee().get_canonical()
    return tipo.kind == ci.TypeKind.RECORD and tipo.get_declaration().spelling == "aluno"


def eh_referencia(tipo):
    return tipo.get_canonical().kind == ci.TypeKind.LVALUEREFERENCE


class Instrumentador:
    def __init__(self, caminho, incluir):
        self.caminho = caminho
        with open(caminho, "rb") as f:
            self.fonte = f.read()
        indice = ci.Index.create()
        self.tu = indice.parse(caminho, args=["-xc++", "-std=c++17", f"-I{incluir}"])
        erros = [d for d in self.tu.diagnostics if d.severity >= ci.Diagnostic.Error]
        if erros:
            raise Erro("\n".join(str(d) for d in erros))
        self.tokens = [t for t in self.tu.get_tokens(extent=self.tu.cursor.extent) if self.no_arquivo(t)]
        self.edicoes = []  # (start offset, end offset, order, text)
        self.instrucoes = []
        self.acessos = []
        self.funcoes = {}
        self.funcao = None

    def no_arquivo(self, c):
        arquivo = c.location.file
        return arquivo is not None and arquivo.name == self.tu.spelling

    # --- Positions -------------------------------------------------------

    def coluna(self, offset):
        """The column, counted in UTF-16 code units from 1, as the page's
        JavaScript counts a line's characters."""
        inicio = self.fonte.rfind(b"\n", 0, offset) + 1
        return len(self.fonte[inicio:offset].decode("utf-8").encode("utf-16-le")) // 2 + 1

    def linha(self, offset):
        return self.fonte.count(b"\n", 0, offset) + 1

    def onde(self, inicio, fim):
        return [self.linha(inicio), self.coluna(inicio), self.linha(fim), self.coluna(fim)]

    def token_em(self, offset):
        """The first token at or after `offset`."""
        for t in self.tokens:
            if t.extent.start.offset >= offset:
                return t
        raise Erro(f"no token after offset {offset}")

    def fim(self, c):
        """Where a statement ends: past its ';' where its extent stops short
        of it (an expression, a return), past its last part for an if or a
        for."""
        if c.kind in (K.IF_STMT, K.FOR_STMT):
            return self.fim(list(c.get_children())[-1])
        if c.kind in (K.COMPOUND_STMT, K.DECL_STMT, K.NULL_STMT):
            return c.extent.end.offset
        t = self.token_em(c.extent.end.offset)
        return t.extent.end.offset if t.spelling == ";" else c.extent.end.offset

    def insere(self, offset, texto, ordem=0):
        self.edicoes.append((offset, offset, ordem, texto))

    def troca(self, inicio, fim, texto):
        self.edicoes.append((inicio, fim, 0, texto))

    # --- The table and the hooks -----------------------------------------

    def instrucao(self, tipo, inicio, fim, escopo):
        locais = [v for v in escopo if eh_int32(v.type)]
        self.instrucoes.append({
            "funcao": self.funcao["nome"],
            "tipo": tipo,
            "onde": self.onde(inicio, fim),
            "locais": [v.spelling for v in locais],
        })
        self.funcao["instrucoes"].append(len(self.instrucoes) - 1)
        ident = len(self.instrucoes) - 1
        deque = next((f"&{v.spelling}" for v in reversed(escopo) if eh_deque(v.type)), "nullptr")
        argumentos = ", ".join([str(ident), deque] + [f"&{v.spelling}" for v in locais])
        return ident, argumentos

    def passo_apos(self, cursor, fim, escopo, com_chaves):
        """A hook after a statement that ends at `fim` (just past its ';')."""
        inicio = cursor.extent.start.offset
        _, args = self.instrucao("declaracao" if cursor.kind == K.DECL_STMT else "expressao", inicio, fim, escopo)
        self.acessos_em(cursor, len(self.instrucoes) - 1, None)
        if not com_chaves:
            self.insere(inicio, "{ ", ordem=-1)
        self.insere(fim, f" {NS}passo({args});" + ("" if com_chaves else " }"), ordem=1)

    def acessos_em(self, cursor, ident, devolve_ref):
        """Wraps every record the statement reaches by reference, so its hook
        knows which record that was: a call that returns a reference to one,
        an element of an array of them, a reference parameter."""

        def visita(c, pai, primeiro_de_atribuicao, profundidade):
            if c.kind == K.CXX_UNARY_EXPR:
                return  # sizeof, alignof: not evaluated
            if c.kind == K.LAMBDA_EXPR:
                raise Erro(f"line {c.location.line}: a lambda inside a statement is not stepped")
            alvo = False
            if eh_aluno(c.type) and c.kind in (K.CALL_EXPR, K.ARRAY_SUBSCRIPT_EXPR, K.DECL_REF_EXPR):
                if c.kind == K.CALL_EXPR:
                    alvo = c.spelling != "operator=" and c.referenced is not None and \
                        eh_referencia(c.referenced.result_type)
                elif c.kind == K.DECL_REF_EXPR:
                    alvo = c.referenced is not None and c.referenced.kind == K.PARM_DECL and \
                        eh_referencia(c.referenced.type)
                else:
                    alvo = True
            if alvo:
                tipo = "escreve" if primeiro_de_atribuicao else ("aponta" if devolve_ref else "le")
                self.acessos.append({"instrucao": ident, "tipo": tipo})
                a = len(self.acessos) - 1
                self.insere(c.extent.start.offset, f"{NS}acesso({a}, {ident}, ", ordem=-10 + profundidade)
                self.insere(c.extent.end.offset, ")", ordem=10 - profundidade)
                return
            filhos = list(c.get_children())
            for i, f in enumerate(filhos):
                atribui = (c.kind == K.CALL_EXPR and c.spelling == "operator=" and i == 0) or \
                    (c.kind == K.BINARY_OPERATOR and i == 0 and self.operador(c) == "=")
                visita(f, c, atribui, profundidade + 1)

        visita(cursor, None, False, 0)

    def partes(self, condicao, ident):
        """A test joined by || or && (short-circuit): each operand reports its
        value as it is evaluated, so the page lights the parts that ran and
        says which the operator skipped. The table lists the operands in
        source order, each with its text and the operator that follows it."""
        folhas = []

        def junta(c):
            filhos = list(c.get_children())
            if c.kind in (K.PAREN_EXPR, K.UNEXPOSED_EXPR) and len(filhos) == 1 and self.curto(filhos[0]):
                return junta(filhos[0])
            if self.curto(c) and c.kind == K.BINARY_OPERATOR:
                esquerdo, direito = filhos
                junta(esquerdo)
                folhas[-1]["liga"] = self.operador(c)
                junta(direito)
                return None
            folhas.append({"cursor": c, "liga": None})
            return None

        if not self.curto(condicao):
            return
        junta(condicao)
        lista = []
        for k, f in enumerate(folhas):
            c = f["cursor"]
            a, b = c.extent.start.offset, c.extent.end.offset
            lista.append({"onde": self.onde(a, b), "texto": self.fonte[a:b].decode("utf-8"), "liga": f["liga"]})
            self.insere(a, f"{NS}parte({k}, {ident}, ", ordem=-50)
            self.insere(b, ")", ordem=50)
        self.instrucoes[ident]["partes"] = lista

    def curto(self, c):
        """A binary || or &&, through the wrappers libclang puts round it."""
        filhos = list(c.get_children())
        if c.kind in (K.PAREN_EXPR, K.UNEXPOSED_EXPR) and len(filhos) == 1:
            return self.curto(filhos[0])
        return c.kind == K.BINARY_OPERATOR and self.operador(c) in ("||", "&&")

    def operador(self, binario):
        """The operator of a binary expression: the first token after its left
        operand."""
        esquerdo = next(binario.get_children())
        return self.token_em(esquerdo.extent.end.offset).spelling

    # --- Statements ------------------------------------------------------

    def bloco(self, cursor, escopo):
        escopo = list(escopo)
        for filho in cursor.get_children():
            self.instrucao_de(filho, escopo, True)
            if filho.kind == K.DECL_STMT:
                escopo += [v for v in filho.get_children() if v.kind == K.VAR_DECL]

    def instrucao_de(self, c, escopo, com_chaves):
        if c.kind == K.COMPOUND_STMT:
            self.bloco(c, escopo)
        elif c.kind == K.DECL_STMT:
            self.passo_apos(c, c.extent.end.offset, escopo + [v for v in c.get_children() if v.kind == K.VAR_DECL],
                            com_chaves)
        elif c.kind.is_expression():
            fim = self.token_em(c.extent.end.offset)
            if fim.spelling != ";":
                raise Erro(f"line {c.location.line}: no ';' after the expression")
            self.passo_apos(c, fim.extent.end.offset, escopo, com_chaves)
        elif c.kind == K.RETURN_STMT:
            self.retorno(c, escopo)
        elif c.kind == K.IF_STMT:
            self.se(c, escopo)
        elif c.kind == K.FOR_STMT:
            self.para(c, escopo)
        elif c.kind == K.NULL_STMT:
            pass
        else:
            raise Erro(f"line {c.location.line}: the line mode does not step a {c.kind.name} yet")

    def retorno(self, c, escopo):
        filhos = list(c.get_children())
        fim = self.token_em(c.extent.end.offset)
        ident, args = self.instrucao("devolve", c.extent.start.offset, fim.extent.end.offset, escopo)
        # What the hook's value means: devolve() in instrucoes.h.
        tipo = self.funcao["cursor"].result_type.get_canonical()
        self.instrucoes[ident]["devolve"] = "nada" if tipo.kind == ci.TypeKind.VOID else \
            "referencia" if eh_referencia(tipo) else "ponteiro" if tipo.kind == ci.TypeKind.POINTER else "numero"
        if not filhos:
            self.insere(fim.extent.start.offset, f" {NS}passo({args})")
            return
        valor = filhos[0]
        self.acessos_em(valor, ident, eh_referencia(self.funcao["cursor"].result_type))
        self.insere(valor.extent.start.offset, f"{NS}devolve(", ordem=-100)
        self.insere(valor.extent.end.offset, f", {args})", ordem=100)

    def teste(self, condicao, escopo):
        ident, args = self.instrucao("teste", condicao.extent.start.offset, condicao.extent.end.offset, escopo)
        self.acessos_em(condicao, ident, False)
        self.partes(condicao, ident)
        self.insere(condicao.extent.start.offset, f"{NS}teste(", ordem=-100)
        self.insere(condicao.extent.end.offset, f", {args})", ordem=100)

    def se(self, c, escopo):
        filhos = list(c.get_children())
        if filhos[0].kind in (K.DECL_STMT, K.VAR_DECL) or len(filhos) > 3:
            raise Erro(f"line {c.location.line}: an if with a declaration is not stepped yet")
        self.teste(filhos[0], escopo)
        for corpo in filhos[1:]:
            self.instrucao_de(corpo, escopo, corpo.kind == K.COMPOUND_STMT)

    def para(self, c, escopo):
        """for (init; test; step) body becomes { init hook; for (; test; step,
        hook) body }: the variable the init declares keeps its scope, and the
        init gets a hook of its own."""
        tokens = [t for t in self.tokens if c.extent.start.offset <= t.extent.start.offset < c.extent.end.offset]
        profundidade = 0
        pontos = []
        fecha = None
        for t in tokens[1:]:
            if t.spelling == "(":
                profundidade += 1
            elif t.spelling == ")":
                profundidade -= 1
                if profundidade == 0:
                    fecha = t.extent.start.offset
                    break
            elif t.spelling == ";" and profundidade == 1:
                pontos.append(t.extent.start.offset)
        if len(pontos) != 2 or fecha is None:
            raise Erro(f"line {c.location.line}: a for this script cannot read")
        partes = {"inicio": None, "teste": None, "passo": None, "corpo": None}
        for f in c.get_children():
            o = f.extent.start.offset
            nome = "inicio" if o < pontos[0] else "teste" if o < pontos[1] else "passo" if o < fecha else "corpo"
            partes[nome] = f
        if partes["inicio"] is None or partes["teste"] is None or partes["passo"] is None:
            raise Erro(f"line {c.location.line}: a for without all three parts is not stepped yet")
        inicio = partes["inicio"]
        escopo = list(escopo)
        # The init moves in front of the loop, inside a new block.
        ini_a, ini_b = inicio.extent.start.offset, pontos[0] + 1
        texto_init = self.fonte[ini_a:ini_b].decode("utf-8")
        if inicio.kind == K.DECL_STMT:
            escopo += [v for v in inicio.get_children() if v.kind == K.VAR_DECL]
        _, args = self.instrucao("preparo", ini_a, pontos[0], escopo)
        self.troca(ini_a, ini_b, ";")
        self.insere(c.extent.start.offset, "{ " + texto_init + f" {NS}passo({args}); ", ordem=-1000)
        self.insere(self.fim(c), " }", ordem=1000)
        self.teste(partes["teste"], escopo)
        passo = partes["passo"]
        ident, args = self.instrucao("incremento", passo.extent.start.offset, passo.extent.end.offset, escopo)
        self.acessos_em(passo, ident, False)
        self.insere(passo.extent.start.offset, "static_cast<void>(", ordem=-100)
        self.insere(passo.extent.end.offset, f"), {NS}passo({args})", ordem=100)
        corpo = partes["corpo"]
        self.instrucao_de(corpo, escopo, corpo.kind == K.COMPOUND_STMT)

    # --- Functions -------------------------------------------------------

    def definicoes(self, c):
        for filho in c.get_children():
            if not self.no_arquivo(filho):
                continue
            if filho.kind in (K.NAMESPACE, K.LINKAGE_SPEC, K.UNEXPOSED_DECL):
                yield from self.definicoes(filho)
            elif filho.kind == K.FUNCTION_DECL and filho.is_definition():
                yield filho

    def executa(self):
        for f in self.definicoes(self.tu.cursor):
            corpo = next(x for x in f.get_children() if x.kind == K.COMPOUND_STMT)
            self.funcao = {"nome": f.spelling, "cursor": f, "instrucoes": []}
            parametros = [p for p in f.get_arguments()]
            self.bloco(corpo, parametros)
            self.funcoes[f.spelling] = {
                "primeira": f.extent.start.line,
                "ultima": f.extent.end.line,
                "instrucoes": self.funcao["instrucoes"],
            }
        if not self.funcoes:
            raise Erro("no function definition found")

    def copia(self):
        saida = bytearray()
        anterior = 0
        # Edits at one offset: the outermost text first, an inner one later.
        for inicio, fim, _, texto in sorted(self.edicoes, key=lambda e: (e[0], e[2])):
            if inicio < anterior:
                raise Erro(f"overlapping edits at offset {inicio}")
            saida += self.fonte[anterior:inicio] + texto.encode("utf-8")
            anterior = fim
        saida += self.fonte[anterior:]
        return bytes(saida)


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__.split("Usage: ")[1])
    fonte, incluir, saida_cpp, saida_json = argv[1:]
    try:
        i = Instrumentador(fonte, incluir)
        i.executa()
        copia = i.copia()
    except Erro as e:
        sys.exit(f"instrumenta.py: {fonte}: {e}")
    except ci.LibclangError as e:
        sys.exit(f"instrumenta.py: libclang could not be loaded ({e}); apt-get install python3-clang")
    with open(saida_cpp, "wb") as f:
        f.write(copia)
    tabela = {"funcoes": i.funcoes, "instrucoes": i.instrucoes, "acessos": i.acessos}
    with open(saida_json, "w", encoding="utf-8") as f:
        json.dump(tabela, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main(sys.argv)
