// Holding a learner's answer to what the real call did. An answer has up to
// five parts: where inicio and final stand after the call, qtd after it,
// the result (1 done, 0 refused), and for a consultation the slot it reads.
// The truth is the module's own: the counters before and after the call,
// its result and the slot it read, as the page read them from the module's
// memory. Operations go by their own-operation names (insereFinal); a
// function's name (insereFinal_Deque) is taken too.
//
// Each wrong part is named with the reason that fits it best: first a
// refused call or a consultation (which change nothing), then the classic
// misconceptions, each recognised by the answer it leads to, and last the
// plain rule of the operation.

const CAPACIDADE = 10;
const avanca = (i) => (i + 1) % CAPACIDADE;
const recua = (i) => (i + CAPACIDADE - 1) % CAPACIDADE;

// The reasons, by the key of their text in the tables (motivo.*).
export const MOTIVOS = [
  'finalLivre',       // final names the free slot after the last record
  'inicioRecuaAntes', // inicio moves back before the record is written
  'iguaisQtd',        // inicio == final is empty or full; qtd tells which
  'bytesFicam',       // a removal leaves the bytes in place, nothing shifts
  'zeroParaNove',     // slot 0 steps back to 9
  'noveParaZero',     // slot 9 steps on to 0
  'nadaDesloca',      // an insertion at the start shifts nothing
  'recusaNadaMuda',   // a refused call changes nothing
  'consultaCopia',    // a consultation copies and removes nothing
  'recusaCheio',      // a full deque refuses an insertion
  'recusaVazio',      // an empty deque refuses a removal or consultation
  'aceita',           // neither full nor empty: the call does its work
  'fica',             // the operation leaves that marker alone
  'passo',            // the marker moves one slot
  'conta',            // qtd goes up or down by one
  'leInicio',         // consultaInicio reads the slot inicio names
];

const nomeDe = (op) => op.replace(/_Deque$/, '');

// What the operation is, by its own-operation name (insereFinal, ...).
function natureza(op) {
  return {
    insere: op.startsWith('insere'),
    remove: op.startsWith('remove'),
    consulta: op.startsWith('consulta'),
    move: op.startsWith('insere') || op.startsWith('remove') ? (op.endsWith('Inicio') ? 'inicio' : 'final') : null,
  };
}

function motivoDoMarcador(m, op, antes, real, dado) {
  const { remove, consulta, move } = natureza(op);
  if (real.resultado === 0) return 'recusaNadaMuda';
  if (consulta) return 'consultaCopia';
  if (m !== move) {
    if (op === 'removeInicio' && dado === recua(antes.final)) return 'bytesFicam';
    if (op === 'insereInicio' && dado === avanca(antes.final)) return 'nadaDesloca';
    return 'fica';
  }
  if (antes[m] === 0 && real[m] === CAPACIDADE - 1) return 'zeroParaNove';
  if (antes[m] === CAPACIDADE - 1 && real[m] === 0) return 'noveParaZero';
  if (m === 'final' && dado === recua(real.final)) return 'finalLivre';
  if (op === 'insereInicio' && dado === antes.inicio) return 'inicioRecuaAntes';
  if (remove && dado === antes[m]) return 'bytesFicam';
  if (real.inicio === real.final) return 'iguaisQtd';
  return 'passo';
}

function motivoDaQtd(op, real, dado) {
  if (real.resultado === 0) return 'recusaNadaMuda';
  if (natureza(op).consulta) return 'consultaCopia';
  if (real.inicio === real.final && (dado === 0 || dado === CAPACIDADE)) return 'iguaisQtd';
  return 'conta';
}

function motivoDoResultado(op, antes, real) {
  if (real.resultado === 0) return natureza(op).insere ? 'recusaCheio' : 'recusaVazio';
  return antes.inicio === antes.final ? 'iguaisQtd' : 'aceita';
}

function motivoDoSlot(op, antes, real, dado) {
  if (real.resultado === 0) return 'recusaVazio';
  if (op === 'consultaFinal' && dado === antes.final) return 'finalLivre';
  if (op === 'consultaFinal' && antes.final === 0) return 'zeroParaNove';
  return op === 'consultaInicio' ? 'leInicio' : 'finalLivre';
}

// The parts of an answer a call can be asked about: where the marker it
// moves stands, its result, qtd after it, and for a consultation the slot
// it reads. None for a call that is not an end operation.
export function partesDe(funcao) {
  const { insere, remove, consulta, move } = natureza(nomeDe(funcao));
  if (!insere && !remove && !consulta) return [];
  return [...(move ? [move] : []), 'resultado', 'qtd', ...(consulta ? ['slot'] : [])];
}

// One part of an answer held to the real call: { parte, certo, dado,
// acertou, motivo } (motivo null when right). `real` holds the counters
// after the call, its result and, for a consultation, the slot it read
// (null when refused).
export function corrigeParte(parte, dado, { op: funcao, antes, real }) {
  const op = nomeDe(funcao);
  const certo = parte === 'slot' ? real.slot ?? null : real[parte];
  const acertou = dado === certo;
  let motivo = null;
  if (!acertou) {
    if (parte === 'inicio' || parte === 'final') motivo = motivoDoMarcador(parte, op, antes, real, dado);
    else if (parte === 'qtd') motivo = motivoDaQtd(op, real, dado);
    else if (parte === 'resultado') motivo = motivoDoResultado(op, antes, real);
    else motivo = motivoDoSlot(op, antes, real, dado);
  }
  return { parte, certo, dado, acertou, motivo, op, funcao: `${op}_Deque`, move: natureza(op).move, antes, real };
}

// A whole answer to an exercise's operation: markers, qtd and result, and
// for a consultation the slot it reads. `antes` and `real` are the
// counters the module held before and after the call, `real.resultado`
// what it returned, `real.slot` the slot it read.
export function corrige(resposta, chamada) {
  const nomes = ['inicio', 'final', 'qtd', 'resultado', ...(natureza(nomeDe(chamada.op)).consulta ? ['slot'] : [])];
  const partes = nomes.map((p) => corrigeParte(p, resposta[p], chamada));
  return { acertou: partes.every((p) => p.acertou), partes };
}

// The reasons of the wrong parts, each once per answer.
export const motivosDe = (correcao) => [...new Set(correcao.partes.filter((p) => !p.acertou).map((p) => p.motivo))];

// How often each reason came up over answers, most often first (then in
// the order of MOTIVOS).
export function resumo(correcoes) {
  const vezes = new Map();
  for (const c of correcoes) for (const m of motivosDe(c)) vezes.set(m, (vezes.get(m) ?? 0) + 1);
  return [...vezes].map(([motivo, n]) => ({ motivo, vezes: n }))
    .sort((a, b) => b.vezes - a.vezes || MOTIVOS.indexOf(a.motivo) - MOTIVOS.indexOf(b.motivo));
}
