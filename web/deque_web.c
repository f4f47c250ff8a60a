/* What the page calls besides the module's own operations, for the
 * learner's own insertions: JavaScript cannot pass an aluno by value, so it
 * writes the record's bytes into the module's memory and the insertion
 * takes them from there. The page also learns from here where the fields
 * lie. */
#include "DequeEstatico.h"
#include "layout.h"

#include <emscripten.h>
#include <stddef.h>

EMSCRIPTEN_KEEPALIVE int web_insere(Deque* dq, int no_inicio, const aluno* al) {
    return no_inicio ? insereInicio_Deque(dq, *al) : insereFinal_Deque(dq, *al);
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
                                 (int)offsetof(aluno, n1),
                                 (int)offsetof(aluno, n2),
                                 (int)offsetof(aluno, n3),
                                 CAPACIDADE_DEQUE};
    return campo >= 0 && campo < (int)(sizeof deslocamentos / sizeof deslocamentos[0]) ? deslocamentos[campo]
                                                                                       : -1;
}
