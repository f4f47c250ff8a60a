// The source files the code panels show, as lines; where each of the
// module's functions lies in DequeEstatico.cpp; and the files' comments,
// which the Portuguese page shows translated. All of it is found in the code
// itself, so that a change to a file moves the panel with it.

export const linhasDe = (texto) => texto.replace(/\n$/, '').split('\n');

// A line as its code and its // comment (null if it has none), the comment
// found outside string and character literals.
export function partesDaLinha(linha) {
  for (let i = 0; i < linha.length; i++) {
    const c = linha[i];
    if (c === '"' || c === "'") {
      for (i++; i < linha.length && linha[i] !== c; i++) if (linha[i] === '\\') i++;
    } else if (c === '/' && linha[i + 1] === '/') {
      return { codigo: linha.slice(0, i), comentario: linha.slice(i + 2).replace(/^ /, '') };
    }
  }
  return { codigo: linha, comentario: null };
}

// The comments of a file, each with the lines it spans: a run of lines
// holding nothing but a comment is one comment, and so is a comment after
// code. A comment's text is its lines joined by "\n", which is how the
// table of translations knows it.
export function comentariosDe(texto) {
  const comentarios = [];
  let aberto = null;
  linhasDe(texto).forEach((linha, i) => {
    const { codigo, comentario } = partesDaLinha(linha);
    const sozinho = comentario !== null && codigo.trim() === '';
    if (comentario === null || !sozinho) aberto = null;
    if (comentario === null) return;
    if (aberto) {
      aberto.texto += `\n${comentario}`;
      aberto.ultima = i + 1;
    } else {
      const novo = { primeira: i + 1, ultima: i + 1, texto: comentario };
      comentarios.push(novo);
      if (sozinho) aberto = novo;
    }
  });
  return comentarios;
}

// The file's lines with each comment put into another language by
// `traducoes` (the English text -> the same number of lines in the other
// language); the code stays as it is, and a comment with no translation too.
export function linhasTraduzidas(texto, traducoes) {
  const linhas = linhasDe(texto);
  for (const { primeira, texto: original } of comentariosDe(texto)) {
    const traducao = traducoes[original];
    if (traducao === undefined) continue;
    traducao.split('\n').forEach((outra, k) => {
      const { codigo } = partesDaLinha(linhas[primeira - 1 + k]);
      linhas[primeira - 1 + k] = `${codigo}//${outra === '' ? '' : ` ${outra}`}`;
    });
  }
  return linhas;
}

// A definition starts at the left margin with a name followed by its
// parameters, and runs until its braces close.
const DEFINICAO = /^(?![\s/#]|static_assert)[^(=;]*?\b([A-Za-z_]\w*)\(/;

const semComentario = (linha) => partesDaLinha(linha).codigo.replace(/"(\\.|[^"\\])*"|'(\\.|[^'\\])*'/g, '""');

// name -> { primeira, ultima, recusas }: line numbers from 1; recusas are
// the lines that return 0, the refusal of an end operation.
export function funcoesDe(texto) {
  const linhas = linhasDe(texto);
  const funcoes = new Map();
  for (let i = 0; i < linhas.length; i++) {
    const m = DEFINICAO.exec(linhas[i]);
    if (!m || !linhas[i].includes('{')) continue;
    let abertas = 0;
    let fim = i;
    for (; fim < linhas.length; fim++) {
      const codigo = semComentario(linhas[fim]);
      abertas += (codigo.match(/\{/g) ?? []).length - (codigo.match(/\}/g) ?? []).length;
      if (abertas <= 0) break;
    }
    const recusas = [];
    for (let k = i; k <= fim; k++) if (/\breturn 0;/.test(semComentario(linhas[k]))) recusas.push(k + 1);
    funcoes.set(m[1], { primeira: i + 1, ultima: fim + 1, recusas });
    i = fim;
  }
  return funcoes;
}
