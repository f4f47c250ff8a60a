// The page's actions and store in node, on a stand-in for the program's
// runs: each action is a function of the state, and none of them has a
// document to touch here.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { criaExecucoes } from '../js/execucoes.js';
import { criaLoja, enderecoDe } from '../js/loja.js';
import { abre, criaExecutor, faz, ROTEIRO } from './programa-falso.mjs';

const TOTAL = ROTEIRO.length;

const contadores = (e) => {
  const { inicio, final, qtd } = e.programa.deque;
  return { passo: e.programa.passo, inicio, final, qtd };
};

test('there is no document in this process: actions cannot touch one', () => {
  assert.equal(typeof document, 'undefined');
});

describe('opening and stepping', () => {
  test('the page opens at step 0 of the whole run, or at the step its address names', async () => {
    const { e } = await abre();
    assert.equal(e.pronto, true);
    assert.equal(e.total, TOTAL);
    assert.deepEqual(contadores(e), { passo: 0, inicio: 0, final: 0, qtd: 0 });
    assert.equal(enderecoDe(e), '#passo=0');
    const { e: quatro } = await abre('#passo=4');
    assert.deepEqual(contadores(quatro), { passo: 4, inicio: 9, final: 1, qtd: 2 });
    assert.equal(quatro.irPasso, '4');
  });

  test('an address this page cannot restore starts over and says so', async () => {
    for (const hash of ['#passo=99', '#passo=x', `#passo=${TOTAL}&op=imprime`, '#passo=1&op=insereFinal,a,b,1,1,1']) {
      const { e } = await abre(hash);
      assert.equal(e.programa.passo, 0, hash);
      assert.equal(e.aviso, 'enderecoInvalido', hash);
    }
  });

  test('next steps through the whole script and then does nothing; back replays the step before', async () => {
    const { e, acoes, execucoes } = await abre();
    let estado = e;
    for (let k = 1; k <= TOTAL; k++) {
      estado = await acoes.passo(estado);
      assert.equal(estado.programa.passo, k);
      assert.equal(estado.ultima.acao, 'passo');
    }
    assert.equal(estado.programa.terminou, true);
    assert.equal(await acoes.passo(estado), estado, 'no step after the end');
    assert.equal(await acoes.tudo(estado), estado);
    assert.equal(await acoes.auto(estado), estado, 'nor autoplay');
    const atras = await acoes.volta(estado);
    assert.equal(atras.programa.passo, TOTAL - 1);
    assert.notEqual(await execucoes.execucao(atras.corrida), await execucoes.execucao(estado.corrida), 'another run');
  });

  test('what the last step printed is told apart from the rest', async () => {
    const { e } = await abre('#passo=5');
    assert.equal(ROTEIRO[4].funcao, 'imprime_Deque');
    assert.equal(e.programa.novas, 4);
    assert.equal(e.programa.linhas.length, 8, "and the size line before it");
  });

  test('play all, start over and the actions\' order through the store', async () => {
    const { e, acoes } = await abre();
    const loja = criaLoja(e);
    const feitos = [];
    await Promise.all([
      loja.faz(acoes.passo).then(({ estado }) => feitos.push(estado.programa.passo)),
      loja.faz(acoes.tudo).then(({ estado }) => feitos.push(estado.programa.passo)),
      loja.faz(acoes.novo).then(({ estado }) => feitos.push(estado.programa.passo)),
    ]);
    assert.deepEqual(feitos, [1, TOTAL, 0], 'each action starts from the state the one before left');
    assert.equal(loja.estado.programa.passo, 0);
  });

  test('autoplay steps on each tick, stops at the end, and a second press pauses it', async () => {
    const { e, acoes } = await abre(`#passo=${TOTAL - 2}`);
    let estado = await acoes.auto(e);
    assert.equal(estado.auto.ligado, true);
    estado = await acoes.tique(estado);
    assert.deepEqual([estado.programa.passo, estado.auto.ligado], [TOTAL - 1, true]);
    estado = await acoes.tique(estado);
    assert.deepEqual([estado.programa.passo, estado.auto.ligado], [TOTAL, false], 'off at the end');
    const { e: outro } = await abre();
    const pausado = await faz(acoes, outro, ['auto'], ['auto']);
    assert.equal(pausado.auto.ligado, false);
    assert.equal((await acoes.tique(pausado)).programa.passo, 0, 'a tick after the pause does nothing');
    assert.equal((await acoes.velocidade(pausado, '3')).auto.velocidade, '3');
  });
});

describe('go to step', () => {
  test('jumps to a step from 0 to the last, and refuses anything else with why', async () => {
    const { e, acoes, executa } = await abre();
    const vai = async (texto) => acoes.irPasso(await acoes.digita(e, 'ir-passo', texto));
    assert.equal((await vai('6')).programa.passo, 6);
    assert.equal((await vai(` ${TOTAL} `)).programa.passo, TOTAL);
    for (const [texto, erro] of [['99', 'passo'], ['-1', 'passo'], ['2.5', 'passo'], ['', 'vazio'], ['1e1', 'passo']]) {
      const runs = executa.runs;
      const recusado = await vai(texto);
      assert.equal(recusado.programa.passo, 0, texto);
      assert.deepEqual(recusado.erros['ir-passo'], { campo: 'ir-passo', erro, texto: texto.trim() }, texto);
      assert.equal(recusado.ultima.acao, 'recusaPasso');
      assert.equal(executa.runs, runs, `${JSON.stringify(texto)} replays nothing`);
      assert.equal(recusado.programa, e.programa);
    }
    const corrigido = await acoes.digita(await vai('99'), 'ir-passo', '9');
    assert.equal(corrigido.erros['ir-passo'], undefined, 'typing again clears the refusal');
    const esvaziado = await acoes.digita(corrigido, 'ir-passo', '');
    assert.deepEqual(esvaziado.erros['ir-passo'], { campo: 'ir-passo', erro: 'vazio', texto: '' }, 'emptied, it says why at once');
  });
});

describe('predicting', () => {
  test('a question waits before a call that moves a marker; the answer runs it and scores', async () => {
    const { e, acoes } = await abre('#passo=1');
    let estado = await faz(acoes, e, ['prever'], ['passo']);
    const { pergunta } = estado.previsao;
    assert.deepEqual({ funcao: pergunta.funcao, marcador: pergunta.marcador }, { funcao: 'insereInicio_Deque', marcador: 'inicio' });
    assert.equal(estado.programa.passo, 1, 'the call waits');
    assert.equal(await acoes.passo(estado), estado, 'next does nothing while the question waits');
    assert.equal(await acoes.propria(estado, 'imprime'), estado, 'nor an operation of the learner\'s');
    estado = await acoes.responde(estado, 9);
    assert.equal(estado.programa.passo, 2);
    const { resposta } = estado.previsao;
    assert.deepEqual([resposta.acertou, resposta.jaContada], [true, false]);
    assert.deepEqual(resposta.partes.map(({ parte, certo, dado, acertou }) => ({ parte, certo, dado, acertou })),
      [{ parte: 'inicio', certo: 9, dado: 9, acertou: true }]);
    assert.deepEqual([estado.previsao.acertos, estado.previsao.perguntas], [1, 1]);
    estado = await acoes.passo(estado);
    assert.equal(estado.programa.passo, 3, 'a consultation moves no marker: no question');
  });

  test('an answered question scores once, whatever back, a jump or an address do after it', async () => {
    const { e, acoes } = await abre('#passo=1');
    let estado = await faz(acoes, e, ['prever'], ['passo'], ['responde', 9]);
    const placar = () => [estado.previsao.acertos, estado.previsao.perguntas];
    assert.deepEqual(placar(), [1, 1]);
    estado = await faz(acoes, estado, ['volta'], ['passo'], ['responde', 3]);
    assert.deepEqual(placar(), [1, 1], 'answered again after back: not scored again');
    assert.equal(estado.previsao.resposta.jaContada, true);
    assert.equal(estado.previsao.resposta.acertou, false, 'but still told right or wrong');
    estado = await faz(acoes, estado, ['digita', 'ir-passo', '1'], ['irPasso'], ['passo'], ['responde', 9]);
    assert.deepEqual(placar(), [1, 1], 'after a jump');
    estado = await faz(acoes, estado, ['restaura', '#passo=1'], ['passo'], ['responde', 9]);
    assert.deepEqual(placar(), [1, 1], 'after opening an address');
    estado = await faz(acoes, estado, ['passo'], ['passo'], ['responde', 1]);
    assert.deepEqual(placar(), [2, 2], 'a new question still scores');
    estado = await acoes.novo(estado);
    assert.deepEqual(placar(), [0, 0], 'start over forgets the score');
    assert.deepEqual(estado.previsao.respondidas, {});
    assert.equal(estado.previsao.ligado, true, 'and keeps predicting on');
  });

  test('while predicting, Play all and Autoplay stop at each question and go on after the answer', async () => {
    const { e, acoes } = await abre();
    const onde = (x) => [x.programa.passo, x.previsao.pergunta?.funcao ?? null, x.previsao.pergunta?.parou ?? null, x.auto.ligado];
    let estado = await faz(acoes, e, ['prever'], ['tudo']);
    assert.deepEqual(onde(estado), [1, 'insereInicio_Deque', 'tudo', false], 'play all ran up to the first question');
    estado = await faz(acoes, estado, ['responde', 9], ['tudo']);
    assert.deepEqual(onde(estado), [3, 'insereFinal_Deque', 'tudo', false], 'and, pressed again, up to the next');
    estado = await faz(acoes, estado, ['responde', 1], ['auto'], ['tique']);
    assert.deepEqual(onde(estado), [5, null, null, true], 'autoplay steps where nothing is asked');
    estado = await acoes.tique(estado);
    assert.deepEqual(onde(estado), [5, 'removeFinal_Deque', 'auto', true], 'and asks before a call that moves a marker');
    assert.equal(await acoes.tique(estado), estado, 'then waits for the answer');
    estado = await faz(acoes, estado, ['responde', 0], ['tique']);
    assert.deepEqual(onde(estado), [6, 'removeFinal_Deque', 'auto', true], 'and goes on after it');
  });

  test('turning predicting off or going back drops a waiting question, not the score', async () => {
    const { e, acoes } = await abre('#passo=1');
    let estado = await faz(acoes, e, ['prever'], ['passo']);
    estado = await acoes.volta(estado);
    assert.deepEqual([estado.programa.passo, estado.previsao.pergunta], [0, null]);
    estado = await faz(acoes, estado, ['passo'], ['passo'], ['prever']);
    assert.deepEqual([estado.programa.passo, estado.previsao.pergunta, estado.previsao.perguntas], [1, null, 0]);
  });

  test('a slot picked (click or digit) answers only a part that asks for a slot; no part takes an answer it does not offer', async () => {
    const { e, acoes } = await abre('#passo=1');
    let estado = await faz(acoes, e, ['prever'], ['preverMais'], ['passo'], ['escolheSlot', 9]);
    assert.deepEqual(estado.previsao.pergunta.dadas, { inicio: 9 });
    for (const [acao, valor] of [['escolheSlot', 7], ['responde', 7], ['responde', 'nenhuma'], ['responde', -1]]) {
      assert.equal(await acoes[acao](estado, valor), estado, `the result part takes no ${acao} ${valor}`);
    }
    estado = await acoes.responde(estado, 1);
    assert.deepEqual(estado.previsao.pergunta.dadas, { inicio: 9, resultado: 1 });
    for (const [acao, valor] of [['escolheSlot', 1], ['responde', 11], ['responde', 'nenhuma']]) {
      assert.equal(await acoes[acao](estado, valor), estado, `the qtd part takes no ${acao} ${valor}`);
    }
    estado = await acoes.responde(estado, 10);
    assert.deepEqual(estado.previsao.resposta.partes.map((p) => [p.parte, p.dado, p.acertou]),
      [['inicio', 9, true], ['resultado', 1, true], ['qtd', 10, false]]);
  });

  test('the learner\'s own insertion and removal are asked about too, refused ones included', async () => {
    const { e, acoes } = await abre();
    let estado = await faz(acoes, e, ['prever'], ['propria', 'removeFinal']);
    assert.equal(estado.previsao.pergunta.funcao, 'removeFinal_Deque');
    estado = await acoes.responde(estado, 0);
    assert.equal(estado.programa.ultima.resultado, 0, 'refused: the deque is empty');
    assert.equal(estado.previsao.resposta.acertou, true, 'final stayed at 0');
    assert.deepEqual(estado.ops, [{ op: 'removeFinal' }]);
    assert.equal(estado.ultima.origem, 'removeFinal');
  });
});

describe('the learner\'s own operations', () => {
  test('they call the function on the deque on screen and set the program aside; back drops the last', async () => {
    const { e, acoes } = await abre('#passo=2');
    let estado = await faz(acoes, e, ['digita', 'matricula', '7'], ['propria', 'insereFinal'], ['propria', 'consultaFinal']);
    assert.deepEqual(contadores(estado), { passo: 2, inicio: 9, final: 1, qtd: 2 });
    assert.equal(estado.programa.ultima.al.matricula, 7);
    assert.equal(enderecoDe(estado), '#passo=2&op=insereFinal,7,Ana,9.0,8%2C5,10&op=consultaFinal');
    assert.equal(await acoes.passo(estado), estado, 'the program is set aside');
    estado = await acoes.volta(estado);
    assert.deepEqual(estado.ops, [{ op: 'insereFinal', campos: { matricula: '7', nome: 'Ana', n1: '9.0', n2: '8,5', n3: '10' } }]);
    const { e: reaberto } = await abre(enderecoDe(estado));
    assert.deepEqual(contadores(reaberto), contadores(estado), 'its address restores it');
  });

  test('a field that cannot be stored refuses the insertion, naming the field; typing again clears it', async () => {
    const { e, acoes, executa } = await abre();
    const runs = executa.runs;
    let estado = await faz(acoes, e, ['digita', 'n2', '8.5.1'], ['propria', 'insereInicio']);
    assert.deepEqual(estado.erros, { n2: { erro: 'numero', campo: 'n2', texto: '8.5.1' } });
    assert.deepEqual(estado.ultima, { acao: 'recusaCampo', n: estado.ultima.n, campo: 'n2', op: 'insereInicio' });
    assert.equal(estado.programa.deque.qtd, 0);
    assert.equal(executa.runs, runs, 'nothing ran');
    estado = await acoes.digita(estado, 'n2', '8.5');
    assert.deepEqual(estado.erros, {});
  });

  test('a name is cut to 29 bytes at a whole character as it is typed, and the learner is told', async () => {
    const { e, acoes } = await abre();
    let estado = await acoes.digita(e, 'nome', 'é'.repeat(20));
    assert.deepEqual([estado.campos.nome, estado.nomeCortado], ['é'.repeat(14), true]);
    estado = await acoes.digita(estado, 'nome', 'Zé');
    assert.deepEqual([estado.campos.nome, estado.nomeCortado], ['Zé', false]);
  });

  test('after the release there is no deque to work on', async () => {
    const { e, acoes } = await abre(`#passo=${TOTAL}`);
    assert.equal(e.programa.liberado, true);
    assert.equal(await acoes.propria(e, 'imprime'), e);
  });
});

test('switching the language changes nothing else', async () => {
  const { e, acoes } = await abre('#passo=3');
  const trocado = await acoes.idioma(e);
  assert.equal(trocado.lingua, 'pt');
  assert.deepEqual({ ...trocado, lingua: 'en', linguaEscolhida: false, ultima: null }, { ...e, ultima: null });
});

test('the language picked rides in the address, and an address sets it', async () => {
  const { e, acoes } = await abre('#passo=3');
  assert.equal(enderecoDe(e), '#passo=3', 'the browser\'s language is not written');
  const trocado = await acoes.idioma(e);
  assert.equal(enderecoDe(trocado), '#passo=3&lingua=pt');
  assert.equal(enderecoDe(await acoes.passo(trocado)), '#passo=4&lingua=pt', 'and stays there');
  for (const [hash, passo, lingua] of [['#passo=5&lingua=pt', 5, 'pt'], ['#lingua=pt', 0, 'pt'],
    ['#exercicio=7&lingua=pt', null, 'pt'], ['#passo=5&lingua=fr', 0, 'en']]) {
    const { e: aberto } = await abre(hash);
    assert.deepEqual([aberto.exercicio ? null : aberto.programa.passo, aberto.lingua], [passo, lingua], hash);
  }
});

describe('the runs behind the state', () => {
  test('a key gives its run again; another key another run; a run moved on is never met at its old key', async () => {
    const executa = criaExecutor();
    const execucoes = criaExecucoes(executa);
    const tres = await execucoes.execucao({ passo: 3 });
    assert.equal(await execucoes.execucao({ passo: 3, semMemoria: false, ops: [] }), tres, 'the same key, the same run');
    assert.equal(executa.runs, 1);
    const semMemoria = await execucoes.execucao({ passo: 3, semMemoria: true });
    assert.notEqual(semMemoria, tres, 'another key, another run');
    assert.equal(executa.runs, 2);
    const campos = { matricula: '7', nome: 'Ana', n1: '9', n2: '8', n3: '10' };
    const comOp = await execucoes.execucao({ passo: 3, ops: [{ op: 'insereFinal', campos }] });
    assert.equal(comOp, tres, 'moved on by the operation, not run again');
    assert.deepEqual([executa.runs, comOp.ultima.funcao, comOp.ultima.registro.matricula], [2, 'insereFinal_Deque', 7]);
    assert.equal(await execucoes.execucao({ passo: 3, ops: [{ op: 'insereFinal', campos: { ...campos } }] }), tres);
    const outraVez = await execucoes.execucao({ passo: 3 });
    assert.notEqual(outraVez, tres, 'the run that went past step 3 is not wound back');
    assert.deepEqual([executa.runs, outraVez.passo, outraVez.chamadas.length], [3, 3, 4]);
    const fim = await execucoes.execucao({ passo: Infinity });
    assert.deepEqual([fim, executa.runs, fim.terminou], [outraVez, 3, true], 'on to the end from where it was held');
    assert.equal(await execucoes.execucao({ passo: ROTEIRO.length }), fim, 'a run asked past its end is kept where it stopped');
  });

  test('what the state gets of a run is a copy: plain data no run changes afterwards', async () => {
    const { e, acoes, execucoes } = await abre('#passo=3');
    assert.equal(e.execucao, undefined);
    assert.deepEqual(structuredClone(e), e);
    const visto = structuredClone(e.programa);
    const depois = await acoes.passo(e);
    assert.equal((await execucoes.execucao(depois.corrida)).passo, 4);
    assert.deepEqual(e.programa, visto, 'the step after it left it as it was');
    assert.deepEqual(await execucoes.retrato(e.corrida), visto, 'its key gives it again');
  });
});
