// The page's own code, placed in the page ahead of the module's script. It
// calls the module's operations, reads the deque's block in the module's
// memory to draw the ring, and shows what the C code printed.
'use strict';

// The roster and the script of the demonstration program, step by step:
// each step is one row of the program's trace, and prints what the program
// prints at that point.
const turma = [
  { matricula: 2, nome: 'Tovel', notas: [9.5, 7.8, 8.5] },
  { matricula: 4, nome: 'Mursilo', notas: [7.5, 8.7, 6.8] },
  { matricula: 1, nome: 'Quelma', notas: [9.7, 6.7, 8.4] },
  { matricula: 3, nome: 'Oru', notas: [5.7, 6.1, 7.4] },
];

let api = null;       // the module's functions, once it has started
let campo = null;     // where the fields lie, as the C side says
let dq = 0;           // the handle: the deque's block in the module's memory
let al = 0;           // the record that consultations copy into
let escritos = new Set(); // slots an insertion has written since the deque was made
let feitos = 0;       // steps of the script played so far

function roteiro() {
  const passos = [
    { texto: 'cria_Deque: a new, empty deque', faz: () => [novo_Deque()] },
    { texto: 'the first size line', faz: () => [tamanho()] },
  ];
  const passe = (n) => turma.forEach((registro, i) => {
    const inicio = i % 2 === 0;
    passos.push({
      texto: `pass ${n}, i = ${i}: insert ${registro.nome} (${registro.matricula}) at the ${inicio ? 'start' : 'end'}, ` +
        `then consult the ${inicio ? 'start' : 'end'}`,
      faz: () => {
        const chamadas = [insere(inicio, registro), consulta(inicio)];
        api.imprimeConsulta(al);
        return chamadas;
      },
    });
  });
  const listagem = { texto: 'list the deque, then the size line', faz: () => [lista(), tamanho()] };
  passe(1);
  passos.push(listagem);
  passos.push({ texto: 'remove at the start, twice', faz: () => [remove(true), remove(true)] });
  passos.push(listagem);
  passe(2);
  passos.push(listagem);
  passos.push({ texto: 'remove at the end, twice', faz: () => [remove(false), remove(false)] });
  passos.push(listagem);
  return passos;
}
const passos = roteiro();

// --- The module's memory ---------------------------------------------------

function contador(deslocamento) { return HEAP32[(dq + deslocamento) >> 2]; }

function estado() {
  return { inicio: contador(campo.inicio), final: contador(campo.final), qtd: contador(campo.qtd) };
}

const utf8 = new TextDecoder();

// The record in slot i, read straight from the block: a name fills at most
// its 30 bytes, with or without a terminator.
function slot(i) {
  const base = dq + campo.dados + i * campo.aluno;
  const nome = base + campo.nome;
  let fim = nome;
  while (fim < nome + campo.tamanhoNome && HEAPU8[fim] !== 0) fim++;
  return {
    matricula: HEAP32[(base + campo.matricula) >> 2],
    nome: utf8.decode(HEAPU8.slice(nome, fim)),
  };
}

// Slots from the start to the end of the deque.
function ocupados() {
  const { inicio, qtd } = estado();
  return Array.from({ length: qtd }, (_, n) => (inicio + n) % campo.capacidade);
}

// --- The operations, each described as it went -----------------------------

function novo_Deque() {
  if (dq !== 0) api.libera(dq);
  dq = api.cria();
  escritos = new Set();
  return { chamada: 'cria_Deque', resultado: dq === 0 ? 'null' : 'a new handle',
           texto: dq === 0 ? 'the allocation failed' : 'an empty deque: inicio = final = 0, qtd = 0' };
}

function insere(noInicio, registro) {
  const antes = estado();
  const nome = noInicio ? 'insereInicio_Deque' : 'insereFinal_Deque';
  const r = api.insere(dq, noInicio ? 1 : 0, registro.matricula, registro.nome, ...registro.notas);
  if (r !== 1) {
    return { chamada: nome, resultado: r, texto: `the deque is full (qtd is ${antes.qtd}), so nothing changed` };
  }
  const depois = estado();
  const onde = noInicio ? depois.inicio : antes.final;
  escritos.add(onde);
  return {
    chamada: nome, resultado: r,
    texto: noInicio
      ? `inicio stepped back from slot ${antes.inicio} to slot ${onde}${antes.inicio === 0 ? ' (wrapping past slot 0)' : ''}, ` +
        `and the record was copied there`
      : `the record was copied into slot ${onde}, and final stepped on to slot ${depois.final}` +
        `${depois.final === 0 ? ' (wrapping past slot 9)' : ''}`,
  };
}

function remove(noInicio) {
  const antes = estado();
  const nome = noInicio ? 'removeInicio_Deque' : 'removeFinal_Deque';
  const r = noInicio ? api.removeInicio(dq) : api.removeFinal(dq);
  if (r !== 1) {
    return { chamada: nome, resultado: r, texto: 'the deque is empty (qtd is 0), so there is nothing to remove; nothing changed' };
  }
  const depois = estado();
  const velho = noInicio ? antes.inicio : depois.final;
  return {
    chamada: nome, resultado: r,
    texto: (noInicio ? `inicio stepped on from slot ${antes.inicio} to slot ${depois.inicio}`
      : `final stepped back from slot ${antes.final} to slot ${depois.final}`) +
      `; slot ${velho} still holds its old bytes`,
  };
}

// The size line, as the program prints it.
function tamanho() {
  const n = api.tamanho(dq);
  api.imprimeTamanho(dq);
  return { chamada: 'tamanho_Deque', resultado: n, texto: 'the size line shows it' };
}

function lista() {
  const { inicio, qtd } = estado();
  api.imprime(dq);
  return {
    chamada: 'imprime_Deque', resultado: 'nothing',
    texto: qtd === 0 ? 'the deque is empty, so it printed nothing'
      : `it printed ${qtd} record(s), from slot ${inicio} onwards in deque order`,
  };
}

function consulta(noInicio) {
  const nome = noInicio ? 'consultaInicio_Deque' : 'consultaFinal_Deque';
  const r = noInicio ? api.consultaInicio(dq, al) : api.consultaFinal(dq, al);
  if (r !== 1) {
    return { chamada: nome, resultado: r, texto: 'the deque is empty (qtd is 0), so there is no record to copy; your record is unchanged' };
  }
  const { inicio, final } = estado();
  const onde = noInicio ? inicio : (final + campo.capacidade - 1) % campo.capacidade;
  return { chamada: nome, resultado: r, texto: `copied slot ${onde} out: matricula ${HEAP32[(al + campo.matricula) >> 2]}` };
}

// --- Drawing -----------------------------------------------------------------

function desenha() {
  const { inicio, final, qtd } = estado();
  const dentro = new Set(ocupados());
  const registros = Array.from({ length: campo.capacidade }, (_, i) => slot(i));
  const anel = document.getElementById('anel');
  registros.forEach((registro, i) => {
    const el = anel.querySelector(`[data-slot="${i}"]`);
    const escrito = escritos.has(i);
    el.dataset.matricula = escrito ? String(registro.matricula) : '';
    el.toggleAttribute('data-ocupado', dentro.has(i));
    el.toggleAttribute('data-antigo', escrito && !dentro.has(i));
    el.querySelector('.matricula').textContent = escrito ? String(registro.matricula) : '';
    el.querySelector('.nome').textContent = escrito ? registro.nome : '';
  });
  for (const [marca, onde] of [['inicio', inicio], ['final', final]]) {
    const el = anel.querySelector(`[data-${marca}]`);
    el.dataset[marca] = String(onde);
    anel.querySelector(`[data-slot="${onde}"]`).append(el);
  }
  document.getElementById('qtd').value = String(qtd);

  const descreve = (i) => `slot ${i} (matricula ${registros[i].matricula})`;
  const ordem = [...dentro].map(descreve);
  const velhos = [...escritos].filter((i) => !dentro.has(i)).sort((a, b) => a - b).map(descreve);
  document.getElementById('estado').textContent =
    `qtd = ${qtd}, inicio = ${inicio}, final = ${final}` +
    (inicio === final ? (qtd === 0 ? ' (equal: the deque is empty)' : ' (equal: the deque is full)') : '') + '. ' +
    (ordem.length ? `From start to end: ${ordem.join(', ')}.` : 'No records.') +
    (velhos.length ? ` Old bytes left in ${velhos.join(', ')}.` : '');

  const proximo = passos[feitos];
  document.getElementById('passo-atual').textContent = proximo
    ? `Step ${feitos + 1} of ${passos.length}: ${proximo.texto}.`
    : `The script has run to its end (${passos.length} steps); the transcript is the program's whole output.`;
  document.querySelector('[data-op="passo"]').disabled = !proximo;
  document.querySelector('[data-op="tudo"]').disabled = !proximo;
  document.querySelector('[data-op="volta"]').disabled = feitos <= 1;
}

function relata(chamadas) {
  const el = document.getElementById('resultado');
  el.textContent = chamadas.map((c) => `${c.chamada} returned ${c.resultado}: ${c.texto}.`).join(' ');
  el.className = chamadas.some((c) => c.resultado === 0) ? 'recusa' : 'feito';
}

const transcricao = () => document.getElementById('transcricao');

function escreve(linha) {
  const el = transcricao();
  el.textContent += linha + '\n';
  el.scrollTop = el.scrollHeight;
}

// --- Driving -----------------------------------------------------------------

function joga_Passo() {
  const chamadas = passos[feitos].faz();
  feitos++;
  return chamadas;
}

// Back one step: the deque cannot run backwards, so the script is played
// again from a fresh deque up to the step before.
function volta() {
  const alvo = feitos - 1;
  transcricao().textContent = '';
  feitos = 0;
  let chamadas = [];
  while (feitos < alvo) chamadas = joga_Passo();
  return chamadas;
}

// A learner's consultation prints its line only when there is a record to
// show; the script, like the program, prints it whatever the result.
function consulta_Mostrada(noInicio) {
  const chamada = consulta(noInicio);
  if (chamada.resultado === 1) api.imprimeConsulta(al);
  return chamada;
}

function registro_Do_Formulario() {
  const numero = (id) => Number(document.getElementById(id).value);
  return {
    matricula: Math.trunc(numero('matricula')) | 0,
    nome: document.getElementById('nome').value,
    notas: [numero('n1'), numero('n2'), numero('n3')],
  };
}

const operacoes = {
  passo: () => joga_Passo(),
  tudo: () => { let c = []; while (feitos < passos.length) c = joga_Passo(); return c; },
  volta: () => volta(),
  insereInicio: () => [insere(true, registro_Do_Formulario())],
  insereFinal: () => [insere(false, registro_Do_Formulario())],
  removeInicio: () => [remove(true)],
  removeFinal: () => [remove(false)],
  consultaInicio: () => [consulta_Mostrada(true)],
  consultaFinal: () => [consulta_Mostrada(false)],
  imprime: () => [lista()],
  novo: () => { transcricao().textContent = ''; feitos = 0; return joga_Passo(); },
};

function monta_Anel() {
  const anel = document.getElementById('anel');
  for (let i = 0; i < campo.capacidade; i++) {
    const el = document.createElement('div');
    el.className = 'slot';
    el.style.setProperty('--i', String(i));
    el.dataset.slot = String(i);
    el.dataset.matricula = '';
    el.innerHTML = `<span class="numero">slot ${i}</span><span class="matricula"></span><span class="nome"></span>`;
    anel.append(el);
  }
  for (const marca of ['inicio', 'final']) {
    const el = document.createElement('span');
    el.className = 'marcador';
    el.dataset[marca] = '0';
    el.textContent = marca;
    anel.append(el);
  }
}

function inicia() {
  api = {
    cria: cwrap('cria_Deque', 'number', []),
    libera: cwrap('libera_Deque', null, ['number']),
    tamanho: cwrap('tamanho_Deque', 'number', ['number']),
    removeInicio: cwrap('removeInicio_Deque', 'number', ['number']),
    removeFinal: cwrap('removeFinal_Deque', 'number', ['number']),
    consultaInicio: cwrap('consultaInicio_Deque', 'number', ['number', 'number']),
    consultaFinal: cwrap('consultaFinal_Deque', 'number', ['number', 'number']),
    imprime: cwrap('imprime_Deque', null, ['number']),
    insere: cwrap('web_insere', 'number', ['number', 'number', 'number', 'string', 'number', 'number', 'number']),
    imprimeTamanho: cwrap('web_imprime_Tamanho', null, ['number']),
    imprimeConsulta: cwrap('web_imprime_Consulta', null, ['number']),
  };
  const layout = cwrap('web_layout', 'number', ['number']);
  const nomes = ['inicio', 'final', 'qtd', 'dados', 'aluno', 'matricula', 'nome', 'tamanhoNome', 'capacidade'];
  campo = Object.fromEntries(nomes.map((nome, i) => [nome, layout(i)]));
  al = _malloc(campo.aluno);

  monta_Anel();
  for (const botao of document.querySelectorAll('[data-op]')) {
    botao.addEventListener('click', () => {
      relata(operacoes[botao.dataset.op]());
      desenha();
    });
  }
  relata(operacoes.novo());
  desenha();
  document.body.dataset.pronto = '';
}

// The module's script picks this object up: what the C code prints goes to
// the transcript, and the page starts once the module has.
var Module = { print: escreve, onRuntimeInitialized: inicia };
