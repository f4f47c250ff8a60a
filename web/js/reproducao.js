// A replay: calls a learner's module was judged on, with what it answered
// to each, read from an address (#chamadas=...), played on a fresh deque of
// the project's module, and the two modules' answers compared call by call.
//
// The address: calls joined by ~, each NAME[,RECORD]!ANSWER. A record is
// matricula,nome,n1,n2,n3; the answer is * when the learner's process died
// or hung in the call (the last one), the int returned, for a consultation
// the record copied out after a result other than 0, and for imprime each
// line printed, joined by commas. A name or line escapes every byte outside
// [A-Za-z0-9_.-] as %XX.
import { CAMPOS, leRegistro } from './entrada.js';
import { FUNCOES, funcaoDaPropria, PROPRIAS } from './estado.js';

export const MAXIMO_DE_CHAMADAS = 64;

const INT = /^-?\d+$/;
const NOTA = /^-?(\d+(\.\d*)?|\.\d+)(e[+-]?\d+)?$/;
const TEXTO = /^(?:[A-Za-z0-9_.-]|%[0-9A-F]{2})*$/;
const utf8 = new TextEncoder();

const leInt = (texto) => (INT.test(texto) && Number(texto) >= -(2 ** 31) && Number(texto) < 2 ** 31 ? Number(texto) : null);

// An escaped text, or null when its escapes are malformed or the bytes
// they make are not UTF-8.
function leTexto(texto) {
  if (!TEXTO.test(texto)) return null;
  try {
    return decodeURIComponent(texto);
  } catch {
    return null;
  }
}

// Five fields: the record as the page's fields would hold it (campos), or
// the reason it is refused.
function leCampos(partes) {
  if (partes.length !== CAMPOS.length) return { recusa: 'registro' };
  const [matricula, nome, ...notas] = partes;
  const texto = leTexto(nome);
  if (texto === null) return { recusa: 'escape' };
  if (leInt(matricula) === null || !notas.every((n) => NOTA.test(n))) return { recusa: 'registro' };
  const campos = { matricula, nome: texto, n1: notas[0], n2: notas[1], n3: notas[2] };
  const lido = leRegistro(campos);
  return lido.erro ? { recusa: 'registro' } : { campos, registro: lido.registro };
}

// A record the learner's module copied out: its name as the bytes it
// gave, however long. The other fields are read as an insertion's are, the
// name set apart, since a record the page would refuse to insert may still
// be what a module copied.
function leCopia(partes) {
  const lido = leCampos(partes.length === CAMPOS.length ? [partes[0], 'x', ...partes.slice(2)] : partes);
  if (lido.recusa) return lido;
  const nome = leTexto(partes[1]);
  return nome === null ? { recusa: 'escape' } : { registro: { ...lido.registro, nome: utf8.encode(nome) } };
}

function leResposta(op, texto) {
  if (texto === '*') return { morreu: true };
  if (op === 'imprime') {
    const linhas = texto === '' ? [] : texto.split(',').map(leTexto);
    return linhas.includes(null) ? { recusa: 'escape' } : { linhas };
  }
  const [primeira, ...resto] = texto.split(',');
  const resultado = leInt(primeira);
  if (resultado === null) return { recusa: 'resposta' };
  if (!FUNCOES[funcaoDaPropria(op)].copia || resultado === 0) return resto.length ? { recusa: 'resposta' } : { resultado };
  const copia = leCopia(resto);
  return copia.recusa ? { recusa: copia.recusa === 'registro' ? 'resposta' : copia.recusa }
    : { resultado, registro: copia.registro };
}

function leChamada(texto) {
  const marca = texto.indexOf('!');
  if (marca < 0) return { recusa: 'forma' };
  const [op, ...campos] = texto.slice(0, marca).split(',');
  if (!PROPRIAS.includes(op)) return { recusa: 'nome' };
  const insere = FUNCOES[funcaoDaPropria(op)].insere === true;
  if (!insere && campos.length) return { recusa: 'registro' };
  const lido = insere ? leCampos(campos) : {};
  if (lido.recusa) return lido;
  const resposta = leResposta(op, texto.slice(marca + 1));
  if (resposta.recusa) return resposta;
  return { op, ...(insere ? { campos: lido.campos } : {}), resposta };
}

// The calls of an address without its #chamadas=, or { recusa, chamada }:
// why it is refused and at which call (1 on), if at one.
export function leChamadas(texto) {
  const partes = texto.split('~');
  if (partes.length > MAXIMO_DE_CHAMADAS) return { recusa: 'muitas', chamada: null };
  const chamadas = [];
  for (const [k, parte] of partes.entries()) {
    const lida = leChamada(parte);
    if (lida.recusa) return { recusa: lida.recusa, chamada: k + 1 };
    // A process that died makes no call after it.
    if (chamadas.at(-1)?.resposta.morreu) return { recusa: 'depois', chamada: k + 1 };
    chamadas.push(lida);
  }
  return { chamadas };
}

// What the project's module answered to a call, from the run's plain data
// once it has made it (estado.js, retrato).
export function respostaReal(op, programa) {
  const { ultima, linhas, novas } = programa;
  if (op === 'imprime') return { linhas: linhas.slice(linhas.length - novas) };
  const resposta = { resultado: ultima.resultado };
  return ultima.al && FUNCOES[ultima.funcao].copia && ultima.resultado !== 0 ? { ...resposta, registro: ultima.al } : resposta;
}

const mesmosBytes = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);
const mesmoRegistro = (a, b) => a.matricula === b.matricula && mesmosBytes(a.nome, b.nome) &&
  a.notas.every((n, i) => Object.is(n, b.notas[i]));

// Where the learner's answer differs from the project's: [] when it does
// not, else some of 'morreu', 'resultado', 'registro', 'linhas'.
export function diferencas(aluno, real) {
  if (aluno.morreu) return ['morreu'];
  if (aluno.linhas) {
    return aluno.linhas.length === real.linhas.length && aluno.linhas.every((l, i) => l === real.linhas[i]) ? [] : ['linhas'];
  }
  const fora = aluno.resultado === real.resultado ? [] : ['resultado'];
  if (Boolean(aluno.registro) !== Boolean(real.registro) ||
    (aluno.registro && !mesmoRegistro(aluno.registro, real.registro))) fora.push('registro');
  return fora;
}

// The replay of `chamadas` beside the project's answers (`reais`, one per
// call): each call's differences, and the first call that differs (null:
// none does).
export function compara(chamadas, reais) {
  const passos = chamadas.map((c, k) => ({ ...c, real: reais[k], fora: diferencas(c.resposta, reais[k]) }));
  const primeira = passos.findIndex((p) => p.fora.length > 0);
  return { passos, primeira: primeira < 0 ? null : primeira };
}
