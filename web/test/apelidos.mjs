// For the tests that run the page's modules in node on the real
// WebAssembly: the names esbuild gives the page's bundle (deque-modulo,
// deque-wasm, deque-instrucoes) resolve to the files the build made, whose
// paths the test's environment holds.
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const ARQUIVOS = {
  'deque-modulo': 'DEQUE_MODULO',
  'deque-wasm': 'DEQUE_WASM',
  'deque-instrucoes': 'DEQUE_INSTRUCOES',
};

export function resolve(especificador, contexto, seguinte) {
  const variavel = ARQUIVOS[especificador];
  if (!variavel) return seguinte(especificador, contexto);
  return { url: `${pathToFileURL(process.env[variavel]).href}?${especificador}`, shortCircuit: true };
}

// The factory is a CommonJS script; the WebAssembly and the table are
// bytes and JSON, as esbuild's binary and json loaders give them.
export function load(url, contexto, seguinte) {
  const nome = new URL(url).search.slice(1);
  if (nome === 'deque-wasm') {
    const bytes = readFileSync(new URL(url));
    return { format: 'module', source: `export default new Uint8Array([${bytes.join(',')}]);`, shortCircuit: true };
  }
  if (nome === 'deque-instrucoes') {
    return { format: 'json', source: readFileSync(new URL(url), 'utf8'), shortCircuit: true };
  }
  if (nome === 'deque-modulo') return { format: 'commonjs', source: readFileSync(new URL(url), 'utf8'), shortCircuit: true };
  return seguinte(url, contexto);
}
