// The wiring: the one place that turns what happens on the page (clicks,
// typing, keys, the address, the autoplay timer) into actions, and the one
// caller of the render, once after each action.
import { criaAcoes } from './acoes.js';
import { descreve } from './desenho.js';
import { criaDom } from './dom.js';
import { CAMPOS } from './entrada.js';
import { PROPRIAS } from './estado.js';
import { criaExecucoes } from './execucoes.js';
import { escreveGuardado, leGuardado } from './guarda.js';
import { criaLoja, estadoInicial } from './loja.js';
import { linguaInicial } from './textos.js';

export async function iniciaPagina({ fonteMain, fonteModulo, instrucoes, executa }) {
  // The live runs stay here; the actions see only their plain data.
  const acoes = criaAcoes(criaExecucoes(executa));
  // Storage may be refused outright (a sandboxed frame, a privacy setting).
  let armazem = null;
  try {
    armazem = window.localStorage;
  } catch {
    armazem = null;
  }
  const guardado = leGuardado(armazem);
  const loja = criaLoja(estadoInicial({ lingua: linguaInicial(navigator.language), fonteMain, fonteModulo, instrucoes,
    guardado }));
  const aplica = criaDom(document);
  let desenho = null;
  let guardou = guardado;
  const desenha = () => {
    desenho = descreve(loja.estado, desenho);
    aplica(desenho);
    if (loja.estado.guardado !== guardou) {
      guardou = loja.estado.guardado;
      escreveGuardado(armazem, guardou);
    }
  };

  // Autoplay's timer follows the state: on while it says so, at its speed.
  let relogio = null;
  let intervalo = null;
  function segueAuto() {
    const { ligado, velocidade } = loja.estado.auto;
    const quer = ligado ? 1000 / Number(velocidade) : null;
    if (quer === intervalo) return;
    clearInterval(relogio);
    intervalo = quer;
    relogio = quer ? setInterval(() => faz(acoes.tique), quer) : null;
  }

  const faz = (acao, ...args) => loja.faz(acao, ...args).then(() => {
    desenha();
    segueAuto();
  }).catch((erro) => console.error(erro));

  const $ = (id) => document.getElementById(id);
  for (const el of document.querySelectorAll('[data-op]')) {
    const op = el.dataset.op;
    el.addEventListener('click', () => (PROPRIAS.includes(op) ? faz(acoes.propria, op) : faz(acoes[op])));
  }
  $('pergunta').addEventListener('click', (e) => {
    const alvo = e.target.closest('[data-resposta]');
    if (alvo) faz(acoes.responde, alvo.dataset.resposta);
  });
  $('anel').addEventListener('click', (e) => {
    const slot = e.target.closest('[data-slot]');
    if (slot) faz(acoes.escolheSlot, Number(slot.dataset.slot));
  });
  $('pratica').addEventListener('click', (e) => {
    const marcar = e.target.closest('[data-marcar]');
    const resultado = e.target.closest('[data-resultado]');
    if (marcar) faz(acoes.marcar, marcar.dataset.marcar);
    if (resultado) faz(acoes.resultado, Number(resultado.dataset.resultado));
    if (e.target.closest('[data-nenhuma]')) faz(acoes.nenhumaLida);
  });
  $('opcoes-questao').addEventListener('click', (e) => {
    const opcao = e.target.closest('[data-questao]');
    if (opcao) faz(acoes.questaoEscolhe, opcao.dataset.questao);
  });
  $('tipo-questao').addEventListener('change', (e) => faz(acoes.tipoQuestao, e.target.value));
  for (const id of [...CAMPOS, 'ir-passo', 'resposta-qtd']) $(id).addEventListener('input', (e) => faz(acoes.digita, id, e.target.value));
  $('ir-passo').addEventListener('change', () => faz(acoes.irPasso));
  $('velocidade').addEventListener('input', (e) => faz(acoes.velocidade, e.target.value));
  window.addEventListener('hashchange', () => faz(acoes.restaura, location.hash));
  document.addEventListener('keydown', (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey || e.target.closest?.('input, textarea, select, [contenteditable]')) return;
    if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
      e.preventDefault();
      faz(e.key === 'ArrowRight' ? acoes.passo : acoes.volta);
    } else if (/^[0-9]$/.test(e.key)) {
      faz(acoes.escolheSlot, Number(e.key));
    }
  });

  desenha();
  await faz(acoes.inicia, location.hash);
}
