// The page's actions and render in node on the real WebAssembly: the line
// mode (stepping statement by statement, back, jumps and the address in
// both modes, what the screen shows for a statement), exercises (from the
// address, answered by the page's own controls, scored against the module)
// and the wider predictions.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { register } from 'node:module';
import { join } from 'node:path';
import { criaAcoes } from '../js/acoes.js';
import { criaExecucoes } from '../js/execucoes.js';
import { descreve } from '../js/desenho.js';
import { linhasDe } from '../js/fontes.js';
import { trecho } from '../js/instrucoes.js';
import { enderecoDe, estadoInicial } from '../js/loja.js';
import { parteAtual, respostasDe } from '../js/previsao.js';
import { atributo, desligado, MAIN, MODULO, palavraInglesa, texto } from './descricao.mjs';

register('./apelidos.mjs', import.meta.url);
const { executa } = await import('../js/demonstracao.js');
const instrucoes = JSON.parse(readFileSync(process.env.DEQUE_INSTRUCOES, 'utf8'));
const fonte = (nome) => readFileSync(join(process.env.DEQUE_SRC, nome), 'utf8');
const FONTES = { fonteMain: fonte('main.cpp'), fonteModulo: fonte('DequeEstatico.cpp'), instrucoes };
const linhasModulo = linhasDe(FONTES.fonteModulo);

// `runs` counts the fresh runs made.
async function abre(hash = '', lingua = 'en', guardado = undefined) {
  const contada = (...args) => {
    contada.runs++;
    return executa(...args);
  };
  contada.runs = 0;
  const acoes = criaAcoes(criaExecucoes(contada));
  return { e: await acoes.inicia(estadoInicial({ lingua, ...FONTES, guardado }), hash), acoes, runs: () => contada.runs };
}
async function faz(acoes, e, ...passos) {
  let estado = e;
  for (const [nome, ...args] of passos) estado = await acoes[nome](estado, ...args);
  return estado;
}

// Where the screen stands: the step, the sub-step, and the statement shown
// by its code (null for the call returned).
function onde(e) {
  const { passo, ultima } = e.programa;
  const linha = e.linhas.ligado ? e.linhas.linha : null;
  const id = linha === null ? null : ultima.passos[linha - 1].id;
  return { passo, linha, codigo: id === null ? null : trecho(linhasModulo, {
    linha: instrucoes.instrucoes[id].onde[0], coluna: instrucoes.instrucoes[id].onde[1],
    ateLinha: instrucoes.instrucoes[id].onde[2], ateColuna: instrucoes.instrucoes[id].onde[3],
  }) };
}

describe('line mode', () => {
  test('next walks a call statement by statement, then the call returned, then the next call', async () => {
    const { e, acoes } = await abre('#passo=1');
    let estado = await acoes.linhas(e);
    assert.deepEqual(onde(estado), { passo: 1, linha: null, codigo: null }, 'turning it on keeps the step');
    assert.equal(enderecoDe(estado), '#passo=1&linhas');
    const vistos = [];
    do {
      estado = await acoes.passo(estado);
      vistos.push(onde(estado));
    } while (estado.linhas.linha !== null);
    assert.deepEqual(vistos.map((v) => v.codigo), [
      'dq == nullptr || dq->qtd == CAPACIDADE_DEQUE',
      'return i == 0 ? CAPACIDADE_DEQUE - 1 : i - 1;',
      'const int32_t inicio = recua(dq->inicio);',
      'return dq->dados[static_cast<uint32_t>(i)];',
      'slot(dq, inicio) = al;',
      '++dq->qtd;',
      'dq->inicio = inicio;',
      'return 1;',
      null,
    ]);
    assert.ok(vistos.every((v) => v.passo === 2), 'one call: insereInicio_Deque, step 2');
    estado = await acoes.passo(estado);
    assert.deepEqual(onde(estado), { passo: 3, linha: 1, codigo: 'dq == nullptr || al == nullptr || dq->qtd == 0' });
    assert.equal(enderecoDe(estado), '#passo=3&linhas=1');
  });

  test('back retraces every statement, across calls, down to cria_Deque\'s first, and then does nothing', async () => {
    const { e, acoes } = await abre('#passo=2&linhas');
    let estado = e;
    const vistos = [];
    for (;;) {
      const antes = estado;
      estado = await acoes.volta(estado);
      if (estado === antes) break;
      vistos.push(onde(estado));
    }
    const { passos } = e.programa.ultima;
    assert.equal(vistos.length, passos.length + 1 + 1 + 1 + 6, 'step 2, step 1 (one statement), step 0 (six)');
    assert.deepEqual(vistos.slice(0, 2).map((v) => v.codigo), ['return 1;', 'dq->inicio = inicio;']);
    assert.deepEqual(vistos[passos.length], { passo: 1, linha: null, codigo: null }, 'the call before, returned');
    assert.deepEqual(vistos.at(-1), { passo: 0, linha: 1, codigo: 'auto* dq = static_cast<Deque*>(std::malloc(sizeof(Deque)));' });
    // And forward again to where it started, statement by statement.
    let fim = estado;
    while (enderecoDe(fim) !== '#passo=2&linhas') fim = await acoes.passo(fim);
    assert.deepEqual(onde(fim), onde(e));
  });

  test('a back step inside a call replays nothing', async () => {
    const { e, acoes, runs } = await abre('#passo=2&linhas=5');
    const antes = runs();
    const atras = await acoes.volta(e);
    assert.equal(runs(), antes);
    assert.equal(atras.programa, e.programa);
    assert.deepEqual(onde(atras).linha, 4);
  });

  test('every position\'s address restores it, in both modes', async () => {
    const { e, acoes } = await abre('#passo=9&linhas');
    let estado = e;
    for (let k = 0; k < 12; k++) {
      const endereco = enderecoDe(estado);
      const { e: aberto } = await abre(endereco);
      assert.equal(enderecoDe(aberto), endereco);
      assert.deepEqual(onde(aberto), onde(estado), endereco);
      assert.deepEqual(aberto.programa.deque, estado.programa.deque);
      estado = await acoes.passo(estado);
    }
    for (const ruim of ['#passo=2&linhas=9', '#passo=2&linhas=0']) {
      const { e: aberto } = await abre(ruim);
      assert.deepEqual([aberto.programa.passo, aberto.linhas.ligado, aberto.aviso], [0, false, 'enderecoInvalido'], ruim);
    }
  });

  test('turned off inside a call: that call returned, as the whole-call mode shows it; jumps keep the mode', async () => {
    const { e, acoes } = await abre('#passo=12&linhas=2');
    const fora = await acoes.linhas(e);
    assert.deepEqual(onde(fora), { passo: 12, linha: null, codigo: null });
    assert.equal(enderecoDe(fora), '#passo=12');
    const pulo = await faz(acoes, e, ['digita', 'ir-passo', '20'], ['irPasso']);
    assert.deepEqual([onde(pulo), enderecoDe(pulo)], [{ passo: 20, linha: null, codigo: null }, '#passo=20&linhas']);
    const tudo = await acoes.tudo(e);
    assert.equal(enderecoDe(tudo), '#passo=30&linhas');
  });

  test('the learner\'s own call is walked too, a refusal down to its return 0', async () => {
    const { e, acoes } = await abre('#passo=0&linhas');
    let estado = await acoes.propria(e, 'removeFinal');
    assert.deepEqual(onde(estado), { passo: 0, linha: 1, codigo: 'dq == nullptr || dq->qtd == 0' });
    estado = await acoes.passo(estado);
    assert.equal(onde(estado).codigo, 'return 0;');
    assert.equal(enderecoDe(estado), '#passo=0&op=removeFinal&linhas=2');
    estado = await acoes.passo(estado);
    assert.deepEqual(onde(estado).linha, null);
    assert.equal(await acoes.passo(estado), estado, 'the program is set aside: nothing further');
  });

  test('autoplay plays one statement a tick; a question waits before the call, and the call is then walked', async () => {
    const { e, acoes } = await abre('#passo=1&linhas');
    let estado = await faz(acoes, e, ['auto'], ['tique'], ['tique']);
    assert.deepEqual([onde(estado).passo, onde(estado).linha], [2, 2]);
    const { e: outra } = await abre('#passo=1&linhas');
    estado = await faz(acoes, outra, ['prever'], ['passo']);
    assert.equal(estado.previsao.pergunta.marcador, 'inicio');
    estado = await acoes.responde(estado, 9);
    assert.deepEqual([onde(estado).passo, onde(estado).linha, estado.previsao.resposta.acertou], [2, 1, true]);
  });

  test('the screen at a statement: the ring as the block stood then, the statement lit with its values', async () => {
    const { e } = await abre('#passo=2&linhas=5');
    const d = descreve(e);
    // slot(dq, inicio) = al; the record is in slot 9, not yet counted.
    assert.equal(texto(d, '#qtd'), '0');
    assert.equal(atributo(d, '[data-slot="9"]', 'data-acesso'), 'escreve');
    assert.equal(atributo(d, '[data-slot="9"]', 'data-matricula'), '2');
    assert.equal(texto(d, '[data-slot="9"] .velho'), 'written');
    const { marca } = d.nos[MODULO];
    const linha = instrucoes.instrucoes[e.programa.ultima.passos[4].id].onde[0];
    assert.deepEqual(marca['aria-current'], { valor: 'step', alvos: [`[data-linha="${linha}"]`] });
    assert.equal(marca['data-valores'].valor, 'dq->qtd = 0 · dq->inicio = 0 · dq->final = 0 · slot 9 written · local inicio = 9');
    const lit = d.nos[MODULO].filhos.find((l) => l.atributos['data-linha'] === String(linha));
    assert.deepEqual(lit.filhos.map((p) => (typeof p === 'string' ? p : p.texto)), ['    ', 'slot(dq, inicio) = al;', '']);
    assert.match(texto(d, '#resultado'),
      /^slot\(dq, inicio\) = al; dq->qtd = 0, dq->inicio = 0, dq->final = 0\. Slot 9 written\. Local variable inicio = 9\./);
    assert.match(texto(d, '#passo-atual'), /^Step 2 of 30: insereInicio_Deque, line 27 of main\.cpp\. Statement 5 of 8: line 129\.$/);
    assert.deepEqual(d.nos[MAIN].marca['aria-current'].alvos, ['[data-linha="27"]'], 'main.cpp: the call under way');
    assert.equal(texto(d, '#devolveu'), 'insereInicio_Deque has not returned yet.');
    // A short-circuit test, lit operand by operand.
    const teste = descreve((await abre('#passo=2&linhas=1')).e).nos[MODULO].filhos.find((l) => l.atributos['data-instrucao']);
    const partes = teste.filhos[1].filhos.filter((f) => typeof f !== 'string');
    assert.deepEqual(partes.map((p) => [p.texto, p.atributos['data-parte']]),
      [['dq == nullptr', 'falsa'], ['dq->qtd == CAPACIDADE_DEQUE', 'falsa']]);
    const { e: nulo } = await abre('#passo=2&semmemoria&linhas=1');
    assert.deepEqual(descreve(nulo).nos[MODULO].filhos.find((l) => l.atributos['data-instrucao']).filhos[1].filhos
      .filter((f) => typeof f !== 'string').map((p) => p.atributos['data-parte']), ['verdadeira', 'pulada']);
    // The call and its variables: the caller's line, the arguments, each
    // variable before and after the statement.
    assert.equal(d.nos['#chamada'].propriedades.hidden, false);
    assert.match(texto(d, '#chamada-corpo'), /^insereInicio_Deque\(dq, al\) Called from src\/main\.cpp, line 27: insereInicio_Deque\(dq, a\[i\]\);/);
    assert.match(texto(d, '#chamada-corpo'), /al, a copy of the caller's record: matricula 2, nome "Tovel"/);
    const linhas = d.nos['#chamada-corpo'].filhos.find((f) => f.tag === 'table').filhos.at(-1).filhos;
    assert.deepEqual(linhas.map((l) => l.filhos.map((c) => c.texto ?? c.filhos[0].texto)),
      [['dq->qtd', '0', '0'], ['dq->inicio', '0', '0'], ['dq->final', '0', '0'], ['inicio', '9', '9']]);
    // One statement on, qtd counted and inicio not yet moved: the ring says
    // so, and draws slot 9 as taken, slot 0 as it was.
    const { e: contado } = await abre('#passo=2&linhas=6');
    const c = descreve(contado);
    assert.deepEqual(['9', '0'].map((i) => [atributo(c, `[data-slot="${i}"]`, 'data-tomando'),
      atributo(c, `[data-slot="${i}"]`, 'data-antigo'), atributo(c, `[data-slot="${i}"]`, 'data-ocupado')]),
    [[true, false, false], [false, false, false]]);
    assert.equal(texto(c, '[data-slot="9"] .velho'), 'taking');
    assert.deepEqual([texto(c, '#qtd'), atributo(c, '.marcador[data-inicio]', 'data-inicio')], ['1', '0']);
    assert.match(texto(c, '#estado'), /^Between two consistent states: insereInicio_Deque has written the record into slot 9 and counted dq->qtd up, but has not yet moved dq->inicio\. Slot 9 is the one it is taking\./);
    assert.equal(c.nos['#chamada-corpo'].filhos.find((f) => f.tag === 'table').filhos.at(-1).filhos[0].atributos['data-mudou'], true);
    assert.equal(palavraInglesa(descreve({ ...contado, lingua: 'pt' })), undefined);
    // Inside the helper: its own source, named as the call's.
    const { e: recua } = await abre('#passo=2&linhas=2');
    const r = descreve(recua);
    assert.equal(texto(r, '#t-funcao'), 'The function: recua, called by insereInicio_Deque, in src/DequeEstatico.cpp');
    assert.equal(r.nos[MODULO].filhos.length, 1);
    assert.match(texto(r, '#resultado'), /It returns 9\. .*i = 0\./);
    // A listing prints as it goes.
    const { e: lista } = await abre('#passo=10&linhas=9');
    assert.equal(texto(descreve(lista), '#transcricao').split('\n').filter(Boolean).length, 9,
      'the size line, four consultations, and the first record\'s block');
    assert.equal(desligado(descreve((await abre('#passo=0&linhas=1')).e), 'volta'), true, 'nothing before cria_Deque\'s first statement');
  });

  test('through the page\'s own controls, line mode reaches every statement of the module\'s functions', async () => {
    const vistas = new Set();
    // Walks to where Next does nothing more, noting every statement shown.
    const anda = async (acoes, e) => {
      let estado = e;
      for (let antes = null; antes !== estado;) {
        antes = estado;
        if (estado.linhas.linha !== null) vistas.add(estado.programa.ultima.passos[estado.linhas.linha - 1].id);
        estado = await acoes.passo(estado);
      }
      return estado;
    };
    const ops = async (acoes, e, lista) => {
      let estado = e;
      for (const op of lista) estado = await anda(acoes, await acoes.propria(estado, op));
      return estado;
    };
    for (const hash of ['#passo=0&linhas=1', '#passo=0&semmemoria&linhas=1']) {
      const { e, acoes } = await abre(hash);
      await anda(acoes, e);
      // Then the learner's own calls: the three queries, a full deque and
      // its refusals, an emptied one and its refusals.
      const { e: outra } = await abre(hash.replace('=0', '=29').replace('&linhas=1', '&linhas'));
      let estado = await ops(acoes, outra, ['tamanho', 'cheio', 'vazia', ...Array(6).fill('insereFinal'), 'cheio',
        'insereInicio', 'insereFinal']);
      estado = await ops(acoes, estado, [...Array(10).fill('removeInicio'), 'vazia', 'removeFinal', 'consultaInicio',
        'consultaFinal', 'imprime']);
    }
    const faltam = instrucoes.instrucoes.map((_, id) => id).filter((id) => !vistas.has(id));
    assert.deepEqual(faltam.map((id) => `${instrucoes.instrucoes[id].funcao} line ${instrucoes.instrucoes[id].onde[0]}`), []);
  });

  test('with no memory for cria_Deque: every call on a null handle, said so, and the address keeps it', async () => {
    const { e, acoes } = await abre('#passo=3');
    const nulo = await acoes.semMemoria(e);
    assert.equal(enderecoDe(nulo), '#passo=3&semmemoria');
    assert.equal(nulo.programa.deque, null);
    const d = descreve(nulo);
    assert.equal(texto(d, '#resultado'), 'consultaInicio_Deque returned 0: dq is null, there is no deque.');
    assert.equal(texto(d, '#qtd'), '–');
    assert.match(texto(d, '#estado'), /^No deque: cria_Deque found no memory/);
    assert.equal(d.nos['.marcador[data-inicio]'].propriedades.hidden, true);
    assert.equal(texto(descreve((await abre('#passo=0&semmemoria')).e), '#resultado'), 'cria_Deque returned null: the allocation failed.');
    const predito = await faz(acoes, nulo, ['prever'], ['passo']);
    assert.equal(predito.previsao.pergunta, null, 'no deque, no marker to ask about');
    const volta = await acoes.semMemoria(nulo);
    assert.deepEqual([enderecoDe(volta), volta.programa.deque.qtd], ['#passo=3', 1]);
  });

  test('in Portuguese, a statement is told in Portuguese', async () => {
    for (const hash of ['#passo=2&linhas=5', '#passo=2&linhas=2', '#passo=10&linhas=8', '#passo=0&linhas=3', '#passo=30&linhas=1',
      '#passo=4&semmemoria&linhas=2', '#passo=4&semmemoria', '#passo=0&semmemoria&linhas=3']) {
      const { e } = await abre(hash, 'pt');
      assert.equal(palavraInglesa(descreve(e)), undefined, hash);
    }
  });
});

// Answers an exercise's task through the page's own actions: each marker
// picked and placed, qtd typed, the result chosen, for a consultation the
// slot read, then confirmed.
async function responde(acoes, e, { inicio, final, qtd, resultado, slot }) {
  let estado = e;
  for (const [m, s] of [['inicio', inicio], ['final', final]]) estado = await faz(acoes, estado, ['marcar', m], ['escolheSlot', s]);
  estado = await faz(acoes, estado, ['digita', 'resposta-qtd', String(qtd)], ['resultado', resultado]);
  if (slot !== undefined) estado = await (slot === null ? acoes.nenhumaLida(estado) : faz(acoes, estado, ['marcar', 'slot'], ['escolheSlot', slot]));
  return acoes.confirmar(estado);
}
// The right answer to the task on screen: from the model, which the
// runner's test holds to the module.
const certa = (e) => {
  const { modelo, op } = e.exercicio.exercicio.operacoes[e.exercicio.indice];
  return { ...modelo.depois, resultado: modelo.resultado, ...(op.startsWith('consulta') ? { slot: modelo.slot } : {}) };
};

const curso = (e) => texto(descreve(e), '#placar-exercicio');

describe('an exercise', () => {
  test('its address opens the same exercise on every load, with the program set aside and saying why', async () => {
    const { e } = await abre('#exercicio=2024');
    const { e: outra } = await abre('#exercicio=2024');
    assert.equal(enderecoDe(e), '#exercicio=2024');
    assert.deepEqual(e.exercicio, outra.exercicio);
    assert.deepEqual(e.programa.deque, outra.programa.deque, 'the same deque, brought there by the same calls');
    assert.deepEqual([e.programa.deque.inicio, e.programa.deque.qtd], [e.exercicio.exercicio.inicio, e.exercicio.exercicio.qtd]);
    const d = descreve(e);
    for (const op of ['passo', 'volta', 'tudo', 'auto', 'linhas', 'confirmar']) assert.equal(desligado(d, op), true, op);
    assert.equal(d.nos['#proprias'].propriedades.hidden, true, 'the exercise takes the place of the learner\'s own operations');
    assert.equal(texto(d, '#impedido'), 'The program waits during the exercise.');
    assert.equal(texto(d, '#falta-confirmar'), 'Place inicio where it will stand: pick it, then a slot.', 'beside Confirm');
    assert.equal(atributo(d, '[data-op="confirmar"]', 'aria-describedby'), 'falta-confirmar');
    assert.match(texto(d, '#tarefa'), /^Operation 1 of 16: insereInicio_Deque\(dq, al\) with al = .*\. Before it: inicio at slot 1, final at slot 9, qtd 8\.$/);
    assert.deepEqual(['inicio', 'final'].map((m) => texto(d, `[data-marcar="${m}"]`)), ['inicio → ?', 'final → ?'], 'nothing placed');
    assert.equal(atributo(d, '#anel', 'data-resposta'), true, 'the markers are the learner\'s answer');
    assert.equal(d.nos['#pratica'].propriedades.hidden, false);
    assert.match(texto(d, '#t-funcao'), /insereInicio_Deque/, 'the code of the call to carry out');
    assert.equal(texto(d, '#devolveu'), 'It has not run yet: carry it out yourself, then confirm.', 'no question waits');
    for (const ruim of ['#exercicio=x', '#exercicio=4294967296']) {
      const { e: aberto } = await abre(ruim);
      assert.deepEqual([aberto.exercicio, aberto.aviso], [null, ['exercicioRecusado', 'semente']], ruim);
    }
  });

  test('answered right through the page\'s controls it scores 16/16; the summary says so', async () => {
    for (const semente of [1, 2024, 77]) {
      const { e, acoes } = await abre(`#exercicio=${semente}`);
      let estado = e;
      for (let k = 0; k < 16; k++) {
        estado = await responde(acoes, estado, certa(estado));
        const d = descreve(estado);
        assert.equal(atributo(d, '#correcao', 'data-acertou'), 'sim', `seed ${semente}, operation ${k + 1}`);
        assert.equal(texto(d, '#placar-exercicio'), `${k + 1}/${k + 1}`);
      }
      const d = descreve(estado);
      assert.equal(d.nos['#resumo-exercicio'].propriedades.hidden, false);
      assert.match(texto(d, '#resumo-exercicio'), /Every operation right: 16\/16\./);
      assert.ok(d.efeitos.some((f) => f.tipo === 'foco' && f.alvo === '#resumo-exercicio'));
    }
  });

  test('after Confirm, and after a wrong prediction, the answer stays drawn hollow beside the real one until the next action', async () => {
    const { e, acoes } = await abre('#exercicio=2024');
    // insereInicio_Deque: inicio goes back to slot 0 and qtd to 9; said slot 2 and 8.
    const c = certa(e);
    const estado = await responde(acoes, e, { ...c, inicio: 2, qtd: 8 });
    for (const [lingua, palavras] of [['en', /^Hollow, your answer: inicio 2 \(it is 0\), qtd 8 \(it is 9\)\.$/],
      ['pt', /^Vazada, a sua resposta: inicio 2 \(é 0\), qtd 8 \(é 9\)\.$/]]) {
      const d = descreve({ ...estado, lingua });
      assert.deepEqual([atributo(d, '.marcador[data-inicio]', 'data-inicio'), atributo(d, '.marcador[data-fantasma="inicio"]', 'data-inicio'),
        d.nos['.marcador[data-fantasma="inicio"]'].propriedades.hidden, d.nos['.marcador[data-fantasma="final"]'].propriedades.hidden],
      ['0', '2', false, true], 'the real marker, the answer\'s beside it; final was right');
      assert.equal(atributo(d, '#anel', 'data-resposta'), false, 'the real markers drawn solid');
      assert.deepEqual([texto(d, '#qtd'), d.nos['#qtd-dado'].propriedades.hidden], ['9', false]);
      assert.match(texto(d, '#diferencas'), palavras);
      if (lingua === 'pt') assert.equal(palavraInglesa(d), undefined);
    }
    const seguinte = descreve(await acoes.marcar(estado, 'inicio'));
    assert.deepEqual([seguinte.nos['.marcador[data-fantasma="inicio"]'].propriedades.hidden, seguinte.nos['#diferencas'].propriedades.hidden,
      atributo(seguinte, '#anel', 'data-resposta')], [true, true, true], 'gone at the next action');
    // A prediction: insereInicio_Deque at step 1 puts inicio at slot 9; said 0.
    const { e: passo, acoes: outras } = await abre('#passo=1');
    const errada = descreve(await faz(outras, passo, ['prever'], ['passo'], ['responde', 0]));
    assert.deepEqual([atributo(errada, '.marcador[data-inicio]', 'data-inicio'), atributo(errada, '.marcador[data-fantasma="inicio"]', 'data-inicio')],
      ['9', '0']);
    assert.match(texto(errada, '#diferencas'), /inicio 0 \(it is 9\)/);
    const certaPrevisao = descreve(await faz(outras, passo, ['prever'], ['passo'], ['responde', 9]));
    assert.equal(certaPrevisao.nos['#diferencas'].propriedades.hidden, true);
  });

  test('each wrong part is named with its reason, and the summary counts each kind of mistake', async () => {
    const { e, acoes } = await abre('#exercicio=2024');
    let estado = e;
    const motivos = [];
    for (let k = 0; k < 16; k++) {
      const c = certa(estado);
      // One slot too far for the marker the call moves, one record more.
      const op = estado.exercicio.exercicio.operacoes[k].op;
      const m = op.endsWith('Inicio') ? 'inicio' : 'final';
      estado = await responde(acoes, estado, { ...c, [m]: (c[m] + 1) % 10, qtd: Math.min(10, c.qtd + 1) });
      const d = descreve(estado);
      assert.equal(atributo(d, '#correcao', 'data-acertou'), 'nao', `operation ${k + 1}`);
      const itens = d.nos['#correcao'].filhos.find((f) => f.tag === 'ul').filhos;
      for (const item of itens) {
        assert.ok(item.atributos['data-motivo'], `operation ${k + 1}: a reason for ${item.atributos['data-parte']}`);
        assert.match(item.texto, /you said .*, it is .*\. \S/);
      }
      motivos.push(...itens.map((i) => i.atributos['data-motivo']));
    }
    const resumo = descreve(estado).nos['#resumo-exercicio'].filhos.find((f) => f.tag === 'ul').filhos;
    assert.deepEqual(new Set(resumo.map((r) => r.atributos['data-motivo'])), new Set(motivos));
    assert.match(texto(descreve(estado), '#resumo-exercicio'), /Your mistakes:You counted qtd wrong (\d+ times|twice|once)\./,
      'the summary tells mistakes, as the learner made them');
    assert.match(texto(descreve(estado), '#resumo-exercicio'), /Right apart: 0 of 16 operations wholly right; by part, inicio \d+\/16, /);
    assert.equal(texto(descreve(estado), '#placar-exercicio'), '0/16');
  });

  test('confirm waits for a whole answer and says what it lacks; a bad qtd is refused beside its field', async () => {
    const { e, acoes } = await abre('#exercicio=2024');
    assert.equal(await acoes.confirmar(e), e, 'nothing said: nothing runs');
    const marcados = await faz(acoes, e, ['marcar', 'inicio'], ['escolheSlot', 0], ['marcar', 'final']);
    // For keys and a mouse, and for a touch screen: the style shows one.
    assert.deepEqual(descreve(marcados).nos['#dica-resposta'].partes.map((p) => [p.classe, p.texto]), [
      ['so-teclado', 'Now the slot where final will stand: click it on the ring or press its digit.'],
      ['so-toque', 'Now the slot where final will stand: tap it on the ring.']], 'a prompt once a marker is picked');
    const mal = await faz(acoes, marcados, ['escolheSlot', 9], ['resultado', 1], ['digita', 'resposta-qtd', '11']);
    const d = descreve(mal);
    assert.equal(desligado(d, 'confirmar'), true);
    assert.equal(atributo(d, '#resposta-qtd', 'aria-invalid'), 'true');
    assert.equal(atributo(d, '#resposta-qtd', 'aria-describedby'), 'erro-resposta-qtd');
    assert.equal(texto(d, '#erro-resposta-qtd'), 'qtd goes from 0 to 10.');
    assert.equal(await acoes.confirmar(mal), mal);
    const bom = await acoes.digita(mal, 'resposta-qtd', '7');
    assert.equal(desligado(descreve(bom), 'confirmar'), false);
    const marcando = await acoes.marcar(bom, 'final');
    assert.equal(atributo(descreve(marcando), '[data-marcar="final"]', 'aria-pressed'), 'true');
    assert.equal(texto(descreve(await acoes.escolheSlot(marcando, 3)), '[data-marcar="final"]'), 'final → slot 3');
  });

  test('its operation, answers and score are in the address: a reload or a copied link returns there', async () => {
    const { e, acoes } = await abre('#exercicio=2024');
    let estado = e;
    for (let k = 0; k < 3; k++) estado = await responde(acoes, estado, k === 1 ? { ...certa(estado), qtd: 0 } : certa(estado));
    const endereco = enderecoDe(estado);
    assert.match(endereco, /^#exercicio=2024&op=4&r=(\d\.\d\.\d+\.[01],){2}\d\.\d\.\d+\.[01]&placar=2$/);
    const { e: recarregado } = await abre(endereco);
    assert.deepEqual([recarregado.exercicio.indice, curso(recarregado)], [3, '2/3']);
    assert.deepEqual(recarregado.programa.deque, estado.programa.deque, 'the same deque, by the same real calls');
    assert.deepEqual(recarregado.exercicio.correcoes, estado.exercicio.correcoes);
    // Kept in the browser too: the bare seed returns to where it was left.
    const { e: guardado } = await abre('#exercicio=2024', 'en', estado.guardado);
    assert.equal(enderecoDe(guardado), endereco);
    for (const [ruim, motivo] of [[endereco.replace('placar=2', 'placar=3'), 'placar'],
      [endereco.replace(/r=([^,]+),/, 'r=$1.3,'), 'resposta'], [endereco.replace('op=4', 'op=5'), 'op'],
      [`${endereco}&mais=1`, 'forma']]) {
      const { e: recusado } = await abre(ruim);
      assert.deepEqual([recusado.exercicio, recusado.aviso], [null, ['exercicioRecusado', motivo]], ruim);
      assert.match(texto(descreve(recusado), '#resultado'), /^The address names an exercise this page cannot restore: .+; it starts over\.$/);
    }
  });

  test('leaving it can be undone; New exercise is its own control; the toggle pressed again leaves', async () => {
    const { e, acoes } = await abre('#exercicio=2024');
    const feito = await responde(acoes, e, certa(e));
    for (const acao of ['sair', 'novo', 'exercicio', 'irPasso']) {
      const fora = await acoes[acao]({ ...feito, irPasso: '3' });
      assert.equal(fora.exercicio, null, acao);
      const d = descreve(fora);
      assert.equal(d.nos['#deixado'].propriedades.hidden, false, acao);
      assert.equal(texto(d, '#deixado-texto'), 'You left exercise 2024 at operation 2, score 1/1.', acao);
      const deVolta = await acoes.retoma(fora);
      assert.deepEqual([enderecoDe(deVolta), curso(deVolta)], [enderecoDe(feito), '1/1'], `${acao} undone`);
    }
    // New exercise while one is under way: the one left can be taken up
    // again, and the new one is then the one left.
    const outro = await acoes.novoExercicio(feito, 99);
    assert.equal(enderecoDe(outro), '#exercicio=99');
    assert.equal(texto(descreve(outro), '#deixado-texto'), 'You left exercise 2024 at operation 2, score 1/1.');
    assert.equal(descreve(outro).nos['#deixado'].propriedades.hidden, false);
    const trocado = await acoes.retoma(outro);
    assert.deepEqual([enderecoDe(trocado), curso(trocado)], [enderecoDe(feito), '1/1']);
    assert.equal(texto(descreve(trocado), '#deixado-texto'), 'You left exercise 99 at operation 1, score 0/0.');
    // Another exercise's address, typed or followed, leaves it the same way.
    const porEndereco = await acoes.restaura(feito, '#exercicio=99');
    assert.deepEqual([enderecoDe(porEndereco), texto(descreve(porEndereco), '#deixado-texto')],
      ['#exercicio=99', 'You left exercise 2024 at operation 2, score 1/1.']);
    const sorteado = await acoes.novoExercicio(feito);
    assert.ok(Number.isInteger(sorteado.exercicio.semente) && sorteado.exercicio.foco === null, 'no mistakes yet: no leaning');
  });

  test('a finished exercise goes into the history, which can be cleared; the next leans toward its mistakes', async () => {
    const { e, acoes } = await abre('#exercicio=2024');
    let estado = e;
    for (let k = 0; k < 16; k++) estado = await responde(acoes, estado, { ...certa(estado), qtd: (certa(estado).qtd + 1) % 11 });
    const [entrada, ...mais] = estado.guardado.historico;
    assert.deepEqual([mais, entrada.semente, entrada.acertos, entrada.total], [[], 2024, 0, 16]);
    assert.ok(Object.entries(entrada.erros).every(([m, n]) => n < entrada.erros.conta || m === 'conta'), 'qtd miscounted most');
    assert.equal(estado.guardado.progresso[2024], undefined, 'done: no longer under way');
    let d = descreve(estado);
    assert.equal(d.nos['#historico'].propriedades.hidden, false);
    assert.match(d.nos['#lista-historico'].filhos[0].texto, /^Exercise 2024: 0\/16\. Rules missed: qtd goes up or down by one \(1\d operations\); /);
    const seguinte = await acoes.novoExercicio(estado);
    d = descreve(seguinte);
    assert.equal(seguinte.exercicio.foco, 'conta');
    assert.equal(texto(d, '#foco-exercicio'), 'This exercise leans toward your most frequent mistake: qtd goes up or down by one.');
    assert.match(enderecoDe(await responde(acoes, seguinte, certa(seguinte))), /&foco=conta$/);
    const limpo = await acoes.limpaHistorico(seguinte);
    assert.deepEqual(limpo.guardado.historico, []);
    assert.equal(descreve(limpo).nos['#historico'].propriedades.hidden, true);
  });

  test('in Portuguese, an exercise is told in Portuguese, right or wrong', async () => {
    const { e, acoes } = await abre('#exercicio=2024', 'pt');
    let estado = e;
    for (let k = 0; k < 8; k++) {
      assert.equal(palavraInglesa(descreve(estado)), undefined, `operation ${k + 1}`);
      const c = certa(estado);
      estado = await responde(acoes, estado, k % 2 ? c : { ...c, final: (c.final + 1) % 10, resultado: 1 - c.resultado });
    }
    assert.equal(palavraInglesa(descreve(estado)), undefined, 'the summary');
  });
});

describe('the wider predictions', () => {
  test('asked for more: the marker, the result and qtd, one part at a time, each scored against the module', async () => {
    const { e, acoes } = await abre('#passo=1');
    let estado = await faz(acoes, e, ['prever'], ['preverMais'], ['passo']);
    assert.deepEqual(estado.previsao.pergunta.partes, ['inicio', 'resultado', 'qtd']);
    const d = descreve(estado);
    assert.equal(atributo(d, '#pergunta', 'data-parte'), 'inicio');
    estado = await acoes.responde(estado, 9);
    assert.equal(estado.programa.passo, 1, 'the call waits for every part');
    assert.equal(atributo(descreve(estado), '#pergunta', 'data-parte'), 'resultado');
    assert.deepEqual(d.efeitos.filter((f) => f.tipo === 'foco').map((f) => f.alvo), ['#pergunta']);
    estado = await faz(acoes, estado, ['responde', 1], ['responde', 2]);
    assert.equal(estado.programa.passo, 2);
    assert.deepEqual(estado.previsao.resposta.partes.map((p) => [p.parte, p.acertou, p.motivo]),
      [['inicio', true, null], ['resultado', true, null], ['qtd', false, 'conta']]);
    assert.equal(texto(descreve(estado), '#placar'), '2/3');
    assert.match(texto(descreve(estado), '#pergunta'), /qtd: you said 2, it is 1\. An insertion adds one record: qtd goes from 0 to 1\./);
  });

  test('a consultation: the slot it reads, as the module read it; a refused one reads none', async () => {
    const { e, acoes } = await abre('#passo=2');
    let estado = await faz(acoes, e, ['prever'], ['preverMais'], ['passo']);
    assert.deepEqual(estado.previsao.pergunta.partes, ['resultado', 'qtd', 'slot']);
    const botoes = descreve(await faz(acoes, estado, ['responde', 1], ['responde', 1])).nos['#pergunta'].filhos[1].filhos;
    assert.deepEqual(botoes.map((b) => b.atributos['data-resposta']), [...'0123456789'.split(''), 'nenhuma']);
    estado = await faz(acoes, estado, ['responde', 1], ['responde', 1], ['responde', 0]);
    assert.deepEqual(estado.previsao.resposta.partes.map((p) => [p.parte, p.certo, p.acertou, p.motivo]),
      [['resultado', 1, true, null], ['qtd', 1, true, null], ['slot', 9, false, 'leInicio']]);
    const { e: vazio } = await abre('#passo=0');
    estado = await faz(acoes, vazio, ['prever'], ['preverMais'], ['propria', 'consultaFinal'], ['responde', 0], ['responde', 0],
      ['responde', 'nenhuma']);
    assert.equal(estado.previsao.resposta.acertou, true, 'refused: result 0, qtd 0, no slot read');
    assert.equal(texto(descreve(estado), '#placar'), '3/3');
  });

  test('each part scores once, whatever back does; the markers alone again when asked for less', async () => {
    const { e, acoes } = await abre('#passo=1');
    let estado = await faz(acoes, e, ['prever'], ['preverMais'], ['passo'], ['responde', 9], ['responde', 1], ['responde', 1]);
    assert.deepEqual([estado.previsao.acertos, estado.previsao.perguntas], [3, 3]);
    estado = await faz(acoes, estado, ['volta'], ['passo'], ['responde', 3], ['responde', 0], ['responde', 5]);
    assert.deepEqual([estado.previsao.acertos, estado.previsao.perguntas], [3, 3]);
    assert.equal(estado.previsao.resposta.jaContada, true);
    estado = await faz(acoes, estado, ['preverMais'], ['volta'], ['passo']);
    assert.deepEqual(estado.previsao.pergunta.partes, ['inicio']);
  });

  test('in Portuguese, the questions and their verdicts', async () => {
    const { e, acoes } = await abre('#passo=2', 'pt');
    let estado = await faz(acoes, e, ['prever'], ['preverMais'], ['passo']);
    for (const valor of [0, 4, 3]) {
      assert.equal(palavraInglesa(descreve(estado)), undefined);
      estado = await acoes.responde(estado, valor);
    }
    assert.equal(palavraInglesa(descreve(estado)), undefined);
  });
});

describe('simulating each statement', () => {
  // Next, then (if a question waits) the answer `dado`: what was asked
  // about which statement, and how the answer was held.
  async function segue(acoes, e, dado, acao = ['passo']) {
    const antes = await faz(acoes, e, acao);
    const { pergunta } = antes.previsao;
    if (!pergunta) return { estado: antes, visto: null };
    const estado = await acoes.responde(antes, dado);
    const [p] = estado.previsao.resposta.partes;
    return { estado, visto: [pergunta.instrucao.codigo, p.parte, p.nome, p.dado, p.certo, p.motivo] };
  }

  test('before each statement that writes, what it writes, held to the module and its misconception named', async () => {
    const { e, acoes } = await abre('#passo=1&linhas');
    let estado = await acoes.simular(e);
    const vistos = [];
    // insereInicio_Deque on the empty deque, each answer as a learner who
    // reads the markers rather than the code might give it.
    for (const dado of [1, null, 0, null, 0, 1, 0, null]) {
      const r = await segue(acoes, estado, dado);
      estado = r.estado;
      vistos.push(r.visto);
    }
    assert.deepEqual(vistos, [
      ['dq == nullptr || dq->qtd == CAPACIDADE_DEQUE', 'ramo', null, 1, 0, 'ramoIguais'],
      null, // recua's return writes nothing
      ['const int32_t inicio = recua(dq->inicio);', 'valor', 'inicio', 0, 9, 'valorUmPasso'],
      null,
      ['slot(dq, inicio) = al;', 'escreve', null, 0, 9, 'escreveLocal'],
      ['++dq->qtd;', 'valor', 'dq->qtd', 1, 1, null],
      ['dq->inicio = inicio;', 'valor', 'dq->inicio', 0, 9, 'valorCopia'],
      null,
    ]);
    assert.deepEqual([estado.previsao.acertos, estado.previsao.perguntas, onde(estado).linha], [1, 5, 8]);
    // Back and the same statement again: asked, but scored once.
    estado = await faz(acoes, estado, ['volta'], ['volta']);
    const again = await segue(acoes, estado, 9);
    assert.deepEqual([again.estado.previsao.resposta.jaContada, again.estado.previsao.acertos, again.estado.previsao.perguntas],
      [true, 1, 5]);
    // Turned off, Next shows the statement at once.
    estado = await faz(acoes, again.estado, ['volta'], ['simular'], ['passo']);
    assert.deepEqual([estado.previsao.pergunta, onde(estado).linha], [null, 7]);
  });

  test('a record into the free slot final, qtd counted, final from 9 to 0; a refusal\'s test', async () => {
    const cheia = Array(9).fill('op=insereFinal,1,a,1,1,1').join('&');
    const { e, acoes } = await abre(`#passo=0&${cheia}&linhas`);
    let estado = await acoes.simular(e);
    const vistos = [];
    for (const [dado, acao] of [[0, ['propria', 'insereFinal']], [null], [8], [9], [null], [10], [null]]) {
      const r = await segue(acoes, estado, dado, acao);
      estado = r.estado;
      vistos.push(r.visto);
    }
    assert.deepEqual(vistos, [
      ['dq == nullptr || dq->qtd == CAPACIDADE_DEQUE', 'ramo', null, 0, 0, null],
      null, // slot's return hands the record's place back
      ['slot(dq, dq->final) = al;', 'escreve', null, 8, 9, 'escreveFinalLivre'],
      ['++dq->qtd;', 'valor', 'dq->qtd', 9, 10, 'valorConta'],
      null,
      ['dq->final = avanca(dq->final);', 'valor', 'dq->final', 10, 0, 'valorNoveParaZero'],
      null,
    ]);
    // Full now, inicio and final on one slot: the next insertion's test is
    // true, which only qtd tells.
    const r = await segue(acoes, await faz(acoes, estado, ['passo']), 0, ['propria', 'insereInicio']);
    assert.deepEqual(r.visto, ['dq == nullptr || dq->qtd == CAPACIDADE_DEQUE', 'ramo', null, 0, 1, 'ramoIguais']);
    assert.deepEqual(r.estado.programa.ultima.resultado, 0);
  });

  test('a listing\'s loop test and its counters; autoplay stops at each question', async () => {
    const { e, acoes } = await abre('#passo=0&op=insereFinal,1,a,1,1,1&linhas');
    let estado = await acoes.simular(e);
    const vistos = [];
    for (const [dado, acao] of [[1, ['propria', 'imprime']], [0], [0], [1]]) {
      const r = await segue(acoes, estado, dado, acao);
      estado = r.estado;
      vistos.push(r.visto);
    }
    assert.deepEqual(vistos, [
      ['dq == nullptr', 'ramo', null, 1, 0, 'ramo'],
      ['int32_t i = dq->inicio;', 'valor', 'i', 0, 0, null],
      ['int32_t n = 0', 'valor', 'n', 0, 0, null],
      ['n < dq->qtd', 'ramo', null, 1, 1, null],
    ]);
    const { e: outra } = await abre('#passo=1&linhas');
    const parado = await faz(acoes, outra, ['simular'], ['auto'], ['tique']);
    assert.deepEqual([parado.auto.ligado, parado.previsao.pergunta?.partes, parado.programa.passo], [false, ['ramo'], 1],
      'autoplay stops before the call\'s test, the call not yet made');
  });

  test('the screen while asking: the statement lit about to run, no values beside it, the answers; in Portuguese too', async () => {
    const { e, acoes } = await abre('#passo=1&linhas');
    const estado = await faz(acoes, e, ['simular'], ['passo'], ['responde', 0], ['passo'], ['passo']);
    for (const lingua of ['en', 'pt']) {
      const d = descreve({ ...estado, lingua });
      assert.match(texto(d, '#pergunta'), lingua === 'en' ? /^Before const int32_t inicio = recua\(dq->inicio\); runs: what will inicio hold after it\?/
        : /^Antes de const int32_t inicio = recua\(dq->inicio\); rodar: quanto vai valer inicio depois dela\?/);
      assert.deepEqual(d.nos['#pergunta'].filhos[1].filhos.map((b) => b.atributos['data-resposta']),
        ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '10']);
      assert.deepEqual(d.nos[MODULO].marca['aria-current'].alvos, ['[data-linha="128"]'], 'the statement about to run');
      assert.deepEqual(d.nos[MODULO].marca['data-valores'].alvos, [], 'no values that would give it away');
      assert.equal(desligado(d, 'passo'), true);
      assert.equal(atributo(d, '[data-op="simular"]', 'aria-pressed'), 'true');
      if (lingua === 'pt') assert.equal(palavraInglesa(d), undefined);
    }
    const respondida = await acoes.responde(estado, 0);
    for (const lingua of ['en', 'pt']) {
      const d = descreve({ ...respondida, lingua });
      assert.match(texto(d, '#pergunta'), lingua === 'en' ? /^Not quite: you said 0; inicio = 9\. recua moves one slot back/
        : /^Não exatamente: você disse 0; inicio = 9\. recua recua uma posição/);
      if (lingua === 'pt') assert.equal(palavraInglesa(d), undefined);
    }
    assert.equal(descreve(await acoes.linhas(e)).nos['[data-op="simular"]'].propriedades.hidden, true, 'only in line mode');
    // A wrong value of a marker's field: drawn hollow beside the real one.
    const { e: antes } = await abre('#passo=2&linhas=6');
    const d = descreve(await faz(acoes, antes, ['simular'], ['passo'], ['responde', 0]));
    assert.deepEqual([atributo(d, '.marcador[data-inicio]', 'data-inicio'), atributo(d, '.marcador[data-fantasma="inicio"]', 'data-inicio'),
      d.nos['.marcador[data-fantasma="inicio"]'].propriedades.hidden], ['9', '0', false]);
    assert.match(texto(d, '#diferencas'), /^Hollow, your answer: dq->inicio 0 \(it is 9\)\.$/);
  });
});

// Freezes `valor` and everything it holds; a typed array cannot be frozen,
// and is held to a copy instead.
function congela(valor) {
  if (valor === null || typeof valor !== 'object' || ArrayBuffer.isView(valor) || Object.isFrozen(valor)) return valor;
  for (const dentro of Object.values(valor)) congela(dentro);
  return Object.freeze(valor);
}

// Where `valor` holds anything but plain objects, arrays, bytes and
// primitives (a run, a function, a Set, anything of a class), or null.
function naoPlano(valor, onde = 'e') {
  if (typeof valor === 'function' || typeof valor === 'symbol') return onde;
  if (valor === null || typeof valor !== 'object' || ArrayBuffer.isView(valor)) return null;
  if (![Object.prototype, Array.prototype].includes(Object.getPrototypeOf(valor))) return onde;
  for (const [chave, dentro] of Object.entries(valor)) {
    const achado = naoPlano(dentro, `${onde}.${chave}`);
    if (achado) return achado;
  }
  return null;
}

// The actions, each given a deep-frozen state: it must leave it as it was
// and give one that is plain data, which structuredClone copies whole.
const puras = (acoes) => Object.fromEntries(Object.entries(acoes).map(([nome, acao]) => [nome, async (e, ...args) => {
  const copia = structuredClone(e);
  const depois = await acao(congela(e), ...args);
  assert.deepEqual(e, copia, `${nome} left its state as it was`);
  assert.equal(naoPlano(depois), null, `${nome} gave plain data`);
  assert.deepEqual(structuredClone(depois), depois, `${nome} gave plain data`);
  return depois;
}]));

test('every action is a function from plain state to plain state, on the program, line mode, questions and exercises', async () => {
  const { e, acoes: todas } = await abre('#passo=1');
  const acoes = puras(todas);
  // Answers a waiting question with the first answer each part offers.
  const qualquer = async (estado) => {
    let agora = estado;
    while (agora.previsao.pergunta) {
      agora = await acoes.responde(agora, String(respostasDe(parteAtual(agora.previsao.pergunta), agora.programa.capacidade)[0]));
    }
    return agora;
  };
  let estado = await faz(acoes, e, ['passo'], ['volta'], ['tudo'], ['novo'], ['digita', 'ir-passo', '3'], ['irPasso'],
    ['digita', 'ir-passo', 'x'], ['irPasso'], ['auto'], ['tique'], ['auto'], ['velocidade', '2'], ['semMemoria'], ['semMemoria'],
    ['linhas'], ['passo'], ['passo'], ['volta'], ['simular'], ['passo']);
  estado = await faz(acoes, await qualquer(estado), ['simular'], ['linhas'], ['prever'], ['preverMais'], ['passo']);
  estado = await faz(acoes, await qualquer(estado), ['digita', 'nome', 'Zé'], ['digita', 'matricula', '7'], ['propria', 'insereFinal'], ['escolheSlot', 3]);
  estado = await faz(acoes, await qualquer(estado), ['prever'], ['propria', 'consultaInicio'], ['volta'], ['idioma'],
    ['restaura', '#passo=4&linhas=2'], ['restaura', '#passo=99'], ['restaura', '#exercicio=2024']);
  for (let k = 0; k < 2; k++) estado = await responde(acoes, estado, certa(estado));
  assert.equal(curso(estado), '2/2');
  estado = await faz(acoes, estado, ['marcar', 'inicio'], ['marcar', 'inicio'], ['marcar', 'final'], ['escolheSlot', 2], ['resultado', 1],
    ['exercicio'], ['retoma'], ['novoExercicio', 5], ['sair'], ['limpaHistorico'], ['inicia', '#exercicio=2024']);
  assert.equal(curso(estado), '2/2', 'taken up again where it was left');
  estado = await faz(acoes, estado, ['restaura', '#questao=caminho-11'], ['questaoEscolhe', 'removeFinal'], ['questaoEscolhe', 'removeInicio'],
    ['questaoDesfaz'], ['questaoConfirma'], ['tipoQuestao', 'listagem'], ['questaoNova', 12], ['escolheSlot', 0], ['questaoConfirma'],
    ['tipoQuestao', 'origem'], ['questao', 13], ['questaoEscolhe', 'nenhuma'], ['questaoConfirma'], ['questaoSair']);
  assert.equal(estado.questao, null);
});
