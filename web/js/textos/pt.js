// Todos os textos da página em português. Os nomes do C (inicio,
// insereFinal_Deque, ...) ficam como estão no código. `nome` marca código
// nos textos fixos.

// Quantas vezes, por extenso.
const vezes = (n) => (n === 1 ? 'uma vez' : n === 2 ? 'duas vezes' : `${n} vezes`);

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

// Os valores do modo linha a linha, com os nomes que o código lhes dá: os
// campos do bloco por dq, as variáveis int32 da própria função como
// locais; um valor que a instrução mudou, com o que tinha.
const comAntes = (c) => `${c.nome} = ${c.valor}${c.antes !== null && c.antes !== c.valor ? ` (era ${c.antes})` : ''}`;
const locais = (ls) => `${ls.length === 1 ? 'Variável local' : 'Variáveis locais'} ${ls.map(comAntes).join(', ')}.`;
// Uma chamada entre dois estados coerentes: o que já fez, o que falta.
const passosEntre = {
  escreve: (x) => `escreveu o registro na posição ${x.slot}`,
  conta: (x) => `${x.insere ? 'aumentou' : 'diminuiu'} dq->qtd`,
  move: (x) => `moveu dq->${x.marcador}`,
};
const lista = (ps, x, ultimo) => ps.map((p) => passosEntre[p](x)).join(', ').replace(/, (?=[^,]*$)/, ` ${ultimo} `);
const entre = (x) => `Entre dois estados coerentes: ${x.funcao} ` +
  `${x.feitos.length ? `já ${lista(x.feitos, x, 'e')}, mas ainda não` : 'ainda não'} ${lista(x.faltam, x, 'nem')}. ` +
  `A posição ${x.slot} é a que ela ${x.insere ? 'está ocupando' : 'está liberando'}.`;

// Um teste unido por || ou &&, operando por operando: o que cada um deu, e
// os que o operador nem avaliou (depois do último que rodou).
const curto = (v) => {
  const ditas = v.partes.map((p) => `${p.texto} ${p.valor === null ? 'não é avaliado' : `é ${p.valor ? 'verdadeiro' : 'falso'}`}`);
  const ultima = v.partes.filter((p) => p.valor !== null).at(-1);
  const pula = ultima.liga && v.partes.some((p) => p.valor === null)
    ? `: ${ultima.liga} para no primeiro operando ${ultima.liga === '||' ? 'verdadeiro' : 'falso'}` : '';
  return `${ditas.join('; ')}${pula}. O teste deu ${v.valor ? 'verdadeiro' : 'falso'}.`;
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

// Simular uma instrução: o que ela escreve, como quem aprende disse ou como
// é; e cada operando de um teste com o que deu.
const escrito = (p, x) => ({ ramo: `o teste é ${x ? 'verdadeiro' : 'falso'}`, escreve: `o registro vai para a posição ${x}`,
  valor: `\`${p.nome}\` = ${x}` }[p.parte]);
const operandos = (x) => (x.partesTeste.length ? x.partesTeste : [{ texto: x.codigo, valor: x.certo }])
  .map((o) => `\`${o.texto}\` ${o.valor === null ? 'não é avaliado' : `é ${o.valor ? 'verdadeiro' : 'falso'}`}`).join('; ');
// Uma lista de matrículas, ou nenhuma.
const matriculas = (l) => (l.length ? l.map((m) => m ?? '?').join(', ') : 'nenhum');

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
  valoresLinha: (v) => [v.deque ? v.campos.map(comAntes).join(' · ') : 'dq null',
    ...v.acessos.map((a) => `posição ${a.slot} ${{ le: 'lida', escreve: 'escrita', aponta: 'referida' }[a.tipo]}`),
    ...v.locais.map((l) => `local ${comAntes(l)}`)].join(' · '),
  impedidoInicioLinhas: 'Voltar: esta é a primeira instrução da primeira chamada do programa.',
  impedidoExercicio: 'O programa espera durante o exercício.',
  subpasso: (v) => {
    const partes = [];
    if (v.tipo === 'teste' && v.partes.length) partes.push(curto(v));
    else if (v.tipo === 'teste') partes.push(`O teste deu ${v.valor ? 'verdadeiro' : 'falso'}.`);
    if (v.devolve === 'numero') partes.push(`Ela devolve ${v.valor}.`);
    if (v.devolve === 'ponteiro') partes.push(v.valor ? 'Ela devolve o handle do bloco.' : 'Ela devolve null.');
    if (v.devolve === 'nada') partes.push('Ela volta sem devolver nada.');
    if (!v.deque) partes.push('dq é null: não há bloco para ler.');
    else if (v.liberado) partes.push('O bloco foi liberado; como estava logo antes:');
    if (v.deque) partes.push(`${v.campos.map(comAntes).join(', ')}.`);
    const tipo = { le: 'lida', escreve: 'escrita', aponta: 'referida' };
    for (const a of v.acessos) partes.push(`Posição ${a.slot} ${tipo[a.tipo]}.`);
    if (v.locais.length) partes.push(locais(v.locais));
    const slot = (i) => Number.isInteger(i) && i >= 0 && i < 10;
    if (v.deque && !(slot(v.deque.inicio) && slot(v.deque.final))) {
      partes.push('São os bytes que a alocação deixou: não são posições até cria_Deque defini-los.');
    } else if (v.entre) {
      partes.push(entre(v.entre));
    } else if (v.deque && !v.liberado && (v.deque.inicio + v.deque.qtd) % 10 !== v.deque.final) {
      partes.push('Por enquanto dq->final não é (dq->inicio + dq->qtd) % 10: a chamada ainda não terminou.');
    }
    return partes.join(' ');
  },
  // A chamada na tela e as suas variáveis, ao lado da instrução.
  tomando: 'a ocupar',
  largando: 'a liberar',
  entreEstados: (x, v, descreve) => `${entre(x)} Os registros do deque enquanto isso, do início ao fim: ` +
    `${v.ordem.length ? v.ordem.map(descreve).join(', ') : 'nenhum'}.`,
  tChamada: 'A chamada e as suas variáveis',
  chamadaPrograma: (linha, codigo) => `Chamada de src/main.cpp, linha ${linha}: \`${codigo}\``,
  chamadaPropria: 'Chamada desta página: uma das suas operações.',
  chamadaReplay: (k) => `Chamada desta página: a chamada ${k} da reprodução.`,
  argDq: (nulo) => (nulo ? '`dq` = null: não há deque.' : '`dq`: o ponteiro para o bloco do deque.'),
  argAl: (r) => `\`al\`, uma cópia do registro de quem chama: matricula ${r.matricula}, nome "${r.nome}", ` +
    `n1 ${r.n1}, n2 ${r.n2}, n3 ${r.n3}.`,
  argAlPonteiro: '`al`: o endereço do registro de quem chama, para onde vai uma cópia.',
  tVariaveis: 'Variáveis, com os nomes do código, antes e depois desta instrução',
  colNome: 'Nome',
  colAntes: 'Antes',
  colDepois: 'Depois',
  semValor: '—',
  // A resposta de quem aprende desenhada ao lado da real, até a próxima ação.
  qtdDado: (n) => `você disse ${n}`,
  diferencas: (ps) => `Vazada, a sua resposta: ${ps.map((p) => `${p.nome ?? p.parte} ${p.dado} (é ${p.certo})`).join(', ')}.`,

  // Fazer a operação você mesmo.
  exercicio: 'Exercício',
  tExercicio: 'Exercício',
  instrucoesExercicio: 'Faça cada chamada você mesmo antes de o módulo rodá-la: ponha `inicio` e `final` onde ' +
    'vão ficar (escolha o marcador e depois a posição, com clique ou com a tecla do dígito), mesmo onde já estão, ' +
    'escreva `qtd`, diga o que a chamada devolve e, numa consulta, que posição ela lê. Depois confirme.',
  instrucoesExercicioToque: 'Faça cada chamada você mesmo antes de o módulo rodá-la: ponha `inicio` e `final` onde ' +
    'vão ficar (toque no marcador e depois na posição, no anel), mesmo onde já estão, ' +
    'escreva `qtd`, diga o que a chamada devolve e, numa consulta, que posição ela lê. Depois confirme.',
  tarefa: (k, n, funcao, c) => `Operação ${k} de ${n}: ` +
    `\`${funcao}(dq${c ? ', al' : funcao.startsWith('consulta') ? ', &al' : ''})\`` +
    (c ? ` com al = matricula ${c.matricula}, nome "${c.nome}".` : '.'),
  marcar: (m, slot) => `${m === 'slot' ? 'posição lida' : m} \u2192 ${slot === null ? '?' : `posição ${slot}`}`,
  exercicioComeca: (inicio, qtd) => `O exercício começa com inicio na posição ${inicio} e ${qtd} ` +
    `${qtd === 1 ? 'registro' : 'registros'}.`,
  exercicioFeito: 'As dezesseis operações foram feitas.',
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
    inicio: 'Ponha inicio onde vai ficar: escolha-o e depois uma posição.',
    final: 'Ponha final onde vai ficar: escolha-o e depois uma posição.',
    slot: 'Diga que posição a chamada lê, ou que não lê nenhuma.',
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
  resumoMotivo: (nome, vezes) => `${nome} (${vezes} ${vezes === 1 ? 'operação' : 'operações'})`,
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

  // Todas as partes perguntadas, o progresso guardado, o próximo exercício
  // puxando para um erro, o resumo como erros.
  antesDaTarefa: (inicio, final, qtd) => `Antes dela: inicio na posição ${inicio}, final na posição ${final}, ` +
    `qtd ${qtd}.`,
  nenhumaLida: 'não lê nenhuma (recusa)',
  dicaMarcar: (m, toque) => `Agora a posição ${m === 'slot' ? 'que a chamada lê' : `onde ${m} vai ficar`}: ` +
    (toque ? 'toque nela no anel.' : 'clique nela no anel ou tecle o dígito.'),
  novoExercicio: 'Novo exercício',
  retoma: 'Voltar ao exercício',
  deixado: (semente, op, placar) => `Você saiu do exercício ${semente}` +
    (op === null ? `, terminado, com ${placar}.` : ` na operação ${op}, com ${placar}.`),
  exercicioRecusado: (motivo) => 'O endereço indica um exercício que esta página não sabe restaurar: ' + ({
    semente: 'a semente não é um número inteiro de 0 a 4294967295',
    forma: 'depois da semente ele deve ter op, r e placar, nessa ordem, e foco se houver',
    op: 'a operação não corresponde às respostas que ele guarda',
    resposta: 'uma das respostas não cabe na sua operação',
    placar: 'o placar não é o que as respostas dão',
    foco: 'ele puxa para um tipo de erro que esta página não conhece',
  }[motivo]) + '; ela recomeça.',
  focoExercicio: (nome) => `Este exercício puxa para o seu erro mais frequente: ${nome}.`,
  // A reprodução das chamadas em que o módulo de um aluno foi verificado.
  tReplay: 'As chamadas do seu módulo, refeitas no deque do projeto',
  introReplay: 'O deque-check fez estas chamadas no seu módulo. Aqui cada uma roda no módulo do projeto, num deque ' +
    'novo criado por `cria_Deque`: o anel mostra o deque do projeto e, ao lado de cada chamada, está o que o seu ' +
    'módulo respondeu e o que o módulo do projeto responde. Próximo passo e Voltar percorrem as chamadas; Linha a ' +
    'linha mostra o código do projeto fazendo uma delas.',
  primeiraDiferenca: 'Ir para a primeira diferença',
  resumoReplay: (n, k, chamada) => `${n} ${n === 1 ? 'chamada' : 'chamadas'}; ` + (k === null
    ? 'o seu módulo respondeu a todas como o módulo do projeto responde.'
    : `a primeira a que o seu módulo responde diferente é a chamada ${k}, ${chamada}.`),
  legendaReplay: 'Todas as chamadas, com as duas respostas',
  colChamada: 'Chamada',
  colAluno: 'O seu módulo',
  colProjeto: 'O módulo do projeto',
  replayChamada: (k, n) => `Chamada ${k} de ${n}:`,
  replayInicio: (proxima) => `Um deque novo, recém-criado por cria_Deque; nenhuma chamada feita ainda. Próxima: ${proxima}.`,
  replayDevolveu: (r, registro) => `devolveu ${r}` + (registro ? ` e copiou {${registro}}` : ''),
  replayImprimiu: (linhas) => (linhas.length === 0 ? 'não imprimiu nada'
    : `imprimiu ${linhas.length === 1 ? 'uma linha' : `${linhas.length} linhas`}: ${linhas.map((l) => `"${l}"`).join(' / ')}`),
  replayMorreu: 'morreu ou travou nesta chamada',
  replayPrimeira: 'primeira diferença',
  'replayDifere.resultado': 'o resultado é outro',
  'replayDifere.registro': 'o registro copiado é outro',
  'replayDifere.linhas': 'as linhas impressas são outras',
  'replayDifere.morreu': 'o seu módulo morreu ou travou aqui',
  replayDiferente: (primeira, partes) => `${primeira ? 'A primeira diferença' : 'Uma diferença'}: ${partes.join('; ')}.`,
  replayMesma: 'Os dois módulos respondem o mesmo.',
  passoReplay: (k, n) => `Reprodução: ${k} de ${n} chamadas feitas.`,
  impedidoReplay: () => 'Executar tudo, Reprodução automática e Sem memória ficam desligados numa reprodução; Próximo ' +
    'passo faz a chamada seguinte.',
  impedidoSemDiferenca: () => 'Ir para a primeira diferença: o seu módulo respondeu a todas as chamadas como o do ' +
    'projeto responde.',
  impedidoInicioReplay: () => 'Voltar: nenhuma chamada da reprodução foi feita ainda.',
  impedidoFimReplay: () => 'Próximo passo: essa foi a última chamada da reprodução. Volte, ou recomece com o programa.',
  chamadasRecusadas: (motivo, k) => 'O endereço indica chamadas para reproduzir que esta página não sabe ler' +
    (k ? ` (na chamada ${k})` : '') + ': ' + ({
    nome: 'uma função que ela não conhece',
    registro: 'um registro que não é uma matrícula, um nome e três notas, como um registro os guarda',
    resposta: 'uma resposta que não cabe na sua chamada',
    escape: 'um texto com um escape %XX malformado, ou com bytes que não são UTF-8',
    muitas: 'mais de 64 chamadas',
    depois: 'uma chamada depois daquela em que o módulo morreu',
    forma: 'uma chamada sem ! antes da resposta',
  }[motivo]) + '; ela recomeça.',
  tHistorico: 'Seus exercícios',
  contaHistorico: (n) => `(${n} ${n === 1 ? 'feito' : 'feitos'})`,
  historicoEntrada: (semente, acertos, total, erros) => `Exercício ${semente}: ${acertos}/${total}. ` +
    (erros.length ? `Regras erradas: ${erros.join('; ')}.` : 'Nenhum erro.'),
  limpaHistorico: 'Apagar o histórico',
  tErros: 'Seus erros:',
  resumoCertas: (acertos, n, partes) => `Acertos, à parte: ${acertos} de ${n} operações inteiramente certas; por ` +
    `parte, ${partes.join(', ')}.`,
  parteCertaVezes: (nome, certas, de) => `${nome} ${certas}/${de}`,
  'erro.finalLivre': (n) => `Você tomou \`final\` pelo último registro, e não pela posição livre depois dele, ` +
    `${vezes(n)}.`,
  'erro.inicioRecuaAntes': (n) => `Você deixou \`inicio\` onde estava quando um registro entrou no início ${vezes(n)}.`,
  'erro.iguaisQtd': (n) => `Você leu \`inicio == final\` sem olhar \`qtd\` ${vezes(n)}.`,
  'erro.bytesFicam': (n) => `Você fez uma remoção apagar ou deslocar os registros ${vezes(n)}.`,
  'erro.zeroParaNove': (n) => `Você não fez a posição 0 recuar para a 9 ${vezes(n)}.`,
  'erro.noveParaZero': (n) => `Você não fez a posição 9 avançar para a 0 ${vezes(n)}.`,
  'erro.nadaDesloca': (n) => `Você deslocou os registros numa inserção no início ${vezes(n)}.`,
  'erro.recusaNadaMuda': (n) => `Você mudou algo numa chamada recusada ${vezes(n)}.`,
  'erro.consultaCopia': (n) => `Você mudou algo numa consulta ${vezes(n)}.`,
  'erro.recusaCheio': (n) => `Você fez um deque cheio aceitar uma inserção ${vezes(n)}.`,
  'erro.recusaVazio': (n) => `Você fez um deque vazio entregar um registro ${vezes(n)}.`,
  'erro.aceita': (n) => `Você deu como recusada uma chamada que o deque podia fazer ${vezes(n)}.`,
  'erro.fica': (n) => `Você moveu o marcador que a operação deixa parado ${vezes(n)}.`,
  'erro.passo': (n) => `Você moveu um marcador mais ou menos que uma posição ${vezes(n)}.`,
  'erro.conta': (n) => `Você contou \`qtd\` errado ${vezes(n)}.`,
  'erro.leInicio': (n) => `Você fez \`consultaInicio_Deque\` ler outra posição que não a de \`inicio\` ${vezes(n)}.`,
  // Mais para prever que os marcadores.
  preverMais: 'Perguntar mais: resultado, qtd, posição lida',
  perguntaResultado: (funcao) => `O que ${funcao} vai devolver?`,
  perguntaQtd: (funcao) => `Quanto vai valer qtd depois de ${funcao}?`,
  perguntaSlot: (funcao) => `Que posição ${funcao} vai ler?`,
  nenhumSlot: 'nenhuma (recusa)',
  // Simular cada instrução no modo linha a linha.
  simular: 'Simular cada instrução',
  perguntaInstrucao: (x) => `Antes de \`${x.codigo}\` rodar: ${{ ramo: 'este teste é verdadeiro ou falso?',
    escreve: 'para que posição vai o registro?', valor: `quanto vai valer \`${x.nome}\` depois dela?` }[x.parte]}`,
  ramo1: 'verdadeiro',
  ramo0: 'falso',
  aindaNaoInstrucao: (v) => `A instrução ainda não rodou. O bloco como está: dq->qtd = ${v.qtd}, ` +
    `dq->inicio = ${v.inicio}, dq->final = ${v.final}.`,
  simulouCerto: (p) => `Certo: ${escrito(p, p.certo)}.`,
  simulouErrado: (p) => `Não exatamente: você disse ${p.parte === 'ramo' ? (p.dado ? 'verdadeiro' : 'falso')
    : p.parte === 'escreve' ? `posição ${p.dado}` : p.dado}; ${escrito(p, p.certo)}.`,
  'motivo.ramoLaco': (x) => `O laço roda uma vez por registro: n os conta a partir de 0 e o laço segue enquanto n ` +
    `for menor que \`dq->qtd\` (${x.bloco?.qtd}); aqui n vale ${x.valores.n}.`,
  'motivo.ramoIguais': (x) => `inicio == final quer dizer vazio ou cheio, e só qtd diz qual: o teste lê ` +
    `\`dq->qtd\`, que vale ${x.bloco.qtd}. ${operandos(x)}.`,
  'motivo.ramo': (x) => `O teste lê os valores como estão agora${x.bloco ? ` (\`dq->qtd\` = ${x.bloco.qtd})` : ''}: ` +
    `${operandos(x)}.`,
  'motivo.escreveFinalLivre': (x) => `final nomeia a posição livre depois do último registro, então o registro vai ` +
    `para a própria posição \`dq->final\`, ${x.certo}; a posição anterior guarda o último registro.`,
  'motivo.escreveLocal': (x) => `\`slot(dq, inicio)\` usa a variável local inicio, que já recuou uma posição a ` +
    `partir de \`dq->inicio\` (${x.bloco.inicio}): o registro vai para a posição ${x.certo}, antes do primeiro ` +
    `registro, e \`dq->inicio\` só vai para lá depois.`,
  'motivo.escreve': (x) => `O registro vai para a posição que o índice da instrução nomeia: a posição ${x.certo}.`,
  'motivo.valorConta': (x) => `\`${x.codigo}\` conta um registro a ${x.codigo.startsWith('++') ? 'mais' : 'menos'}: ` +
    `\`dq->qtd\` vai de ${x.antes} para ${x.certo}, digam o que disserem os marcadores.`,
  'motivo.valorUmPasso': (x) => `\`${x.passo.ajuda}\` ${x.passo.ajuda === 'avanca' ? 'avança' : 'recua'} uma posição ` +
    `a partir de \`${x.passo.argumento}\` (${x.passo.de}): \`${x.nome}\` passa a ${x.certo}, não ${x.passo.de}.`,
  'motivo.valorZeroParaNove': (x) => `Da posição 0 se recua para a 9: \`recua(${x.passo.argumento})\` com ` +
    `\`${x.passo.argumento}\` em 0 dá 9, então \`${x.nome}\` passa a 9.`,
  'motivo.valorNoveParaZero': (x) => `Da posição 9 se avança para a 0: \`avanca(${x.passo.argumento})\` com ` +
    `\`${x.passo.argumento}\` em 9 dá 0, não 10, então \`${x.nome}\` passa a 0.`,
  'motivo.valorCopia': (x) => `\`${x.codigo}\` copia a variável local para o campo: \`${x.nome}\` passa a ${x.certo}, ` +
    `o valor que a local já guardava.`,
  'motivo.valor': (x) => `\`${x.codigo}\` dá a \`${x.nome}\` o valor à sua direita: ${x.certo}.`,
  // Perguntas ao lado do exercício (questoes.js).
  tipoQuestao: 'Pergunta',
  'tipo.caminho': 'Que chamadas levam lá',
  'tipo.listagem': 'O que imprime_Deque imprime',
  'tipo.origem': 'Que chamada fez isso',
  perguntar: 'Perguntar',
  questaoDesfaz: 'Desfazer a última',
  placarQuestao: 'Perguntas certas',
  questaoNova: 'Próxima pergunta',
  questaoSair: 'Sair da pergunta',
  tQuestao: (tipo, codigo) => `Pergunta ${codigo}: ${tipo}`,
  'enunciado.caminho': () => 'Que chamadas levam o deque do anel ao estado abaixo? Monte a sequência (até seis ' +
    'chamadas) e confirme: o módulo roda as suas chamadas, e o estado em que elas o deixam decide.',
  'enunciado.listagem': () => 'O que `imprime_Deque(dq)` imprime agora? Escolha os registros na ordem em que ela os ' +
    'lista (um botão ou uma posição no anel, ou no teclado o seu dígito); não escolha nenhum se ela não imprime nada. Depois ' +
    'confirme: o módulo imprime, e a listagem dele decide.',
  'enunciado.origem': (al) => `O anel mostra o deque antes de uma chamada; abaixo está um estado depois dela. Uma ` +
    `chamada só chega a esse estado? Qual? \`al\` guarda a matrícula ${al.matricula}. Cada chamada roda no módulo.`,
  'alvo.caminho': 'O estado a alcançar',
  'alvo.origem': 'O estado depois da chamada',
  contadores: (q) => `inicio = ${q.inicio}, final = ${q.final}, qtd = ${q.qtd}`,
  linhaSlot: 'posição',
  linhaMarcadores: 'marcador',
  nenhumaChamada: 'Nenhuma chamada só faz isso',
  opcaoRegistro: (m, i) => `${m} (posição ${i})`,
  'opcoes.caminho': 'Chamadas a acrescentar',
  'opcoes.listagem': 'Registros a listar',
  'opcoes.origem': 'A chamada que fez isso',
  respostaNenhuma: 'Sua resposta: nenhuma escolhida ainda.',
  respostaOrigem: (c) => `Sua resposta: ${c}.`,
  respostaListagem: (l) => (l.length ? `Sua listagem: ${l.join(', ')}.`
    : 'Sua listagem: nenhum escolhido, então ela não imprime nada.'),
  respostaCaminho: (l, max) => (l.length ? `Suas chamadas (${l.length} de no máximo ${max}): ${l.join('; ')}.`
    : 'Suas chamadas: nenhuma ainda.'),
  diferenca: (parte, dado, certo) => (parte === 'registros'
    ? `Os registros a partir de inicio: os seus ${matriculas(dado)}, os do estado mostrado ${matriculas(certo)}.`
    : `${parte}: o seu ${dado}, o do estado mostrado ${certo}.`),
  caminhoCerto: 'Certo: as suas chamadas levam o deque a esse estado, como o módulo as rodou.',
  caminhoErrado: 'Não é bem isso: o módulo rodou as suas chamadas, e elas deixam outro estado.',
  recusada: (k, funcao, cheio) => `A chamada ${k}, \`${funcao}\`, foi recusada (o deque estava ` +
    `${cheio ? 'cheio' : 'vazio'}) e não mudou nada.`,
  dicaRegistros: 'Os contadores batem e os registros não: a ponta em que um registro entra decide a sua posição, e ' +
    'uma remoção tira o registro da sua própria ponta.',
  listaCerta: (l) => `Certo: \`imprime_Deque\` imprimiu ${l.length ? l.join(', ') : 'nada'}.`,
  listaErrada: (l) => `Não é bem isso: \`imprime_Deque\` imprimiu ${l.length ? l.join(', ') : 'nada'}.`,
  'lista.antigo': (c) => `A posição ${c.slot} (matrícula ${c.matricula}) guarda bytes antigos: uma remoção os deixa ` +
    'no lugar, e a listagem mostra só os qtd registros a partir de inicio.',
  'lista.vazio': 'qtd é 0: o deque está vazio, e `imprime_Deque` não imprime nada, sejam quais forem os bytes ' +
    'antigos nas posições.',
  'lista.desdeZero': (c) => `A listagem começa em inicio, na posição ${c.inicio}, e não na posição 0: o primeiro ` +
    'registro é o que inicio nomeia.',
  'lista.invertida': 'A listagem vai do primeiro registro ao último: de inicio em diante, e não de final para trás.',
  'lista.semVolta': 'Depois da posição 9 a listagem segue na posição 0: os registros continuam pela volta do anel.',
  'lista.faltam': (c) => `Ela imprime todos os registros, qtd deles: ${c.qtd}.`,
  'lista.ordem': (c) => `Os registros vão de inicio (posição ${c.inicio}) em diante, uma posição por vez, qtd deles.`,
  origemCerta: (quais) => (quais.length ? `Certo: ${quais.map((q) => `\`${q}\``).join(' e ')} faz isso.`
    : 'Certo: nenhuma chamada só faz isso.'),
  anelCaminho: 'O anel mostra agora o deque em que as suas chamadas o deixaram.',
  anelOrigem: (dada) => `O anel mostra agora o deque em que \`${dada}\` o deixou.`,
  origemErrada: 'Não é bem isso.',
  origemFazem: (quais) => `Dá para chegar a esse estado: ${quais.map((q) => `\`${q}\``).join(' e ')} faz isso, ` +
    'como o módulo a rodou.',
  origemOutra: (dada, quais) => `\`${dada}\` deixa outro estado; ${quais.map((q) => `\`${q}\``).join(' e ')} ` +
    'faz este.',
  'desvio.qtdParada': 'Um marcador se moveu e qtd não: toda inserção ou remoção conta em qtd.',
  'desvio.doisPassos': 'Um marcador andou duas posições: uma chamada o move uma.',
  'desvio.ambos': 'Os dois marcadores se moveram: uma inserção ou uma remoção move um marcador só.',
  'desvio.sentidoErrado': 'O marcador andou no sentido contrário ao que qtd fez: inserir no início faz inicio ' +
    'recuar, remover ali o faz avançar; no fim, o contrário para final.',
  inalcancavel: 'Depois de quaisquer chamadas, final fica qtd posições depois de inicio (pela volta do anel); este ' +
    'estado quebra isso, então nenhuma chamada, nem sequência de chamadas, chega a ele.',
  passoQuestao: (codigo) => `Pergunta ${codigo}.`,
  impedidoQuestao: 'O programa espera durante a pergunta.',
  faltaQuestao: (f) => ({
    vazia: 'Confirmar: acrescente antes ao menos uma chamada.',
    escolha: 'Confirmar: escolha antes uma resposta.',
    respondida: 'Confirmar: esta pergunta já foi respondida; peça a próxima.',
  }[f]),
  questaoCheia: 'As chamadas: seis é o máximo; desfaça uma ou confirme.',
  questaoNadaDesfazer: 'Desfazer: nada escolhido ainda.',
  questaoParte: (texto) => `A pergunta do endereço traz "${texto}", que não é placar=CERTAS/FEITAS, ` +
    'resposta=VALORES nem confirmada (uma resposta confirmada contada no placar). A página recomeça.',
  questaoAberta: 'O anel mostra o deque de onde a pergunta parte.',
  questaoTipo: (texto) => `O endereço pede uma pergunta do tipo "${texto}"; os tipos são caminho, listagem e origem ` +
    '(#questao=caminho-7). A página recomeça.',
  questaoSemente: (texto) => `A semente de pergunta "${texto}" do endereço não é um número inteiro de 0 a ` +
    '4294967295. A página recomeça.',
};
