// The controls: what each button, field and key does to the page's state,
// and the one drawing of that state after each of them. Actions run one at
// a time, in the order they were asked for.
import { nomeComoTexto } from './bloco.js';
import * as desenho from './desenho.js';
import { executa } from './demonstracao.js';
import { escreveEndereco, leEndereco } from './endereco.js';
import { BYTES_DO_NOME, bytesDe, CAMPOS, cortaNome, leRegistro, notaCurta } from './entrada.js';
import { efeito, FUNCOES, PROPRIAS, recusou, vista } from './estado.js';
import { funcoesDe } from './fontes.js';
import { novaPrevisao, perguntaPara, placar, responde } from './previsao.js';
import { linguaInicial, t, usaLingua } from './textos.js';

export async function iniciaPagina({ fonteMain, fonteModulo }) {
  const $ = (id) => document.getElementById(id);
  const anel = $('anel');
  const painelMain = document.querySelector('[data-arquivo="src/main.cpp"]');
  const painelFuncao = document.querySelector('[data-arquivo="src/DequeEstatico.cpp"]');
  const botao = (op) => document.querySelector(`[data-op="${op}"]`);
  const funcoes = funcoesDe(fonteModulo);

  const pagina = {
    ex: null,        // the run of the program on screen
    total: 0,        // the number of steps of the whole demonstration
    ops: [],         // the learner's own operations since the program was held
    relato: null,    // a message that is not about the last call
    previsao: novaPrevisao(),
    auto: null,      // the autoplay timer
  };

  let fila = Promise.resolve();
  const faz = (acao) => {
    fila = fila.then(acao).then(desenhaTudo).catch((erro) => console.error(erro));
    return fila;
  };

  const podeAvancar = () => !pagina.ex.terminou && pagina.ops.length === 0;

  async function vaiPara(passo, ops) {
    const ex = await executa(passo);
    for (const { op, campos } of ops) ex.propria(op, campos ? leRegistro(campos).registro : undefined);
    Object.assign(pagina, { ex, ops: [...ops] });
  }

  function paraAuto() {
    clearInterval(pagina.auto);
    pagina.auto = null;
  }

  // Leaves whatever was under way: a question not answered yet, autoplay.
  function interrompe() {
    paraAuto();
    pagina.previsao.pergunta = null;
    pagina.previsao.resposta = null;
    pagina.relato = null;
  }

  // Runs `acao` at once, or first asks where its marker will stand.
  function perguntaOuFaz(funcao, acao) {
    const pergunta = perguntaPara(pagina.previsao, funcao);
    pagina.previsao.resposta = null;
    if (pergunta) pagina.previsao.pergunta = { ...pergunta, acao };
    else return acao();
  }

  const avancaUm = () => pagina.ex.avanca(pagina.ex.passo + 1);

  const acoes = {
    passo() {
      if (pagina.previsao.pergunta || !podeAvancar()) return;
      paraAuto();
      pagina.relato = null;
      return perguntaOuFaz(pagina.ex.proxima.funcao, avancaUm);
    },
    tudo() {
      interrompe();
      if (podeAvancar()) return pagina.ex.avanca(Infinity);
    },
    volta() {
      interrompe();
      const { ex, ops } = pagina;
      if (ops.length > 0) return vaiPara(ex.passo, ops.slice(0, -1));
      if (ex.passo > 0) return vaiPara(ex.passo - 1, []);
    },
    novo() {
      interrompe();
      Object.assign(pagina.previsao, { acertos: 0, perguntas: 0 });
      return vaiPara(0, []);
    },
    auto() {
      if (pagina.auto) {
        paraAuto();
        return;
      }
      interrompe();
      if (!podeAvancar()) return;
      const intervalo = 1000 / Number($('velocidade').value);
      pagina.auto = setInterval(() => faz(async () => {
        if (!pagina.auto) return;
        if (podeAvancar()) await avancaUm();
        if (!podeAvancar()) paraAuto();
      }).then(mostraPalco), intervalo);
    },
    prever() {
      const previsao = pagina.previsao;
      previsao.ligado = !previsao.ligado;
      if (!previsao.ligado) Object.assign(previsao, { pergunta: null, resposta: null });
    },
    idioma() {
      mudaLingua(document.documentElement.lang === 'en' ? 'pt' : 'en');
    },
  };

  for (const op of PROPRIAS) {
    acoes[op] = () => {
      if (pagina.ex.liberado || pagina.previsao.pergunta) return;
      paraAuto();
      pagina.relato = null;
      const campos = Object.fromEntries(CAMPOS.map((c) => [c, $(c).value]));
      const lido = FUNCOES[`${op}_Deque`].insere ? leRegistro(campos) : null;
      if (lido?.erro) {
        pagina.previsao.resposta = null;
        pagina.relato = { recusa: lido };
        return;
      }
      return perguntaOuFaz(`${op}_Deque`, () => {
        pagina.ex.propria(op, lido?.registro);
        pagina.ops.push(lido ? { op, campos } : { op });
      });
    };
  }

  async function respondeCom(slot) {
    const { pergunta } = pagina.previsao;
    if (!pergunta) return;
    await pergunta.acao();
    responde(pagina.previsao, slot, pagina.ex.ultima);
  }

  function mudaLingua(lingua) {
    usaLingua(lingua);
    document.documentElement.lang = t('lang');
    document.title = t('titulo');
    desenho.textosFixos(document, t);
    const idioma = botao('idioma');
    idioma.textContent = t('idioma');
    idioma.lang = t('idiomaLang');
    idioma.setAttribute('aria-label', t('idiomaRotulo'));
    $('transcricao').setAttribute('aria-label', t('transcricaoRotulo'));
  }

  // The ring, its counters and the step controls on screen together, on a
  // narrow screen too.
  function mostraPalco() {
    const topo = $('palco').getBoundingClientRect().top;
    const fundo = $('controles-passo').getBoundingClientRect().bottom;
    if (topo < 0 || fundo > window.innerHeight) window.scrollBy(0, topo - 8);
  }

  function descreveResultado(chamada) {
    const { funcao, resultado } = chamada;
    if (funcao === 'cria_Deque') return resultado === 0 ? t('devolveu', 'null') : t('devolveuHandle');
    if (funcao === 'libera_Deque' || funcao === 'imprime_Deque') return t('devolveuNada');
    let texto = t('devolveu', resultado);
    if (FUNCOES[funcao].copia) {
      texto += ' ' + (chamada.al
        ? t('copiouAl', chamada.al.matricula, nomeComoTexto(chamada.al.nome), chamada.al.notas.map(notaCurta))
        : t('alIntacto'));
    }
    return texto;
  }

  function desenhaResultado(ex) {
    const el = $('resultado');
    const { relato } = pagina;
    if (relato?.recusa) {
      const { campo, erro, texto } = relato.recusa;
      el.textContent = t('recusaCampo', campo, erro, texto.trim());
      el.className = 'recusa';
      el.dataset.campo = campo;
      el.dataset.motivo = erro;
      return;
    }
    delete el.dataset.campo;
    delete el.dataset.motivo;
    if (relato?.aviso) {
      el.textContent = t(relato.aviso);
      el.className = 'recusa';
      return;
    }
    const chamada = ex.ultima;
    const fato = efeito(chamada, ex.campo.capacidade);
    let texto = t('explica', fato);
    if (chamada.propria && FUNCOES[chamada.funcao].insere && chamada.resultado === 1) {
      const { registro } = chamada;
      texto += ' ' + t('guardado', {
        matricula: registro.matricula, nome: nomeComoTexto(registro.nome),
        n1: notaCurta(registro.notas[0]), n2: notaCurta(registro.notas[1]), n3: notaCurta(registro.notas[2]),
      }, registro.nome.length);
    }
    if (relato?.cortado) texto = `${t('cortado', BYTES_DO_NOME)} ${texto}`;
    el.textContent = texto;
    el.className = recusou(chamada.funcao, chamada.resultado) ? 'recusa' : 'feito';
  }

  function desenhaPergunta(ex) {
    const el = $('pergunta');
    const { pergunta, resposta } = pagina.previsao;
    $('palco').classList.toggle('respondendo', Boolean(pergunta));
    el.removeAttribute('data-acertou');
    if (pergunta) {
      const respostas = document.createElement('div');
      respostas.className = 'respostas';
      for (let i = 0; i < ex.campo.capacidade; i++) {
        const b = document.createElement('button');
        b.type = 'button';
        b.dataset.resposta = String(i);
        b.textContent = t('slot', i);
        respostas.append(b);
      }
      el.replaceChildren(t('pergunta', pergunta.funcao, pergunta.marcador), respostas);
    } else if (resposta) {
      const fato = efeito(resposta.chamada, ex.campo.capacidade);
      el.dataset.acertou = resposta.acertou ? 'sim' : 'nao';
      el.textContent = resposta.acertou ? t('acertou', resposta.marcador, resposta.certo, fato)
        : t('errou', resposta.marcador, resposta.certo, resposta.resposta, fato);
    } else {
      el.replaceChildren();
    }
  }

  function desenhaCodigo(ex) {
    const chamada = ex.ultima;
    desenho.marcaLinha(painelMain, chamada.linha);
    const f = funcoes.get(chamada.funcao);
    if (painelFuncao.dataset.funcao !== chamada.funcao) {
      desenho.desenhaFonte(painelFuncao, fonteModulo, f.primeira, f.ultima);
      painelFuncao.dataset.funcao = chamada.funcao;
    }
    $('t-funcao').textContent = t('tFuncao', chamada.funcao);
    desenho.marcaRecusa(painelFuncao, recusou(chamada.funcao, chamada.resultado) ? f.recusas : [], t('recusouAqui'));
    $('devolveu').textContent = descreveResultado(chamada);
  }

  let desenhos = 0;
  function desenhaTudo() {
    const { ex, total, ops, previsao } = pagina;
    // Tests wait on this to know an action has been drawn.
    document.body.dataset.desenhos = String(++desenhos);
    const v = vista(ex.deque(), ex.escritos, ex.campo.capacidade);
    desenho.desenhaAnel(anel, v, { liberado: Boolean(ex.liberado), t });
    $('estado').textContent = t('estado', v, (s) => t('descreveSlot', s.i, s.registro.matricula));
    const primeira = ex.chamadas[ex.passo];
    $('passo-atual').textContent = ops.length > 0 ? t('destacado', ex.passo)
      : t('passoAtual', ex.passo, total, primeira.funcao, primeira.linha);
    $('proxima').textContent = ex.terminou ? t('fim')
      : ops.length === 0 && ex.proxima ? t('proxima', ex.proxima.funcao, ex.proxima.linha) : '';
    botao('passo').disabled = !podeAvancar();
    botao('tudo').disabled = !podeAvancar();
    botao('volta').disabled = ex.passo === 0 && ops.length === 0;
    botao('auto').setAttribute('aria-pressed', String(Boolean(pagina.auto)));
    botao('prever').setAttribute('aria-pressed', String(previsao.ligado));
    for (const op of PROPRIAS) botao(op).disabled = Boolean(ex.liberado);
    $('aviso-proprias').hidden = !ex.liberado;
    const ir = $('ir-passo');
    ir.max = String(total);
    if (document.activeElement !== ir) ir.value = String(ex.passo);
    $('placar').value = placar(previsao);
    desenhaPergunta(ex);
    desenhaResultado(ex);
    desenhaCodigo(ex);
    desenho.desenhaTranscricao($('transcricao'), ex.linhas);
    desenhaBytes();
    const endereco = escreveEndereco({ passo: ex.passo, ops });
    if (location.hash !== endereco) history.replaceState(null, '', endereco);
  }

  function desenhaBytes() {
    $('bytes-nome').textContent = t('bytes', bytesDe($('nome').value), BYTES_DO_NOME);
  }

  // The state an address names, if this page can restore it.
  async function restaura(hash) {
    interrompe();
    const alvo = leEndereco(hash);
    const valido = alvo && alvo.passo <= pagina.total && (alvo.passo < pagina.total || alvo.ops.length === 0) &&
      alvo.ops.every(({ campos }) => !campos || !leRegistro(campos).erro);
    if (valido) {
      await vaiPara(alvo.passo, alvo.ops);
    } else {
      await vaiPara(0, []);
      pagina.relato = { aviso: 'enderecoInvalido' };
    }
  }

  // --- Wiring ---------------------------------------------------------------

  mudaLingua(linguaInicial(navigator.language));
  $('resultado').textContent = t('carregando');
  // The whole run counts the steps; the ring's size is the same in every
  // instance. restaura() then sets the run on screen.
  const completa = await executa(Infinity);
  pagina.total = completa.passo;
  desenho.montaAnel(anel, completa.campo.capacidade);
  desenho.desenhaFonte(painelMain, fonteMain);
  await restaura(location.hash);
  desenhaTudo();

  const passos = new Set(['passo', 'volta', 'tudo', 'novo']);
  for (const el of document.querySelectorAll('[data-op]')) {
    el.addEventListener('click', () => {
      const op = el.dataset.op;
      faz(acoes[op]).then(() => { if (passos.has(op)) mostraPalco(); });
    });
  }
  $('pergunta').addEventListener('click', (e) => {
    const alvo = e.target.closest('[data-resposta]');
    // The answer's button goes with the question; the focus moves on to the
    // next step rather than fall back to the top of the page.
    if (alvo) {
      faz(() => respondeCom(Number(alvo.dataset.resposta))).then(() => {
        if (!document.activeElement || document.activeElement === document.body) botao('passo').focus();
        mostraPalco();
      });
    }
  });
  anel.addEventListener('click', (e) => {
    const slot = e.target.closest('[data-slot]');
    if (slot && pagina.previsao.pergunta) faz(() => respondeCom(Number(slot.dataset.slot)));
  });
  $('ir-passo').addEventListener('change', (e) => {
    // Empty or unreadable ("-", "1e") is NaN here, never step 0.
    const k = e.target.valueAsNumber;
    if (Number.isInteger(k) && k >= 0 && k <= pagina.total) {
      faz(() => { interrompe(); return vaiPara(k, []); }).then(mostraPalco);
    } else {
      desenhaTudo();
    }
  });
  $('velocidade').addEventListener('change', () => {
    if (pagina.auto) {
      paraAuto();
      faz(acoes.auto);
    }
  });
  $('nome').addEventListener('input', (e) => {
    const { texto, cortado } = cortaNome(e.target.value);
    if (cortado) {
      e.target.value = texto;
      pagina.relato = { cortado: true };
      desenhaResultado(pagina.ex);
    }
    desenhaBytes();
  });
  window.addEventListener('hashchange', () => {
    if (location.hash !== escreveEndereco({ passo: pagina.ex.passo, ops: pagina.ops })) faz(() => restaura(location.hash));
  });
  document.addEventListener('keydown', (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey || e.target.closest?.('input, textarea, select, [contenteditable]')) return;
    if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
      e.preventDefault();
      faz(e.key === 'ArrowRight' ? acoes.passo : acoes.volta).then(mostraPalco);
    } else if (/^[0-9]$/.test(e.key) && pagina.previsao.pergunta) {
      faz(() => respondeCom(Number(e.key))).then(mostraPalco);
    }
  });
  document.body.dataset.pronto = '';
}
