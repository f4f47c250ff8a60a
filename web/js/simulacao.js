// Simulating the code oneself: in line mode, before a statement that
// writes, the learner says what it writes - the slot a record goes into,
// the new value of a block field or an int32 local, or for a test the
// branch it takes. The real statement then runs and settles the answer, as
// the module's hooks read it (instrucoes.js), scored with the predictions.
import { linhasDe } from './fontes.js';
import { trecho } from './instrucoes.js';

const CAPACIDADE = 10;

// The statement's own text, from the table's place of it.
function codigoDe(tabela, fonte, id) {
  const [linha, coluna, ateLinha, ateColuna] = tabela.instrucoes[id].onde;
  return trecho(linhasDe(fonte), { linha, coluna, ateLinha, ateColuna });
}

// What statement `id` writes, read from the table (its tests, the records
// it writes) and its own text (an assignment, an increment or a
// declaration with a value, of a block field or an int32 local in scope):
// { parte, nome } or null when it writes none of these. A statement that
// copies a record out (a consultation's *al) is not asked about.
export function escritaDe(tabela, fonte, id) {
  const instrucao = tabela.instrucoes[id];
  const codigo = codigoDe(tabela, fonte, id);
  if (instrucao.tipo === 'teste') return { parte: 'ramo', nome: null, codigo };
  if (tabela.acessos.some((a) => a.instrucao === id && a.tipo === 'escreve')) return { parte: 'escreve', nome: null, codigo };
  const m = codigo.match(/^(?:\+\+|--)\s*(dq->\w+|\w+)/) ?? codigo.match(/^(dq->\w+|\w+)\s*(?:\+\+|--|[-+]?=(?!=))/) ??
    codigo.match(/^(?:const\s+)?int32_t\s+(\w+)\s*=/);
  const nome = m?.[1];
  const campo = /^dq->(qtd|inicio|final)$/.test(nome ?? '');
  if (!nome || !(campo || instrucao.locais.includes(nome))) return null;
  return { parte: 'valor', nome, codigo };
}

// What the statement wrote, from what sub-step `sub` shows (subpasso in
// instrucoes.js): the test's value, the slot written, or the variable's
// value after it (with the one it had before); undefined when the hooks
// read none (no block to read).
export function verdadeDe(escrita, sub) {
  if (escrita.parte === 'ramo') return { certo: sub.valor };
  if (escrita.parte === 'escreve') {
    const slot = sub.acessos.find((a) => a.tipo === 'escreve')?.slot;
    return slot === undefined ? undefined : { certo: slot };
  }
  const variavel = [...sub.campos, ...sub.locais].find((v) => v.nome === escrita.nome);
  return variavel ? { certo: variavel.valor, antes: variavel.antes } : undefined;
}

// The question before statement `id`, or null if it writes nothing asked
// about. `pendente` says how to reach the statement once answered (a
// statement of the call on screen, or the first of the next call).
export function perguntaDaInstrucao(tabela, fonte, id, chave, pendente) {
  const escrita = escritaDe(tabela, fonte, id);
  if (!escrita) return null;
  const { funcao, onde } = tabela.instrucoes[id];
  return { funcao, marcador: null, chave, pendente, partes: [escrita.parte], dadas: {}, instrucao: { id, onde, ...escrita } };
}

const recua = (i) => (i + CAPACIDADE - 1) % CAPACIDADE;

// The variable a step helper is given (avanca(dq->final), recua(i)), and
// which of the two it is.
function passoDe(codigo) {
  const m = codigo.match(/\b(avanca|recua)\((dq->\w+|\w+)\)/);
  return m && { ajuda: m[1], argumento: m[2] };
}

// Why a wrong answer about a statement is wrong, the misconception it
// shows where one fits: `contexto` holds the block's counters before the
// statement and the values of the variables it reads.
function motivoDe(escrita, certo, dado, contexto) {
  const { codigo, nome, parte } = escrita;
  const { bloco, valorDe } = contexto;
  if (parte === 'ramo') {
    if (/\bn\s*</.test(codigo)) return 'ramoLaco';
    if (/dq->qtd/.test(codigo) && bloco && bloco.inicio === bloco.final) return 'ramoIguais';
    return 'ramo';
  }
  if (parte === 'escreve') {
    if (/dq->final/.test(codigo) && bloco && dado === recua(bloco.final)) return 'escreveFinalLivre';
    if (/\binicio\)/.test(codigo) && !/dq->inicio/.test(codigo) && bloco && dado === bloco.inicio) return 'escreveLocal';
    return 'escreve';
  }
  if (/^(?:\+\+|--)/.test(codigo) && nome === 'dq->qtd') return 'valorConta';
  const passo = passoDe(codigo);
  if (passo) {
    const de = valorDe(passo.argumento);
    if (dado === de) return 'valorUmPasso';
    if (passo.ajuda === 'recua' && de === 0) return 'valorZeroParaNove';
    if (passo.ajuda === 'avanca' && de === CAPACIDADE - 1) return 'valorNoveParaZero';
  }
  if (/^dq->\w+\s*=\s*[A-Za-z_]\w*;$/.test(codigo) && dado === contexto.antes) return 'valorCopia';
  return 'valor';
}

// The learner's answer `dado` to the statement's one part, held to what
// it wrote: { parte, certo, dado, acertou, motivo, ... } as correcao.js
// gives a part, with what its texts name (the code, the variable, its
// value before, the block's counters before, what the test's operands
// gave).
export function corrigeInstrucao(parte, dado, { escrita, verdade, sub }) {
  const { certo, antes = null } = verdade;
  // The block's counters just before the statement, when there is a block.
  const dequeAntes = sub.campos.length && sub.campos.every((c) => c.antes !== null)
    ? Object.fromEntries(sub.campos.map((c) => [c.campo, c.antes])) : null;
  const lidas = new Map([...sub.campos.map((c) => [c.nome, c.antes]), ...sub.locais.map((l) => [l.nome, l.antes])]);
  const valorDe = (nome) => lidas.get(nome) ?? null;
  const acertou = dado === certo;
  const motivo = acertou ? null : motivoDe(escrita, certo, dado, { bloco: dequeAntes, valorDe, antes });
  const passo = passoDe(escrita.codigo);
  return {
    parte, certo, dado, acertou, motivo,
    codigo: escrita.codigo, nome: escrita.nome, antes,
    bloco: dequeAntes,
    // What each variable in scope holds after the statement (a test
    // changes none).
    valores: Object.fromEntries([...sub.campos, ...sub.locais].map((v) => [v.nome, v.valor])),
    passo: passo && { ...passo, de: valorDe(passo.argumento) },
    partesTeste: sub.partes.map(({ texto, valor }) => ({ texto, valor })),
  };
}
