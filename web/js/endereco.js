// The page's state in its address: #passo=K for the program held after K
// steps, then one op=... per operation of the learner's own since, in
// order: op=removeFinal, or for an insertion the five fields as typed,
// op=insereInicio,5,Ana,9,8%2C5,10. semmemoria, right after the step, runs
// the program with no memory for its deque. In line mode, linhas comes
// last: alone when the last call has returned, linhas=J when J of its
// statements have run. An exercise is #exercicio=SEED alone.
import { CAMPOS } from './entrada.js';
import { FUNCOES, funcaoDaPropria, PROPRIAS } from './estado.js';
import { leSemente } from './sorteio.js';

const insere = (op) => FUNCOES[funcaoDaPropria(op)]?.insere === true;

export function escreveEndereco({ passo, ops, semMemoria = false, linhas = false, linha = null, exercicio = null }) {
  if (exercicio !== null) return `#exercicio=${exercicio}`;
  const partes = [`passo=${passo}`, ...(semMemoria ? ['semmemoria'] : []), ...ops.map(({ op, campos }) =>
    `op=${[op, ...(insere(op) ? CAMPOS.map((c) => encodeURIComponent(campos[c])) : [])].join(',')}`)];
  if (linhas) partes.push(linha === null ? 'linhas' : `linhas=${linha}`);
  return `#${partes.join('&')}`;
}

// The language the learner picked rides at the end of any address,
// &lingua=pt or &lingua=en (alone, #lingua=en); an address without it
// leaves the page in the browser's language.
export const comLingua = (hash, lingua) => (lingua ? `${hash}&lingua=${lingua}` : hash);

export function tiraLingua(hash) {
  const m = /(^#?|&)lingua=(pt|en)$/.exec(hash);
  if (!m) return { hash, lingua: null };
  return { hash: hash.slice(0, m.index) || '#', lingua: m[2] };
}

// The state an address names, or null when it names none this page has.
// Whether line J exists is the run's to say.
export function leEndereco(hash) {
  const texto = hash.replace(/^#/, '');
  if (texto === '') return { passo: 0, ops: [], semMemoria: false, linhas: false, linha: null };
  const exercicio = /^exercicio=(.*)$/.exec(texto);
  if (exercicio) {
    const semente = leSemente(exercicio[1]);
    return semente === null ? null : { exercicio: semente };
  }
  let passo = null;
  let semMemoria = false;
  let linhas = false;
  let linha = null;
  const ops = [];
  for (const parte of texto.split('&')) {
    const igual = parte.indexOf('=');
    const [chave, valor] = igual < 0 ? [parte, ''] : [parte.slice(0, igual), parte.slice(igual + 1)];
    if (linhas) return null; // linhas is the last part
    if (chave === 'passo' && passo === null && /^\d+$/.test(valor)) {
      passo = Number(valor);
    } else if (chave === 'semmemoria' && passo !== null && igual < 0 && !semMemoria && ops.length === 0) {
      semMemoria = true;
    } else if (chave === 'linhas' && passo !== null && (igual < 0 || /^[1-9]\d*$/.test(valor))) {
      linhas = true;
      linha = igual < 0 ? null : Number(valor);
    } else if (chave === 'op' && passo !== null) {
      const [op, ...campos] = valor.split(',');
      if (!PROPRIAS.includes(op) || campos.length !== (insere(op) ? CAMPOS.length : 0)) return null;
      try {
        ops.push(insere(op) ? { op, campos: Object.fromEntries(CAMPOS.map((c, i) => [c, decodeURIComponent(campos[i])])) }
          : { op });
      } catch {
        return null;
      }
    } else {
      return null;
    }
  }
  return passo === null ? null : { passo, ops, semMemoria, linhas, linha };
}
