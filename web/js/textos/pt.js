// Todos os textos da página em português. Os nomes do C (inicio,
// insereFinal_Deque, ...) ficam como estão no código. `nome` marca código
// nos textos fixos.
const motivos = {
  vazio: (c) => `${c} está vazio`,
  inteiro: (c, t) => `${c} "${t}" não é um número inteiro`,
  intervalo: (c, t) => `${c} ${t} está fora de -2147483648 a 2147483647, o que cabe no seu int de 32 bits`,
  numero: (c, t) => `${c} "${t}" não é um número; escreva-o com vírgula ou ponto decimal, como 8,5 ou 8.5`,
  grande: (c, t) => `${c} ${t} é grande demais para um float de 32 bits: viraria infinito`,
  pequena: (c, t) => `${c} ${t} é pequeno demais para um float de 32 bits: viraria 0`,
  malformado: (c) => `${c} tem um caractere quebrado`,
  nul: (c) => `${c} tem um caractere NUL, que o terminaria antes da hora`,
  longo: (c) => `${c} passa de 29 bytes`,
};

const recusa = {
  cheio: (f) => `${f} devolveu 0: o deque está cheio (qtd é 10), então nada mudou.`,
  vazio: (f) => (f.startsWith('consulta')
    ? `${f} devolveu 0: o deque está vazio, então não há registro para copiar; al não mudou.`
    : `${f} devolveu 0: o deque está vazio (qtd é 0), então não há o que remover; nada mudou.`),
};

const explica = {
  cria_Deque: (x) => (x.resultado === 0 ? 'cria_Deque devolveu null: a alocação falhou.'
    : 'cria_Deque devolveu um ponteiro para um deque novo e vazio: inicio = final = 0, qtd = 0.'),
  libera_Deque: () => 'libera_Deque liberou o bloco; o anel o mostra como estava logo antes.',
  tamanho_Deque: (x) => (x.propria ? `tamanho_Deque devolveu ${x.resultado}: o deque guarda ${x.resultado} ` +
    `${x.resultado === 1 ? 'registro' : 'registros'}.` : `tamanho_Deque devolveu ${x.resultado}; a linha de tamanho o mostra.`),
  Deque_cheio: (x) => (x.resultado === 1 ? 'Deque_cheio devolveu 1: qtd é 10, o deque está cheio.'
    : `Deque_cheio devolveu 0: qtd é ${x.qtd}, não 10.`),
  Deque_vazia: (x) => (x.resultado === 1 ? 'Deque_vazia devolveu 1: qtd é 0, o deque está vazio.'
    : `Deque_vazia devolveu 0: qtd é ${x.qtd}, não 0.`),
  imprime_Deque: (x) => (x.qtd === 0 ? 'imprime_Deque não imprimiu nada: o deque está vazio.'
    : `imprime_Deque imprimiu ${x.qtd} registro${x.qtd === 1 ? '' : 's'}, da posição ${x.inicio} em diante, ` +
      'na ordem do deque.'),
  insereInicio_Deque: (x) => `insereInicio_Deque devolveu 1: inicio recuou da posição ${x.de} para a posição ` +
    `${x.para}${x.volta ? ' (dando a volta pela posição 0)' : ''}, e o registro foi copiado ali.`,
  insereFinal_Deque: (x) => `insereFinal_Deque devolveu 1: o registro foi copiado na posição ${x.slot}, e final ` +
    `avançou para a posição ${x.para}${x.volta ? ' (dando a volta pela posição 9)' : ''}.`,
  removeInicio_Deque: (x) => `removeInicio_Deque devolveu 1: inicio avançou da posição ${x.de} para a posição ` +
    `${x.para}${x.volta ? ' (dando a volta pela posição 9)' : ''}; a posição ${x.slot} ainda guarda seus bytes antigos.`,
  removeFinal_Deque: (x) => `removeFinal_Deque devolveu 1: final recuou da posição ${x.de} para a posição ` +
    `${x.para}${x.volta ? ' (dando a volta pela posição 0)' : ''}; a posição ${x.slot} ainda guarda seus bytes antigos.`,
  consultaInicio_Deque: (x) => `consultaInicio_Deque devolveu 1: a posição ${x.slot}, o primeiro registro, foi ` +
    'copiada em al.',
  consultaFinal_Deque: (x) => `consultaFinal_Deque devolveu 1: a posição ${x.slot}, o último registro (uma antes ` +
    'de final), foi copiada em al.',
};

export default {
  lang: 'pt-BR',
  titulo: 'DequeEstatico: veja o anel se mover',
  cabecalho: 'Veja o anel se mover',
  intro: 'O módulo de deque do DequeEstatico e seu programa de demonstração, compilados para WebAssembly sem ' +
    'mudança: dez posições num vetor circular, `inicio` (a posição do primeiro registro), `final` (a posição ' +
    'logo depois do último) e `qtd` (quantos registros ele guarda). Cada número abaixo é lido da própria memória ' +
    'do módulo.',
  idioma: 'English',
  idiomaLang: 'en',
  idiomaRotulo: 'Switch to English',
  carregando: 'Carregando o módulo…',
  tAnel: 'O anel',
  legOcupado: 'ocupada',
  legAntigo: 'livre, bytes antigos',
  legNunca: 'nunca escrita',
  slot: (i) => `posição ${i}`,
  antigo: 'antigo',
  liberado: 'Liberado por libera_Deque: o bloco como estava logo antes.',
  volta: '← Voltar',
  passo: 'Próximo passo →',
  tudo: 'Executar tudo',
  auto: 'Reprodução automática',
  velocidade: 'Passos por segundo',
  irPasso: 'Ir ao passo',
  prever: 'Prever o próximo passo',
  placar: 'Acertos',
  novo: 'Recomeçar',
  passoAtual: (k, n, funcao, linha) => `Passo ${k} de ${n}: ${funcao}, linha ${linha} de main.cpp.`,
  passoProprio: (k, n, ops) => `Passo ${k} de ${n}, e depois ${ops} ${ops === 1 ? 'operação sua' : 'operações suas'}.`,
  proxima: (funcao, linha) => `Próxima: ${funcao}, linha ${linha}.`,
  impedidoPergunta: () => 'Próximo passo e as suas operações esperam a sua resposta.',
  impedidoParouTudo: 'Executar tudo para em cada pergunta enquanto você prevê: responda e aperte Executar tudo de novo para seguir.',
  impedidoParouAuto: 'A reprodução automática espera a sua resposta e depois segue.',
  impedidoFim: () => 'O programa liberou o deque e terminou: não há próximo passo, nem deque para as suas ' +
    'operações. Volte ou recomece.',
  impedidoDestacado: (k) => `Próximo passo, Executar tudo e Reprodução automática esperam: suas operações ` +
    `depois do passo ${k} deixaram o programa de lado. Volte ou recomece.`,
  impedidoInicio: () => 'Voltar: este é o passo 0, o início.',
  tCodigo: 'O código que rodou',
  tPrograma: 'O programa: src/main.cpp',
  tFuncao: (f) => `A função: ${f}, em src/DequeEstatico.cpp`,
  devolveu: (r) => `Ela devolveu ${r}.`,
  devolveuPonteiro: 'Ela devolveu um ponteiro novo.',
  devolveuNada: 'Ela não devolve nada.',
  naoRodou: 'Ela ainda não rodou: responda antes à pergunta.',
  naoFeita: 'Ela ainda não rodou: faça você mesmo a chamada e depois confirme.',
  recusouAqui: 'recusou aqui',
  copiouAl: (m, nome, notas) => `Copiado em al: matricula ${m}, nome "${nome}", notas ${notas.join(' ')}.`,
  alIntacto: 'al não mudou.',
  tProprias: 'Suas próprias operações',
  registroLegenda: 'Registro a inserir',
  bytes: (n, max) => `${n} de ${max} bytes`,
  cortado: (max) => `Cortado em ${max} bytes, num caractere inteiro.`,
  tTranscricao: 'O que o programa imprime',
  tDicas: 'No que prestar atenção',
  dicas: 'Inserir no início de um deque novo faz `inicio` recuar da posição 0 para a posição 9: um passo para trás ' +
    'a partir da posição 0 dá a volta até o fim do vetor. Quando o deque está vazio e quando está cheio, `inicio` e ' +
    '`final` ficam na mesma posição; só `qtd` distingue os dois. Uma remoção só move um índice: os bytes do ' +
    'registro ficam na sua posição, mostrados como antigos, até que uma inserção escreva por cima.',
  estado: (v, descreve) => `qtd = ${v.qtd}, inicio = ${v.inicio}, final = ${v.final}` +
    `${v.iguais ? ` (iguais: o deque está ${v.iguais === 'vazio' ? 'vazio' : 'cheio'})` : ''}. ` +
    (v.ordem.length ? `Do início ao fim: ${v.ordem.map(descreve).join(', ')}.` : 'Nenhum registro.') +
    (v.antigos.length ? ` Bytes antigos em ${v.antigos.map(descreve).join(', ')}.` : ''),
  descreveSlot: (i, m) => `posição ${i} (matricula ${m})`,
  explica: (x) => (x.recusa ? recusa[x.recusa](x.funcao) : explica[x.funcao](x)),
  aindaNao: (funcao, v) => `${funcao} ainda não rodou. Como está agora: qtd = ${v.qtd}, inicio = ${v.inicio}, ` +
    `final = ${v.final}.`,
  guardado: (c, bytes) => `Guardado: matricula ${c.matricula}, nome "${c.nome}" (${bytes} bytes), ` +
    `n1 ${c.n1}, n2 ${c.n2}, n3 ${c.n3}.`,
  motivoCampo: (motivo, campo, texto) => `${motivos[motivo](campo, texto)}.`,
  recusaCampo: (campos) => `Nada foi inserido: veja ${campos.length === 1 ? `o campo ${campos[0]}`
    : `os campos ${campos.slice(0, -1).join(', ')} e ${campos.at(-1)}`}.`,
  recusaPasso: (erro, texto, total) => (erro === 'vazio' ? `Escreva um passo: um número inteiro de 0 a ${total}.`
    : `"${texto}" não é um passo: escreva um número inteiro de 0 a ${total}.`),
  enderecoInvalido: 'O endereço indica um estado que esta página não sabe restaurar; ela recomeça.',
  pergunta: (funcao, marcador) => `Antes de ${funcao} rodar: onde ${marcador} vai ficar depois?`,
  // How to pick a slot, with a mouse and keys or on a touch screen.
  comoSlot: 'Clique numa posição ou tecle o seu dígito.',
  comoSlotToque: 'Toque numa posição, no anel ou nos botões abaixo.',
  acertou: (marcador, slot) => `Certo: ${marcador} fica na posição ${slot}.`,
  errou: (marcador, slot, resposta) => `Não exatamente: você disse a posição ${resposta}, e ${marcador} fica na ` +
    `posição ${slot}.`,
  jaContada: '(Esta pergunta já foi contada nos acertos.)',
  // Os comentários dos dois arquivos-fonte, pelo seu texto em inglês (as
  // linhas de um comentário unidas por "\n"), com o mesmo número de linhas:
  // o painel mostra cada linha no seu número. O código fica como está.
  comentarios: {
    ['Demonstration: plays a fixed script of insertions, consultations, listings\nand removals against one deque and ' +
      'prints the transcript on standard\noutput.']:
      'Demonstração: executa um roteiro fixo de inserções, consultas, listagens\ne remoções sobre um deque e ' +
      'imprime a transcrição na saída\npadrão.',
    ['One filling pass over the roster: even entries go in at the start and odd\nones at the end, each read back ' +
      'from the end it went to.']:
      'Uma passada de preenchimento pela turma: as entradas pares entram no início e as\nímpares no fim, cada uma ' +
      'lida de volta na ponta em que entrou.',
    namespace: 'namespace',
    ['Zeroed, so that if the deque could not be created and every\nconsultation is refused, the lines show ' +
      'matricula 0 and an empty name.']:
      'Zerado, para que, se o deque não puder ser criado e toda\nconsulta for recusada, as linhas mostrem ' +
      'matricula 0 e um nome vazio.',
    ['Buffered output reaches its destination here, ahead of any prompt; a\ntranscript that could not be written is ' +
      'an error, not a success.']:
      'A saída guardada no buffer chega ao destino aqui, antes de qualquer aviso; uma\ntranscrição que não pôde ' +
      'ser escrita é um erro, não um sucesso.',
    ['Standard error is the last place left to say it; the exit status\ntells the failure even if this line is lost ' +
      'too.']:
      'A saída de erro é o último lugar que resta para dizê-lo; o código de saída\nindica a falha mesmo que esta ' +
      'linha também se perca.',
    ['The record is part of the interface and crosses into C code, so its\nlayout is pinned here rather than left ' +
      'to the compiler.']:
      'O registro faz parte da interface e passa para código C, então o seu\nleiaute é fixado aqui, em vez de ficar ' +
      'a cargo do compilador.',
    ['Invariants kept by every operation:\n - the records, from start to end, occupy the slots inicio, inicio+1, ' +
      '...,\n   inicio+qtd-1, each taken modulo CAPACIDADE_DEQUE;\n - final == (inicio + qtd) % CAPACIDADE_DEQUE, so ' +
      'an empty and a full deque\n   both have inicio == final and only qtd tells them apart;\n - slots outside the ' +
      'occupied range hold stale bytes: nothing clears them.\n\nEvery change stores qtd before the index it moves, ' +
      'the order in which the\nnext operation reads them.']:
      'Invariantes mantidos por toda operação:\n - os registros, do início ao fim, ocupam as posições inicio, ' +
      'inicio+1, ...,\n   inicio+qtd-1, cada uma tomada módulo CAPACIDADE_DEQUE;\n - final == (inicio + qtd) % ' +
      'CAPACIDADE_DEQUE, então um deque vazio e um cheio\n   têm ambos inicio == final, e só qtd os distingue;\n - ' +
      'as posições fora da faixa ocupada guardam bytes antigos: nada os apaga.\n\nToda mudança grava qtd antes ' +
      'do índice que ela move, a ordem em que a\npróxima operação os lê.',
    'slot of the first record': 'posição do primeiro registro',
    'slot the next record appended at the end goes to': 'posição em que entra o próximo registro inserido no fim',
    'records held, 0 to CAPACIDADE_DEQUE': 'registros guardados, de 0 a CAPACIDADE_DEQUE',
    ['cria_Deque takes the block from malloc, which guarantees only the\nalignment of the fundamental types: the ' +
      'layout must ask for no more, on\nany host.']:
      'cria_Deque pega o bloco de malloc, que só garante o\nalinhamento dos tipos fundamentais: o leiaute não pode ' +
      'pedir mais que isso,\nem nenhuma plataforma.',
    ['The one step forwards and the one step backwards around the ring.']:
      'O único passo para a frente e o único passo para trás em volta do anel.',
    ['Indices are 0 to 9; indexing unsigned spares a sign extension on every\naccess.']:
      'Os índices vão de 0 a 9; indexar sem sinal poupa uma extensão de sinal em todo\nacesso.',
    ['The precision bounds the name to its 30 bytes even without a NUL.']:
      'A precisão limita o nome aos seus 30 bytes, mesmo sem um NUL.',
    ['final is one past the last record; the last one sits a step behind.']:
      'final fica uma posição depois do último registro; o último está um passo atrás.',
    ['final names a free slot: write it, then move past it.']:
      'final indica uma posição livre: escreve nela e depois passa adiante.',
    ['The new first record goes one step before the current one (or, when\nempty, before the slot that inicio and ' +
      'final share).']:
      'O novo primeiro registro vai um passo antes do atual (ou, com o deque\nvazio, antes da posição que inicio e ' +
      'final dividem).',
    'extern "C"': 'extern "C"',
  },

  // --- Praticar: linha a linha, exercícios, previsões mais amplas ----------
  // Uma instrução do módulo por vez.
  linhas: 'Linha a linha',
  passoLinha: (j, n, funcao, linha) => `Instrução ${j} de ${n}: linha ${linha}${funcao ? `, em ${funcao}` : ''}.`,
  escrita: 'escrita',
  lida: 'lida',
  semContadores: (d) => `Os contadores guardam o que a alocação deixou ali (inicio = ${d.inicio}, final = ` +
    `${d.final}, ` +
    `qtd = ${d.qtd}): nenhuma posição conta até cria_Deque defini-los.`,
  semMemoria: 'Sem memória para cria_Deque',
  semDeque: 'Sem deque: cria_Deque não achou memória e devolveu null, então dq é null e não há bloco para ler.',
  explicaNulo: (x) => (x.funcao === 'imprime_Deque' || x.funcao === 'libera_Deque'
    ? `${x.funcao} não fez nada: dq é null.` : `${x.funcao} devolveu ${x.resultado}: dq é null, não há deque.`),
  tFuncaoDe: (f, chamada) => `A função: ${f}, chamada por ${chamada}, em src/DequeEstatico.cpp`,
  naoVoltou: (chamada) => `${chamada} ainda não voltou.`,
  valoresLinha: (v) => [v.deque ? `qtd ${v.deque.qtd} · inicio ${v.deque.inicio} · final ` +
    `${v.deque.final}` : 'dq null',
    ...v.acessos.map((a) => `posição ${a.slot} ${{ le: 'lida', escreve: 'escrita', aponta: 'referida' }[a.tipo]}`),
    ...v.locais.map((l) => `${l.nome} = ${l.valor}`)].join(' · '),
  impedidoInicioLinhas: 'Voltar: esta é a primeira instrução da primeira chamada do programa.',
  impedidoExercicio: 'O programa espera durante o exercício.',
  subpasso: (v) => {
    const partes = [];
    if (v.tipo === 'teste') partes.push(`O teste deu ${v.valor ? 'verdadeiro' : 'falso'}.`);
    if (v.devolve === 'numero') partes.push(`Ela devolve ${v.valor}.`);
    if (v.devolve === 'ponteiro') partes.push(v.valor ? 'Ela devolve o handle do bloco.' : 'Ela devolve null.');
    if (v.devolve === 'nada') partes.push('Ela volta sem devolver nada.');
    if (!v.deque) partes.push('dq é null: não há bloco para ler.');
    else if (v.liberado) partes.push('O bloco foi liberado; como estava logo antes:');
    if (v.deque) partes.push(`qtd = ${v.deque.qtd}, inicio = ${v.deque.inicio}, final = ${v.deque.final}.`);
    const tipo = { le: 'lida', escreve: 'escrita', aponta: 'referida' };
    for (const a of v.acessos) partes.push(`Posição ${a.slot} ${tipo[a.tipo]}.`);
    if (v.locais.length) partes.push(`${v.locais.map((l) => `${l.nome} = ${l.valor}`).join(', ')}.`);
    const slot = (i) => Number.isInteger(i) && i >= 0 && i < 10;
    if (v.deque && !(slot(v.deque.inicio) && slot(v.deque.final))) {
      partes.push('São os bytes que a alocação deixou: não são posições até cria_Deque defini-los.');
    } else if (v.deque && !v.liberado && (v.deque.inicio + v.deque.qtd) % 10 !== v.deque.final) {
      partes.push('Por enquanto final não é (inicio + qtd) % 10: a chamada ainda não terminou.');
    }
    return partes.join(' ');
  },
  // Fazer a operação você mesmo.
  exercicio: 'Exercício',
  tExercicio: 'Exercício',
  instrucoesExercicio: 'Faça cada chamada você mesmo antes de o módulo rodá-la: ponha `inicio` e `final` onde ' +
    'vão ficar (escolha o marcador e depois a posição, com clique ou com a tecla do dígito), escreva `qtd` e diga ' +
    'o que a chamada devolve. Depois confirme.',
  tarefa: (k, n, funcao, c) => `Operação ${k} de ${n}: ` +
    `\`${funcao}(dq${c ? ', al' : funcao.startsWith('consulta') ? ', &al' : ''})\`` +
    (c ? ` com al = matricula ${c.matricula}, nome "${c.nome}".` : '.'),
  marcar: (m, slot) => `${m} \u2192 posição ${slot}`,
  exercicioComeca: (inicio, qtd) => `O exercício começa com inicio na posição ${inicio} e ${qtd} ` +
    `${qtd === 1 ? 'registro' : 'registros'}.`,
  exercicioFeito: 'As oito operações foram feitas.',
  passoExercicio: (semente) => `Exercício ${semente}.`,
  sair: 'Sair do exercício',
  partesCertas: (nomes) => `Certo: ${nomes.join(', ')}.`,
  respostaQtd: 'qtd depois',
  resultado1: 'devolve 1 (feito)',
  resultado0: 'devolve 0 (recusado)',
  confirmar: 'Confirmar',
  placarExercicio: 'Exercício',
  falta: (f) => ({
    semTarefa: 'Não há operação esperando resposta.',
    resultado: 'Diga o que a chamada devolve, 1 ou 0.',
    'qtd-vazio': 'Escreva qtd: está vazio.',
    'qtd-inteiro': 'qtd é um número inteiro de 0 a 10.',
    'qtd-intervalo': 'qtd vai de 0 a 10.',
  }[f]),
  corrigiuCerto: (funcao) => `Certo: ${funcao} fez exatamente isso.`,
  corrigiuErrado: (funcao) => `Não exatamente: ${funcao} fez outra coisa.`,
  nomeDaParte: (p) => ({ slot: 'posição lida' }[p] ?? p),
  valorDaParte: (p, x) => (x === null ? 'nenhuma' : p === 'inicio' || p === 'final' || p === 'slot' ? `posição ` +
    `${x}` : String(x)),
  parteCerta: (nome, valor) => `${nome}: ${valor}, certo.`,
  parteErrada: (nome, certo, dado) => `${nome}: você disse ${dado}, é ${certo}.`,
  'motivo.finalLivre': (x) => (x.parte === 'slot'
    ? `final nomeia a posição livre depois do último registro; consultaFinal_Deque lê a anterior, a posição ` +
      `${x.certo}.`
    : x.real.qtd === 0 ? `final nomeia a posição livre depois do último registro; com o deque vazio, final fica ` +
      `junto de inicio, na posição ${x.real.final}.`
      : `final nomeia a posição livre depois do último registro, não o último registro: este está na posição ` +
        `${(x.real.final + 9) % 10}, então final fica na posição ${x.real.final}.`),
  'motivo.inicioRecuaAntes': (x) => `inicio recua uma posição antes de o registro ser escrito: o novo registro ` +
    `entra na posição ${x.real.inicio}, antes do primeiro, e inicio fica ali.`,
  'motivo.iguaisQtd': (x) => (x.parte === 'resultado'
    ? `inicio == final quer dizer vazio ou cheio, e qtd diz qual: qtd era ${x.antes.qtd}, então o deque estava ` +
      `${x.antes.qtd === 0 ? 'vazio' : 'cheio'} e ${x.funcao} fez seu trabalho.`
    : x.parte === 'qtd' ? `inicio == final quer dizer vazio ou cheio, e qtd diz qual: aqui ele guarda ` +
      `${x.real.qtd} registros.`
      : `Com o deque ${x.real.qtd === 0 ? 'vazio' : 'cheio'}, inicio e final ficam na mesma posição ` +
        `(${x.real.inicio}); só qtd (${x.real.qtd}) diz qual dos dois é.`),
  'motivo.bytesFicam': (x) => (x.parte === x.move
    ? `Uma remoção deixa os bytes no lugar e só move o índice: ${x.move} vai para a posição ${x.certo}.`
    : `Uma remoção deixa os bytes no lugar: nada se desloca, então final fica na posição ${x.certo}; só inicio ` +
      `avança.`),
  'motivo.zeroParaNove': (x) => (x.parte === 'slot'
    ? 'final está na posição 0, e a posição antes da 0 é a 9: consultaFinal_Deque lê a posição 9.'
    : `A posição 0 recua para a 9: ${x.parte} vai da posição 0 para a posição 9.`),
  'motivo.noveParaZero': (x) => `A posição 9 avança para a 0: ${x.parte} vai da posição 9 para a posição 0.`,
  'motivo.nadaDesloca': (x) => `Inserir no início não desloca nada: os registros ficam onde estão, final fica na ` +
    `posição ${x.certo}, e só inicio recua.`,
  'motivo.recusaNadaMuda': (x) => `A chamada foi recusada (o deque está ` +
    `${x.antes.qtd === 0 ? 'vazio' : 'cheio'}), então nada mudou: ${x.parte} ` +
      `${x.parte === 'qtd' ? `continua ${x.certo}` : `continua na posição ${x.certo}`}.`,
  'motivo.consultaCopia': (x) => `Uma consulta copia o registro em al e não remove nada: ${x.parte} ` +
    `${x.parte === 'qtd' ? `continua ${x.certo}` : `continua na posição ${x.certo}`}.`,
  'motivo.recusaCheio': (x) => `O deque estava cheio (qtd 10): ${x.funcao} recusa e devolve 0.`,
  'motivo.recusaVazio': (x) => (x.parte === 'slot' ? 'O deque estava vazio: nenhuma posição é lida, e a chamada devolve 0.'
    : `O deque estava vazio (qtd 0): ${x.funcao} recusa e devolve 0.`),
  'motivo.aceita': (x) => `qtd era ${x.antes.qtd}: o deque não estava ` +
    `${x.op.startsWith('insere') ? 'cheio' : 'vazio'}, então ${x.funcao} fez seu trabalho e devolveu 1.`,
  'motivo.fica': (x) => `${x.funcao} só move ${x.move}; ${x.parte} continua na posição ${x.certo}.`,
  'motivo.passo': (x) => ({
    insereInicio: `inicio recua uma posição, da ${x.antes.inicio} para a ${x.real.inicio}, e o registro entra ali.`,
    insereFinal: `O registro entra na posição final, e final avança uma posição, da ${x.antes.final} para a ` +
      `${x.real.final}.`,
    removeInicio: `inicio avança uma posição, da ${x.antes.inicio} para a ${x.real.inicio}.`,
    removeFinal: `final recua uma posição, da ${x.antes.final} para a ${x.real.final}.`,
  }[x.op]),
  'motivo.conta': (x) => `${x.op.startsWith('insere') ? 'Uma inserção acrescenta' : 'Uma remoção tira'} um ` +
    `registro: qtd vai de ${x.antes.qtd} para ${x.real.qtd}.`,
  'motivo.leInicio': (x) => `consultaInicio_Deque lê a posição que inicio nomeia: a posição ${x.certo}, o ` +
    `primeiro registro.`,
  tResumo: 'Como foi o exercício',
  resumoTudoCerto: (n) => `Todas as operações certas: ${n}/${n}.`,
  resumoMotivo: (nome, vezes) => `${nome}: ${vezes} ${vezes === 1 ? 'operação' : 'operações'}.`,
  'nomeMotivo.finalLivre': 'final é a posição livre depois do último registro',
  'nomeMotivo.inicioRecuaAntes': 'inicio recua antes de o registro ser escrito',
  'nomeMotivo.iguaisQtd': 'inicio == final é vazio ou cheio; qtd diz qual',
  'nomeMotivo.bytesFicam': 'uma remoção deixa os bytes no lugar',
  'nomeMotivo.zeroParaNove': 'a posição 0 recua para a 9',
  'nomeMotivo.noveParaZero': 'a posição 9 avança para a 0',
  'nomeMotivo.nadaDesloca': 'inserir no início não desloca nada',
  'nomeMotivo.recusaNadaMuda': 'uma chamada recusada não muda nada',
  'nomeMotivo.consultaCopia': 'uma consulta não remove nada',
  'nomeMotivo.recusaCheio': 'um deque cheio recusa a inserção',
  'nomeMotivo.recusaVazio': 'um deque vazio recusa remoção e consulta',
  'nomeMotivo.aceita': 'sem estar cheio nem vazio, a chamada é feita',
  'nomeMotivo.fica': 'cada operação move um marcador só',
  'nomeMotivo.passo': 'o marcador move uma posição',
  'nomeMotivo.conta': 'qtd sobe ou desce um',
  'nomeMotivo.leInicio': 'consultaInicio lê a posição de inicio',
  // Mais para prever que os marcadores.
  preverMais: 'Perguntar mais: resultado, qtd, posição lida',
  perguntaResultado: (funcao) => `O que ${funcao} vai devolver?`,
  perguntaQtd: (funcao) => `Quanto vai valer qtd depois de ${funcao}?`,
  perguntaSlot: (funcao) => `Que posição ${funcao} vai ler?`,
  nenhumSlot: 'nenhuma (recusa)',
};
