// An exercise on the page, as state: the operations of a seed (sorteio.js)
// one at a time; for each, the learner's answer built up from the page's
// controls, then held to what the real call did (correcao.js); the score
// and, at the end, the summary by kind of mistake. Every function here
// returns a new state and leaves the one it is given alone.
import { corrige, resumo } from './correcao.js';
import { geraExercicio, OPERACOES } from './sorteio.js';

// `foco`: the kind of mistake the exercise was picked to lean toward, or
// null.
export function comeca(semente, foco = null) {
  return { semente, foco, exercicio: geraExercicio(semente), indice: 0, resposta: null, marcando: null, correcoes: [] };
}

// The operation to carry out now, or null once all are done.
export const tarefa = (ex) => (ex.indice < OPERACOES ? ex.exercicio.operacoes[ex.indice] : null);

// Waiting for the learner's answer to the task (not yet confirmed).
export const respondendo = (ex) => tarefa(ex) !== null && ex.correcoes.length === ex.indice;

const consulta = (op) => op.startsWith('consulta');

// The parts the task asks: where both markers stand after it, qtd, its
// result, and for a consultation the slot it reads ('nenhuma': none).
export const partesDaTarefa = (ex) => ['inicio', 'final', 'qtd', 'resultado', ...(consulta(tarefa(ex).op) ? ['slot'] : [])];

// The answer as the learner starts it: every part unsaid, so that even
// "nothing moves" is something the learner says.
export function abreResposta(ex) {
  return { ...ex, resposta: { inicio: null, final: null, qtd: '', resultado: null, slot: null }, marcando: null };
}

// Picks the marker (or the slot read) to place next (again: puts it down).
export const marca = (ex, marcador) => ({ ...ex, marcando: ex.marcando === marcador ? null : marcador });

// Places the picked marker, or the slot read, at a slot.
export function poe(ex, slot) {
  if (!ex.marcando) return ex;
  return { ...ex, resposta: { ...ex.resposta, [ex.marcando]: slot }, marcando: null };
}

export const escreveQtd = (ex, texto) => ({ ...ex, resposta: { ...ex.resposta, qtd: texto } });

export const escolheResultado = (ex, resultado) => ({ ...ex, resposta: { ...ex.resposta, resultado } });

// A consultation that reads no slot: the refused one.
export const nenhumaLida = (ex) => ({ ...ex, resposta: { ...ex.resposta, slot: 'nenhuma' }, marcando: null });

// qtd as typed: a whole number from 0 to 10, or why not.
export function leQtd(texto) {
  const t = texto.trim();
  if (t === '') return { erro: 'vazio' };
  if (!/^\d+$/.test(t)) return { erro: 'inteiro' };
  const n = Number(t);
  return n <= 10 ? { valor: n } : { erro: 'intervalo' };
}

// Why the answer cannot be confirmed yet, or null.
export function falta(ex) {
  if (!respondendo(ex) || !ex.resposta) return 'semTarefa';
  for (const parte of partesDaTarefa(ex)) {
    if (parte === 'qtd') {
      const qtd = leQtd(ex.resposta.qtd);
      if (qtd.erro) return `qtd-${qtd.erro}`;
    } else if (ex.resposta[parte] === null) {
      return parte;
    }
  }
  return null;
}

// The answer as it is held to the call: qtd as a number, no slot read as
// null.
export function respostaDada(ex) {
  const { inicio, final, resultado, slot } = ex.resposta;
  return { inicio, final, qtd: leQtd(ex.resposta.qtd).valor, resultado,
    ...(consulta(tarefa(ex).op) ? { slot: slot === 'nenhuma' ? null : slot } : {}) };
}

// The answer held to the real call of the task: `chamada` holds the
// counters the module had before and after it (antes, depois), what it
// returned and, for a consultation, the slot it read (lido, null for
// none).
export function confirma(ex, chamada) {
  if (falta(ex)) return ex;
  const resposta = respostaDada(ex);
  const { antes, depois } = chamada;
  const real = { inicio: depois.inicio, final: depois.final, qtd: depois.qtd, resultado: chamada.resultado,
    slot: chamada.lido ?? null };
  const correcao = { op: tarefa(ex).op, resposta, ...corrige(resposta, { op: tarefa(ex).op, antes, real }) };
  return { ...ex, correcoes: [...ex.correcoes, correcao], marcando: null };
}

// On to the next task.
export function segue(ex) {
  if (respondendo(ex) || tarefa(ex) === null) return ex;
  const seguinte = { ...ex, indice: ex.indice + 1, resposta: null, marcando: null };
  return tarefa(seguinte) ? abreResposta(seguinte) : seguinte;
}

export const terminou = (ex) => ex.correcoes.length === OPERACOES;

export const acertos = (ex) => ex.correcoes.filter((c) => c.acertou).length;

export const placar = (ex) => `${acertos(ex)}/${ex.correcoes.length}`;

// Where the exercise stands, as the address keeps it: the operation on
// screen (the last once all are done), the answers confirmed, the score.
export const progressoDe = (ex) => ({
  op: Math.min(ex.indice + 1, OPERACOES), respostas: ex.correcoes.map((c) => c.resposta), placar: acertos(ex), foco: ex.foco,
});

// An answer kept in an address put back as the learner's, for the task on
// screen; null when it does not fit the task (a slot read for a call that
// reads none, or none given for a consultation).
export function retomaResposta(ex, { inicio, final, qtd, resultado, slot }) {
  if ((slot !== undefined) !== consulta(tarefa(ex).op)) return null;
  return { ...ex, resposta: { inicio, final, qtd: String(qtd), resultado, slot: slot === null ? 'nenhuma' : slot ?? null } };
}

// The summary at the end: each kind of mistake and how many operations it
// came up in.
export const resumoDe = (ex) => resumo(ex.correcoes);

// A finished exercise as the learner's history keeps it: its seed, its
// score, and each kind of mistake with how many operations it came up in.
export const entradaDoHistorico = (ex) => ({
  semente: ex.semente, acertos: acertos(ex), total: OPERACOES,
  erros: Object.fromEntries(resumoDe(ex).map(({ motivo, vezes }) => [motivo, vezes])),
});
