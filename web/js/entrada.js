// The learner's record, from the text of the five fields to the bytes and
// numbers the module stores: each field is taken as typed or refused with a
// reason, never changed on the way.

export const BYTES_DO_NOME = 29; // nome holds 30 bytes with its terminator

const utf8 = new TextEncoder();
export const bytesDe = (texto) => utf8.encode(texto).length;

// A whole number from -2147483648 to 2147483647.
export function leMatricula(texto) {
  const t = texto.trim();
  if (t === '') return { erro: 'vazio' };
  if (!/^[+-]?\d+$/.test(t)) return { erro: 'inteiro' };
  const n = BigInt(t);
  if (n < -(2n ** 31n) || n > 2n ** 31n - 1n) return { erro: 'intervalo' };
  return { valor: Number(n), texto: t };
}

// A finite number, with a decimal point or a decimal comma, that a 32-bit
// float holds: neither too large (it would become infinity) nor so small
// that it would become zero.
export function leNota(texto) {
  const t = texto.trim();
  if (t === '') return { erro: 'vazio' };
  if (!/^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$/.test(t)) return { erro: 'numero' };
  const x = Number(t.replace(',', '.'));
  const f = Math.fround(x);
  if (!Number.isFinite(f)) return { erro: 'grande' };
  if (f === 0 && x !== 0) return { erro: 'pequena' };
  return { valor: f, texto: t };
}

// The shortest decimal that a 32-bit float reads back as the same value.
export function notaCurta(f) {
  for (let p = 1; p < 10; p++) {
    const texto = String(Number(f.toPrecision(p)));
    if (Math.fround(Number(texto)) === f) return texto;
  }
  return String(f);
}

const grafemas = new Intl.Segmenter(undefined, { granularity: 'grapheme' });

// The name cut to whole characters (graphemes: a letter with its accents,
// an emoji with its modifiers) that fit in the record's 29 bytes.
export function cortaNome(texto) {
  if (bytesDe(texto) <= BYTES_DO_NOME) return { texto, cortado: false };
  let cabe = '';
  for (const { segment } of grafemas.segment(texto)) {
    if (bytesDe(cabe + segment) > BYTES_DO_NOME) break;
    cabe += segment;
  }
  return { texto: cabe, cortado: true };
}

export function leNome(texto) {
  if (!texto.isWellFormed()) return { erro: 'malformado' };
  if (texto.includes('\0')) return { erro: 'nul' };
  const bytes = utf8.encode(texto);
  if (bytes.length > BYTES_DO_NOME) return { erro: 'longo' };
  return { valor: bytes, texto };
}

const LEITORES = { matricula: leMatricula, nome: leNome, n1: leNota, n2: leNota, n3: leNota };

// The record's fields, by the names of the record and of their inputs.
export const CAMPOS = Object.keys(LEITORES);

// The whole record, or every field that refuses it and why (`erros`),
// the first of them also as the refusal itself.
export function leRegistro(campos) {
  const lidos = {};
  const erros = [];
  for (const [campo, le] of Object.entries(LEITORES)) {
    const lido = le(campos[campo] ?? '');
    if (lido.erro) erros.push({ erro: lido.erro, campo, texto: campos[campo] ?? '' });
    lidos[campo] = lido;
  }
  if (erros.length) return { ...erros[0], erros };
  return {
    registro: {
      matricula: lidos.matricula.valor,
      nome: lidos.nome.valor,
      notas: [lidos.n1.valor, lidos.n2.valor, lidos.n3.valor],
    },
    campos: Object.fromEntries(Object.entries(lidos).map(([c, l]) => [c, l.texto])),
  };
}
