// The built page at a desktop's size (1280 x 900), a landscape tablet's
// (1024 x 768, two columns), a portrait tablet's (768 x 1024, the ring held
// at the top) and a phone's (360 x 740), in Portuguese and in English:
// - each marker reads as its own slot's at every pair of positions;
// - after every kind of action the ring, qtd, the result and the control
//   used are on screen together, and what a listing printed too;
// - axe-core finds nothing in any of those states, and each control that is
//   off says why;
// - nothing scrolls sideways, and on the phone no text is under 12 px.
// With DEQUE_CAPTURAS_TODAS set, a screenshot of every state goes to
// DEQUE_CAPTURAS/telas, to look at.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { abreAba, abreNavegador, carrega as carregaPagina, clica, depois, endereco, esquece, preenche, tecla, vaiAoPasso,
  violacoes } from './navegador.mjs';

const pagina = pathToFileURL(process.env.DEQUE_PAGINA).href;
const capturas = process.env.DEQUE_CAPTURAS_TODAS && process.env.DEQUE_CAPTURAS &&
  join(process.env.DEQUE_CAPTURAS, 'telas');
if (capturas) mkdirSync(capturas, { recursive: true });
const TOTAL = 30;

// From a fresh deque (step 0, everything at slot 0) to inicio at `i` and
// final at `f`, through the learner's own operations; `cheio` fills it.
function enderecoDosMarcadores(i, f, cheio = false) {
  const insere = 'op=insereFinal,1,a,1,1,1';
  const q = cheio ? 10 : (f - i + 10) % 10;
  const ops = [...Array(i).fill(insere), ...Array(i).fill('op=removeInicio'), ...Array(q).fill(insere)];
  return ['#passo=0', ...ops].join('&');
}

// Evaluated in the page: where each marker stands, and each way it could
// be read as another slot's.
function marcadoresLidos() {
  const caixa = (el) => el.getBoundingClientRect();
  const slots = [...document.querySelectorAll('.slot[data-slot]')].map(caixa);
  const distancia = (a, b) => Math.hypot(Math.max(0, a.left - b.right, b.left - a.right),
    Math.max(0, a.top - b.bottom, b.top - a.bottom));
  const cruza = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const marcas = ['inicio', 'final'].map((m) => {
    const el = document.querySelector(`.marcador[data-${m}]`);
    return { m, slot: Number(el.dataset[m]), c: caixa(el) };
  });
  const falhas = [];
  for (const { m, slot, c } of marcas) {
    const propria = distancia(c, slots[slot]);
    slots.forEach((s, i) => {
      if (i === slot) return;
      if (distancia(c, s) <= propria) falhas.push(`${m} at ${slot} is as near slot ${i}`);
      if (cruza(c, s)) falhas.push(`${m} at ${slot} overlaps slot ${i}`);
    });
  }
  if (cruza(marcas[0].c, marcas[1].c)) falhas.push('the two markers overlap');
  return { inicio: marcas[0].slot, final: marcas[1].slot, qtd: Number(document.getElementById('qtd').textContent), falhas };
}

// Evaluated in the page: which of the elements matching `seletores` are
// not wholly in sight; and, if `impresso`, whether the lines the last step
// printed are, inside their pane. In sight means on screen, and not under
// the ring's section where a phone holds it at the top of the screen.
function foraDaTela(seletores, impresso) {
  const dentro = (r, t) => r.top >= t.top - 0.5 && r.left >= t.left - 0.5 && r.bottom <= t.bottom + 0.5 && r.right <= t.right + 0.5;
  const cruza = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const tela = { top: 0, left: 0, bottom: innerHeight, right: innerWidth };
  const palco = document.getElementById('palco');
  const cobre = getComputedStyle(palco).position === 'sticky' ? palco.getBoundingClientRect() : null;
  const visto = (el, r) => dentro(r, tela) && (!cobre || palco.contains(el) || !cruza(r, cobre));
  const onde = (r) => `${Math.round(r.top)}..${Math.round(r.bottom)} x ${Math.round(r.left)}..${Math.round(r.right)}`;
  const fora = [];
  for (const s of seletores) {
    const els = [...document.querySelectorAll(s)];
    if (els.length === 0) fora.push(`${s}: nothing`);
    for (const el of els) if (!visto(el, el.getBoundingClientRect())) fora.push(`${s} at ${onde(el.getBoundingClientRect())}`);
  }
  if (impresso) {
    const novas = document.querySelector('#transcricao .novas');
    const r = novas.getBoundingClientRect();
    if (!novas.textContent || !dentro(r, novas.parentElement.getBoundingClientRect()) || !visto(novas, r)) {
      fora.push(`what the step printed, at ${onde(r)}`);
    }
  }
  return { fora, largura: document.documentElement.scrollWidth };
}

// Evaluated in the page: each disabled control that does not point to a
// reason the learner can see.
function desligadosSemMotivo() {
  return [...document.querySelectorAll('button:disabled, input:disabled')].filter((el) => {
    const motivo = document.getElementById(el.getAttribute('aria-describedby') ?? '');
    return !motivo?.checkVisibility() || motivo.textContent.trim() === '';
  }).map((el) => el.dataset.op ?? el.id);
}

// Evaluated in the page: every text drawn under 12 px, generated ones too.
function letrasPequenas() {
  const pequenas = [];
  const nome = (el) => `${el.tagName.toLowerCase()}${el.id ? `#${el.id}` : ''}${el.className ? `.${el.className}` : ''}`;
  const andador = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n = andador.nextNode(); n; n = andador.nextNode()) {
    const el = n.parentElement;
    if (!n.textContent.trim() || !el.checkVisibility()) continue;
    const px = parseFloat(getComputedStyle(el).fontSize);
    if (px < 12) pequenas.push(`${nome(el)} "${n.textContent.trim().slice(0, 24)}" at ${px} px`);
  }
  for (const el of document.body.querySelectorAll('*')) {
    for (const pseudo of ['::before', '::after']) {
      const estilo = getComputedStyle(el, pseudo);
      if (!/^(none|normal)$/.test(estilo.content) && el.checkVisibility() && parseFloat(estilo.fontSize) < 12) {
        pequenas.push(`${nome(el)}${pseudo} at ${estilo.fontSize}`);
      }
    }
  }
  return pequenas;
}

let chromium;
before(async () => { chromium = await abreNavegador(); });
after(async () => { await chromium?.fecha(); });

// A run checks the screens named WIDTHxHEIGHT on its command line, and
// the tests past one screen's if "other" is named too (everything when
// nothing is), so that a build can run them as tests side by side.
const pedidos = process.argv.slice(2);
const pedido = (nome) => pedidos.length === 0 || pedidos.includes(nome);
const TELAS = [{ largura: 1280, altura: 900 }, { largura: 1024, altura: 768 }, { largura: 768, altura: 1024 },
  { largura: 360, altura: 740 }].filter(({ largura, altura }) => pedido(`${largura}x${altura}`));
const outro = pedido('other') ? test : () => {};
for (const { largura, altura } of TELAS) {
  for (const [lingua, lang] of [['pt-BR', 'pt-BR'], ['en-US', 'en']]) {
    describe(`at ${largura} x ${altura}, in ${lang}`, () => {
      let aba;
      const carrega = (hash) => carregaPagina(aba, pagina, hash);
      before(async () => {
        aba = await abreAba(chromium.navegador, lingua, { largura, altura });
        // Boxes measured where the markers come to rest, not half way.
        await aba.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
        await carrega();
      });
      after(async () => { await aba.close(); });

      // The state on screen after an action, whose control is `controles`:
      // the ring with its markers, qtd and the result on screen with it,
      // nothing wider than the screen, nothing axe-core objects to, and on
      // the phone no text under 12 px.
      async function confere(nome, controles = [], { impresso = false, extra = [] } = {}) {
        const { fora, largura: larga } = await aba.evaluate(foraDaTela,
          ['#anel', '.marcador', '#qtd', '#resultado', ...extra, ...controles], impresso);
        assert.deepEqual(fora, [], `off screen: ${nome}`);
        assert.ok(larga <= largura, `${nome}: the page is ${larga} px wide`);
        assert.deepEqual(await aba.evaluate(desligadosSemMotivo), [], `off with no reason in sight: ${nome}`);
        assert.deepEqual(await violacoes(aba), [], `axe-core: ${nome}`);
        if (largura < 400) assert.deepEqual(await aba.evaluate(letrasPequenas), [], `under 12 px: ${nome}`);
        if (capturas) writeFileSync(join(capturas, `${largura}-${lang}-${nome.replace(/\W+/g, '-')}.png`), await aba.screenshot());
      }

      test('each marker stands nearest its own slot, over no other, at every pair of positions', async () => {
        const casos = [];
        for (let i = 0; i < 10; i++) {
          for (let f = 0; f < 10; f++) casos.push({ i, f, cheio: false });
          casos.push({ i, f: i, cheio: true });
        }
        for (const { i, f, cheio } of casos) {
          await endereco(aba, enderecoDosMarcadores(i, f, cheio));
          const lido = await aba.evaluate(marcadoresLidos);
          assert.deepEqual({ inicio: lido.inicio, final: lido.final, qtd: lido.qtd },
            { inicio: i, final: f, qtd: cheio ? 10 : (f - i + 10) % 10 });
          assert.deepEqual(lido.falhas, [], `inicio ${i}, final ${f}${cheio ? ', full' : ''}`);
        }
      });

      test('every step: the ring, the result and next on screen, what a listing printed too, and axe-clean', async () => {
        await carrega();
        await confere('step 0');
        for (let k = 1; k <= TOTAL; k++) {
          // From wherever the learner was: the button, or the arrow key from
          // the bottom of the page.
          if (k % 2) {
            await clica(aba, 'passo');
          } else {
            await aba.evaluate(() => {
              document.activeElement?.blur();
              window.scrollTo(0, document.body.scrollHeight);
            });
            await tecla(aba, 'ArrowRight');
          }
          const listou = await aba.$eval('[data-arquivo="src/main.cpp"] [aria-current]', (l) => /imprime_Deque/.test(l.textContent));
          await confere(`step ${k}`, ['[data-op="passo"]'], { impresso: listou });
        }
      });

      test('after each of the program\'s controls', async () => {
        await clica(aba, 'volta');
        await confere('back', ['[data-op="volta"]']);
        await clica(aba, 'novo');
        await confere('start over', ['[data-op="novo"]']);
        await clica(aba, 'tudo');
        await confere('play all, released', ['[data-op="tudo"]', '#liberado']);
        await vaiAoPasso(aba, '12');
        await confere('go to step 12', ['#ir-passo']);
        await vaiAoPasso(aba, '99');
        await confere('go to step 99, refused', ['#ir-passo', '#erro-ir-passo']);
        await preenche(aba, { velocidade: '4' });
        await clica(aba, 'auto');
        await aba.waitForFunction(() => location.hash !== '#passo=12', { timeout: 5000 });
        await clica(aba, 'auto');
        await confere('autoplay, paused', ['[data-op="auto"]']);
        await clica(aba, 'idioma');
        await confere('the other language', ['[data-op="idioma"]']);
        await clica(aba, 'idioma');
        await carrega('#passo=99');
        await confere('an address the page cannot restore');
      });

      test('while asking, and after right and wrong answers by button, digit and slot', async () => {
        await carrega('#passo=11');
        await clica(aba, 'prever');
        await confere('predicting on', ['[data-op="prever"]']);
        await clica(aba, 'passo');
        await confere('asking', ['[data-op="passo"]', '#pergunta']);
        assert.equal(await aba.evaluate(() => document.activeElement?.id), 'pergunta', 'the focus goes to the question');
        await depois(aba, () => aba.click('#pergunta [data-resposta="9"]'));
        await confere('answered right, by its button', ['#pergunta', '[data-op="passo"]']);
        await clica(aba, 'passo');
        await tecla(aba, '5');
        await confere('answered wrong, by a digit', ['#pergunta', '[data-op="passo"]']);
        for (let k = 0; k < 3; k++) await clica(aba, 'passo');
        await depois(aba, () => aba.click('.slot[data-slot="7"]'));
        await confere('answered by a slot', ['#pergunta', '.slot[data-slot="7"]']);
        await clica(aba, 'prever');
      });

      test('after each of the learner\'s own operations, their refusals, and a field that refuses', async () => {
        await carrega('#passo=12');
        for (const op of ['insereInicio', 'insereFinal', 'consultaInicio', 'consultaFinal', 'removeInicio', 'removeFinal', 'imprime']) {
          await clica(aba, op);
          await confere(`own ${op}`, [`[data-op="${op}"]`], { impresso: op === 'imprime' });
        }
        await carrega('#passo=0');
        await clica(aba, 'removeInicio');
        await confere('own removeInicio refused, empty', ['[data-op="removeInicio"]']);
        await carrega(enderecoDosMarcadores(3, 3, true));
        await clica(aba, 'insereFinal');
        await confere('own insereFinal refused, full', ['[data-op="insereFinal"]']);
        // Forty lines: only the desktop's transcript, down a column of its
        // own, shows them all; elsewhere it is as tall as 24.
        await clica(aba, 'imprime');
        await confere('own imprime, full', ['[data-op="imprime"]'], { impresso: largura > 1200 });
        for (const [campo, texto, op] of [['matricula', '', 'insereFinal'], ['n3', 'dez', 'insereInicio']]) {
          await preenche(aba, { [campo]: texto });
          await clica(aba, op);
          assert.equal(await aba.evaluate(() => document.activeElement?.id), campo, 'the focus goes to the field');
          await confere(`${campo} refused`, [`#${campo}`, `#erro-${campo}`, `[data-op="${op}"]`]);
          await preenche(aba, { [campo]: campo === 'n3' ? '10' : '5' });
        }
      });

      test('the wider predictions: the result, qtd and the slot read asked in turn, and every part\'s verdict', async () => {
        await carrega('#passo=2');
        await clica(aba, 'prever');
        await clica(aba, 'preverMais');
        // From where that control is, the arrow key steps.
        await tecla(aba, 'ArrowRight');
        for (const [parte, valor] of [['resultado', '1'], ['qtd', '1'], ['slot', '8']]) {
          assert.equal(await aba.$eval('#pergunta', (p) => p.dataset.parte), parte);
          await confere(`asking the ${parte}`, ['#pergunta', `#pergunta [data-resposta="${valor}"]`]);
          await depois(aba, () => aba.click(`#pergunta [data-resposta="${valor}"]`));
        }
        assert.equal(await aba.$eval('#pergunta', (p) => p.dataset.acertou), 'nao', 'consultaInicio_Deque reads slot 9');
        await confere('every part\'s verdict', ['#pergunta', '[data-op="passo"]']);
        await clica(aba, 'preverMais');
        await clica(aba, 'prever');
      });

      test('in line mode: a call statement by statement, a helper\'s, a listing\'s, back across calls, a refusal', async () => {
        const aceso = ['[data-arquivo="src/DequeEstatico.cpp"] [aria-current="step"]'];
        await carrega('#passo=1');
        await clica(aba, 'linhas');
        await confere('line mode on', ['[data-op="linhas"]']);
        // Each kind of statement once: a test, a helper's return, a write.
        for (let j = 1; j <= 8; j++) {
          await clica(aba, 'passo');
          if ([1, 2, 5].includes(j)) {
            await confere(`insereInicio_Deque, statement ${j}`, ['[data-op="passo"]'], { extra: aceso });
          }
        }
        await clica(aba, 'passo');
        await confere('insereInicio_Deque returned', ['[data-op="passo"]']);
        await carrega('#passo=10&linhas=9');
        await confere('a listing, printing', ['[data-op="passo"]'], { extra: aceso });
        await carrega('#passo=3&linhas=1');
        await clica(aba, 'volta');
        await confere('back into the call before', ['[data-op="volta"]']);
        await carrega('#passo=0&linhas=2');
        await clica(aba, 'volta');
        await confere('cria_Deque\'s first statement: back is off', ['[data-op="passo"]']);
        await carrega('#passo=0&linhas');
        await clica(aba, 'removeFinal');
        await clica(aba, 'passo');
        await confere('an own call refused, at its return 0', ['[data-op="passo"]']);
        await clica(aba, 'linhas');
        await carrega('#passo=4');
        await clica(aba, 'semMemoria');
        await confere('no memory for cria_Deque', ['[data-op="semMemoria"]']);
        await carrega('#passo=0&semmemoria&linhas=3');
        await confere('no memory: cria_Deque at return nullptr', [], { extra: aceso });
        // Simulating: the statement asked about in view with its question,
        // below the ring where that is held; asked the branch of a call's
        // first test, and which slot a record goes into, answered by a
        // digit key, the misconception named.
        for (const [hash, nome] of [['#passo=3&linhas', 'the branch of the next call\'s first test'],
          ['#passo=2&linhas=4', 'the slot a record goes into']]) {
          await carrega(hash);
          await clica(aba, 'simular');
          await clica(aba, 'passo');
          await confere(`simulating: ${nome}`, ['#pergunta'], { extra: aceso });
        }
        await tecla(aba, '0');
        assert.equal(await aba.$eval('#pergunta p', (p) => p.dataset.motivo), 'escreveLocal');
        await confere('simulating: a wrong slot and why', ['#pergunta', '[data-op="passo"]']);
      });

      test('an exercise: the ring and the task together, answered by keys and clicks, right and wrong, to its summary', async () => {
        await carrega('#exercicio=2024');
        await esquece(aba);
        await carrega('#exercicio=2024');
        await confere('an exercise opened', [], { extra: ['#tarefa', '[data-marcar="inicio"]'] });
        assert.equal(await aba.evaluate(() => document.activeElement?.dataset.marcar), 'inicio', 'the focus on its first control');
        // By the keyboard alone: Enter on a marker, its digit, Tab on.
        // insereInicio_Deque from inicio 1, final 9, qtd 8.
        await tecla(aba, 'Enter');
        await confere('placing inicio', [], { extra: ['#tarefa', '[data-marcar="inicio"]', '#dica-resposta'] });
        await tecla(aba, '0');
        await aba.keyboard.press('Tab');
        assert.equal(await aba.evaluate(() => document.activeElement?.dataset.marcar), 'final');
        await tecla(aba, 'Enter');
        await tecla(aba, '9');
        await confere('qtd still unsaid, beside Confirm', ['#falta-confirmar'], { extra: ['#tarefa'] });
        await aba.keyboard.press('Tab');
        assert.equal(await aba.evaluate(() => document.activeElement?.id), 'resposta-qtd', 'no slot read for an insertion');
        await depois(aba, () => aba.keyboard.type('9'));
        await aba.keyboard.press('Tab');
        await tecla(aba, 'Enter');
        await aba.keyboard.press('Tab');
        await aba.keyboard.press('Tab');
        assert.equal(await aba.evaluate(() => document.activeElement?.dataset.op), 'confirmar');
        await tecla(aba, 'Enter');
        assert.equal(await aba.$eval('#correcao', (c) => c.dataset.acertou), 'sim', 'insereInicio_Deque carried out right');
        await confere('answered right', [], { extra: ['#tarefa', '[data-marcar="inicio"]'] });
        // insereFinal_Deque, wrong: final left at 9, qtd and the result
        // wrong too.
        const responde = async (inicio, final, qtd, resultado) => {
          for (const [m, s] of [['inicio', inicio], ['final', final]]) {
            await depois(aba, () => aba.click(`[data-marcar="${m}"]`));
            await tecla(aba, String(s));
          }
          await preenche(aba, { 'resposta-qtd': String(qtd) });
          await depois(aba, () => aba.click(`[data-resultado="${resultado}"]`));
          // A consultation also asks the slot it reads: none, here.
          if (await aba.$eval('#resposta-lida', (r) => !r.hidden)) await depois(aba, () => aba.click('[data-nenhuma]'));
        };
        await responde(0, 9, 8, 0);
        await clica(aba, 'confirmar');
        assert.equal(await aba.$eval('#correcao', (c) => c.dataset.acertou), 'nao');
        assert.deepEqual(await aba.$$eval('#correcao li', (ls) => ls.map((l) => l.dataset.parte)), ['final', 'qtd', 'resultado']);
        await confere('answered wrong', [], { extra: ['#tarefa', '[data-marcar="inicio"]'] });
        await preenche(aba, { 'resposta-qtd': '11' });
        await confere('qtd refused beside its field', ['#resposta-qtd', '#erro-resposta-qtd'], { extra: ['#tarefa'] });
        for (let k = 2; k < 16; k++) {
          await responde(0, 0, 5, 1);
          if (await aba.$eval('#resposta-lida', (r) => !r.hidden)) {
            await confere('a consultation: the slot it reads asked too', ['#resposta-lida'], { extra: ['#tarefa'] });
          }
          await clica(aba, 'confirmar');
        }
        assert.match(await aba.$eval('#placar-exercicio', (p) => p.textContent), /^\d+\/16$/);
        // A summary of many mistakes is taller than a phone's screen, or a
        // landscape tablet's, under the ring held at its top: it shows from
        // its top.
        await confere('the summary', [], { extra: largura > 1200 || altura > 900 ? ['#resumo-exercicio']
          : ['#resumo-exercicio h3', '#resumo-exercicio li:first-child'] });
        await clica(aba, 'sair');
        assert.equal(await aba.evaluate(() => location.hash), '#passo=0', 'left for the program');
        await confere('the exercise left, to take up again', ['#deixado']);
      });

      test('the page reported no error', () => {
        assert.deepEqual(aba.erros, []);
      });
    });
  }
}

outro('without JavaScript the page says what it needs, in both languages, and shows no dead controls', async () => {
  const aba = await abreAba(chromium.navegador, 'pt-BR');
  await aba.setJavaScriptEnabled(false);
  await aba.goto(pagina);
  const visto = await aba.evaluate(() => ({
    avisos: [...document.querySelectorAll('noscript p, .sem-script')].filter((p) => p.checkVisibility()).map((p) => p.lang),
    main: document.querySelector('main').checkVisibility(),
    botoes: [...document.querySelectorAll('button')].filter((b) => b.checkVisibility()).length,
  }));
  assert.deepEqual(visto, { avisos: ['pt-BR', 'en'], main: false, botoes: 0 });
  await aba.close();
});

outro('on a desktop and at 1024 x 768, Tab goes down each column before the next, in an exercise and a question too', async () => {
  const casos = [[1280, 900], [1024, 768]].flatMap(([largura, altura]) =>
    ['#passo=3', '#exercicio=2024', '#questao=caminho-11'].map((hash) => ({ largura, altura, hash })));
  for (const { largura, altura, hash } of casos) {
    const aba = await abreAba(chromium.navegador, 'en-US', { largura, altura });
    await carregaPagina(aba, pagina, hash);
    await esquece(aba);
    await carregaPagina(aba, pagina, hash);
    // From the top of the page, wherever the page put the focus: a click
    // on the heading starts Tab there.
    await aba.click('h1');
    // Where each stop's block of the page starts, left to right.
    const colunas = [];
    for (let k = 0; k < 80; k++) {
      await aba.keyboard.press('Tab');
      const onde = await aba.evaluate(() => {
        const bloco = document.activeElement?.closest('#lado > *, main > *');
        return bloco ? { id: bloco.id, x: Math.round(bloco.getBoundingClientRect().left) } : null;
      });
      if (!onde && colunas.length) break;
      if (onde && onde.id !== colunas.at(-1)?.id) colunas.push(onde);
    }
    const voltas = colunas.filter((c, i) => i > 0 && c.x < colunas[i - 1].x);
    assert.deepEqual(voltas, [], `${largura} x ${altura}, ${hash}: ${colunas.map((c) => `${c.id}@${c.x}`).join(' ')}`);
    assert.ok(colunas.some((c) => c.id === 'saida'), 'every block is reached');
    await aba.close();
  }
});

outro('printed: the ring with its sentence, the code and the transcript whole, and no control', async () => {
  const aba = await abreAba(chromium.navegador, 'en-US', { largura: 794, altura: 1123 });
  await carregaPagina(aba, pagina, '#passo=10');
  await aba.emulateMediaType('print');
  const impresso = await aba.evaluate(() => ({
    controles: [...document.querySelectorAll('button, input')].filter((el) => el.checkVisibility()).length,
    anel: document.getElementById('anel').checkVisibility() && document.querySelectorAll('.slot').length,
    estado: document.getElementById('estado').getBoundingClientRect().width > 100,
    cortados: [...document.querySelectorAll('.fonte, #transcricao')].filter((el) => !el.checkVisibility() ||
      el.scrollHeight > el.clientHeight + 1 || el.scrollWidth > el.clientWidth + 1).map((el) => el.dataset.arquivo ?? el.id),
  }));
  assert.deepEqual(impresso, { controles: 0, anel: 10, estado: true, cortados: [] });
  await aba.close();
});

outro('the ring is announced by its sentence, which stands in its region', async () => {
  const aba = await abreAba(chromium.navegador, 'en-US');
  await carregaPagina(aba, pagina, '#passo=4');
  const anel = await aba.evaluate(() => {
    const el = document.getElementById('anel');
    const frase = document.getElementById(el.getAttribute('aria-labelledby'));
    return { papel: el.getAttribute('role'), escondido: el.closest('[aria-hidden="true"]') !== null,
      dentro: document.getElementById('palco').contains(frase), frase: frase.textContent };
  });
  assert.deepEqual({ ...anel, frase: anel.frase.slice(0, 31) },
    { papel: 'img', escondido: false, dentro: true, frase: 'qtd = 2, inicio = 9, final = 1.' });
  await aba.close();
});

outro('on a touch screen every control is a finger\'s size, and the question speaks of tapping', async () => {
  const visto = {};
  for (const toque of [false, true]) {
    const aba = await abreAba(chromium.navegador, 'en-US', { largura: 360, altura: 740 });
    await aba.setViewport({ width: 360, height: 740, hasTouch: toque, isMobile: toque });
    await carregaPagina(aba, pagina, '#passo=11');
    await clica(aba, 'prever');
    await clica(aba, 'passo');
    visto[toque] = await aba.evaluate(() => ({
      pequenos: [...document.querySelectorAll('button, input')].filter((el) => el.checkVisibility())
        .map((el) => el.getBoundingClientRect()).filter((r) => r.width < 44 || r.height < 44).length,
      como: [...document.querySelectorAll('#pergunta p span')].filter((s) => s.checkVisibility()).map((s) => s.textContent),
    }));
    await aba.close();
  }
  assert.deepEqual(visto.true, { pequenos: 0, como: ['Tap a slot, on the ring or on the buttons below.'] });
  assert.deepEqual(visto.false.como, ['Click a slot or press its digit.']);
});

outro('in an exercise, the instructions and the prompt for a slot speak of tapping on a touch screen, of keys elsewhere', async () => {
  // Each language's words for each way; the other way's never show.
  const palavras = [['en-US', /\btap\b/, /digit/], ['pt-BR', /\btoque\b/, /dígito/]];
  for (const [lingua, deToque, deTeclado] of palavras) {
    for (const toque of [false, true]) {
      const aba = await abreAba(chromium.navegador, lingua, { largura: 360, altura: 740 });
      await aba.setViewport({ width: 360, height: 740, hasTouch: toque, isMobile: toque });
      await carregaPagina(aba, pagina, '#exercicio=2024');
      await esquece(aba);
      await carregaPagina(aba, pagina, '#exercicio=2024');
      await depois(aba, () => aba.$eval('[data-marcar="inicio"]', (b) => b.click()));
      const lidos = await aba.evaluate(() => ['#instrucoes-exercicio', '#dica-resposta'].map((s) => document.querySelector(s).innerText));
      for (const lido of lidos) {
        assert.match(lido, toque ? deToque : deTeclado, `${lingua}${toque ? ', touch' : ''}`);
        assert.doesNotMatch(lido, toque ? deTeclado : deToque, `${lingua}${toque ? ', touch' : ''}`);
      }
      if (toque) {
        const pequenos = await aba.evaluate(() => [...document.querySelectorAll('button, input')].filter((el) => el.checkVisibility())
          .filter((el) => { const r = el.getBoundingClientRect(); return r.width < 44 || r.height < 44; }).map((el) => el.dataset.op ?? el.id));
        assert.deepEqual(pequenos, [], 'every control a finger\'s size');
      }
      await aba.close();
    }
  }
});

outro('a back step, timed (reported, not checked)', async (t) => {
  for (const [largura, altura, modo] of [[1280, 900, ''], [360, 740, ''], [1280, 900, '&linhas'], [360, 740, '&linhas']]) {
    const aba = await abreAba(chromium.navegador, 'en-US', { largura, altura });
    await carregaPagina(aba, pagina, `#passo=${TOTAL}${modo}`);
    // From the click to the page drawn, layout included (the drawing
    // measures where things stand), over every step back to 0.
    const tempos = await aba.evaluate(async () => {
      const ms = [];
      while (!document.querySelector('[data-op="volta"]').disabled) {
        const n = Number(document.body.dataset.desenhos);
        const desenhado = new Promise((pronto) => {
          const o = new MutationObserver(() => {
            if (Number(document.body.dataset.desenhos) > n) {
              o.disconnect();
              pronto();
            }
          });
          o.observe(document.body, { attributes: true });
        });
        const t0 = performance.now();
        document.querySelector('[data-op="volta"]').click();
        await desenhado;
        ms.push(performance.now() - t0);
      }
      return ms;
    });
    tempos.sort((a, b) => a - b);
    const [mediana, pior] = [tempos[Math.floor(tempos.length / 2)], tempos[tempos.length - 1]];
    t.diagnostic(`${largura} x ${altura}${modo ? ', line mode' : ''}: ${tempos.length} back steps, median ${mediana.toFixed(1)} ms, ` +
      `slowest ${pior.toFixed(1)} ms`);
    await aba.close();
  }
});
