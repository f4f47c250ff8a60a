// The browser test's tools, from web/test/package-lock.json, into the build
// tree: node instala.mjs <web/test> <destination> [npm]. Runs npm ci only
// when the lock file differs from the one last installed; without npm or a
// reachable registry it says so in one line and exits 77 (skipped).
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const [origem, destino, npm] = process.argv.slice(2);
const arquivos = ['package.json', 'package-lock.json'];
const igual = (nome) => existsSync(join(destino, nome)) &&
  readFileSync(join(origem, nome), 'utf8') === readFileSync(join(destino, nome), 'utf8');
if (arquivos.every(igual) && existsSync(join(destino, 'node_modules', '.package-lock.json'))) {
  console.log('the browser test tools are installed');
  process.exit(0);
}
if (!npm || npm.endsWith('-NOTFOUND')) {
  console.log('NOTICE: the browser tests are skipped: they need npm (apt-get install npm)');
  process.exit(77);
}
mkdirSync(destino, { recursive: true });
for (const nome of arquivos) copyFileSync(join(origem, nome), join(destino, nome));
const r = spawnSync(npm, ['ci', '--no-audit', '--no-fund', '--loglevel=error'], { cwd: destino, encoding: 'utf8' });
if (r.status !== 0) {
  const ultima = `${r.stderr ?? ''}${r.error ?? ''}`.trim().split('\n').pop();
  console.log(`NOTICE: the browser tests are skipped: npm ci could not install their tools (${ultima})`);
  process.exit(77);
}
console.log('the browser test tools are installed');
