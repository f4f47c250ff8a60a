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
  for (const anterior of chamada.passos.slice(0, j)) {
    for (const { slot, tipo } of acessosDe(tabela, anterior)) if (tipo === 'escreve') escritos.add(slot);
  }
  return {
    id: passo.id,
    funcao: instrucao.funcao,
    tipo: instrucao.tipo,
    devolve: instrucao.devolve ?? null,
    onde: { linha, coluna, ateLinha, ateColuna },
    valor: passo.valor,
    locais: instrucao.locais.map((nome, k) => ({ nome, valor: passo.locais[k] })),
    deque: passo.bloco && leDeque(new DataView(passo.bloco.buffer), campo),
    liberado: passo.liberado,
    acessos: acessosDe(tabela, passo),
    escritos,
    impressas: passo.impressas,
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
