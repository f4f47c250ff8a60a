// The module's twelve operations, in the header's order: every list of them
// (the calls' enumeration, their names, the symbols a module must define,
// the signatures it must have) is made from this one. Each is
// X(Enumerador, nome, (tipo), "declaração"), the type in parentheses as it
// holds commas; the names are tokens so that the harness can take their
// addresses, and nothing here needs the module's header.
#ifndef OPERACOES_H
#define OPERACOES_H

#define DEQUE_OPERACOES(X)                                                                                   \
    X(Cria, cria_Deque, (Deque * (*)()), "Deque* cria_Deque(void)")                                          \
    X(Libera, libera_Deque, (void (*)(Deque*)), "void libera_Deque(Deque* dq)")                              \
    X(Tamanho, tamanho_Deque, (int (*)(Deque*)), "int tamanho_Deque(Deque* dq)")                             \
    X(Cheio, Deque_cheio, (int (*)(Deque*)), "int Deque_cheio(Deque* dq)")                                   \
    X(Vazia, Deque_vazia, (int (*)(Deque*)), "int Deque_vazia(Deque* dq)")                                   \
    X(ConsultaInicio, consultaInicio_Deque, (int (*)(Deque*, aluno*)),                                       \
      "int consultaInicio_Deque(Deque* dq, aluno* al)")                                                      \
    X(ConsultaFinal, consultaFinal_Deque, (int (*)(Deque*, aluno*)),                                         \
      "int consultaFinal_Deque(Deque* dq, aluno* al)")                                                       \
    X(InsereFinal, insereFinal_Deque, (int (*)(Deque*, aluno)),                                              \
      "int insereFinal_Deque(Deque* dq, aluno al)")                                                          \
    X(InsereInicio, insereInicio_Deque, (int (*)(Deque*, aluno)),                                            \
      "int insereInicio_Deque(Deque* dq, aluno al)")                                                         \
    X(RemoveInicio, removeInicio_Deque, (int (*)(Deque*)), "int removeInicio_Deque(Deque* dq)")              \
    X(RemoveFinal, removeFinal_Deque, (int (*)(Deque*)), "int removeFinal_Deque(Deque* dq)")                 \
    X(Imprime, imprime_Deque, (void (*)(Deque*)), "void imprime_Deque(Deque* dq)")

// How many there are, for the tables that count them.
// The +1 terms are summed side by side, and parentheses would make them calls.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define DEQUE_UMA_OPERACAO(enumerador, nome, tipo, declaracao) +1
constexpr int QUANTAS_OPERACOES = 0 DEQUE_OPERACOES(DEQUE_UMA_OPERACAO);
#undef DEQUE_UMA_OPERACAO

#endif // OPERACOES_H
