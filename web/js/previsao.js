// Predicting: before a call that moves inicio or final, the learner says
// where the marker will stand; asked for more, also what the call returns,
// qtd after it, and for a consultation the slot it reads, one part at a
// time. The real call then settles each part (correcao.js), and each counts
// in the score. A question is known by the address of the state its call
// leads to, so that answering it again after going back, jumping or
// reloading scores nothing more.
import { corrigeParte, partesDe } from './correcao.js';
import { FUNCOES } from './estado.js';

export function novaPrevisao() {
  return { ligado: false, mais: false, pergunta: null, resposta: null, acertos: 0, perguntas: 0, respondidas: {} };
}

// The question before `funcao`, or null if none is asked: predicting is
// off, or nothing of the call is asked about. `pendente` says what to run
// once it is answered; `dadas` holds the answers so far, by part.
export function perguntaPara(previsao, funcao, chave, pendente) {
  if (!previsao.ligado) return null;
  const marcador = FUNCOES[funcao]?.marcador ?? null;
  const partes = previsao.mais ? partesDe(funcao) : marcador ? [marcador] : [];
  return partes.length ? { funcao, marcador, chave, pendente, partes, dadas: {} } : null;
}

// The answers a part offers: a slot for a marker, 1 or 0 for the result,
// 0 to the capacity for qtd, and for the slot a consultation reads, a slot
// or none (null, a refused one). Simulating a statement (simulacao.js):
// true (1) or false (0) for a test, the slot a record goes into, 0 to the
// capacity for a value.
export function respostasDe(parte, capacidade) {
  const slots = Array.from({ length: capacidade }, (_, i) => i);
  return {
    inicio: slots,
    final: slots,
    resultado: [1, 0],
    qtd: [...slots, capacidade],
    slot: [...slots, null],
    ramo: [1, 0],
    escreve: slots,
    valor: [...slots, capacidade],
  }[parte];
}

// A part whose answer is a slot, which the ring's slots and the digit keys
// give.
export const pedeSlot = (parte) => parte === 'inicio' || parte === 'final' || parte === 'slot' || parte === 'escreve';

// The part asked now: the first not answered yet, or null.
export const parteAtual = (pergunta) => pergunta.partes.find((p) => !Object.hasOwn(pergunta.dadas, p)) ?? null;

// The question with the part asked now answered.
export const anota = (pergunta, valor) => ({ ...pergunta, dadas: { ...pergunta.dadas, [parteAtual(pergunta)]: valor } });

// Every part scored once the real call has run; `chamada` is what
// correcao.js holds an answer to: the operation, the counters before, and
// after it its counters, result and the slot it read. A statement's
// question is held by its own `corrige` to what the statement did.
export function pontua(previsao, chamada, corrige = corrigeParte) {
  const { chave, partes, dadas, marcador, instrucao = null } = previsao.pergunta;
  const corrigidas = partes.map((parte) => {
    const c = corrige(parte, dadas[parte], chamada);
    return { ...c, jaContada: Object.hasOwn(previsao.respondidas, `${chave}:${parte}`) };
  });
  const novas = corrigidas.filter((c) => !c.jaContada);
  return {
    ...previsao,
    pergunta: null,
    resposta: { marcador, instrucao, partes: corrigidas, acertou: corrigidas.every((c) => c.acertou),
      jaContada: novas.length === 0 },
    acertos: previsao.acertos + novas.filter((c) => c.acertou).length,
    perguntas: previsao.perguntas + novas.length,
    respondidas: { ...previsao.respondidas, ...Object.fromEntries(novas.map((c) => [`${chave}:${c.parte}`, c.acertou])) },
  };
}

export const placar = (previsao) => `${previsao.acertos}/${previsao.perguntas}`;
