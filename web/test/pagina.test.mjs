// The built page in a real browser, opened from file:// as a learner opens
// it, in Portuguese and in English at a desktop's width: the ring, the code
// panels and the transcript after every step of the program, going back,
// jumping, the address, autoplay and the keyboard, predicting, the
// learner's own operations and what they refuse. telas.test.mjs holds the
// page to both widths: the markers, what stays on screen, axe-core.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { partesDaLinha } from '../js/fontes.js';
import { abreAba, abreNavegador, carrega as carregaPagina, clica, depois, endereco, esquece, preenche, tecla, vaiAoPasso }
  from './navegador.mjs';

const enderecoDaPagina = pathToFileURL(process.env.DEQUE_PAGINA).href;
const golden = readFileSync(process.env.DEQUE_GOLDEN, 'utf8');
const fonte = (nome) => readFileSync(join(process.env.DEQUE_SRC, nome), 'utf8').replace(/\n$/, '').split('\n');

// One row per call the program makes to the module, from the trace of the
// demonstration: the counters after it, the matricula in each occupied
// slot and in each slot left with old bytes, and how many lines of the
// transcript are out before the program's next call. Row 0 is the program
// just after cria_Deque.
const TABELA = [];
{
  let ocupados = {};
  let antigos = {};
  const linha = (funcao, inicio, final, qtd, muda = {}, linhas) => {
    ocupados = { ...ocupados };
    antigos = { ...antigos };
    for (const [s, m] of Object.entries(muda)) {
      if (m === null) {
        antigos[s] = ocupados[s];
        delete ocupados[s];
      } else {
        ocupados[s] = m;
        delete antigos[s];
      }
    }
    TABELA.push({ passo: TABELA.length, funcao, inicio, final, qtd, ocupados, antigos, linhas });
  };
  const passe = (linhas, [i0, f0, q0], finais) => {
    // i 0 at the start, i 1 at the end, i 2 at the start, i 3 at the end.
    linha('insereInicio_Deque', 9, f0, q0 + 1, { 9: 2 }, linhas);
    linha('consultaInicio_Deque', 9, f0, q0 + 1, {}, linhas + 1);
    linha('insereFinal_Deque', 9, finais[0], q0 + 2, { [f0]: 4 }, linhas + 1);
    linha('consultaFinal_Deque', 9, finais[0], q0 + 2, {}, linhas + 2);
    linha('insereInicio_Deque', 8, finais[0], q0 + 3, { 8: 1 }, linhas + 2);
    linha('consultaInicio_Deque', 8, finais[0], q0 + 3, {}, linhas + 3);
    linha('insereFinal_Deque', 8, finais[1], q0 + 4, { [finais[0]]: 3 }, linhas + 3);
    linha('consultaFinal_Deque', 8, finais[1], q0 + 4, {}, linhas + 4);
    return i0;
  };
  linha('cria_Deque', 0, 0, 0, {}, 0);
  linha('tamanho_Deque', 0, 0, 0, {}, 4);
  passe(4, [0, 0, 0], [1, 2]);
  linha('imprime_Deque', 8, 2, 4, {}, 24);
  linha('tamanho_Deque', 8, 2, 4, {}, 28);
  linha('removeInicio_Deque', 9, 2, 3, { 8: null }, 28);
  linha('removeInicio_Deque', 0, 2, 2, { 9: null }, 28);
  linha('imprime_Deque', 0, 2, 2, {}, 36);
  linha('tamanho_Deque', 0, 2, 2, {}, 40);
  passe(40, [0, 2, 2], [3, 4]);
  linha('imprime_Deque', 8, 4, 6, {}, 68);
  linha('tamanho_Deque', 8, 4, 6, {}, 72);
  linha('removeFinal_Deque', 8, 3, 5, { 3: null }, 72);
  linha('removeFinal_Deque', 8, 2, 4, { 2: null }, 72);
  linha('imprime_Deque', 8, 2, 4, {}, 88);
  linha('tamanho_Deque', 8, 2, 4, {}, 92);
  linha('libera_Deque', 8, 2, 4, {}, 92);
}
const TOTAL = TABELA.length - 1;
const MARCADOR = { insereInicio_Deque: 'inicio', removeInicio_Deque: 'inicio', insereFinal_Deque: 'final', removeFinal_Deque: 'final' };

const primeiras = (n) => golden.split('\n').slice(0, n).map((l) => `${l}\n`).join('');

// What the page shows, read through its attributes.
function leEstado() {
  const slots = [...document.querySelectorAll('[data-slot]')];
  const mapa = (atributo) => Object.fromEntries(slots.filter((s) => s.hasAttribute(atributo))
    .map((s) => [s.dataset.slot, Number(s.dataset.matricula)]));
  const aceso = document.querySelector('[data-arquivo="src/main.cpp"] [aria-current="step"]');
  const funcao = document.querySelector('[data-arquivo="src/DequeEstatico.cpp"]');
  const recusa = funcao.querySelector('[data-recusou]');
  return {
    slots: slots.length,
    inicio: Number(document.querySelector('[data-inicio]').dataset.inicio),
    final: Number(document.querySelector('[data-final]').dataset.final),
    qtd: Number(document.getElementById('qtd').textContent),
    ocupados: mapa('data-ocupado'),
    antigos: mapa('data-antigo'),
    nomes: slots.map((s) => s.querySelector('.nome').textContent),
    liberado: document.getElementById('anel').hasAttribute('data-liberado'),
    transcricao: document.getElementById('transcricao').textContent,
    linha: aceso ? {
      numero: Number(aceso.dataset.linha),
      texto: aceso.textContent,
      // Inside the panel's visible part.
      visivel: ((r, p) => r.top >= p.top && r.bottom <= p.bottom)(aceso.getBoundingClientRect(),
        aceso.parentElement.getBoundingClientRect()),
    } : null,
    rolagem: window.scrollY,
    funcao: [...funcao.children].map((l) => l.textContent).join('\n'),
    primeiraDaFuncao: Number(funcao.firstElementChild?.dataset.linha),
    recusa: recusa ? { numero: Number(recusa.dataset.linha), texto: recusa.textContent } : null,
    resultado: document.getElementById('resultado').textContent,
    devolveu: document.getElementById('devolveu').textContent,
    campo: document.getElementById('resultado').dataset.campo ?? null,
    motivo: document.getElementById('resultado').dataset.motivo ?? null,
    irPasso: Number(document.getElementById('ir-passo').value),
    hash: location.hash,
    lang: document.documentElement.lang,
  };
}

const estado = (aba) => aba.evaluate(leEstado);
const REGISTRO = { matricula: '5', nome: 'Ana', n1: '9', n2: '8,5', n3: '10' };
const carrega = (aba, hash) => carregaPagina(aba, enderecoDaPagina, hash);

function confere(e, linha, contexto = `step ${linha.passo}`) {
  assert.equal(e.slots, 10);
  assert.deepEqual({ inicio: e.inicio, final: e.final, qtd: e.qtd },
    { inicio: linha.inicio, final: linha.final, qtd: linha.qtd }, `counters after ${contexto}`);
  assert.deepEqual(e.ocupados, linha.ocupados, `occupied slots after ${contexto}`);
  assert.deepEqual(e.antigos, linha.antigos, `stale slots after ${contexto}`);
  assert.equal(e.transcricao, primeiras(linha.linhas), `transcript after ${contexto}`);
  assert.equal(e.liberado, linha.funcao === 'libera_Deque', `released after ${contexto}`);
}

// The lit line of main.cpp is the call of the step, and the function panel
// shows that function's source.
function confereCodigo(e, linha) {
  assert.ok(e.linha, `a line is lit after step ${linha.passo}`);
  assert.match(e.linha.texto, new RegExp(`\\b${linha.funcao}\\(`), `the lit line calls ${linha.funcao}`);
  assert.match(e.funcao.split('\n')[0], new RegExp(`\\b${linha.funcao}\\(`));
}

let chromium;
before(async () => { chromium = await abreNavegador(); });
after(async () => { await chromium?.fecha(); });

test('the page is one file under 250 KB', () => {
  const tamanho = statSync(process.env.DEQUE_PAGINA).size;
  assert.ok(tamanho < 250 * 1024, `${tamanho} bytes`);
});

for (const [lingua, lang, slotRe] of [['pt-BR', 'pt-BR', 'posição'], ['en-US', 'en', 'slot']]) {
  describe(`in ${lang}`, () => {
    let aba;
    before(async () => {
      aba = await abreAba(chromium.navegador, lingua);
      await carrega(aba);
    });
    after(async () => { await aba.close(); });

    test('it opens in the browser\'s language, at step 0', async () => {
      const e = await estado(aba);
      assert.equal(e.lang, lang);
      confere(e, TABELA[0]);
      confereCodigo(e, TABELA[0]);
      assert.equal(e.hash, '#passo=0');
    });

    test('the code panels hold the source files line for line, their comments in the page\'s language', async () => {
      const paineis = await aba.evaluate(() => Object.fromEntries([...document.querySelectorAll('[data-arquivo]')]
        .map((p) => [p.dataset.arquivo, [...p.children].map((l) => [Number(l.dataset.linha), l.textContent])])));
      // The code of each line as it stands in the file, and whether its
      // comment is the file's own.
      const confereLinha = (texto, original, contexto) => {
        const [a, b] = [partesDaLinha(texto), partesDaLinha(original)];
        assert.equal(a.codigo, b.codigo, contexto);
        if (lang === 'en') assert.equal(texto, original, contexto);
        else if (b.comentario && /[a-z]{3}/.test(b.comentario) && !/^(namespace|extern "C")$/.test(b.comentario)) {
          assert.notEqual(a.comentario, b.comentario, `${contexto}: its comment in Portuguese`);
        }
      };
      const main = fonte('main.cpp');
      assert.deepEqual(paineis['src/main.cpp'].map(([n]) => n), main.map((l, i) => i + 1));
      for (const [n, texto] of paineis['src/main.cpp']) confereLinha(texto, main[n - 1], `main.cpp:${n}`);
      const modulo = fonte('DequeEstatico.cpp');
      assert.ok(paineis['src/DequeEstatico.cpp'].length > 0);
      for (const [n, texto] of paineis['src/DequeEstatico.cpp']) confereLinha(texto, modulo[n - 1], `DequeEstatico.cpp:${n}`);
    });

    test('every step moves the ring, lights its line and prints as the program does', async () => {
      const historico = await aba.evaluate(() => history.length);
      for (const linha of TABELA.slice(1)) {
        await clica(aba, 'passo');
        const e = await estado(aba);
        confere(e, linha);
        confereCodigo(e, linha);
        assert.equal(e.irPasso, linha.passo);
        assert.equal(e.hash, `#passo=${linha.passo}`);
        assert.ok(e.linha.visivel, `the panel shows the lit line of step ${linha.passo}`);
        if (linha.funcao.startsWith('consulta')) {
          const [, m, nome] = /Consulta: (\d+) \t (\S+)\n$/.exec(e.transcricao);
          assert.match(e.devolveu, new RegExp(`al\\b.*matricula ${m}, nome "${nome}"`), `al after step ${linha.passo}`);
        }
      }
      assert.equal(await aba.$eval('[data-op="passo"]', (b) => b.disabled), true);
      assert.equal(await aba.evaluate(() => document.activeElement?.id), 'resultado',
        'next turned itself off: the focus moves on to the result, not to the top of the page');
      assert.equal((await estado(aba)).transcricao, golden);
      assert.equal(await aba.evaluate(() => history.length), historico, 'stepping adds no history entry');
    });

    test('back replays the program to the step before', async () => {
      for (const k of [TOTAL - 1, TOTAL - 2]) {
        await clica(aba, 'volta');
        confere(await estado(aba), TABELA[k]);
      }
    });

    test('play all leaves exactly the program\'s transcript', async () => {
      await clica(aba, 'novo');
      await clica(aba, 'tudo');
      const e = await estado(aba);
      assert.equal(e.transcricao, golden);
      confere(e, TABELA[TOTAL]);
    });

    test('jumping, the arrow keys and the address reach the states of the table', async () => {
      for (const k of [17, 3, TOTAL, 0, 13]) {
        await vaiAoPasso(aba, String(k));
        confere(await estado(aba), TABELA[k], `jumping to step ${k}`);
      }
      // What names no step leaves the page where it was, and says why beside the field.
      for (const texto of ['', '99', '-1', '2.5']) {
        await vaiAoPasso(aba, texto);
        confere(await estado(aba), TABELA[13], `going to step ${JSON.stringify(texto)}`);
        const campo = await aba.$eval('#ir-passo', (el) => ({
          invalido: el.getAttribute('aria-invalid'), descrito: el.getAttribute('aria-describedby'),
          erro: document.getElementById('erro-ir-passo').textContent, foco: document.activeElement === el,
        }));
        assert.deepEqual({ ...campo, erro: undefined }, { invalido: 'true', descrito: 'erro-ir-passo', erro: undefined, foco: true });
        assert.match(campo.erro, new RegExp(`\\b0\\b.*\\b${TOTAL}\\b`), `why ${JSON.stringify(texto)} is no step`);
      }
      await aba.focus('body');
      await aba.evaluate(() => document.activeElement?.blur());
      for (const k of [14, 15, 16]) {
        await tecla(aba, 'ArrowRight');
        confere(await estado(aba), TABELA[k], `ArrowRight to step ${k}`);
      }
      await tecla(aba, 'ArrowLeft');
      confere(await estado(aba), TABELA[15], 'ArrowLeft');
      // In a text field the arrows move the caret, not the program.
      await aba.focus('#nome');
      await aba.keyboard.press('ArrowRight');
      confere(await estado(aba), TABELA[15], 'ArrowRight in a text field');
      for (const k of [0, 9, 26, TOTAL]) {
        await carrega(aba, `#passo=${k}`);
        const e = await estado(aba);
        confere(e, TABELA[k], `opening #passo=${k}`);
        confereCodigo(e, TABELA[k]);
      }
    });

    test('autoplay plays at its speed to the end, and a second press pauses it', async () => {
      await carrega(aba);
      await preenche(aba, { velocidade: '4' });
      await clica(aba, 'auto');
      assert.equal(await aba.$eval('[data-op="auto"]', (b) => b.getAttribute('aria-pressed')), 'true');
      await aba.waitForFunction(() => location.hash === '#passo=3', { timeout: 20000 });
      await clica(aba, 'auto');
      const parado = await estado(aba);
      assert.equal(await aba.$eval('[data-op="auto"]', (b) => b.getAttribute('aria-pressed')), 'false');
      const k = Number(parado.hash.slice('#passo='.length));
      confere(parado, TABELA[k], `autoplay paused at step ${k}`);
      await new Promise((r) => setTimeout(r, 800)); // several intervals at 4 steps a second
      assert.equal((await estado(aba)).hash, parado.hash, 'paused');
      await clica(aba, 'auto');
      await aba.waitForFunction((n) => location.hash === `#passo=${n}`, { timeout: 30000 }, TOTAL);
      confere(await estado(aba), TABELA[TOTAL]);
      await aba.waitForFunction(() => document.querySelector('[data-op="auto"]').getAttribute('aria-pressed') === 'false');
      const transicao = () => getComputedStyle(document.querySelector('.marcador')).transitionDuration;
      assert.notEqual(await aba.evaluate(transicao), '0s', 'the markers move with a transition');
      await aba.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
      assert.equal(await aba.evaluate(transicao), '0s', 'and with none when the system asks for reduced motion');
      await aba.emulateMediaFeatures([]);
    });

    // Plays the whole program with predicting on, answering each question
    // with `resposta(k, certa)`; returns the score and the answers given.
    async function prediz(resposta) {
      await carrega(aba);
      await clica(aba, 'prever');
      assert.equal(await aba.$eval('[data-op="prever"]', (b) => b.getAttribute('aria-pressed')), 'true');
      const perguntas = [];
      for (const linha of TABELA.slice(1)) {
        await clica(aba, 'passo');
        const marcador = MARCADOR[linha.funcao];
        if (!marcador) {
          confere(await estado(aba), linha, `step ${linha.passo}, which moves no marker`);
          continue;
        }
        const pergunta = await aba.$eval('#pergunta', (p) => ({ texto: p.textContent, botoes: p.querySelectorAll('[data-resposta]').length }));
        assert.match(pergunta.texto, new RegExp(`${linha.funcao}.*${marcador}`), `asked before step ${linha.passo}`);
        assert.equal(pergunta.botoes, 10);
        confere(await estado(aba), TABELA[linha.passo - 1], 'the call waits for the answer');
        const certa = linha[marcador];
        const dada = resposta(linha.passo, certa);
        await depois(aba, () => (perguntas.length % 2 ? aba.click(`#pergunta [data-resposta="${dada}"]`)
          : aba.keyboard.press(String(dada))));
        if (perguntas.length % 2) {
          assert.equal(await aba.evaluate(() => document.activeElement?.dataset.op), 'passo',
            'after an answer button the focus moves to the next step');
        }
        const depoisDela = await aba.$eval('#pergunta', (p) => ({ acertou: p.dataset.acertou, texto: p.textContent }));
        assert.equal(depoisDela.acertou, dada === certa ? 'sim' : 'nao', `answer to step ${linha.passo}`);
        assert.match(depoisDela.texto, new RegExp(`${marcador}.*${slotRe} ${certa}\\b`), 'names where the marker went');
        confere(await estado(aba), linha);
        perguntas.push({ passo: linha.passo, certa, dada });
      }
      return { placar: await aba.$eval('#placar', (p) => p.textContent), perguntas };
    }

    test('predicting every step right scores N/N; one wrong answer N-1/N', async () => {
      const todas = await prediz((k, certa) => certa);
      const n = todas.perguntas.length;
      assert.equal(n, 12, 'the program moves a marker twelve times');
      assert.equal(todas.placar, `${n}/${n}`);
      const errada = await prediz((k, certa) => (k === 12 ? (certa + 5) % 10 : certa));
      assert.equal(errada.placar, `${n - 1}/${n}`);
      await clica(aba, 'novo');
      assert.equal(await aba.$eval('#placar', (p) => p.textContent), '0/0', 'starting over resets the score');
    });

    test('a question shows the call about to run, and scores once whatever back, a jump or the address do', async () => {
      await carrega(aba, '#passo=1');
      await clica(aba, 'prever');
      await clica(aba, 'passo');
      const perguntando = await estado(aba);
      assert.match(perguntando.funcao.split('\n')[0], /\binsereInicio_Deque\(/, 'the function about to be called');
      assert.match(perguntando.linha.texto, /\binsereInicio_Deque\(/, 'and the line that calls it');
      assert.ok(perguntando.linha.visivel);
      const espera = await aba.$eval('[data-op="passo"]', (b) => ({ off: b.disabled, porque: document.getElementById(b.getAttribute('aria-describedby'))?.textContent }));
      assert.equal(espera.off, true, 'next waits for the answer');
      assert.match(espera.porque, /resposta|answer/);
      const placar = () => aba.$eval('#placar', (p) => p.textContent);
      await tecla(aba, '9');
      assert.equal(await placar(), '1/1');
      for (const [como, volta] of [['back', () => clica(aba, 'volta')], ['a jump', () => vaiAoPasso(aba, '1')],
        ['the address', () => endereco(aba, '#passo=1')]]) {
        await volta();
        await clica(aba, 'passo');
        await tecla(aba, '3');
        assert.equal(await placar(), '1/1', `answered again after ${como}`);
        assert.equal(await aba.$eval('#pergunta', (p) => p.dataset.acertou), 'nao');
      }
      await clica(aba, 'prever');
    });

    test('play all and autoplay stop at each question, with predicting on, and go on after the answer', async () => {
      await carrega(aba);
      await clica(aba, 'prever');
      const [primeiro, segundo] = TABELA.slice(1).filter((l) => MARCADOR[l.funcao]);
      const certa = (l) => String(l[MARCADOR[l.funcao]]);
      await clica(aba, 'tudo');
      confere(await estado(aba), TABELA[primeiro.passo - 1], 'play all ran up to the first question');
      assert.match(await aba.$eval('#pergunta', (p) => p.textContent), new RegExp(primeiro.funcao));
      assert.match(await aba.$eval('#impedido', (p) => p.textContent), /Play all stops|Executar tudo para/);
      await tecla(aba, certa(primeiro));
      confere(await estado(aba), primeiro);
      await preenche(aba, { velocidade: '4' });
      await clica(aba, 'auto');
      await aba.waitForFunction(() => document.querySelector('#pergunta [data-resposta]'), { timeout: 20000 });
      confere(await estado(aba), TABELA[segundo.passo - 1], 'autoplay waits at the next question');
      assert.equal(await aba.$eval('[data-op="auto"]', (b) => b.getAttribute('aria-pressed')), 'true');
      await tecla(aba, certa(segundo));
      await aba.waitForFunction(() => document.getElementById('placar').textContent === '2/2', { timeout: 20000 });
      // Then on: a step further, or the question before the next call.
      await aba.waitForFunction((h) => location.hash !== h || document.querySelector('#pergunta [data-resposta]'),
        { timeout: 20000 }, `#passo=${segundo.passo}`);
      await clica(aba, 'auto');
      await clica(aba, 'prever');
    });

    test('the controls are buttons that work from the keyboard', async () => {
      await carrega(aba);
      await aba.focus('[data-op="passo"]');
      await tecla(aba, 'Enter');
      await tecla(aba, 'Space');
      confere(await estado(aba), TABELA[2], 'Enter and Space each played one step');
      const controles = await aba.$$eval('[data-op]', (els) => els.map((e) => e.tagName === 'BUTTON' && e.tabIndex >= 0));
      assert.ok(controles.length >= 14 && controles.every(Boolean), 'every control is a focusable button');
    });

    test('turning predicting off or going back leaves the score and the state whole', async () => {
      await carrega(aba, '#passo=1');
      await clica(aba, 'prever');
      await clica(aba, 'passo'); // asks before insereInicio_Deque
      await clica(aba, 'volta');
      confere(await estado(aba), TABELA[0], 'back with a question open');
      assert.equal(await aba.$eval('#pergunta', (p) => p.textContent), '');
      await clica(aba, 'passo');
      await clica(aba, 'passo');
      await clica(aba, 'prever');
      confere(await estado(aba), TABELA[1], 'predicting turned off with a question open');
      assert.equal(await aba.$eval('#placar', (p) => p.textContent), '0/0');
      await clica(aba, 'passo');
      confere(await estado(aba), TABELA[2], 'predicting off: the step runs at once');
    });

    test('the learner\'s own operations: a refusal lights its line, a prediction is asked for it too', async () => {
      await carrega(aba);
      await preenche(aba, REGISTRO);
      for (let i = 0; i < 10; i++) {
        await preenche(aba, { matricula: String(100 + i) });
        await clica(aba, i % 2 ? 'insereInicio' : 'insereFinal');
      }
      const cheio = await estado(aba);
      assert.equal(cheio.qtd, 10);
      assert.equal(cheio.inicio, cheio.final, 'a full deque has inicio == final');
      assert.equal(cheio.linha, null, 'no line of main.cpp made the learner\'s call');
      for (const op of ['insereFinal', 'insereInicio']) {
        await clica(aba, op);
        const e = await estado(aba);
        const semTextos = { recusa: null, resultado: '', devolveu: '', funcao: '', primeiraDaFuncao: 0, hash: '', rolagem: 0 };
        assert.deepEqual({ ...e, ...semTextos }, { ...cheio, ...semTextos }, 'nothing changed');
        assert.match(e.resultado, new RegExp(`^${op}_Deque .* 0\\b`));
        assert.match(e.recusa.texto, /return 0;/, `${op} lights its refusing line`);
        assert.ok(e.recusa.numero > e.primeiraDaFuncao);
        assert.match(e.funcao.split('\n')[0], new RegExp(`\\b${op}_Deque\\(`));
      }
      await clica(aba, 'prever');
      await clica(aba, 'insereFinal');
      assert.match(await aba.$eval('#pergunta', (p) => p.textContent), /insereFinal_Deque/);
      await depois(aba, () => aba.keyboard.press(String(cheio.final)));
      assert.equal(await aba.$eval('#pergunta', (p) => p.dataset.acertou), 'sim', 'a refused insertion leaves final');
      assert.equal(await aba.$eval('#placar', (p) => p.textContent), '1/1');
      await clica(aba, 'prever');

      await clica(aba, 'novo');
      for (const op of ['removeInicio', 'removeFinal', 'consultaInicio', 'consultaFinal']) {
        await clica(aba, op);
        const e = await estado(aba);
        assert.match(e.recusa?.texto ?? '', /return 0;/, `${op} on an empty deque lights its refusing line`);
        assert.equal(e.qtd, 0);
      }
      assert.equal((await estado(aba)).transcricao, '', 'a refused consultation prints nothing');
    });

    test('the learner\'s record is stored as typed, listed by the module, and its address restores it', async () => {
      await carrega(aba, '#passo=5');
      await preenche(aba, { ...REGISTRO, matricula: '7', nome: 'Zé, & 😀' });
      await clica(aba, 'insereInicio');
      await clica(aba, 'removeFinal');
      await clica(aba, 'consultaInicio');
      assert.match(await aba.$eval('#devolveu', (p) => p.textContent), /\b1\b.*al\b.*matricula 7, nome "Zé, & 😀", notas 9 8\.5 10/,
        'the record the consultation copied into al');
      await clica(aba, 'imprime');
      const e = await estado(aba);
      assert.deepEqual(e.ocupados, { 8: 7, 9: 2 });
      assert.deepEqual(e.antigos, { 0: 4 });
      assert.equal(e.transcricao, `${primeiras(6)}Matricula: 7\nNome: Zé, & 😀\nNotas: 9.000000 8.500000 10.000000\n` +
        '-------------------------------\nMatricula: 2\nNome: Tovel\nNotas: 9.500000 7.800000 8.500000\n' +
        '-------------------------------\n');
      assert.match(e.hash, /^#passo=5&op=insereInicio,7,/);
      assert.equal(await aba.$eval('[data-op="passo"]', (b) => b.disabled), true, 'the program is set aside');
      const copia = await aba.evaluate(() => location.href);
      const outra = await abreAba(chromium.navegador, lingua);
      await carrega(outra, new URL(copia).hash);
      assert.deepEqual({ ...(await estado(outra)), rolagem: 0 }, { ...e, rolagem: 0 });
      await outra.close();
      await clica(aba, 'volta');
      assert.deepEqual((await estado(aba)).transcricao, primeiras(6), 'back takes the last operation away');
    });

    // [field, text, the reason it is refused for] or [field, text, null,
    // what is stored]; every other field holds a valid value.
    const ENTRADAS = [
      ['matricula', '', 'vazio'], ['matricula', '2.7', 'inteiro'], ['matricula', '99999999999', 'intervalo'],
      ['matricula', '-2147483649', 'intervalo'], ['matricula', 'doze', 'inteiro'],
      ['matricula', '-2147483648', null, -2147483648], ['matricula', '2147483647', null, 2147483647],
      ['n1', '', 'vazio'], ['n2', '1e40', 'grande'], ['n3', '1e-50', 'pequena'], ['n1', '8.5.1', 'numero'],
      ['n2', 'NaN', 'numero'], ['n3', 'Infinity', 'numero'], ['n1', '8,5', null, '8.500000'], ['n1', '-0.25', null, '-0.250000'],
      ['nome', '', null, ''], ['nome', 'x'.repeat(29), null, 'x'.repeat(29)], ['nome', 'a\u0000b', 'nul'],
    ];

    test('each input is refused with its field and reason, or stored as typed', async () => {
      await carrega(aba);
      for (const [campo, texto, motivo, guardado] of ENTRADAS) {
        await clica(aba, 'novo');
        await preenche(aba, { ...REGISTRO, [campo]: texto });
        await clica(aba, 'insereFinal');
        const e = await estado(aba);
        const caso = `${campo} = ${JSON.stringify(texto)}`;
        if (motivo) {
          assert.deepEqual([e.campo, e.motivo, e.qtd], [campo, motivo, 0], caso);
          assert.match(e.resultado, new RegExp(`\\b${campo}\\b`), `${caso}: the result names the field`);
          const junto = await aba.$eval(`#${campo}`, (el) => ({
            invalido: el.getAttribute('aria-invalid'), descrito: el.getAttribute('aria-describedby').split(' '),
            foco: document.activeElement === el, erro: document.getElementById(`erro-${el.id}`).textContent,
          }));
          assert.deepEqual([junto.invalido, junto.descrito.includes(`erro-${campo}`), junto.foco], ['true', true, true], caso);
          assert.match(junto.erro, new RegExp(`^${campo}\\b`), `${caso}: why, beside the field`);
        } else {
          assert.equal(e.campo, null, caso);
          assert.equal(e.qtd, 1, caso);
          if (campo === 'matricula') assert.deepEqual(e.ocupados, { 0: guardado }, caso);
          if (campo === 'nome') assert.equal(e.nomes[0], guardado, caso);
          if (campo === 'n1') {
            await clica(aba, 'imprime');
            assert.match((await estado(aba)).transcricao, new RegExp(`Notas: ${guardado} `), caso);
          }
        }
      }
    });

    test('a long name is cut at a whole character as it is typed or pasted, and the learner is told', async () => {
      await carrega(aba);
      for (const [texto, cabe] of [['é'.repeat(29), 'é'.repeat(14)], ['😀'.repeat(8), '😀'.repeat(7)],
        ['e\u0301'.repeat(10), 'e\u0301'.repeat(9)], ['x'.repeat(40), 'x'.repeat(29)]]) {
        await aba.$eval('#nome', (el) => { el.value = ''; });
        await aba.type('#nome', texto);
        assert.equal(await aba.$eval('#nome', (el) => el.value), cabe, `typing ${texto}`);
        const bytes = new TextEncoder().encode(cabe).length;
        assert.match(await aba.$eval('#bytes-nome', (el) => el.textContent), new RegExp(`^${bytes}\\D+29\\b.*\\b29 bytes`),
          'the count, and that the name was cut');
        await aba.$eval('#nome', (el, t) => { // a paste: the whole text at once
          el.value = t;
          el.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));
        }, texto);
        assert.equal(await aba.$eval('#nome', (el) => el.value), cabe, `pasting ${texto}`);
        await clica(aba, 'insereInicio');
      }
      const e = await estado(aba);
      assert.deepEqual(e.nomes.slice(6), ['x'.repeat(29), 'e\u0301'.repeat(9), '😀'.repeat(7), 'é'.repeat(14)]);
      assert.ok(e.nomes.every((n) => !n.includes('\uFFFD')), 'no replacement character');
    });

    test('switching the language keeps the state and follows in <html lang>', async () => {
      await carrega(aba, '#passo=12');
      await preenche(aba, REGISTRO);
      await clica(aba, 'insereFinal');
      const antes = await estado(aba);
      await clica(aba, 'idioma');
      const trocado = await estado(aba);
      assert.notEqual(trocado.lang, lang);
      assert.notEqual(trocado.resultado, antes.resultado, 'the texts changed');
      // The address carries the language picked.
      const outra = lang === 'en' ? 'pt' : 'en';
      assert.equal(trocado.hash, `${antes.hash}&lingua=${outra}`);
      const semTextos = { lang: '', resultado: '', devolveu: '', funcao: '', rolagem: 0, hash: '' };
      assert.deepEqual({ ...trocado, ...semTextos }, { ...antes, ...semTextos });
      await clica(aba, 'idioma');
      const voltou = await estado(aba);
      assert.equal(voltou.hash, `${antes.hash}&lingua=${lang === 'en' ? 'en' : 'pt'}`);
      assert.deepEqual({ ...voltou, rolagem: 0, hash: '' }, { ...antes, rolagem: 0, hash: '' });
    });

    test('a screenshot: a prediction answered, its call lit in the code', async () => {
      // No marker caught half way through its move.
      await aba.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
      await carrega(aba, '#passo=11');
      await clica(aba, 'prever');
      await clica(aba, 'passo');
      await depois(aba, () => aba.keyboard.press('9'));
      assert.equal(await aba.$eval('#pergunta', (p) => p.dataset.acertou), 'sim');
      if (process.env.DEQUE_CAPTURAS) {
        writeFileSync(join(process.env.DEQUE_CAPTURAS, `deque-${lang}.png`), await aba.screenshot());
      }
    });

    test('line mode: a call walked statement by statement, each lit, with what the module holds beside it', async () => {
      await carrega(aba, '#passo=1');
      await clica(aba, 'linhas');
      const vistos = [];
      for (let j = 1; j <= 8; j++) {
        await clica(aba, 'passo');
        vistos.push(await aba.evaluate(() => {
          const aceso = document.querySelector('[data-arquivo="src/DequeEstatico.cpp"] [aria-current="step"]');
          return {
            codigo: aceso.querySelector('mark').textContent,
            valores: aceso.dataset.valores,
            qtd: document.getElementById('qtd').textContent,
            inicio: document.querySelector('.marcador[data-inicio]').dataset.inicio,
            hash: location.hash,
          };
        }));
      }
      assert.deepEqual(vistos.map((v) => v.codigo), ['dq == nullptr || dq->qtd == CAPACIDADE_DEQUE',
        'return i == 0 ? CAPACIDADE_DEQUE - 1 : i - 1;', 'const int32_t inicio = recua(dq->inicio);',
        'return dq->dados[static_cast<uint32_t>(i)];', 'slot(dq, inicio) = al;', '++dq->qtd;', 'dq->inicio = inicio;', 'return 1;']);
      assert.deepEqual(vistos.map((v) => [v.qtd, v.inicio]), [['0', '0'], ['0', '0'], ['0', '0'], ['0', '0'], ['0', '0'],
        ['1', '0'], ['1', '9'], ['1', '9']], 'qtd counted, then inicio moved: the module\'s own order');
      assert.match(vistos[4].valores, new RegExp(`^dq->qtd = 0 · dq->inicio = 0 · dq->final = 0 · ${slotRe} 9 .* · local inicio = 9$`));
      assert.deepEqual(vistos.map((v) => v.hash), [1, 2, 3, 4, 5, 6, 7, 8].map((j) => `#passo=2&linhas=${j}`));
      await clica(aba, 'passo');
      confere(await estado(aba), TABELA[2], 'the call returned');
    });

    // Every part of an answer given through the page: both markers placed,
    // qtd typed, the result chosen, then confirmed.
    async function respondeNaPagina(inicio, final, qtd, resultado) {
      for (const [m, s] of [['inicio', inicio], ['final', final]]) {
        await depois(aba, () => aba.click(`[data-marcar="${m}"]`));
        await depois(aba, () => aba.keyboard.press(String(s)));
      }
      await preenche(aba, { 'resposta-qtd': String(qtd) });
      await depois(aba, () => aba.click(`[data-resultado="${resultado}"]`));
      await clica(aba, 'confirmar');
    }

    test('a screenshot: an exercise, an answer corrected; a reload returns to it', async () => {
      await aba.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
      await carrega(aba, '#exercicio=2024');
      await esquece(aba);
      await carrega(aba, '#exercicio=2024');
      assert.equal(await aba.$eval('[data-op="confirmar"]', (b) => b.disabled), true, 'nothing said yet');
      // insereInicio_Deque from inicio 1, final 9, qtd 8: inicio back to 0.
      await respondeNaPagina(0, 9, 9, 1);
      assert.equal(await aba.$eval('#correcao', (c) => c.dataset.acertou), 'sim');
      // insereFinal_Deque, answered as if final did not step on from 9 to 0.
      await respondeNaPagina(0, 9, 10, 1);
      assert.equal(await aba.$eval('#correcao', (c) => c.dataset.acertou), 'nao');
      assert.equal(await aba.$eval('#correcao li', (l) => l.dataset.motivo), 'noveParaZero');
      assert.equal(await aba.$eval('#placar-exercicio', (p) => p.textContent), '1/2');
      const endereco = '#exercicio=2024&op=3&r=0.9.9.1,0.9.10.1&placar=1';
      assert.equal(await aba.evaluate(() => location.hash), endereco);
      if (process.env.DEQUE_CAPTURAS) {
        writeFileSync(join(process.env.DEQUE_CAPTURAS, `exercicio-${lang}.png`), await aba.screenshot());
      }
      // A copied link, and the bare seed from the browser's storage.
      for (const hash of [endereco, '#exercicio=2024']) {
        await carrega(aba, hash);
        assert.deepEqual(await aba.evaluate(() => [location.hash, document.getElementById('placar-exercicio').textContent,
          document.querySelector('#tarefa code').textContent]), [endereco, '1/2', 'insereFinal_Deque(dq, al)'], hash);
      }
      await esquece(aba);
    });

    test('the page reported no error', () => {
      assert.deepEqual(aba.erros, []);
    });
  });
}
