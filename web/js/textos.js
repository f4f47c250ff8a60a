// The page's languages: Portuguese when the browser's language is, English
// otherwise, and switched at any time. Every text comes from one table per
// language, looked up by its key.
import en from './textos/en.js';
import pt from './textos/pt.js';

export const TABELAS = { pt, en };

export const linguaInicial = (navegador) => (/^pt\b/i.test(navegador ?? '') ? 'pt' : 'en');

// t(key, ...args): the text under `key` in `lingua`'s table, with its
// arguments if it takes any.
export function tradutor(lingua) {
  const tabela = TABELAS[lingua];
  return (chave, ...args) => {
    const texto = tabela[chave];
    if (texto === undefined) throw new Error(`no text "${chave}" in ${lingua}`);
    return typeof texto === 'function' ? texto(...args) : texto;
  };
}
