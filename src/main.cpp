// Demonstration: plays a fixed script of insertions, consultations, listings
// and removals against one deque and prints the transcript on standard
// output.
#include "DequeEstatico.h"
#include "Pausa.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

constexpr int TAMANHO_TURMA = 4;

void imprime_Tamanho(Deque* dq) { std::printf("Tamanho: %d\n\n\n\n", tamanho_Deque(dq)); }

void imprime_Consulta(const aluno& al) {
    std::printf("Consulta: %" PRId32 " \t %.*s\n", al.matricula, static_cast<int>(sizeof al.nome), al.nome);
}

// One filling pass over the roster: even entries go in at the start and odd
// ones at the end, each read back from the end it went to.
void preenche(Deque* dq, const aluno (&a)[TAMANHO_TURMA], aluno& al) {
    for (int i = 0; i < TAMANHO_TURMA; ++i) {
        if (i % 2 == 0) {
            insereInicio_Deque(dq, a[i]);
            consultaInicio_Deque(dq, &al);
        } else {
            insereFinal_Deque(dq, a[i]);
            consultaFinal_Deque(dq, &al);
        }
        imprime_Consulta(al);
    }
}

} // namespace

int main() {
    const aluno a[TAMANHO_TURMA] = {
        {2, "Tovel", 9.5F, 7.8F, 8.5F},
        {4, "Mursilo", 7.5F, 8.7F, 6.8F},
        {1, "Quelma", 9.7F, 6.7F, 8.4F},
        {3, "Oru", 5.7F, 6.1F, 7.4F},
    };
    // Zeroed, so that if the deque could not be created and every
    // consultation is refused, the lines show matricula 0 and an empty name.
    aluno al{};

    Deque* dq = cria_Deque();
    imprime_Tamanho(dq);

    preenche(dq, a, al);
    imprime_Deque(dq);
    imprime_Tamanho(dq);

    removeInicio_Deque(dq);
    removeInicio_Deque(dq);
    imprime_Deque(dq);
    imprime_Tamanho(dq);

    preenche(dq, a, al);
    imprime_Deque(dq);
    imprime_Tamanho(dq);

    removeFinal_Deque(dq);
    removeFinal_Deque(dq);
    imprime_Deque(dq);
    imprime_Tamanho(dq);

    libera_Deque(dq);

    // Buffered output reaches its destination here, ahead of any prompt; a
    // transcript that could not be written is an error, not a success.
    errno = 0;
    const bool vaziou = std::fflush(stdout) == 0;
    const int erro = errno;
    const bool falhou = !vaziou || std::ferror(stdout) != 0;
    if (falhou) {
        // Standard error is the last place left to say it; the exit status
        // tells the failure even if this line is lost too.
        static_cast<void>(std::fprintf(stderr, "deque-demo: could not write the transcript: %s\n",
                                       !vaziou && erro != 0 ? std::strerror(erro) : "write error"));
    }
    pausa_Programa();
    return falhou ? 1 : 0;
}
