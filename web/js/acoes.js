// The page's actions. Each takes the state and gives the next one (a
// promise of it when it runs the program), leaves the state it is given
// alone, and none touches the document: the wiring turns events into
// actions and draws what they leave. The state holds the run on screen as
// plain data and its key (execucoes.js); `retrato(chave)` gives the plain
// data of a key's run, every change to the deque on screen a real call.
import { escreveEndereco, leEndereco, tiraLingua } from './endereco.js';
import { cortaNome, leRegistro } from './entrada.js';
import { FUNCOES, funcaoDaPropria } from './estado.js';
import { chaveDe, comOperacao } from './execucoes.js';
import * as curso from './exercicio.js';
import { linhaAntes, linhaDepois, registrosDaChamada, subpasso } from './instrucoes.js';
import { enderecoDe, enderecoSemLingua, linhaDe, podeAvancar } from './loja.js';
import { anota, novaPrevisao, parteAtual, pedeSlot, perguntaPara, pontua, respostasDe } from './previsao.js';
import { corrigeInstrucao, escritaDe, perguntaDaInstrucao, verdadeDe } from './simulacao.js';
import { escolheSemente } from './inclinacao.js';
import * as questoes from './questoes.js';
import { compara, respostaReal } from './reproducao.js';
import { sementeNova } from './sorteio.js';

// Seeds drawn for a new exercise, of which the one that leans most toward
// the learner's most frequent mistake is taken.
const CANDIDATAS = 24;

export function criaAcoes({ retrato }) {
  // The state with the run of `chave` on screen (`programa`, its plain
  // data), its last call returned. A key asked past the end is kept at the
  // step the run stopped.
  const naTela = (e, chave, programa, muda = {}) => ({
    ...e, corrida: { ...chave, passo: programa.passo }, programa, irPasso: String(programa.passo),
    linhas: { ...e.linhas, linha: null }, ...muda,
  });

  // The run of `chave` on screen.
  const mostra = async (e, chave, muda) => naTela(e, chave, await retrato(chave), muda);

  // In line mode, sub-step `linha` of the last call on screen.
  const naLinha = (e, linha) => ({ ...e, linhas: { ...e.linhas, linha } });
  const passosDaUltima = (e) => e.programa.ultima.passos.length;

  // The exercise on screen as one left, to go back to (its address, without
  // the language the page is in when it is taken up); else the one left
  // before.
  const deixadoDe = (e) => (e.exercicio ? { endereco: enderecoSemLingua(e), semente: e.exercicio.semente,
    op: curso.tarefa(e.exercicio) ? e.exercicio.indice + 1 : null, placar: curso.placar(e.exercicio) } : e.deixado);

  // The run held at `passo`, with the learner's `ops` made on it; an
  // exercise under way is left, and kept to go back to.
  const vaiPara = (e, passo, ops) => mostra(e, chaveDe({ passo, semMemoria: e.semMemoria, ops }),
    { ops: [...ops], exercicio: null, questao: null, replay: null, deixado: deixadoDe(e) });

  // A replay's first `k` calls, as the learner's own operations on a fresh
  // deque; and the replay with them made.
  const chamadasAte = (chamadas, k) => chamadas.slice(0, k).map(({ op, campos }) => (campos ? { op, campos } : { op }));
  const noReplay = (e, k) => {
    const ops = chamadasAte(e.replay.passos, k);
    return mostra(e, chaveDe({ passo: 0, ops }), { ops });
  };

  // A replay's calls made one after another on the project's module for
  // its answers, held beside the learner's; then the fresh deque shown.
  async function abreReplay(e, { endereco, chamadas }) {
    const reais = [];
    for (let k = 1; k <= chamadas.length; k++) {
      reais.push(respostaReal(chamadas[k - 1].op, await retrato(chaveDe({ passo: 0, ops: chamadasAte(chamadas, k) }))));
    }
    const replay = { endereco, ...compara(chamadas, reais) };
    return noReplay({ ...e, replay, semMemoria: false, exercicio: null, questao: null, deixado: deixadoDe(e),
      linhas: { ...e.linhas, linha: null } }, 0);
  }

  // The exercise of seed `semente`: a fresh deque brought to its start by
  // real calls, and the answer to its first operation opened.
  async function comecaExercicio(e, semente, foco = null) {
    const novo = curso.comeca(semente, foco);
    return mostra(e, chaveDe({ passo: 0, ops: novo.exercicio.preparo }), { ops: [], linhas: { ...e.linhas, ligado: false, linha: null },
      semMemoria: false, questao: null, replay: null, exercicio: curso.abreResposta(novo), deixado: null });
  }

  // The slot the last call read, as its statements say (null: none).
  const slotLido = (e, chamada) => (e.fontes.instrucoes &&
    registrosDaChamada(e.fontes.instrucoes, chamada).find((r) => r.tipo === 'le'))?.slot ?? null;

  // The real call of the task on the run on screen, and the answer held to
  // what it did; then the next task's answer opened.
  async function confirmaTarefa(e, ex) {
    const chave = comOperacao(e.corrida, curso.tarefa(ex));
    const programa = await retrato(chave);
    const chamada = programa.ultima;
    return naTela(e, chave, programa, { exercicio: curso.segue(curso.confirma(ex, { ...chamada, lido: slotLido(e, chamada) })) });
  }

  // An exercise's address: its seed, then the answers it keeps confirmed
  // again on the module, the score they make held to the one it names. A
  // bare seed the learner has worked on returns to where they left it.
  async function restauraExercicio(e, { exercicio: semente, progresso, recusa }) {
    const recusado = (motivo) => vaiPara({ ...e, semMemoria: false, linhas: { ...e.linhas, ligado: false, linha: null } }, 0, [])
      .then((fora) => ({ ...fora, aviso: ['exercicioRecusado', motivo] }));
    if (recusa) return recusado(recusa);
    const guardado = progresso ?? (e.guardado.progresso[semente] && leEndereco(e.guardado.progresso[semente]).progresso);
    let estado = await comecaExercicio(e, semente, guardado?.foco ?? null);
    for (const resposta of guardado?.respostas ?? []) {
      const ex = curso.retomaResposta(estado.exercicio, resposta);
      if (!ex || curso.falta(ex)) return recusado('resposta');
      estado = await confirmaTarefa(estado, ex);
    }
    if (guardado && curso.acertos(estado.exercicio) !== guardado.placar) return recusado('placar');
    return estado;
  }

  // The question of kind `tipo` and seed `semente` on a fresh deque brought
  // to its start, what it shows besides the ring read from the module, and
  // the score so far kept.
  async function comecaQuestao(e, tipo, semente, placar) {
    const q = questoes.geraQuestao(tipo, semente);
    const chave = questoes.chaveDaPartida(q);
    const programa = await retrato(chave);
    const mostrado = await questoes.mostra(q, retrato);
    return naTela(e, chave, programa, { ops: [], linhas: { ...e.linhas, ligado: false, linha: null }, semMemoria: false, exercicio: null,
      replay: null, deixado: deixadoDe(e), tipoQuestao: tipo, questao: questoes.abre(q, mostrado, placar) });
  }

  // A question as an address left it: its answer chosen again and, if it
  // was confirmed, held to the module again.
  async function retomaQuestao(e, { tipo, semente }, { placar, valores, confirmada }) {
    const aberta = await comecaQuestao(e, tipo, semente, placar);
    // A listing names only records the ring holds.
    const { deque, escritos } = aberta.programa;
    const naLista = new Set(escritos.map((i) => String(deque.slots[i].matricula)));
    const qs = valores.filter((v) => tipo !== 'listagem' || naLista.has(v)).reduce(questoes.escolhe, aberta.questao);
    if (!confirmada || questoes.falta(qs)) return { ...aberta, questao: qs };
    const { chave, programa, correcao } = await questoes.confere(qs.q, qs.mostrado, qs.resposta, retrato);
    return naTela(aberta, chave, programa, { questao: questoes.corrigida(qs, correcao, true) });
  }

  async function outraQuestao(e, semente = sementeNova()) {
    return feito(await comecaQuestao(deixa(e), e.tipoQuestao, semente, e.questao?.placar), 'questao');
  }

  // The question's state changed by `muda`, while it waits for its answer.
  const naQuestao = (e, muda, acao) => (e.questao && !e.questao.correcao
    ? feito({ ...e, questao: muda(e.questao) }, acao) : e);

  // The exercise's state changed by `muda`, while its answer is open.
  const noExercicio = (e, muda, acao, detalhe) => (e.exercicio && curso.respondendo(e.exercicio)
    ? feito({ ...e, exercicio: muda(e.exercicio) }, acao, detalhe) : e);

  // Leaves whatever was under way: a question, autoplay, a message about
  // an earlier action.
  const deixa = (e) => ({
    ...e,
    previsao: { ...e.previsao, pergunta: null, resposta: null },
    auto: { ...e.auto, ligado: false },
    aviso: null,
    erros: {},
    nomeCortado: false,
  });

  // Marks the state as left by the learner's action `acao`. An exercise
  // under way is kept by its address to come back to, until it is done.
  const feito = (e, acao, detalhe = {}) => ({ ...e, guardado: guardaProgresso(e), ultima: { acao, n: e.ultima.n + 1, ...detalhe } });
  function guardaProgresso(e) {
    if (!e.exercicio) return e.guardado;
    const progresso = { ...e.guardado.progresso };
    if (curso.terminou(e.exercicio)) delete progresso[e.exercicio.semente];
    else progresso[e.exercicio.semente] = enderecoSemLingua(e);
    return { ...e.guardado, progresso };
  }

  // Makes the call a question waits for, or that needed none: the
  // program's next step, or one of the learner's own operations.
  // In line mode the call is then shown from its first statement.
  async function corre(e, pendente) {
    const depois = pendente.tipo === 'passo' ? await mostra(e, { ...e.corrida, passo: e.programa.passo + 1 })
      : await mostra(e, comOperacao(e.corrida, pendente.entrada), { ops: [...e.ops, pendente.entrada] });
    return e.linhas.ligado && passosDaUltima(depois) > 0 ? naLinha(depois, 1) : depois;
  }

  // Simulating in line mode: the question before statement `id`, or null.
  const simula = (e, id, chave, pendente) => (e.linhas.ligado && e.linhas.simular && e.fontes.instrucoes
    ? perguntaDaInstrucao(e.fontes.instrucoes, e.fontes.modulo, id, chave, pendente) : null);

  // The question before sub-step `k` of the call on screen, where Next
  // goes from the statement before it.
  const simulaLinha = (e, k) => simula(e, e.programa.ultima.passos[k - 1].id,
    escreveEndereco({ passo: e.programa.passo, ops: e.ops, semMemoria: e.semMemoria, linhas: true, linha: k }),
    { tipo: 'linha', linha: k });

  // The question before the first statement of `funcao`, about to be
  // called by `pendente`: the program's next step or the learner's own.
  const simulaPrimeira = (e, funcao, pendente) => {
    const primeira = e.fontes.instrucoes?.funcoes[funcao]?.instrucoes[0];
    if (primeira === undefined) return null;
    const [passo, ops] = pendente.tipo === 'passo' ? [e.programa.passo + 1, []] : [e.programa.passo, [...e.ops, pendente.entrada]];
    return simula(e, primeira, escreveEndereco({ passo, ops, semMemoria: e.semMemoria, linhas: true, linha: 1 }), pendente);
  };

  // Asks where the marker of `funcao` will stand, or makes the call now;
  // with no deque there is nothing to ask about. Simulating in line mode,
  // a call no prediction asks about asks about its first statement.
  async function perguntaOuCorre(e, funcao, chave, pendente, acao) {
    const pergunta = (e.programa.deque && perguntaPara(e.previsao, funcao, chave, pendente)) ||
      simulaPrimeira(e, funcao, pendente);
    if (pergunta) return feito({ ...e, previsao: { ...e.previsao, pergunta } }, acao);
    return feito(await corre(e, pendente), acao);
  }

  // A statement's question answered: the statement shown as run, and the
  // answer held to what it wrote. A first statement other than the one
  // asked about (which the module's code does not do) goes unscored.
  async function respondeInstrucao(e, anotada) {
    const { pendente, instrucao } = anotada;
    const depois = pendente.tipo === 'linha' ? naLinha(e, pendente.linha) : await corre(e, pendente);
    const { ultima, campo } = depois.programa;
    const k = depois.linhas.linha;
    const sub = k && ultima.passos[k - 1]?.id === instrucao.id ? subpasso(e.fontes.instrucoes, ultima, k, campo) : null;
    const escrita = sub && escritaDe(e.fontes.instrucoes, e.fontes.modulo, instrucao.id);
    const verdade = escrita && verdadeDe(escrita, sub);
    const previsao = verdade ? pontua({ ...e.previsao, pergunta: anotada }, { escrita, verdade, sub }, corrigeInstrucao)
      : { ...e.previsao, pergunta: null, resposta: null };
    return feito({ ...depois, previsao }, 'responde', { origem: pendente.tipo === 'propria' ? pendente.op : 'passo' });
  }
  // The question before the program's next step, if one is asked.
  const perguntaDoPasso = (e) => e.programa.deque && perguntaPara(e.previsao, e.programa.proxima.funcao,
    escreveEndereco({ passo: e.programa.passo + 1, ops: [] }), { tipo: 'passo' });

  // An answer to the part asked now ('nenhuma': no slot), if it is one
  // the part offers; once every part has one, the call runs and settles
  // them all.
  async function responde(e, valor) {
    const { pergunta } = e.previsao;
    const dado = valor === 'nenhuma' ? null : Number(valor);
    if (!pergunta || !respostasDe(parteAtual(pergunta), e.programa.capacidade).includes(dado)) return e;
    const anotada = anota(pergunta, dado);
    if (parteAtual(anotada)) return feito({ ...e, previsao: { ...e.previsao, pergunta: anotada } }, 'anota');
    if (anotada.instrucao) return respondeInstrucao(e, anotada);
    const depois = await corre(e, pergunta.pendente);
    const { ultima } = depois.programa;
    const contadores = ({ inicio, final, qtd }) => ({ inicio, final, qtd });
    const chamada = { op: ultima.funcao, antes: contadores(ultima.antes),
      real: { ...contadores(ultima.depois), resultado: ultima.resultado, slot: slotLido(e, ultima) } };
    const origem = pergunta.pendente.tipo === 'passo' ? 'passo' : pergunta.pendente.op;
    return feito({ ...depois, previsao: pontua({ ...e.previsao, pergunta: anotada }, chamada) }, 'responde', { origem });
  }

  async function restaura(e, endereco) {
    if (e.programa && endereco === enderecoDe(e)) return e;
    const { hash, lingua } = tiraLingua(endereco);
    const alvo = leEndereco(hash);
    const antes = lingua ? { ...deixa(e), lingua, linguaEscolhida: true } : deixa(e);
    if (alvo && ('exercicio' in alvo || 'recusa' in alvo)) {
      // An exercise under way left for another one's address can be taken
      // up again.
      const aberto = await restauraExercicio(antes, alvo);
      return feito(aberto.exercicio && e.exercicio ? { ...aberto, deixado: deixadoDe(e) } : aberto, 'restaura');
    }
    if (alvo?.replay) return feito(await abreReplay(antes, alvo.replay), 'restaura');
    if (alvo?.progresso) return feito(await retomaQuestao(antes, alvo.questao, alvo.progresso), 'restaura');
    if (alvo?.questao) return feito(await comecaQuestao(antes, alvo.questao.tipo, alvo.questao.semente), 'restaura');
    const valido = alvo && alvo.passo <= e.total && (alvo.passo < e.total || alvo.ops.length === 0) &&
      alvo.ops.every(({ campos }) => !campos || !leRegistro(campos).erro);
    if (valido) {
      const restaurado = await vaiPara({ ...antes, semMemoria: alvo.semMemoria, linhas: { ...e.linhas, ligado: alvo.linhas, linha: null } },
        alvo.passo, alvo.ops);
      // Whether the last call ran a statement J is for the run to say.
      if (alvo.linha === null || alvo.linha <= passosDaUltima(restaurado)) {
        return feito(naLinha(restaurado, alvo.linha), 'restaura');
      }
    }
    return feito({ ...(await vaiPara({ ...antes, semMemoria: false, linhas: { ...e.linhas, ligado: false, linha: null } }, 0, [])),
      aviso: alvo?.invalida ? [alvo.invalida.erro, alvo.invalida.texto]
        : alvo?.chamadasRecusadas ? ['chamadasRecusadas', alvo.chamadasRecusadas.recusa, alvo.chamadasRecusadas.chamada]
          : 'enderecoInvalido' }, 'restaura');
  }

  // A new exercise: of seed `semente` if one is given, else of the drawn
  // seed that leans most toward the learner's most frequent mistake.
  async function novoExercicio(e, semente = null) {
    const { semente: escolhida, foco } = semente === null
      ? escolheSemente(e.guardado.historico, Array.from({ length: CANDIDATAS }, sementeNova))
      : { semente, foco: null };
    // One exercise swapped for another: the one left can be taken up again.
    const novo = await comecaExercicio(deixa(e), escolhida, foco);
    return feito({ ...novo, deixado: e.exercicio ? deixadoDe(e) : null }, 'exercicio');
  }

  return {
    // The whole run counts the steps; then the address sets the state.
    async inicia(e, hash) {
      const completa = await retrato(chaveDe({ passo: Infinity }));
      return restaura({ ...e, total: completa.passo, pronto: true }, hash);
    },

    restaura,

    // A replay's first call where the two modules differ, made.
    async primeiraDiferenca(e) {
      if (e.replay?.primeira == null || e.previsao.pergunta) return e;
      return feito(await noReplay(deixa(e), e.replay.primeira + 1), 'primeiraDiferenca');
    },

    // In line mode, the next statement of the call on screen, the call
    // returned, or the first statement of the next call.
    passo(e) {
      if (e.previsao.pergunta) return e;
      const linha = linhaDe(e);
      if (linha !== null) {
        const seguinte = linhaDepois(linha, passosDaUltima(e));
        const antes = deixa(e);
        const pergunta = seguinte !== null && simulaLinha(antes, seguinte);
        if (pergunta) return feito({ ...antes, previsao: { ...antes.previsao, pergunta } }, 'passo');
        return feito(naLinha(antes, seguinte), 'passo');
      }
      // A replay's next call, in line mode from its first statement.
      if (e.replay && e.ops.length < e.replay.passos.length) {
        return noReplay(deixa(e), e.ops.length + 1).then((depois) =>
          feito(e.linhas.ligado && passosDaUltima(depois) > 0 ? naLinha(depois, 1) : depois, 'passo'));
      }
      if (!podeAvancar(e)) return e;
      const chave = escreveEndereco({ passo: e.programa.passo + 1, ops: [] });
      return perguntaOuCorre(deixa(e), e.programa.proxima.funcao, chave, { tipo: 'passo' }, 'passo');
    },

    // In line mode, the statement before, or a returned call's last one;
    // from a call's first statement, the call before it, returned.
    async volta(e) {
      if (e.linhas.ligado) {
        const antes = linhaAntes(e.linhas.linha, passosDaUltima(e));
        if (antes !== 'anterior') return feito(naLinha(deixa(e), antes), 'volta');
      }
      const { passo } = e.programa;
      if (e.replay) return e.ops.length > 0 ? feito(await noReplay(deixa(e), e.ops.length - 1), 'volta') : e;
      if (e.ops.length > 0) return feito(await vaiPara(deixa(e), passo, e.ops.slice(0, -1)), 'volta');
      if (passo > 0) return feito(await vaiPara(deixa(e), passo - 1, []), 'volta');
      return e;
    },

    // While predicting, it runs up to the next call asked about and asks.
    async tudo(e) {
      if (!podeAvancar(e)) return e;
      const antes = deixa(e);
      if (!antes.previsao.ligado) return feito(await mostra(antes, { ...antes.corrida, passo: Infinity }), 'tudo');
      let atual = antes;
      while (podeAvancar(atual)) {
        const pergunta = perguntaDoPasso(atual);
        if (pergunta) return feito({ ...atual, previsao: { ...atual.previsao, pergunta: { ...pergunta, parou: 'tudo' } } }, 'tudo');
        atual = await mostra(atual, { ...atual.corrida, passo: atual.programa.passo + 1 });
      }
      return feito(atual, 'tudo');
    },

    // Starting over also forgets the score and which questions were asked.
    async novo(e) {
      const limpo = { ...deixa(e), previsao: { ...novaPrevisao(), ligado: e.previsao.ligado } };
      return feito(await vaiPara(limpo, 0, []), 'novo');
    },

    // Jumps to the step the "go to step" field names, or says why it names
    // none.
    async irPasso(e) {
      const texto = e.irPasso.trim();
      const k = /^\d+$/.test(texto) ? Number(texto) : NaN;
      if (!(k <= e.total)) {
        const erro = { campo: 'ir-passo', erro: texto === '' ? 'vazio' : 'passo', texto };
        return feito({ ...e, erros: { 'ir-passo': erro } }, 'recusaPasso');
      }
      return feito(await vaiPara(deixa(e), k, []), 'irPasso');
    },

    // A second press pauses. The wiring keeps a timer while it is on; each
    // tick is one step.
    auto(e) {
      if (e.auto.ligado) return feito({ ...e, auto: { ...e.auto, ligado: false } }, 'auto');
      if (!podeAvancar(e) && linhaDe(e) === null) return e;
      const antes = deixa(e);
      return feito({ ...antes, auto: { ...antes.auto, ligado: true } }, 'auto');
    },

    // In line mode a tick is a statement. Simulating, autoplay stops at
    // the question before a statement that writes; while predicting, it
    // asks before each call asked about and waits for the answer.
    async tique(e) {
      if (!e.auto.ligado || e.previsao.pergunta) return e;
      const linha = linhaDe(e);
      const seguinte = linha !== null ? linhaDepois(linha, passosDaUltima(e)) : null;
      const pergunta = linha !== null ? seguinte !== null && simulaLinha(e, seguinte)
        : podeAvancar(e) && simulaPrimeira(e, e.programa.proxima.funcao, { tipo: 'passo' });
      if (pergunta) return feito({ ...e, previsao: { ...e.previsao, pergunta }, auto: { ...e.auto, ligado: false } }, 'passo');
      let depois = e;
      if (linha !== null) {
        depois = naLinha(e, seguinte);
      } else if (podeAvancar(e)) {
        const pergunta = perguntaDoPasso(e);
        if (pergunta) return feito({ ...e, previsao: { ...e.previsao, pergunta: { ...pergunta, parou: 'auto' } } }, 'auto');
        depois = await corre(e, { tipo: 'passo' });
      }
      const segue = linhaDe(depois) !== null || podeAvancar(depois);
      return feito({ ...depois, auto: { ...depois.auto, ligado: segue } }, 'auto');
    },

    // The program again, with no memory for its deque or with it, at the
    // same step and with the same operations of the learner's.
    async semMemoria(e) {
      if (e.exercicio || e.questao || e.replay) return e;
      return feito(await vaiPara({ ...deixa(e), semMemoria: !e.semMemoria }, e.programa.passo, e.ops), 'semMemoria');
    },

    // Line mode on or off; off shows the call on screen returned.
    linhas(e) {
      if (e.exercicio || e.questao) return e;
      return feito({ ...deixa(e), linhas: { ...e.linhas, ligado: !e.linhas.ligado, linha: null } }, 'linhas');
    },

    // In line mode, asking before each statement that writes what it
    // writes, or no more; a question waiting goes.
    simular(e) {
      const previsao = { ...e.previsao, pergunta: e.previsao.pergunta?.instrucao ? null : e.previsao.pergunta };
      return feito({ ...e, previsao, linhas: { ...e.linhas, simular: !e.linhas.simular } }, 'simular');
    },

    velocidade(e, valor) {
      return { ...e, auto: { ...e.auto, velocidade: valor } };
    },

    prever(e) {
      const ligado = !e.previsao.ligado;
      const previsao = ligado ? { ...e.previsao, ligado } : { ...e.previsao, ligado, pergunta: null, resposta: null };
      return feito({ ...e, previsao }, 'prever');
    },

    responde,

    // Predicting asks more than the markers, or only them again.
    preverMais(e) {
      return feito({ ...e, previsao: { ...e.previsao, mais: !e.previsao.mais, pergunta: null } }, 'preverMais');
    },

    idioma(e) {
      return feito({ ...e, lingua: e.lingua === 'en' ? 'pt' : 'en', linguaEscolhida: true }, 'idioma');
    },

    // What a field holds, as the learner types it. A name is cut to what
    // the record holds as it is typed or pasted.
    digita(e, campo, valor) {
      const erros = { ...e.erros };
      delete erros[campo];
      if (campo === 'ir-passo') {
        // An emptied field (or one whose text the browser reads as no
        // number) says at once what it needs: Enter on it would change
        // nothing the browser reports.
        if (valor.trim() === '') erros['ir-passo'] = { campo, erro: 'vazio', texto: '' };
        return { ...e, irPasso: valor, erros };
      }
      if (campo === 'resposta-qtd') return e.exercicio ? { ...e, exercicio: curso.escreveQtd(e.exercicio, valor) } : e;
      if (campo === 'nome') {
        const { texto, cortado } = cortaNome(valor);
        return { ...e, campos: { ...e.campos, nome: texto }, nomeCortado: cortado, erros };
      }
      return { ...e, campos: { ...e.campos, [campo]: valor }, erros };
    },

    // The toggle: a new exercise, or back to the program (the exercise
    // left can be taken up again).
    async exercicio(e) {
      if (e.exercicio) return feito(await vaiPara(deixa(e), 0, []), 'sair');
      return novoExercicio(e);
    },

    novoExercicio,

    // A question of the kind chosen, of a seed drawn now unless one is
    // given; the score goes on from the question on screen.
    questao: outraQuestao,
    questaoNova: outraQuestao,

    tipoQuestao(e, tipo) {
      return questoes.TIPOS.includes(tipo) ? { ...e, tipoQuestao: tipo } : e;
    },

    // The question's answer: a part added (a call, a record, the call
    // chosen), the last one taken back.
    questaoEscolhe(e, valor) {
      return naQuestao(e, (qs) => questoes.escolhe(qs, valor), 'questaoEscolhe');
    },

    questaoDesfaz(e) {
      return naQuestao(e, questoes.desfaz, 'questaoDesfaz');
    },

    // The answer held to the module; the run it made stays on screen.
    async questaoConfirma(e) {
      const qs = e.questao;
      if (!qs || questoes.falta(qs)) return e;
      const { chave, programa, correcao } = await questoes.confere(qs.q, qs.mostrado, qs.resposta, retrato);
      return feito(naTela(deixa(e), chave, programa, { questao: questoes.corrigida(qs, correcao) }), 'questaoConfirma');
    },

    async questaoSair(e) {
      if (!e.questao) return e;
      return feito(await vaiPara(deixa(e), 0, []), 'questaoSair');
    },

    // Back to the program, at step 0.
    async sair(e) {
      if (!e.exercicio) return e;
      return feito(await vaiPara(deixa(e), 0, []), 'sair');
    },

    // Back to the exercise left, where it was.
    async retoma(e) {
      if (!e.deixado) return e;
      const retomado = await restauraExercicio(deixa(e), leEndereco(e.deixado.endereco));
      return feito(retomado.exercicio ? { ...retomado, deixado: e.exercicio ? deixadoDe(e) : null } : retomado, 'retoma');
    },

    limpaHistorico(e) {
      return feito({ ...e, guardado: { ...e.guardado, historico: [] } }, 'limpaHistorico');
    },

    // A consultation answered as reading no slot.
    nenhumaLida(e) {
      return noExercicio(e, curso.nenhumaLida, 'nenhumaLida');
    },

    // The answer's parts: the marker to place, the slot it goes to (a click
    // or a digit), the result.
    marcar(e, marcador) {
      return noExercicio(e, (ex) => curso.marca(ex, marcador), 'marcar', { marcador });
    },

    // A slot picked on the ring or by its digit: the answer to a question's
    // part that asks for a slot, or where an exercise's picked marker goes.
    escolheSlot(e, slot) {
      const { pergunta } = e.previsao;
      if (pergunta) return pedeSlot(parteAtual(pergunta)) ? responde(e, slot) : e;
      if (e.questao?.q.tipo === 'listagem') {
        const escrito = e.programa.escritos.includes(slot);
        return escrito ? naQuestao(e, (qs) => questoes.escolhe(qs, String(e.programa.deque.slots[slot].matricula)),
          'questaoEscolhe') : e;
      }
      if (!e.exercicio?.marcando) return e;
      return noExercicio(e, (ex) => curso.poe(ex, slot), 'poe', { marcador: e.exercicio.marcando });
    },

    resultado(e, resultado) {
      return noExercicio(e, (ex) => curso.escolheResultado(ex, resultado), 'resultado', { resultado });
    },

    // The real call of the task, and the answer held to what it did; then
    // the next task's answer opened. The last one puts the exercise in the
    // learner's history.
    async confirmar(e) {
      const ex = e.exercicio;
      if (!ex || curso.falta(ex)) return e;
      const depois = await confirmaTarefa(deixa(e), ex);
      const seguinte = depois.exercicio;
      const historico = curso.terminou(seguinte) ? [...e.guardado.historico, curso.entradaDoHistorico(seguinte)]
        : e.guardado.historico;
      return feito({ ...depois, guardado: { ...e.guardado, historico } }, 'confirmar', { fim: curso.terminou(seguinte) });
    },

    // One of the learner's own operations (PROPRIAS, by its control's
    // name): the real function on the deque on screen, once the record's
    // fields are read, or a refusal that names the field.
    async propria(e, op) {
      if (e.programa.liberado || e.previsao.pergunta || e.exercicio || e.questao) return e;
      // An operation of the learner's own leaves a replay: the deque on
      // screen is then theirs.
      const antes = { ...deixa(e), replay: null };
      const funcao = funcaoDaPropria(op);
      let pendente = { tipo: 'propria', op, entrada: { op } };
      if (FUNCOES[funcao].insere) {
        const lido = leRegistro(e.campos);
        if (lido.erro) {
          const erros = Object.fromEntries(lido.erros.map((x) => [x.campo, x]));
          return feito({ ...antes, erros }, 'recusaCampo', { campo: lido.campo, op });
        }
        pendente = { ...pendente, entrada: { op, campos: { ...e.campos } } };
      }
      const chave = escreveEndereco({ passo: e.programa.passo, ops: [...e.ops, pendente.entrada] });
      return perguntaOuCorre(antes, funcao, chave, pendente, op);
    },
  };
}
