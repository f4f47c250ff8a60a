// A headless Chromium driven over its DevTools protocol, on the pipe that
// --remote-debugging-pipe opens (descriptors 3 and 4): no library, no
// network port, no browser download.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export async function abre(url, { executavel = process.env.CHROMIUM || 'chromium' } = {}) {
  const perfil = mkdtempSync(join(tmpdir(), 'deque-chromium-'));
  const argumentos = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--remote-debugging-pipe', `--user-data-dir=${perfil}`,
    '--window-size=1280,1100',
  ];
  // Chromium refuses to start as root with its sandbox on; only then is it off.
  if (process.getuid?.() === 0) argumentos.push('--no-sandbox');
  const processo = spawn(executavel, argumentos, { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
  const [escrita, leitura] = [processo.stdio[3], processo.stdio[4]];

  let proximo = 0;
  const pendentes = new Map();
  const ouvintes = [];
  let resto = '';
  leitura.setEncoding('utf8');
  leitura.on('data', (bloco) => {
    const partes = (resto + bloco).split('\0');
    resto = partes.pop();
    for (const texto of partes) {
      const mensagem = JSON.parse(texto);
      const pendente = pendentes.get(mensagem.id);
      if (pendente) {
        pendentes.delete(mensagem.id);
        if (mensagem.error) pendente.rejeita(new Error(`${pendente.metodo}: ${mensagem.error.message}`));
        else pendente.resolve(mensagem.result);
      } else {
        for (const ouvinte of ouvintes) ouvinte(mensagem);
      }
    }
  });
  const envia = (metodo, params = {}, sessionId) => new Promise((resolve, rejeita) => {
    const id = ++proximo;
    pendentes.set(id, { resolve, rejeita, metodo });
    escrita.write(JSON.stringify({ id, method: metodo, params, ...(sessionId ? { sessionId } : {}) }) + '\0');
  });

  const { targetId } = await envia('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await envia('Target.attachToTarget', { targetId, flatten: true });
  const comando = (metodo, params) => envia(metodo, params, sessionId);

  // Everything the page reports as an error: console.error, an uncaught
  // exception, a failed load.
  const erros = [];
  ouvintes.push((m) => {
    if (m.sessionId !== sessionId) return;
    if (m.method === 'Runtime.consoleAPICalled' && m.params.type === 'error') {
      erros.push(m.params.args.map((a) => a.value ?? a.description).join(' '));
    } else if (m.method === 'Runtime.exceptionThrown') {
      erros.push(m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text);
    } else if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') {
      erros.push(m.params.entry.text);
    }
  });
  await comando('Runtime.enable');
  await comando('Log.enable');
  await comando('Page.enable');
  await comando('Page.navigate', { url });

  const pagina = {
    erros,
    // The value of an expression evaluated in the page (awaited if a promise).
    async avalia(expressao) {
      const { result, exceptionDetails } = await comando('Runtime.evaluate',
        { expression: expressao, returnByValue: true, awaitPromise: true });
      if (exceptionDetails) throw new Error(`${expressao}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
      return result.value;
    },
    // Waits until the expression holds; while the page is still loading it
    // may not even be evaluable, which counts as not holding yet.
    async espera(expressao, milissegundos = 20000) {
      const limite = Date.now() + milissegundos;
      for (;;) {
        const vale = await pagina.avalia(expressao).catch(() => false);
        if (vale) return;
        if (Date.now() > limite) throw new Error(`timed out waiting for ${expressao}`);
        await new Promise((r) => setTimeout(r, 50));
      }
    },
    // A key pressed on whatever has the focus, as the keyboard sends it.
    async tecla(tecla, codigo, texto) {
      for (const type of ['keyDown', 'keyUp']) {
        await comando('Input.dispatchKeyEvent', {
          type, key: tecla, code: codigo, windowsVirtualKeyCode: tecla === 'Enter' ? 13 : tecla === 'Tab' ? 9 : 32,
          ...(type === 'keyDown' && texto ? { text: texto } : {}),
        });
      }
    },
    async captura() {
      const { data } = await comando('Page.captureScreenshot', { format: 'png', captureBeyondViewport: true });
      return Buffer.from(data, 'base64');
    },
    async fecha() {
      await envia('Browser.close').catch(() => {});
      await new Promise((r) => (processo.exitCode !== null ? r() : processo.once('exit', r)));
      rmSync(perfil, { recursive: true, force: true });
    },
  };
  return pagina;
}
