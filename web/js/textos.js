// The page's language: Portuguese when the browser's language is, English
// otherwise, and switched at any time. Every text comes from one table per
// language.
import en from './textos/en.js';
import pt from './textos/pt.js';

export const TABELAS = { pt, en };

export const linguaInicial = (navegador) => (/^pt\b/i.test(navegador ?? '') ? 'pt' : 'en');

let atual = en;

export function usaLingua(lingua) { atual = TABELAS[lingua]; }

// The text under `chave`, with its arguments if it takes any.
export function t(chave, ...args) {
  const texto = atual[chave];
  return typeof texto === 'function' ? texto(...args) : texto;
}
