// libFuzzer harness: the input is a sequence of steps, each one byte naming
// the operation followed, for the operations that take one, by the 48 bytes
// of a record. Every step is checked against the std::deque model; any
// difference aborts.
#include "direto.h"
#include "modelo.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    Modulo_Direto modulo{false};
    Comparador comparador(modulo);
    if (!comparador.criado()) {
        return 0;
    }
    size_t p = 0;
    for (int i = 0; p < tamanho; ++i) {
        Passo passo{};
        passo.op = static_cast<Operacao>(dados[p++] % static_cast<uint8_t>(Operacao::Quantas));
        if (passo.op == Operacao::InsereInicio || passo.op == Operacao::InsereFinal ||
            passo.op == Operacao::HandleNulo) {
            // A short tail leaves the rest of the record zero.
            const size_t n = tamanho - p < sizeof passo.al ? tamanho - p : sizeof passo.al;
            std::memcpy(&passo.al, dados + p, n);
            p += n;
        }
        const std::string erro = comparador.aplica(passo, false);
        if (!erro.empty()) {
            std::fprintf(stderr, "module differs from the model at step %d: %s\n", i, erro.c_str());
            std::abort();
        }
    }
    comparador.encerra();
    return 0;
}
