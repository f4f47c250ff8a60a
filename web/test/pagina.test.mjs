// The built page in a real browser, opened from file:// as a learner opens
// it: the ring after every step of the demonstration script, the whole
// transcript, refusals, the keyboard, and no console error.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { abre } from './navegador.mjs';

const arquivo = process.env.DEQUE_PAGINA;
const golden = readFileSync(process.env.DEQUE_GOLDEN, 'utf8');

// The program's trace, row by row: the counters after each step, the
// matricula in each occupied slot, the old bytes left in free ones, and how
// many lines of the transcript are out.
const tabela = [
  { passo: 'creation', inicio: 0, final: 0, qtd: 0, ocupados: {}, antigos: {}, linhas: 0 },
  { passo: 'first size line', inicio: 0, final: 0, qtd: 0, ocupados: {}, antigos: {}, linhas: 4 },
  { passo: '1, i 0', inicio: 9, final: 0, qtd: 1, ocupados: { 9: 2 }, antigos: {}, linhas: 5 },
  { passo: '1, i 1', inicio: 9, final: 1, qtd: 2, ocupados: { 9: 2, 0: 4 }, antigos: {}, linhas: 6 },
  { passo: '1, i 2', inicio: 8, final: 1, qtd: 3, ocupados: { 8: 1, 9: 2, 0: 4 }, antigos: {}, linhas: 7 },
  { passo: '1, i 3', inicio: 8, final: 2, qtd: 4, ocupados: { 8: 1, 9: 2, 0: 4, 1: 3 }, antigos: {}, linhas: 8 },
  { passo: '2', inicio: 8, final: 2, qtd: 4, ocupados: { 8: 1, 9: 2, 0: 4, 1: 3 }, antigos: {}, linhas: 28 },
  { passo: '3', inicio: 0, final: 2, qtd: 2, ocupados: { 0: 4, 1: 3 }, antigos: { 8: 1, 9: 2 }, linhas: 28 },
  { passo: '4', inicio: 0, final: 2, qtd: 2, ocupados: { 0: 4, 1: 3 }, antigos: { 8: 1, 9: 2 }, linhas: 40 },
  { passo: '5, i 0', inicio: 9, final: 2, qtd: 3, ocupados: { 9: 2, 0: 4, 1: 3 }, antigos: { 8: 1 }, linhas: 41 },
  { passo: '5, i 1', inicio: 9, final: 3, qtd: 4, ocupados: { 9: 2, 0: 4, 1: 3, 2: 4 }, antigos: { 8: 1 }, linhas: 42 },
  { passo: '5, i 2', inicio: 8, final: 3, qtd: 5, ocupados: { 8: 1, 9: 2, 0: 4, 1: 3, 2: 4 }, antigos: {}, linhas: 43 },
  { passo: '5, i 3', inicio: 8, final: 4, qtd: 6, ocupados: { 8: 1, 9: 2, 0: 4, 1: 3, 2: 4, 3: 3 }, antigos: {}, linhas: 44 },
  { passo: '6', inicio: 8, final: 4, qtd: 6, ocupados: { 8: 1, 9: 2, 0: 4, 1: 3, 2: 4, 3: 3 }, antigos: {}, linhas: 72 },
  { passo: '7', inicio: 8, final: 2, qtd: 4, ocupados: { 8: 1, 9: 2, 0: 4, 1: 3 }, antigos: { 2: 4, 3: 3 }, linhas: 72 },
  { passo: '8', inicio: 8, final: 2, qtd: 4, ocupados: { 8: 1, 9: 2, 0: 4, 1: 3 }, antigos: { 2: 4, 3: 3 }, linhas: 92 },
];

// The first n lines of the golden transcript.
const linhas = (n) => golden.split('\n').slice(0, n).map((l) => l + '\n').join('');

// What the page shows, read through its data attributes only.
const leEstado = `(() => {
  const slots = [...document.querySelectorAll('[data-slot]')];
  const mapa = (atributo) => Object.fromEntries(slots.filter((s) => s.hasAttribute(atributo))
    .map((s) => [s.dataset.slot, Number(s.dataset.matricula)]));
  return {
    slots: slots.length,
    inicio: Number(document.querySelector('[data-inicio]').dataset.inicio),
    final: Number(document.querySelector('[data-final]').dataset.final),
    qtd: Number(document.getElementById('qtd').textContent),
    ocupados: mapa('data-ocupado'),
    antigos: mapa('data-antigo'),
    nunca: slots.filter((s) => s.dataset.matricula === '').map((s) => Number(s.dataset.slot)),
    transcricao: document.getElementById('transcricao').textContent,
    resultado: document.getElementById('resultado').textContent,
    estado: document.getElementById('estado').textContent,
  };
})()`;

const clica = (op) => `document.querySelector('[data-op="${op}"]').click()`;
const preenche = (id, valor) =>
  `(() => { const e = document.getElementById('${id}'); e.value = ${JSON.stringify(String(valor))}; })()`;

let pagina;

before(async () => {
  pagina = await abre(pathToFileURL(arquivo).href);
  await pagina.espera(`document.body?.dataset.pronto !== undefined`);
});

after(async () => {
  await pagina?.fecha();
});

async function confereLinha(estado, linha) {
  const mapa = (o) => Object.fromEntries(Object.entries(o).map(([k, v]) => [String(k), v]));
  assert.equal(estado.slots, 10);
  assert.deepEqual({ inicio: estado.inicio, final: estado.final, qtd: estado.qtd },
    { inicio: linha.inicio, final: linha.final, qtd: linha.qtd }, `counters after step ${linha.passo}`);
  assert.deepEqual(estado.ocupados, mapa(linha.ocupados), `occupied slots after step ${linha.passo}`);
  assert.deepEqual(estado.antigos, mapa(linha.antigos), `stale slots after step ${linha.passo}`);
  assert.equal(estado.transcricao, linhas(linha.linhas), `transcript after step ${linha.passo}`);
}

test('the page is one file under 100 KB', () => {
  assert.ok(statSync(arquivo).size < 100 * 1024, `${statSync(arquivo).size} bytes`);
});

test('every step of the demonstration script moves the ring as the program does', async () => {
  await confereLinha(await pagina.avalia(leEstado), tabela[0]);
  for (const linha of tabela.slice(1)) {
    await pagina.avalia(clica('passo'));
    await confereLinha(await pagina.avalia(leEstado), linha);
  }
  assert.equal(await pagina.avalia(`document.querySelector('[data-op="passo"]').disabled`), true);
});

test('back replays the script to the step before', async () => {
  await pagina.avalia(clica('volta'));
  await confereLinha(await pagina.avalia(leEstado), tabela[14]);
  await pagina.avalia(clica('volta'));
  await confereLinha(await pagina.avalia(leEstado), tabela[13]);
});

test('play all leaves exactly the program\'s transcript', async () => {
  await pagina.avalia(clica('novo'));
  await pagina.avalia(clica('tudo'));
  const estado = await pagina.avalia(leEstado);
  assert.equal(estado.transcricao, golden);
  if (process.env.DEQUE_CAPTURA) writeFileSync(process.env.DEQUE_CAPTURA, await pagina.captura());
});

test('an eleventh insertion is refused and the ring stays as it was', async () => {
  await pagina.avalia(clica('novo'));
  for (let i = 0; i < 10; i++) {
    await pagina.avalia(preenche('matricula', 100 + i));
    await pagina.avalia(clica(i % 2 ? 'insereInicio' : 'insereFinal'));
  }
  const cheio = await pagina.avalia(leEstado);
  assert.equal(cheio.qtd, 10);
  assert.equal(cheio.inicio, cheio.final, 'a full deque has inicio == final');
  assert.match(cheio.estado, /full/);
  for (const op of ['insereFinal', 'insereInicio']) {
    await pagina.avalia(preenche('matricula', 999));
    await pagina.avalia(clica(op));
    const depois = await pagina.avalia(leEstado);
    assert.match(depois.resultado, /returned 0: the deque is full/);
    assert.deepEqual({ ...depois, resultado: '' }, { ...cheio, resultado: '' });
  }
});

test('a removal or consultation on an empty deque is refused; the old bytes stay', async () => {
  await pagina.avalia(clica('novo'));
  await pagina.avalia(preenche('matricula', 42));
  await pagina.avalia(preenche('nome', 'Bia'));
  await pagina.avalia(clica('insereFinal'));
  await pagina.avalia(clica('removeInicio'));
  let estado = await pagina.avalia(leEstado);
  assert.deepEqual(estado.antigos, { 0: 42 });
  assert.equal(estado.inicio, estado.final, 'an empty deque has inicio == final');
  assert.match(estado.estado, /empty/);
  for (const op of ['removeInicio', 'removeFinal', 'consultaInicio', 'consultaFinal']) {
    await pagina.avalia(clica(op));
    estado = await pagina.avalia(leEstado);
    assert.match(estado.resultado, /returned 0: the deque is empty/, op);
    assert.equal(estado.qtd, 0);
  }
  assert.equal(estado.transcricao, '', 'a refused consultation prints nothing');
});

test('a learner\'s record is consulted and listed as the program prints it', async () => {
  await pagina.avalia(clica('novo'));
  await pagina.avalia(preenche('matricula', 7));
  await pagina.avalia(preenche('nome', 'Ana'));
  await pagina.avalia(clica('insereInicio'));
  await pagina.avalia(clica('consultaFinal'));
  await pagina.avalia(clica('imprime'));
  const estado = await pagina.avalia(leEstado);
  assert.deepEqual(estado.ocupados, { 9: 7 });
  assert.equal(estado.transcricao,
    'Consulta: 7 \t Ana\nMatricula: 7\nNome: Ana\nNotas: 9.000000 8.500000 10.000000\n-------------------------------\n');
});

test('the controls work from the keyboard', async () => {
  await pagina.avalia(clica('novo'));
  await pagina.avalia(`document.querySelector('[data-op="passo"]').focus()`);
  await pagina.tecla('Enter', 'Enter', '\r');
  await pagina.tecla(' ', 'Space', ' ');
  const estado = await pagina.avalia(leEstado);
  assert.equal(estado.transcricao, linhas(tabela[2].linhas), 'Enter and Space each played one step');
  const controles = await pagina.avalia(`[...document.querySelectorAll('[data-op]')]
    .map((e) => e.tagName === 'BUTTON' && e.tabIndex >= 0)`);
  assert.equal(controles.length, 11);
  assert.ok(controles.every(Boolean), 'every control is a focusable button');
});

test('the page reported no error', () => {
  assert.deepEqual(pagina.erros, []);
});
