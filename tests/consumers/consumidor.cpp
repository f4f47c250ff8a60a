// A C++ program using the installed or embedded module.
#include <DequeEstatico.h>

#include <cstdio>
#include <cstring>

// Builds a two-record deque and checks it in one chain whose order matters: al is overwritten by
// each query, so matricula reads 8 at the front, then 7 at the back once the front is removed.
int main() {
    Deque* dq = cria_Deque();
    aluno al = {7, "Ana", 9.0F, 8.5F, 10.0F};
    aluno outro = {8, "Rui", 6.0F, 7.0F, 8.0F};
    const bool ok = dq != nullptr && insereFinal_Deque(dq, al) == 1 && insereInicio_Deque(dq, outro) == 1 &&
                    consultaInicio_Deque(dq, &al) == 1 && al.matricula == 8 &&
                    std::strcmp(al.nome, "Rui") == 0 && removeInicio_Deque(dq) == 1 &&
                    consultaFinal_Deque(dq, &al) == 1 && al.matricula == 7 && tamanho_Deque(dq) == 1;
    libera_Deque(dq);
    std::puts(ok ? "consumer ok" : "consumer FAILED");
    return ok ? 0 : 1;
}
