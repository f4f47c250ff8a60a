// Drawing: the ring from a state read out of memory, the code panels, the
// texts. Every function here only writes the document from what it is given.
import { partesDoNome } from './bloco.js';
import { linhasDe } from './fontes.js';

// A text of the tables, with `name` drawn as code.
export function escreveTexto(el, texto) {
  el.replaceChildren(...texto.split('`').map((parte, i) => {
    if (i % 2 === 0) return document.createTextNode(parte);
    const code = document.createElement('code');
    code.textContent = parte;
    return code;
  }));
}

export function textosFixos(raiz, t) {
  for (const el of raiz.querySelectorAll('[data-texto]')) escreveTexto(el, t(el.dataset.texto));
}

// A stored name, its stray bytes shown as escapes in their own style.
export function desenhaNome(el, bytes) {
  el.replaceChildren(...partesDoNome(bytes).map(({ texto, escape }) => {
    if (!escape) return document.createTextNode(texto);
    const span = document.createElement('span');
    span.className = 'escape';
    span.textContent = texto;
    return span;
  }));
}

export function montaAnel(anel, capacidade) {
  for (let i = 0; i < capacidade; i++) {
    const el = document.createElement('div');
    el.className = 'slot';
    el.style.setProperty('--i', String(i));
    el.dataset.slot = String(i);
    el.dataset.matricula = '';
    for (const classe of ['numero', 'matricula', 'nome']) {
      const parte = document.createElement('span');
      parte.className = classe;
      el.append(parte);
    }
    anel.append(el);
  }
  for (const marca of ['inicio', 'final']) {
    const el = document.createElement('span');
    el.className = 'marcador';
    el.dataset[marca] = '0';
    el.textContent = marca;
    anel.append(el);
  }
}

// The angle of a marker moves the short way round, so that from slot 9 to
// slot 0 it turns one step on, not nine back.
function angulo(anterior, slot, capacidade) {
  const passo = 360 / capacidade;
  const alvo = slot * passo;
  if (anterior === undefined) return alvo;
  const volta = Math.round((anterior - alvo) / 360);
  return alvo + 360 * volta;
}

export function desenhaAnel(anel, v, { liberado, t }) {
  const capacidade = v.slots.length;
  for (const s of v.slots) {
    const el = anel.querySelector(`[data-slot="${s.i}"]`);
    el.dataset.matricula = s.escrito ? String(s.registro.matricula) : '';
    el.toggleAttribute('data-ocupado', s.ocupado);
    el.toggleAttribute('data-antigo', s.antigo);
    el.toggleAttribute('data-com-inicio', s.i === v.inicio);
    el.toggleAttribute('data-com-final', s.i === v.final);
    el.querySelector('.numero').textContent = t('slot', s.i);
    const matricula = el.querySelector('.matricula');
    matricula.textContent = s.escrito ? String(s.registro.matricula) : '';
    if (s.antigo) {
      const velho = document.createElement('span');
      velho.className = 'velho';
      velho.textContent = ` (${t('antigo')})`;
      matricula.append(velho);
    }
    const nome = el.querySelector('.nome');
    if (s.escrito) desenhaNome(nome, s.registro.nome);
    else nome.replaceChildren();
  }
  for (const marca of ['inicio', 'final']) {
    const el = anel.querySelector(`.marcador[data-${marca}]`);
    el.dataset[marca] = String(v[marca]);
    const a = angulo(el.angulo, v[marca], capacidade);
    el.angulo = a;
    el.style.setProperty('--a', `${a}deg`);
  }
  document.getElementById('qtd').value = String(v.qtd);
  anel.toggleAttribute('data-liberado', liberado);
  document.getElementById('liberado').hidden = !liberado;
}

// A source file as one element per line, each with its number from 1.
export function desenhaFonte(painel, texto, primeira = 1, ultima = Infinity) {
  const linhas = linhasDe(texto);
  const els = [];
  for (let n = primeira; n <= Math.min(ultima, linhas.length); n++) {
    const el = document.createElement('div');
    el.dataset.linha = String(n);
    el.textContent = linhas[n - 1];
    els.push(el);
  }
  painel.replaceChildren(...els);
}

// Scrolls the panel, not the window, to centre one of its lines.
function centra(painel, el) {
  painel.scrollTop = el.offsetTop - (painel.clientHeight - el.offsetHeight) / 2;
}

// Lights one line and scrolls the panel to it.
export function marcaLinha(painel, numero) {
  for (const el of painel.querySelectorAll('[aria-current]')) el.removeAttribute('aria-current');
  const el = numero ? painel.querySelector(`[data-linha="${numero}"]`) : null;
  if (!el) return;
  el.setAttribute('aria-current', 'step');
  centra(painel, el);
}

export function marcaRecusa(painel, linhas, rotulo) {
  for (const el of painel.querySelectorAll('[data-recusou]')) el.removeAttribute('data-recusou');
  for (const n of linhas) painel.querySelector(`[data-linha="${n}"]`)?.setAttribute('data-recusou', rotulo);
  const primeira = painel.querySelector('[data-recusou]');
  if (primeira) centra(painel, primeira);
  else painel.scrollTop = 0;
}

export function desenhaTranscricao(el, linhas) {
  const texto = linhas.map((l) => `${l}\n`).join('');
  if (el.textContent !== texto) {
    el.textContent = texto;
    el.scrollTop = el.scrollHeight;
  }
}
