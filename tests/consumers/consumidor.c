/* A C program using the installed module through pkg-config. */
#include <DequeEstatico.h>

#include <stdio.h>
#include <string.h>

/* Inserts two records at opposite ends of a deque and checks both ends in one short-circuiting
   chain, where a null deque skips the remaining calls. The result becomes a message and the exit
   status. */
int main(void) {
    Deque* dq = cria_Deque();
    aluno al = {7, "Ana", 9.0F, 8.5F, 10.0F};
    aluno outro = {8, "Rui", 6.0F, 7.0F, 8.0F};
    int ok = dq != NULL && insereFinal_Deque(dq, al) == 1 && insereInicio_Deque(dq, outro) == 1 &&
             consultaInicio_Deque(dq, &al) == 1 && al.matricula == 8 && strcmp(al.nome, "Rui") == 0 &&
             removeInicio_Deque(dq) == 1 && consultaFinal_Deque(dq, &al) == 1 && al.matricula == 7 &&
             tamanho_Deque(dq) == 1;
    libera_Deque(dq);
    puts(ok ? "consumer ok" : "consumer FAILED");
    return ok ? 0 : 1;
}
