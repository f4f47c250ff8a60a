// The line mode: one call of the module, statement by statement. The
// runner keeps what each statement's hook read from the module's memory as
// it ran (demonstracao.js); the table of the module's statements, which
// libclang made from the source when the page was built (instrumenta.py),
// says what and where each statement is.
//
// A position in line mode is a call and how many of its statements have
// run, from 1 to the number it ran; null stands for the call returned to
// the program, which is that call's step as the whole-call mode shows it.
import { leDeque } from './bloco.js';
import { FUNCOES, ganho, ocupados } from './estado.js';

// The records a sub-step reached inside the block, each slot and way once.
function acessosDe(tabela, passo) {
  const vistos = new Map();
  for (const { id, slot } of passo.acessos) {
    if (slot === null) continue;
    const { tipo } = tabela.acessos[id];
    vistos.set(`${slot} ${tipo}`, { slot, tipo });
  }
  return [...vistos.values()];
}

// What sub-step `j` of `chamada` shows: the statement and where it stands,
// the value it tested or returned, the int32 variables in scope, the block
// as the statement left it (null for a null handle), the records it read
// or wrote, the slots written since the deque was made, and how many
// lines the program had printed.
export function subpasso(tabela, chamada, j, campo) {
  const passo = chamada.passos[j - 1];
  const instrucao = tabela.instrucoes[passo.id];
  const [linha, coluna, ateLinha, ateColuna] = instrucao.onde;
  const escritos = new Set(chamada.escritosAntes);
  const daChamada = new Set();
  for (const anterior of chamada.passos.slice(0, j)) {
    for (const { slot, tipo } of acessosDe(tabela, anterior)) {
      if (tipo === 'escreve') {
        escritos.add(slot);
        daChamada.add(slot);
      }
    }
  }
  const deque = passo.bloco && leDeque(new DataView(passo.bloco.buffer), campo);
  // The block just before the statement: the one the statement before it
  // left, or the call's own before its first.
  const anterior = j > 1 ? chamada.passos[j - 2].bloco : null;
  const dequeAntes = j > 1 ? anterior && leDeque(new DataView(anterior.buffer), campo) : chamada.antes ?? null;
  const antesDoLocal = locaisAntes(tabela, chamada, j);
  return {
    id: passo.id,
    funcao: instrucao.funcao,
    tipo: instrucao.tipo,
    devolve: instrucao.devolve ?? null,
    onde: { linha, coluna, ateLinha, ateColuna },
    valor: passo.valor,
    locais: instrucao.locais.map((nome, k) => ({ nome, valor: passo.locais[k], antes: antesDoLocal.get(nome) ?? null })),
    deque,
    campos: camposDe(dequeAntes, deque),
    liberado: passo.liberado,
    acessos: acessosDe(tabela, passo),
    // A test joined by || or &&: each operand, its value, or null for one
    // the operator skipped.
    partes: (instrucao.partes ?? []).map(({ onde: [l, c, al, ac], texto, liga }, k) => ({
      onde: { linha: l, coluna: c, ateLinha: al, ateColuna: ac }, texto, liga,
      valor: passo.partes?.find((p) => p.k === k)?.valor ?? null,
    })),
    escritos,
    entre: deque && !passo.liberado ? entreEstados(chamada, deque, daChamada, campo.capacidade) : null,
    impressas: passo.impressas,
  };
}

// The block's three fields as the code names them, each before the
// statement and after it (null where there was no block to read).
const CAMPOS_DO_BLOCO = ['qtd', 'inicio', 'final'];
function camposDe(antes, depois) {
  if (!depois) return [];
  return CAMPOS_DO_BLOCO.map((c) => ({ nome: `dq->${c}`, campo: c, antes: antes ? antes[c] : null, valor: depois[c] }));
}

// Which frame each of the first `j` statements ran in: a statement of the
// function on top of the stack is in its frame; of a function lower down,
// back in that one's (the calls above returned); of any other, in a new
// frame, a call just made. A return ends its frame. The module has no
// recursion, so a function is on the stack at most once.
function quadros(tabela, passos) {
  const pilha = [];
  let proximo = 0;
  return passos.map(({ id }) => {
    const { funcao, tipo } = tabela.instrucoes[id];
    const k = pilha.findIndex((q) => q.funcao === funcao);
    if (k >= 0) pilha.splice(k + 1);
    else pilha.push({ funcao, id: proximo++ });
    const quadro = pilha[pilha.length - 1].id;
    if (tipo === 'devolve') pilha.pop();
    return quadro;
  });
}

// The value each int32 variable of statement `j` held before it ran: what
// the last statement of the same frame handed over; none for a variable
// this statement declares, or the first of a frame.
function locaisAntes(tabela, chamada, j) {
  const passos = chamada.passos.slice(0, j);
  const quadro = quadros(tabela, passos);
  const valores = new Map();
  for (let k = j - 2; k >= 0; k--) {
    if (quadro[k] !== quadro[j - 1]) continue;
    tabela.instrucoes[passos[k].id].locais.forEach((nome, n) => valores.set(nome, passos[k].locais[n]));
    break;
  }
  return valores;
}

// An end operation in the middle of its work leaves the block between two
// consistent states: final is not (inicio + qtd) % capacity, or a record it
// wrote lies outside the slots the counters give. Then what it has done so
// far, what is left, and the slot it is taking (an insertion) or giving
// up (a removal): the one the call's block before and after tell apart.
export function entreEstados(chamada, deque, escritosNaChamada, capacidade) {
  const { funcao, antes, depois, resultado } = chamada;
  const marcador = FUNCOES[funcao]?.marcador;
  if (!marcador || !antes || !depois || resultado !== 1) return null;
  const dentro = new Set(ocupados(deque, capacidade));
  const coerente = (deque.inicio + deque.qtd) % capacidade === deque.final;
  if (coerente && [...escritosNaChamada].every((s) => dentro.has(s))) return null;
  const insere = Boolean(FUNCOES[funcao].insere);
  const slot = insere ? ganho(antes, depois, capacidade) : ganho(depois, antes, capacidade);
  const passos = [
    ...(insere ? [{ passo: 'escreve', feito: escritosNaChamada.has(slot) }] : []),
    { passo: 'conta', feito: deque.qtd === depois.qtd },
    { passo: 'move', feito: deque[marcador] === depois[marcador] },
  ];
  return {
    funcao, marcador, slot, insere, antes,
    feitos: passos.filter((p) => p.feito).map((p) => p.passo),
    faltam: passos.filter((p) => !p.feito).map((p) => p.passo),
  };
}

// The records a call's own statements read or wrote (not its helpers'),
// as the module reached them: the slot a consultation copied, the slot an
// insertion wrote.
export function registrosDaChamada(tabela, chamada) {
  const proprias = chamada.passos.filter((p) => tabela.instrucoes[p.id].funcao === chamada.funcao);
  return proprias.flatMap((p) => acessosDe(tabela, p));
}

// A statement's own text in the source's lines (from 1, as the table
// counts them), its lines joined.
export function trecho(linhas, { linha, coluna, ateLinha, ateColuna }) {
  const partes = linhas.slice(linha - 1, ateLinha);
  partes[partes.length - 1] = partes[partes.length - 1].slice(0, ateColuna - 1);
  partes[0] = partes[0].slice(coluna - 1);
  return partes.join('\n');
}

// The lines a statement spans, from its first to its last.
export const linhasDaInstrucao = ({ onde }) => Array.from({ length: onde[2] - onde[0] + 1 }, (_, k) => onde[0] + k);

// Every line of the source that holds a statement of one of its functions.
export function linhasComInstrucao(tabela) {
  return [...new Set(tabela.instrucoes.flatMap(linhasDaInstrucao))].sort((a, b) => a - b);
}

// Where Next goes in line mode from position `linha` of a call that ran
// `n` statements: the next statement, the call returned (null), or the
// first statement of the next call ('seguinte').
export const linhaDepois = (linha, n) => (linha === null ? 'seguinte' : linha < n ? linha + 1 : null);

// Where Back goes: the statement before, the last statement of a call
// that had returned, or the call before, returned ('anterior').
export function linhaAntes(linha, n) {
  if (linha === null) return n > 0 ? n : 'anterior';
  return linha > 1 ? linha - 1 : 'anterior';
}
