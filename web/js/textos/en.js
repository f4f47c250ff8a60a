// Every text of the page in English. C names (inicio, insereFinal_Deque,
// ...) stay as they are in the code. `name` marks code in static texts.
const motivos = {
  vazio: (c) => `${c} is empty`,
  inteiro: (c, t) => `${c} "${t}" is not a whole number`,
  intervalo: (c, t) => `${c} ${t} lies outside -2147483648 to 2147483647, what its 32-bit int holds`,
  numero: (c, t) => `${c} "${t}" is not a number; write it with a decimal point or comma, such as 8.5 or 8,5`,
  grande: (c, t) => `${c} ${t} is too large for a 32-bit float: it would become infinity`,
  pequena: (c, t) => `${c} ${t} is too small for a 32-bit float: it would become 0`,
  malformado: (c) => `${c} holds a broken character`,
  nul: (c) => `${c} holds a NUL character, which would end it early`,
  longo: (c) => `${c} is longer than 29 bytes`,
};

const recusa = {
  cheio: (f) => `${f} returned 0: the deque is full (qtd is 10), so nothing changed.`,
  vazio: (f) => (f.startsWith('consulta')
    ? `${f} returned 0: the deque is empty, so there is no record to copy; al is unchanged.`
    : `${f} returned 0: the deque is empty (qtd is 0), so there is nothing to remove; nothing changed.`),
};

const explica = {
  cria_Deque: (x) => (x.resultado === 0 ? 'cria_Deque returned null: the allocation failed.'
    : 'cria_Deque returned a pointer to a new, empty deque: inicio = final = 0, qtd = 0.'),
  libera_Deque: () => 'libera_Deque released the block; the ring shows it as it was just before.',
  tamanho_Deque: (x) => (x.propria ? `tamanho_Deque returned ${x.resultado}: the deque holds ${x.resultado} ` +
    `record${x.resultado === 1 ? '' : 's'}.` : `tamanho_Deque returned ${x.resultado}; the size line shows it.`),
  Deque_cheio: (x) => (x.resultado === 1 ? 'Deque_cheio returned 1: qtd is 10, the deque is full.'
    : `Deque_cheio returned 0: qtd is ${x.qtd}, not 10.`),
  Deque_vazia: (x) => (x.resultado === 1 ? 'Deque_vazia returned 1: qtd is 0, the deque is empty.'
    : `Deque_vazia returned 0: qtd is ${x.qtd}, not 0.`),
  imprime_Deque: (x) => (x.qtd === 0 ? 'imprime_Deque printed nothing: the deque is empty.'
    : `imprime_Deque printed ${x.qtd} record${x.qtd === 1 ? '' : 's'}, from slot ${x.inicio} on, in deque order.`),
  insereInicio_Deque: (x) => `insereInicio_Deque returned 1: inicio stepped back from slot ${x.de} to slot ${x.para}` +
    `${x.volta ? ' (wrapping past slot 0)' : ''}, and the record was copied there.`,
  insereFinal_Deque: (x) => `insereFinal_Deque returned 1: the record was copied into slot ${x.slot}, and final ` +
    `stepped on to slot ${x.para}${x.volta ? ' (wrapping past slot 9)' : ''}.`,
  removeInicio_Deque: (x) => `removeInicio_Deque returned 1: inicio stepped on from slot ${x.de} to slot ${x.para}` +
    `${x.volta ? ' (wrapping past slot 9)' : ''}; slot ${x.slot} still holds its old bytes.`,
  removeFinal_Deque: (x) => `removeFinal_Deque returned 1: final stepped back from slot ${x.de} to slot ${x.para}` +
    `${x.volta ? ' (wrapping past slot 0)' : ''}; slot ${x.slot} still holds its old bytes.`,
  consultaInicio_Deque: (x) => `consultaInicio_Deque returned 1: slot ${x.slot}, the first record, was copied into al.`,
  consultaFinal_Deque: (x) => `consultaFinal_Deque returned 1: slot ${x.slot}, the last record (one before final), ` +
    'was copied into al.',
};

export default {
  lang: 'en',
  titulo: 'DequeEstatico: watch the ring move',
  cabecalho: 'Watch the ring move',
  intro: 'The deque module of DequeEstatico and its demonstration program, compiled to WebAssembly and unchanged: ' +
    'ten slots in a circular array, `inicio` (the slot of the first record), `final` (the slot one past the ' +
    'last) and `qtd` (how many records it holds). Every number below is read from the module\'s own memory.',
  idioma: 'Português',
  idiomaLang: 'pt-BR',
  idiomaRotulo: 'Mudar para português',
  carregando: 'Loading the module…',
  tAnel: 'The ring',
  legOcupado: 'occupied',
  legAntigo: 'free, old bytes',
  legNunca: 'never written',
  slot: (i) => `slot ${i}`,
  antigo: 'old',
  liberado: 'Released by libera_Deque: the block as it was just before.',
  volta: '← Back',
  passo: 'Next step →',
  tudo: 'Play all',
  auto: 'Autoplay',
  velocidade: 'Steps per second',
  irPasso: 'Go to step',
  prever: 'Predict the next step',
  placar: 'Right answers',
  novo: 'Start over',
  passoAtual: (k, n, funcao, linha) => `Step ${k} of ${n}: ${funcao}, line ${linha} of main.cpp.`,
  passoProprio: (k, n, ops) => `Step ${k} of ${n}, then ${ops} operation${ops === 1 ? '' : 's'} of your own.`,
  proxima: (funcao, linha) => `Next: ${funcao}, line ${linha}.`,
  impedidoPergunta: () => 'Next step and your own operations wait for your answer.',
  impedidoParouTudo: 'Play all stops at each question while you predict: answer it, then press Play all again to go on.',
  impedidoParouAuto: 'Autoplay waits for your answer, then goes on.',
  impedidoFim: () => 'The program has released its deque and ended: there is no next step, and no deque for your ' +
    'operations. Go back or start over.',
  impedidoDestacado: (k) => `Next step, Play all and Autoplay wait: your own operations after step ${k} set the ` +
    'program aside. Go back or start over.',
  impedidoInicio: () => 'Back: this is step 0, the start.',
  tCodigo: 'The code that ran',
  tPrograma: 'The program: src/main.cpp',
  tFuncao: (f) => `The function: ${f}, in src/DequeEstatico.cpp`,
  devolveu: (r) => `It returned ${r}.`,
  devolveuPonteiro: 'It returned a new pointer.',
  devolveuNada: 'It returns nothing.',
  naoRodou: 'It has not run yet: answer the question first.',
  naoFeita: 'It has not run yet: carry it out yourself, then confirm.',
  recusouAqui: 'refused here',
  copiouAl: (m, nome, notas) => `Copied into al: matricula ${m}, nome "${nome}", notas ${notas.join(' ')}.`,
  alIntacto: 'al is unchanged.',
  tProprias: 'Your own operations',
  registroLegenda: 'Record to insert',
  bytes: (n, max) => `${n} of ${max} bytes`,
  cortado: (max) => `Cut to ${max} bytes, at a whole character.`,
  tTranscricao: 'What the program prints',
  tDicas: 'What to watch for',
  dicas: 'Inserting at the start of a fresh deque moves `inicio` back from slot 0 to slot 9: a step back from slot 0 ' +
    'wraps round to the end of the array. When the deque is empty and when it is full, `inicio` and `final` sit on ' +
    'the same slot; only `qtd` tells the two apart. A removal only moves an index: the record\'s bytes stay in ' +
    'their slot, shown as old, until an insertion writes over them.',
  estado: (v, descreve) => `qtd = ${v.qtd}, inicio = ${v.inicio}, final = ${v.final}` +
    `${v.iguais ? ` (equal: the deque is ${v.iguais === 'vazio' ? 'empty' : 'full'})` : ''}. ` +
    (v.ordem.length ? `From start to end: ${v.ordem.map(descreve).join(', ')}.` : 'No records.') +
    (v.antigos.length ? ` Old bytes left in ${v.antigos.map(descreve).join(', ')}.` : ''),
  descreveSlot: (i, m) => `slot ${i} (matricula ${m})`,
  explica: (x) => (x.recusa ? recusa[x.recusa](x.funcao) : explica[x.funcao](x)),
  aindaNao: (funcao, v) => `${funcao} has not run yet. As things stand: qtd = ${v.qtd}, inicio = ${v.inicio}, ` +
    `final = ${v.final}.`,
  guardado: (c, bytes) => `Stored: matricula ${c.matricula}, nome "${c.nome}" (${bytes} bytes), ` +
    `n1 ${c.n1}, n2 ${c.n2}, n3 ${c.n3}.`,
  motivoCampo: (motivo, campo, texto) => `${motivos[motivo](campo, texto)}.`,
  recusaCampo: (campos) => `Nothing was inserted: see the ${campos.length === 1 ? `${campos[0]} field`
    : `fields ${campos.slice(0, -1).join(', ')} and ${campos.at(-1)}`}.`,
  recusaPasso: (erro, texto, total) => (erro === 'vazio' ? `Type a step: a whole number from 0 to ${total}.`
    : `"${texto}" is not a step: type a whole number from 0 to ${total}.`),
  enderecoInvalido: 'The address names a state this page cannot restore; it starts over.',
  pergunta: (funcao, marcador) => `Before ${funcao} runs: where will ${marcador} stand after it?`,
  // How to pick a slot, with a mouse and keys or on a touch screen.
  comoSlot: 'Click a slot or press its digit.',
  comoSlotToque: 'Tap a slot, on the ring or on the buttons below.',
  acertou: (marcador, slot) => `Right: ${marcador} stands at slot ${slot}.`,
  errou: (marcador, slot, resposta) => `Not quite: you said slot ${resposta}, and ${marcador} stands at slot ${slot}.`,
  jaContada: '(This question was already scored.)',
  // The source files are written in English: their comments stand as they are.
  comentarios: {},

  // --- Practice: line mode, exercises, wider predictions -----------------
  // One statement of the module at a time.
  linhas: 'Line by line',
  passoLinha: (j, n, funcao, linha) => `Statement ${j} of ${n}: line ${linha}${funcao ? `, in ${funcao}` : ''}.`,
  escrita: 'written',
  lida: 'read',
  semContadores: (d) => `The counters hold what the allocation left there (inicio = ${d.inicio}, final = ` +
    `${d.final}, ` +
    `qtd = ${d.qtd}): no slot is counted until cria_Deque sets them.`,
  semMemoria: 'No memory for cria_Deque',
  semDeque: 'No deque: cria_Deque found no memory and returned null, so dq is null and there is no block to read.',
  explicaNulo: (x) => (x.funcao === 'imprime_Deque' || x.funcao === 'libera_Deque'
    ? `${x.funcao} did nothing: dq is null.` : `${x.funcao} returned ${x.resultado}: dq is null, there is no deque.`),
  tFuncaoDe: (f, chamada) => `The function: ${f}, called by ${chamada}, in src/DequeEstatico.cpp`,
  naoVoltou: (chamada) => `${chamada} has not returned yet.`,
  valoresLinha: (v) => [v.deque ? `qtd ${v.deque.qtd} · inicio ${v.deque.inicio} · final ` +
    `${v.deque.final}` : 'dq null',
    ...v.acessos.map((a) => `slot ${a.slot} ${{ le: 'read', escreve: 'written', aponta: 'referred to' }[a.tipo]}`),
    ...v.locais.map((l) => `${l.nome} = ${l.valor}`)].join(' · '),
  impedidoInicioLinhas: 'Back: this is the first statement of the program\'s first call.',
  impedidoExercicio: 'The program waits during the exercise.',
  subpasso: (v) => {
    const partes = [];
    if (v.tipo === 'teste') partes.push(`The test is ${v.valor ? 'true' : 'false'}.`);
    if (v.devolve === 'numero') partes.push(`It returns ${v.valor}.`);
    if (v.devolve === 'ponteiro') partes.push(v.valor ? 'It returns the block\'s handle.' : 'It returns null.');
    if (v.devolve === 'nada') partes.push('It returns, with no result.');
    if (!v.deque) partes.push('dq is null: there is no block to read.');
    else if (v.liberado) partes.push('The block has been released; as it was just before:');
    if (v.deque) partes.push(`qtd = ${v.deque.qtd}, inicio = ${v.deque.inicio}, final = ${v.deque.final}.`);
    const tipo = { le: 'read', escreve: 'written', aponta: 'referred to' };
    for (const a of v.acessos) partes.push(`Slot ${a.slot} ${tipo[a.tipo]}.`);
    if (v.locais.length) partes.push(`${v.locais.map((l) => `${l.nome} = ${l.valor}`).join(', ')}.`);
    const slot = (i) => Number.isInteger(i) && i >= 0 && i < 10;
    if (v.deque && !(slot(v.deque.inicio) && slot(v.deque.final))) {
      partes.push('These are the bytes the allocation left: not slots until cria_Deque sets them.');
    } else if (v.deque && !v.liberado && (v.deque.inicio + v.deque.qtd) % 10 !== v.deque.final) {
      partes.push('For now final is not (inicio + qtd) % 10: the call has not finished.');
    }
    return partes.join(' ');
  },
  // Carrying out an operation oneself.
  exercicio: 'Exercise',
  tExercicio: 'Exercise',
  instrucoesExercicio: 'Carry out each call yourself before the module runs it: place `inicio` and `final` where ' +
    'they will stand (pick the marker, then a slot, by click or digit key), set `qtd`, and say what the call ' +
    'returns. Then confirm.',
  tarefa: (k, n, funcao, c) => `Operation ${k} of ${n}: ` +
    `\`${funcao}(dq${c ? ', al' : funcao.startsWith('consulta') ? ', &al' : ''})\`` +
    (c ? ` with al = matricula ${c.matricula}, nome "${c.nome}".` : '.'),
  marcar: (m, slot) => `${m} \u2192 slot ${slot}`,
  exercicioComeca: (inicio, qtd) => `The exercise starts from inicio at slot ${inicio} with ${qtd} ` +
    `record${qtd === 1 ? '' : 's'}.`,
  exercicioFeito: 'All eight operations done.',
  passoExercicio: (semente) => `Exercise ${semente}.`,
  sair: 'Leave the exercise',
  partesCertas: (nomes) => `Right: ${nomes.join(', ')}.`,
  respostaQtd: 'qtd after',
  resultado1: 'returns 1 (done)',
  resultado0: 'returns 0 (refused)',
  confirmar: 'Confirm',
  placarExercicio: 'Exercise',
  falta: (f) => ({
    semTarefa: 'There is no operation waiting for an answer.',
    resultado: 'Say what the call returns, 1 or 0.',
    'qtd-vazio': 'Set qtd: it is empty.',
    'qtd-inteiro': 'qtd is a whole number from 0 to 10.',
    'qtd-intervalo': 'qtd goes from 0 to 10.',
  }[f]),
  corrigiuCerto: (funcao) => `Right: ${funcao} did just that.`,
  corrigiuErrado: (funcao) => `Not quite: ${funcao} did otherwise.`,
  nomeDaParte: (p) => ({ resultado: 'result', slot: 'slot read' }[p] ?? p),
  valorDaParte: (p, x) => (x === null ? 'none' : p === 'inicio' || p === 'final' || p === 'slot' ? `slot ` +
    `${x}` : String(x)),
  parteCerta: (nome, valor) => `${nome}: ${valor}, right.`,
  parteErrada: (nome, certo, dado) => `${nome}: you said ${dado}, it is ${certo}.`,
  'motivo.finalLivre': (x) => (x.parte === 'slot'
    ? `final names the free slot after the last record; consultaFinal_Deque reads the one before it, slot ${x.certo}.`
    : x.real.qtd === 0 ? `final names the free slot after the last record; with the deque empty, final stands ` +
      `with inicio at slot ${x.real.final}.`
      : `final names the free slot after the last record, not the last record: that one is at slot ` +
        `${(x.real.final + 9) % 10}, so final stands at slot ${x.real.final}.`),
  'motivo.inicioRecuaAntes': (x) => `inicio moves back one slot before the record is written: the new record goes ` +
    `into slot ${x.real.inicio}, before the first one, and inicio stands there.`,
  'motivo.iguaisQtd': (x) => (x.parte === 'resultado'
    ? `inicio == final means empty or full, and qtd tells which: qtd was ${x.antes.qtd}, so the deque was ` +
      `${x.antes.qtd === 0 ? 'empty' : 'full'} and ${x.funcao} did its work.`
    : x.parte === 'qtd' ? `inicio == final means empty or full, and qtd tells which: here it holds ${x.real.qtd} ` +
      `records.`
      : `With the deque ${x.real.qtd === 0 ? 'empty' : 'full'}, inicio and final stand on the same slot ` +
        `(${x.real.inicio}); only qtd (${x.real.qtd}) tells which it is.`),
  'motivo.bytesFicam': (x) => (x.parte === x.move
    ? `A removal leaves the bytes in place and only moves the index: ${x.move} moves to slot ${x.certo}.`
    : `A removal leaves the bytes in place: nothing shifts, so final stays at slot ${x.certo}; only inicio moves ` +
      `on.`),
  'motivo.zeroParaNove': (x) => (x.parte === 'slot'
    ? 'final stands at slot 0, and the slot before 0 is 9: consultaFinal_Deque reads slot 9.'
    : `Slot 0 steps back to 9: ${x.parte} goes from slot 0 to slot 9.`),
  'motivo.noveParaZero': (x) => `Slot 9 steps on to 0: ${x.parte} goes from slot 9 to slot 0.`,
  'motivo.nadaDesloca': (x) => `An insertion at the start shifts nothing: the records stay where they are, final ` +
    `stays at slot ${x.certo}, and only inicio moves back.`,
  'motivo.recusaNadaMuda': (x) => `The call was refused (the deque is ${x.antes.qtd === 0 ? 'empty' : 'full'}), ` +
    `so nothing changed: ${x.parte} stays ${x.parte === 'qtd' ? `at ${x.certo}` : `at slot ${x.certo}`}.`,
  'motivo.consultaCopia': (x) => `A consultation copies the record into al and removes nothing: ${x.parte} stays ` +
    `${x.parte === 'qtd' ? `at ${x.certo}` : `at slot ${x.certo}`}.`,
  'motivo.recusaCheio': (x) => `The deque was full (qtd 10): ${x.funcao} refuses and returns 0.`,
  'motivo.recusaVazio': (x) => (x.parte === 'slot' ? 'The deque was empty: no slot is read, and the call returns 0.'
    : `The deque was empty (qtd 0): ${x.funcao} refuses and returns 0.`),
  'motivo.aceita': (x) => `qtd was ${x.antes.qtd}: the deque was not ` +
    `${x.op.startsWith('insere') ? 'full' : 'empty'}, so ${x.funcao} did its work and returned 1.`,
  'motivo.fica': (x) => `${x.funcao} moves only ${x.move}; ${x.parte} stays at slot ${x.certo}.`,
  'motivo.passo': (x) => ({
    insereInicio: `inicio steps back one slot, from ${x.antes.inicio} to ${x.real.inicio}, and the record goes ` +
      `there.`,
    insereFinal: `The record goes into slot final, and final steps on one slot, from ${x.antes.final} to ` +
      `${x.real.final}.`,
    removeInicio: `inicio steps on one slot, from ${x.antes.inicio} to ${x.real.inicio}.`,
    removeFinal: `final steps back one slot, from ${x.antes.final} to ${x.real.final}.`,
  }[x.op]),
  'motivo.conta': (x) => `${x.op.startsWith('insere') ? 'An insertion adds' : 'A removal takes away'} one record: ` +
    `qtd goes from ${x.antes.qtd} to ${x.real.qtd}.`,
  'motivo.leInicio': (x) => `consultaInicio_Deque reads the slot inicio names: slot ${x.certo}, the first record.`,
  tResumo: 'How the exercise went',
  resumoTudoCerto: (n) => `Every operation right: ${n}/${n}.`,
  resumoMotivo: (nome, vezes) => `${nome}: ${vezes} operation${vezes === 1 ? '' : 's'}.`,
  'nomeMotivo.finalLivre': 'final is the free slot after the last record',
  'nomeMotivo.inicioRecuaAntes': 'inicio moves back before the record is written',
  'nomeMotivo.iguaisQtd': 'inicio == final is empty or full; qtd tells which',
  'nomeMotivo.bytesFicam': 'a removal leaves the bytes in place',
  'nomeMotivo.zeroParaNove': 'slot 0 steps back to 9',
  'nomeMotivo.noveParaZero': 'slot 9 steps on to 0',
  'nomeMotivo.nadaDesloca': 'an insertion at the start shifts nothing',
  'nomeMotivo.recusaNadaMuda': 'a refused call changes nothing',
  'nomeMotivo.consultaCopia': 'a consultation removes nothing',
  'nomeMotivo.recusaCheio': 'a full deque refuses an insertion',
  'nomeMotivo.recusaVazio': 'an empty deque refuses a removal or a consultation',
  'nomeMotivo.aceita': 'neither full nor empty, the call does its work',
  'nomeMotivo.fica': 'each operation moves one marker only',
  'nomeMotivo.passo': 'the marker moves one slot',
  'nomeMotivo.conta': 'qtd goes up or down by one',
  'nomeMotivo.leInicio': 'consultaInicio reads the slot inicio names',
  // More to predict than the markers.
  preverMais: 'Ask more: result, qtd, slot read',
  perguntaResultado: (funcao) => `What will ${funcao} return?`,
  perguntaQtd: (funcao) => `What will qtd be after ${funcao}?`,
  perguntaSlot: (funcao) => `Which slot will ${funcao} read?`,
  nenhumSlot: 'none (refused)',
};
