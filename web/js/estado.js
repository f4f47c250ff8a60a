// What a block read from memory means for the learner: which slots hold the
// deque's records, which hold old bytes, and what one call did, as facts
// the texts put into words. Only the invariants of the counters are used
// here (the records occupy qtd slots from inicio on), never the operations'
// own steps: the real module makes every change.

// What the page knows of each of the module's functions: the marker an
// end operation moves, and which of them a 0 result means refused.
export const FUNCOES = {
  cria_Deque: {},
  libera_Deque: {},
  tamanho_Deque: {},
  Deque_cheio: {},
  Deque_vazia: {},
  imprime_Deque: {},
  insereInicio_Deque: { marcador: 'inicio', insere: true, recusa: true },
  insereFinal_Deque: { marcador: 'final', insere: true, recusa: true },
  removeInicio_Deque: { marcador: 'inicio', recusa: true },
  removeFinal_Deque: { marcador: 'final', recusa: true },
  consultaInicio_Deque: { copia: true, recusa: true },
  consultaFinal_Deque: { copia: true, recusa: true },
};

// The learner's own operations, by the names of their controls; each calls
// the real function on the deque on screen, not the program's wrappers.
export const PROPRIAS = ['insereInicio', 'insereFinal', 'removeInicio', 'removeFinal',
  'consultaInicio', 'consultaFinal', 'imprime', 'tamanho', 'cheio', 'vazia'];

// The function an operation of the learner's calls: its name and _Deque,
// but for the two predicates, whose names put Deque_ first.
export const funcaoDaPropria = (op) => (op === 'cheio' || op === 'vazia' ? `Deque_${op}` : `${op}_Deque`);

export const recusou = (funcao, resultado) => FUNCOES[funcao]?.recusa === true && resultado === 0;

// Slots from the start of the deque to its end.
export const ocupados = ({ inicio, qtd }, capacidade) =>
  Array.from({ length: Math.max(0, Math.min(qtd, capacidade)) }, (_, n) => (inicio + n) % capacidade);

// The slot in the occupied range of `depois` and not in that of `antes`:
// the one an insertion wrote, or (turned round) the one a removal left.
export function ganho(antes, depois, capacidade) {
  const tinha = new Set(ocupados(antes, capacidade));
  return ocupados(depois, capacidade).find((i) => !tinha.has(i)) ?? null;
}

// Every slot as the ring draws it. A slot no insertion has written since
// the deque was made (`escritos` lists those written) holds nothing to show.
export function vista(deque, lista, capacidade) {
  const escritos = new Set(lista);
  const dentro = ocupados(deque, capacidade);
  const noAnel = new Set(dentro);
  const slots = deque.slots.map((registro, i) => ({
    i,
    registro,
    escrito: escritos.has(i),
    ocupado: noAnel.has(i),
    antigo: escritos.has(i) && !noAnel.has(i),
  }));
  return {
    inicio: deque.inicio,
    final: deque.final,
    qtd: deque.qtd,
    slots,
    ordem: dentro.map((i) => slots[i]),
    antigos: slots.filter((s) => s.antigo),
    iguais: deque.inicio === deque.final ? (deque.qtd === 0 ? 'vazio' : 'cheio') : null,
  };
}

// What one call did, read from the block before and after it.
export function efeito(chamada, capacidade) {
  const { funcao, resultado, antes, depois } = chamada;
  const fato = { funcao, resultado };
  // A null handle, the program's after cria_Deque could not allocate: no
  // block to read, before or after.
  if (funcao !== 'cria_Deque' && !depois) return { ...fato, nulo: true };
  if (recusou(funcao, resultado)) {
    const recusa = antes.qtd === capacidade ? 'cheio' : 'vazio';
    return { ...fato, recusa, marcador: FUNCOES[funcao].marcador, qtd: antes.qtd };
  }
  const marcador = FUNCOES[funcao]?.marcador;
  if (marcador) {
    Object.assign(fato, { marcador, de: antes[marcador], para: depois[marcador] });
    fato.volta = Math.abs(fato.para - fato.de) > 1;
    fato.slot = FUNCOES[funcao].insere ? ganho(antes, depois, capacidade) : ganho(depois, antes, capacidade);
  } else if (FUNCOES[funcao]?.copia) {
    const ordem = ocupados(depois, capacidade);
    Object.assign(fato, { slot: funcao === 'consultaInicio_Deque' ? ordem[0] : ordem[ordem.length - 1], al: chamada.al });
  } else if (funcao === 'imprime_Deque') {
    Object.assign(fato, { qtd: depois.qtd, inicio: depois.inicio });
  } else if (depois) {
    // The queries: what they read, and whether the program printed it.
    Object.assign(fato, { qtd: depois.qtd, propria: Boolean(chamada.propria) });
  }
  return fato;
}

// The run on screen as plain data, copied out of it: what the page draws
// after an action, whatever the run does next.
export function retrato(ex) {
  const chamada = ({ funcao, linha }) => ({ funcao, linha });
  const ultima = ex.chamadas[ex.chamadas.length - 1];
  return {
    passo: ex.passo,
    capacidade: ex.campo.capacidade,
    terminou: ex.terminou,
    liberado: Boolean(ex.liberado),
    proxima: ex.proxima ? chamada(ex.proxima) : null,
    doPasso: chamada(ex.chamadas[ex.passo]),
    // With what each of its statements read from the module as it ran
    // (instrucoes.js), and the slots written before it.
    ultima: { ...ultima, passos: ultima.passos ?? [], escritosAntes: [...(ultima.escritosAntes ?? [])] },
    campo: { ...ex.campo },
    deque: ex.deque(),
    escritos: [...ex.escritos],
    linhas: [...ex.linhas],
    // What the last call and the program after it printed.
    novas: ex.linhas.length - ultima.inicioLinhas,
  };
}
