// The store: the one place the page's state lives. An action takes the
// state and gives the next one (acoes.js); the store runs actions one at a
// time, in the order they were asked for, so that each starts from the
// state the one before it left.
import { comLingua, escreveEndereco } from './endereco.js';
import { progressoDe } from './exercicio.js';
import { novaPrevisao } from './previsao.js';
import { escreveProgresso } from './questoes.js';

// What the learner's record fields hold when the page opens.
export const CAMPOS_INICIAIS = { matricula: '5', nome: 'Ana', n1: '9.0', n2: '8,5', n3: '10' };

// What the browser keeps between visits: each exercise under way by its
// address, and the learner's history of finished ones.
export const GUARDADO_VAZIO = { progresso: {}, historico: [] };

export function estadoInicial({ lingua, fonteMain, fonteModulo, instrucoes = null, guardado = GUARDADO_VAZIO }) {
  return {
    lingua,                 // 'pt' or 'en'
    linguaEscolhida: false, // picked by the learner or the address, which then carries it
    // The two files the code panels show, and the table of the module's
    // statements that libclang made from the second (instrumenta.py).
    fontes: { main: fonteMain, modulo: fonteModulo, instrucoes },
    pronto: false,          // the module has loaded and the address has been restored
    total: 0,               // the steps of the whole demonstration
    // The key of the run on screen ({ passo, semMemoria, ops }): the live
    // run is kept by the wiring (execucoes.js), the state holds only this
    // and `programa`, the run as plain data (estado.js, retrato).
    corrida: null,
    programa: null,
    ops: [],                // the learner's own operations since the program was held: { op, campos }
    campos: { ...CAMPOS_INICIAIS }, // the record fields, as typed
    nomeCortado: false,     // the name just typed was cut to fit
    irPasso: '0',           // the "go to step" field, as typed
    erros: {},              // a field's id -> why what it holds was refused: { campo, erro, texto }
    aviso: null,            // the key of a message about the page rather than a call
    previsao: novaPrevisao(),
    auto: { ligado: false, velocidade: '1' },
    // Line mode: on or off, and how many statements of the last call are
    // shown as run (null: the call has returned); simular: asking before
    // each statement that writes what it writes (simulacao.js).
    linhas: { ligado: false, linha: null, simular: false },
    // An exercise under way (exercicio.js), or null: the run on screen is
    // then the exercise's deque.
    exercicio: null,
    // The exercise last left ({ endereco, semente, op, placar }), to go
    // back to, or null.
    deixado: null,
    // Kept in the browser's storage by the wiring: { progresso: seed ->
    // address, historico: [{ semente, acertos, total, erros: reason -> n }] }.
    guardado,
    // A question under way (questoes.js, abre), or null, and the kind the
    // control beside the exercise's asks for next.
    questao: null,
    tipoQuestao: 'caminho',
    // The program runs with the heap full before cria_Deque, which then
    // returns null, and every call gets a null handle.
    semMemoria: false,
    // The last action the learner took ({ acao, n }, n counting them): what
    // the screen brings into view and where the focus goes.
    ultima: { acao: null, n: 0 },
    // A replay of a learner's module's calls (reproducao.js), or null: its
    // address, and each call with both modules' answers compared; the run
    // on screen has made the first ops.length of them.
    replay: null,
  };
}

// The program can play on: it has not ended, and neither the learner's own
// operations nor an exercise, a question or a replay have set it aside.
export const podeAvancar = (e) => !e.programa.terminou && e.ops.length === 0 && !e.exercicio && !e.questao && !e.replay;

// The sub-step on screen in line mode (1 to the number the last call ran),
// or null.
export const linhaDe = (e) => (e.linhas.ligado ? e.linhas.linha : null);

// The address of the state on screen, without the language; and with it,
// once the learner or an address has picked it.
export const enderecoSemLingua = (e) => (e.replay ? e.replay.endereco : e.exercicio
  ? escreveEndereco({ exercicio: e.exercicio.semente, progresso: progressoDe(e.exercicio) })
  : e.questao ? escreveEndereco({ questao: e.questao.q, progressoQuestao: escreveProgresso(e.questao) })
  : escreveEndereco({ passo: e.programa.passo, semMemoria: e.semMemoria, ops: e.ops, linhas: e.linhas.ligado,
    linha: e.linhas.linha }));

export const enderecoDe = (e) => comLingua(enderecoSemLingua(e), e.linguaEscolhida ? e.lingua : null);

export function criaLoja(inicial) {
  let estado = inicial;
  let fila = Promise.resolve();
  return {
    get estado() { return estado; },
    // Runs `acao(estado, ...args)` after every action asked for before it;
    // resolves to the state before and after it.
    faz(acao, ...args) {
      const feita = fila.then(async () => {
        const anterior = estado;
        estado = await acao(estado, ...args);
        return { anterior, estado };
      });
      fila = feita.catch(() => {});
      return feita;
    },
  };
}
