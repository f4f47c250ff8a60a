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
  tamanho_Deque: (x) => `tamanho_Deque returned ${x.resultado}; the size line shows it.`,
  Deque_cheio: (x) => `Deque_cheio returned ${x.resultado}.`,
  Deque_vazia: (x) => `Deque_vazia returned ${x.resultado}.`,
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
  recusaCampo: (campo) => `Nothing was inserted: see the ${campo} field.`,
  recusaPasso: (erro, texto, total) => (erro === 'vazio' ? `Type a step: a whole number from 0 to ${total}.`
    : `"${texto}" is not a step: type a whole number from 0 to ${total}.`),
  enderecoInvalido: 'The address names a state this page cannot restore; it starts over.',
  pergunta: (funcao, marcador) => `Before ${funcao} runs: where will ${marcador} stand after it? ` +
    'Click a slot or press its digit.',
  acertou: (marcador, slot) => `Right: ${marcador} stands at slot ${slot}.`,
  errou: (marcador, slot, resposta) => `Not quite: you said slot ${resposta}, and ${marcador} stands at slot ${slot}.`,
  jaContada: '(This question was already scored.)',
  // The source files are written in English: their comments stand as they are.
  comentarios: {},
};
