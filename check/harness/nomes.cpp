// Compiled, never linked, against the module's header: the symbols this
// object uses are the names the header gives the twelve operations (with
// C++ linkage, their mangled names), which the module's definitions must
// have.
#include "DequeEstatico.h"

using Operacao = void (*)();

extern Operacao const deque_check_nomes[12];
Operacao const deque_check_nomes[12] = {
    reinterpret_cast<Operacao>(&cria_Deque),          reinterpret_cast<Operacao>(&libera_Deque),
    reinterpret_cast<Operacao>(&tamanho_Deque),       reinterpret_cast<Operacao>(&Deque_cheio),
    reinterpret_cast<Operacao>(&Deque_vazia),         reinterpret_cast<Operacao>(&consultaInicio_Deque),
    reinterpret_cast<Operacao>(&consultaFinal_Deque), reinterpret_cast<Operacao>(&insereFinal_Deque),
    reinterpret_cast<Operacao>(&insereInicio_Deque),  reinterpret_cast<Operacao>(&removeInicio_Deque),
    reinterpret_cast<Operacao>(&removeFinal_Deque),   reinterpret_cast<Operacao>(&imprime_Deque),
};
