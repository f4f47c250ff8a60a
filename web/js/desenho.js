// The render: the whole screen as a function of the state. It yields a
// plain description (dom.js applies it to the document) and never reads the
// document, so that node can check what it draws.
//
// A description is { nos, efeitos, vistos, fixo }:
// - nos: selector -> what that element shows: texto (its text), partes
//   (text and elements, see dom.js), atributos (a string, true for a bare
//   attribute, null or false for none), propriedades (value, disabled,
//   hidden...), estilo (custom properties), filhos (elements built anew
//   whenever chave changes), marca (attribute -> { valor, alvos }: the
//   descendants matching alvos carry it, and no other does), porChave.
// - efeitos: what happens once, after the elements are drawn: the address,
//   a code line centred, the new transcript lines revealed, the focus, the
//   window scrolled to what the last action concerns.
// - vistos: what this drawing showed, that the next one compares against.
// - fixo: the element that may be held at the top of the screen.
import { partesDoNome, nomeComoTexto } from './bloco.js';
import { BYTES_DO_NOME, bytesDe, CAMPOS, notaCurta } from './entrada.js';
import { efeito, FUNCOES, funcaoDaPropria, ganho, ocupados, PROPRIAS, recusou, vista } from './estado.js';
import { funcoesDe, linhasDe, linhasTraduzidas } from './fontes.js';
import * as curso from './exercicio.js';
import { subpasso, trecho } from './instrucoes.js';
import { enderecoDe, linhaDe, podeAvancar } from './loja.js';
import { parteAtual, pedeSlot, placar, respostasDe } from './previsao.js';
import * as questoes from './questoes.js';
import { OPERACOES } from './sorteio.js';
import { TABELAS, tradutor } from './textos.js';

// A text of the tables, `name` drawn as code.
export const comCodigo = (texto) => texto.split('`').map((parte, i) => (i % 2 ? { tag: 'code', texto: parte } : parte));

// The controls that step the program; the actions that run a call, and so
// may print; and what each action brings into view besides the ring and the
// messages beside it.
const DE_PASSO = ['volta', 'passo', 'tudo', 'auto', 'novo'];
const CHAMAM = new Set([...DE_PASSO, 'responde', 'irPasso', 'restaura', 'primeiraDiferenca']);
const CONTROLE = {
  irPasso: ['#ir-passo'],
  recusaPasso: ['#ir-passo', '#erro-ir-passo'],
  restaura: [],
  primeiraDiferenca: ['#chamada-replay', '[data-op="primeiraDiferenca"]'],
};
const controleDe = ({ acao, campo, op, origem, marcador, resultado, fim }, exercicio) => {
  if (acao === 'recusaCampo') return [`#${campo}`, `#erro-${campo}`, `[data-op="${op}"]`];
  // An exercise: its task and the control used, the correction first once
  // an answer is confirmed; one opened by its address or taken up again
  // shows its task as a new one does.
  if (acao === 'exercicio' || (exercicio && (acao === 'restaura' || acao === 'retoma'))) {
    return ['#tarefa', '[data-marcar="inicio"]'];
  }
  // The last answer ends it: the summary first, should not all fit.
  if (acao === 'confirmar' && fim) return ['#resumo-exercicio', '#tarefa', '#correcao'];
  if (acao === 'confirmar') return ['#tarefa', '#resumo-exercicio', '#correcao', '[data-marcar="inicio"]'];
  // Once a marker is picked, the prompt for its slot too; once a part is
  // given, what Confirm still waits for.
  if (acao === 'marcar') return ['#tarefa', `[data-marcar="${marcador}"]`, '#dica-resposta'];
  if (acao === 'poe') return ['#tarefa', `[data-marcar="${marcador}"]`, '#falta-confirmar'];
  if (acao === 'resultado') return ['#tarefa', `[data-resultado="${resultado}"]`, '#falta-confirmar'];
  if (acao === 'responde') return ['#pergunta', `[data-op="${origem}"]`];
  if (acao === 'anota') return ['#pergunta'];
  if (acao === 'questao') return ['#questionario'];
  if (acao === 'questaoEscolhe' || acao === 'questaoDesfaz') return ['#resposta-questao', '#opcoes-questao'];
  if (acao === 'questaoConfirma') return ['#correcao-questao', '[data-op="questaoNova"]'];
  return CONTROLE[acao] ?? [`[data-op="${acao}"]`];
};

// The angle of a marker moves the short way round, so that from slot 9 to
// slot 0 it turns one step on, not nine back.
function angulo(anterior, slot, capacidade) {
  const alvo = slot * (360 / capacidade);
  if (anterior === undefined) return alvo;
  return alvo + 360 * Math.round((anterior - alvo) / 360);
}

function anel(capacidade) {
  const slots = Array.from({ length: capacidade }, (_, i) => ({
    tag: 'div',
    classe: 'slot',
    atributos: { 'data-slot': String(i), 'data-matricula': '' },
    estilo: { '--i': String(i) },
    filhos: [
      { tag: 'span', classe: 'cabeca', filhos: [{ tag: 'span', classe: 'numero', texto: String(i) }, { tag: 'span', classe: 'velho' }] },
      { tag: 'span', classe: 'matricula' },
      { tag: 'span', classe: 'nome' },
    ],
  }));
  const marcadores = ['inicio', 'final'].map((marca) => ({
    tag: 'span', classe: 'marcador', atributos: { [`data-${marca}`]: '0' }, texto: marca,
  }));
  // The learner's answer beside the real markers: drawn as a marker of its
  // kind (the same place in a card at every width), after the real ones so
  // that `.marcador[data-inicio]` still finds the real one first.
  const fantasmas = ['inicio', 'final'].map((marca) => ({
    tag: 'span', classe: 'marcador', atributos: { [`data-${marca}`]: '0', 'data-fantasma': marca, hidden: true }, texto: marca,
  }));
  const centro = {
    tag: 'div', atributos: { id: 'centro' },
    filhos: [{ tag: 'span', texto: 'qtd' }, { tag: 'output', atributos: { id: 'qtd' }, texto: '0' },
      { tag: 'span', atributos: { id: 'qtd-dado', hidden: true } }],
  };
  return [...slots, ...marcadores, ...fantasmas, centro];
}

// `acessos`: in line mode, the slots the statement read or wrote.
// `marcadores`: where the markers stand, when not where the block says (an
// exercise's answer, which the learner moves).
function desenhaAnel(no, v, anteriores, vistos, t, acessos = [], marcadores = v) {
  const capacidade = v.slots.length;
  no('#anel', { chave: `anel:${capacidade}`, filhos: anel(capacidade) });
  for (const s of v.slots) {
    const el = `[data-slot="${s.i}"]`;
    const acesso = acessos.find((a) => a.slot === s.i && a.tipo !== 'aponta')?.tipo ?? null;
    no(el, {
      atributos: {
        'data-matricula': s.escrito ? String(s.registro.matricula) : '',
        'data-ocupado': s.ocupado, 'data-antigo': s.antigo,
        'data-com-inicio': s.i === marcadores.inicio, 'data-com-final': s.i === marcadores.final,
        'data-acesso': acesso,
        'data-tomando': Boolean(s.tomando), 'data-largando': Boolean(s.largando),
      },
    });
    // The card's top row tells what the statement did to the slot, that the
    // call under way is taking or giving it up, or that it holds old bytes;
    // each gives way to the inicio marker there.
    const meio = s.tomando ? t('tomando') : s.largando ? t('largando') : '';
    const marca = acesso ? t(acesso === 'escreve' ? 'escrita' : 'lida') : meio || (s.antigo ? t('antigo') : '');
    no(`${el} .velho`, { texto: s.i !== marcadores.inicio ? marca : '' });
    no(`${el} .matricula`, { texto: s.escrito ? String(s.registro.matricula) : '' });
    no(`${el} .nome`, { partes: s.escrito ? partesDoNome(s.registro.nome).map(({ texto, escape }) =>
      (escape ? { tag: 'span', classe: 'escape', texto } : texto)) : [] });
  }
  vistos.angulos = {};
  for (const marca of ['inicio', 'final']) {
    const slot = marcadores[marca];
    if (slot === null) {
      no(`.marcador[data-${marca}]`, { propriedades: { hidden: true } });
      continue;
    }
    no(`.marcador[data-${marca}]`, { propriedades: { hidden: false } });
    const a = angulo(anteriores?.[marca], marcadores[marca], capacidade);
    vistos.angulos[marca] = a;
    no(`.marcador[data-${marca}]`, { atributos: { [`data-${marca}`]: String(marcadores[marca]) }, estilo: { '--i': String(marcadores[marca]), '--a': `${a}deg` } });
  }
  no('#qtd', { texto: String(v.qtd) });
}

// After Confirm in an exercise, or a wrong prediction, until the next
// action: the parts of the learner's answer that the ring can draw (where
// a marker stands, qtd) and that differ from what the module did.
// A simulated statement's answer about a block field counts as one about
// that marker or qtd (named as the code names it), and a marker only at a
// slot.
const NO_ANEL = ['inicio', 'final', 'qtd'];
function diferencasDe(e) {
  const { acao } = e.ultima;
  const partes = acao === 'confirmar' ? e.exercicio?.correcoes.at(-1)?.partes
    : acao === 'responde' ? e.previsao.resposta?.partes : null;
  const noAnel = (p) => (p.parte === 'valor' && /^dq->/.test(p.nome) ? { ...p, parte: p.nome.slice(4) } : p);
  return (partes ?? []).map(noAnel).filter((p) => !p.acertou && NO_ANEL.includes(p.parte) && Number.isInteger(p.dado) &&
    (p.parte === 'qtd' || p.dado < e.programa.capacidade));
}

// The learner's answer drawn hollow beside the real markers and qtd, and
// each difference in words.
function desenhaDiferencas(no, diferencas, vistos, anteriores, t, capacidade) {
  const de = Object.fromEntries(diferencas.map((p) => [p.parte, p]));
  for (const marca of ['inicio', 'final']) {
    const el = `.marcador[data-fantasma="${marca}"]`;
    const p = de[marca];
    if (!p) {
      no(el, { propriedades: { hidden: true } });
      continue;
    }
    const a = angulo(anteriores?.[`dado-${marca}`], p.dado, capacidade);
    vistos.angulos[`dado-${marca}`] = a;
    no(el, { propriedades: { hidden: false }, atributos: { [`data-${marca}`]: String(p.dado) },
      estilo: { '--i': String(p.dado), '--a': `${a}deg` } });
  }
  no('#qtd-dado', { texto: de.qtd ? t('qtdDado', de.qtd.dado) : '', propriedades: { hidden: !de.qtd } });
  no('#diferencas', { texto: diferencas.length ? t('diferencas', diferencas) : '',
    propriedades: { hidden: diferencas.length === 0 } });
}

function resultadoDe(chamada, t) {
  const { funcao, resultado } = chamada;
  if (funcao === 'cria_Deque') return resultado === 0 ? t('devolveu', 'null') : t('devolveuPonteiro');
  if (funcao === 'libera_Deque' || funcao === 'imprime_Deque') return t('devolveuNada');
  let texto = t('devolveu', resultado);
  if (FUNCOES[funcao].copia) {
    texto += ' ' + (chamada.al
      ? t('copiouAl', chamada.al.matricula, nomeComoTexto(chamada.al.nome), chamada.al.notas.map(notaCurta))
      : t('alIntacto'));
  }
  return texto;
}

// What the last call did, in words, and for the learner's insertion what
// the record now holds.
function explicacao(chamada, capacidade, t, exercicio) {
  const fato = efeito(chamada, capacidade);
  if (fato.nulo) return t('explicaNulo', fato);
  let texto = t('explica', fato);
  if (chamada.propria && !exercicio && FUNCOES[chamada.funcao].insere && chamada.resultado === 1) {
    const { registro } = chamada;
    texto += ' ' + t('guardado', {
      matricula: registro.matricula, nome: nomeComoTexto(registro.nome),
      n1: notaCurta(registro.notas[0]), n2: notaCurta(registro.notas[1]), n3: notaCurta(registro.notas[2]),
    }, registro.nome.length);
  }
  return texto;
}

// In line mode, the statement on screen: what sub-step `linha` of the
// last call shows (instrucoes.js), which of how many it is, and its code.
function subpassoDe(e) {
  const linha = linhaDe(e);
  if (linha === null) return null;
  const { ultima, campo } = e.programa;
  const sub = subpasso(e.fontes.instrucoes, ultima, linha, campo);
  const antes = linha > 1 ? ultima.passos[linha - 2].impressas : ultima.inicioLinhas;
  const codigo = trecho(linhasDe(e.fontes.modulo), sub.onde);
  return { ...sub, j: linha, n: ultima.passos.length, codigo, novas: sub.impressas - antes };
}

// Back can do nothing: at step 0, or in line mode at cria_Deque's first
// statement.
const noInicio = (e, sub) => e.programa.passo === 0 && e.ops.length === 0 && !e.exercicio && !e.questao &&
  (e.linhas.ligado ? sub?.j === 1 || e.programa.ultima.passos.length === 0 : true);

// Why each control that cannot act now is off (an exercise's confirm says
// what its answer lacks beside it).
function impedimentos(e, sub) {
  const { programa, ops, previsao } = e;
  const motivos = [];
  const faltaQuestao = e.questao && questoes.falta(e.questao);
  if (faltaQuestao) motivos.push(['faltaQuestao', faltaQuestao]);
  const qs = e.questao;
  if (qs && !qs.correcao && questoes.cheia(qs)) motivos.push('questaoCheia');
  else if (qs && !qs.correcao && qs.q.tipo !== 'origem' && qs.resposta.length === 0) motivos.push('questaoNadaDesfazer');
  if (previsao.pergunta) motivos.push('impedidoPergunta');
  // Play all or Autoplay stopped to ask.
  if (previsao.pergunta?.parou) motivos.push(previsao.pergunta.parou === 'tudo' ? 'impedidoParouTudo' : 'impedidoParouAuto');
  if (e.exercicio) motivos.push('impedidoExercicio');
  else if (e.questao) motivos.push('impedidoQuestao');
  else if (programa.terminou) motivos.push('impedidoFim');
  else if (e.replay) motivos.push(ops.length < e.replay.passos.length ? 'impedidoReplay' : 'impedidoFimReplay');
  else if (ops.length > 0) motivos.push('impedidoDestacado');
  if (e.replay && e.replay.primeira === null) motivos.push('impedidoSemDiferenca');
  if (noInicio(e, sub)) motivos.push(e.replay ? 'impedidoInicioReplay' : e.linhas.ligado ? 'impedidoInicioLinhas' : 'impedidoInicio');
  return motivos;
}

function desenhaControles(no, e, t, sub) {
  const { programa, ops, previsao, auto } = e;
  const pergunta = Boolean(previsao.pergunta);
  const dentro = sub !== null; // in line mode, inside a call
  const desligado = {
    passo: pergunta || (!dentro && !podeAvancar(e) && !(e.replay && ops.length < e.replay.passos.length)),
    tudo: !podeAvancar(e),
    auto: !podeAvancar(e) && !dentro && !auto.ligado,
    volta: noInicio(e, sub) || Boolean(e.exercicio) || Boolean(e.questao),
    novo: false,
    linhas: Boolean(e.exercicio || e.questao),
    semMemoria: Boolean(e.exercicio || e.questao || e.replay),
    // Shown only during a replay.
    primeiraDiferenca: Boolean(e.replay) && (pergunta || e.replay.primeira === null),
    prever: Boolean(e.exercicio || e.questao),
    // Shown only during a question.
    questaoConfirma: Boolean(e.questao && questoes.falta(e.questao)),
    questaoDesfaz: Boolean(e.questao && e.questao.q.tipo !== 'origem' && (e.questao.correcao || !e.questao.resposta.length)),
    // Shown only during an exercise, which hides the learner's own
    // operations.
    confirmar: Boolean(e.exercicio && curso.respondendo(e.exercicio) && curso.falta(e.exercicio)),
  };
  for (const op of PROPRIAS) desligado[op] = programa.liberado || pergunta;
  for (const [op, off] of Object.entries(desligado)) {
    const porque = op === 'confirmar' ? 'falta-confirmar' : 'impedido';
    no(`[data-op="${op}"]`, { propriedades: { disabled: off }, atributos: { 'aria-describedby': off ? porque : null } });
  }
  no('[data-op="auto"]', { atributos: { 'aria-pressed': String(auto.ligado) } });
  no('[data-op="prever"]', { atributos: { 'aria-pressed': String(previsao.ligado) } });
  no('[data-op="preverMais"]', { atributos: { 'aria-pressed': String(previsao.mais) } });
  no('[data-op="linhas"]', { atributos: { 'aria-pressed': String(e.linhas.ligado) } });
  no('[data-op="simular"]', { atributos: { 'aria-pressed': String(Boolean(e.linhas.simular)) },
    propriedades: { hidden: !e.linhas.ligado } });
  no('[data-op="semMemoria"]', { atributos: { 'aria-pressed': String(e.semMemoria) } });
  const motivos = impedimentos(e, sub);
  const textoDe = (m) => (Array.isArray(m) ? t(...m) : t(m, programa.passo));
  no('#impedido', { texto: motivos.map(textoDe).join(' '), propriedades: { hidden: motivos.length === 0 } });
  no('#velocidade', { propriedades: { value: auto.velocidade } });
  no('#placar', { texto: placar(previsao) });
  const passoAtual = e.exercicio ? t('passoExercicio', e.exercicio.semente)
    : e.questao ? t('passoQuestao', questoes.escreveQuestao(e.questao.q))
      : e.replay ? t('passoReplay', ops.length, e.replay.passos.length) : ops.length > 0 ? t('passoProprio', programa.passo, e.total, ops.length)
      : t('passoAtual', programa.passo, e.total, programa.doPasso.funcao, programa.doPasso.linha);
  // A statement of a helper the call made names the helper.
  no('#passo-atual', { texto: dentro ? `${passoAtual} ${t('passoLinha', sub.j, sub.n,
    sub.funcao === programa.ultima.funcao ? null : sub.funcao, sub.onde.linha)}` : passoAtual });
  no('#proxima', { texto: !pergunta && ops.length === 0 && !e.exercicio && !e.questao && programa.proxima
    ? t('proxima', programa.proxima.funcao, programa.proxima.linha) : '' });
}

// A field: its value, and its error beside it, tied to it for assistive
// technology.
function desenhaCampo(no, id, valor, erro, textoErro, descricao = []) {
  const descrito = [...descricao, ...(erro ? [`erro-${id}`] : [])].join(' ');
  no(`#${id}`, {
    propriedades: { value: valor },
    atributos: { 'aria-invalid': erro ? 'true' : null, 'aria-describedby': descrito || null },
  });
  no(`#erro-${id}`, { texto: erro ? textoErro : '', propriedades: { hidden: !erro } });
}

function desenhaCampos(no, e, t) {
  for (const c of CAMPOS) {
    const erro = e.erros[c];
    desenhaCampo(no, c, e.campos[c], erro, erro && t('motivoCampo', erro.erro, c, erro.texto.trim()),
      c === 'nome' ? ['bytes-nome'] : []);
  }
  const erro = e.erros['ir-passo'];
  desenhaCampo(no, 'ir-passo', e.irPasso, erro, erro && t('recusaPasso', erro.erro, erro.texto, e.total));
  no('#ir-passo', { atributos: { max: String(e.total) } });
  const bytes = t('bytes', bytesDe(e.campos.nome), BYTES_DO_NOME);
  no('#bytes-nome', { texto: e.nomeCortado ? `${bytes} ${t('cortado', BYTES_DO_NOME)}` : bytes });
}

// Text and code in which the block's fields (dq->qtd) are never broken
// at the hyphen of their arrow.
const semQuebra = (partes) => partes.flatMap((p) => {
  const pedacos = (typeof p === 'string' ? p : p.texto).split(/(dq->\w+)/).filter((x) => x !== '')
    .map((x) => (/^dq->\w+$/.test(x) ? { tag: 'span', classe: 'campo-dq', texto: x } : x));
  return typeof p === 'string' ? pedacos : [{ ...p, texto: undefined, filhos: pedacos }];
});

// A question, one part at a time: its words and its answer buttons (a slot,
// a result, a count), each answer's value in data-resposta.
function perguntaDe(pergunta, capacidade, t) {
  const parte = parteAtual(pergunta);
  const { funcao } = pergunta;
  const texto = {
    inicio: t('pergunta', funcao, 'inicio'),
    final: t('pergunta', funcao, 'final'),
    resultado: t('perguntaResultado', funcao),
    qtd: t('perguntaQtd', funcao),
    slot: t('perguntaSlot', funcao),
  }[parte] ?? t('perguntaInstrucao', pergunta.instrucao);
  // A slot shows its digit and is named as a slot; none, and a result, in words.
  const botao = (valor) => {
    const [rotulo, nome] = valor === null ? [t('nenhumSlot')] : parte === 'resultado' ? [t(`resultado${valor}`)]
      : parte === 'ramo' ? [t(`ramo${valor}`)]
      : pedeSlot(parte) ? [String(valor), t('slot', valor)] : [String(valor)];
    return { tag: 'button', atributos: { type: 'button', 'data-resposta': valor === null ? 'nenhuma' : String(valor),
      ...(nome ? { 'aria-label': nome } : {}) }, texto: rotulo };
  };
  // A slot is picked by a click or its digit, or by a tap on a touch
  // screen: the page's style shows the one sentence that fits.
  const como = parte === 'inicio' || parte === 'final'
    ? [' ', { tag: 'span', classe: 'so-teclado', texto: t('comoSlot') }, { tag: 'span', classe: 'so-toque', texto: t('comoSlotToque') }]
    : [];
  return [{ tag: 'p', filhos: [...semQuebra(comCodigo(texto)), ...como] },
    { tag: 'div', classe: 'respostas', filhos: respostasDe(parte, capacidade).map(botao) }];
}

// One part of an answer: what was said and what it is.
function veredito(p, t) {
  const valor = (x) => t('valorDaParte', p.parte, x);
  const nome = t('nomeDaParte', p.parte);
  return p.acertou ? t('parteCerta', nome, valor(p.certo)) : t('parteErrada', nome, valor(p.certo), valor(p.dado));
}

// What an answered question got right and wrong: the marker alone as
// before, with its reason when wrong; several parts, each on its line.
function vereditoDe(resposta, t) {
  const motivo = (p) => (p.acertou ? '' : ` ${t(`motivo.${p.motivo}`, p)}`);
  const contada = resposta.jaContada ? ` ${t('jaContada')}` : '';
  // A statement simulated: what it wrote, and the misconception a wrong
  // answer shows.
  if (resposta.instrucao) {
    const [p] = resposta.partes;
    return [{ tag: 'p', atributos: { 'data-parte': p.parte, 'data-motivo': p.motivo },
      filhos: semQuebra(comCodigo(`${t(p.acertou ? 'simulouCerto' : 'simulouErrado', p)}${motivo(p)}${contada}`)) }];
  }
  const [primeira] = resposta.partes;
  if (resposta.partes.length === 1 && primeira.parte === resposta.marcador) {
    return [{ tag: 'p', texto: `${primeira.acertou ? t('acertou', primeira.parte, primeira.certo)
      : t('errou', primeira.parte, primeira.certo, primeira.dado)}${motivo(primeira)}${contada}` }];
  }
  return [{ tag: 'ul', filhos: resposta.partes.map((p) => ({
    tag: 'li', atributos: { 'data-parte': p.parte, 'data-motivo': p.motivo },
    texto: `${veredito(p, t)}${motivo(p)}`,
  })) }, ...(contada ? [{ tag: 'p', texto: contada.trim() }] : [])];
}

function desenhaMensagens(no, e, v, t, sub) {
  const { programa, previsao } = e;
  const { pergunta, resposta } = previsao;
  if (pergunta) {
    no('#pergunta', {
      chave: `${e.lingua}:${pergunta.chave}:${parteAtual(pergunta)}`,
      atributos: { 'data-acertou': null, 'data-parte': parteAtual(pergunta) },
      filhos: perguntaDe(pergunta, programa.capacidade, t),
    });
  } else {
    const filhos = resposta ? vereditoDe(resposta, t) : [];
    no('#pergunta', {
      chave: `${e.lingua}:${JSON.stringify(filhos)}`,
      atributos: { 'data-acertou': resposta ? (resposta.acertou ? 'sim' : 'nao') : null, 'data-parte': null },
      filhos,
    });
  }

  const recusas = CAMPOS.map((c) => e.erros[c]).filter(Boolean);
  const [recusa] = recusas;
  let texto;
  let classe = null;
  if (recusa) {
    [texto, classe] = [t('recusaCampo', recusas.map((r) => r.campo)), 'recusa'];
  } else if (e.aviso) {
    [texto, classe] = [t(...[e.aviso].flat()), 'recusa'];
  } else if (pergunta?.instrucao) {
    texto = semQuebra([t('aindaNaoInstrucao', v)]);
  } else if (pergunta) {
    texto = t('aindaNao', pergunta.funcao, v);
  } else if (e.questao && !e.questao.correcao) {
    texto = t('questaoAberta');
  } else if (e.exercicio?.correcoes.length === 0) {
    texto = t('exercicioComeca', e.exercicio.exercicio.inicio, e.exercicio.exercicio.qtd);
  } else if (sub) {
    // The statement's code, then what it did.
    texto = semQuebra([{ tag: 'code', texto: sub.codigo }, ` ${t('subpasso', sub)}`]);
    classe = 'linha';
  } else {
    const { ultima } = programa;
    texto = explicacao(ultima, programa.capacidade, t, Boolean(e.exercicio));
    classe = recusou(ultima.funcao, ultima.resultado) || !programa.deque ? 'recusa' : 'feito';
  }
  no('#resultado', {
    ...(Array.isArray(texto) ? { partes: texto } : { texto }),
    atributos: { class: classe, 'data-campo': recusa?.campo ?? null, 'data-motivo': recusa?.erro ?? null },
  });
  no('#estado', { texto: t('estado', v, (s) => t('descreveSlot', s.i, s.registro.matricula)) });
  no('#liberado', { propriedades: { hidden: !(sub ? sub.liberado : programa.liberado) } });
  // The ring's slots answer a question's part that asks for a slot, or place
  // an exercise's picked marker.
  const slotResponde = pergunta ? pedeSlot(parteAtual(pergunta))
    : Boolean(e.exercicio?.marcando) || (e.questao?.q.tipo === 'listagem' && !e.questao.correcao);
  no('#palco', { atributos: { class: slotResponde ? 'respondendo' : null } });
  no('#anel', { atributos: { 'data-liberado': sub ? sub.liberado : programa.liberado } });
  // An exercise left, to go back to.
  const { deixado } = e;
  no('#deixado', { propriedades: { hidden: !deixado } });
  no('#deixado-texto', { texto: deixado ? t('deixado', deixado.semente, deixado.op, deixado.placar) : '' });
}

// An exercise: the task, the learner's answer as it stands (its markers are
// drawn on the ring), what the last confirmed answer got right and wrong
// and why, the score, and at the end the summary by kind of mistake.
function desenhaExercicio(no, e, t) {
  const ex = e.exercicio;
  no('#pratica', { propriedades: { hidden: !ex } });
  no('#proprias', { propriedades: { hidden: Boolean(ex) } });
  no('[data-op="exercicio"]', { atributos: { 'aria-pressed': String(Boolean(ex)) } });
  desenhaHistorico(no, e.guardado.historico, t);
  if (!ex) return;
  const tarefa = curso.tarefa(ex);
  const aberta = curso.respondendo(ex);
  // The task, and where the deque stands before it: the answer's markers
  // start unplaced, so the ring does not show them.
  const { deque } = e.programa;
  no('#tarefa', {
    partes: tarefa ? comCodigo(`${t('tarefa', ex.indice + 1, OPERACOES, `${tarefa.op}_Deque`, tarefa.campos ?? null)} ` +
      t('antesDaTarefa', deque.inicio, deque.final, deque.qtd)) : [t('exercicioFeito')],
  });
  no('#foco-exercicio', { texto: ex.foco ? t('focoExercicio', t(`nomeMotivo.${ex.foco}`)) : '',
    propriedades: { hidden: !ex.foco } });
  no('#instrucoes-exercicio', { propriedades: { hidden: ex.correcoes.length > 0 } });
  const resposta = ex.resposta ?? { inicio: null, final: null, qtd: '', resultado: null, slot: null };
  // Once all are done, the answer's controls go.
  no('#resposta', { propriedades: { hidden: !aberta } });
  for (const m of ['inicio', 'final', 'slot']) {
    const valor = m === 'slot' && resposta.slot === 'nenhuma' ? null : resposta[m];
    no(`[data-marcar="${m}"]`, { texto: t('marcar', m, valor), atributos: { 'aria-pressed': String(ex.marcando === m) } });
  }
  const lida = aberta && curso.partesDaTarefa(ex).includes('slot');
  no('#resposta-lida', { propriedades: { hidden: !lida } });
  no('[data-nenhuma]', { atributos: { 'aria-pressed': String(resposta.slot === 'nenhuma') } });
  // With keys and a mouse, or on a touch screen: the style shows the one that fits.
  no('#dica-resposta', { partes: aberta && ex.marcando ? [false, true].map((toque) =>
    ({ tag: 'span', classe: toque ? 'so-toque' : 'so-teclado', texto: t('dicaMarcar', ex.marcando, toque) })) : [] });
  const falta = aberta && curso.falta(ex);
  no('#falta-confirmar', { texto: falta ? t('falta', falta) : '' });
  const qtd = curso.leQtd(resposta.qtd);
  const erro = aberta && resposta.qtd.trim() !== '' && qtd.erro;
  no('#resposta-qtd', {
    propriedades: { value: resposta.qtd },
    atributos: { 'aria-invalid': erro ? 'true' : null, 'aria-describedby': erro ? 'erro-resposta-qtd' : null },
  });
  no('#erro-resposta-qtd', { texto: erro ? t('falta', `qtd-${qtd.erro}`) : '', propriedades: { hidden: !erro } });
  for (const r of [1, 0]) {
    no(`[data-resultado="${r}"]`, { atributos: { 'aria-pressed': String(resposta.resultado === r) } });
  }

  const ultima = ex.correcoes.at(-1);
  const partes = [];
  if (ultima) {
    const funcao = `${ultima.op}_Deque`;
    partes.push({ tag: 'p', texto: t(ultima.acertou ? 'corrigiuCerto' : 'corrigiuErrado', funcao) });
    const certas = ultima.partes.filter((p) => p.acertou);
    if (!ultima.acertou && certas.length) {
      partes.push({ tag: 'p', texto: t('partesCertas', certas.map((p) => t('nomeDaParte', p.parte))) });
    }
    const erradas = ultima.partes.filter((p) => !p.acertou).map((p) => ({
      tag: 'li', atributos: { 'data-parte': p.parte, 'data-motivo': p.motivo },
      texto: `${veredito(p, t)} ${t(`motivo.${p.motivo}`, p)}`,
    }));
    if (erradas.length) partes.push({ tag: 'ul', filhos: erradas });
  }
  no('#correcao', {
    chave: `${e.lingua}:${ex.semente}:${ex.correcoes.length}`,
    filhos: partes,
    atributos: { 'data-acertou': ultima ? (ultima.acertou ? 'sim' : 'nao') : null },
  });
  no('#placar-exercicio', { texto: curso.placar(ex) });

  const fim = curso.terminou(ex);
  const resumo = curso.resumoDe(ex);
  // The summary: the mistakes, each as what the learner did and how often,
  // then apart what was right, part by part.
  const porParte = ['inicio', 'final', 'qtd', 'resultado', 'slot'].map((parte) => {
    const dadas = ex.correcoes.flatMap((c) => c.partes.filter((p) => p.parte === parte));
    return { parte, certas: dadas.filter((p) => p.acertou).length, de: dadas.length };
  }).filter((p) => p.de > 0);
  no('#resumo-exercicio', {
    chave: `${e.lingua}:${ex.semente}:${fim}`,
    propriedades: { hidden: !fim },
    filhos: fim ? [{ tag: 'h3', texto: t('tResumo') },
      ...(resumo.length === 0 ? [{ tag: 'p', texto: t('resumoTudoCerto', OPERACOES) }]
        : [{ tag: 'p', texto: t('tErros') }, { tag: 'ul', filhos: resumo.map(({ motivo, vezes }) => ({
          tag: 'li', atributos: { 'data-motivo': motivo }, filhos: comCodigo(t(`erro.${motivo}`, vezes)),
        })) }]),
      { tag: 'p', classe: 'certas', texto: t('resumoCertas', curso.acertos(ex), OPERACOES,
        porParte.map((p) => t('parteCertaVezes', t('nomeDaParte', p.parte), p.certas, p.de))) }] : [],
  });
}

// The learner's finished exercises, latest first, each with its score and
// its mistakes by kind; folded under a count, so that a long history does
// not push the task's controls down.
// A call of a replay as C calls it, its record's fields as the address
// gave them.
const chamadaReplay = ({ op, campos }) =>
  `${funcaoDaPropria(op)}(dq${campos ? `, {${campos.matricula}, "${campos.nome}", ${campos.n1}, ${campos.n2}, ${campos.n3}}` : ''})`;

// What a module answered to a call, in words.
function respostaEmTexto(r, t) {
  if (r.morreu) return t('replayMorreu');
  if (r.linhas) return t('replayImprimiu', r.linhas);
  const registro = r.registro && [r.registro.matricula, `"${nomeComoTexto(r.registro.nome)}"`,
    ...r.registro.notas.map(notaCurta)].join(', ');
  return t('replayDevolveu', r.resultado, registro);
}

// A replay: the calls, each with both modules' answers and the first that
// differ marked (in words too), the call last made highlighted and told
// beside the ring.
function desenhaReplay(no, e, t) {
  const r = e.replay;
  no('#replay', { propriedades: { hidden: !r } });
  if (!r) return;
  // It takes the place of the learner's own operations, as an exercise does.
  no('#proprias', { propriedades: { hidden: true } });
  const k = e.ops.length;
  const atual = k > 0 ? r.passos[k - 1] : null;
  no('#resumo-replay', { texto: t('resumoReplay', r.passos.length, r.primeira === null ? null : r.primeira + 1,
    r.primeira === null ? null : chamadaReplay(r.passos[r.primeira])) });
  const linhaDaTabela = (p, i) => {
    // A dead call's answer already says so.
    const marcas = p.fora.filter((f) => f !== 'morreu').map((f) => t(`replayDifere.${f}`));
    const primeira = i === r.primeira;
    return { tag: 'tr', atributos: { 'data-difere': p.fora.length > 0, 'data-primeira': primeira, 'aria-current': i === k - 1 ? 'step' : null },
      filhos: [
        { tag: 'th', atributos: { scope: 'row' }, filhos: [`${i + 1}. `, { tag: 'code', texto: chamadaReplay(p) },
          ...(primeira ? [' ', { tag: 'strong', classe: 'selo', texto: t('replayPrimeira') }] : [])] },
        { tag: 'td', filhos: [respostaEmTexto(p.resposta, t),
          ...(marcas.length ? [{ tag: 'span', classe: 'difere', texto: `≠ ${marcas.join('; ')}` }] : [])] },
        { tag: 'td', texto: respostaEmTexto(p.real, t) },
      ] };
  };
  no('#tabela-replay', {
    chave: JSON.stringify([t('lang'), r.endereco, k]),
    filhos: [
      { tag: 'caption', texto: t('legendaReplay') },
      { tag: 'thead', filhos: [{ tag: 'tr', filhos: ['colChamada', 'colAluno', 'colProjeto']
        .map((c) => ({ tag: 'th', atributos: { scope: 'col' }, texto: t(c) })) }] },
      { tag: 'tbody', filhos: r.passos.map(linhaDaTabela) },
    ],
  });
  const seguinte = r.passos[k];
  no('#chamada-replay', {
    atributos: { 'data-difere': Boolean(atual && atual.fora.length), 'data-primeira': Boolean(atual) && k - 1 === r.primeira },
    chave: JSON.stringify([t('lang'), r.endereco, k]),
    filhos: atual ? [
      { tag: 'p', filhos: [t('replayChamada', k, r.passos.length), ' ', { tag: 'code', texto: chamadaReplay(atual) }] },
      { tag: 'p', texto: `${t('colAluno')}: ${respostaEmTexto(atual.resposta, t)}` },
      { tag: 'p', texto: `${t('colProjeto')}: ${respostaEmTexto(atual.real, t)}` },
      { tag: 'p', classe: 'veredito-replay', texto: atual.fora.length
        ? t('replayDiferente', k - 1 === r.primeira, atual.fora.map((f) => t(`replayDifere.${f}`)))
        : t('replayMesma') },
    ] : [{ tag: 'p', texto: t('replayInicio', seguinte ? chamadaReplay(seguinte) : null) }],
  });
}

function desenhaHistorico(no, historico, t) {
  no('#historico', { propriedades: { hidden: historico.length === 0 } });
  no('#conta-historico', { texto: t('contaHistorico', historico.length) });
  no('#lista-historico', {
    chave: JSON.stringify([t('lang'), historico]),
    filhos: [...historico].reverse().map(({ semente, acertos, total, erros }) => ({
      tag: 'li',
      texto: t('historicoEntrada', semente, acertos, total,
        Object.entries(erros).map(([motivo, vezes]) => t('resumoMotivo', t(`nomeMotivo.${motivo}`), vezes))),
    })),
  });
}

// A state a question shows: its counters, and the ten slots in two rows of
// five, as a phone draws the ring (ten columns do not fit its width), with
// the matricula each of its records holds.
function quadroDe(quadro, titulo, t) {
  const porSlot = new Map(quadro.registros.map((r) => [r.slot, r.matricula]));
  const marcas = (i) => [i === quadro.inicio ? 'inicio' : '', i === quadro.final ? 'final' : ''].filter(Boolean).join(' ');
  const metade = (slots) => ({ tag: 'tbody', filhos: [
    { tag: 'tr', filhos: [{ tag: 'th', atributos: { scope: 'row' }, texto: t('linhaSlot') },
      ...slots.map((i) => ({ tag: 'th', atributos: { scope: 'col' }, texto: String(i) }))] },
    { tag: 'tr', filhos: [{ tag: 'th', atributos: { scope: 'row' }, texto: 'matricula' },
      ...slots.map((i) => ({ tag: 'td', atributos: { 'data-ocupado': porSlot.has(i) },
        texto: porSlot.has(i) ? (porSlot.get(i) === null ? '?' : String(porSlot.get(i))) : '' }))] },
    { tag: 'tr', filhos: [{ tag: 'th', atributos: { scope: 'row' }, texto: t('linhaMarcadores') },
      ...slots.map((i) => ({ tag: 'td', texto: marcas(i) }))] },
  ] });
  return [
    { tag: 'p', classe: 'contadores', texto: t('contadores', quadro) },
    { tag: 'table', filhos: [{ tag: 'caption', texto: titulo }, metade([0, 1, 2, 3, 4]), metade([5, 6, 7, 8, 9])] },
  ];
}

// A call as a question names it: the record by its matricula.
const chamadaDe = ({ op, campos }) => (campos ? `${op}_Deque(dq, ${campos.matricula})` : `${op}_Deque(dq)`);

// What the answer's controls offer: { valor, texto, rotulo? }.
function opcoesDe(e, t) {
  const { q, resposta } = e.questao;
  if (q.tipo === 'caminho') {
    const insercoes = questoes.aMao(q).flatMap((campos, k) => ['insereInicio', 'insereFinal']
      .map((op) => ({ valor: `${op}:${k}`, texto: chamadaDe({ op, campos }) })));
    return [...insercoes, ...['removeInicio', 'removeFinal'].map((op) => ({ valor: op, texto: chamadaDe({ op }) }))];
  }
  if (q.tipo === 'origem') {
    return [...questoes.MUDAM.map((op) => ({ valor: op, texto: chamadaDe({ op, campos: op.startsWith('insere') ? q.al : null }),
      escolhida: resposta === op })), { valor: 'nenhuma', texto: t('nenhumaChamada'), escolhida: resposta === 'nenhuma' }];
  }
  const { deque, escritos } = e.programa;
  return [...escritos].sort((a, b) => a - b).map((i) => {
    const m = deque.slots[i].matricula;
    return { valor: String(m), texto: t('opcaoRegistro', m, i), escolhida: resposta.includes(m) };
  });
}

function respostaDe(qs, t) {
  const { q, resposta } = qs;
  if (q.tipo === 'origem') return resposta === null ? t('respostaNenhuma') : t('respostaOrigem', resposta === 'nenhuma'
    ? t('nenhumaChamada') : chamadaDe({ op: resposta, campos: resposta.startsWith('insere') ? q.al : null }));
  if (q.tipo === 'listagem') return t('respostaListagem', resposta);
  return t('respostaCaminho', resposta.map(chamadaDe), questoes.MAXIMO);
}

// What the confirmed answer got right and wrong, and why.
function correcaoDe(qs, t) {
  const { q, correcao: c } = qs;
  const item = (texto, motivo = null) => ({ tag: 'li', atributos: { 'data-motivo': motivo }, filhos: comCodigo(texto) });
  const diferencas = c.partes?.map((p) => item(t('diferenca', p.parte, p.dado, p.certo), p.parte)) ?? [];
  const nomeDe = (op) => chamadaDe({ op, campos: op.startsWith('insere') ? q.al : null });
  let topo;
  let itens = [];
  if (q.tipo === 'caminho') {
    topo = t(c.acertou ? 'caminhoCerto' : 'caminhoErrado');
    itens = [...c.recusadas.map((r) => item(t('recusada', r.k, `${r.op}_Deque`, r.cheio), 'recusada')), ...diferencas];
    if (!c.acertou && c.partes.length === 1 && c.partes[0].parte === 'registros') itens.push(item(t('dicaRegistros'), 'registros'));
  } else if (q.tipo === 'listagem') {
    topo = t(c.acertou ? 'listaCerta' : 'listaErrada', c.impressa);
    if (!c.acertou) itens = [item(t(`lista.${c.motivo}`, c), c.motivo)];
  } else {
    topo = c.acertou ? t('origemCerta', c.quais.map(nomeDe)) : t('origemErrada');
    if (c.motivo === 'fazem') itens = [item(t('origemFazem', c.quais.map(nomeDe)), 'fazem')];
    if (c.motivo === 'outra') itens = [item(t('origemOutra', nomeDe(c.dada), c.quais.map(nomeDe)), 'outra'), ...diferencas];
    if (q.desvio && (c.acertou || c.motivo.startsWith('desvio'))) {
      itens = [item(`${t(`desvio.${q.desvio}`)} ${t('inalcancavel')}`, `desvio.${q.desvio}`), ...diferencas];
    }
  }
  // The ring no longer shows the question's start once calls were run.
  const rodou = q.tipo === 'caminho' ? t('anelCaminho') : q.tipo === 'origem' && c.dada !== 'nenhuma' ? t('anelOrigem', nomeDe(c.dada)) : null;
  return [{ tag: 'p', filhos: comCodigo(topo) }, ...(itens.length ? [{ tag: 'ul', filhos: itens }] : []),
    ...(rodou ? [{ tag: 'p', filhos: comCodigo(rodou) }] : [])];
}

// A question: what it asks, the state it shows, the answer's controls and
// the answer so far, and once confirmed what the module said of it.
function desenhaQuestao(no, e, t) {
  const qs = e.questao;
  no('#questionario', { propriedades: { hidden: !qs } });
  if (qs) no('#proprias', { propriedades: { hidden: true } });
  no('#tipo-questao', { propriedades: { value: e.tipoQuestao } });
  if (!qs) return;
  const { q } = qs;
  no('#t-questao', { texto: t('tQuestao', t(`tipo.${q.tipo}`), questoes.escreveQuestao(q)) });
  no('#enunciado', { partes: comCodigo(t(`enunciado.${q.tipo}`, q.al ?? null)) });
  no('#alvo-questao', { chave: `${e.lingua}:${questoes.escreveQuestao(q)}`,
    filhos: qs.mostrado.alvo ? quadroDe(qs.mostrado.alvo, t(`alvo.${q.tipo}`), t) : [] });
  const fechada = Boolean(qs.correcao) || questoes.cheia(qs);
  // An origem answer is one choice, changed by choosing again.
  no('[data-op="questaoDesfaz"]', { propriedades: { hidden: q.tipo === 'origem' } });
  const opcoes = opcoesDe(e, t);
  no('#t-opcoes-questao', { texto: t(`opcoes.${q.tipo}`) });
  // Built anew only when the options change, so that the focus stays on
  // the one just pressed.
  no('#opcoes-questao', { chave: `${e.lingua}:${JSON.stringify(opcoes.map((o) => [o.valor, o.texto]))}`,
    filhos: opcoes.map((o) => ({ tag: 'button', atributos: { type: 'button', 'data-questao': o.valor }, texto: o.texto })) });
  for (const o of opcoes) {
    no(`[data-questao="${o.valor}"]`, { propriedades: { disabled: fechada },
      atributos: { 'aria-pressed': o.escolhida === undefined ? null : String(o.escolhida),
        'aria-describedby': fechada ? 'impedido' : null } });
  }
  no('#resposta-questao', { texto: respostaDe(qs, t) });
  no('#correcao-questao', { chave: `${e.lingua}:${JSON.stringify(qs.correcao)}`,
    filhos: qs.correcao ? correcaoDe(qs, t) : [],
    atributos: { 'data-acertou': qs.correcao ? (qs.correcao.acertou ? 'sim' : 'nao') : null } });
  no('#placar-questao', { texto: `${qs.placar.acertos}/${qs.placar.feitas}` });
}

// What the ring draws: the block on screen, in line mode as the statement
// left it. Before cria_Deque sets the counters they hold whatever the
// allocation left: no slot is taken then, and a marker whose counter names
// no slot is not drawn (marcadores, with qtd and the ring's words apart).
// With a null handle there is no block: the ring stands empty.
function anelDe(e, sub, t) {
  const { programa } = e;
  const { capacidade } = programa;
  const deque = sub ? sub.deque : programa.deque;
  const escritos = sub ? [...sub.escritos] : programa.escritos;
  const ehSlot = (i) => Number.isInteger(i) && i >= 0 && i < capacidade;
  if (!deque) {
    const vazio = { matricula: 0, nome: new Uint8Array(0), notas: [0, 0, 0] };
    const v = vista({ inicio: 0, final: 0, qtd: 0, slots: Array.from({ length: capacidade }, () => vazio) }, [], capacidade);
    return { v, marcadores: { inicio: null, final: null }, qtd: null, estado: ['semDeque'] };
  }
  if (sub?.entre) {
    // Between two consistent states the counters do not give the records'
    // slots: those are the call's records from before it, and the slot it
    // is taking or giving up is drawn as such, never as free and old.
    const { antes, slot } = sub.entre;
    const v = vista({ ...deque, inicio: antes.inicio, qtd: antes.qtd }, escritos, capacidade);
    v.slots[slot] = { ...v.slots[slot], antigo: false, [sub.entre.insere ? 'tomando' : 'largando']: true };
    v.ordem = ocupados(antes, capacidade).map((i) => v.slots[i]);
    v.antigos = v.slots.filter((s) => s.antigo);
    return { v, marcadores: { inicio: deque.inicio, final: deque.final }, qtd: String(deque.qtd),
      estado: ['entreEstados', sub.entre, v, (s) => t('descreveSlot', s.i, s.registro.matricula)] };
  }
  if (ehSlot(deque.inicio) && ehSlot(deque.final) && deque.qtd >= 0 && deque.qtd <= capacidade) {
    return { v: vista(deque, escritos, capacidade), marcadores: null };
  }
  return {
    v: vista({ ...deque, inicio: 0, final: 0, qtd: 0 }, escritos, capacidade),
    marcadores: { inicio: ehSlot(deque.inicio) ? deque.inicio : null, final: ehSlot(deque.final) ? deque.final : null },
    qtd: deque.qtd >= 0 && deque.qtd <= capacidade ? String(deque.qtd) : '?',
    estado: ['semContadores', deque],
  };
}

// The marked text of a statement from column `de` to `ate` of its line
// `n`: each operand of a short-circuit test on that line lit by what it
// gave, or as skipped.
function marcado(texto, n, de, ate, partes) {
  const naLinha = partes.filter((p) => p.onde.linha === n && p.onde.ateLinha === n);
  if (naLinha.length === 0) return { tag: 'mark', texto: texto.slice(de, ate) };
  const filhos = [];
  let em = de;
  for (const p of naLinha) {
    filhos.push(texto.slice(em, p.onde.coluna - 1));
    const valor = p.valor === null ? 'pulada' : p.valor ? 'verdadeira' : 'falsa';
    filhos.push({ tag: 'span', classe: 'parte', atributos: { 'data-parte': valor }, texto: texto.slice(p.onde.coluna - 1, p.onde.ateColuna - 1) });
    em = p.onde.ateColuna - 1;
  }
  filhos.push(texto.slice(em, ate));
  return { tag: 'mark', filhos: filhos.filter((f) => f !== '') };
}

// A panel's lines, each with its number; the lines of a statement in line
// mode carry data-instrucao, the statement's own text marked.
function comoLinhas(todas, primeira = 1, ultima = todas.length, onde = null, partes = []) {
  return todas.slice(primeira - 1, ultima).map((texto, k) => {
    const n = primeira + k;
    const atributos = { 'data-linha': String(n) };
    if (!onde || n < onde.linha || n > onde.ateLinha) return { tag: 'div', atributos, texto };
    const de = n === onde.linha ? onde.coluna - 1 : texto.search(/\S/);
    const ate = n === onde.ateLinha ? onde.ateColuna - 1 : texto.length;
    return {
      tag: 'div', atributos: { ...atributos, 'data-instrucao': true },
      filhos: [texto.slice(0, de), marcado(texto, n, de, ate, partes), texto.slice(ate)],
    };
  });
}

// The record an insertion was handed: the learner's own, or, for the
// program's, the one the call wrote; null for a refused one of the
// program's, which wrote nothing.
function registroDe(chamada, capacidade) {
  if (chamada.registro) return chamada.registro;
  if (chamada.resultado !== 1 || !chamada.antes || !chamada.depois) return null;
  return chamada.depois.slots[ganho(chamada.antes, chamada.depois, capacidade)];
}

// In line mode, the call under way: where it was called from, its
// arguments, and the variables as the code names them, each before the
// statement and after it.
function desenhaChamada(no, e, t, sub) {
  no('#chamada', { propriedades: { hidden: !sub } });
  if (!sub) return;
  const { ultima, capacidade } = e.programa;
  const linhaMain = ultima.linha && linhasDe(e.fontes.main)[ultima.linha - 1].trim();
  const origem = ultima.linha ? t('chamadaPrograma', ultima.linha, linhaMain)
    : e.replay ? t('chamadaReplay', e.ops.length) : t('chamadaPropria');
  const argumentos = [t('argDq', !ultima.dq)];
  if (FUNCOES[ultima.funcao].insere) {
    const r = registroDe(ultima, capacidade);
    if (r) {
      argumentos.push(t('argAl', { matricula: r.matricula, nome: nomeComoTexto(r.nome), n1: notaCurta(r.notas[0]),
        n2: notaCurta(r.notas[1]), n3: notaCurta(r.notas[2]) }));
    }
  } else if (FUNCOES[ultima.funcao].copia) {
    argumentos.push(t('argAlPonteiro'));
  }
  const valor = (x) => (x === null ? t('semValor') : String(x));
  const linha = (v) => ({
    tag: 'tr', atributos: { 'data-mudou': v.antes !== null && v.antes !== v.valor },
    filhos: [{ tag: 'th', atributos: { scope: 'row' }, filhos: [{ tag: 'code', texto: v.nome }] },
      { tag: 'td', texto: valor(v.antes) }, { tag: 'td', texto: valor(v.valor) }],
  });
  const variaveis = [...sub.campos, ...sub.locais];
  const cabeca = [t('colNome'), t('colAntes'), t('colDepois')].map((c) => ({ tag: 'th', atributos: { scope: 'col' }, texto: c }));
  no('#chamada-corpo', {
    chave: `${e.lingua}:${e.ultima.n}:${JSON.stringify(variaveis)}`,
    filhos: [
      { tag: 'p', filhos: [{ tag: 'code', texto: `${ultima.funcao}(${sinalDe(ultima.funcao)})` }, ' ', ...comCodigo(origem)] },
      { tag: 'ul', filhos: argumentos.map((a) => ({ tag: 'li', filhos: comCodigo(a) })) },
      ...(variaveis.length ? [{ tag: 'table', filhos: [{ tag: 'caption', texto: t('tVariaveis') },
        { tag: 'thead', filhos: [{ tag: 'tr', filhos: cabeca }] }, { tag: 'tbody', filhos: variaveis.map(linha) }] }] : []),
    ],
  });
}

// A statement's place as the table gives it.
const ondeDe = ([linha, coluna, ateLinha, ateColuna]) => ({ linha, coluna, ateLinha, ateColuna });

// A function's arguments as its callers write them.
const sinalDe = (funcao) => (FUNCOES[funcao].insere ? 'dq, al' : FUNCOES[funcao].copia ? 'dq, &al'
  : funcao === 'cria_Deque' ? '' : 'dq');

function desenhaCodigo(no, e, vistos, t, sub) {
  const { programa, previsao, fontes, lingua } = e;
  const traducoes = t('comentarios');
  const pergunta = previsao.pergunta;
  const main = '[data-arquivo="src/main.cpp"]';
  const modulo = '[data-arquivo="src/DequeEstatico.cpp"]';
  const linhas = (texto) => linhasTraduzidas(texto, traducoes);

  no(main, { chave: `main:${lingua}`, filhos: comoLinhas(linhas(fontes.main)) });
  // While a question waits, the call about to run; else the step's own.
  let acesa = null;
  if (pergunta?.pendente.tipo === 'passo') acesa = programa.proxima.linha;
  else if ((!pergunta || pergunta.pendente.tipo === 'linha') && e.ops.length === 0 && !e.exercicio && !e.questao) acesa = programa.doPasso.linha;
  no(main, { marca: { 'aria-current': { valor: 'step', alvos: acesa ? [`[data-linha="${acesa}"]`] : [] } } });
  vistos.main = `${lingua}:${acesa}`;
  const acesaMain = acesa && `${main} [data-linha="${acesa}"]`;

  // What is about to run: the call a question waits for, or an exercise's
  // task, whose function the learner may read to carry it out.
  const tarefa = e.exercicio && curso.respondendo(e.exercicio) ? curso.tarefa(e.exercicio) : null;
  const aRodar = pergunta ? pergunta.funcao : tarefa && `${tarefa.op}_Deque`;
  const chamada = aRodar ? { funcao: aRodar } : programa.ultima;
  // Simulating, the statement asked about is lit, about to run: no values
  // beside it, which would give the answer away.
  const simulada = pergunta?.instrucao;
  const lida = simulada ? { id: simulada.id, funcao: pergunta.funcao, onde: ondeDe(simulada.onde), partes: [] } : sub;
  if (lida) {
    // The function the statement is in, which may be a helper the call
    // made: the statement lit, its values beside it.
    const f = fontes.instrucoes.funcoes[lida.funcao];
    const linha = `[data-linha="${lida.onde.linha}"]`;
    no(modulo, {
      chave: `${lida.funcao}:${lingua}:${lida.id}`, filhos: comoLinhas(linhas(fontes.modulo), f.primeira, f.ultima, lida.onde, lida.partes),
    });
    no(modulo, {
      marca: {
        'aria-current': { valor: 'step', alvos: [linha] },
        'data-recusou': { valor: '', alvos: [] },
        'data-valores': { valor: simulada ? '' : t('valoresLinha', sub), alvos: simulada ? [] : [linha] },
      },
    });
    no('#t-funcao', {
      texto: lida.funcao === chamada.funcao ? t('tFuncao', lida.funcao) : t('tFuncaoDe', lida.funcao, chamada.funcao),
    });
    no('#devolveu', { texto: sub ? t('naoVoltou', chamada.funcao) : t('naoRodou') });
    vistos.modulo = `${lida.funcao}:${lingua}:${lida.id}:${sub?.j}:${Boolean(simulada)}`;
    return { main: acesaMain, modulo: `${modulo} ${linha}` };
  }
  const f = funcoesDe(fontes.modulo).get(chamada.funcao);
  no(modulo, { chave: `${chamada.funcao}:${lingua}`, filhos: comoLinhas(linhas(fontes.modulo), f.primeira, f.ultima) });
  const recusas = !aRodar && recusou(chamada.funcao, chamada.resultado) ? f.recusas.map((n) => `[data-linha="${n}"]`) : [];
  no(modulo, {
    marca: {
      'aria-current': { valor: 'step', alvos: recusas },
      'data-recusou': { valor: t('recusouAqui'), alvos: recusas },
      'data-valores': { valor: '', alvos: [] },
    },
  });
  no('#t-funcao', { texto: t('tFuncao', chamada.funcao) });
  no('#devolveu', { texto: pergunta ? t('naoRodou') : tarefa ? t('naoFeita') : resultadoDe(chamada, t) });
  vistos.modulo = `${chamada.funcao}:${lingua}:${recusas.join()}`;
  return { main: acesaMain, modulo: recusas[0] && `${modulo} ${recusas[0]}` };
}

// The transcript, what the last call printed set apart; --novas makes room
// for those lines when the learner's last action made that call.
function desenhaTranscricao(no, programa, chamou, vistos, sub) {
  // In line mode, what was printed up to the statement, and by it.
  const { linhas, novas } = sub ? { linhas: programa.linhas.slice(0, sub.impressas), novas: sub.novas } : programa;
  const texto = (ls) => ls.map((l) => `${l}\n`).join('');
  const antigas = texto(linhas.slice(0, linhas.length - novas));
  no('#transcricao', {
    partes: [antigas, { tag: 'span', classe: 'novas', texto: texto(linhas.slice(linhas.length - novas)) }],
    estilo: { '--novas': String(chamou ? novas : 0) },
  });
  vistos.transcricao = `${linhas.length}:${novas}`;
}

// The screen for state `e`; `anterior` is the description drawn before
// it, if any.
export function descreve(e, anterior = null) {
  const t = tradutor(e.lingua);
  const nos = {};
  const no = (seletor, mais) => {
    const atual = nos[seletor] ?? {};
    nos[seletor] = { ...atual, ...mais };
    for (const campo of ['atributos', 'propriedades', 'estilo', 'marca']) {
      if (atual[campo] && mais[campo]) nos[seletor][campo] = { ...atual[campo], ...mais[campo] };
    }
  };
  const efeitos = [];
  const vistos = { n: e.ultima.n };
  const antes = anterior?.vistos ?? {};

  no('html', { atributos: { lang: t('lang') } });
  no('title', { texto: t('titulo') });
  const fixos = Object.fromEntries(Object.entries(TABELAS[e.lingua])
    .filter(([, texto]) => typeof texto === 'string').map(([chave, texto]) => [chave, comCodigo(texto)]));
  no('[data-texto]', { chave: e.lingua, porChave: { atributo: 'data-texto', textos: fixos } });
  no('[data-op="idioma"]', { texto: t('idioma'), atributos: { lang: t('idiomaLang'), 'aria-label': t('idiomaRotulo') } });
  if (!e.pronto) {
    no('#resultado', { texto: t('carregando') });
    return { nos, efeitos, vistos };
  }

  const { programa } = e;
  const sub = subpassoDe(e);
  const { v, marcadores, qtd, estado } = anelDe(e, sub, t);
  // While the learner's answer is compared with the real one, the ring
  // draws the real markers, the answer's beside them.
  const diferencas = diferencasDe(e);
  const resposta = e.exercicio && curso.respondendo(e.exercicio) && e.ultima.acao !== 'confirmar'
    ? e.exercicio.resposta : null;
  desenhaAnel(no, v, antes.angulos, vistos, t, sub?.acessos, resposta ?? marcadores ?? v);
  desenhaDiferencas(no, diferencas, vistos, antes.angulos, t, programa.capacidade);
  no('#anel', { atributos: { 'data-resposta': Boolean(resposta), 'data-sem-deque': !(sub ? sub.deque : programa.deque) } });
  // A marker comes to rest well before Autoplay's next step moves it again.
  const mover = e.auto.ligado ? Math.min(350, Math.round(600 / Number(e.auto.velocidade))) : 350;
  no('#anel', { estilo: { '--mover': `${mover}ms` } });
  desenhaControles(no, e, t, sub);
  desenhaCampos(no, e, t);
  desenhaMensagens(no, e, v, t, sub);
  if (marcadores) {
    no('#qtd', { texto: qtd ?? '–' });
    no('#estado', { texto: t(...estado) });
  }
  desenhaExercicio(no, e, t);
  desenhaQuestao(no, e, t);
  desenhaReplay(no, e, t);
  const acesas = desenhaCodigo(no, e, vistos, t, sub);
  desenhaChamada(no, e, t, sub);
  const { ultima } = e;
  const chamou = CHAMAM.has(ultima.acao) || PROPRIAS.includes(ultima.acao);
  desenhaTranscricao(no, programa, chamou, vistos, sub);
  no('body', { atributos: { 'data-pronto': true } });
  // A narrow screen brings the code up beside Next in line mode.
  no('main', { atributos: { 'data-linhas': e.linhas.ligado } });

  efeitos.push({ tipo: 'endereco', valor: enderecoDe(e) });
  if (vistos.main !== antes.main && acesas.main) efeitos.push({ tipo: 'centra', alvo: acesas.main });
  if (vistos.modulo !== antes.modulo) efeitos.push({ tipo: 'centra', alvo: acesas.modulo, painel: '[data-arquivo="src/DequeEstatico.cpp"]' });
  if (vistos.transcricao !== antes.transcricao) efeitos.push({ tipo: 'revela', alvo: '#transcricao .novas' });

  if (ultima.n !== antes.n && ultima.acao) {
    // In line mode the call goes on from Next, which stays in view with the
    // lit statement; first of all when the learner has just started it.
    const proximo = sub ? ['[data-op="passo"]'] : [];
    const alvos = sub && PROPRIAS.includes(ultima.acao) ? [...proximo, ...controleDe(ultima, Boolean(e.exercicio))]
      : [...controleDe(ultima, Boolean(e.exercicio)), ...proximo];
    const foco = focoDe(e);
    if (foco) efeitos.push({ tipo: 'foco', ...foco });
    const transcricao = chamou && programa.novas > 0 ? ['#transcricao'] : [];
    // In line mode the lit statement is in view too, at any width; before
    // Next while the learner is asked what it writes, as Next waits then,
    // and with its function's name and pane if they fit.
    const simula = e.previsao.pergunta?.instrucao;
    const aceso = (sub || simula) && acesas.modulo ? [acesas.modulo] : [];
    const vistas = simula ? [...aceso, '#t-funcao', '[data-arquivo="src/DequeEstatico.cpp"]', ...alvos] : [...alvos, ...aceso];
    // A replay's call beside both answers, as far as the rest leaves room.
    const replay = e.replay ? ['#chamada-replay'] : [];
    efeitos.push({ tipo: 'mostra', alvos: ['#anel', '#mensagens', ...vistas, ...transcricao, ...replay] });
  }
  // #palco, the ring with its messages, may be held at the top of the
  // screen (on a phone): nothing else is shown under it.
  return { nos, efeitos, vistos, fixo: '#palco' };
}

// Where the focus goes after the last action: into a question that opens,
// onto a field that refused, back to the control that asked once the
// question is answered (or the question, if that control is off now), and
// to the result when the control used has just turned itself off.
function focoDe(e) {
  const { acao, campo, origem } = e.ultima;
  if (acao === 'exercicio' || ((acao === 'restaura' || acao === 'retoma') && e.exercicio)) return { alvo: '[data-marcar="inicio"]' };
  if (acao === 'questaoConfirma' || (acao === 'restaura' && e.questao?.correcao)) return { alvo: '#correcao-questao' };
  if (acao === 'questao' || (acao === 'restaura' && e.questao)) return { alvo: '#opcoes-questao button' };
  if (acao === 'questaoSair') return { alvo: '[data-op="questao"]' };
  if (acao === 'confirmar') return { alvo: curso.terminou(e.exercicio) ? '#resumo-exercicio' : '[data-marcar="inicio"]' };
  if (acao === 'limpaHistorico') return { alvo: '[data-op="novoExercicio"]' };
  if (acao === 'recusaCampo') return { alvo: `#${campo}` };
  if (acao === 'recusaPasso') return { alvo: '#ir-passo' };
  if (e.previsao.pergunta && (['passo', 'anota', 'tudo', 'auto'].includes(acao) || PROPRIAS.includes(acao))) return { alvo: '#pergunta' };
  if (acao === 'responde') return { alvo: `[data-op="${origem}"]`, ouEntao: '#pergunta' };
  if (DE_PASSO.includes(acao) || PROPRIAS.includes(acao)) return { alvo: '#resultado', seDesligado: `[data-op="${acao}"]` };
  return null;
}
