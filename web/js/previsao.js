// Predicting: before a call that moves inicio or final, the learner says
// where the marker will stand; the real call then settles it. A question is
// known by the address of the state its call leads to, so that answering it
// again after going back, jumping or reloading scores nothing more.
import { FUNCOES } from './estado.js';

export function novaPrevisao() {
  return { ligado: false, pergunta: null, resposta: null, acertos: 0, perguntas: 0, respondidas: {} };
}

// The question before `funcao`, or null if none is asked: predicting is
// off, or the call moves no marker. `pendente` says what to run once it is
// answered.
export function perguntaPara(previsao, funcao, chave, pendente) {
  const marcador = FUNCOES[funcao]?.marcador;
  return previsao.ligado && marcador ? { funcao, marcador, chave, pendente } : null;
}

// The prediction once the real call has put the marker at `certo`.
export function pontua(previsao, resposta, certo) {
  const { marcador, chave } = previsao.pergunta;
  const acertou = resposta === certo;
  const jaContada = Object.hasOwn(previsao.respondidas, chave);
  return {
    ...previsao,
    pergunta: null,
    resposta: { marcador, certo, resposta, acertou, jaContada },
    acertos: previsao.acertos + (acertou && !jaContada ? 1 : 0),
    perguntas: previsao.perguntas + (jaContada ? 0 : 1),
    respondidas: jaContada ? previsao.respondidas : { ...previsao.respondidas, [chave]: acertou },
  };
}

export const placar = (previsao) => `${previsao.acertos}/${previsao.perguntas}`;
