// Exercises drawn from a seed: a state to start from and eight operations
// on it, the same for the same seed on every machine (the generator uses
// only 32-bit integer arithmetic), so an address can hand one out.
//
// A small model of the three counters picks operations that meet the
// situations a learner must see: a marker wrapping past the end of the
// array and one wrapping past its start, and a deque that fills up and
// then refuses an insertion, or one that empties and then refuses a
// removal or a consultation. The model only chooses; the page runs every
// operation on the real module, and what the module does is what the
// learner's answer is held to.

const CAPACIDADE = 10;
export const OPERACOES = 8;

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

// What an operation does to the counters, as the contract has it, and the
// situations it meets on the way.
export function aplica({ inicio, final, qtd }, op) {
  const situacoes = [];
  if (insere(op) ? qtd === CAPACIDADE : qtd === 0) {
    situacoes.push(insere(op) ? 'recusaCheio' : 'recusaVazio');
    return { depois: { inicio, final, qtd }, resultado: 0, situacoes };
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
  } else if (op === 'consultaFinal' && final === 0) {
    voltaInicio(); // the last record is a step behind final: slot 9
  }
  if (insere(op) && qtd === CAPACIDADE) situacoes.push('enche');
  if (op.startsWith('remove') && qtd === 0) situacoes.push('esvazia');
  return { depois: { inicio, final, qtd }, resultado: 1, situacoes };
}

// Every kind of situation an exercise may hold.
export const SITUACOES = ['voltaFim', 'voltaInicio', 'enche', 'recusaCheio', 'esvazia', 'recusaVazio'];

// Each exercise works towards one end: a nearly full deque that fills, or
// a nearly empty one that empties.
const TEMAS = {
  cheio: {
    qtd: [6, 9],
    pesos: { insereInicio: 3, insereFinal: 3, removeInicio: 1, removeFinal: 1, consultaInicio: 1, consultaFinal: 1 },
    exige: 'recusaCheio',
  },
  vazio: {
    qtd: [1, 4],
    pesos: { insereInicio: 1, insereFinal: 1, removeInicio: 3, removeFinal: 3, consultaInicio: 1, consultaFinal: 1 },
    exige: 'recusaVazio',
  },
};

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
// (preparoDe), and the eight operations, each with what
// the model expects of it and the situations it meets.
export function geraExercicio(semente) {
  const g = gerador(semente);
  for (;;) {
    const nomeTema = g.real() < 0.5 ? 'cheio' : 'vazio';
    const tema = TEMAS[nomeTema];
    const qtd = tema.qtd[0] + g.inteiro(tema.qtd[1] - tema.qtd[0] + 1);
    const inicio = g.inteiro(CAPACIDADE);
    const usadas = new Set();
    const preparo = preparoDe(g, inicio, qtd, usadas);
    let estado = { inicio, final: (inicio + qtd) % CAPACIDADE, qtd };
    const operacoes = [];
    const vistas = new Set();
    for (let k = 0; k < OPERACOES; k++) {
      const op = g.pesado(tema.pesos);
      const efeito = aplica(estado, op);
      const { situacoes, ...modelo } = efeito;
      operacoes.push({ op, ...(insere(op) ? { campos: registro(g, usadas) } : {}), modelo: { antes: estado, ...modelo },
        situacoes });
      efeito.situacoes.forEach((s) => vistas.add(s));
      estado = efeito.depois;
    }
    if (vistas.has('voltaFim') && vistas.has('voltaInicio') && vistas.has(tema.exige)) {
      return { semente: semente >>> 0, tema: nomeTema, inicio, qtd, preparo, operacoes, situacoes: [...vistas] };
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
