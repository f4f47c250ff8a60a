/* What the page calls besides the module's own operations. JavaScript
 * cannot build an aluno to pass by value, so the insertions take the
 * fields and build the record here; the page also learns from here where
 * the fields lie. The size and consultation lines are the demonstration
 * program's two formats, printed as it prints them. */
#include "DequeEstatico.h"
#include "layout.h"

#include <emscripten.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>

static aluno registro(int32_t matricula, const char* nome, float n1, float n2, float n3) {
    aluno al;
    memset(&al, 0, sizeof al);
    al.matricula = matricula;
    strncpy(al.nome, nome, sizeof al.nome - 1);
    al.n1 = n1;
    al.n2 = n2;
    al.n3 = n3;
    return al;
}

EMSCRIPTEN_KEEPALIVE int web_insere(Deque* dq, int no_inicio, int32_t matricula, const char* nome, float n1,
                                    float n2, float n3) {
    const aluno al = registro(matricula, nome, n1, n2, n3);
    return no_inicio ? insereInicio_Deque(dq, al) : insereFinal_Deque(dq, al);
}

EMSCRIPTEN_KEEPALIVE void web_imprime_Tamanho(Deque* dq) { printf("Tamanho: %d\n\n\n\n", tamanho_Deque(dq)); }

EMSCRIPTEN_KEEPALIVE void web_imprime_Consulta(const aluno* al) {
    printf("Consulta: %d \t %.*s\n", (int)al->matricula, (int)sizeof al->nome, al->nome);
}

/* The offsets the page reads a block at, in the order it asks for them. */
EMSCRIPTEN_KEEPALIVE int web_layout(int campo) {
    const int deslocamentos[] = {DEQUE_WEB_INICIO,
                                 DEQUE_WEB_FINAL,
                                 DEQUE_WEB_QTD,
                                 DEQUE_WEB_DADOS,
                                 (int)sizeof(aluno),
                                 (int)offsetof(aluno, matricula),
                                 (int)offsetof(aluno, nome),
                                 (int)sizeof(((aluno*)0)->nome),
                                 CAPACIDADE_DEQUE};
    return campo >= 0 && campo < (int)(sizeof deslocamentos / sizeof deslocamentos[0]) ? deslocamentos[campo]
                                                                                       : -1;
}
