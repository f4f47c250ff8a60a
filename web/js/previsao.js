// Predicting: before a call that moves inicio or final, the learner says
// where the marker will stand; the real call then settles it.
import { FUNCOES } from './estado.js';

export function novaPrevisao() {
  return { ligado: false, pergunta: null, resposta: null, acertos: 0, perguntas: 0 };
}

// The question for a call, or null if it moves no marker.
export function perguntaPara(previsao, funcao) {
  const marcador = FUNCOES[funcao]?.marcador;
  return previsao.ligado && marcador ? { funcao, marcador } : null;
}

// Scores the answer against the block after the real call.
export function responde(previsao, resposta, chamada) {
  const { marcador } = previsao.pergunta;
  const certo = chamada.depois[marcador];
  previsao.perguntas++;
  if (resposta === certo) previsao.acertos++;
  previsao.resposta = { marcador, certo, resposta, acertou: resposta === certo, chamada };
  previsao.pergunta = null;
}

export const placar = (previsao) => `${previsao.acertos}/${previsao.perguntas}`;
