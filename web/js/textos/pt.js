// Todos os textos da página em português. Os nomes do C (inicio,
// insereFinal_Deque, ...) ficam como estão no código. `nome` marca código
// nos textos fixos.
const motivoCampo = {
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
    : 'cria_Deque devolveu um handle novo: um deque vazio, inicio = final = 0, qtd = 0.'),
  libera_Deque: () => 'libera_Deque liberou o bloco; o anel o mostra como estava logo antes.',
  tamanho_Deque: (x) => `tamanho_Deque devolveu ${x.resultado}; a linha de tamanho o mostra.`,
  Deque_cheio: (x) => `Deque_cheio devolveu ${x.resultado}.`,
  Deque_vazia: (x) => `Deque_vazia devolveu ${x.resultado}.`,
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

const porque = {
  insereInicio_Deque: (x) => `inicio recuou uma posição, para o novo primeiro registro${x.volta ? ', dando a volta da posição 0 para a 9' : ''}.`,
  insereFinal_Deque: (x) => `final fica uma posição depois do último registro: o registro entrou na posição ${x.slot} ` +
    `e final avançou${x.volta ? ', dando a volta para a posição 0' : ''}.`,
  removeInicio_Deque: (x) => `inicio avançou além do registro removido${x.volta ? ', dando a volta para a posição 0' : ''}; ` +
    'os bytes dele ficam na posição.',
  removeFinal_Deque: (x) => `final recuou para a posição do registro removido${x.volta ? ', dando a volta para a 9' : ''}: ` +
    'fica uma depois do último registro que restou.',
  recusa: (x) => `A chamada foi recusada (o deque está ${x.recusa === 'cheio' ? 'cheio' : 'vazio'}), então ` +
    `${x.marcador} ficou onde estava.`,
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
  proxima: (funcao, linha) => `Próxima: ${funcao}, linha ${linha}.`,
  fim: 'O programa liberou seu deque e chegou à pausa final: a transcrição é toda a sua saída.',
  destacado: (k) => `Suas próprias operações mudaram o deque depois do passo ${k}, então o programa fica de lado: ` +
    'volte ou recomece para executá-lo de novo.',
  tCodigo: 'O código que rodou',
  tPrograma: 'O programa: src/main.cpp',
  tFuncao: (f) => `A função: ${f}, em src/DequeEstatico.cpp`,
  devolveu: (r) => `Ela devolveu ${r}.`,
  devolveuHandle: 'Ela devolveu um handle novo.',
  devolveuNada: 'Ela não devolve nada.',
  recusouAqui: 'recusou aqui',
  copiouAl: (m, nome, notas) => `Copiado em al: matricula ${m}, nome "${nome}", notas ${notas.join(' ')}.`,
  alIntacto: 'al não mudou.',
  tProprias: 'Suas próprias operações',
  registroLegenda: 'Registro a inserir',
  bytes: (n, max) => `${n} de ${max} bytes`,
  cortado: (max) => `Cortado em ${max} bytes, num caractere inteiro.`,
  liberadoProprias: 'O programa liberou seu deque: volte ou recomece para trabalhar com um.',
  tTranscricao: 'O que o programa imprime',
  transcricaoRotulo: 'transcrição',
  tDicas: 'No que prestar atenção',
  dicas: 'Inserir no início de um deque novo faz `inicio` recuar da posição 0 para a posição 9: todo passo dá a ' +
    'volta pelo fim do vetor. Quando o deque está vazio e quando está cheio, `inicio` e `final` ficam na mesma ' +
    'posição; só `qtd` distingue os dois. Uma remoção só move um índice: os bytes do registro ficam na sua ' +
    'posição, mostrados como antigos, até que uma inserção escreva por cima.',
  estado: (v, descreve) => `qtd = ${v.qtd}, inicio = ${v.inicio}, final = ${v.final}` +
    `${v.iguais ? ` (iguais: o deque está ${v.iguais === 'vazio' ? 'vazio' : 'cheio'})` : ''}. ` +
    (v.ordem.length ? `Do início ao fim: ${v.ordem.map(descreve).join(', ')}.` : 'Nenhum registro.') +
    (v.antigos.length ? ` Bytes antigos em ${v.antigos.map(descreve).join(', ')}.` : ''),
  descreveSlot: (i, m) => `posição ${i} (matricula ${m})`,
  explica: (x) => (x.recusa ? recusa[x.recusa](x.funcao) : explica[x.funcao](x)),
  guardado: (c, bytes) => `Guardado como digitado: matricula ${c.matricula}, nome "${c.nome}" (${bytes} bytes), ` +
    `n1 ${c.n1}, n2 ${c.n2}, n3 ${c.n3}.`,
  recusaCampo: (campo, motivo, texto) => `Nada foi inserido: ${motivoCampo[motivo](campo, texto)}.`,
  enderecoInvalido: 'O endereço indica um estado que esta página não sabe restaurar; ela recomeça.',
  pergunta: (funcao, marcador) => `Antes de ${funcao} rodar: onde ${marcador} vai ficar depois? ` +
    'Clique numa posição ou tecle o seu dígito.',
  acertou: (marcador, slot, x) => `Certo: ${marcador} fica na posição ${slot}. ${x.recusa ? porque.recusa(x) : porque[x.funcao](x)}`,
  errou: (marcador, slot, resposta, x) => `Não exatamente: você disse a posição ${resposta}, e ${marcador} fica na ` +
    `posição ${slot}. ${x.recusa ? porque.recusa(x) : porque[x.funcao](x)}`,

  // --- Praticar: linha a linha, exercícios, previsões mais amplas ----------
  // Uma instrução do módulo por vez.
  linhas: 'Linha a linha',
  passoLinha: (k, j, n, funcao, linha) => `Passo ${k}, instrução ${j} de ${n}: ${funcao}, linha ${linha} de ` +
    'DequeEstatico.cpp.',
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
    if (v.deque && !v.liberado && (v.deque.inicio + v.deque.qtd) % 10 !== v.deque.final) {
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
  tarefa: (k, n, funcao, c) => `Operação ${k} de ${n}: ${funcao}(dq${c ? ', al' : funcao.startsWith('consulta') ? ', &al' : ''})` +
    (c ? ` com al = matricula ${c.matricula}, nome "${c.nome}".` : '.'),
  marcar: (m) => `Pôr ${m}`,
  respostaQtd: 'qtd depois',
  resultado1: 'devolve 1 (feito)',
  resultado0: 'devolve 0 (recusado)',
  confirmar: 'Confirmar',
  proximaTarefa: 'Próxima operação',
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
  parteCerta: (p, certo) => `${p === 'resultado' ? 'resultado' : p}: ${p === 'inicio' || p === 'final' || p === 'slot' ? `posição ${certo}` : certo}, certo.`,
  parteErrada: (p, certo, dado) => {
    const nome = p === 'slot' ? 'posição lida' : p;
    const valor = (x) => (x === null ? 'nenhuma' : p === 'inicio' || p === 'final' || p === 'slot' ? `posição ${x}` : x);
    return `${nome}: você disse ${valor(dado)}, é ${valor(certo)}.`;
  },
  'motivo.finalLivre': (x) => (x.parte === 'slot'
    ? `final nomeia a posição livre depois do último registro; consultaFinal_Deque lê a anterior, a posição ${x.certo}.`
    : x.real.qtd === 0 ? `final nomeia a posição livre depois do último registro; com o deque vazio, final fica junto de inicio, na posição ${x.real.final}.`
      : `final nomeia a posição livre depois do último registro, não o último registro: este está na posição ${(x.real.final + 9) % 10}, então final fica na posição ${x.real.final}.`),
  'motivo.inicioRecuaAntes': (x) => `inicio recua uma posição antes de o registro ser escrito: o novo registro entra na posição ${x.real.inicio}, antes do primeiro, e inicio fica ali.`,
  'motivo.iguaisQtd': (x) => (x.parte === 'resultado'
    ? `inicio == final quer dizer vazio ou cheio, e qtd diz qual: qtd era ${x.antes.qtd}, então o deque estava ${x.antes.qtd === 0 ? 'vazio' : 'cheio'} e ${x.funcao} fez seu trabalho.`
    : x.parte === 'qtd' ? `inicio == final quer dizer vazio ou cheio, e qtd diz qual: aqui ele guarda ${x.real.qtd} registros.`
      : `Com o deque ${x.real.qtd === 0 ? 'vazio' : 'cheio'}, inicio e final ficam na mesma posição (${x.real.inicio}); só qtd (${x.real.qtd}) diz qual dos dois é.`),
  'motivo.bytesFicam': (x) => (x.parte === x.move
    ? `Uma remoção deixa os bytes no lugar e só move o índice: ${x.move} vai para a posição ${x.certo}.`
    : `Uma remoção deixa os bytes no lugar: nada se desloca, então final fica na posição ${x.certo}; só inicio avança.`),
  'motivo.zeroParaNove': (x) => (x.parte === 'slot'
    ? 'final está na posição 0, e a posição antes da 0 é a 9: consultaFinal_Deque lê a posição 9.'
    : `A posição 0 recua para a 9: ${x.parte} vai da posição 0 para a posição 9.`),
  'motivo.noveParaZero': (x) => `A posição 9 avança para a 0: ${x.parte} vai da posição 9 para a posição 0.`,
  'motivo.nadaDesloca': (x) => `Inserir no início não desloca nada: os registros ficam onde estão, final fica na posição ${x.certo}, e só inicio recua.`,
  'motivo.recusaNadaMuda': (x) => `A chamada foi recusada (o deque está ${x.antes.qtd === 0 ? 'vazio' : 'cheio'}), então nada mudou: ${x.parte} ${x.parte === 'qtd' ? `continua ${x.certo}` : `continua na posição ${x.certo}`}.`,
  'motivo.consultaCopia': (x) => `Uma consulta copia o registro em al e não remove nada: ${x.parte} ${x.parte === 'qtd' ? `continua ${x.certo}` : `continua na posição ${x.certo}`}.`,
  'motivo.recusaCheio': (x) => `O deque estava cheio (qtd 10): ${x.funcao} recusa e devolve 0.`,
  'motivo.recusaVazio': (x) => (x.parte === 'slot' ? 'O deque estava vazio: nenhuma posição é lida, e a chamada devolve 0.'
    : `O deque estava vazio (qtd 0): ${x.funcao} recusa e devolve 0.`),
  'motivo.aceita': (x) => `qtd era ${x.antes.qtd}: o deque não estava ${x.op.startsWith('insere') ? 'cheio' : 'vazio'}, então ${x.funcao} fez seu trabalho e devolveu 1.`,
  'motivo.fica': (x) => `${x.funcao} só move ${x.move}; ${x.parte} continua na posição ${x.certo}.`,
  'motivo.passo': (x) => ({
    insereInicio: `inicio recua uma posição, da ${x.antes.inicio} para a ${x.real.inicio}, e o registro entra ali.`,
    insereFinal: `O registro entra na posição final, e final avança uma posição, da ${x.antes.final} para a ${x.real.final}.`,
    removeInicio: `inicio avança uma posição, da ${x.antes.inicio} para a ${x.real.inicio}.`,
    removeFinal: `final recua uma posição, da ${x.antes.final} para a ${x.real.final}.`,
  }[x.op]),
  'motivo.conta': (x) => `${x.op.startsWith('insere') ? 'Uma inserção acrescenta' : 'Uma remoção tira'} um registro: qtd vai de ${x.antes.qtd} para ${x.real.qtd}.`,
  'motivo.leInicio': (x) => `consultaInicio_Deque lê a posição que inicio nomeia: a posição ${x.certo}, o primeiro registro.`,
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
  perguntaResultado: (funcao) => `O que ${funcao} vai devolver?`,
  perguntaQtd: (funcao) => `Quanto vai valer qtd depois de ${funcao}?`,
  perguntaSlot: (funcao) => `Que posição ${funcao} vai ler?`,
  nenhumSlot: 'nenhuma (recusa)',
};
