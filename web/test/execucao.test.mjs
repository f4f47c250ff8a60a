// The page's runner in node, on the real WebAssembly the build made: the
// line mode's sub-steps (every statement of the module's functions reached,
// each with what it read from the module's memory), and the exercises'
// model against what the module does.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { register } from 'node:module';
import { join } from 'node:path';
import { criaAcoes } from '../js/acoes.js';
import { corrigeParte } from '../js/correcao.js';
import { leRegistro } from '../js/entrada.js';
import * as exercicio from '../js/exercicio.js';
import { criaExecucoes } from '../js/execucoes.js';
import { linhasComInstrucao, linhasDaInstrucao, registrosDaChamada, subpasso } from '../js/instrucoes.js';
import { estadoInicial } from '../js/loja.js';
import { geraExercicio, OPERACOES, SITUACOES } from '../js/sorteio.js';
import { TABELAS } from '../js/textos.js';

register('./apelidos.mjs', import.meta.url);
const { executa } = await import('../js/demonstracao.js');
const tabela = JSON.parse(readFileSync(process.env.DEQUE_INSTRUCOES, 'utf8'));
const golden = readFileSync(process.env.DEQUE_GOLDEN, 'utf8');
const fonte = readFileSync(join(process.env.DEQUE_SRC, 'DequeEstatico.cpp'), 'utf8').split('\n');

const REGISTRO = leRegistro({ matricula: '7', nome: 'Ana', n1: '9', n2: '8,5', n3: '10' }).registro;
const contadores = (d) => d && { inicio: d.inicio, final: d.final, qtd: d.qtd };

// The source text of a statement, its lines joined.
const texto = (id) => {
  const [l0, c0, l1, c1] = tabela.instrucoes[id].onde;
  const linhas = fonte.slice(l0 - 1, l1);
  linhas[linhas.length - 1] = linhas[linhas.length - 1].slice(0, c1 - 1);
  linhas[0] = linhas[0].slice(c0 - 1);
  return linhas.join('\n');
};
const instrucao = (funcao, trecho) => {
  const id = tabela.instrucoes.findIndex((s, k) => s.funcao === funcao && texto(k).includes(trecho));
  assert.ok(id >= 0, `${funcao}: no statement holding ${trecho}`);
  return id;
};

// Every call a run can make: the program's, then the learner's own on its
// deque: full, refused at both ends, emptied, refused again, and the three
// queries on each; and the program with no memory for its deque, with the
// queries on the null handle.
async function todasAsChamadas() {
  const ex = await executa(29);
  for (const op of ['insereFinal', 'insereInicio', 'insereFinal', 'insereInicio', 'insereFinal', 'insereInicio',
    'consultaFinal', 'tamanho', 'cheio', 'vazia', 'imprime', 'insereFinal', 'insereInicio', 'cheio']) {
    ex.propria(op, REGISTRO);
  }
  for (let i = 0; i < 5; i++) ex.propria('removeFinal');
  for (let i = 0; i < 5; i++) ex.propria('removeInicio');
  for (const op of ['removeInicio', 'removeFinal', 'consultaInicio', 'consultaFinal', 'imprime', 'vazia', 'cheio']) {
    ex.propria(op);
  }
  const fim = await executa(Infinity);
  const semMemoria = await executa(29, { semMemoria: true });
  for (const op of ['cheio', 'vazia', 'insereInicio', 'removeFinal']) semMemoria.propria(op, REGISTRO);
  await semMemoria.avanca(Infinity);
  return { ex, fim, semMemoria, chamadas: [...ex.chamadas, ...fim.chamadas, ...semMemoria.chamadas] };
}
const { ex, fim, semMemoria, chamadas } = await todasAsChamadas();

// A run at step 0 brought to the exercise's start by its preparation.
async function preparado(ex) {
  const run = await executa(0);
  for (const { op, campos } of ex.preparo) run.propria(op, campos && leRegistro(campos).registro);
  return run;
}

test('the table holds every function of the module, each statement inside its function', () => {
  for (const nome of ['cria_Deque', 'libera_Deque', 'tamanho_Deque', 'Deque_cheio', 'Deque_vazia', 'consultaInicio_Deque',
    'consultaFinal_Deque', 'insereFinal_Deque', 'insereInicio_Deque', 'removeInicio_Deque', 'removeFinal_Deque',
    'imprime_Deque', 'avanca', 'recua']) {
    const f = tabela.funcoes[nome];
    assert.ok(f && f.instrucoes.length > 0, nome);
    assert.match(fonte[f.primeira - 1], new RegExp(`\\b${nome}\\(`));
    for (const id of f.instrucoes) {
      assert.equal(tabela.instrucoes[id].funcao, nome);
      const [l0, , l1] = tabela.instrucoes[id].onde;
      assert.ok(l0 >= f.primeira && l1 <= f.ultima, `statement ${id} inside ${nome}`);
    }
  }
  // Not a line of comment or a brace alone: each starts a statement.
  for (let id = 0; id < tabela.instrucoes.length; id++) {
    assert.match(texto(id), /^[A-Za-z_*+\-(]/, `statement ${id}: ${texto(id)}`);
  }
  assert.equal(texto(instrucao('insereInicio_Deque', 'slot(dq, inicio)')), 'slot(dq, inicio) = al;');
  assert.equal(texto(instrucao('imprime_Deque', 'n < dq->qtd')), 'n < dq->qtd');
});

test('every statement of the module\'s functions is reached as a sub-step, and every line that holds one', () => {
  const alcancadas = new Set(chamadas.flatMap((c) => c.passos.map((p) => p.id)));
  const faltam = tabela.instrucoes.map((_, id) => id).filter((id) => !alcancadas.has(id));
  assert.deepEqual(faltam.map((id) => `${tabela.instrucoes[id].funcao}: ${texto(id)}`), []);
  const linhas = new Set([...alcancadas].flatMap((id) => linhasDaInstrucao(tabela.instrucoes[id])));
  assert.deepEqual([...linhas].sort((a, b) => a - b), linhasComInstrucao(tabela));
});

test('the instrumented module still plays the program: the exact transcript, thirty steps', () => {
  assert.equal(fim.passo, 30);
  assert.equal(fim.linhas.map((l) => `${l}\n`).join(''), golden);
});

test('each sub-step holds the block as the statement left it, read from the module', () => {
  const campo = ex.campo;
  for (const c of [...ex.chamadas, ...fim.chamadas].filter((c) => c.funcao !== 'cria_Deque')) {
    const primeiro = subpasso(tabela, c, 1, campo);
    const ultimo = subpasso(tabela, c, c.passos.length, campo);
    assert.deepEqual(contadores(primeiro.deque), contadores(c.antes), `${c.funcao}: its first statement changes nothing`);
    assert.deepEqual(contadores(ultimo.deque), contadores(c.depois), `${c.funcao}: its last statement leaves the block`);
    assert.deepEqual([primeiro.entre, ultimo.entre], [null, null], `${c.funcao}: consistent before and after`);
    if (c.funcao !== 'libera_Deque' && c.funcao !== 'imprime_Deque') {
      assert.equal(ultimo.tipo, 'devolve');
      assert.equal(ultimo.valor, c.resultado, `${c.funcao}: the return statement's value is the call's result`);
    }
  }
  // insereInicio_Deque on a fresh deque, statement by statement.
  const insere = fim.chamadas[2];
  assert.equal(insere.funcao, 'insereInicio_Deque');
  const passos = insere.passos.map((_, k) => subpasso(tabela, insere, k + 1, campo));
  const de = (id) => passos.find((p) => p.id === id);
  const recua = de(tabela.funcoes.recua.instrucoes[0]);
  assert.deepEqual([recua.locais, recua.valor], [[{ nome: 'i', valor: 0, antes: null }], 9], 'recua(0) returns 9');
  assert.deepEqual(de(instrucao('insereInicio_Deque', 'const int32_t inicio')).locais,
    [{ nome: 'inicio', valor: 9, antes: null }], 'declared by the statement: no value before it');
  const escreve = de(instrucao('insereInicio_Deque', 'slot(dq, inicio)'));
  // The local inicio and the field dq->inicio, apart, each before and after.
  assert.deepEqual(escreve.locais, [{ nome: 'inicio', valor: 9, antes: 9 }]);
  const conta = de(instrucao('insereInicio_Deque', '++dq->qtd'));
  assert.deepEqual(conta.campos.map((c) => [c.nome, c.antes, c.valor]),
    [['dq->qtd', 0, 1], ['dq->inicio', 0, 0], ['dq->final', 0, 0]]);
  // Between two consistent states: written, then counted, then inicio moved.
  assert.deepEqual([escreve, conta].map((p) => [p.entre.slot, p.entre.feitos, p.entre.faltam]),
    [[9, ['escreve'], ['conta', 'move']], [9, ['escreve', 'conta'], ['move']]]);
  assert.equal(de(instrucao('insereInicio_Deque', 'dq->inicio = inicio')).entre, null, 'consistent again');
  assert.equal(passos[0].entre, null, 'nothing done yet: the state before the call');
  // A removal at the start, counted down before inicio moves on: the slot it gives up.
  const remove = fim.chamadas.find((c) => c.funcao === 'removeInicio_Deque');
  const baixa = subpasso(tabela, remove, remove.passos.findIndex((p) => p.id === instrucao('removeInicio_Deque', '--dq->qtd')) + 1,
    campo);
  assert.deepEqual([baixa.entre.slot, baixa.entre.insere, baixa.entre.faltam], [remove.antes.inicio, false, ['move']]);
  assert.deepEqual(escreve.acessos, [{ slot: 9, tipo: 'escreve' }]);
  assert.equal(escreve.deque.slots[9].matricula, 2, 'the record is in slot 9');
  assert.deepEqual(contadores(escreve.deque), { inicio: 0, final: 0, qtd: 0 }, 'before anything is counted');
  assert.ok(escreve.escritos.has(9) && !subpasso(tabela, insere, 1, campo).escritos.has(9));
  assert.deepEqual(contadores(de(instrucao('insereInicio_Deque', '++dq->qtd')).deque), { inicio: 0, final: 0, qtd: 1 });
  assert.deepEqual(contadores(de(instrucao('insereInicio_Deque', 'dq->inicio = inicio')).deque),
    { inicio: 9, final: 0, qtd: 1 });
  // consultaFinal_Deque reads the slot a step behind final.
  const consulta = fim.chamadas[5];
  assert.equal(consulta.funcao, 'consultaFinal_Deque');
  const copia = subpasso(tabela, consulta, consulta.passos.findIndex((p) => p.id === instrucao('consultaFinal_Deque', '*al')) + 1,
    campo);
  assert.deepEqual(copia.acessos, [{ slot: 0, tipo: 'le' }]);
});

test('a listing\'s sub-steps walk its loop and print as they go', () => {
  const lista = fim.chamadas.find((c) => c.funcao === 'imprime_Deque');
  const passos = lista.passos.map((_, k) => subpasso(tabela, lista, k + 1, fim.campo));
  const testes = passos.filter((p) => p.id === instrucao('imprime_Deque', 'n < dq->qtd'));
  assert.deepEqual(testes.map((p) => p.valor), [1, 1, 1, 1, 0], 'four records, then the loop ends');
  assert.deepEqual(testes.map((p) => p.locais.map((l) => l.valor)), [[8, 0], [9, 1], [0, 2], [1, 3], [2, 4]], 'i and n');
  const leituras = passos.filter((p) => p.funcao === 'imprime_Deque').flatMap((p) => p.acessos);
  assert.deepEqual(leituras, [8, 9, 0, 1].map((slot) => ({ slot, tipo: 'le' })), 'in deque order, across the wrap');
  const impressao = passos.filter((p) => p.funcao === 'imprime_Aluno').map((p) => p.impressas - passos[0].impressas);
  assert.deepEqual(impressao, [3, 4, 7, 8, 11, 12, 15, 16], 'three lines per record, then the row of hyphens');
});

test('every sub-step is put in words in both languages', () => {
  for (const c of chamadas) {
    for (let j = 1; j <= c.passos.length; j++) {
      const v = subpasso(tabela, c, j, ex.campo);
      for (const [lingua, t] of Object.entries(TABELAS)) {
        const texto = t.subpasso(v);
        assert.ok(texto.length > 0 && !/undefined|NaN|\[object/.test(texto), `${lingua}, ${c.funcao} ${j}: ${texto}`);
      }
    }
  }
  const v = subpasso(tabela, fim.chamadas[2], 5, ex.campo); // insereInicio_Deque: the record written, not counted
  assert.match(TABELAS.en.subpasso(v),
    /^dq->qtd = 0, dq->inicio = 0, dq->final = 0\. Slot 9 written\. Local variable inicio = 9\. Between two consistent states: insereInicio_Deque has written the record into slot 9, but has not yet counted dq->qtd up nor moved dq->inicio\. Slot 9 is the one it is taking\.$/);
  assert.match(TABELAS.pt.subpasso(v), /^dq->qtd = 0, dq->inicio = 0, dq->final = 0\. Posição 9 escrita\. Variável local inicio = 9\. Entre dois estados coerentes: .* ainda não aumentou dq->qtd nem moveu dq->inicio\./);
  const contado = subpasso(tabela, fim.chamadas[2], 6, ex.campo);
  assert.match(TABELAS.en.subpasso(contado), /^dq->qtd = 1 \(was 0\), dq->inicio = 0, dq->final = 0\./);
});

test('a failed allocation runs every call on a null handle, with no block to read', () => {
  const cria = semMemoria.chamadas[0];
  assert.equal(cria.resultado, 0);
  assert.deepEqual(cria.passos.map((p) => texto(p.id)), ['auto* dq = static_cast<Deque*>(std::malloc(sizeof(Deque)));',
    'dq == nullptr', 'return nullptr;']);
  for (const c of semMemoria.chamadas.slice(1)) {
    assert.ok(c.passos.every((p) => p.bloco === null), `${c.funcao}: nothing read`);
    const [primeiro] = c.passos;
    if (tabela.instrucoes[primeiro.id].tipo === 'teste') assert.equal(primeiro.valor, 1, `${c.funcao} finds the handle null`);
  }
  assert.equal(semMemoria.linhas.filter((l) => l.startsWith('Tamanho: ')).join(), 'Tamanho: -1,'.repeat(5).slice(0, -1));
  // A short-circuit test: on the null handle only its first operand runs;
  // on a deque, both.
  const teste = (c) => subpasso(tabela, c, 1, ex.campo);
  const nulo = teste(semMemoria.chamadas.find((c) => c.funcao === 'insereInicio_Deque'));
  assert.deepEqual(nulo.partes.map((p) => [p.texto, p.liga, p.valor]),
    [['dq == nullptr', '||', 1], ['dq->qtd == CAPACIDADE_DEQUE', null, null]]);
  assert.match(TABELAS.en.subpasso(nulo), /^dq == nullptr is true; dq->qtd == CAPACIDADE_DEQUE is not evaluated: \|\| stops at the first true operand\. The test is true\./);
  assert.match(TABELAS.pt.subpasso(nulo), /^dq == nullptr é verdadeiro; dq->qtd == CAPACIDADE_DEQUE não é avaliado: \|\| para no primeiro operando verdadeiro\. O teste deu verdadeiro\./);
  const cheio = teste(fim.chamadas.find((c) => c.funcao === 'consultaInicio_Deque'));
  assert.deepEqual(cheio.partes.map((p) => p.valor), [0, 0, 0]);
  assert.match(TABELAS.en.subpasso(cheio), /^dq == nullptr is false; al == nullptr is false; dq->qtd == 0 is false\. The test is false\./);
});

// The slot a call read, as its statements say (null: none).
const lido = (c) => registrosDaChamada(tabela, c).find((r) => r.tipo === 'le')?.slot ?? null;

test('the exercises\' model does what the module does, and meets every situation over the seeds', () => {
  const vistas = new Set();
  return (async () => {
    for (let semente = 1; semente <= 60; semente++) {
      const gerado = geraExercicio(semente);
      const run = await preparado(gerado);
      assert.deepEqual([run.deque().inicio, run.deque().qtd], [gerado.inicio, gerado.qtd], `start of seed ${semente}`);
      for (const [k, { op, campos, modelo, situacoes }] of gerado.operacoes.entries()) {
        const c = run.propria(op, campos && leRegistro(campos).registro);
        const caso = `seed ${semente}, operation ${k + 1} (${op})`;
        assert.deepEqual(contadores(c.antes), modelo.antes, caso);
        assert.deepEqual(contadores(c.depois), modelo.depois, caso);
        assert.equal(c.resultado, modelo.resultado, caso);
        if (op.startsWith('consulta')) assert.equal(lido(c), modelo.slot, `${caso}: the slot read`);
        situacoes.forEach((s) => vistas.add(s));
      }
    }
    assert.deepEqual([...vistas].sort(), [...SITUACOES].sort());
  })();
});

test('an exercise answered right on the real module scores N/N; wrong answers are named from what it did', async () => {
  for (const semente of [3, 17, 2024]) {
    let ex = exercicio.abreResposta(exercicio.comeca(semente));
    const run = await preparado(ex.exercicio);
    for (let k = 0; k < OPERACOES; k++) {
      const { op, campos, modelo } = exercicio.tarefa(ex);
      // Right answers, from the model; wrong ones on the odd operations of
      // seed 17: final one slot short.
      const errada = semente === 17 && k % 2 === 1;
      const final = errada ? (modelo.depois.final + 9) % 10 : modelo.depois.final;
      ex = exercicio.poe(exercicio.marca(ex, 'inicio'), modelo.depois.inicio);
      ex = exercicio.poe(exercicio.marca(ex, 'final'), final);
      ex = exercicio.escolheResultado(exercicio.escreveQtd(ex, String(modelo.depois.qtd)), modelo.resultado);
      if (op.startsWith('consulta')) {
        ex = modelo.slot === null ? exercicio.nenhumaLida(ex) : exercicio.poe(exercicio.marca(ex, 'slot'), modelo.slot);
      }
      const c = run.propria(op, campos && leRegistro(campos).registro);
      ex = exercicio.confirma(ex, { ...c, lido: lido(c) });
      const [correcao] = ex.correcoes.slice(-1);
      assert.equal(correcao.acertou, !errada, `seed ${semente}, operation ${k + 1}`);
      if (errada) {
        const parte = correcao.partes.find((p) => p.parte === 'final');
        assert.ok(['finalLivre', 'recusaNadaMuda', 'consultaCopia', 'zeroParaNove', 'fica', 'bytesFicam', 'iguaisQtd', 'passo', 'noveParaZero']
          .includes(parte.motivo), `seed 17, operation ${k + 1} (${op}): ${parte.motivo}`);
      }
      ex = exercicio.segue(ex);
    }
    assert.equal(exercicio.placar(ex), semente === 17 ? `${OPERACOES / 2}/${OPERACOES}` : `${OPERACOES}/${OPERACOES}`);
  }
});

test('the slot a consultation reads is the one the module read, and scores', async () => {
  const run = await executa(9);
  for (const [op, certo] of [['consultaInicio', 8], ['consultaFinal', 1]]) {
    const c = run.propria(op);
    const [lido] = registrosDaChamada(tabela, c).filter((r) => r.tipo === 'le');
    const real = { ...contadores(c.depois), resultado: c.resultado, slot: lido.slot };
    assert.equal(lido.slot, certo, op);
    assert.equal(corrigeParte('slot', certo, { op, antes: contadores(c.antes), real }).acertou, true);
    assert.equal(corrigeParte('slot', 2, { op, antes: contadores(c.antes), real }).acertou, false);
  }
});

test('a replay on the module: the lines imprime_Deque prints, the record a consultation copies, a dead call', async () => {
  const escapa = (linhas) => linhas.map((l) => l.replace(/[^A-Za-z0-9_.-]/g,
    (c) => [...new TextEncoder().encode(c)].map((b) => `%${b.toString(16).toUpperCase().padStart(2, '0')}`).join(''))).join(',');
  const impressas = (notas) => escapa(['Matricula: -3', 'Nome: João', `Notas: ${notas}`, '-'.repeat(31)]);
  const link = ['insereFinal,-3,Jo%C3%A3o,7.5,8,0.300000012!1', `imprime!${impressas('7.500000 8.000000 0.300000')}`,
    'consultaFinal!1,-3,Jo%C3%A3o,7.5,8,0.300000012', `imprime!${impressas('7.5 8 0.3')}`, 'consultaInicio!1,-3,Joao,7.5,8,0.3',
    'tamanho!*'].join('~');
  const acoes = criaAcoes(criaExecucoes(executa));
  const e = await acoes.inicia(estadoInicial({ lingua: 'en', fonteMain: '', fonteModulo: '', instrucoes: tabela }), `#chamadas=${link}`);
  assert.equal(e.aviso, null);
  const { passos, primeira } = e.replay;
  assert.deepEqual(passos.map((p) => p.fora), [[], [], [], ['linhas'], ['registro'], ['morreu']]);
  assert.equal(primeira, 3);
  assert.equal(passos[1].real.linhas[2], 'Notas: 7.500000 8.000000 0.300000');
  assert.equal(new TextDecoder().decode(passos[2].real.registro.nome), 'João');
  assert.deepEqual(passos[5].real, { resultado: 1 });
  const diferente = await acoes.primeiraDiferenca(e);
  assert.deepEqual(contadores(diferente.programa.deque), { inicio: 0, final: 1, qtd: 1 });
  assert.equal(diferente.programa.ultima.funcao, 'imprime_Deque');
});
