// The wrappers that src/main.cpp calls in the page's build (chamadas.h),
// and the page's own end-of-run pause. Each wrapper hands the page the line
// and the name of the call, waits there while the page holds the program
// (the step before ends at this point), makes the real call and reports
// its result.
#define DEQUE_WEB_CHAMADAS_REAIS
#include "chamadas.h"
#include "Pausa.h"

#include <cstdint>
#include <emscripten.h>
#include <type_traits>

namespace {

// The page resolves the promise when the learner asks for the next step;
// Asyncify suspends the whole C stack meanwhile.
EM_ASYNC_JS(void, web_antes, (int linha, const char* funcao, Deque* dq),
            { await Module.antes(linha, UTF8ToString(funcao), dq); });
EM_JS(void, web_depois, (intptr_t resultado, const aluno* al), { Module.depois(resultado, al); });
// The page copies the block while it still exists, to keep it in view.
EM_JS(void, web_liberando, (Deque * dq), { Module.liberando(dq); });
EM_ASYNC_JS(void, web_fim, (void), { await Module.fim(); });

intptr_t numero(int resultado) { return resultado; }
intptr_t numero(Deque* resultado) { return reinterpret_cast<intptr_t>(resultado); }

template <typename Real>
auto chama(int linha, const char* funcao, Deque* dq, const aluno* al, Real real) {
    web_antes(linha, funcao, dq);
    if constexpr (std::is_void_v<decltype(real())>) {
        real();
        web_depois(0, al);
    } else {
        const auto resultado = real();
        web_depois(numero(resultado), al);
        return resultado;
    }
}

} // namespace

Deque* web_cria_Deque(int linha) {
    return chama(linha, "cria_Deque", nullptr, nullptr, [] { return cria_Deque(); });
}

void web_libera_Deque(int linha, Deque* dq) {
    chama(linha, "libera_Deque", dq, nullptr, [dq] {
        web_liberando(dq);
        libera_Deque(dq);
    });
}

int web_tamanho_Deque(int linha, Deque* dq) {
    return chama(linha, "tamanho_Deque", dq, nullptr, [dq] { return tamanho_Deque(dq); });
}

int web_Deque_cheio(int linha, Deque* dq) {
    return chama(linha, "Deque_cheio", dq, nullptr, [dq] { return Deque_cheio(dq); });
}

int web_Deque_vazia(int linha, Deque* dq) {
    return chama(linha, "Deque_vazia", dq, nullptr, [dq] { return Deque_vazia(dq); });
}

int web_consultaInicio_Deque(int linha, Deque* dq, aluno* al) {
    return chama(linha, "consultaInicio_Deque", dq, al, [dq, al] { return consultaInicio_Deque(dq, al); });
}

int web_consultaFinal_Deque(int linha, Deque* dq, aluno* al) {
    return chama(linha, "consultaFinal_Deque", dq, al, [dq, al] { return consultaFinal_Deque(dq, al); });
}

int web_insereFinal_Deque(int linha, Deque* dq, aluno al) {
    return chama(linha, "insereFinal_Deque", dq, nullptr, [dq, &al] { return insereFinal_Deque(dq, al); });
}

int web_insereInicio_Deque(int linha, Deque* dq, aluno al) {
    return chama(linha, "insereInicio_Deque", dq, nullptr, [dq, &al] { return insereInicio_Deque(dq, al); });
}

int web_removeInicio_Deque(int linha, Deque* dq) {
    return chama(linha, "removeInicio_Deque", dq, nullptr, [dq] { return removeInicio_Deque(dq); });
}

int web_removeFinal_Deque(int linha, Deque* dq) {
    return chama(linha, "removeFinal_Deque", dq, nullptr, [dq] { return removeFinal_Deque(dq); });
}

void web_imprime_Deque(int linha, Deque* dq) {
    chama(linha, "imprime_Deque", dq, nullptr, [dq] { imprime_Deque(dq); });
}

// In place of the console's key press: the program stays here, its last
// step shown, until the page drops it.
void pausa_Programa() { web_fim(); }
