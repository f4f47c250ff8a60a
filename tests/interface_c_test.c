/* The module used from C: the header must compile as C11 and the library
 * must link into a C program. */
#include "DequeEstatico.h"

#include <stdio.h>
#include <string.h>

static int falhas = 0;

#define CONFERE(condicao)                                                                                    \
    do {                                                                                                     \
        if (!(condicao)) {                                                                                   \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condicao);                     \
            ++falhas;                                                                                        \
        }                                                                                                    \
    } while (0)

/* A grade as the record stores it. Compared through its bytes: where float
 * arithmetic runs wider than float (FLT_EVAL_METHOD 1 or 2), the constant
 * 17.3F itself may carry more precision than any stored float. */
static const float nota_Alta = 17.3F;

static int mesma_Nota(float a, float b) { return memcmp(&a, &b, sizeof a) == 0; }

static aluno registro(int32_t matricula, const char* nome) {
    aluno al;
    memset(&al, 0, sizeof al);
    al.matricula = matricula;
    strncpy(al.nome, nome, sizeof al.nome - 1);
    al.n1 = 7.8F;
    al.n2 = 8.7F;
    al.n3 = nota_Alta;
    return al;
}

int main(void) {
    Deque* dq = cria_Deque();
    aluno al;

    CONFERE(dq != NULL);
    CONFERE(Deque_vazia(dq) == 1);
    CONFERE(insereInicio_Deque(dq, registro(2, "Tovel")) == 1);
    CONFERE(insereFinal_Deque(dq, registro(4, "Mursilo")) == 1);
    CONFERE(insereInicio_Deque(dq, registro(1, "Quelma")) == 1);
    CONFERE(tamanho_Deque(dq) == 3);
    CONFERE(Deque_cheio(dq) == 0);

    CONFERE(consultaInicio_Deque(dq, &al) == 1);
    CONFERE(al.matricula == 1 && strcmp(al.nome, "Quelma") == 0);
    CONFERE(consultaFinal_Deque(dq, &al) == 1);
    CONFERE(al.matricula == 4 && strcmp(al.nome, "Mursilo") == 0 && mesma_Nota(al.n3, nota_Alta));

    CONFERE(removeFinal_Deque(dq) == 1);
    CONFERE(removeInicio_Deque(dq) == 1);
    imprime_Deque(dq);
    CONFERE(tamanho_Deque(dq) == 1);

    libera_Deque(dq);
    CONFERE(tamanho_Deque(NULL) == -1);
    return falhas == 0 ? 0 : 1;
}
