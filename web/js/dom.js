// Applies a description of the screen (desenho.js) to the document. It
// knows nothing of the page: it writes what differs from what the document
// shows, builds elements from their descriptions, and carries out the
// effects. An element's description: { tag, classe, atributos, estilo,
// texto, filhos }; `partes` mixes text (strings) with such elements.

function constroi(d) {
  if (typeof d === 'string') return document.createTextNode(d);
  const el = document.createElement(d.tag);
  if (d.classe) el.className = d.classe;
  for (const [nome, valor] of Object.entries(d.atributos ?? {})) if (valor !== null && valor !== false) el.setAttribute(nome, valor === true ? '' : valor);
  for (const [nome, valor] of Object.entries(d.estilo ?? {})) el.style.setProperty(nome, valor);
  if (d.texto !== undefined) el.textContent = d.texto;
  for (const filho of d.filhos ?? []) el.append(constroi(filho));
  return el;
}

function atributos(el, lista) {
  for (const [nome, valor] of Object.entries(lista)) {
    if (valor === null || valor === false) {
      if (el.hasAttribute(nome)) el.removeAttribute(nome);
    } else {
      const texto = valor === true ? '' : valor;
      if (el.getAttribute(nome) !== texto) el.setAttribute(nome, texto);
    }
  }
}

function marca(el, lista) {
  for (const [nome, { valor, alvos }] of Object.entries(lista)) {
    const marcados = new Set(alvos.map((s) => el.querySelector(s)).filter(Boolean));
    for (const outro of el.querySelectorAll(`[${nome}]`)) if (!marcados.has(outro)) outro.removeAttribute(nome);
    for (const alvo of marcados) if (alvo.getAttribute(nome) !== valor) alvo.setAttribute(nome, valor);
  }
}

// Scrolls a panel, not the window, to centre one of its lines.
function centra(alvo, painel) {
  const p = painel ?? alvo.parentElement;
  p.scrollTop = alvo.offsetTop - (p.clientHeight - alvo.offsetHeight) / 2;
}

// Scrolls a panel to show what it holds from `alvo` on, or as much of it
// as fits: its end, when that is all of it.
function revela(alvo) {
  const painel = alvo.parentElement;
  const acima = alvo.getBoundingClientRect().top - painel.getBoundingClientRect().top - painel.clientTop -
    parseFloat(getComputedStyle(painel).paddingTop);
  painel.scrollTop = Math.min(painel.scrollTop + acima, painel.scrollHeight - painel.clientHeight);
}

// Whether `el` stands in a part of the page fixed on the screen, which no
// scrolling of the window moves.
function noFixo(el) {
  for (let p = el; p; p = p.parentElement) if (getComputedStyle(p).position === 'fixed') return true;
  return false;
}

// Scrolls the window as little as it takes to show all of `els` at once.
// When they do not fit together, the last ones give way, first to last;
// what still does not fit shows from its top. When `fixo` is held at the
// top of the screen (position: sticky), what it holds is always in view,
// and the rest must be below it; so is what a fixed part of the page holds.
function mostra(els, fixo) {
  const preso = fixo && getComputedStyle(fixo).position === 'sticky';
  const cobre = preso ? fixo.offsetHeight : 0;
  const caixas = els.filter((el) => !(preso && fixo.contains(el)) && !noFixo(el)).map((el) => el.getBoundingClientRect())
    .filter((r) => r.height > 0);
  const margem = 8;
  const topo = () => Math.min(...caixas.map((r) => r.top)) - margem;
  const fundo = () => Math.max(...caixas.map((r) => r.bottom)) + margem;
  while (caixas.length > 1 && fundo() - topo() > innerHeight - cobre) caixas.pop();
  if (caixas.length === 0) return;
  if (fundo() - topo() > innerHeight - cobre || topo() < cobre) window.scrollBy(0, topo() - cobre);
  else if (fundo() > innerHeight) window.scrollBy(0, fundo() - innerHeight);
}

// The control has just turned itself off while it held the focus, which
// the browser then drops (or leaves on a control that no longer takes keys).
const desligouComFoco = (controle) => controle?.disabled &&
  (document.activeElement === controle || !document.activeElement || document.activeElement === document.body);

export function criaDom(raiz = document) {
  const elementos = new Map();
  const chaves = new Map();
  const partes = new Map();
  let desenhos = 0;
  const acha = (seletor) => {
    let el = elementos.get(seletor);
    if (!el?.isConnected) {
      el = raiz.querySelector(seletor);
      if (el) elementos.set(seletor, el);
    }
    return el;
  };

  function no(seletor, d) {
    if (d.porChave) {
      if (chaves.get(seletor) === d.chave) return;
      chaves.set(seletor, d.chave);
      const { atributo, textos } = d.porChave;
      for (const el of raiz.querySelectorAll(seletor)) el.replaceChildren(...textos[el.getAttribute(atributo)].map(constroi));
      return;
    }
    const el = acha(seletor);
    if (!el) throw new Error(`nothing on the page matches ${seletor}`);
    if (d.filhos && chaves.get(seletor) !== d.chave) {
      chaves.set(seletor, d.chave);
      el.replaceChildren(...d.filhos.map(constroi));
    }
    if (d.texto !== undefined && el.textContent !== d.texto) el.textContent = d.texto;
    if (d.partes) {
      const texto = JSON.stringify(d.partes);
      if (partes.get(seletor) !== texto || el.childNodes.length !== d.partes.length) {
        partes.set(seletor, texto);
        el.replaceChildren(...d.partes.map(constroi));
      }
    }
    if (d.atributos) atributos(el, d.atributos);
    for (const [nome, valor] of Object.entries(d.propriedades ?? {})) if (el[nome] !== valor) el[nome] = valor;
    for (const [nome, valor] of Object.entries(d.estilo ?? {})) if (el.style.getPropertyValue(nome) !== valor) el.style.setProperty(nome, valor);
    if (d.marca) marca(el, d.marca);
  }

  function efeito(e, fixo) {
    if (e.tipo === 'endereco') {
      if (location.hash !== e.valor) history.replaceState(null, '', e.valor);
    } else if (e.tipo === 'centra') {
      const alvo = e.alvo && acha(e.alvo);
      if (alvo) centra(alvo);
      else if (e.painel) acha(e.painel).scrollTop = 0;
    } else if (e.tipo === 'revela') {
      revela(acha(e.alvo));
    } else if (e.tipo === 'foco') {
      if (e.seDesligado && !desligouComFoco(acha(e.seDesligado))) return;
      let alvo = acha(e.alvo);
      if ((!alvo || alvo.disabled) && e.ouEntao) alvo = acha(e.ouEntao);
      if (alvo && !alvo.disabled && document.activeElement !== alvo) alvo.focus({ preventScroll: true });
    } else if (e.tipo === 'mostra') {
      mostra(e.alvos.map(acha).filter(Boolean), fixo);
    }
  }

  return function aplica({ nos, efeitos, fixo: seletorFixo }) {
    for (const [seletor, d] of Object.entries(nos)) no(seletor, d);
    const fixo = seletorFixo && acha(seletorFixo);
    // Whatever the browser scrolls into view (the focus moved by Tab) stops
    // below the element held at the top.
    const cobre = fixo && getComputedStyle(fixo).position === 'sticky' ? `${fixo.offsetHeight}px` : '';
    if (document.documentElement.style.scrollPaddingTop !== cobre) document.documentElement.style.scrollPaddingTop = cobre;
    for (const e of efeitos) efeito(e, fixo);
    // Tests wait on this to know an action has been drawn.
    document.body.dataset.desenhos = String(++desenhos);
  };
}
