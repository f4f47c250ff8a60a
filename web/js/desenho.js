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
import { efeito, FUNCOES, PROPRIAS, recusou, vista } from './estado.js';
import { funcoesDe, linhasDe, linhasTraduzidas } from './fontes.js';
import * as curso from './exercicio.js';
import { subpasso, trecho } from './instrucoes.js';
import { enderecoDe, linhaDe, podeAvancar } from './loja.js';
import { parteAtual, pedeSlot, placar, respostasDe } from './previsao.js';
import { OPERACOES } from './sorteio.js';
import { TABELAS, tradutor } from './textos.js';

// A text of the tables, `name` drawn as code.
export const comCodigo = (texto) => texto.split('`').map((parte, i) => (i % 2 ? { tag: 'code', texto: parte } : parte));

// The controls that step the program; the actions that run a call, and so
// may print; and what each action brings into view besides the ring and the
// messages beside it.
const DE_PASSO = ['volta', 'passo', 'tudo', 'auto', 'novo'];
const CHAMAM = new Set([...DE_PASSO, 'responde', 'irPasso', 'restaura']);
const CONTROLE = {
  irPasso: ['#ir-passo'],
  recusaPasso: ['#ir-passo', '#erro-ir-passo'],
  restaura: [],
};
const controleDe = ({ acao, campo, op, origem, marcador, resultado }) => {
  if (acao === 'recusaCampo') return [`#${campo}`, `#erro-${campo}`, `[data-op="${op}"]`];
  // An exercise: its task and the control used, the correction first once
  // an answer is confirmed.
  if (acao === 'exercicio') return ['#tarefa', '[data-marcar="inicio"]'];
  if (acao === 'confirmar') return ['#tarefa', '#resumo-exercicio', '#correcao', '[data-marcar="inicio"]'];
  if (acao === 'marcar' || acao === 'poe') return ['#tarefa', `[data-marcar="${marcador}"]`];
  if (acao === 'resultado') return ['#tarefa', `[data-resultado="${resultado}"]`];
  if (acao === 'responde') return ['#pergunta', `[data-op="${origem}"]`];
  if (acao === 'anota') return ['#pergunta'];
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
  const centro = {
    tag: 'div', atributos: { id: 'centro' },
    filhos: [{ tag: 'span', texto: 'qtd' }, { tag: 'output', atributos: { id: 'qtd' }, texto: '0' }],
  };
  return [...slots, ...marcadores, centro];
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
      },
    });
    // The card's top row tells what the statement did to the slot, or that
    // it holds old bytes; either gives way to the inicio marker there.
    const marca = acesso ? t(acesso === 'escreve' ? 'escrita' : 'lida') : s.antigo ? t('antigo') : '';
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
const noInicio = (e, sub) => e.programa.passo === 0 && e.ops.length === 0 && !e.exercicio &&
  (e.linhas.ligado ? sub?.j === 1 || e.programa.ultima.passos.length === 0 : true);

// Why each control that cannot act now is off; an exercise's confirm
// says what its answer lacks.
function impedimentos(e, sub) {
  const { programa, ops, previsao } = e;
  const motivos = [];
  const falta = e.exercicio && curso.respondendo(e.exercicio) && curso.falta(e.exercicio);
  if (falta) motivos.push(['falta', falta]);
  if (previsao.pergunta) motivos.push('impedidoPergunta');
  // Play all or Autoplay stopped to ask.
  if (previsao.pergunta?.parou) motivos.push(previsao.pergunta.parou === 'tudo' ? 'impedidoParouTudo' : 'impedidoParouAuto');
  if (e.exercicio) motivos.push('impedidoExercicio');
  else if (programa.terminou) motivos.push('impedidoFim');
  else if (ops.length > 0) motivos.push('impedidoDestacado');
  if (noInicio(e, sub)) motivos.push(e.linhas.ligado ? 'impedidoInicioLinhas' : 'impedidoInicio');
  return motivos;
}

function desenhaControles(no, e, t, sub) {
  const { programa, ops, previsao, auto } = e;
  const pergunta = Boolean(previsao.pergunta);
  const dentro = sub !== null; // in line mode, inside a call
  const desligado = {
    passo: pergunta || (!dentro && !podeAvancar(e)),
    tudo: !podeAvancar(e),
    auto: !podeAvancar(e) && !dentro && !auto.ligado,
    volta: noInicio(e, sub) || Boolean(e.exercicio),
    novo: false,
    linhas: Boolean(e.exercicio),
    semMemoria: Boolean(e.exercicio),
    prever: Boolean(e.exercicio),
    // Shown only during an exercise, which hides the learner's own
    // operations.
    confirmar: Boolean(e.exercicio && curso.respondendo(e.exercicio) && curso.falta(e.exercicio)),
  };
  for (const op of PROPRIAS) desligado[op] = programa.liberado || pergunta;
  for (const [op, off] of Object.entries(desligado)) {
    no(`[data-op="${op}"]`, { propriedades: { disabled: off }, atributos: { 'aria-describedby': off ? 'impedido' : null } });
  }
  no('[data-op="auto"]', { atributos: { 'aria-pressed': String(auto.ligado) } });
  no('[data-op="prever"]', { atributos: { 'aria-pressed': String(previsao.ligado) } });
  no('[data-op="preverMais"]', { atributos: { 'aria-pressed': String(previsao.mais) } });
  no('[data-op="linhas"]', { atributos: { 'aria-pressed': String(e.linhas.ligado) } });
  no('[data-op="semMemoria"]', { atributos: { 'aria-pressed': String(e.semMemoria) } });
  const motivos = impedimentos(e, sub);
  const textoDe = (m) => (Array.isArray(m) ? t(...m) : t(m, programa.passo));
  no('#impedido', { texto: motivos.map(textoDe).join(' '), propriedades: { hidden: motivos.length === 0 } });
  no('#velocidade', { propriedades: { value: auto.velocidade } });
  no('#placar', { texto: placar(previsao) });
  const passoAtual = e.exercicio ? t('passoExercicio', e.exercicio.semente)
    : ops.length > 0 ? t('passoProprio', programa.passo, e.total, ops.length)
      : t('passoAtual', programa.passo, e.total, programa.doPasso.funcao, programa.doPasso.linha);
  // A statement of a helper the call made names the helper.
  no('#passo-atual', { texto: dentro ? `${passoAtual} ${t('passoLinha', sub.j, sub.n,
    sub.funcao === programa.ultima.funcao ? null : sub.funcao, sub.onde.linha)}` : passoAtual });
  no('#proxima', { texto: !pergunta && ops.length === 0 && !e.exercicio && programa.proxima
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
  }[parte];
  // A slot shows its digit and is named as a slot; none, and a result, in words.
  const botao = (valor) => {
    const [rotulo, nome] = valor === null ? [t('nenhumSlot')] : parte === 'resultado' ? [t(`resultado${valor}`)]
      : pedeSlot(parte) ? [String(valor), t('slot', valor)] : [String(valor)];
    return { tag: 'button', atributos: { type: 'button', 'data-resposta': valor === null ? 'nenhuma' : String(valor),
      ...(nome ? { 'aria-label': nome } : {}) }, texto: rotulo };
  };
  // A slot is picked by a click or its digit, or by a tap on a touch
  // screen: the page's style shows the one sentence that fits.
  const como = parte === 'inicio' || parte === 'final'
    ? [' ', { tag: 'span', classe: 'so-teclado', texto: t('comoSlot') }, { tag: 'span', classe: 'so-toque', texto: t('comoSlotToque') }]
    : [];
  return [{ tag: 'p', filhos: [texto, ...como] },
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
    [texto, classe] = [t(e.aviso), 'recusa'];
  } else if (pergunta) {
    texto = t('aindaNao', pergunta.funcao, v);
  } else if (e.exercicio?.correcoes.length === 0) {
    texto = t('exercicioComeca', e.exercicio.exercicio.inicio, e.exercicio.exercicio.qtd);
  } else if (sub) {
    // The statement's code, then what it did.
    texto = [{ tag: 'code', texto: sub.codigo }, ` ${t('subpasso', sub)}`];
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
  const slotResponde = pergunta ? pedeSlot(parteAtual(pergunta)) : Boolean(e.exercicio?.marcando);
  no('#palco', { atributos: { class: slotResponde ? 'respondendo' : null } });
  no('#anel', { atributos: { 'data-liberado': sub ? sub.liberado : programa.liberado } });
}

// An exercise: the task, the learner's answer as it stands (its markers are
// drawn on the ring), what the last confirmed answer got right and wrong
// and why, the score, and at the end the summary by kind of mistake.
function desenhaExercicio(no, e, t) {
  const ex = e.exercicio;
  no('#pratica', { propriedades: { hidden: !ex } });
  no('#proprias', { propriedades: { hidden: Boolean(ex) } });
  no('[data-op="exercicio"]', { atributos: { 'aria-pressed': String(Boolean(ex)) } });
  if (!ex) return;
  const tarefa = curso.tarefa(ex);
  const aberta = curso.respondendo(ex);
  no('#tarefa', {
    partes: tarefa ? comCodigo(t('tarefa', ex.indice + 1, OPERACOES, `${tarefa.op}_Deque`, tarefa.campos ?? null))
      : [t('exercicioFeito')],
  });
  no('#instrucoes-exercicio', { propriedades: { hidden: ex.correcoes.length > 0 } });
  const resposta = ex.resposta ?? { inicio: null, final: null, qtd: '', resultado: null };
  // Once all are done, the answer's controls go.
  no('#resposta', { propriedades: { hidden: !aberta } });
  for (const m of ['inicio', 'final']) {
    no(`[data-marcar="${m}"]`, { texto: t('marcar', m, resposta[m]), atributos: { 'aria-pressed': String(ex.marcando === m) } });
  }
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
  no('#resumo-exercicio', {
    chave: `${e.lingua}:${ex.semente}:${fim}`,
    propriedades: { hidden: !fim },
    filhos: fim ? [{ tag: 'h3', texto: t('tResumo') },
      resumo.length === 0 ? { tag: 'p', texto: t('resumoTudoCerto', OPERACOES) }
        : { tag: 'ul', filhos: resumo.map(({ motivo, vezes }) => ({
          tag: 'li', atributos: { 'data-motivo': motivo }, texto: t('resumoMotivo', t(`nomeMotivo.${motivo}`), vezes),
        })) }] : [],
  });
}

// What the ring draws: the block on screen, in line mode as the statement
// left it. Before cria_Deque sets the counters they hold whatever the
// allocation left: no slot is taken then, and a marker whose counter names
// no slot is not drawn (marcadores, with qtd and the ring's words apart).
// With a null handle there is no block: the ring stands empty.
function anelDe(e, sub) {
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

// A panel's lines, each with its number; the lines of a statement in line
// mode carry data-instrucao, the statement's own text marked.
function comoLinhas(todas, primeira = 1, ultima = todas.length, onde = null) {
  return todas.slice(primeira - 1, ultima).map((texto, k) => {
    const n = primeira + k;
    const atributos = { 'data-linha': String(n) };
    if (!onde || n < onde.linha || n > onde.ateLinha) return { tag: 'div', atributos, texto };
    const de = n === onde.linha ? onde.coluna - 1 : texto.search(/\S/);
    const ate = n === onde.ateLinha ? onde.ateColuna - 1 : texto.length;
    return {
      tag: 'div', atributos: { ...atributos, 'data-instrucao': true },
      filhos: [texto.slice(0, de), { tag: 'mark', texto: texto.slice(de, ate) }, texto.slice(ate)],
    };
  });
}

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
  else if (!pergunta && e.ops.length === 0 && !e.exercicio) acesa = programa.doPasso.linha;
  no(main, { marca: { 'aria-current': { valor: 'step', alvos: acesa ? [`[data-linha="${acesa}"]`] : [] } } });
  vistos.main = `${lingua}:${acesa}`;
  const acesaMain = acesa && `${main} [data-linha="${acesa}"]`;

  // What is about to run: the call a question waits for, or an exercise's
  // task, whose function the learner may read to carry it out.
  const tarefa = e.exercicio && curso.respondendo(e.exercicio) ? curso.tarefa(e.exercicio) : null;
  const aRodar = pergunta ? pergunta.funcao : tarefa && `${tarefa.op}_Deque`;
  const chamada = aRodar ? { funcao: aRodar } : programa.ultima;
  if (sub) {
    // The function the statement is in, which may be a helper the call
    // made: the statement lit, its values beside it.
    const f = fontes.instrucoes.funcoes[sub.funcao];
    const linha = `[data-linha="${sub.onde.linha}"]`;
    no(modulo, {
      chave: `${sub.funcao}:${lingua}:${sub.id}`, filhos: comoLinhas(linhas(fontes.modulo), f.primeira, f.ultima, sub.onde),
    });
    no(modulo, {
      marca: {
        'aria-current': { valor: 'step', alvos: [linha] },
        'data-recusou': { valor: '', alvos: [] },
        'data-valores': { valor: t('valoresLinha', sub), alvos: [linha] },
      },
    });
    no('#t-funcao', {
      texto: sub.funcao === chamada.funcao ? t('tFuncao', sub.funcao) : t('tFuncaoDe', sub.funcao, chamada.funcao),
    });
    no('#devolveu', { texto: t('naoVoltou', chamada.funcao) });
    vistos.modulo = `${sub.funcao}:${lingua}:${sub.id}:${sub.j}`;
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
  const { v, marcadores, qtd, estado } = anelDe(e, sub);
  const resposta = e.exercicio && curso.respondendo(e.exercicio) ? e.exercicio.resposta : null;
  desenhaAnel(no, v, antes.angulos, vistos, t, sub?.acessos, resposta ?? marcadores ?? v);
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
  const acesas = desenhaCodigo(no, e, vistos, t, sub);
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
    const alvos = sub && PROPRIAS.includes(ultima.acao) ? [...proximo, ...controleDe(ultima)]
      : [...controleDe(ultima), ...proximo];
    const foco = focoDe(e);
    if (foco) efeitos.push({ tipo: 'foco', ...foco });
    const transcricao = chamou && programa.novas > 0 ? ['#transcricao'] : [];
    // In line mode the lit statement is in view too, at any width.
    const aceso = sub && acesas.modulo ? [acesas.modulo] : [];
    efeitos.push({ tipo: 'mostra', alvos: ['#anel', '#mensagens', ...alvos, ...aceso, ...transcricao] });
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
  if (acao === 'exercicio' || (acao === 'restaura' && e.exercicio)) return { alvo: '[data-marcar="inicio"]' };
  if (acao === 'confirmar') return { alvo: curso.terminou(e.exercicio) ? '#resumo-exercicio' : '[data-marcar="inicio"]' };
  if (acao === 'recusaCampo') return { alvo: `#${campo}` };
  if (acao === 'recusaPasso') return { alvo: '#ir-passo' };
  if (e.previsao.pergunta && (['passo', 'anota', 'tudo', 'auto'].includes(acao) || PROPRIAS.includes(acao))) return { alvo: '#pergunta' };
  if (acao === 'responde') return { alvo: `[data-op="${origem}"]`, ouEntao: '#pergunta' };
  if (DE_PASSO.includes(acao) || PROPRIAS.includes(acao)) return { alvo: '#resultado', seDesligado: `[data-op="${acao}"]` };
  return null;
}
