// Puts the bundled script into the page's shell: node monta.mjs shell.html
// pagina.js deque.html. Inline, the script must not hold the sequence that
// would end its <script> element early.
import { readFileSync, writeFileSync } from 'node:fs';

const [casca, script, saida] = process.argv.slice(2);
const codigo = readFileSync(script, 'utf8');
if (/<\/script/i.test(codigo)) {
  console.error(`${script} holds "</script", which would end the page's script early`);
  process.exit(1);
}
// The style goes in without the comments and indentation that are there
// for whoever reads the shell.
const html = readFileSync(casca, 'utf8').replace(/(<style>)([\s\S]*?<\/style>)/g,
  (_, abre, css) => abre + css.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\n\s+/g, '\n'));
const partes = html.split('@PAGINA@');
if (partes.length !== 2) {
  console.error(`${casca} must hold @PAGINA@ exactly once`);
  process.exit(1);
}
writeFileSync(saida, partes[0] + codigo + partes[1]);
