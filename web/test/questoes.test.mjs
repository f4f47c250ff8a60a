// The questions beside the exercise (questoes.js) in node, on the real
// WebAssembly the build made: what the drawing guarantees over many seeds,
// answers right and wrong held to what the module does, the address, and
// the page's actions and render answering each kind in both languages.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { register } from 'node:module';
import { join } from 'node:path';
import { criaAcoes } from '../js/acoes.js';
import { criaExecucoes } from '../js/execucoes.js';
import { descreve } from '../js/desenho.js';
import { escreveEndereco, leEndereco } from '../js/endereco.js';
import { ocupados } from '../js/estado.js';
import { enderecoDe, estadoInicial } from '../js/loja.js';
import * as questoes from '../js/questoes.js';
import { aplica } from '../js/sorteio.js';
import { atributo, palavraInglesa, texto } from './descricao.mjs';

register('./apelidos.mjs', import.meta.url);
const { executa } = await import('../js/demonstracao.js');
// The runs of the module by their keys, as the page keeps them.
const { retrato } = criaExecucoes(executa);
const instrucoes = JSON.parse(readFileSync(process.env.DEQUE_INSTRUCOES, 'utf8'));
const fonte = (nome) => readFileSync(join(process.env.DEQUE_SRC, nome), 'utf8');
const FONTES = { fonteMain: fonte('main.cpp'), fonteModulo: fonte('DequeEstatico.cpp'), instrucoes };

const inicial = (q) => ({ inicio: q.inicio, final: (q.inicio + q.qtd) % 10, qtd: q.qtd });
// The matriculas a question's preparo leaves in the deque, first to last.
function registrosDe(q) {
  const fila = [];
  for (const { op, campos } of q.preparo) {
    if (op === 'insereFinal') fila.push(Number(campos.matricula));
    else fila.shift();
  }
  return fila;
}

describe('the drawing', () => {
  test('over 2,000 seeds of each kind: every start wrapped, full or empty, and all three come up', () => {
    for (const tipo of questoes.TIPOS) {
      const formas = new Set();
      const desvios = new Set();
      for (let semente = 0; semente < 2000; semente++) {
        const q = questoes.geraQuestao(tipo, semente);
        const d = inicial(q);
        assert.ok(questoes.interessante(d), `${tipo}-${semente}: ${JSON.stringify(d)}`);
        formas.add(questoes.volta(d) ? 'volta' : d.qtd === 0 ? 'vazio' : 'cheio');
        assert.equal(registrosDe(q).length, q.qtd, `${tipo}-${semente}: its preparo`);
        if (tipo === 'caminho') {
          assert.ok(q.caminho.length >= 2 && q.caminho.length <= 3);
          const fim = q.caminho.reduce((e, { op }) => {
            const passo = aplica(e, op);
            assert.equal(passo.resultado, 1, `${tipo}-${semente}: no refused call in its path`);
            return passo.depois;
          }, d);
          assert.notDeepEqual(fim, d, `${tipo}-${semente}: the path moves the counters`);
          // The records at hand: the path's and one more, each matricula once.
          const aMao = questoes.aMao(q).map((r) => r.matricula);
          assert.equal(aMao.length, q.caminho.filter((c) => c.campos).length + 1);
          const todas = [...q.preparo.filter((c) => c.campos).map((c) => c.campos.matricula), q.sobra.matricula];
          assert.equal(new Set(todas).size, todas.length, `${tipo}-${semente}: the spare record is a new one`);
        }
        if (tipo === 'origem') {
          assert.equal(aplica(d, q.op).resultado, 1, `${tipo}-${semente}: its call is not refused`);
          desvios.add(q.desvio);
        }
      }
      assert.deepEqual([...formas].sort(), ['cheio', 'vazio', 'volta'], tipo);
      if (tipo === 'origem') assert.deepEqual([...desvios].sort(), [...questoes.DESVIOS, null].sort());
    }
  });

  test('a seed draws the same question every time', () => {
    for (const tipo of questoes.TIPOS) assert.deepEqual(questoes.geraQuestao(tipo, 2024), questoes.geraQuestao(tipo, 2024));
  });

  test('the address holds a question as KIND-SEED, and a malformed one is refused with its reason', () => {
    assert.deepEqual(leEndereco('#questao=caminho-7'), { questao: { tipo: 'caminho', semente: 7 } });
    assert.equal(escreveEndereco({ questao: { tipo: 'origem', semente: 4294967295 } }), '#questao=origem-4294967295');
    const casos = [
      ['#questao=', 'questaoTipo', ''], ['#questao=quiz-3', 'questaoTipo', 'quiz'], ['#questao=caminho', 'questaoTipo', 'caminho'],
      ['#questao=listagem-', 'questaoSemente', ''], ['#questao=listagem-x1', 'questaoSemente', 'x1'],
      ['#questao=origem-4294967296', 'questaoSemente', '4294967296'], ['#questao=origem--1', 'questaoSemente', '-1'],
    ];
    for (const [hash, erro, lido] of casos) assert.deepEqual(leEndereco(hash), { invalida: { erro, texto: lido } }, hash);
  });

  test('the address holds what the learner has done on a question, and refuses what cannot be that', () => {
    const nada = { placar: { acertos: 0, feitas: 0 }, valores: [], confirmada: false };
    const lidos = [
      ['#questao=caminho-7&placar=2/3', { ...nada, placar: { acertos: 2, feitas: 3 } }],
      ['#questao=caminho-7&resposta=removeFinal,insereInicio:1', { ...nada, valores: ['removeFinal', 'insereInicio:1'] }],
      ['#questao=listagem-7&placar=0/1&resposta=41,11&confirmada', { placar: { acertos: 0, feitas: 1 }, valores: ['41', '11'],
        confirmada: true }],
    ];
    for (const [hash, progresso] of lidos) {
      assert.deepEqual(leEndereco(hash).progresso, progresso, hash);
    }
    for (const parte of ['placar=3/2', 'placar=1', 'resposta=', 'resposta=a;b', 'confirmada', 'feita', '']) {
      assert.equal(leEndereco(`#questao=origem-1&${parte}`).invalida?.erro, 'questaoParte', parte);
    }
  });
});

describe('answers held to the module', () => {
  const SEMENTES = Array.from({ length: 200 }, (_, k) => k * 7919);

  test('caminho: the drawn path is right, the module\'s own state its target; one call short, or refused, is wrong', async () => {
    for (const semente of SEMENTES) {
      const q = questoes.geraQuestao('caminho', semente);
      const mostrado = await questoes.mostra(q, retrato);
      const modelo = q.caminho.reduce((e, { op }) => aplica(e, op).depois, inicial(q));
      const { inicio, final, qtd } = mostrado.alvo;
      assert.deepEqual({ inicio, final, qtd }, modelo, `caminho-${semente}: the module agrees with the drawing`);
      assert.equal((await questoes.confere(q, mostrado, q.caminho, retrato)).correcao.acertou, true);
      const curto = (await questoes.confere(q, mostrado, q.caminho.slice(0, -1), retrato)).correcao;
      assert.equal(curto.acertou, false);
      assert.ok(curto.partes.length > 0, `caminho-${semente}: what differs is named`);
      const removes = Array.from({ length: q.qtd + 1 }, () => ({ op: 'removeFinal' }));
      const { correcao } = await questoes.confere(q, mostrado, removes, retrato);
      assert.deepEqual(correcao.recusadas, [{ k: q.qtd + 1, op: 'removeFinal', cheio: false }]);
      assert.deepEqual(correcao.obtido.qtd, 0);
    }
  });

  test('listagem: the records from inicio are right; from slot 0, reversed, cut at slot 9 or with old bytes, wrong, with why', async () => {
    const motivos = new Set();
    for (const semente of SEMENTES) {
      const q = questoes.geraQuestao('listagem', semente);
      const certa = registrosDe(q);
      const { programa, correcao } = await questoes.confere(q, {}, certa, retrato);
      assert.deepEqual(correcao, { acertou: true, impressa: certa, dada: certa }, `listagem-${semente}`);
      assert.equal(programa.ultima.funcao, 'imprime_Deque', 'the run on screen printed the listing');
      const erradas = [];
      const { deque } = programa;
      if (questoes.volta(q)) {
        erradas.push([ocupados(deque, 10).sort((a, b) => a - b).map((i) => deque.slots[i].matricula), 'desdeZero']);
        erradas.push([certa.slice(0, 10 - q.inicio), 'semVolta']);
      }
      if (certa.length > 1) erradas.push([[...certa].reverse(), 'invertida']);
      const antigo = programa.escritos.find((i) => !ocupados(deque, 10).includes(i));
      if (antigo !== undefined) erradas.push([[...certa, deque.slots[antigo].matricula], 'antigo']);
      if (q.qtd === 0 && antigo !== undefined) erradas.push([[deque.slots[antigo].matricula], 'antigo']);
      // A listing two ways wrong (two records round the wrap, reversed and
      // from slot 0 alike) is named by the first.
      const vistas = new Set([certa.join()]);
      for (const [dada, motivo] of erradas) {
        if (vistas.has(dada.join())) continue;
        vistas.add(dada.join());
        const c = (await questoes.confere(q, {}, dada, retrato)).correcao;
        assert.equal(c.acertou, false);
        assert.equal(c.motivo, motivo, `listagem-${semente}: ${dada}`);
        motivos.add(motivo);
      }
    }
    assert.deepEqual([...motivos].sort(), ['antigo', 'desdeZero', 'invertida', 'semVolta']);
  });

  test('origem: the drawn call is right unless its state was bent, and then no call makes it', async () => {
    for (const semente of SEMENTES) {
      const q = questoes.geraQuestao('origem', semente);
      const mostrado = await questoes.mostra(q, retrato);
      const nenhuma = (await questoes.confere(q, mostrado, 'nenhuma', retrato)).correcao;
      const chamada = (await questoes.confere(q, mostrado, q.op, retrato)).correcao;
      if (q.desvio) {
        assert.deepEqual(nenhuma.quais, [], `origem-${semente}: ${q.desvio}`);
        assert.equal(nenhuma.acertou, true);
        assert.deepEqual([chamada.acertou, chamada.motivo], [false, `desvio.${q.desvio}`]);
        const { inicio, final, qtd } = mostrado.alvo;
        assert.notEqual((inicio + qtd) % 10, final, 'a bent state breaks final == inicio + qtd');
      } else {
        assert.deepEqual(nenhuma.quais, [q.op], `origem-${semente}`);
        assert.deepEqual([nenhuma.acertou, nenhuma.motivo], [false, 'fazem']);
        assert.equal(chamada.acertou, true);
        const outra = questoes.MUDAM.find((op) => op !== q.op);
        const c = (await questoes.confere(q, mostrado, outra, retrato)).correcao;
        assert.deepEqual([c.acertou, c.motivo], [false, 'outra']);
        assert.ok(c.partes.length > 0);
      }
    }
  });
});

describe('on the page, in both languages', () => {
  async function abre(hash, lingua) {
    const acoes = criaAcoes(criaExecucoes(executa));
    return { e: await acoes.inicia(estadoInicial({ lingua, ...FONTES }), hash), acoes };
  }
  // The value of each option the page offers, as its buttons carry it.
  const opcoes = (d) => d.nos['#opcoes-questao'].filhos.map((b) => b.atributos['data-questao']);

  for (const lingua of ['en', 'pt']) {
    test(`${lingua}: each kind from its address, answered by the page's controls, scored, its words all ${lingua}`, async () => {
      const respostas = {
        caminho: (q) => q.caminho.map(({ op, campos }) => (campos ? `${op}:${questoes.aMao(q).indexOf(campos)}` : op)),
        listagem: (q) => registrosDe(q).map(String),
        origem: (q) => [q.desvio ? 'nenhuma' : q.op],
      };
      for (const [tipo, semente] of [['caminho', 11], ['listagem', 12], ['origem', 13], ['origem', 17]]) {
        const { e, acoes } = await abre(`#questao=${tipo}-${semente}`, lingua);
        assert.equal(enderecoDe(e), `#questao=${tipo}-${semente}`);
        const d = descreve(e);
        assert.equal(d.nos['#questionario'].propriedades.hidden, false);
        assert.equal(d.nos['[data-op="questaoConfirma"]'].propriedades.disabled, tipo !== 'listagem');
        let estado = e;
        for (const valor of respostas[tipo](e.questao.q)) {
          assert.ok(opcoes(descreve(estado)).includes(valor), `${tipo}: ${valor} offered`);
          estado = await acoes.questaoEscolhe(estado, valor);
        }
        // Before and after Confirm, a reload of the address keeps the answer and the score.
        const deNovo = async (de) => (await acoes.restaura(await abre('', lingua).then((a) => a.e), enderecoDe(de))).questao;
        assert.deepEqual((await deNovo(estado)).resposta, estado.questao.resposta);
        const certo = await acoes.questaoConfirma(estado);
        const retomada = await deNovo(certo);
        assert.deepEqual([retomada.correcao.acertou, retomada.placar], [true, { acertos: 1, feitas: 1 }], enderecoDe(certo));
        const dc = descreve(certo);
        assert.equal(atributo(dc, '#correcao-questao', 'data-acertou'), 'sim', `${tipo}-${semente}`);
        assert.equal(texto(dc, '#placar-questao'), '1/1');
        if (lingua === 'pt') assert.equal(palavraInglesa(d), undefined);
        if (lingua === 'pt') assert.equal(palavraInglesa(dc), undefined);
        // The next question keeps the score; a wrong answer is named and counted.
        const outra = await acoes.questao(certo, semente + 100);
        let errada = outra;
        const q = outra.questao.q;
        const valores = { caminho: ['removeInicio'], listagem: [], origem: [q.desvio ? q.op : 'nenhuma'] }[tipo];
        if (tipo === 'listagem' && q.qtd === 0) valores.push(...opcoes(descreve(outra)).slice(0, 1));
        for (const valor of valores) errada = await acoes.questaoEscolhe(errada, valor);
        errada = await acoes.questaoConfirma(errada);
        const de = descreve(errada);
        if (errada.questao.correcao.acertou) continue; // removeInicio alone may be the way there
        assert.equal(atributo(de, '#correcao-questao', 'data-acertou'), 'nao', `${tipo}-${semente + 100}`);
        assert.ok(de.nos['#correcao-questao'].filhos.length > 1, 'the reason is given');
        assert.equal(texto(de, '#placar-questao'), '1/2');
        if (lingua === 'pt') assert.equal(palavraInglesa(de), undefined);
      }
    });

    test(`${lingua}: a malformed question's address is refused, with its reason`, async () => {
      const { e } = await abre('#questao=quiz-1', lingua);
      assert.equal(e.questao, null);
      assert.match(texto(descreve(e), '#resultado'), /quiz/);
      assert.equal(enderecoDe(e), '#passo=0');
    });
  }
});
