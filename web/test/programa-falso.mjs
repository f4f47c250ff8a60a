// A stand-in for the program's runs (demonstracao.js) in node, where there
// is no WebAssembly module: a short script of calls played on a plain
// model of the deque, with the same surface as a run (passo, chamadas,
// linhas, proxima, terminou, liberado, escritos, campo, deque(), avanca(),
// propria()). It lets the tests drive the page's actions and render.
import { readFileSync } from 'node:fs';
import { criaAcoes } from '../js/acoes.js';
import { criaExecucoes } from '../js/execucoes.js';
import { estadoInicial } from '../js/loja.js';

const CAPACIDADE = 10;
const utf8 = new TextEncoder();

export const registro = (matricula, nome, notas = [9, 8.5, 10]) => ({ matricula, nome: utf8.encode(nome), notas });

// Step K is the state after the K-th call following cria_Deque (line 50).
export const ROTEIRO = [
  { funcao: 'tamanho_Deque', linha: 16 },
  { funcao: 'insereInicio_Deque', linha: 27, registro: registro(2, 'Tovel') },
  { funcao: 'consultaInicio_Deque', linha: 28 },
  { funcao: 'insereFinal_Deque', linha: 30, registro: registro(4, 'Mursilo') },
  { funcao: 'imprime_Deque', linha: 54 },
  { funcao: 'removeFinal_Deque', linha: 66 },
  { funcao: 'removeFinal_Deque', linha: 67 },
  { funcao: 'removeInicio_Deque', linha: 57 },
  { funcao: 'libera_Deque', linha: 71 },
];

const copia = (d) => ({ ...d, slots: d.slots.map((s) => ({ ...s })) });
const avanca = (i) => (i + 1) % CAPACIDADE;
const recua = (i) => (i + CAPACIDADE - 1) % CAPACIDADE;

// The contract of each function on the model: its result, and what it
// copies into al or prints.
function chama(d, funcao, al) {
  const cheio = d.qtd === CAPACIDADE;
  const vazio = d.qtd === 0;
  switch (funcao) {
    case 'tamanho_Deque': return { resultado: d.qtd, linhas: [`Tamanho: ${d.qtd}`, '', '', ''] };
    case 'insereInicio_Deque':
      if (cheio) return { resultado: 0 };
      d.inicio = recua(d.inicio);
      d.slots[d.inicio] = al;
      d.qtd++;
      return { resultado: 1 };
    case 'insereFinal_Deque':
      if (cheio) return { resultado: 0 };
      d.slots[d.final] = al;
      d.final = avanca(d.final);
      d.qtd++;
      return { resultado: 1 };
    case 'removeInicio_Deque':
      if (vazio) return { resultado: 0 };
      d.inicio = avanca(d.inicio);
      d.qtd--;
      return { resultado: 1 };
    case 'removeFinal_Deque':
      if (vazio) return { resultado: 0 };
      d.final = recua(d.final);
      d.qtd--;
      return { resultado: 1 };
    case 'consultaInicio_Deque':
    case 'consultaFinal_Deque':
      if (vazio) return { resultado: 0 };
      return { resultado: 1, al: { ...d.slots[funcao === 'consultaInicio_Deque' ? d.inicio : recua(d.final)] } };
    case 'imprime_Deque': {
      const linhas = [];
      for (let n = 0, i = d.inicio; n < d.qtd; n++, i = avanca(i)) linhas.push(`Matricula: ${d.slots[i].matricula}`, '---');
      return { resultado: 0, linhas };
    }
    default: return { resultado: 0 };
  }
}

class ExecucaoFalsa {
  constructor(roteiro) {
    this.roteiro = roteiro;
    this.campo = { capacidade: CAPACIDADE };
    this.modelo = { inicio: 0, final: 0, qtd: 0, slots: Array.from({ length: CAPACIDADE }, () => registro(0, '', [0, 0, 0])) };
    this.linhas = [];
    this.escritos = new Set();
    this.terminou = false;
    this.liberado = null;
    this.passo = 0;
    const d = copia(this.modelo);
    this.chamadas = [{ funcao: 'cria_Deque', linha: 50, resultado: 1, antes: d, depois: d, inicioLinhas: 0 }];
  }

  deque() { return copia(this.liberado ?? this.modelo); }

  get proxima() {
    const c = this.roteiro[this.passo];
    return this.terminou || !c ? null : { funcao: c.funcao, linha: c.linha };
  }

  get ultima() { return this.chamadas[this.chamadas.length - 1]; }

  registra(chamada, al) {
    const antes = this.deque();
    const inicioLinhas = this.linhas.length;
    if (chamada.funcao === 'libera_Deque') this.liberado = copia(this.modelo);
    const feito = chama(this.modelo, chamada.funcao, al);
    this.linhas.push(...(feito.linhas ?? []));
    const depois = this.deque();
    if (chamada.funcao.startsWith('insere') && feito.resultado === 1) {
      this.escritos.add(chamada.funcao === 'insereInicio_Deque' ? depois.inicio : (depois.final + CAPACIDADE - 1) % CAPACIDADE);
    }
    const c = { ...chamada, resultado: feito.resultado, antes, depois, inicioLinhas, ...(feito.al ? { al: feito.al } : {}) };
    this.chamadas.push(c);
    return c;
  }

  async avanca(alvo) {
    while (this.passo < alvo && !this.terminou) {
      const c = this.roteiro[this.passo];
      if (!c) {
        this.terminou = true;
        break;
      }
      this.registra({ funcao: c.funcao, linha: c.linha }, c.registro);
      this.passo++;
      if (this.passo === this.roteiro.length) this.terminou = true;
    }
  }

  propria(op, reg) {
    if (this.liberado) throw new Error('the deque has been released');
    return this.registra({ funcao: `${op}_Deque`, linha: null, propria: true, registro: reg }, reg);
  }
}

// executa(passo), as demonstracao.js gives it; `runs` counts the runs made.
export function criaExecutor(roteiro = ROTEIRO) {
  const executa = async (passo) => {
    executa.runs++;
    const ex = new ExecucaoFalsa(roteiro);
    await ex.avanca(passo);
    return ex;
  };
  executa.runs = 0;
  return executa;
}

// The two source files the code panels show.
const fonte = (nome) => readFileSync(new URL(`../../src/${nome}`, import.meta.url), 'utf8');
export const FONTES = { fonteMain: fonte('main.cpp'), fonteModulo: fonte('DequeEstatico.cpp') };

// A page opened at `hash` in `lingua`, the actions that drive it and the
// runs they are given.
export async function abre(hash = '', lingua = 'en') {
  const executa = criaExecutor();
  const execucoes = criaExecucoes(executa);
  const acoes = criaAcoes(execucoes);
  const e = await acoes.inicia(estadoInicial({ lingua, ...FONTES }), hash);
  return { e, acoes, executa, execucoes };
}

// Applies actions in turn, each as [name, ...args].
export async function faz(acoes, e, ...passos) {
  let estado = e;
  for (const [nome, ...args] of passos) estado = await acoes[nome](estado, ...args);
  return estado;
}
