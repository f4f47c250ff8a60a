// Exercises drawn from a seed: a state to start from and sixteen
// operations on it, the same for the same seed on every machine (the
// generator uses only 32-bit integer arithmetic), so an address can hand
// one out.
//
// A small model of the three counters lays out a tour from one end of the
// deque to the other: filled up and refusing an insertion, then emptied
// and refusing a removal or a consultation (or the other way round), with
// a marker stepping from slot 0 back to 9 and one from 9 on to 0 on the
// way, and at most a quarter of the operations (the two refusals and up
// to two consultations) leaving the counters as they were, so that
// answering "nothing moves" cannot pass. Both refusals need ten moves
// between them, hence sixteen operations. The model only chooses; the
// page runs every operation on the real module, and what the module does
// is what the learner's answer is held to.

const CAPACIDADE = 10;
export const OPERACOES = 16;
// Operations that leave the counters alone: at most this many.
export const PARADAS = OPERACOES / 4;

const avanca = (i) => (i + 1) % CAPACIDADE;
const recua = (i) => (i + CAPACIDADE - 1) % CAPACIDADE;

// mulberry32: a 32-bit state stepped by a constant and mixed; floats in
// [0, 1) with 32 bits each.
export function gerador(semente) {
  let estado = semente >>> 0;
  const real = () => {
    estado = (estado + 0x6d2b79f5) >>> 0;
    let t = estado;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const inteiro = (n) => Math.floor(real() * n);
  return {
    real,
    inteiro,
    // One of `pesos`' keys, each as likely as its weight.
    pesado(pesos) {
      const total = Object.values(pesos).reduce((a, b) => a + b, 0);
      let x = real() * total;
      for (const [chave, peso] of Object.entries(pesos)) {
        x -= peso;
        if (x < 0) return chave;
      }
      return Object.keys(pesos).pop();
    },
  };
}

const insere = (op) => op.startsWith('insere');
const consulta = (op) => op.startsWith('consulta');

// What an operation does to the counters, as the contract has it, and the
// situations it meets on the way.
export function aplica({ inicio, final, qtd }, op) {
  const situacoes = [];
  if (insere(op) ? qtd === CAPACIDADE : qtd === 0) {
    situacoes.push(insere(op) ? 'recusaCheio' : 'recusaVazio');
    return { depois: { inicio, final, qtd }, resultado: 0, situacoes, ...(consulta(op) ? { slot: null } : {}) };
  }
  const voltaInicio = () => situacoes.push('voltaInicio');
  const voltaFim = () => situacoes.push('voltaFim');
  if (op === 'insereInicio') {
    if (inicio === 0) voltaInicio();
    inicio = recua(inicio);
    qtd++;
  } else if (op === 'insereFinal') {
    if (final === CAPACIDADE - 1) voltaFim();
    final = avanca(final);
    qtd++;
  } else if (op === 'removeInicio') {
    if (inicio === CAPACIDADE - 1) voltaFim();
    inicio = avanca(inicio);
    qtd--;
  } else if (op === 'removeFinal') {
    if (final === 0) voltaInicio();
    final = recua(final);
    qtd--;
  }
  if (insere(op) && qtd === CAPACIDADE) situacoes.push('enche');
  if (op.startsWith('remove') && qtd === 0) situacoes.push('esvazia');
  // The slot a consultation reads: the first record, or the last, a step
  // behind final.
  const lido = op === 'consultaInicio' ? { slot: inicio } : op === 'consultaFinal' ? { slot: recua(final) } : {};
  return { depois: { inicio, final, qtd }, resultado: 1, situacoes, ...lido };
}

// Every kind of situation an exercise may hold.
export const SITUACOES = ['voltaFim', 'voltaInicio', 'enche', 'recusaCheio', 'esvazia', 'recusaVazio'];

const NOMES = ['Ana', 'Beto', 'Caio', 'Dora', 'Enzo', 'Flor', 'Gael', 'Iara', 'Joel', 'Lia', 'Mauro', 'Nina',
  'Otto', 'Pia', 'Rui', 'Sol', 'Téo', 'Vera'];

// A record as the learner's fields would hold it: matricula, nome and the
// three grades as text (entrada.js reads them as typed ones are read).
export function registro(g, usadas) {
  let matricula;
  do matricula = 10 + g.inteiro(90); while (usadas.has(matricula));
  usadas.add(matricula);
  const nota = () => String((10 + g.inteiro(11)) / 2);
  return { matricula: String(matricula), nome: NOMES[g.inteiro(NOMES.length)], n1: nota(), n2: nota(), n3: nota() };
}

const fim = (g) => (g.real() < 0.5 ? 'Inicio' : 'Final');

// The tour's calls, by kind (insere, remove, consulta), `primeiro` the
// end reached first: `antes` moves bring the start to that end, then its
// refusal, ten moves to the other end, its refusal, then moves away from
// it. The ten moves may hold consultations (never where the deque is
// empty) and a detour: a move back and its undoing.
function plano(g, primeiro, antes) {
  const [ida, volta] = primeiro === 'cheio' ? ['insere', 'remove'] : ['remove', 'insere'];
  const recusa = (tipo) => (tipo === 'insere' || g.real() < 0.5 ? tipo : 'consulta');
  // Besides the two refusals, up to two consultations, as long as the
  // moves fit.
  const consultas = Math.min(g.inteiro(PARADAS - 1), PARADAS - antes);
  const meio = Array(10).fill(volta);
  for (let c = 0; c < consultas; c++) meio.splice(1 + g.inteiro(9), 0, 'consulta');
  let sobra = OPERACOES - antes - 12 - consultas;
  if (sobra >= 2 && g.real() < 0.5) {
    meio.splice(1 + g.inteiro(meio.length), 0, volta === 'insere' ? 'remove' : 'insere', volta);
    sobra -= 2;
  }
  return [...Array(antes).fill(ida), recusa(ida), ...meio, recusa(volta), ...Array(sobra).fill(ida)];
}

// The learner's own-operation calls that bring a fresh deque to `inicio`
// with `qtd` records: a few records put in and taken out again first, so
// that free slots hold old bytes as in a deque in use.
export function preparoDe(g, inicio, qtd, usadas) {
  const preparo = [];
  for (let i = 0; i < inicio; i++) preparo.push({ op: 'insereFinal', campos: registro(g, usadas) });
  for (let i = 0; i < inicio; i++) preparo.push({ op: 'removeInicio' });
  for (let i = 0; i < qtd; i++) preparo.push({ op: 'insereFinal', campos: registro(g, usadas) });
  return preparo;
}

// The exercise of seed `semente`: where it starts (inicio, qtd), the
// learner's own-operation calls that bring a fresh deque there
// (preparoDe), and the operations, each with what the
// model expects of it (the counters after it, its result, the slot a
// consultation reads) and the situations it meets.
export function geraExercicio(semente) {
  const g = gerador(semente);
  for (;;) {
    const primeiro = g.real() < 0.5 ? 'cheio' : 'vazio';
    const antes = 1 + g.inteiro(3);
    const qtd = primeiro === 'cheio' ? CAPACIDADE - antes : antes;
    const inicio = g.inteiro(CAPACIDADE);
    const usadas = new Set();
    const preparo = preparoDe(g, inicio, qtd, usadas);
    let estado = { inicio, final: (inicio + qtd) % CAPACIDADE, qtd };
    const operacoes = [];
    const vistas = new Set();
    for (const tipo of plano(g, primeiro, antes)) {
      const op = tipo + fim(g);
      const efeito = aplica(estado, op);
      const { situacoes, ...modelo } = efeito;
      operacoes.push({ op, ...(insere(op) ? { campos: registro(g, usadas) } : {}), modelo: { antes: estado, ...modelo },
        situacoes });
      situacoes.forEach((s) => vistas.add(s));
      estado = efeito.depois;
    }
    const paradas = operacoes.filter((o) => consulta(o.op) || o.modelo.resultado === 0).length;
    if (['voltaFim', 'voltaInicio', 'recusaCheio', 'recusaVazio'].every((s) => vistas.has(s)) && paradas <= PARADAS) {
      return { semente: semente >>> 0, primeiro, inicio, qtd, preparo, operacoes, situacoes: [...vistas] };
    }
  }
}

// A seed as the address writes it: a whole number from 0 to 2^32 - 1.
export function leSemente(texto) {
  if (!/^\d{1,10}$/.test(texto)) return null;
  const n = Number(texto);
  return n <= 0xffffffff ? n : null;
}

export const sementeNova = () => crypto.getRandomValues(new Uint32Array(1))[0];
