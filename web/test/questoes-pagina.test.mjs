// The questions beside the exercise in a real browser, in Portuguese and in
// English: each kind opened from its address and from the control beside
// the exercise's, answered by keyboard and by pointer, scored, a wrong
// answer named, kept by a reload, and axe-core clean at four widths.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import * as questoes from '../js/questoes.js';
import { abreAba, abreNavegador, carrega as carregaPagina, clica, depois, tecla, violacoes } from './navegador.mjs';

const enderecoDaPagina = pathToFileURL(process.env.DEQUE_PAGINA).href;
const carrega = (aba, hash) => carregaPagina(aba, enderecoDaPagina, hash);

// The records on the ring, first to last, as the page draws them.
const naOrdem = (aba) => aba.evaluate(() => {
  const inicio = Number(document.querySelector('.marcador[data-inicio]').dataset.inicio);
  const qtd = Number(document.getElementById('qtd').textContent);
  return Array.from({ length: qtd }, (_, k) => document.querySelector(`[data-slot="${(inicio + k) % 10}"]`).dataset.matricula);
});
const correcao = (aba) => aba.evaluate(() => {
  const c = document.getElementById('correcao-questao');
  return { acertou: c.dataset.acertou, motivos: [...c.querySelectorAll('li')].map((l) => l.dataset.motivo),
    texto: c.textContent, placar: document.getElementById('placar-questao').textContent, hash: location.hash };
});
const escolhe = (aba, valor) => depois(aba, () => aba.click(`[data-questao="${valor}"]`));
// By keyboard: the option focused, then Enter.
async function tecle(aba, valor) {
  await aba.focus(`[data-questao="${valor}"]`);
  await tecla(aba, 'Enter');
}
// Evaluated in the page: each disabled control that does not point to a
// reason the learner can see.
const desligadosSemMotivo = () => [...document.querySelectorAll('button:disabled, input:disabled, select:disabled')]
  .filter((el) => {
    const motivo = document.getElementById(el.getAttribute('aria-describedby') ?? '');
    return !motivo?.checkVisibility() || motivo.textContent.trim() === '';
  }).map((el) => el.dataset.op ?? el.dataset.questao ?? el.id);
// A question's state at a desktop's, a landscape and a portrait tablet's and
// a phone's width: axe-core clean, each control that is off with its reason.
async function semViolacoes(aba, nome) {
  for (const [largura, altura] of [[1280, 900], [1024, 768], [768, 1024], [360, 740]]) {
    await aba.setViewport({ width: largura, height: altura });
    assert.deepEqual(await violacoes(aba), [], `axe-core: ${nome} at ${largura}px`);
    assert.deepEqual(await aba.evaluate(desligadosSemMotivo), [], `off with no reason: ${nome} at ${largura}px`);
  }
  await aba.setViewport({ width: 1280, height: 900 });
}

let chromium;
before(async () => { chromium = await abreNavegador(); });
after(async () => { await chromium?.fecha(); });

for (const lingua of ['pt-BR', 'en-US']) {
  const lang = lingua.slice(0, 2);
  describe(lingua, () => {
    let aba;
    before(async () => { aba = await abreAba(chromium.navegador, lingua); });
    after(async () => { await aba?.close(); });
    const captura = async (nome) => {
      if (process.env.DEQUE_CAPTURAS) writeFileSync(join(process.env.DEQUE_CAPTURAS, `${nome}-${lang}.png`), await aba.screenshot());
    };

    test('caminho: the drawn calls by keyboard are right; a call short by pointer is wrong, named', async () => {
      const q = questoes.geraQuestao('caminho', 31);
      await carrega(aba, '#questao=caminho-31');
      assert.equal(await aba.evaluate(() => document.activeElement.dataset.questao !== undefined), true,
        'the focus starts on the first option');
      await semViolacoes(aba, 'a caminho question');
      const aMao = questoes.aMao(q);
      for (const { op, campos } of q.caminho) await tecle(aba, campos ? `${op}:${aMao.indexOf(campos)}` : op);
      await aba.focus('[data-op="questaoConfirma"]');
      await tecla(aba, 'Enter');
      assert.deepEqual((await correcao(aba)).acertou, 'sim');
      await semViolacoes(aba, 'a caminho question answered');
      await clica(aba, 'questaoNova');
      const outra = await aba.evaluate(() => location.hash);
      // The next question keeps the score.
      const [, semente] = /^#questao=caminho-(\d+)&placar=1\/1$/.exec(outra) ?? assert.fail(outra);
      const seguinte = questoes.geraQuestao('caminho', Number(semente));
      for (const { op, campos } of seguinte.caminho.slice(0, -1)) {
        await escolhe(aba, campos ? `${op}:${questoes.aMao(seguinte).indexOf(campos)}` : op);
      }
      if (seguinte.caminho.length === 1) await escolhe(aba, 'removeFinal');
      await clica(aba, 'questaoConfirma');
      const c = await correcao(aba);
      assert.equal(c.acertou, 'nao');
      assert.ok(c.motivos.length > 0, c.texto);
      assert.equal(c.placar, '1/2');
      await captura('questao-caminho');
      // A reload loses neither the answer nor the score.
      await carrega(aba, c.hash);
      assert.deepEqual(await correcao(aba), c);
      assert.equal(await aba.evaluate(() => document.activeElement.id), 'correcao-questao');
      await semViolacoes(aba, 'a caminho question reloaded once answered');
    });

    test('caminho: six calls at most, then every option off with its reason; undo frees one', async () => {
      await carrega(aba, '#questao=caminho-31');
      const cheia = () => aba.evaluate(() => [...document.querySelectorAll('[data-questao]')].every((b) => b.disabled));
      for (let k = 0; k < 6; k++) await escolhe(aba, 'removeFinal');
      assert.equal(await cheia(), true);
      await semViolacoes(aba, 'a caminho question with six calls');
      await clica(aba, 'questaoDesfaz');
      assert.equal(await cheia(), false);
      assert.match(await aba.$eval('#resposta-questao', (r) => r.textContent), /\b5\b/);
    });

    test('listagem: the records from inicio by digit and by pointer are right; one more is wrong, named', async () => {
      const q = questoes.geraQuestao('listagem', 5);
      assert.ok(q.qtd > 1 && q.inicio + q.qtd > 10, 'seed 5 lists a wrapped ring');
      await carrega(aba, '#questao=listagem-5');
      await semViolacoes(aba, 'a listagem question');
      const ordem = await naOrdem(aba);
      assert.equal(ordem.length, q.qtd);
      // The first record by its slot's digit, the others by pointer.
      await tecla(aba, String(q.inicio));
      for (const m of ordem.slice(1)) await escolhe(aba, m);
      await clica(aba, 'questaoConfirma');
      const certa = await correcao(aba);
      assert.equal(certa.acertou, 'sim', certa.texto);
      assert.match(await aba.$eval('#transcricao', (t) => t.textContent), new RegExp(`Matricula: ${ordem.at(-1)}\\n`),
        'the module\'s listing is in the transcript');
      await carrega(aba, '#questao=listagem-5');
      await escolhe(aba, ordem[0]);
      await clica(aba, 'questaoDesfaz');
      for (const m of [...ordem].reverse()) await escolhe(aba, m);
      await clica(aba, 'questaoConfirma');
      assert.deepEqual((await correcao(aba)).motivos, ['invertida']);
      await semViolacoes(aba, 'a listagem answered wrong');
      await captura('questao-listagem');
    });

    test('origem: each kind of state, its answer by keyboard, the other by pointer, and the control beside the exercise\'s', async () => {
      const sementes = [];
      for (let s = 0; sementes.length < 2; s++) {
        const q = questoes.geraQuestao('origem', s);
        if (Boolean(q.desvio) === (sementes.length === 1)) sementes.push([s, q]);
      }
      for (const [s, q] of sementes) {
        await carrega(aba, `#questao=origem-${s}`);
        await semViolacoes(aba, `an origem question, ${q.desvio ?? 'reachable'}`);
        await tecle(aba, q.desvio ? 'nenhuma' : q.op);
        assert.equal(await aba.$eval(`[data-questao="${q.desvio ? 'nenhuma' : q.op}"]`, (b) => b.getAttribute('aria-pressed')), 'true');
        await clica(aba, 'questaoConfirma');
        assert.equal((await correcao(aba)).acertou, 'sim');
        await carrega(aba, `#questao=origem-${s}`);
        await escolhe(aba, q.desvio ? q.op : 'nenhuma');
        await clica(aba, 'questaoConfirma');
        const c = await correcao(aba);
        assert.deepEqual([c.acertou, c.motivos[0]], ['nao', q.desvio ? `desvio.${q.desvio}` : 'fazem'], c.texto);
        await semViolacoes(aba, 'an origem question answered wrong');
      }
      await captura('questao-origem');
      await depois(aba, () => aba.select('#tipo-questao', 'listagem'));
      await clica(aba, 'questao');
      assert.match(await aba.evaluate(() => location.hash), /^#questao=listagem-\d+&placar=0\/1$/);
      await clica(aba, 'questaoSair');
      assert.equal(await aba.evaluate(() => location.hash), '#passo=0');
      assert.equal(await aba.$eval('#questionario', (s) => s.hidden), true);
    });

    test('a malformed question\'s address is refused with its reason', async () => {
      await carrega(aba, '#questao=caminho-x');
      assert.match(await aba.$eval('#resultado', (r) => r.textContent), /"x"/);
      assert.equal(await aba.evaluate(() => location.hash), '#passo=0');
    });

    test('the page reported no error', () => {
      assert.deepEqual(aba.erros, []);
    });
  });
}
