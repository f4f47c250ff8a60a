// Every text of the page in English. C names (inicio, insereFinal_Deque,
// ...) stay as they are in the code. `name` marks code in static texts.

// How often, in words.
const vezes = (n) => (n === 1 ? 'once' : n === 2 ? 'twice' : `${n} times`);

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

// Line mode's values, named as the code names them: the block's fields
// through dq, the function's own int32 variables as locals; a value the
// statement changed with the one it had.
const comAntes = (c) => `${c.nome} = ${c.valor}${c.antes !== null && c.antes !== c.valor ? ` (was ${c.antes})` : ''}`;
const locais = (ls) => `${ls.length === 1 ? 'Local variable' : 'Local variables'} ${ls.map(comAntes).join(', ')}.`;
// A call between two consistent states: what it has done, what is left.
const passosEntre = {
  escreve: (x) => `written the record into slot ${x.slot}`,
  conta: (x) => `counted dq->qtd ${x.insere ? 'up' : 'down'}`,
  move: (x) => `moved dq->${x.marcador}`,
};
const lista = (ps, x, ultimo) => ps.map((p) => passosEntre[p](x)).join(', ').replace(/, (?=[^,]*$)/, ` ${ultimo} `);
const entre = (x) => `Between two consistent states: ${x.funcao} has ` +
  `${x.feitos.length ? `${lista(x.feitos, x, 'and')}, but has not yet` : 'not yet'} ${lista(x.faltam, x, 'nor')}. ` +
  `Slot ${x.slot} is the one it is ${x.insere ? 'taking' : 'giving up'}.`;

// A test joined by || or &&, operand by operand: what each gave, and the
// ones the operator never evaluated (after the last that ran).
const curto = (v) => {
  const ditas = v.partes.map((p) => `${p.texto} ${p.valor === null ? 'is not evaluated' : `is ${p.valor ? 'true' : 'false'}`}`);
  const ultima = v.partes.filter((p) => p.valor !== null).at(-1);
  const pula = ultima.liga && v.partes.some((p) => p.valor === null)
    ? `: ${ultima.liga} stops at the first ${ultima.liga === '||' ? 'true' : 'false'} operand` : '';
  return `${ditas.join('; ')}${pula}. The test is ${v.valor ? 'true' : 'false'}.`;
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

// Simulating a statement: what it writes, as the learner said it or as it
// is; and each operand of a test with what it gave.
const escrito = (p, x) => ({ ramo: `the test is ${x ? 'true' : 'false'}`, escreve: `the record goes into slot ${x}`,
  valor: `\`${p.nome}\` = ${x}` }[p.parte]);
const operandos = (x) => (x.partesTeste.length ? x.partesTeste : [{ texto: x.codigo, valor: x.certo }])
  .map((o) => `\`${o.texto}\` ${o.valor === null ? 'is not evaluated' : `is ${o.valor ? 'true' : 'false'}`}`).join('; ');
// A list of matriculas, or none.
const matriculas = (l) => (l.length ? l.map((m) => m ?? '?').join(', ') : 'none');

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
  valoresLinha: (v) => [v.deque ? v.campos.map(comAntes).join(' · ') : 'dq null',
    ...v.acessos.map((a) => `slot ${a.slot} ${{ le: 'read', escreve: 'written', aponta: 'referred to' }[a.tipo]}`),
    ...v.locais.map((l) => `local ${comAntes(l)}`)].join(' · '),
  impedidoInicioLinhas: 'Back: this is the first statement of the program\'s first call.',
  impedidoExercicio: 'The program waits during the exercise.',
  subpasso: (v) => {
    const partes = [];
    if (v.tipo === 'teste' && v.partes.length) partes.push(curto(v));
    else if (v.tipo === 'teste') partes.push(`The test is ${v.valor ? 'true' : 'false'}.`);
    if (v.devolve === 'numero') partes.push(`It returns ${v.valor}.`);
    if (v.devolve === 'ponteiro') partes.push(v.valor ? 'It returns the block\'s handle.' : 'It returns null.');
    if (v.devolve === 'nada') partes.push('It returns, with no result.');
    if (!v.deque) partes.push('dq is null: there is no block to read.');
    else if (v.liberado) partes.push('The block has been released; as it was just before:');
    if (v.deque) partes.push(`${v.campos.map(comAntes).join(', ')}.`);
    const tipo = { le: 'read', escreve: 'written', aponta: 'referred to' };
    for (const a of v.acessos) partes.push(`Slot ${a.slot} ${tipo[a.tipo]}.`);
    if (v.locais.length) partes.push(locais(v.locais));
    const slot = (i) => Number.isInteger(i) && i >= 0 && i < 10;
    if (v.deque && !(slot(v.deque.inicio) && slot(v.deque.final))) {
      partes.push('These are the bytes the allocation left: not slots until cria_Deque sets them.');
    } else if (v.entre) {
      partes.push(entre(v.entre));
    } else if (v.deque && !v.liberado && (v.deque.inicio + v.deque.qtd) % 10 !== v.deque.final) {
      partes.push('For now dq->final is not (dq->inicio + dq->qtd) % 10: the call has not finished.');
    }
    return partes.join(' ');
  },
  // The call on screen and its variables, beside the statement.
  tomando: 'taking',
  largando: 'leaving',
  entreEstados: (x, v, descreve) => `${entre(x)} The deque's records meanwhile, from start to end: ` +
    `${v.ordem.length ? v.ordem.map(descreve).join(', ') : 'none'}.`,
  tChamada: 'The call and its variables',
  chamadaPrograma: (linha, codigo) => `Called from src/main.cpp, line ${linha}: \`${codigo}\``,
  chamadaPropria: 'Called from this page: one of your own operations.',
  chamadaReplay: (k) => `Called from this page: call ${k} of the replay.`,
  argDq: (nulo) => (nulo ? '`dq` = null: there is no deque.' : '`dq`: the handle of the deque\'s block.'),
  argAl: (r) => `\`al\`, a copy of the caller's record: matricula ${r.matricula}, nome "${r.nome}", ` +
    `n1 ${r.n1}, n2 ${r.n2}, n3 ${r.n3}.`,
  argAlPonteiro: '`al`: the address of the caller\'s record, where a copy goes.',
  tVariaveis: 'Variables, as the code names them, before and after this statement',
  colNome: 'Name',
  colAntes: 'Before',
  colDepois: 'After',
  semValor: '—',
  // The learner's answer drawn beside the real one, until the next action.
  qtdDado: (n) => `you said ${n}`,
  diferencas: (ps) => `Hollow, your answer: ${ps.map((p) => `${p.nome ?? p.parte} ${p.dado} (it is ${p.certo})`).join(', ')}.`,

  // Carrying out an operation oneself.
  exercicio: 'Exercise',
  tExercicio: 'Exercise',
  instrucoesExercicio: 'Carry out each call yourself before the module runs it: place `inicio` and `final` where ' +
    'they will stand (pick the marker, then a slot, by click or digit key), even where they already are, set `qtd`, ' +
    'say what the call returns and, for a consultation, which slot it reads. Then confirm.',
  instrucoesExercicioToque: 'Carry out each call yourself before the module runs it: place `inicio` and `final` where ' +
    'they will stand (tap the marker, then a slot on the ring), even where they already are, set `qtd`, ' +
    'say what the call returns and, for a consultation, which slot it reads. Then confirm.',
  tarefa: (k, n, funcao, c) => `Operation ${k} of ${n}: ` +
    `\`${funcao}(dq${c ? ', al' : funcao.startsWith('consulta') ? ', &al' : ''})\`` +
    (c ? ` with al = matricula ${c.matricula}, nome "${c.nome}".` : '.'),
  marcar: (m, slot) => `${m === 'slot' ? 'slot read' : m} \u2192 ${slot === null ? '?' : `slot ${slot}`}`,
  exercicioComeca: (inicio, qtd) => `The exercise starts from inicio at slot ${inicio} with ${qtd} ` +
    `record${qtd === 1 ? '' : 's'}.`,
  exercicioFeito: 'All sixteen operations done.',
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
    inicio: 'Place inicio where it will stand: pick it, then a slot.',
    final: 'Place final where it will stand: pick it, then a slot.',
    slot: 'Say which slot the call reads, or that it reads none.',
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
  resumoMotivo: (nome, vezes) => `${nome} (${vezes} operation${vezes === 1 ? '' : 's'})`,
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

  // Every part asked, progress kept, the next exercise leaning toward a
  // mistake, the summary as mistakes.
  antesDaTarefa: (inicio, final, qtd) => `Before it: inicio at slot ${inicio}, final at slot ${final}, qtd ${qtd}.`,
  nenhumaLida: 'reads none (refused)',
  dicaMarcar: (m, toque) => `Now the slot ${m === 'slot' ? 'the call reads' : `where ${m} will stand`}: ` +
    (toque ? 'tap it on the ring.' : 'click it on the ring or press its digit.'),
  novoExercicio: 'New exercise',
  retoma: 'Back to the exercise',
  deixado: (semente, op, placar) => `You left exercise ${semente}` +
    (op === null ? `, done, at ${placar}.` : ` at operation ${op}, score ${placar}.`),
  exercicioRecusado: (motivo) => 'The address names an exercise this page cannot restore: ' + ({
    semente: 'its seed is not a whole number from 0 to 4294967295',
    forma: 'after the seed it must hold op, r and placar, in that order, and foco if any',
    op: 'its operation does not follow from the answers it holds',
    resposta: 'one of its answers does not fit its operation',
    placar: 'its score is not what its answers make',
    foco: 'it leans toward a kind of mistake this page does not know',
  }[motivo]) + '; it starts over.',
  focoExercicio: (nome) => `This exercise leans toward your most frequent mistake: ${nome}.`,
  // A replay of the calls a learner's module was checked on.
  tReplay: "Your module's calls, replayed on the project's deque",
  introReplay: 'deque-check made these calls on your module. Here each runs on the project\'s module, on a fresh deque ' +
    'from `cria_Deque`: the ring shows the project\'s deque, and beside each call stands what your module answered ' +
    'and what the project\'s module answers. Next step and Back go through the calls; Line by line shows the ' +
    'project\'s code making one.',
  primeiraDiferenca: 'Go to the first difference',
  resumoReplay: (n, k, chamada) => `${n} ${n === 1 ? 'call' : 'calls'}; ` + (k === null
    ? 'your module answered each as the project\'s module does.'
    : `the first your module answers differently is call ${k}, ${chamada}.`),
  legendaReplay: 'Every call, with both answers',
  colChamada: 'Call',
  colAluno: 'Your module',
  colProjeto: 'The project\'s module',
  replayChamada: (k, n) => `Call ${k} of ${n}:`,
  replayInicio: (proxima) => `A fresh deque, just made by cria_Deque; no call made yet. Next: ${proxima}.`,
  replayDevolveu: (r, registro) => `returned ${r}` + (registro ? ` and copied out {${registro}}` : ''),
  replayImprimiu: (linhas) => (linhas.length === 0 ? 'printed nothing'
    : `printed ${linhas.length === 1 ? 'one line' : `${linhas.length} lines`}: ${linhas.map((l) => `"${l}"`).join(' / ')}`),
  replayMorreu: 'died or hung in this call',
  replayPrimeira: 'first difference',
  'replayDifere.resultado': 'the result differs',
  'replayDifere.registro': 'the record copied out differs',
  'replayDifere.linhas': 'the lines printed differ',
  'replayDifere.morreu': 'your module died or hung here',
  replayDiferente: (primeira, partes) => `${primeira ? 'The first difference' : 'A difference'}: ${partes.join('; ')}.`,
  replayMesma: 'Both modules answer the same.',
  passoReplay: (k, n) => `Replay: ${k} of ${n} calls made.`,
  impedidoReplay: () => 'Play all, Autoplay and No memory are off in a replay; Next step makes its next call.',
  impedidoSemDiferenca: () => 'Go to the first difference: your module answered every call as the project\'s does.',
  impedidoInicioReplay: () => 'Back: no call of the replay is made yet.',
  impedidoFimReplay: () => 'Next step: that was the replay\'s last call. Go back, or start over with the program.',
  chamadasRecusadas: (motivo, k) => 'The address names calls to replay that this page cannot read' +
    (k ? ` (at call ${k})` : '') + ': ' + ({
    nome: 'a function it does not know',
    registro: 'a record that is not a matricula, a name and three notes, as a record holds them',
    resposta: 'an answer that does not fit its call',
    escape: 'a text with a malformed %XX escape, or with bytes that are not UTF-8',
    muitas: 'more than 64 calls',
    depois: 'a call after the one the module died in',
    forma: 'a call without ! before its answer',
  }[motivo]) + '; it starts over.',
  tHistorico: 'Your exercises',
  contaHistorico: (n) => `(${n} done)`,
  historicoEntrada: (semente, acertos, total, erros) => `Exercise ${semente}: ${acertos}/${total}. ` +
    (erros.length ? `Rules missed: ${erros.join('; ')}.` : 'No mistakes.'),
  limpaHistorico: 'Clear the history',
  tErros: 'Your mistakes:',
  resumoCertas: (acertos, n, partes) => `Right apart: ${acertos} of ${n} operations wholly right; by part, ` +
    `${partes.join(', ')}.`,
  parteCertaVezes: (nome, certas, de) => `${nome} ${certas}/${de}`,
  'erro.finalLivre': (n) => `You took \`final\` for the last record, not the free slot after it, ${vezes(n)}.`,
  'erro.inicioRecuaAntes': (n) => `You left \`inicio\` where it was when a record went in at the start ${vezes(n)}.`,
  'erro.iguaisQtd': (n) => `You read \`inicio == final\` without \`qtd\` ${vezes(n)}.`,
  'erro.bytesFicam': (n) => `You had a removal clear or shift the records ${vezes(n)}.`,
  'erro.zeroParaNove': (n) => `You did not step slot 0 back to 9 ${vezes(n)}.`,
  'erro.noveParaZero': (n) => `You did not step slot 9 on to 0 ${vezes(n)}.`,
  'erro.nadaDesloca': (n) => `You shifted the records for an insertion at the start ${vezes(n)}.`,
  'erro.recusaNadaMuda': (n) => `You moved something in a refused call ${vezes(n)}.`,
  'erro.consultaCopia': (n) => `You moved something in a consultation ${vezes(n)}.`,
  'erro.recusaCheio': (n) => `You had a full deque take an insertion ${vezes(n)}.`,
  'erro.recusaVazio': (n) => `You had an empty deque give a record ${vezes(n)}.`,
  'erro.aceita': (n) => `You had a call refused that the deque could do ${vezes(n)}.`,
  'erro.fica': (n) => `You moved the marker an operation leaves alone ${vezes(n)}.`,
  'erro.passo': (n) => `You moved a marker by other than one slot ${vezes(n)}.`,
  'erro.conta': (n) => `You counted \`qtd\` wrong ${vezes(n)}.`,
  'erro.leInicio': (n) => `You had \`consultaInicio_Deque\` read another slot than \`inicio\`'s ${vezes(n)}.`,
  // More to predict than the markers.
  preverMais: 'Ask more: result, qtd, slot read',
  perguntaResultado: (funcao) => `What will ${funcao} return?`,
  perguntaQtd: (funcao) => `What will qtd be after ${funcao}?`,
  perguntaSlot: (funcao) => `Which slot will ${funcao} read?`,
  nenhumSlot: 'none (refused)',
  // Simulating each statement in line mode.
  simular: 'Simulate each statement',
  perguntaInstrucao: (x) => `Before \`${x.codigo}\` runs: ${{ ramo: 'is this test true or false?',
    escreve: 'which slot does the record go into?', valor: `what will \`${x.nome}\` hold after it?` }[x.parte]}`,
  ramo1: 'true',
  ramo0: 'false',
  aindaNaoInstrucao: (v) => `The statement has not run yet. The block as it stands: dq->qtd = ${v.qtd}, ` +
    `dq->inicio = ${v.inicio}, dq->final = ${v.final}.`,
  simulouCerto: (p) => `Right: ${escrito(p, p.certo)}.`,
  simulouErrado: (p) => `Not quite: you said ${p.parte === 'ramo' ? (p.dado ? 'true' : 'false') : p.parte === 'escreve'
    ? `slot ${p.dado}` : p.dado}; ${escrito(p, p.certo)}.`,
  'motivo.ramoLaco': (x) => `The loop runs once per record: n counts them from 0 and the loop goes on while n is ` +
    `less than \`dq->qtd\` (${x.bloco?.qtd}); here n is ${x.valores.n}.`,
  'motivo.ramoIguais': (x) => `inicio == final means empty or full, and only qtd tells which: the test reads ` +
    `\`dq->qtd\`, which is ${x.bloco.qtd}. ${operandos(x)}.`,
  'motivo.ramo': (x) => `The test reads the values as they stand now${x.bloco ? ` (\`dq->qtd\` = ${x.bloco.qtd})` : ''}: ` +
    `${operandos(x)}.`,
  'motivo.escreveFinalLivre': (x) => `final names the free slot after the last record, so the record goes into ` +
    `slot \`dq->final\` itself, ${x.certo}; the slot before it holds the last record.`,
  'motivo.escreveLocal': (x) => `\`slot(dq, inicio)\` uses the local inicio, already one step back from ` +
    `\`dq->inicio\` (${x.bloco.inicio}): the record goes into slot ${x.certo}, before the first record, and ` +
    `\`dq->inicio\` moves there only later.`,
  'motivo.escreve': (x) => `The record goes into the slot the statement's index names: slot ${x.certo}.`,
  'motivo.valorConta': (x) => `\`${x.codigo}\` counts one record ${x.codigo.startsWith('++') ? 'in' : 'out'}: ` +
    `\`dq->qtd\` goes from ${x.antes} to ${x.certo}, whatever the markers say.`,
  'motivo.valorUmPasso': (x) => `\`${x.passo.ajuda}\` moves one slot ${x.passo.ajuda === 'avanca' ? 'on' : 'back'} ` +
    `from \`${x.passo.argumento}\` (${x.passo.de}): \`${x.nome}\` becomes ${x.certo}, not ${x.passo.de}.`,
  'motivo.valorZeroParaNove': (x) => `Slot 0 steps back to 9: \`recua(${x.passo.argumento})\` with ` +
    `\`${x.passo.argumento}\` at 0 gives 9, so \`${x.nome}\` becomes 9.`,
  'motivo.valorNoveParaZero': (x) => `Slot 9 steps on to 0: \`avanca(${x.passo.argumento})\` with ` +
    `\`${x.passo.argumento}\` at 9 gives 0, not 10, so \`${x.nome}\` becomes 0.`,
  'motivo.valorCopia': (x) => `\`${x.codigo}\` copies the local into the field: \`${x.nome}\` becomes ${x.certo}, ` +
    `the value the local already held.`,
  'motivo.valor': (x) => `\`${x.codigo}\` gives \`${x.nome}\` the value on its right: ${x.certo}.`,
  // Questions beside the exercise (questoes.js).
  tipoQuestao: 'Question',
  'tipo.caminho': 'Which calls lead there',
  'tipo.listagem': 'What imprime_Deque prints',
  'tipo.origem': 'Which call made it',
  perguntar: 'Ask',
  questaoDesfaz: 'Undo the last',
  placarQuestao: 'Questions right',
  questaoNova: 'Next question',
  questaoSair: 'Leave the question',
  tQuestao: (tipo, codigo) => `Question ${codigo}: ${tipo}`,
  'enunciado.caminho': () => 'Which calls bring the deque on the ring to the state below? Build the sequence (up to ' +
    'six calls), then confirm: the module runs your calls, and the state they leave decides.',
  'enunciado.listagem': () => 'What does `imprime_Deque(dq)` print now? Pick the records in the order it lists them ' +
    '(a button or a slot on the ring, or on a keyboard its digit); pick none if it prints nothing. Then confirm: the module prints, ' +
    'and its listing decides.',
  'enunciado.origem': (al) => `The ring shows the deque before one call; below is a state after it. Is that state ` +
    `reachable by one call, and by which? \`al\` holds matricula ${al.matricula}. Each call is run on the module.`,
  'alvo.caminho': 'The state to reach',
  'alvo.origem': 'The state after the call',
  contadores: (q) => `inicio = ${q.inicio}, final = ${q.final}, qtd = ${q.qtd}`,
  linhaSlot: 'slot',
  linhaMarcadores: 'marker',
  nenhumaChamada: 'No one call makes it',
  opcaoRegistro: (m, i) => `${m} (slot ${i})`,
  'opcoes.caminho': 'Calls to add',
  'opcoes.listagem': 'Records to list',
  'opcoes.origem': 'The call that made it',
  respostaNenhuma: 'Your answer: none chosen yet.',
  respostaOrigem: (c) => `Your answer: ${c}.`,
  respostaListagem: (l) => (l.length ? `Your listing: ${l.join(', ')}.` : 'Your listing: nothing picked, so it prints nothing.'),
  respostaCaminho: (l, max) => (l.length ? `Your calls (${l.length} of at most ${max}): ${l.join('; ')}.`
    : 'Your calls: none yet.'),
  diferenca: (parte, dado, certo) => (parte === 'registros'
    ? `The records from inicio: yours ${matriculas(dado)}, the state shown ${matriculas(certo)}.`
    : `${parte}: yours ${dado}, the state shown ${certo}.`),
  caminhoCerto: 'Right: your calls bring the deque to that state, as the module ran them.',
  caminhoErrado: 'Not quite: the module ran your calls, and they leave another state.',
  recusada: (k, funcao, cheio) => `Call ${k}, \`${funcao}\`, was refused (the deque was ${cheio ? 'full' : 'empty'}) ` +
    'and changed nothing.',
  dicaRegistros: 'The counters match and the records do not: the end a record goes in decides its slot, and a ' +
    'removal takes the record at its own end.',
  listaCerta: (l) => `Right: \`imprime_Deque\` printed ${l.length ? l.join(', ') : 'nothing'}.`,
  listaErrada: (l) => `Not quite: \`imprime_Deque\` printed ${l.length ? l.join(', ') : 'nothing'}.`,
  'lista.antigo': (c) => `Slot ${c.slot} (matricula ${c.matricula}) holds old bytes: a removal leaves them in place, ` +
    'and the listing shows only the qtd records from inicio.',
  'lista.vazio': 'qtd is 0: the deque is empty, and `imprime_Deque` prints nothing, whatever old bytes the slots hold.',
  'lista.desdeZero': (c) => `The listing starts at inicio, slot ${c.inicio}, not at slot 0: the first record is ` +
    'the one inicio names.',
  'lista.invertida': 'The listing goes from the first record to the last: from inicio on, not back from final.',
  'lista.semVolta': 'After slot 9 the listing goes on at slot 0: the records run on round the ring.',
  'lista.faltam': (c) => `It prints every record, qtd of them: ${c.qtd}.`,
  'lista.ordem': (c) => `The records go from inicio (slot ${c.inicio}) one slot on at a time, qtd of them.`,
  origemCerta: (quais) => (quais.length ? `Right: ${quais.map((q) => `\`${q}\``).join(' and ')} makes it.`
    : 'Right: no one call makes it.'),
  anelCaminho: 'The ring now shows the deque your calls left.',
  anelOrigem: (dada) => `The ring now shows the deque \`${dada}\` left.`,
  origemErrada: 'Not quite.',
  origemFazem: (quais) => `The state is reachable: ${quais.map((q) => `\`${q}\``).join(' and ')} makes it, as the ` +
    'module ran it.',
  origemOutra: (dada, quais) => `\`${dada}\` leaves another state; ${quais.map((q) => `\`${q}\``).join(' and ')} ` +
    'makes this one.',
  'desvio.qtdParada': 'A marker moved and qtd did not: every insertion or removal counts qtd.',
  'desvio.doisPassos': 'A marker moved two slots: one call moves it one.',
  'desvio.ambos': 'Both markers moved: an insertion or a removal moves one marker only.',
  'desvio.sentidoErrado': 'The marker moved the wrong way for what qtd did: an insertion at the start moves inicio ' +
    'back, a removal there moves it on; at the end, the other way round for final.',
  inalcancavel: 'After any calls, final stands qtd slots after inicio (round the ring); this state breaks that, so ' +
    'no call, and no sequence of calls, reaches it.',
  passoQuestao: (codigo) => `Question ${codigo}.`,
  impedidoQuestao: 'The program waits during the question.',
  faltaQuestao: (f) => ({
    vazia: 'Confirm: add at least one call first.',
    escolha: 'Confirm: choose an answer first.',
    respondida: 'Confirm: this question is answered; ask the next one.',
  }[f]),
  questaoCheia: 'The calls: six is the most; undo one or confirm.',
  questaoNadaDesfazer: 'Undo: nothing picked yet.',
  questaoParte: (texto) => `The address's question holds "${texto}", which is none of placar=RIGHT/ASKED, ` +
    'resposta=VALUES and confirmada (a confirmed answer counted in placar). The page starts over.',
  questaoAberta: 'The ring shows the deque the question starts from.',
  questaoTipo: (texto) => `The address asks for a question of kind "${texto}"; the kinds are caminho, listagem and ` +
    'origem (#questao=caminho-7). The page starts over.',
  questaoSemente: (texto) => `The address's question seed "${texto}" is not a whole number from 0 to 4294967295. ` +
    'The page starts over.',
};
