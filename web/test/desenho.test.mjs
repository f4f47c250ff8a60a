// The render in node: what the screen shows for a state, as the plain
// description that dom.js applies in the browser.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { descreve } from '../js/desenho.js';
import { partesDaLinha } from '../js/fontes.js';
import { TABELAS } from '../js/textos.js';
import { atributo, desligado, efeito, MAIN, MODULO, palavraInglesa, texto } from './descricao.mjs';
import { abre, faz, FONTES, ROTEIRO } from './programa-falso.mjs';

const TOTAL = ROTEIRO.length;

const linhaMain = (n) => FONTES.fonteMain.split('\n')[n - 1];

describe('at rest', () => {
  test('step 0: the new deque, its call lit, and back turned off with its reason', async () => {
    const { e } = await abre();
    const d = descreve(e);
    assert.equal(atributo(d, 'html', 'lang'), 'en');
    assert.equal(texto(d, '#qtd'), '0');
    assert.match(texto(d, '#resultado'), /^cria_Deque returned a pointer/);
    assert.equal(texto(d, '#passo-atual'), `Step 0 of ${TOTAL}: cria_Deque, line 50 of main.cpp.`);
    assert.deepEqual(d.nos[MAIN].marca['aria-current'], { valor: 'step', alvos: ['[data-linha="50"]'] });
    assert.match(linhaMain(50), /cria_Deque\(\)/);
    assert.equal(desligado(d, 'volta'), true);
    assert.equal(atributo(d, '[data-op="volta"]', 'aria-describedby'), 'impedido');
    assert.equal(texto(d, '#impedido'), 'Back: this is step 0, the start.');
    assert.equal(desligado(d, 'passo'), false);
    assert.equal(atributo(d, '[data-op="passo"]', 'aria-describedby'), null);
    assert.deepEqual(efeito(d, 'endereco'), [{ tipo: 'endereco', valor: '#passo=0' }]);
  });

  test('a marker comes to rest within one step of Autoplay at every speed', async () => {
    const { e, acoes } = await abre();
    for (let passos = 0.5; passos <= 4; passos += 0.5) {
      const d = descreve(await faz(acoes, e, ['velocidade', String(passos)], ['auto']));
      const ms = parseFloat(d.nos['#anel'].estilo['--mover']);
      assert.ok(ms > 0 && ms < 1000 / passos, `${passos} steps/s: ${ms} ms`);
    }
  });

  test('each slot and both markers from the block read after the call', async () => {
    const { e } = await abre('#passo=6');
    const d = descreve(e);
    // inicio 9, final 0, qtd 1: Tovel in slot 9, Mursilo's old bytes in slot 0.
    assert.equal(atributo(d, '.marcador[data-inicio]', 'data-inicio'), '9');
    assert.equal(atributo(d, '.marcador[data-final]', 'data-final'), '0');
    assert.equal(d.nos['.marcador[data-final]'].estilo['--i'], '0');
    assert.equal(atributo(d, '[data-slot="9"]', 'data-ocupado'), true);
    assert.equal(texto(d, '[data-slot="9"] .nome'), 'Tovel');
    assert.equal(atributo(d, '[data-slot="0"]', 'data-antigo'), true);
    assert.equal(texto(d, '[data-slot="0"] .velho'), 'old');
    assert.equal(texto(d, '[data-slot="0"] .matricula'), '4');
    assert.equal(texto(d, '[data-slot="5"] .matricula'), '', 'never written');
    assert.equal(atributo(d, '[data-slot="9"]', 'data-com-inicio'), true);
    assert.equal(atributo(d, '[data-slot="0"]', 'data-com-final'), true);
  });

  test('a marker turns the short way round: from slot 9 on to slot 0 is one step on', async () => {
    const { e, acoes } = await abre('#passo=6');
    const antes = descreve(e);
    assert.equal(antes.nos['.marcador[data-inicio]'].estilo['--a'], '324deg');
    const depois = descreve(await acoes.propria(e, 'removeInicio'), antes);
    assert.equal(atributo(depois, '.marcador[data-inicio]', 'data-inicio'), '0');
    assert.equal(depois.nos['.marcador[data-inicio]'].estilo['--a'], '360deg');
  });

  test('what the last step printed is drawn apart, and revealed', async () => {
    const { e, acoes } = await abre('#passo=4');
    const d = descreve(await acoes.passo(e), descreve(e));
    const [antigas, novas] = d.nos['#transcricao'].partes;
    assert.equal(antigas, 'Tamanho: 0\n\n\n\n');
    assert.deepEqual(novas, { tag: 'span', classe: 'novas', texto: 'Matricula: 2\n---\nMatricula: 4\n---\n' });
    assert.equal(d.nos['#transcricao'].estilo['--novas'], '4');
    assert.deepEqual(efeito(d, 'revela'), [{ tipo: 'revela', alvo: '#transcricao .novas' }]);
    assert.ok(efeito(d, 'mostra')[0].alvos.includes('#transcricao'), 'a step that printed brings its lines into view');
  });

  test('after the release the ring stays, greyed, and every control that cannot act says why', async () => {
    const { e } = await abre(`#passo=${TOTAL}`);
    const d = descreve(e);
    assert.equal(atributo(d, '#anel', 'data-liberado'), true);
    assert.equal(d.nos['#liberado'].propriedades.hidden, false);
    for (const op of ['passo', 'tudo', 'auto', 'insereInicio', 'imprime']) {
      assert.equal(desligado(d, op), true, op);
      assert.equal(atributo(d, `[data-op="${op}"]`, 'aria-describedby'), 'impedido', op);
    }
    assert.equal(desligado(d, 'volta'), false);
    assert.match(texto(d, '#impedido'), /released its deque and ended/);
  });
});

describe('after an action', () => {
  test('a step brings the ring, the messages and the control used into view, and keeps the focus', async () => {
    const { e, acoes } = await abre();
    const antes = descreve(e);
    const d = descreve(await acoes.passo(e), antes);
    assert.deepEqual(efeito(d, 'mostra'), [{ tipo: 'mostra', alvos: ['#anel', '#mensagens', '[data-op="passo"]', '#transcricao'] }]);
    assert.deepEqual(efeito(d, 'foco'), [{ tipo: 'foco', alvo: '#resultado', seDesligado: '[data-op="passo"]' }]);
    assert.deepEqual(efeito(descreve(e, antes), 'mostra'), [], 'drawing the same state again moves nothing');
  });

  test('while a question waits, the code shows the call about to run, and next says why it waits', async () => {
    const { e, acoes } = await abre('#passo=1');
    const d = descreve(await faz(acoes, e, ['prever'], ['passo']));
    assert.equal(texto(d, '#t-funcao'), 'The function: insereInicio_Deque, in src/DequeEstatico.cpp');
    assert.match(texto(d, MODULO), /^int insereInicio_Deque\(Deque\* dq, aluno al\) \{/);
    assert.deepEqual(d.nos[MAIN].marca['aria-current'].alvos, [`[data-linha="${ROTEIRO[1].linha}"]`]);
    assert.equal(texto(d, '#devolveu'), 'It has not run yet: answer the question first.');
    assert.match(texto(d, '#resultado'), /^insereInicio_Deque has not run yet\. As things stand: qtd = 0, inicio = 0, final = 0\.$/);
    assert.match(texto(d, '#pergunta'), /^Before insereInicio_Deque runs: where will inicio stand after it\?/);
    assert.equal(d.nos['#pergunta'].filhos[1].filhos.length, 10, 'one answer per slot');
    assert.equal(desligado(d, 'passo'), true);
    assert.equal(desligado(d, 'insereFinal'), true);
    assert.match(texto(d, '#impedido'), /wait for your answer/);
    assert.deepEqual(efeito(d, 'foco'), [{ tipo: 'foco', alvo: '#pergunta' }]);
    assert.equal(atributo(d, '#palco', 'class'), 'respondendo');
  });

  test('an answer: the verdict, then the call explained once, and the focus back on next', async () => {
    const { e, acoes } = await abre('#passo=1');
    const d = descreve(await faz(acoes, e, ['prever'], ['passo'], ['responde', 4]));
    assert.equal(atributo(d, '#pergunta', 'data-acertou'), 'nao');
    assert.equal(texto(d, '#pergunta'), 'Not quite: you said slot 4, and inicio stands at slot 9. ' +
      'Slot 0 steps back to 9: inicio goes from slot 0 to slot 9.');
    assert.match(texto(d, '#resultado'), /^insereInicio_Deque returned 1: inicio stepped back from slot 0 to slot 9/);
    assert.equal(texto(d, '#placar'), '0/1');
    assert.deepEqual(efeito(d, 'foco'), [{ tipo: 'foco', alvo: '[data-op="passo"]', ouEntao: '#pergunta' }]);
    const outra = descreve(await faz(acoes, e, ['prever'], ['passo'], ['responde', 9], ['volta'], ['passo'], ['responde', 9]));
    assert.equal(texto(outra, '#pergunta'), 'Right: inicio stands at slot 9. (This question was already scored.)');
    assert.equal(texto(outra, '#placar'), '1/1');
  });

  test('a refusal lights the function\'s return 0 line, with aria-current and its words', async () => {
    const { e, acoes } = await abre();
    const d = descreve(await acoes.propria(e, 'removeInicio'));
    const { marca } = d.nos[MODULO];
    assert.equal(marca['aria-current'].alvos.length, 1);
    assert.deepEqual(marca['data-recusou'], { valor: 'refused here', alvos: marca['aria-current'].alvos });
    const n = Number(/\d+/.exec(marca['aria-current'].alvos[0])[0]);
    assert.match(FONTES.fonteModulo.split('\n')[n - 1], /return 0;/);
    assert.equal(atributo(d, '#resultado', 'class'), 'recusa');
    assert.deepEqual(d.nos[MAIN].marca['aria-current'].alvos, [], 'no line of main.cpp made the learner\'s call');
    assert.deepEqual(efeito(d, 'mostra')[0].alvos, ['#anel', '#mensagens', '[data-op="removeInicio"]']);
  });

  test('a field that refuses: its reason beside it, tied to it, and the focus on it', async () => {
    const { e, acoes } = await abre();
    const d = descreve(await faz(acoes, e, ['digita', 'matricula', '2.7'], ['propria', 'insereFinal']));
    assert.equal(atributo(d, '#matricula', 'aria-invalid'), 'true');
    assert.equal(atributo(d, '#matricula', 'aria-describedby'), 'erro-matricula');
    assert.equal(texto(d, '#erro-matricula'), 'matricula "2.7" is not a whole number.');
    assert.equal(d.nos['#erro-matricula'].propriedades.hidden, false);
    assert.equal(atributo(d, '#nome', 'aria-describedby'), 'bytes-nome', 'the other fields stay as they are');
    assert.equal(atributo(d, '#nome', 'aria-invalid'), null);
    assert.equal(texto(d, '#resultado'), 'Nothing was inserted: see the matricula field.');
    assert.equal(atributo(d, '#resultado', 'data-campo'), 'matricula');
    assert.equal(atributo(d, '#resultado', 'data-motivo'), 'inteiro');
    assert.deepEqual(efeito(d, 'foco'), [{ tipo: 'foco', alvo: '#matricula' }]);
    assert.deepEqual(efeito(d, 'mostra')[0].alvos, ['#anel', '#mensagens', '#matricula', '#erro-matricula', '[data-op="insereFinal"]']);
  });

  test('Play all or Autoplay stopped at a question says so, the focus on the question', async () => {
    const { e, acoes } = await abre();
    for (const [acoesFeitas, frase] of [[[['tudo']], 'Play all stops at each question while you predict: answer it, ' +
      'then press Play all again to go on.'], [[['auto'], ['tique'], ['tique']], 'Autoplay waits for your answer, then goes on.']]) {
      const d = descreve(await faz(acoes, e, ['prever'], ...acoesFeitas));
      assert.equal(texto(d, '#impedido'), `Next step and your own operations wait for your answer. ${frase}`);
      assert.deepEqual(efeito(d, 'foco'), [{ tipo: 'foco', alvo: '#pergunta' }]);
    }
  });

  test('every field that refuses is named, each beside its own, the focus on the first', async () => {
    const { e, acoes } = await abre();
    const d = descreve(await faz(acoes, e, ['digita', 'matricula', ''], ['digita', 'n3', 'dez'], ['propria', 'insereInicio']));
    assert.equal(texto(d, '#resultado'), 'Nothing was inserted: see the fields matricula and n3.');
    for (const [campo, erro] of [['matricula', 'matricula is empty.'], ['n3', 'n3 "dez" is not a number; write it with a ' +
      'decimal point or comma, such as 8.5 or 8,5.']]) {
      assert.equal(atributo(d, `#${campo}`, 'aria-invalid'), 'true');
      assert.equal(texto(d, `#erro-${campo}`), erro);
    }
    assert.deepEqual(efeito(d, 'foco'), [{ tipo: 'foco', alvo: '#matricula' }]);
  });

  test('"go to step" refuses what is not a step, beside the field', async () => {
    const { e, acoes } = await abre();
    const d = descreve(await faz(acoes, e, ['digita', 'ir-passo', '2.5'], ['irPasso']));
    assert.equal(texto(d, '#erro-ir-passo'), `"2.5" is not a step: type a whole number from 0 to ${TOTAL}.`);
    assert.equal(atributo(d, '#ir-passo', 'aria-invalid'), 'true');
    assert.equal(atributo(d, '#ir-passo', 'aria-describedby'), 'erro-ir-passo');
    assert.deepEqual(efeito(d, 'foco'), [{ tipo: 'foco', alvo: '#ir-passo' }]);
  });

  test('the learner\'s insertion says what the record now holds, read back from the module', async () => {
    const { e, acoes } = await abre();
    const d = descreve(await faz(acoes, e, ['digita', 'matricula', '-0'], ['digita', 'n1', '9.0'], ['propria', 'insereInicio']));
    assert.match(texto(d, '#resultado'), /Stored: matricula 0, nome "Ana" \(3 bytes\), n1 9, n2 8\.5, n3 10\.$/);
    assert.equal(texto(d, '#passo-atual'), `Step 0 of ${TOTAL}, then 1 operation of your own.`);
    assert.match(texto(d, '#impedido'), /set the program aside/);
  });

  test('a name cut as it was typed says so beside the field', async () => {
    const { e, acoes } = await abre();
    const d = descreve(await acoes.digita(e, 'nome', 'x'.repeat(40)), descreve(e));
    assert.equal(d.nos['#nome'].propriedades.value, 'x'.repeat(29));
    assert.equal(texto(d, '#bytes-nome'), '29 of 29 bytes Cut to 29 bytes, at a whole character.');
    assert.deepEqual(efeito(d, 'mostra'), [], 'typing moves nothing');
  });
});

describe('in Portuguese', () => {
  test('the page\'s texts and the code\'s comments; the code itself stays as it is', async () => {
    const { e } = await abre('#passo=6', 'pt');
    const d = descreve(e);
    assert.equal(atributo(d, 'html', 'lang'), 'pt-BR');
    assert.match(texto(d, '#resultado'), /^removeFinal_Deque devolveu 1/);
    const linhas = d.nos[MAIN].filhos.map((l) => l.texto);
    const originais = FONTES.fonteMain.replace(/\n$/, '').split('\n');
    assert.equal(linhas.length, originais.length, 'line for line');
    linhas.forEach((linha, i) => {
      const [traduzida, original] = [partesDaLinha(linha), partesDaLinha(originais[i])];
      assert.equal(traduzida.codigo, original.codigo, `line ${i + 1}'s code`);
      assert.equal(traduzida.comentario === null, original.comentario === null, `line ${i + 1}`);
    });
    assert.equal(linhas[0], '// Demonstração: executa um roteiro fixo de inserções, consultas, listagens');
  });

  test('no English word is left in any text of the Portuguese page, comments included', async () => {
    const { e, acoes } = await abre('', 'pt');
    const estados = [e, await faz(acoes, e, ['prever'], ['passo'], ['passo']), await faz(acoes, e, ['prever'], ['passo'], ['passo'], ['responde', 3]),
      await faz(acoes, e, ['digita', 'n3', 'x'], ['propria', 'insereFinal']), await faz(acoes, e, ['propria', 'consultaFinal']),
      await faz(acoes, e, ['digita', 'ir-passo', '99'], ['irPasso']), (await abre(`#passo=${TOTAL}`, 'pt')).e,
      await faz(acoes, e, ['digita', 'nome', 'x'.repeat(31)], ['propria', 'insereInicio'], ['propria', 'consultaInicio'])];
    for (const estado of estados) assert.equal(palavraInglesa(descreve(estado)), undefined);
  });
});

test('every fixed text the page\'s shell asks for is in both tables', () => {
  const casca = readFileSync(new URL('../shell.html', import.meta.url), 'utf8');
  const chaves = [...casca.matchAll(/data-texto="([^"]+)"/g)].map((m) => m[1]);
  assert.ok(chaves.length > 10);
  for (const lingua of ['pt', 'en']) {
    for (const chave of chaves) assert.equal(typeof TABELAS[lingua][chave], 'string', `${lingua}: ${chave}`);
  }
});
