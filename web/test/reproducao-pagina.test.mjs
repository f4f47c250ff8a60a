// A replay in a real browser, in Portuguese and in English: the example
// link opened, the first difference marked at removeFinal on screen and in
// words, stepped back and forward, a call in line mode on the project's
// module, a malformed link refused, and axe-core clean at four widths.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { TABELAS } from '../js/textos.js';
import { abreAba, abreNavegador, carrega as carregaPagina, clica, violacoes } from './navegador.mjs';

const enderecoDaPagina = pathToFileURL(process.env.DEQUE_PAGINA).href;
const carrega = (aba, hash) => carregaPagina(aba, enderecoDaPagina, hash);
const EXEMPLO = '#chamadas=insereFinal,1,Ana,7.5,8,9!1~consultaInicio!1,1,Ana,7.5,8,9~removeFinal!0~imprime!';

// The lines of removeFinal_Deque in the module's source.
const fonte = readFileSync(join(process.env.DEQUE_SRC, 'DequeEstatico.cpp'), 'utf8').split('\n');
const inicioDaFuncao = fonte.findIndex((l) => l.startsWith('int removeFinal_Deque(')) + 1;
const fimDaFuncao = fonte.findIndex((l, i) => i >= inicioDaFuncao && l === '}') + 1;

// What the replay shows: the call last made and its verdict, the rows the
// table marks, the ring's qtd, the address.
const leReplay = (aba) => aba.evaluate(() => {
  const atual = document.getElementById('chamada-replay');
  const linhas = [...document.querySelectorAll('#tabela-replay tbody tr')];
  const aceso = document.querySelector('[data-arquivo="src/DequeEstatico.cpp"] [aria-current="step"]');
  return {
    visivel: document.getElementById('replay').checkVisibility(),
    proprias: document.getElementById('proprias').checkVisibility(),
    atual: atual.textContent,
    difere: atual.hasAttribute('data-difere'),
    primeira: atual.hasAttribute('data-primeira'),
    corrente: linhas.findIndex((l) => l.getAttribute('aria-current') === 'step'),
    marcadas: linhas.flatMap((l, i) => (l.hasAttribute('data-primeira') ? [i] : [])),
    selo: document.querySelector('#tabela-replay .selo')?.textContent ?? null,
    qtd: Number(document.getElementById('qtd').textContent),
    linha: aceso ? Number(aceso.dataset.linha) : null,
    resultado: document.getElementById('resultado').textContent,
    hash: location.hash,
  };
});

let chromium;
before(async () => { chromium = await abreNavegador(); });
after(async () => { await chromium?.fecha(); });

for (const lingua of ['pt-BR', 'en-US']) {
  const lang = lingua.slice(0, 2);
  const t = (chave, ...args) => { const x = TABELAS[lang][chave]; return typeof x === 'function' ? x(...args) : x; };
  describe(lingua, () => {
    let aba;
    before(async () => { aba = await abreAba(chromium.navegador, lingua); });
    after(async () => { await aba?.close(); });

    test('the example link replays its calls, the first difference marked at removeFinal', async () => {
      await carrega(aba, EXEMPLO);
      let r = await leReplay(aba);
      assert.deepEqual({ visivel: r.visivel, proprias: r.proprias, qtd: r.qtd, corrente: r.corrente, hash: r.hash },
        { visivel: true, proprias: false, qtd: 0, corrente: -1, hash: EXEMPLO });
      assert.deepEqual(r.marcadas, [2]);
      assert.equal(r.selo, t('replayPrimeira'));
      assert.match(r.atual, /insereFinal_Deque/, 'the fresh deque names the next call');

      await clica(aba, 'primeiraDiferenca');
      r = await leReplay(aba);
      assert.deepEqual({ difere: r.difere, primeira: r.primeira, corrente: r.corrente, qtd: r.qtd },
        { difere: true, primeira: true, corrente: 2, qtd: 0 });
      assert.match(r.atual, /removeFinal_Deque\(dq\)/);
      assert.ok(r.atual.includes(t('replayDiferente', true, [t('replayDifere.resultado')])), r.atual);
      assert.ok(r.atual.includes(`${t('colAluno')}: ${t('replayDevolveu', 0)}`), r.atual);
      assert.ok(r.atual.includes(`${t('colProjeto')}: ${t('replayDevolveu', 1)}`), r.atual);
      assert.deepEqual(aba.erros, []);
    });

    test('back and forward go through the calls; line mode shows removeFinal_Deque on the project\'s module', async () => {
      await clica(aba, 'volta');
      let r = await leReplay(aba);
      assert.deepEqual({ difere: r.difere, corrente: r.corrente, qtd: r.qtd }, { difere: false, corrente: 1, qtd: 1 });
      assert.match(r.atual, /consultaInicio_Deque/);
      assert.ok(r.atual.includes(t('replayMesma')));
      await clica(aba, 'passo');
      r = await leReplay(aba);
      assert.deepEqual({ primeira: r.primeira, corrente: r.corrente, qtd: r.qtd }, { primeira: true, corrente: 2, qtd: 0 });

      await clica(aba, 'volta');
      await clica(aba, 'linhas');
      await clica(aba, 'passo');
      r = await leReplay(aba);
      assert.equal(r.corrente, 2, 'the call is made in line mode');
      assert.ok(r.linha >= inicioDaFuncao && r.linha <= fimDaFuncao, `line ${r.linha}`);
      const primeiraLinha = r.linha;
      await clica(aba, 'passo');
      r = await leReplay(aba);
      assert.ok(r.linha > primeiraLinha && r.linha <= fimDaFuncao, `line ${r.linha} after ${primeiraLinha}`);
      await clica(aba, 'volta');
      assert.equal((await leReplay(aba)).linha, primeiraLinha);
      await clica(aba, 'linhas');
      assert.equal((await leReplay(aba)).hash, EXEMPLO, 'the address stays the link');
    });

    test('the replay is axe-core clean at every width, each control that is off with its reason', async () => {
      for (const [largura, altura] of [[1280, 900], [1024, 768], [768, 1024], [360, 740]]) {
        await aba.setViewport({ width: largura, height: altura });
        assert.deepEqual(await violacoes(aba), [], `axe-core at ${largura}px`);
        const sem = await aba.evaluate(() => [...document.querySelectorAll('button:disabled')].filter((el) => {
          const motivo = document.getElementById(el.getAttribute('aria-describedby') ?? '');
          return !motivo?.checkVisibility() || motivo.textContent.trim() === '';
        }).map((el) => el.dataset.op));
        assert.deepEqual(sem, [], `off with no reason at ${largura}px`);
      }
      await aba.setViewport({ width: 1280, height: 900 });
    });

    test('a malformed link opens the ordinary page and says why', async () => {
      await carrega(aba, '#chamadas=insereFinal,1,Ana,7.5,8,9!1~removeFinal!x');
      const r = await leReplay(aba);
      assert.equal(r.visivel, false);
      assert.equal(r.proprias, true);
      assert.equal(r.resultado, t('chamadasRecusadas', 'resposta', 2));
      assert.equal(r.hash, '#passo=0');
    });
  });
}
