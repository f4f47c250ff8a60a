// The page's actions. Each takes the state and gives the next one (a
// promise of it when it runs the program) and none touches the document:
// the wiring turns events into actions and draws what they leave.
// `executa(passo)` gives a fresh run of the program held at step `passo`
// (demonstracao.js); every change to the deque on screen is a real call.
import { escreveEndereco, leEndereco, tiraLingua } from './endereco.js';
import { cortaNome, leRegistro } from './entrada.js';
import { FUNCOES, funcaoDaPropria, retrato } from './estado.js';
import * as curso from './exercicio.js';
import { linhaAntes, linhaDepois, registrosDaChamada } from './instrucoes.js';
import { enderecoDe, linhaDe, podeAvancar } from './loja.js';
import { anota, novaPrevisao, parteAtual, pedeSlot, perguntaPara, pontua, respostasDe } from './previsao.js';
import { sementeNova } from './sorteio.js';

export function criaAcoes(executa) {
  // The state with `ex` as the run on screen, its last call returned.
  const naTela = (e, ex, muda = {}) => ({
    ...e, execucao: ex, programa: retrato(ex), irPasso: String(ex.passo), linhas: { ...e.linhas, linha: null }, ...muda,
  });

  // In line mode, sub-step `linha` of the last call on screen.
  const naLinha = (e, linha) => ({ ...e, linhas: { ...e.linhas, linha } });
  const passosDaUltima = (e) => e.programa.ultima.passos.length;

  // A fresh run held at `passo`, with the learner's `ops` made on it; an
  // exercise under way is left.
  async function vaiPara(e, passo, ops) {
    const ex = await executa(passo, { semMemoria: e.semMemoria });
    for (const { op, campos } of ops) ex.propria(op, campos ? leRegistro(campos).registro : undefined);
    return naTela(e, ex, { ops: [...ops], exercicio: null });
  }

  // The exercise of seed `semente`: a fresh deque brought to its start by
  // real calls, and the answer to its first operation opened.
  async function comecaExercicio(e, semente) {
    const ex = await executa(0);
    const novo = curso.comeca(semente);
    for (const { op, campos } of novo.exercicio.preparo) ex.propria(op, campos && leRegistro(campos).registro);
    return naTela(e, ex, { ops: [], linhas: { ligado: false, linha: null }, semMemoria: false,
      exercicio: curso.abreResposta(novo, ex.deque()) });
  }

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

  // Marks the state as left by the learner's action `acao`.
  const feito = (e, acao, detalhe = {}) => ({ ...e, ultima: { acao, n: e.ultima.n + 1, ...detalhe } });

  // Makes the call a question waits for, or that needed none: the
  // program's next step, or one of the learner's own operations.
  // In line mode the call is then shown from its first statement.
  async function corre(e, pendente) {
    let depois;
    if (pendente.tipo === 'passo') {
      await e.execucao.avanca(e.programa.passo + 1);
      depois = naTela(e, e.execucao);
    } else {
      e.execucao.propria(pendente.op, pendente.registro);
      depois = naTela(e, e.execucao, { ops: [...e.ops, pendente.entrada] });
    }
    return e.linhas.ligado && passosDaUltima(depois) > 0 ? naLinha(depois, 1) : depois;
  }

  // Asks where the marker of `funcao` will stand, or makes the call now;
  // with no deque there is nothing to ask about.
  async function perguntaOuCorre(e, funcao, chave, pendente, acao) {
    const pergunta = e.programa.deque && perguntaPara(e.previsao, funcao, chave, pendente);
    if (pergunta) return feito({ ...e, previsao: { ...e.previsao, pergunta } }, acao);
    return feito(await corre(e, pendente), acao);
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
    const depois = await corre(e, pergunta.pendente);
    const { ultima } = depois.programa;
    const lido = e.fontes.instrucoes && registrosDaChamada(e.fontes.instrucoes, ultima).find((r) => r.tipo === 'le');
    const contadores = ({ inicio, final, qtd }) => ({ inicio, final, qtd });
    const chamada = { op: ultima.funcao, antes: contadores(ultima.antes),
      real: { ...contadores(ultima.depois), resultado: ultima.resultado, slot: lido?.slot ?? null } };
    const origem = pergunta.pendente.tipo === 'passo' ? 'passo' : pergunta.pendente.op;
    return feito({ ...depois, previsao: pontua({ ...e.previsao, pergunta: anotada }, chamada) }, 'responde', { origem });
  }

  async function restaura(e, endereco) {
    if (e.programa && endereco === enderecoDe(e)) return e;
    const { hash, lingua } = tiraLingua(endereco);
    const alvo = leEndereco(hash);
    const antes = lingua ? { ...deixa(e), lingua, linguaEscolhida: true } : deixa(e);
    if (alvo?.exercicio !== undefined) return feito(await comecaExercicio(antes, alvo.exercicio), 'restaura');
    const valido = alvo && alvo.passo <= e.total && (alvo.passo < e.total || alvo.ops.length === 0) &&
      alvo.ops.every(({ campos }) => !campos || !leRegistro(campos).erro);
    if (valido) {
      const restaurado = await vaiPara({ ...antes, semMemoria: alvo.semMemoria, linhas: { ligado: alvo.linhas, linha: null } },
        alvo.passo, alvo.ops);
      // Whether the last call ran a statement J is for the run to say.
      if (alvo.linha === null || alvo.linha <= passosDaUltima(restaurado)) {
        return feito(naLinha(restaurado, alvo.linha), 'restaura');
      }
    }
    return feito({ ...(await vaiPara({ ...antes, semMemoria: false, linhas: { ligado: false, linha: null } }, 0, [])),
      aviso: 'enderecoInvalido' }, 'restaura');
  }

  return {
    // The whole run counts the steps; then the address sets the state.
    async inicia(e, hash) {
      const completa = await executa(Infinity);
      return restaura({ ...e, total: completa.passo, pronto: true }, hash);
    },

    restaura,

    // In line mode, the next statement of the call on screen, the call
    // returned, or the first statement of the next call.
    passo(e) {
      if (e.previsao.pergunta) return e;
      const linha = linhaDe(e);
      if (linha !== null) return feito(naLinha(deixa(e), linhaDepois(linha, passosDaUltima(e))), 'passo');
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
      if (e.ops.length > 0) return feito(await vaiPara(deixa(e), passo, e.ops.slice(0, -1)), 'volta');
      if (passo > 0) return feito(await vaiPara(deixa(e), passo - 1, []), 'volta');
      return e;
    },

    // While predicting, it runs up to the next call asked about and asks.
    async tudo(e) {
      if (!podeAvancar(e)) return e;
      const antes = deixa(e);
      if (!antes.previsao.ligado) {
        await antes.execucao.avanca(Infinity);
        return feito(naTela(antes, antes.execucao), 'tudo');
      }
      let atual = antes;
      while (podeAvancar(atual)) {
        const pergunta = perguntaDoPasso(atual);
        if (pergunta) return feito({ ...atual, previsao: { ...atual.previsao, pergunta: { ...pergunta, parou: 'tudo' } } }, 'tudo');
        await atual.execucao.avanca(atual.programa.passo + 1);
        atual = naTela(atual, atual.execucao);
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

    // In line mode a tick is a statement. While predicting, Autoplay asks
    // before each call asked about and waits for the answer.
    async tique(e) {
      if (!e.auto.ligado || e.previsao.pergunta) return e;
      const linha = linhaDe(e);
      let depois = e;
      if (linha !== null) {
        depois = naLinha(e, linhaDepois(linha, passosDaUltima(e)));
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
      if (e.exercicio) return e;
      return feito(await vaiPara({ ...deixa(e), semMemoria: !e.semMemoria }, e.programa.passo, e.ops), 'semMemoria');
    },

    // Line mode on or off; off shows the call on screen returned.
    linhas(e) {
      if (e.exercicio) return e;
      return feito({ ...deixa(e), linhas: { ligado: !e.linhas.ligado, linha: null } }, 'linhas');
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

    // A new exercise, of a seed drawn now unless one is given.
    async exercicio(e, semente = sementeNova()) {
      return feito(await comecaExercicio(deixa(e), semente), 'exercicio');
    },

    // Back to the program, at step 0.
    async sair(e) {
      if (!e.exercicio) return e;
      return feito(await vaiPara(deixa(e), 0, []), 'sair');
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
      if (!e.exercicio?.marcando) return e;
      return noExercicio(e, (ex) => curso.poe(ex, slot), 'poe', { marcador: e.exercicio.marcando });
    },

    resultado(e, resultado) {
      return noExercicio(e, (ex) => curso.escolheResultado(ex, resultado), 'resultado', { resultado });
    },

    // The real call of the task, and the answer held to what it did; then
    // the next task's answer, opened from the deque the call left.
    confirmar(e) {
      const ex = e.exercicio;
      if (!ex || curso.falta(ex)) return e;
      const { op, campos } = curso.tarefa(ex);
      const chamada = e.execucao.propria(op, campos && leRegistro(campos).registro);
      const seguinte = curso.segue(curso.confirma(ex, chamada), e.execucao.deque());
      return feito(naTela(deixa(e), e.execucao, { exercicio: seguinte }), 'confirmar');
    },

    // One of the learner's own operations (PROPRIAS, by its control's
    // name): the real function on the deque on screen, once the record's
    // fields are read, or a refusal that names the field.
    async propria(e, op) {
      if (e.programa.liberado || e.previsao.pergunta || e.exercicio) return e;
      const antes = deixa(e);
      const funcao = funcaoDaPropria(op);
      let pendente = { tipo: 'propria', op, entrada: { op } };
      if (FUNCOES[funcao].insere) {
        const lido = leRegistro(e.campos);
        if (lido.erro) {
          const erros = Object.fromEntries(lido.erros.map((x) => [x.campo, x]));
          return feito({ ...antes, erros }, 'recusaCampo', { campo: lido.campo, op });
        }
        pendente = { ...pendente, registro: lido.registro, entrada: { op, campos: { ...e.campos } } };
      }
      const chave = escreveEndereco({ passo: e.programa.passo, ops: [...e.ops, pendente.entrada] });
      return perguntaOuCorre(antes, funcao, chave, pendente, op);
    },
  };
}
