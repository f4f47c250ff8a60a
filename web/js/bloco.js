// Reading a deque's block in the module's memory, at the offsets the module
// itself gives (layout.h, through web_layout): the three counters and the
// ten slots, byte for byte. Nothing here knows how the operations work.

const CAMPOS = ['inicio', 'final', 'qtd', 'dados', 'aluno', 'matricula', 'nome', 'tamanhoNome',
  'n1', 'n2', 'n3', 'capacidade'];

export function leLayout(modulo) {
  return Object.fromEntries(CAMPOS.map((nome, i) => [nome, modulo._web_layout(i)]));
}

export const tamanhoDoBloco = (campo) => campo.dados + campo.capacidade * campo.aluno;

// A record at byte `base` of the view: the name is its bytes up to the
// first NUL, or all of them when a caller left none.
export function leAluno(vista, base, campo) {
  const inicioNome = vista.byteOffset + base + campo.nome;
  const bytes = new Uint8Array(vista.buffer, inicioNome, campo.tamanhoNome);
  const fim = bytes.indexOf(0);
  return {
    matricula: vista.getInt32(base + campo.matricula, true),
    nome: bytes.slice(0, fim < 0 ? bytes.length : fim),
    notas: ['n1', 'n2', 'n3'].map((n) => vista.getFloat32(base + campo[n], true)),
  };
}

export function leDeque(vista, campo) {
  return {
    inicio: vista.getInt32(campo.inicio, true),
    final: vista.getInt32(campo.final, true),
    qtd: vista.getInt32(campo.qtd, true),
    slots: Array.from({ length: campo.capacidade }, (_, i) => leAluno(vista, campo.dados + i * campo.aluno, campo)),
  };
}

// Writes a whole record, every byte of it: what follows the name is zero,
// as in a record the program initialises.
export function escreveAluno(memoria, endereco, campo, { matricula, nome, notas }) {
  const vista = new DataView(memoria.buffer, endereco, campo.aluno);
  new Uint8Array(memoria.buffer, endereco, campo.aluno).fill(0);
  vista.setInt32(campo.matricula, matricula, true);
  new Uint8Array(memoria.buffer, endereco + campo.nome, campo.tamanhoNome).set(nome);
  ['n1', 'n2', 'n3'].forEach((n, k) => vista.setFloat32(campo[n], notas[k], true));
}

// The length and code point of the well-formed UTF-8 sequence at i, or
// null: the ranges of the Unicode standard's table of well-formed byte
// sequences, so no overlong form, surrogate or value past U+10FFFF passes.
function sequencia(b, i) {
  const x = b[i];
  if (x < 0x80) return [1, x];
  let n;
  let cp;
  let menor = 0x80;
  let maior = 0xbf;
  if (x >= 0xc2 && x <= 0xdf) {
    [n, cp] = [2, x & 0x1f];
  } else if (x >= 0xe0 && x <= 0xef) {
    [n, cp] = [3, x & 0x0f];
    if (x === 0xe0) menor = 0xa0;
    if (x === 0xed) maior = 0x9f;
  } else if (x >= 0xf0 && x <= 0xf4) {
    [n, cp] = [4, x & 0x07];
    if (x === 0xf0) menor = 0x90;
    if (x === 0xf4) maior = 0x8f;
  } else {
    return null;
  }
  for (let k = 1; k < n; k++) {
    const y = b[i + k];
    if (y === undefined || y < (k === 1 ? menor : 0x80) || y > (k === 1 ? maior : 0xbf)) return null;
    cp = (cp << 6) | (y & 0x3f);
  }
  return [n, cp];
}

const escapa = (byte) => `\\x${byte.toString(16).toUpperCase().padStart(2, '0')}`;

// A stored name as text to draw, in pieces: what is well-formed UTF-8 as
// its characters, and every other byte (a cut sequence, a stray byte, a
// control character, a stored U+FFFD) as a \xNN escape, so that no name is
// ever drawn with a replacement character.
export function partesDoNome(bytes) {
  const partes = [];
  const junta = (texto, escape) => {
    const ultima = partes[partes.length - 1];
    if (ultima && ultima.escape === escape) ultima.texto += texto;
    else partes.push({ texto, escape });
  };
  for (let i = 0; i < bytes.length;) {
    const s = sequencia(bytes, i);
    if (s === null || s[1] < 0x20 || s[1] === 0x7f || s[1] === 0xfffd) {
      const n = s === null ? 1 : s[0];
      for (let k = 0; k < n; k++) junta(escapa(bytes[i + k]), true);
      i += n;
    } else {
      junta(String.fromCodePoint(s[1]), false);
      i += s[0];
    }
  }
  return partes;
}

export const nomeComoTexto = (bytes) => partesDoNome(bytes).map((p) => p.texto).join('');
