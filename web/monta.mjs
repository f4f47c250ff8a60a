// Puts the bundled script into the page's shell: node monta.mjs shell.html
// pagina.js deque.html [esbuild]. Inline, the script must not hold the
// sequence that would end its <script> element early. Given esbuild, the
// shell's style is minified by it, for the page's size.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';

const [casca, script, saida, esbuild] = process.argv.slice(2);
const codigo = readFileSync(script, 'utf8');
if (/<\/script/i.test(codigo)) {
  console.error(`${script} holds "</script", which would end the page's script early`);
  process.exit(1);
}
let html = readFileSync(casca, 'utf8');
if (esbuild) {
  html = html.replace(/<style>([^]*?)<\/style>/, (_, css) =>
    `<style>${execFileSync(esbuild, ['--loader=css', '--minify', '--log-level=warning'], { input: css, encoding: 'utf8' }).trim()}</style>`);
}
const partes = html.split('@PAGINA@');
if (partes.length !== 2) {
  console.error(`${casca} must hold @PAGINA@ exactly once`);
  process.exit(1);
}
writeFileSync(saida, partes[0] + codigo + partes[1]);
