// The system's Chromium, headless, driven by puppeteer-core and checked by
// axe-core, both from the build tree (installed there by instala.mjs from
// the pinned lock file). Without them a test says so and exits 77
// (skipped).
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const ferramentas = process.env.DEQUE_FERRAMENTAS ?? '';
if (!existsSync(join(ferramentas, 'node_modules', '.package-lock.json'))) {
  console.log('NOTICE: the browser tests are skipped: their tools are not installed (see the WebPageTools test)');
  process.exit(77);
}
const requer = createRequire(join(ferramentas, 'package.json'));
const { default: puppeteer } = await import(pathToFileURL(requer.resolve('puppeteer-core')).href);
const axe = readFileSync(requer.resolve('axe-core/axe.min.js'), 'utf8');

export async function abreNavegador() {
  const perfil = mkdtempSync(join(tmpdir(), 'deque-chromium-'));
  const argumentos = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Chromium refuses to start as root with its sandbox on; only then is it off.
  if (process.getuid?.() === 0) argumentos.push('--no-sandbox');
  const navegador = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || 'chromium', headless: true, userDataDir: perfil, args: argumentos,
  });
  return {
    navegador,
    async fecha() {
      await navegador.close();
      rmSync(perfil, { recursive: true, force: true });
    },
  };
}

// A tab whose browser language is `lingua`, collecting every error the page
// reports.
export async function abreAba(navegador, lingua, { largura = 1280, altura = 900 } = {}) {
  const aba = await navegador.newPage();
  aba.erros = [];
  aba.on('pageerror', (e) => aba.erros.push(e.message));
  aba.on('console', (m) => { if (m.type() === 'error') aba.erros.push(m.text()); });
  await aba.evaluateOnNewDocument((l) => {
    Object.defineProperty(navigator, 'language', { get: () => l });
    Object.defineProperty(navigator, 'languages', { get: () => [l] });
  }, lingua);
  await aba.setViewport({ width: largura, height: altura });
  return aba;
}

// What axe-core finds wrong in the page as it stands.
export async function violacoes(aba) {
  if (!(await aba.evaluate(() => 'axe' in window))) await aba.addScriptTag({ content: axe });
  return aba.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
}
