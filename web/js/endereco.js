// The page's state in its address: #passo=K for the program held after K
// steps, then one op=... per operation of the learner's own since, in
// order: op=removeFinal, or for an insertion the five fields as typed,
// op=insereInicio,5,Ana,9,8%2C5,10. semmemoria, right after the step, runs
// the program with no memory for its deque. In line mode, linhas comes
// last: alone when the last call has returned, linhas=J when J of its
// statements have run. An exercise is #exercicio=SEED, alone while
// nothing is answered; then op=K, the operation on screen (the last once
// all are done), r= the answers confirmed, each inicio.final.qtd.result
// and for a consultation the slot read (n: none), joined by commas,
// placar= how many were right, and foco= the kind of mistake it leans
// toward, if it does. A question is #questao=KIND-SEED and what the
// learner has done on it (questoes.js). A replay of a learner's module's
// calls is #chamadas=... (reproducao.js).
import { CAMPOS } from './entrada.js';
import { FUNCOES, funcaoDaPropria, PROPRIAS } from './estado.js';
import { MOTIVOS } from './correcao.js';
import { leChamadas } from './reproducao.js';
import { escreveQuestao, leProgresso, leQuestao } from './questoes.js';
import { leSemente, OPERACOES } from './sorteio.js';

const insere = (op) => FUNCOES[funcaoDaPropria(op)]?.insere === true;

const escreveResposta = ({ inicio, final, qtd, resultado, slot }) =>
  [inicio, final, qtd, resultado, ...(slot === undefined ? [] : [slot === null ? 'n' : slot])].join('.');

function leResposta(texto) {
  const m = /^(\d)\.(\d)\.(\d|10)\.([01])(?:\.(\d|n))?$/.exec(texto);
  if (!m) return null;
  const [inicio, final, qtd, resultado] = m.slice(1, 5).map(Number);
  return { inicio, final, qtd, resultado, ...(m[5] === undefined ? {} : { slot: m[5] === 'n' ? null : Number(m[5]) }) };
}

// An exercise's address: its seed, and once something is answered where it
// stands (`progresso`: { op, respostas, placar, foco }).
function escreveExercicio(semente, progresso) {
  const { op, respostas = [], placar = 0, foco = null } = progresso ?? {};
  if (!progresso || (respostas.length === 0 && foco === null)) return `#exercicio=${semente}`;
  return `#exercicio=${semente}&op=${op}&r=${respostas.map(escreveResposta).join(',')}&placar=${placar}` +
    (foco ? `&foco=${foco}` : '');
}

// An exercise's address read: { exercicio, progresso } or, when it is
// malformed, { exercicio, recusa } naming what is wrong in it. Whether its
// answers and score agree with what the module does is the run's to say.
function leExercicio(texto) {
  const [primeira, ...resto] = texto.split('&');
  const semente = leSemente(primeira.slice('exercicio='.length));
  if (semente === null) return { recusa: 'semente' };
  if (resto.length === 0) return { exercicio: semente, progresso: null };
  const partes = Object.fromEntries(resto.map((p) => p.split('=')));
  const chaves = resto.map((p) => p.split('=')[0]).join('&');
  if (chaves !== 'op&r&placar' && chaves !== 'op&r&placar&foco') return { exercicio: semente, recusa: 'forma' };
  const op = /^\d{1,2}$/.test(partes.op) ? Number(partes.op) : NaN;
  if (!(op >= 1 && op <= OPERACOES)) return { exercicio: semente, recusa: 'op' };
  const respostas = partes.r === '' ? [] : partes.r.split(',').map(leResposta);
  if (respostas.includes(null)) return { exercicio: semente, recusa: 'resposta' };
  if (respostas.length !== op - 1 && !(respostas.length === OPERACOES && op === OPERACOES)) {
    return { exercicio: semente, recusa: 'op' };
  }
  const placar = /^\d{1,2}$/.test(partes.placar) ? Number(partes.placar) : NaN;
  if (!(placar <= respostas.length)) return { exercicio: semente, recusa: 'placar' };
  const foco = partes.foco ?? null;
  if (foco !== null && !MOTIVOS.includes(foco)) return { exercicio: semente, recusa: 'foco' };
  return { exercicio: semente, progresso: { op, respostas, placar, foco } };
}

export function escreveEndereco({ passo, ops, semMemoria = false, linhas = false, linha = null, exercicio = null,
  progresso = null, questao = null, progressoQuestao = '' }) {
  if (exercicio !== null) return escreveExercicio(exercicio, progresso);
  if (questao !== null) return `#questao=${escreveQuestao(questao)}${progressoQuestao ? `&${progressoQuestao}` : ''}`;
  const partes = [`passo=${passo}`, ...(semMemoria ? ['semmemoria'] : []), ...ops.map(({ op, campos }) =>
    `op=${[op, ...(insere(op) ? CAMPOS.map((c) => encodeURIComponent(campos[c])) : [])].join(',')}`)];
  if (linhas) partes.push(linha === null ? 'linhas' : `linhas=${linha}`);
  return `#${partes.join('&')}`;
}

// The language the learner picked rides at the end of any address,
// &lingua=pt or &lingua=en (alone, #lingua=en); an address without it
// leaves the page in the browser's language.
export const comLingua = (hash, lingua) => (lingua ? `${hash}&lingua=${lingua}` : hash);

export function tiraLingua(hash) {
  const m = /(^#?|&)lingua=(pt|en)$/.exec(hash);
  if (!m) return { hash, lingua: null };
  return { hash: hash.slice(0, m.index) || '#', lingua: m[2] };
}

// The state an address names, or null when it names none this page has;
// a malformed question says why ({ invalida: { erro, texto } }).
// Whether line J exists is the run's to say.
export function leEndereco(hash) {
  const texto = hash.replace(/^#/, '');
  if (texto === '') return { passo: 0, ops: [], semMemoria: false, linhas: false, linha: null };
  if (texto.startsWith('exercicio=')) return leExercicio(texto);
  if (texto.startsWith('chamadas=')) {
    const lidas = leChamadas(texto.slice('chamadas='.length));
    return lidas.recusa ? { chamadasRecusadas: lidas } : { replay: { endereco: `#${texto}`, chamadas: lidas.chamadas } };
  }
  const questao = /^questao=([^&]*)(?:&(.*))?$/.exec(texto);
  if (questao) {
    const lida = leQuestao(questao[1]);
    if (lida.erro) return { invalida: lida };
    if (questao[2] === undefined) return { questao: lida };
    const progresso = leProgresso(questao[2]);
    return progresso.erro ? { invalida: progresso } : { questao: lida, progresso };
  }
  let passo = null;
  let semMemoria = false;
  let linhas = false;
  let linha = null;
  const ops = [];
  for (const parte of texto.split('&')) {
    const igual = parte.indexOf('=');
    const [chave, valor] = igual < 0 ? [parte, ''] : [parte.slice(0, igual), parte.slice(igual + 1)];
    if (linhas) return null; // linhas is the last part
    if (chave === 'passo' && passo === null && /^\d+$/.test(valor)) {
      passo = Number(valor);
    } else if (chave === 'semmemoria' && passo !== null && igual < 0 && !semMemoria && ops.length === 0) {
      semMemoria = true;
    } else if (chave === 'linhas' && passo !== null && (igual < 0 || /^[1-9]\d*$/.test(valor))) {
      linhas = true;
      linha = igual < 0 ? null : Number(valor);
    } else if (chave === 'op' && passo !== null) {
      const [op, ...campos] = valor.split(',');
      if (!PROPRIAS.includes(op) || campos.length !== (insere(op) ? CAMPOS.length : 0)) return null;
      try {
        ops.push(insere(op) ? { op, campos: Object.fromEntries(CAMPOS.map((c, i) => [c, decodeURIComponent(campos[i])])) }
          : { op });
      } catch {
        return null;
      }
    } else {
      return null;
    }
  }
  return passo === null ? null : { passo, ops, semMemoria, linhas, linha };
}
