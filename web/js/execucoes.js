// The live runs of the program, kept out of the page's state. A run is
// determined by its key: the step the program is held at, whether it runs
// with no memory for its deque, and the operations made on it since
// ({ op, campos }: the learner's own, or an exercise's). The state holds
// only the key and the run as plain data (retrato); the actions ask here
// for the plain data of a key, and whatever run gave it stays here.
import { CAMPOS, leRegistro } from './entrada.js';
import { retrato } from './estado.js';

// A key as plain data, with only what determines the run.
export const chaveDe = ({ passo, semMemoria = false, ops = [] }) => ({
  passo, semMemoria: Boolean(semMemoria), ops: ops.map(({ op, campos }) => (campos ? { op, campos: { ...campos } } : { op })),
});

// The key with one more operation made on the run.
export const comOperacao = (chave, op) => chaveDe({ ...chave, ops: [...chave.ops, op] });

const textoDaOp = ({ op, campos }) => JSON.stringify([op, campos ? CAMPOS.map((c) => campos[c]) : null]);

// `executa(passo, { semMemoria })` gives a fresh run held at `passo`
// (demonstracao.js). A run only goes forward, so a key is met either by a
// run kept at it, or by one kept at an earlier point of the same key (held
// at an earlier step with no operations, or with the first of the
// operations made), moved on; else by a fresh run. `guarda` runs are kept,
// the latest used.
export function criaExecucoes(executa, { guarda = 4 } = {}) {
  let guardadas = []; // { passo, semMemoria, ops: their texts, execucao }, latest used first
  let fila = Promise.resolve();

  // How many of the operations wanted the run kept at `g` has made, or
  // -1 if it cannot become the run wanted.
  function feitas(g, passo, semMemoria, ops) {
    if (g.semMemoria !== semMemoria || g.ops.length > ops.length) return -1;
    if (g.ops.some((t, k) => t !== ops[k])) return -1;
    if (g.ops.length > 0 ? g.passo !== passo : g.passo > passo) return -1;
    return g.ops.length;
  }

  async function busca(pedida) {
    const { passo, semMemoria, ops } = chaveDe(pedida);
    const textos = ops.map(textoDaOp);
    const exata = guardadas.find((g) => g.passo === passo && feitas(g, passo, semMemoria, textos) === ops.length);
    let base = exata;
    if (!base) {
      // The one closest to the key: the most operations made, then the
      // latest step.
      const podem = guardadas.filter((g) => feitas(g, passo, semMemoria, textos) >= 0);
      base = podem.sort((a, b) => b.ops.length - a.ops.length || b.passo - a.passo)[0];
    }
    // Out of the cache while it moves on: should a call fail, no key
    // names a run left halfway.
    guardadas = guardadas.filter((g) => g !== base);
    let execucao = base?.execucao;
    if (!execucao) execucao = await executa(passo, { semMemoria });
    else if (ops.length === 0 || base.ops.length === 0) await execucao.avanca(passo);
    for (const { op, campos } of ops.slice(base?.ops.length ?? 0)) {
      execucao.propria(op, campos ? leRegistro(campos).registro : undefined);
    }
    // Kept by the step it reached: a run asked for past its end stops there.
    guardadas = [{ passo: execucao.passo, semMemoria, ops: textos, execucao }, ...guardadas].slice(0, guarda);
    return execucao;
  }

  // One at a time: a run moved on by one request is never met by another
  // halfway.
  const emFila = (pedida) => {
    const feita = fila.then(() => busca(pedida));
    fila = feita.catch(() => {});
    return feita;
  };

  return {
    // The live run of a key, for what the page cannot do on plain data.
    execucao: emFila,
    // The run of a key as plain data, a copy no run can change afterwards.
    retrato: async (chave) => structuredClone(retrato(await emFila(chave))),
  };
}
