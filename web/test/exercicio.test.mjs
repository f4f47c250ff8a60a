// The exercises in node, without the module: drawing them from a seed,
// holding an answer to a call and naming what is wrong in it, an
// exercise's course and its score, and the texts that say all that.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { corrige, corrigeParte, MOTIVOS, motivosDe, partesDe, resumo } from '../js/correcao.js';
import * as exercicio from '../js/exercicio.js';
import { escolheSemente, motivoMaisFrequente } from '../js/inclinacao.js';
import { aplica, gerador, geraExercicio, leSemente, OPERACOES, PARADAS, SITUACOES } from '../js/sorteio.js';
import { TABELAS } from '../js/textos.js';

const SEMENTES = Array.from({ length: 300 }, (_, k) => k * 7919 + 1);

test('the generator gives the same numbers for the same seed, and stays in range', () => {
  const serie = (s) => { const g = gerador(s); return Array.from({ length: 8 }, () => g.inteiro(10)); };
  assert.deepEqual(serie(42), serie(42));
  assert.notDeepEqual(serie(42), serie(43));
  const g = gerador(0);
  for (let k = 0; k < 10000; k++) {
    const x = g.real();
    assert.ok(x >= 0 && x < 1);
  }
});

test('the same seed gives the same exercise, and a handed-out seed keeps its exercise', () => {
  for (const s of SEMENTES.slice(0, 20)) assert.deepEqual(geraExercicio(s), geraExercicio(s));
  assert.notDeepEqual(geraExercicio(1).operacoes, geraExercicio(2).operacoes);
  // A seed handed out once must give the same exercise in every later
  // version of the page: this one is pinned.
  const e = geraExercicio(2024);
  assert.deepEqual([e.primeiro, e.inicio, e.qtd, e.operacoes.map((o) => o.op)], PINADO);
});
// Read once from the generator and kept: changing the generator breaks
// every link a teacher has handed out. (Read again when exercises grew to
// sixteen operations that ask every part.)
const PINADO = ['cheio', 1, 8, ['insereInicio', 'insereFinal', 'insereFinal', 'removeFinal', 'removeInicio', 'removeFinal',
  'removeFinal', 'removeFinal', 'removeInicio', 'removeFinal', 'removeInicio', 'removeFinal', 'removeInicio', 'consultaInicio',
  'insereInicio', 'insereFinal']];

test('over 2,000 seeds, every exercise steps a marker 0 -> 9 and 9 -> 0, refuses full and empty, and leaves the counters alone a quarter of the time at most', () => {
  const vistas = new Set();
  const inicios = new Set();
  const ops = new Set();
  let consultas = 0;
  for (let s = 0; s < 2000; s++) {
    const e = geraExercicio(s);
    assert.equal(e.operacoes.length, OPERACOES);
    const passa = (m, de, para) => e.operacoes.some((o) => o.modelo.antes[m] === de && o.modelo.depois[m] === para);
    assert.ok(passa('inicio', 0, 9) || passa('final', 0, 9), `seed ${s}: a marker steps from 0 back to 9`);
    assert.ok(passa('inicio', 9, 0) || passa('final', 9, 0), `seed ${s}: a marker steps from 9 on to 0`);
    const recusas = e.operacoes.filter((o) => o.modelo.resultado === 0);
    assert.ok(recusas.some((o) => o.modelo.antes.qtd === 10), `seed ${s}: a full deque refuses`);
    assert.ok(recusas.some((o) => o.modelo.antes.qtd === 0), `seed ${s}: an empty deque refuses`);
    const paradas = e.operacoes.filter((o) => o.op.startsWith('consulta') || o.modelo.resultado === 0);
    assert.ok(paradas.length <= OPERACOES / 4, `seed ${s}: ${paradas.length} consultations and refusals`);
    e.operacoes.flatMap((o) => o.situacoes).forEach((x) => vistas.add(x));
    inicios.add(e.inicio);
    e.operacoes.forEach((o) => ops.add(o.op));
    consultas += e.operacoes.filter((o) => o.op.startsWith('consulta') && o.modelo.resultado === 1).length;
    // The start the preparation reaches, and each operation from where the
    // one before left the deque.
    let estado = { inicio: e.inicio, final: (e.inicio + e.qtd) % 10, qtd: e.qtd };
    for (const o of e.operacoes) {
      assert.deepEqual(o.modelo.antes, estado);
      estado = o.modelo.depois;
    }
    assert.equal(e.preparo.filter((p) => p.op === 'insereFinal').length, e.inicio + e.qtd);
    for (const o of [...e.preparo, ...e.operacoes]) assert.equal(Boolean(o.campos), o.op.startsWith('insere'));
  }
  assert.equal(PARADAS, OPERACOES / 4);
  assert.deepEqual([...vistas].sort(), [...SITUACOES].sort());
  assert.equal(inicios.size, 10, 'every slot is a start');
  assert.equal(ops.size, 6, 'every end operation comes up');
  assert.ok(consultas > 0, 'consultations that read a slot come up');
});

test('the model\'s situations: the wraps, filling, emptying and the refusals', () => {
  const casos = [
    [{ inicio: 0, final: 3, qtd: 3 }, 'insereInicio', { inicio: 9, final: 3, qtd: 4 }, 1, ['voltaInicio']],
    [{ inicio: 4, final: 9, qtd: 5 }, 'insereFinal', { inicio: 4, final: 0, qtd: 6 }, 1, ['voltaFim']],
    [{ inicio: 9, final: 1, qtd: 2 }, 'removeInicio', { inicio: 0, final: 1, qtd: 1 }, 1, ['voltaFim']],
    [{ inicio: 8, final: 0, qtd: 2 }, 'removeFinal', { inicio: 8, final: 9, qtd: 1 }, 1, ['voltaInicio']],
    [{ inicio: 8, final: 0, qtd: 2 }, 'consultaFinal', { inicio: 8, final: 0, qtd: 2 }, 1, [], 9],
    [{ inicio: 8, final: 0, qtd: 2 }, 'consultaInicio', { inicio: 8, final: 0, qtd: 2 }, 1, [], 8],
    [{ inicio: 3, final: 2, qtd: 9 }, 'insereFinal', { inicio: 3, final: 3, qtd: 10 }, 1, ['enche']],
    [{ inicio: 3, final: 3, qtd: 10 }, 'insereInicio', { inicio: 3, final: 3, qtd: 10 }, 0, ['recusaCheio']],
    [{ inicio: 5, final: 6, qtd: 1 }, 'removeFinal', { inicio: 5, final: 5, qtd: 0 }, 1, ['esvazia']],
    [{ inicio: 5, final: 5, qtd: 0 }, 'consultaInicio', { inicio: 5, final: 5, qtd: 0 }, 0, ['recusaVazio'], null],
  ];
  for (const [antes, op, depois, resultado, situacoes, slot] of casos) {
    assert.deepEqual(aplica(antes, op), { depois, resultado, situacoes, ...(slot === undefined ? {} : { slot }) },
      `${op} from ${JSON.stringify(antes)}`);
  }
});

test('a seed in the address is a whole number from 0 to 2^32 - 1', () => {
  assert.deepEqual(['0', '42', '4294967295', '0042'].map(leSemente), [0, 42, 4294967295, 42]);
  for (const ruim of ['', '-1', '4294967296', '1e3', '1.5', 'abc', ' 7', '12345678901']) assert.equal(leSemente(ruim), null, ruim);
});

// [operation, counters before, counters after and result, the answer's
// part, what was said, the reason expected]
const A = (inicio, final, qtd) => ({ inicio, final, qtd });
const R = (inicio, final, qtd, resultado, slot) => ({ inicio, final, qtd, resultado, slot });
const ERROS = [
  ['insereFinal', A(3, 7, 4), R(3, 8, 5, 1), 'final', 7, 'finalLivre'],
  ['insereFinal', A(5, 9, 4), R(5, 0, 5, 1), 'final', 9, 'noveParaZero'],
  ['insereFinal', A(3, 7, 4), R(3, 8, 5, 1), 'inicio', 4, 'fica'],
  ['insereFinal', A(3, 7, 4), R(3, 8, 5, 1), 'final', 9, 'passo'],
  ['insereFinal', A(3, 7, 4), R(3, 8, 5, 1), 'qtd', 4, 'conta'],
  ['insereFinal', A(3, 7, 4), R(3, 8, 5, 1), 'resultado', 0, 'aceita'],
  ['insereInicio', A(0, 3, 3), R(9, 3, 4, 1), 'inicio', 0, 'zeroParaNove'],
  ['insereInicio', A(0, 3, 3), R(9, 3, 4, 1), 'inicio', 1, 'zeroParaNove'],
  ['insereInicio', A(5, 8, 3), R(4, 8, 4, 1), 'inicio', 5, 'inicioRecuaAntes'],
  ['insereInicio', A(5, 8, 3), R(4, 8, 4, 1), 'inicio', 6, 'passo'],
  ['insereInicio', A(5, 8, 3), R(4, 8, 4, 1), 'final', 9, 'nadaDesloca'],
  ['insereInicio', A(5, 8, 3), R(4, 8, 4, 1), 'final', 5, 'fica'],
  ['removeInicio', A(5, 8, 3), R(6, 8, 2, 1), 'inicio', 5, 'bytesFicam'],
  ['removeInicio', A(5, 8, 3), R(6, 8, 2, 1), 'final', 7, 'bytesFicam'],
  ['removeInicio', A(9, 2, 3), R(0, 2, 2, 1), 'inicio', 9, 'noveParaZero'],
  ['removeFinal', A(5, 8, 3), R(5, 7, 2, 1), 'final', 8, 'bytesFicam'],
  ['removeFinal', A(5, 8, 3), R(5, 7, 2, 1), 'final', 6, 'finalLivre'],
  ['removeFinal', A(8, 0, 2), R(8, 9, 1, 1), 'final', 0, 'zeroParaNove'],
  ['insereFinal', A(4, 4, 10), R(4, 4, 10, 0), 'final', 5, 'recusaNadaMuda'],
  ['insereFinal', A(4, 4, 10), R(4, 4, 10, 0), 'resultado', 1, 'recusaCheio'],
  ['removeInicio', A(6, 6, 0), R(6, 6, 0, 0), 'inicio', 7, 'recusaNadaMuda'],
  ['removeInicio', A(6, 6, 0), R(6, 6, 0, 0), 'resultado', 1, 'recusaVazio'],
  ['consultaInicio', A(2, 5, 3), R(2, 5, 3, 1, 2), 'qtd', 2, 'consultaCopia'],
  ['consultaInicio', A(2, 5, 3), R(2, 5, 3, 1, 2), 'inicio', 3, 'consultaCopia'],
  ['insereFinal', A(6, 6, 0), R(6, 7, 1, 1), 'resultado', 0, 'iguaisQtd'],
  ['removeInicio', A(3, 3, 10), R(4, 3, 9, 1), 'resultado', 0, 'iguaisQtd'],
  ['insereFinal', A(3, 2, 9), R(3, 3, 10, 1), 'qtd', 0, 'iguaisQtd'],
  ['insereFinal', A(3, 2, 9), R(3, 3, 10, 1), 'final', 2, 'finalLivre'],
  ['insereFinal', A(3, 2, 9), R(3, 3, 10, 1), 'final', 4, 'iguaisQtd'],
  ['consultaFinal', A(2, 5, 3), R(2, 5, 3, 1, 4), 'slot', 5, 'finalLivre'],
  ['consultaFinal', A(2, 5, 3), R(2, 5, 3, 1, 4), 'slot', 3, 'finalLivre'],
  ['consultaFinal', A(7, 0, 3), R(7, 0, 3, 1, 9), 'slot', 0, 'finalLivre'],
  ['consultaFinal', A(7, 0, 3), R(7, 0, 3, 1, 9), 'slot', 1, 'zeroParaNove'],
  ['consultaInicio', A(2, 5, 3), R(2, 5, 3, 1, 2), 'slot', 3, 'leInicio'],
  ['consultaFinal', A(4, 4, 0), R(4, 4, 0, 0, null), 'slot', 4, 'recusaVazio'],
];

test('each kind of wrong answer is named with its reason, and every reason has its text in both languages', () => {
  for (const [op, antes, real, parte, dado, motivo] of ERROS) {
    const c = corrigeParte(parte, dado, { op, antes, real });
    assert.equal(c.acertou, false);
    assert.equal(c.motivo, motivo, `${op} from ${JSON.stringify(antes)}, ${parte} said ${dado}`);
    for (const [lingua, tabela] of Object.entries(TABELAS)) {
      const texto = tabela[`motivo.${motivo}`](c);
      assert.ok(typeof texto === 'string' && texto.length > 20 && !/undefined|NaN|null/.test(texto),
        `${lingua} ${motivo}: ${texto}`);
      assert.ok(tabela[`nomeMotivo.${motivo}`], `${lingua} names ${motivo}`);
    }
  }
  assert.deepEqual([...new Set(ERROS.map((e) => e[5]))].sort(), [...MOTIVOS].sort(), 'every reason is reached');
  const certo = corrigeParte('slot', null, { op: 'consultaFinal', antes: A(4, 4, 0), real: R(4, 4, 0, 0, null) });
  assert.equal(certo.acertou, true, 'a refused consultation reads no slot');
});

test('the parts asked of each call', () => {
  assert.deepEqual(partesDe('insereInicio_Deque'), ['inicio', 'resultado', 'qtd']);
  assert.deepEqual(partesDe('removeFinal'), ['final', 'resultado', 'qtd']);
  assert.deepEqual(partesDe('consultaFinal_Deque'), ['resultado', 'qtd', 'slot']);
  for (const f of ['imprime_Deque', 'tamanho_Deque', 'Deque_cheio', 'cria_Deque']) assert.deepEqual(partesDe(f), []);
});

test('a whole answer: right, or each wrong part with its reason once', () => {
  const chamada = { op: 'insereInicio', antes: A(0, 3, 3), real: R(9, 3, 4, 1) };
  assert.equal(corrige({ inicio: 9, final: 3, qtd: 4, resultado: 1 }, chamada).acertou, true);
  const errada = corrige({ inicio: 0, final: 4, qtd: 3, resultado: 1 }, chamada);
  assert.equal(errada.acertou, false);
  assert.deepEqual(errada.partes.map((p) => [p.parte, p.acertou, p.motivo]),
    [['inicio', false, 'zeroParaNove'], ['final', false, 'nadaDesloca'], ['qtd', false, 'conta'], ['resultado', true, null]]);
  assert.deepEqual(motivosDe(errada), ['zeroParaNove', 'nadaDesloca', 'conta']);
  const recusada = corrige({ inicio: 5, final: 6, qtd: 11, resultado: 1 },
    { op: 'insereFinal', antes: A(5, 5, 10), real: R(5, 5, 10, 0) });
  assert.deepEqual(motivosDe(recusada), ['recusaNadaMuda', 'recusaCheio'], 'the same reason counts once');
  assert.deepEqual(resumo([errada, recusada, errada]), [{ motivo: 'zeroParaNove', vezes: 2 }, { motivo: 'nadaDesloca', vezes: 2 },
    { motivo: 'conta', vezes: 2 }, { motivo: 'recusaNadaMuda', vezes: 1 }, { motivo: 'recusaCheio', vezes: 1 }]);
});

// An exercise answered from the model: `erra(k, certa)` gives the answer to
// operation k. The model stands in for the module here; the runner's test
// holds it to the module.
const certaDe = ({ op, modelo }) => ({ ...modelo.depois, resultado: modelo.resultado,
  ...(op.startsWith('consulta') ? { slot: modelo.slot } : {}) });
function faz(semente, erra = (k, certa) => certa) {
  let ex = exercicio.abreResposta(exercicio.comeca(semente));
  const e = ex.exercicio;
  for (let k = 0; k < OPERACOES; k++) {
    assert.deepEqual(exercicio.tarefa(ex), e.operacoes[k]);
    const { modelo, op } = e.operacoes[k];
    const dada = erra(k, certaDe(e.operacoes[k]));
    assert.equal(exercicio.falta(ex), 'inicio', 'every part starts unsaid');
    for (const m of ['inicio', 'final']) ex = exercicio.poe(exercicio.marca(ex, m), dada[m]);
    ex = exercicio.escreveQtd(ex, String(dada.qtd));
    ex = exercicio.escolheResultado(ex, dada.resultado);
    if (op.startsWith('consulta')) {
      assert.equal(exercicio.falta(ex), 'slot', 'a consultation asks the slot it reads');
      ex = dada.slot === null ? exercicio.nenhumaLida(ex) : exercicio.poe(exercicio.marca(ex, 'slot'), dada.slot);
    }
    assert.equal(exercicio.falta(ex), null);
    ex = exercicio.confirma(ex, { antes: modelo.antes, depois: modelo.depois, resultado: modelo.resultado, lido: modelo.slot });
    assert.equal(exercicio.respondendo(ex), false);
    assert.equal(exercicio.falta(ex), 'semTarefa', 'confirmed once');
    ex = exercicio.segue(ex);
  }
  assert.equal(exercicio.terminou(ex), true);
  assert.equal(exercicio.tarefa(ex), null);
  return ex;
}

test('a learner who answers "nothing moves" to everything scores under half, even with every result and slot right', () => {
  for (let s = 0; s < 2000; s++) {
    const e = geraExercicio(s);
    const ex = faz(s, (k, certa) => ({ ...certa, ...e.operacoes[k].modelo.antes }));
    assert.ok(exercicio.acertos(ex) < OPERACOES / 2, `seed ${s}: ${exercicio.placar(ex)}`);
  }
});

test('an exercise answered right scores N/N with nothing to sum up; answered wrong, its mistakes by kind', () => {
  for (const s of SEMENTES.slice(0, 30)) {
    const ex = faz(s);
    assert.equal(exercicio.placar(ex), `${OPERACOES}/${OPERACOES}`);
    assert.deepEqual(exercicio.resumoDe(ex), []);
  }
  // Every answer with qtd one too many: each counted as its reason says.
  const ex = faz(7, (k, certa) => ({ ...certa, qtd: Math.min(10, certa.qtd + 1) }));
  assert.ok(ex.correcoes.every((c) => !c.acertou || c.resposta.qtd === 10));
  const n = ex.correcoes.filter((c) => !c.acertou).length;
  assert.equal(exercicio.placar(ex), `${OPERACOES - n}/${OPERACOES}`);
  assert.equal(exercicio.resumoDe(ex).reduce((a, r) => a + r.vezes, 0), n);
});

test('the answer\'s controls: a marker is picked then placed, qtd is read as typed', () => {
  let ex = exercicio.abreResposta(exercicio.comeca(3));
  assert.deepEqual(ex.resposta, { inicio: null, final: null, qtd: '', resultado: null, slot: null }, 'nothing said yet');
  ex = exercicio.poe(exercicio.marca(ex, 'inicio'), 2);
  assert.equal(exercicio.poe(ex, 7), ex, 'no marker picked: a slot places nothing');
  ex = exercicio.marca(ex, 'final');
  assert.equal(exercicio.marca(ex, 'final').marcando, null, 'picking it again puts it down');
  ex = exercicio.poe(ex, 7);
  assert.deepEqual([ex.resposta.final, ex.marcando], [7, null]);
  for (const [texto, falta] of [['', 'qtd-vazio'], ['11', 'qtd-intervalo'], ['-1', 'qtd-inteiro'], ['2.5', 'qtd-inteiro'],
    [' 4 ', 'resultado']]) {
    assert.equal(exercicio.falta(exercicio.escreveQtd(ex, texto)), falta, JSON.stringify(texto));
  }
  for (const [lingua, tabela] of Object.entries(TABELAS)) {
    for (const f of ['semTarefa', 'inicio', 'final', 'resultado', 'slot', 'qtd-vazio', 'qtd-inteiro', 'qtd-intervalo']) {
      assert.ok(tabela.falta(f), `${lingua} ${f}`);
    }
  }
});

test('the next exercise leans toward the most frequent mistake, and its seed alone gives the same exercise', () => {
  const candidatas = Array.from({ length: 24 }, (_, k) => k * 31 + 5);
  assert.deepEqual(escolheSemente([], candidatas), { semente: candidatas[0], foco: null }, 'no mistake yet: no leaning');
  const historico = [{ semente: 1, acertos: 3, total: 16, erros: { finalLivre: 2, conta: 1 } },
    { semente: 2, acertos: 9, total: 16, erros: { conta: 2, leInicio: 1 } }];
  assert.equal(motivoMaisFrequente(historico), 'conta');
  assert.equal(motivoMaisFrequente([{ erros: { leInicio: 4 } }]), 'leInicio');
  // Toward reading the first record: the exercise picked reads it, when one
  // of the candidates does.
  const le = (s) => geraExercicio(s).operacoes.some((o) => o.op === 'consultaInicio' && o.modelo.resultado === 1);
  const { semente, foco } = escolheSemente([{ erros: { leInicio: 4 } }], candidatas);
  assert.equal(foco, 'leInicio');
  assert.ok(candidatas.includes(semente) && le(semente) === candidatas.some(le));
  assert.deepEqual(escolheSemente([{ erros: { leInicio: 4 } }], candidatas), { semente, foco }, 'the same choice again');
  const ex = faz(semente, (k, certa) => ({ ...certa, qtd: Math.min(10, certa.qtd + 1) }));
  assert.deepEqual(exercicio.entradaDoHistorico(ex), { semente, acertos: exercicio.acertos(ex), total: OPERACOES,
    erros: Object.fromEntries(exercicio.resumoDe(ex).map((r) => [r.motivo, r.vezes])) }, 'the history keeps the seed');
});
