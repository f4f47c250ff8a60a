// What the page keeps in the browser's storage between visits (loja.js,
// guardado), read back with anything that does not fit left out: storage
// is the learner's to clear or edit, and may be off altogether.
import { MOTIVOS } from './correcao.js';
import { GUARDADO_VAZIO } from './loja.js';

const CHAVE = 'dequeEstatico.exercicios';

const inteiro = (x) => Number.isInteger(x) && x >= 0;
const entradaValida = (h) => h && inteiro(h.semente) && inteiro(h.acertos) && inteiro(h.total) && h.acertos <= h.total &&
  h.erros && typeof h.erros === 'object' && Object.entries(h.erros).every(([m, n]) => MOTIVOS.includes(m) && inteiro(n));

export function leGuardado(armazem) {
  let lido;
  try {
    lido = JSON.parse(armazem?.getItem(CHAVE) ?? 'null');
  } catch {
    return GUARDADO_VAZIO;
  }
  if (!lido || typeof lido !== 'object') return GUARDADO_VAZIO;
  const progresso = Object.fromEntries(Object.entries(lido.progresso ?? {})
    .filter(([s, endereco]) => /^\d{1,10}$/.test(s) && typeof endereco === 'string' && endereco.startsWith(`#exercicio=${s}&`)));
  const historico = Array.isArray(lido.historico) ? lido.historico.filter(entradaValida) : [];
  return { progresso, historico };
}

export function escreveGuardado(armazem, guardado) {
  try {
    armazem?.setItem(CHAVE, JSON.stringify(guardado));
  } catch {
    // Storage full or off: the address still holds the exercise.
  }
}
