// An exercise on the page, as state: the operations of a seed (sorteio.js)
// one at a time; for each, the learner's answer built up from the page's
// controls, then held to what the real call did (correcao.js); the score
// and, at the end, the summary by kind of mistake. Every function here
// returns a new state and leaves the one it is given alone.
import { corrige, resumo } from './correcao.js';
import { geraExercicio, OPERACOES } from './sorteio.js';

export function comeca(semente) {
  return { semente, exercicio: geraExercicio(semente), indice: 0, resposta: null, marcando: null, correcoes: [] };
}

// The operation to carry out now, or null once all are done.
export const tarefa = (ex) => (ex.indice < OPERACOES ? ex.exercicio.operacoes[ex.indice] : null);

// Waiting for the learner's answer to the task (not yet confirmed).
export const respondendo = (ex) => tarefa(ex) !== null && ex.correcoes.length === ex.indice;

// The answer as the learner starts it, from the deque on screen: the
// markers where they stand, qtd as it is, and no result chosen.
export function abreResposta(ex, { inicio, final, qtd }) {
  return { ...ex, resposta: { inicio, final, qtd: String(qtd), resultado: null }, marcando: null };
}

// Picks the marker to place next (again: puts it down).
export const marca = (ex, marcador) => ({ ...ex, marcando: ex.marcando === marcador ? null : marcador });

// Places the picked marker at a slot.
export function poe(ex, slot) {
  if (!ex.marcando) return ex;
  return { ...ex, resposta: { ...ex.resposta, [ex.marcando]: slot }, marcando: null };
}

export const escreveQtd = (ex, texto) => ({ ...ex, resposta: { ...ex.resposta, qtd: texto } });

export const escolheResultado = (ex, resultado) => ({ ...ex, resposta: { ...ex.resposta, resultado } });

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
  const qtd = leQtd(ex.resposta.qtd);
  if (qtd.erro) return `qtd-${qtd.erro}`;
  return ex.resposta.resultado === null ? 'resultado' : null;
}

// The answer held to the real call of the task: `chamada` holds the
// counters the module had before and after it (antes, depois) and what it
// returned.
export function confirma(ex, chamada) {
  if (falta(ex)) return ex;
  const { inicio, final, resultado } = ex.resposta;
  const resposta = { inicio, final, qtd: leQtd(ex.resposta.qtd).valor, resultado };
  const { antes, depois } = chamada;
  const real = { inicio: depois.inicio, final: depois.final, qtd: depois.qtd, resultado: chamada.resultado };
  const correcao = { op: tarefa(ex).op, resposta, ...corrige(resposta, { op: tarefa(ex).op, antes, real }) };
  return { ...ex, correcoes: [...ex.correcoes, correcao], marcando: null };
}

// On to the next task, from the deque as the last call left it.
export function segue(ex, deque) {
  if (respondendo(ex) || tarefa(ex) === null) return ex;
  const seguinte = { ...ex, indice: ex.indice + 1, resposta: null, marcando: null };
  return tarefa(seguinte) ? abreResposta(seguinte, deque) : seguinte;
}

export const terminou = (ex) => ex.correcoes.length === OPERACOES;

export const acertos = (ex) => ex.correcoes.filter((c) => c.acertou).length;

export const placar = (ex) => `${acertos(ex)}/${ex.correcoes.length}`;

// The summary at the end: each kind of mistake and how many operations it
// came up in.
export const resumoDe = (ex) => resumo(ex.correcoes);
