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

// The page's own hooks for its tests: body[data-pronto] once it has loaded,
// body[data-desenhos] counting what it has drawn.

// A fresh load: from the page itself, a new address differing only after
// the # would not load it again.
export async function carrega(aba, endereco, hash = '') {
  await aba.goto('about:blank');
  await aba.goto(`${endereco}${hash}`);
  await aba.waitForSelector('body[data-pronto]');
}

// Forgets what the page kept in the browser's storage (the exercises under
// way, the history): the tabs of one browser share it.
export const esquece = (aba) => aba.evaluate(() => localStorage.clear());

// Runs `faz` and waits until the page has drawn what it caused.
export async function depois(aba, faz) {
  const antes = await aba.evaluate(() => Number(document.body.dataset.desenhos));
  await faz();
  await aba.waitForFunction((n) => Number(document.body.dataset.desenhos) > n, { timeout: 10000 }, antes);
}
export const clica = (aba, op) => depois(aba, () => aba.click(`[data-op="${op}"]`));
export const tecla = (aba, k) => depois(aba, () => aba.keyboard.press(k));

// Types into fields as the learner does, each value at once, as a paste.
export const preenche = (aba, campos) => depois(aba, () => aba.evaluate((c) => {
  for (const [id, valor] of Object.entries(c)) {
    const el = document.getElementById(id);
    el.value = valor;
    el.dispatchEvent(new Event('input', { bubbles: true }));
  }
}, campos));

// "Go to step": `texto` typed over what the field holds, then Enter.
export async function vaiAoPasso(aba, texto) {
  await aba.focus('#ir-passo');
  await aba.$eval('#ir-passo', (el) => el.select());
  await depois(aba, () => (texto === '' ? aba.keyboard.press('Backspace') : aba.keyboard.type(texto)));
  await depois(aba, () => aba.keyboard.press('Enter'));
}

// Opens another state in the same page, as a changed address does.
export async function endereco(aba, hash) {
  if (await aba.evaluate(() => location.hash) === hash) return;
  await depois(aba, () => aba.evaluate((h) => { location.hash = h; }, hash));
}
