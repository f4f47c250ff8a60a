// A replay's address (#chamadas=...) read and refused, both modules'
// answers compared, and the replay stepped through by the page's actions on
// the stand-in for the program's runs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { leEndereco } from '../js/endereco.js';
import { enderecoDe } from '../js/loja.js';
import { compara, diferencas, leChamadas } from '../js/reproducao.js';
import { TABELAS, tradutor } from '../js/textos.js';
import { abre, faz, registro } from './programa-falso.mjs';

const EXEMPLO = 'insereFinal,1,Ana,7.5,8,9!1~consultaInicio!1,1,Ana,7.5,8,9~removeFinal!0~imprime!';
const ANA = registro(1, 'Ana', [7.5, 8, 9]);

test('the example link: each call, its record as the fields would hold it, and the learner\'s answers', () => {
  const { chamadas } = leChamadas(EXEMPLO);
  assert.deepEqual(chamadas, [
    { op: 'insereFinal', campos: { matricula: '1', nome: 'Ana', n1: '7.5', n2: '8', n3: '9' }, resposta: { resultado: 1 } },
    { op: 'consultaInicio', resposta: { resultado: 1, registro: ANA } },
    { op: 'removeFinal', resposta: { resultado: 0 } },
    { op: 'imprime', resposta: { linhas: [] } },
  ]);
  assert.deepEqual(leEndereco(`#chamadas=${EXEMPLO}`).replay.chamadas, chamadas);
});

test('names and lines are unescaped; notes as printf %.9g writes them; a dead process\'s call', () => {
  const { chamadas } = leChamadas('insereInicio,-2147483648,Jo%C3%A3o%20da%2C%7E%21,0.300000012,1e+20,-0!1~' +
    'imprime!%3E%20-2147483648%20Jo%C3%A3o,,b~consultaFinal!1,7,x%25y,1e+20,-3.25,10~tamanho!*');
  const [insere, imprime, consulta, tamanho] = chamadas;
  assert.equal(insere.campos.nome, 'João da,~!');
  assert.equal(insere.campos.matricula, '-2147483648');
  assert.deepEqual(imprime.resposta.linhas, ['> -2147483648 João', '', 'b']);
  assert.equal(new TextDecoder().decode(consulta.resposta.registro.nome), 'x%y');
  assert.deepEqual(consulta.resposta.registro.notas, [Math.fround(1e20), -3.25, 10]);
  assert.deepEqual(tamanho.resposta, { morreu: true });
});

test('a malformed link is refused with its reason and the call it stands at', () => {
  const muitas = Array(65).fill('tamanho!0').join('~');
  for (const [texto, recusa, chamada] of [
    ['', 'forma', 1],
    ['tamanho', 'forma', 1],
    ['tamanho!0~libera!0', 'nome', 2],
    ['tamanho_Deque!0', 'nome', 1],
    ['insereFinal!1', 'registro', 1],
    ['insereFinal,1,Ana,7.5,8!1', 'registro', 1],
    ['insereFinal,x,Ana,7.5,8,9!1', 'registro', 1],
    ['insereFinal,2147483648,Ana,7.5,8,9!1', 'registro', 1],
    ['insereFinal,1,Ana,nan,8,9!1', 'registro', 1],
    ['insereFinal,1,Ana,inf,8,9!1', 'registro', 1],
    ['insereFinal,1,Ana,1e40,8,9!1', 'registro', 1],
    ['insereFinal,1,Ana,8%2C5,8,9!1', 'registro', 1],
    [`insereFinal,1,${'a'.repeat(30)},7.5,8,9!1`, 'registro', 1],
    ['tamanho,1!1', 'registro', 1],
    ['removeFinal!', 'resposta', 1],
    ['removeFinal!x', 'resposta', 1],
    ['removeFinal!1,1,Ana,7.5,8,9', 'resposta', 1],
    ['consultaInicio!0,1,Ana,7.5,8,9', 'resposta', 1],
    ['consultaInicio!1', 'resposta', 1],
    ['consultaInicio!1,1,Ana,7.5', 'resposta', 1],
    ['insereFinal,1,Ana Maria,7.5,8,9!1', 'escape', 1],
    ['insereFinal,1,Ana%2,7.5,8,9!1', 'escape', 1],
    ['insereFinal,1,Ana%2c,7.5,8,9!1', 'escape', 1],
    ['imprime!%FF', 'escape', 1],
    ['imprime!%C3', 'escape', 1],
    ['consultaFinal!1,1,%E0%80%80,7.5,8,9', 'escape', 1],
    ['tamanho!*~tamanho!0', 'depois', 2],
    [muitas, 'muitas', null],
  ]) {
    assert.deepEqual(leChamadas(texto), { recusa, chamada }, texto);
  }
  // 64 calls are not too many.
  assert.equal(leChamadas(Array(64).fill('tamanho!0').join('~')).chamadas.length, 64);
  // Every reason has its words in both languages.
  for (const lingua of Object.keys(TABELAS)) {
    const t = tradutor(lingua);
    for (const motivo of ['forma', 'nome', 'registro', 'resposta', 'escape', 'depois', 'muitas']) {
      assert.doesNotMatch(t('chamadasRecusadas', motivo, 1), /undefined/, `${lingua} ${motivo}`);
    }
  }
});

test('two answers differ by the result, the record copied out, the lines printed, or a dead process', () => {
  const outro = registro(1, 'Ana', [7.5, 8, 9.5]);
  for (const [aluno, real, fora] of [
    [{ resultado: 1 }, { resultado: 1 }, []],
    [{ resultado: 0 }, { resultado: 1 }, ['resultado']],
    [{ resultado: 1, registro: ANA }, { resultado: 1, registro: registro(1, 'Ana', [7.5, 8, 9]) }, []],
    [{ resultado: 1, registro: ANA }, { resultado: 1, registro: outro }, ['registro']],
    [{ resultado: 1, registro: ANA }, { resultado: 1, registro: registro(1, 'Ann', [7.5, 8, 9]) }, ['registro']],
    [{ resultado: 1, registro: ANA }, { resultado: 1, registro: registro(2, 'Ana', [7.5, 8, 9]) }, ['registro']],
    [{ resultado: 1, registro: registro(1, 'Ana', [-0, 8, 9]) }, { resultado: 1, registro: registro(1, 'Ana', [0, 8, 9]) },
      ['registro']],
    [{ resultado: 0 }, { resultado: 1, registro: ANA }, ['resultado', 'registro']],
    [{ linhas: [] }, { linhas: [] }, []],
    [{ linhas: ['a'] }, { linhas: ['a', 'b'] }, ['linhas']],
    [{ linhas: ['a', 'c'] }, { linhas: ['a', 'b'] }, ['linhas']],
    [{ morreu: true }, { resultado: 1 }, ['morreu']],
  ]) {
    assert.deepEqual(diferencas(aluno, real), fora, JSON.stringify([aluno, real]));
  }
  const { chamadas } = leChamadas(EXEMPLO);
  const reais = [{ resultado: 1 }, { resultado: 1, registro: ANA }, { resultado: 1 }, { linhas: [] }];
  const { passos, primeira } = compara(chamadas, reais);
  assert.equal(primeira, 2);
  assert.deepEqual(passos.map((p) => p.fora), [[], [], ['resultado'], []]);
  assert.equal(compara(chamadas.slice(0, 2), reais).primeira, null);
});

test('the page replays the calls on a fresh deque: step, back, the first difference, and leaving it', async () => {
  const { e, acoes } = await abre(`#chamadas=${EXEMPLO}&lingua=pt`);
  assert.equal(e.lingua, 'pt');
  assert.equal(e.aviso, null);
  assert.equal(enderecoDe(e), `#chamadas=${EXEMPLO}&lingua=pt`, 'the address stays the link');
  assert.deepEqual({ passo: e.programa.passo, ops: e.ops.length, qtd: e.programa.deque.qtd }, { passo: 0, ops: 0, qtd: 0 });
  // The stand-in's module answers as the project's does.
  assert.equal(e.replay.primeira, 2);
  assert.deepEqual(e.replay.passos.map((p) => p.real.resultado), [1, 1, 1, undefined]);
  assert.equal(new TextDecoder().decode(e.replay.passos[1].real.registro.nome), 'Ana');

  const um = await acoes.passo(e);
  assert.deepEqual({ ops: um.ops.length, qtd: um.programa.deque.qtd, funcao: um.programa.ultima.funcao },
    { ops: 1, qtd: 1, funcao: 'insereFinal_Deque' });
  const diferente = await acoes.primeiraDiferenca(um);
  assert.deepEqual({ ops: diferente.ops.length, qtd: diferente.programa.deque.qtd, funcao: diferente.programa.ultima.funcao },
    { ops: 3, qtd: 0, funcao: 'removeFinal_Deque' });
  const ultima = await acoes.passo(diferente);
  assert.equal(ultima.ops.length, 4);
  assert.equal(await acoes.passo(ultima), ultima, 'nothing after the last call');
  const volta = await faz(acoes, ultima, ['volta'], ['volta']);
  assert.deepEqual({ ops: volta.ops.length, qtd: volta.programa.deque.qtd }, { ops: 2, qtd: 1 });
  assert.equal(await faz(acoes, volta, ['volta'], ['volta'], ['volta']).then((x) => x.ops.length), 0);
  // The program's own step does not run under a replay; starting over leaves it.
  const novo = await acoes.novo(volta);
  assert.equal(novo.replay, null);
  assert.equal(enderecoDe(novo), '#passo=0&lingua=pt');
});

test('a refused link opens the ordinary page and says why', async () => {
  const { e } = await abre('#chamadas=tamanho!0~libera!0');
  assert.equal(e.replay, null);
  assert.equal(enderecoDe(e), '#passo=0');
  assert.deepEqual(e.aviso, ['chamadasRecusadas', 'nome', 2]);
  assert.match(tradutor('en')(...e.aviso), /at call 2.*a function it does not know/);
});
