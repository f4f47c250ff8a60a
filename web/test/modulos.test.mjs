// The page's modules on their own, in node: how a stored name is drawn,
// how each field is read, where the functions lie in the module's source
// and what its comments say in Portuguese, the address, and the two tables
// of texts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { partesDoNome, nomeComoTexto } from '../js/bloco.js';
import { cortaNome, leMatricula, leNome, leNota, leRegistro, notaCurta } from '../js/entrada.js';
import { escreveEndereco, leEndereco } from '../js/endereco.js';
import { comentariosDe, funcoesDe, linhasDe, linhasTraduzidas, partesDaLinha } from '../js/fontes.js';
import { FUNCOES } from '../js/estado.js';
import { escreveGuardado, leGuardado } from '../js/guarda.js';
import { GUARDADO_VAZIO } from '../js/loja.js';
import { TABELAS, linguaInicial, tradutor } from '../js/textos.js';

const utf8 = (s) => new TextEncoder().encode(s);
const bytes = (...b) => Uint8Array.from(b);

test('a stored name is drawn as its characters, every other byte as an escape, never U+FFFD', () => {
  const casos = [
    [utf8('Tovel'), 'Tovel'],
    [utf8('é'.repeat(14)), 'é'.repeat(14)],
    [utf8('José 😀'), 'José 😀'],
    [bytes(...utf8('é'.repeat(14)), 0xc3), `${'é'.repeat(14)}\\xC3`], // cut by a C caller
    [bytes(0x41, 0xe2, 0x82), 'A\\xE2\\x82'], // cut inside a three-byte sequence
    [bytes(0xc0, 0x80), '\\xC0\\x80'], // overlong NUL
    [bytes(0xed, 0xa0, 0x80), '\\xED\\xA0\\x80'], // a surrogate
    [bytes(0xf4, 0x90, 0x80, 0x80), '\\xF4\\x90\\x80\\x80'], // past U+10FFFF
    [bytes(0xff, 0x41), '\\xFFA'],
    [bytes(0x41, 0x09, 0x42), 'A\\x09B'], // a control character
    [utf8('a\uFFFDb'), 'a\\xEF\\xBF\\xBDb'], // a stored replacement character
  ];
  for (const [entrada, esperado] of casos) {
    assert.equal(nomeComoTexto(entrada), esperado);
    assert.ok(!nomeComoTexto(entrada).includes('\uFFFD'));
  }
  assert.deepEqual(partesDoNome(bytes(0x41, 0xc3)), [{ texto: 'A', escape: false }, { texto: '\\xC3', escape: true }]);
});

test('each field is read as typed or refused with its reason', () => {
  const casos = [
    [leMatricula, '5', 5], [leMatricula, ' -2147483648 ', -2147483648], [leMatricula, '2147483647', 2147483647],
    [leMatricula, '+7', 7], [leMatricula, '', 'vazio'], [leMatricula, '   ', 'vazio'], [leMatricula, '2.7', 'inteiro'],
    [leMatricula, '1e3', 'inteiro'], [leMatricula, 'abc', 'inteiro'], [leMatricula, '99999999999', 'intervalo'],
    [leMatricula, '2147483648', 'intervalo'], [leMatricula, '-2147483649', 'intervalo'],
    [leNota, '8.5', 8.5], [leNota, '8,5', 8.5], [leNota, '10', 10], [leNota, '-0,25', -0.25], [leNota, '.5', 0.5],
    [leNota, '7.8', Math.fround(7.8)], [leNota, '3e38', Math.fround(3e38)], [leNota, '0', 0],
    [leNota, '', 'vazio'], [leNota, 'abc', 'numero'], [leNota, '8,5,1', 'numero'], [leNota, 'Infinity', 'numero'],
    [leNota, 'NaN', 'numero'], [leNota, '0x10', 'numero'], [leNota, '1e40', 'grande'], [leNota, '-1e39', 'grande'],
    [leNota, '1e-50', 'pequena'],
  ];
  for (const [le, texto, esperado] of casos) {
    const lido = le(texto);
    if (typeof esperado === 'string') assert.equal(lido.erro, esperado, `${le.name}(${JSON.stringify(texto)})`);
    else assert.equal(lido.valor, esperado, `${le.name}(${JSON.stringify(texto)})`);
  }
  assert.equal(leNome('Ana').valor.length, 3);
  assert.equal(leNome('a\0b').erro, 'nul');
  assert.equal(leNome('\uD800').erro, 'malformado');
  assert.equal(leNome('x'.repeat(30)).erro, 'longo');
  assert.deepEqual(leRegistro({ matricula: '5', nome: 'Ana', n1: '9', n2: '', n3: '1' }),
    { erro: 'vazio', campo: 'n2', texto: '', erros: [{ erro: 'vazio', campo: 'n2', texto: '' }] });
  // Every field that refuses is named, in the record's order.
  assert.deepEqual(leRegistro({ matricula: 'x', nome: 'Ana', n1: '9', n2: '8', n3: '' }).erros.map((x) => x.campo),
    ['matricula', 'n3']);
});

test('a long name is cut to 29 bytes at a whole character', () => {
  const casos = [
    ['Ana', 'Ana', false],
    ['x'.repeat(29), 'x'.repeat(29), false],
    ['x'.repeat(30), 'x'.repeat(29), true],
    ['é'.repeat(29), 'é'.repeat(14), true], // 28 bytes: a fifteenth would need 30
    ['e\u0301'.repeat(10), 'e\u0301'.repeat(9), true], // a letter and its combining accent stay together
    ['😀'.repeat(8), '😀'.repeat(7), true],
    ['👍🏽'.repeat(4), '👍🏽'.repeat(3), true], // an emoji with its skin tone
  ];
  for (const [texto, esperado, cortado] of casos) {
    const r = cortaNome(texto);
    assert.deepEqual(r, { texto: esperado, cortado }, texto);
    assert.ok(utf8(r.texto).length <= 29);
  }
});

test('a grade is shown as the shortest decimal its float reads back as', () => {
  assert.deepEqual([7.8, 8.5, 10, 16777217, 0.1].map((x) => notaCurta(Math.fround(x))), ['7.8', '8.5', '10', '16777216', '0.1']);
});

test('every module function is found in DequeEstatico.cpp, refusals on their return 0 lines', () => {
  const texto = readFileSync(join(process.env.DEQUE_SRC, 'DequeEstatico.cpp'), 'utf8');
  const linhas = linhasDe(texto);
  const funcoes = funcoesDe(texto);
  for (const [nome, { recusa }] of Object.entries(FUNCOES)) {
    const f = funcoes.get(nome);
    assert.ok(f, `${nome} not found`);
    assert.match(linhas[f.primeira - 1], new RegExp(`\\b${nome}\\(`));
    assert.match(linhas[f.ultima - 1], /}\s*$/);
    assert.equal(f.recusas.length, recusa ? 1 : 0, nome);
    for (const n of f.recusas) assert.match(linhas[n - 1], /return 0;/);
  }
});

test('the address holds the step, the learner\'s own operations, the line mode or an exercise, and refuses what it cannot hold', () => {
  const estado = {
    passo: 7,
    ops: [{ op: 'insereInicio', campos: { matricula: '5', nome: 'Zé, & 😀=?', n1: '8,5', n2: '1e3', n3: '10' } },
      { op: 'removeFinal' }, { op: 'imprime' }],
    semMemoria: false,
    linhas: false,
    linha: null,
  };
  assert.deepEqual(leEndereco(escreveEndereco(estado)), estado);
  for (const [linhas, linha, fim] of [[true, null, '&linhas'], [true, 3, '&linhas=3']]) {
    const comLinhas = { ...estado, linhas, linha };
    assert.ok(escreveEndereco(comLinhas).endsWith(`&op=imprime${fim}`));
    assert.deepEqual(leEndereco(escreveEndereco(comLinhas)), comLinhas);
  }
  const semMemoria = { ...estado, semMemoria: true, linhas: true, linha: 2 };
  assert.ok(escreveEndereco(semMemoria).startsWith('#passo=7&semmemoria&op=insereInicio,'));
  assert.deepEqual(leEndereco(escreveEndereco(semMemoria)), semMemoria);
  const semLinhas = { semMemoria: false, linhas: false, linha: null };
  assert.deepEqual(leEndereco(''), { passo: 0, ops: [], ...semLinhas });
  assert.deepEqual(leEndereco('#passo=12'), { passo: 12, ops: [], ...semLinhas });
  assert.deepEqual(leEndereco('#passo=0&linhas=1'), { passo: 0, ops: [], semMemoria: false, linhas: true, linha: 1 });
  for (const ruim of ['#passo=x', '#op=imprime', '#passo=1&op=apaga', '#passo=1&op=insereFinal,1', '#outra=1',
    '#passo=1&op=insereFinal,%E0,a,1,1,1', '#passo=3=x', '#linhas', '#passo=1&linhas=0', '#passo=1&linhas=x',
    '#passo=1&linhas&op=imprime', '#passo=1&linhas&linhas', '#passo=1&exercicio=3', '#semmemoria&passo=1', '#passo=1&semmemoria=1',
    '#passo=1&semmemoria&semmemoria', '#passo=1&op=imprime&semmemoria', '#passo=1&linhas&semmemoria']) {
    assert.equal(leEndereco(ruim), null, ruim);
  }
});

test('an exercise\'s address: its seed, then where it stands; a malformed one is refused with what is wrong', () => {
  assert.equal(escreveEndereco({ exercicio: 4294967295 }), '#exercicio=4294967295');
  assert.deepEqual(leEndereco('#exercicio=17'), { exercicio: 17, progresso: null });
  const progresso = { op: 3, placar: 1, foco: null, respostas: [{ inicio: 9, final: 4, qtd: 6, resultado: 1 },
    { inicio: 9, final: 4, qtd: 6, resultado: 1, slot: null }] };
  const endereco = escreveEndereco({ exercicio: 5, progresso });
  assert.equal(endereco, '#exercicio=5&op=3&r=9.4.6.1,9.4.6.1.n&placar=1');
  assert.deepEqual(leEndereco(endereco), { exercicio: 5, progresso });
  const focado = { ...progresso, foco: 'finalLivre', respostas: [...progresso.respostas, { inicio: 0, final: 0, qtd: 10,
    resultado: 0, slot: 7 }], op: 4 };
  assert.deepEqual(leEndereco(escreveEndereco({ exercicio: 5, progresso: focado })), { exercicio: 5, progresso: focado });
  const feito = { op: 16, placar: 16, foco: null, respostas: Array(16).fill({ inicio: 1, final: 1, qtd: 0, resultado: 1 }) };
  assert.deepEqual(leEndereco(escreveEndereco({ exercicio: 5, progresso: feito })), { exercicio: 5, progresso: feito });
  for (const [ruim, recusa] of [['#exercicio=', 'semente'], ['#exercicio=-1', 'semente'], ['#exercicio=4294967296', 'semente'],
    ['#exercicio=3&passo=1', 'forma'], ['#exercicio=3&r=&op=1&placar=0', 'forma'], ['#exercicio=3&op=2&r=&placar=0', 'op'],
    ['#exercicio=3&op=0&r=&placar=0', 'op'], ['#exercicio=3&op=17&r=&placar=0', 'op'],
    ['#exercicio=3&op=2&r=1.2.11.1&placar=0', 'resposta'], ['#exercicio=3&op=2&r=1.2.3&placar=0', 'resposta'],
    ['#exercicio=3&op=2&r=1.2.3.1&placar=2', 'placar'], ['#exercicio=3&op=2&r=1.2.3.1&placar=1&foco=preguica', 'foco']]) {
    assert.equal(leEndereco(ruim).recusa, recusa, ruim);
  }
});

// A storage as the browser's holds strings: `recusa` makes it throw, as a
// full one or one turned off does.
function armazem(inicial = {}, recusa = false) {
  const itens = { ...inicial };
  return {
    itens,
    getItem: (k) => { if (recusa) throw new Error('off'); return itens[k] ?? null; },
    setItem: (k, v) => { if (recusa) throw new Error('full'); itens[k] = String(v); },
  };
}

test('the browser keeps the exercises under way and the history; what does not fit is left out, and storage may be off', () => {
  const guardado = { progresso: { 2024: '#exercicio=2024&op=4&r=0.9.9.1,0.0.10.1,0.0.10.0&placar=3' },
    historico: [{ semente: 7, acertos: 12, total: 16, erros: { conta: 3, finalLivre: 1 } }] };
  const a = armazem();
  escreveGuardado(a, guardado);
  assert.deepEqual(leGuardado(a), guardado, 'read back as written');
  const chave = Object.keys(a.itens)[0];
  const mexido = armazem({ [chave]: JSON.stringify({
    progresso: { ...guardado.progresso, 5: '#exercicio=6&op=1&r=&placar=0', x: '#exercicio=x', 9: 9 },
    historico: [...guardado.historico, { semente: 1, acertos: 17, total: 16, erros: {} },
      { semente: 2, acertos: 1, total: 16, erros: { preguica: 1 } }, { semente: -1, acertos: 0, total: 16, erros: {} }, null],
  }) });
  assert.deepEqual(leGuardado(mexido), guardado, 'another seed\'s address, a score over the total, an unknown kind of mistake');
  for (const ruim of ['{', 'null', '[]', '"texto"', '{"progresso": 3, "historico": {}}']) {
    assert.deepEqual(leGuardado(armazem({ [chave]: ruim })), GUARDADO_VAZIO, ruim);
  }
  assert.deepEqual(leGuardado(null), GUARDADO_VAZIO, 'no storage at all');
  assert.deepEqual(leGuardado(armazem({}, true)), GUARDADO_VAZIO, 'storage that refuses to be read');
  assert.doesNotThrow(() => escreveGuardado(armazem({}, true), guardado), 'nor to be written');
});

test('the two tables of texts hold the same texts, and the language follows the browser\'s', () => {
  const forma = (tabela) => Object.entries(tabela).map(([k, v]) => [k, typeof v, typeof v === 'function' ? v.length : 0]);
  assert.deepEqual(forma(TABELAS.pt), forma(TABELAS.en));
  assert.equal(TABELAS.pt.lang, 'pt-BR');
  assert.equal(TABELAS.en.lang, 'en');
  assert.deepEqual(['pt-BR', 'pt', 'PT-pt', 'en-US', 'es', '', undefined].map(linguaInicial),
    ['pt', 'pt', 'pt', 'en', 'en', 'en', 'en']);
});

test('a comment is found outside literals, and a run of comment lines is one comment', () => {
  assert.deepEqual(partesDaLinha('    int32_t qtd;    // records held'), { codigo: '    int32_t qtd;    ', comentario: 'records held' });
  assert.deepEqual(partesDaLinha('puts("a // b"); // c'), { codigo: 'puts("a // b"); ', comentario: 'c' });
  assert.deepEqual(partesDaLinha("x = '/'; y = \"\\\"//\";"), { codigo: "x = '/'; y = \"\\\"//\";", comentario: null });
  const texto = '// one\n//\n//  two\nint a; // three\n// four\n';
  assert.deepEqual(comentariosDe(texto), [
    { primeira: 1, ultima: 3, texto: 'one\n\n two' },
    { primeira: 4, ultima: 4, texto: 'three' },
    { primeira: 5, ultima: 5, texto: 'four' },
  ]);
  assert.deepEqual(linhasTraduzidas(texto, { 'one\n\n two': 'um\n\n dois', three: 'três' }),
    ['// um', '//', '//  dois', 'int a; // três', '// four']);
});

test('every comment of both source files reads in Portuguese, line for line, the code untouched', () => {
  const traducoes = TABELAS.pt.comentarios;
  const usadas = new Set();
  for (const nome of ['main.cpp', 'DequeEstatico.cpp']) {
    const texto = readFileSync(join(process.env.DEQUE_SRC, nome), 'utf8');
    for (const c of comentariosDe(texto)) {
      const traducao = traducoes[c.texto];
      assert.equal(typeof traducao, 'string', `${nome}:${c.primeira} has no Portuguese: ${JSON.stringify(c.texto)}`);
      assert.equal(traducao.split('\n').length, c.ultima - c.primeira + 1, `${nome}:${c.primeira} keeps its lines`);
      usadas.add(c.texto);
    }
    const originais = linhasDe(texto);
    linhasTraduzidas(texto, traducoes).forEach((linha, i) => {
      assert.equal(partesDaLinha(linha).codigo, partesDaLinha(originais[i]).codigo, `${nome}:${i + 1}`);
    });
  }
  assert.deepEqual(Object.keys(traducoes).filter((k) => !usadas.has(k)), [], 'no translation of a comment gone');
  assert.deepEqual(TABELAS.en.comentarios, {}, 'the files\' own language');
});

test('a text missing from a table is an error, not a blank', () => {
  assert.equal(tradutor('pt')('slot', 3), 'posição 3');
  assert.throws(() => tradutor('en')('nenhum'), /no text "nenhum" in en/);
});
