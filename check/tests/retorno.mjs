// deque-check's feedback pages in Chromium, at a phone's and a desktop's
// width: axe-core finds nothing, nothing is wider than the screen, and the
// page runs no script of its own. Reuses the web page's browser helpers.
//
// Usage: node retorno.mjs SOURCE_DIR PAGE.html...

// document: in the functions evaluated inside the page.
/* global document */
import { pathToFileURL } from 'node:url';
import { join } from 'node:path';

const [fonte, ...paginas] = process.argv.slice(2);
const { abreNavegador, abreAba, violacoes } = await import(
  pathToFileURL(join(fonte, 'web', 'test', 'navegador.mjs')).href);

const { navegador, fecha } = await abreNavegador();
const problemas = [];
try {
  for (const pagina of paginas) {
    for (const [largura, altura] of [[360, 740], [1280, 900]]) {
      const aba = await abreAba(navegador, 'en', { largura, altura });
      await aba.goto(pathToFileURL(pagina).href);
      const nome = `${pagina} at ${largura} px`;
      const achados = await violacoes(aba);
      if (achados.length) problemas.push(`${nome}: axe-core: ${achados.join('; ')}`);
      const larga = await aba.evaluate(() => document.documentElement.scrollWidth);
      if (larga > largura) problemas.push(`${nome}: ${larga} px wide`);
      const scripts = await aba.evaluate(() => document.scripts.length);
      // axe-core's own script, added by the check, is the only one.
      if (scripts > 1) problemas.push(`${nome}: ${scripts} scripts`);
      if (aba.erros.length) problemas.push(`${nome}: ${aba.erros.join('; ')}`);
      await aba.close();
    }
  }
} finally {
  await fecha();
}
for (const p of problemas) console.log(`FAIL: ${p}`);
console.log(problemas.length ? `${problemas.length} failures` : `ok: ${paginas.length} pages`);
process.exit(problemas.length ? 1 : 0);
