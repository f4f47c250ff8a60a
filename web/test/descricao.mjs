// Reading a description of the screen (desenho.js) in node, for the tests
// of the render: the text an element shows, its attributes, whether a
// control is off, the effects of one kind, and every text of it a learner
// reads, for the check that the Portuguese page holds no English word.
import assert from 'node:assert/strict';
import { partesDaLinha } from '../js/fontes.js';

export const MAIN = '[data-arquivo="src/main.cpp"]';
export const MODULO = '[data-arquivo="src/DequeEstatico.cpp"]';

// The text of an element's description, or of a part of one.
const de = (p) => (typeof p === 'string' ? p : `${p.texto ?? ''}${(p.filhos ?? []).map(de).join('')}`);

export function texto(d, seletor) {
  const no = d.nos[seletor];
  assert.ok(no, `the description draws ${seletor}`);
  return no.texto ?? [...(no.partes ?? []), ...(no.filhos ?? [])].map(de).join('');
}
export const atributo = (d, seletor, nome) => d.nos[seletor]?.atributos?.[nome];
export const desligado = (d, op) => d.nos[`[data-op="${op}"]`].propriedades.disabled;
export const efeito = (d, tipo) => d.efeitos.filter((e) => e.tipo === tipo);

// Words that would give away an English text left on the Portuguese page.
const INGLES = new Set(['the', 'of', 'and', 'is', 'to', 'slot', 'slots', 'step', 'steps', 'returned', 'handle',
  'from', 'into', 'with', 'not', 'it', 'its', 'your', 'you', 'was', 'has', 'this', 'that', 'which', 'will', 'after',
  'before', 'click', 'tap', 'press', 'where', 'stand', 'stands', 'empty', 'full', 'old', 'next', 'back', 'start', 'over',
  'read', 'written', 'right', 'wrong', 'said', 'statement', 'line', 'exercise', 'confirm', 'returns', 'operation']);

// The first English word of what a learner reads in description `d` of
// the Portuguese page (C names, the code and the transcript apart), or
// undefined.
export function palavraInglesa(d) {
  const textos = [];
  for (const [seletor, no] of Object.entries(d.nos)) {
    // The language button speaks the other language, and says so (lang).
    if (seletor === '[data-op="idioma"]') continue;
    if (seletor === MAIN || seletor === MODULO) {
      textos.push(...(no.filhos ?? []).map((l) => partesDaLinha(de(l)).comentario ?? ''));
      // What CSS shows beside a line (data-recusou, data-valores).
      textos.push(...Object.entries(no.marca ?? {}).filter(([a, m]) => a.startsWith('data-') && m.alvos.length)
        .map(([, m]) => m.valor));
    } else if (no.porChave) {
      const { idioma, idiomaLang, idiomaRotulo, ...fixos } = no.porChave.textos;
      assert.ok(idioma && idiomaLang && idiomaRotulo);
      textos.push(...Object.values(fixos).flat().map((p) => (typeof p === 'string' ? p : '')));
    } else if (!seletor.includes('.matricula') && !seletor.includes('.nome') && seletor !== '#transcricao') {
      // Code (a statement in the messages) stays as it is.
      textos.push(no.partes ? no.partes.filter((p) => typeof p === 'string' || p.tag !== 'code').map(de).join('')
        : texto(d, seletor));
      textos.push(...Object.values(no.atributos ?? {}).filter((a) => typeof a === 'string' && / /.test(a)));
    }
  }
  for (const t of textos) {
    const palavra = t.split(/[^A-Za-zÀ-ÿ]+/).find((p) => INGLES.has(p.toLowerCase()));
    if (palavra) return `"${palavra}" in "${t}"`;
  }
  return undefined;
}
