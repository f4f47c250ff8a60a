// The source files the code panels show, as lines, and where each of the
// module's functions lies in DequeEstatico.cpp: found in the code itself,
// so that a change to the file moves the panel with it.

export const linhasDe = (texto) => texto.replace(/\n$/, '').split('\n');

// A definition starts at the left margin with a name followed by its
// parameters, and runs until its braces close.
const DEFINICAO = /^(?![\s/#]|static_assert)[^(=;]*?\b([A-Za-z_]\w*)\(/;

const semComentario = (linha) => linha.replace(/\/\/.*$/, '').replace(/"(\\.|[^"\\])*"|'(\\.|[^'\\])*'/g, '""');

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
