// The demonstration: the program itself, src/main.cpp compiled into the page
// unchanged, run in a fresh instance of the module and held before each of
// its calls to the module (chamadas.h). Step K is the program after its
// K-th call following cria_Deque, with what it printed before its next
// call; step 0 is the program just after cria_Deque. A run only goes
// forward: going back means a run held at the step wanted, a fresh
// instance run up to it or one kept there (execucoes.js); a run that went
// past it, its memory or its suspended stack, is never wound back.
//
// Inside each call, the module's own statements (instrucoes.h) report as
// they run: every call keeps, statement by statement, what its hook read
// from the module's memory at that moment. Those are the sub-steps of the
// line mode; the program is held only between calls.
import criaModulo from 'deque-modulo';
import wasm from 'deque-wasm';
import { escreveAluno, leAluno, leDeque, leLayout, tamanhoDoBloco } from './bloco.js';
import { FUNCOES, funcaoDaPropria, ganho } from './estado.js';

let compilado = null; // the WebAssembly, compiled once for every instance

function instancia(ganchos) {
  compilado ??= WebAssembly.compile(wasm);
  return criaModulo(Object.assign(ganchos, {
    instantiateWasm(importacoes, recebe) {
      compilado.then((m) => WebAssembly.instantiate(m, importacoes)).then((i) => recebe(i))
        .catch((erro) => console.error(erro));
      return {};
    },
  }));
}

class Execucao {
  // semMemoria: cria_Deque finds the heap full, as a real allocation
  // failure, and the program runs on with a null handle.
  constructor({ semMemoria = false } = {}) {
    this.passo = -1;        // the step the program has reached; 0 once cria_Deque returned
    this.alvo = 0;          // the step to hold the program at
    this.chamadas = [];     // one per call, the program's and the learner's
    this.linhas = [];       // what the C code printed, line by line
    this.proxima = null;    // the call the program is held before
    this.terminou = false;  // held at its final pause, after libera_Deque
    this.liberado = null;   // the block's bytes, copied just before libera_Deque
    this.escritos = new Set(); // slots an insertion has written since cria_Deque
    this.segue = null;      // lets the held program make its next call
    this.semMemoria = semMemoria;
    this.lastro = [];       // the blocks that fill the heap for semMemoria
    this.acessos = [];      // records reached by the statement under way
    this.partes = [];       // the operands of its test that ran, joined by || or &&
    this.modulo = {
      print: (linha) => this.linhas.push(linha),
      printErr: (linha) => console.error(linha),
      antes: (linha, funcao, dq) => this.antes(linha, funcao, dq),
      depois: (resultado, al) => this.depois(resultado, al),
      liberando: (dq) => { this.liberado = this.memoria().slice(dq, dq + tamanhoDoBloco(this.campo)); },
      fim: () => { this.terminou = true; this.parou(); return new Promise(() => {}); },
      instrucao: (id, dq, valor, locais, n) => this.instrucao(id, dq, valor, locais, n),
      acesso: (id, instrucao, registro) => this.acessos.push({ id, instrucao, registro }),
      parte: (instrucao, k, valor) => this.partes.push({ instrucao, k, valor }),
    };
    instancia(this.modulo);
  }

  memoria() { return this.modulo.HEAPU8; }

  // The block at `dq` as it stands, or as it stood before the program
  // released it; null for a null handle.
  bloco(dq) {
    if (!dq) return null;
    if (this.liberado && dq === this.dq) return this.liberado;
    return this.memoria().slice(dq, dq + tamanhoDoBloco(this.campo));
  }

  deque() {
    const bytes = this.bloco(this.dq);
    return bytes && leDeque(new DataView(bytes.buffer), this.campo);
  }

  async antes(linha, funcao, dq) {
    if (this.passo >= 0) {
      this.proxima = { linha, funcao };
      if (this.passo >= this.alvo) await new Promise((segue) => { this.segue = segue; this.parou(); });
      this.proxima = null;
    } else {
      this.preparaHeap();
    }
    this.emCurso = { linha, funcao, dq, antes: dq ? this.deque() : null, passos: [], inicioLinhas: this.linhas.length };
  }

  // Before cria_Deque: the page's own two records, then for semMemoria
  // every block the heap still has, largest first.
  preparaHeap() {
    const m = this.modulo;
    this.campo = leLayout(m);
    this.registroPagina = m._malloc(this.campo.aluno);
    this.alPagina = m._malloc(this.campo.aluno);
    if (!this.semMemoria) return;
    for (let tamanho = 1 << 20; tamanho >= 1; tamanho >>= 1) {
      for (let p = m._malloc(tamanho); p; p = m._malloc(tamanho)) this.lastro.push(p);
    }
  }

  // A statement of the module has run: what its hook hands over, and the
  // block of the handle it names (or of the call's), read now.
  instrucao(id, enderecoDq, valor, locais, n) {
    const heap = this.memoria();
    const palavras = new DataView(heap.buffer);
    const dq = enderecoDq ? palavras.getUint32(enderecoDq, true) : this.emCurso.dq;
    const slotDe = (registro) => {
      const k = (registro - dq - this.campo.dados) / this.campo.aluno;
      return dq && Number.isInteger(k) && k >= 0 && k < this.campo.capacidade ? k : null;
    };
    // A statement's records were reached while it ran; a call it made
    // may have reached others since, which are that call's statements'.
    const seus = this.acessos.filter((a) => a.instrucao === id);
    this.acessos = this.acessos.filter((a) => a.instrucao !== id);
    const partes = this.partes.filter((p) => p.instrucao === id).map(({ k, valor }) => ({ k, valor }));
    this.partes = this.partes.filter((p) => p.instrucao !== id);
    this.emCurso.passos.push({
      id,
      valor,
      dq,
      bloco: this.bloco(dq),
      liberado: Boolean(this.liberado) && dq === this.dq,
      locais: Array.from({ length: n }, (_, k) => palavras.getInt32(palavras.getUint32(locais + 4 * k, true), true)),
      acessos: seus.map(({ id: acesso, registro }) => ({ id: acesso, slot: slotDe(registro) })),
      partes,
      impressas: this.linhas.length,
    });
  }

  depois(resultado, al) {
    const { funcao } = this.emCurso;
    if (funcao === 'cria_Deque') {
      this.dq = resultado;
      for (const p of this.lastro.splice(0)) this.modulo._free(p);
    }
    this.registra({ ...this.emCurso, resultado }, al);
    this.passo++;
  }

  registra(chamada, al) {
    const { capacidade } = this.campo;
    chamada.depois = this.deque();
    chamada.antes ??= chamada.depois;
    chamada.escritosAntes = new Set(this.escritos);
    if (FUNCOES[chamada.funcao].copia && chamada.resultado === 1) {
      chamada.al = leAluno(new DataView(this.memoria().buffer), al, this.campo);
    }
    if (FUNCOES[chamada.funcao].insere && chamada.resultado === 1) {
      this.escritos.add(ganho(chamada.antes, chamada.depois, capacidade));
    }
    this.chamadas.push(chamada);
    return chamada;
  }

  // The program runs on until it is held at step `alvo`, or at its end.
  avanca(alvo) {
    this.alvo = alvo;
    if (this.terminou || this.passo >= alvo) return this.parado;
    this.parado = new Promise((r) => { this.parou = r; });
    const segue = this.segue;
    this.segue = null;
    segue?.();
    return this.parado;
  }

  get ultima() { return this.chamadas[this.chamadas.length - 1]; }

  // One of the learner's operations on the deque the program holds. The
  // record is written into a block of the page's own, in the module's heap.
  propria(op, registro) {
    if (this.liberado) throw new Error('the deque has been released');
    const m = this.modulo;
    const funcao = funcaoDaPropria(op);
    const antes = this.deque();
    this.emCurso = { funcao, linha: null, propria: true, antes, registro, dq: this.dq, passos: [],
      inicioLinhas: this.linhas.length };
    let resultado = 0;
    if (FUNCOES[funcao].insere) {
      escreveAluno(this.memoria(), this.registroPagina, this.campo, registro);
      resultado = m._web_insere(this.dq, op === 'insereInicio' ? 1 : 0, this.registroPagina);
    } else if (FUNCOES[funcao].copia) {
      resultado = m[`_${funcao}`](this.dq, this.alPagina);
    } else {
      // imprime_Deque returns nothing: 0, as the program's own calls report it.
      resultado = m[`_${funcao}`](this.dq) ?? 0;
    }
    return this.registra({ ...this.emCurso, resultado }, this.alPagina);
  }
}

// A fresh run of the program, held at step `passo` (or at its end).
export async function executa(passo, opcoes) {
  const execucao = new Execucao(opcoes);
  await execucao.avanca(passo);
  return execucao;
}
