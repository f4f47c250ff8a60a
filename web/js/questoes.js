// Questions beside the eight-call exercise, each drawn from a seed (the
// same on every machine, as an exercise is) and each answered against the
// real module:
// - caminho: which calls bring the deque on screen to the state shown; the
//   learner's calls are run, and the state they leave decides;
// - listagem: what imprime_Deque prints now; the learner orders the
//   records, and the module's own listing decides;
// - origem: whether one call makes the state shown from the one on screen,
//   and which; each candidate call is run, and what it leaves decides.
// The drawing only chooses states and calls; every state a question shows
// or holds an answer to is one the module reached.
import { ocupados } from './estado.js';
import { chaveDe } from './execucoes.js';
import { aplica, gerador, leSemente, preparoDe, registro } from './sorteio.js';

const CAPACIDADE = 10;
export const TIPOS = ['caminho', 'listagem', 'origem'];
// The longest sequence of calls a caminho answer may hold.
export const MAXIMO = 6;
// The calls an answer may hold: a caminho's sequence, origem's candidates.
export const MUDAM = ['insereInicio', 'insereFinal', 'removeInicio', 'removeFinal'];
// How a drawn origem state may be bent away from what the call left, each
// a classic misconception; every one breaks final == inicio + qtd (mod 10).
export const DESVIOS = ['qtdParada', 'doisPassos', 'ambos', 'sentidoErrado'];

const avanca = (i) => (i + 1) % CAPACIDADE;
const recua = (i) => (i + CAPACIDADE - 1) % CAPACIDADE;
const insere = (op) => op.startsWith('insere');

// A state worth asking about: the records run past slot 9 onto slot 0,
// or the deque is full, or empty.
export const volta = ({ inicio, qtd }) => inicio + qtd > CAPACIDADE;
export const interessante = (d) => volta(d) || d.qtd === 0 || d.qtd === CAPACIDADE;

function partidaDe(g) {
  const forma = g.pesado({ volta: 4, cheio: 1, vazio: 1 });
  if (forma !== 'volta') return { inicio: g.inteiro(CAPACIDADE), qtd: forma === 'cheio' ? CAPACIDADE : 0 };
  const qtd = 2 + g.inteiro(7);
  return { inicio: CAPACIDADE + 1 - qtd + g.inteiro(qtd - 1), qtd };
}

const contadores = ({ inicio, qtd }) => ({ inicio, final: (inicio + qtd) % CAPACIDADE, qtd });
const iguais = (a, b) => a.inicio === b.inicio && a.final === b.final && a.qtd === b.qtd;

// A call the model says the deque does not refuse, drawn from `ops`.
function aceita(g, estado, ops) {
  const validas = ops.filter((op) => aplica(estado, op).resultado === 1);
  return validas[g.inteiro(validas.length)];
}

// The question of kind `tipo` and seed `semente`: where it starts (the
// calls that bring a fresh deque there, preparo) and what it asks.
export function geraQuestao(tipo, semente) {
  const g = gerador(semente);
  const { inicio, qtd } = partidaDe(g);
  const usadas = new Set();
  const base = { tipo, semente: semente >>> 0, inicio, qtd, preparo: preparoDe(g, inicio, qtd, usadas) };
  if (tipo === 'listagem') return base;
  if (tipo === 'origem') {
    const op = aceita(g, contadores(base), MUDAM);
    const desvio = g.real() < 0.4 ? DESVIOS[g.inteiro(DESVIOS.length)] : null;
    return { ...base, op, al: registro(g, usadas), desvio };
  }
  // caminho: two or three calls that move the counters somewhere else.
  for (;;) {
    let estado = contadores(base);
    const caminho = [];
    for (let k = 2 + g.inteiro(2); k > 0; k--) {
      const op = aceita(g, estado, MUDAM);
      caminho.push(insere(op) ? { op, campos: registro(g, usadas) } : { op });
      estado = aplica(estado, op).depois;
    }
    // One record more than the path inserts, so that the records at hand
    // never tell whether, or how many, insertions lead there.
    if (!iguais(estado, contadores(base))) return { ...base, caminho, sobra: registro(g, usadas) };
  }
}

// The records a caminho answer may insert: those its drawn path inserts
// and one more, in the order of their matriculas.
export const aMao = (q) => [...q.caminho.filter((c) => c.campos).map((c) => c.campos), q.sobra]
  .sort((a, b) => Number(a.matricula) - Number(b.matricula));

// A question as the address writes it, KIND-SEED, or why it cannot be one.
export function leQuestao(texto) {
  const m = /^([^-]*)-(.*)$/.exec(texto);
  if (!m || !TIPOS.includes(m[1])) return { erro: 'questaoTipo', texto: m ? m[1] : texto };
  const semente = leSemente(m[2]);
  return semente === null ? { erro: 'questaoSemente', texto: m[2] } : { tipo: m[1], semente };
}
export const escreveQuestao = ({ tipo, semente }) => `${tipo}-${semente}`;

// The answer as the values its controls name (escolhe).
export function valoresDe({ q, resposta }) {
  if (q.tipo === 'origem') return resposta === null ? [] : [resposta];
  if (q.tipo === 'listagem') return resposta.map(String);
  return resposta.map(({ op, campos }) => (campos ? `${op}:${aMao(q).indexOf(campos)}` : op));
}

// What the learner has done on a question, as the address writes it after
// KIND-SEED, so that a reload or a link loses none of it: the score so far
// (placar=A/F, this answer counted once confirmed), the answer's values
// (resposta=V,V) and whether it was confirmed (confirmada).
export function escreveProgresso(estado) {
  const { acertos, feitas } = estado.placar;
  const valores = valoresDe(estado);
  return [...(feitas ? [`placar=${acertos}/${feitas}`] : []), ...(valores.length ? [`resposta=${valores.join(',')}`] : []),
    ...(estado.correcao ? ['confirmada'] : [])].join('&');
}

// The progress an address holds, or why it cannot be one ({ erro, texto }).
export function leProgresso(texto) {
  const lido = { placar: { acertos: 0, feitas: 0 }, valores: [], confirmada: false };
  for (const parte of texto.split('&')) {
    const placar = /^placar=(\d{1,6})\/(\d{1,6})$/.exec(parte);
    const resposta = /^resposta=([\w:-]+(?:,[\w:-]+)*)$/.exec(parte);
    if (placar && Number(placar[1]) <= Number(placar[2])) lido.placar = { acertos: Number(placar[1]), feitas: Number(placar[2]) };
    else if (resposta) lido.valores = resposta[1].split(',');
    else if (parte === 'confirmada') lido.confirmada = true;
    else return { erro: 'questaoParte', texto: parte };
  }
  // A confirmed answer is counted in the score.
  return lido.confirmada && lido.placar.feitas === 0 ? { erro: 'questaoParte', texto: 'confirmada' } : lido;
}

// What a state shows: its counters and, for each slot from inicio, qtd of
// them, the matricula it holds (null if no insertion ever wrote it).
export function quadro(d, escritos) {
  const escrito = new Set(escritos);
  const slots = ocupados(d, CAPACIDADE);
  return { inicio: d.inicio, final: d.final, qtd: d.qtd,
    registros: slots.map((i) => ({ slot: i, matricula: escrito.has(i) ? d.slots[i].matricula : null })) };
}

// Where two states differ: each counter, then the records from inicio.
export function diferencas(dado, certo) {
  const partes = ['inicio', 'final', 'qtd'].filter((c) => dado[c] !== certo[c])
    .map((c) => ({ parte: c, dado: dado[c], certo: certo[c] }));
  const lista = (q) => q.registros.map((r) => r.matricula);
  if (lista(dado).join() !== lista(certo).join()) partes.push({ parte: 'registros', dado: lista(dado), certo: lista(certo) });
  return partes;
}

// The key of a deque brought to the question's start by real calls, then
// made the calls `chamadas` (execucoes.js).
export const chaveDaPartida = (q, chamadas = []) => chaveDe({ passo: 0, ops: [...q.preparo, ...chamadas] });

// The run of that key as plain data, from `retrato` (execucoes.js).
const corre = (q, retrato, chamadas) => retrato(chaveDaPartida(q, chamadas));

// The counters of `d` bent by `desvio` after the call `op` moved them.
function desvia(d, antes, op, desvio) {
  const m = op.endsWith('Inicio') ? 'inicio' : 'final';
  const outro = m === 'inicio' ? 'final' : 'inicio';
  const passo = d[m] === avanca(antes[m]) ? avanca : recua;
  const contra = passo === avanca ? recua : avanca;
  if (desvio === 'qtdParada') return { ...d, qtd: antes.qtd };
  if (desvio === 'doisPassos') return { ...d, [m]: passo(d[m]) };
  if (desvio === 'ambos') return { ...d, [outro]: passo(d[outro]) };
  return { ...d, [m]: contra(antes[m]) };
}

// What the question shows besides the ring, from the module: for caminho
// the state its drawn path leaves, for origem the state its call leaves
// (bent by its desvio, if it has one).
export async function mostra(q, retrato) {
  if (q.tipo === 'listagem') return {};
  if (q.tipo === 'caminho') {
    const { deque, escritos } = await corre(q, retrato, q.caminho);
    return { alvo: quadro(deque, escritos) };
  }
  const antes = (await corre(q, retrato)).deque;
  const { deque: depois, escritos } = await corre(q, retrato, [{ op: q.op, campos: q.al }]);
  return { alvo: quadro(q.desvio ? desvia(depois, antes, q.op, q.desvio) : depois, escritos) };
}

// The matriculas a listing printed, in order.
export const listados = (linhas) => linhas.map((l) => /^Matricula: (-?\d+)$/.exec(l)).filter(Boolean).map((m) => Number(m[1]));

// Why a listing answer is wrong, by the key of its text (lista.*): an old
// record named first, then the classic orders, each known by the answer it
// leads to. `deque` is the state listed, `escritos` the slots ever written.
export function motivoDaLista(dada, impressa, deque, escritos) {
  const noAnel = new Set(ocupados(deque, CAPACIDADE));
  const slotDe = new Map([...escritos].map((i) => [deque.slots[i].matricula, i]));
  const antigo = dada.find((m) => !noAnel.has(slotDe.get(m)));
  if (antigo !== undefined) return { motivo: 'antigo', slot: slotDe.get(antigo), matricula: antigo };
  if (impressa.length === 0) return { motivo: 'vazio' };
  const porSlot = [...noAnel].sort((a, b) => a - b).map((i) => deque.slots[i].matricula);
  const igual = (a, b) => a.length === b.length && a.every((x, k) => x === b[k]);
  if (igual(dada, porSlot)) return { motivo: 'desdeZero', inicio: deque.inicio };
  if (igual(dada, [...impressa].reverse())) return { motivo: 'invertida' };
  const ateNove = impressa.slice(0, CAPACIDADE - deque.inicio);
  if (volta(deque) && igual(dada, ateNove)) return { motivo: 'semVolta' };
  if (dada.length < impressa.length && igual(dada, impressa.slice(0, dada.length))) return { motivo: 'faltam', qtd: deque.qtd };
  return { motivo: 'ordem', inicio: deque.inicio };
}

// The answer held to the module. `resposta` is, for caminho, the calls
// ({ op, campos }); for listagem, the matriculas in order; for origem, one
// of MUDAM or 'nenhuma'. `mostrado` is what mostra gave. Yields the
// correction and the run to leave on screen, by its key and as plain data
// (chave, programa): the learner's calls made, the listing printed, the
// chosen call made.
export async function confere(q, mostrado, resposta, retrato) {
  if (q.tipo === 'caminho') {
    const recusadas = [];
    let programa = await corre(q, retrato);
    for (let k = 0; k < resposta.length; k++) {
      programa = await corre(q, retrato, resposta.slice(0, k + 1));
      const feita = programa.ultima;
      if (feita.resultado === 0) recusadas.push({ k: k + 1, op: resposta[k].op, cheio: feita.antes.qtd === CAPACIDADE });
    }
    const obtido = quadro(programa.deque, programa.escritos);
    const partes = diferencas(obtido, mostrado.alvo);
    return { chave: chaveDaPartida(q, resposta), programa, correcao: { acertou: partes.length === 0, partes, recusadas, obtido } };
  }
  if (q.tipo === 'listagem') {
    const { deque, escritos, linhas } = await corre(q, retrato);
    const imprime = [{ op: 'imprime' }];
    const programa = await corre(q, retrato, imprime);
    const impressa = listados(programa.linhas.slice(linhas.length));
    const acertou = impressa.join() === resposta.join();
    return { chave: chaveDaPartida(q, imprime), programa, correcao: { acertou, impressa, dada: resposta,
      ...(acertou ? {} : motivoDaLista(resposta, impressa, deque, escritos)) } };
  }
  // origem: every candidate call, each on a deque of its own.
  const quais = [];
  for (const op of MUDAM) {
    const outra = await corre(q, retrato, [{ op, campos: q.al }]);
    if (diferencas(quadro(outra.deque, outra.escritos), mostrado.alvo).length === 0) quais.push(op);
  }
  const acertou = resposta === 'nenhuma' ? quais.length === 0 : quais.includes(resposta);
  const chamadas = resposta === 'nenhuma' ? [] : [{ op: resposta, campos: q.al }];
  const programa = await corre(q, retrato, chamadas);
  const partes = resposta === 'nenhuma' ? [] : diferencas(quadro(programa.deque, programa.escritos), mostrado.alvo);
  const motivo = acertou ? null : resposta === 'nenhuma' ? 'fazem' : quais.length ? 'outra' : `desvio.${q.desvio}`;
  return { chave: chaveDaPartida(q, chamadas), programa, correcao: { acertou, quais, dada: resposta, partes, motivo } };
}

// A question on the page, as plain state: what it is and shows, the
// learner's answer as it is built, the correction once confirmed, and the
// score over the questions asked since the first (acertos/feitas).
export const abre = (q, mostrado, placar = { acertos: 0, feitas: 0 }) =>
  ({ q, mostrado, resposta: q.tipo === 'origem' ? null : [], correcao: null, placar });

// A part of the answer, as its control names it: for caminho a call
// (removeFinal, or insereInicio:K for the K-th record at hand), for
// listagem a matricula, for origem a call or 'nenhuma'. A listing names
// each record once.
export function escolhe(estado, valor) {
  const { q, resposta } = estado;
  if (estado.correcao) return estado;
  if (q.tipo === 'origem') return MUDAM.includes(valor) || valor === 'nenhuma' ? { ...estado, resposta: valor } : estado;
  if (q.tipo === 'listagem') {
    const m = Number(valor);
    return Number.isInteger(m) && !resposta.includes(m) ? { ...estado, resposta: [...resposta, m] } : estado;
  }
  const [op, k] = String(valor).split(':');
  const campos = aMao(q)[Number(k)];
  if (!MUDAM.includes(op) || (insere(op) && !campos) || cheia(estado)) return estado;
  return { ...estado, resposta: [...resposta, insere(op) ? { op, campos } : { op }] };
}

// A caminho answer holds the most calls it may.
export const cheia = (estado) => estado.q.tipo === 'caminho' && estado.resposta.length >= MAXIMO;

export const desfaz = (estado) => (estado.correcao || estado.q.tipo === 'origem' ? estado
  : { ...estado, resposta: estado.resposta.slice(0, -1) });

// Why the answer cannot be confirmed yet, or null. A listing may be empty:
// it says nothing is printed.
export function falta(estado) {
  if (estado.correcao) return 'respondida';
  if (estado.q.tipo === 'origem' && estado.resposta === null) return 'escolha';
  if (estado.q.tipo === 'caminho' && estado.resposta.length === 0) return 'vazia';
  return null;
}

// `correcao` on the question; its score counts it, unless the score came
// from an address that already did.
export function corrigida(estado, correcao, contada = false) {
  if (contada) return { ...estado, correcao };
  const { acertos, feitas } = estado.placar;
  return { ...estado, correcao, placar: { acertos: acertos + (correcao.acertou ? 1 : 0), feitas: feitas + 1 } };
}
