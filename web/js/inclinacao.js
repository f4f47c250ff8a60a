// The next exercise leans toward the learner's most frequent mistake: of
// several seeds drawn, the one whose exercise holds the most operations
// that kind of mistake can be made in. The seed alone still gives that
// exercise; the kind leaned toward travels beside it to be told.
import { MOTIVOS } from './correcao.js';
import { geraExercicio } from './sorteio.js';

const CAPACIDADE = 10;

// The kind of mistake most often made over the history (the first in
// MOTIVOS on a tie), or null with none made.
export function motivoMaisFrequente(historico) {
  const vezes = new Map();
  for (const { erros } of historico) for (const [m, n] of Object.entries(erros)) vezes.set(m, (vezes.get(m) ?? 0) + n);
  let melhor = null;
  for (const m of MOTIVOS) if ((vezes.get(m) ?? 0) > (vezes.get(melhor) ?? 0)) melhor = m;
  return melhor;
}

// Whether an operation of an exercise gives room for mistake `motivo`.
function daLugar(motivo, { op, modelo: { antes, depois, resultado } }) {
  const feita = resultado === 1;
  const move = feita && !op.startsWith('consulta');
  const marcadorDe = op.endsWith('Inicio') ? 'inicio' : 'final';
  const passa = (de, para) => move && antes[marcadorDe] === de && depois[marcadorDe] === para;
  return {
    finalLivre: feita && op.endsWith('Final'),
    inicioRecuaAntes: feita && op === 'insereInicio',
    nadaDesloca: feita && op === 'insereInicio',
    iguaisQtd: antes.inicio === antes.final || depois.inicio === depois.final,
    bytesFicam: feita && op.startsWith('remove'),
    zeroParaNove: passa(0, CAPACIDADE - 1) || (feita && op === 'consultaFinal' && antes.final === 0),
    noveParaZero: passa(CAPACIDADE - 1, 0),
    recusaNadaMuda: !feita,
    recusaCheio: !feita && op.startsWith('insere'),
    recusaVazio: !feita && !op.startsWith('insere'),
    consultaCopia: feita && op.startsWith('consulta'),
    leInicio: feita && op === 'consultaInicio',
    aceita: feita,
    fica: move,
    passo: move,
    conta: move,
  }[motivo];
}

// The seed to draw the next exercise from, of the `candidatas` (the first
// with no mistake to lean toward), and the kind leaned toward.
export function escolheSemente(historico, candidatas) {
  const foco = motivoMaisFrequente(historico);
  if (foco === null) return { semente: candidatas[0], foco: null };
  const lugares = candidatas.map((s) => geraExercicio(s).operacoes.filter((o) => daLugar(foco, o)).length);
  const melhor = lugares.indexOf(Math.max(...lugares));
  return { semente: candidatas[melhor], foco };
}
