// Compiled, never linked, against the module's header: the symbols this
// object uses are the names the header gives the twelve operations (with
// C++ linkage, their mangled names), which the module's definitions must
// have.
#include "DequeEstatico.h"
#include "operacoes.h"

using Operacao = void (*)();

#define DEQUE_ENDERECO(enumerador, nome, tipo, declaracao) reinterpret_cast<Operacao>(&(nome)),
extern Operacao const deque_check_nomes[QUANTAS_OPERACOES];
Operacao const deque_check_nomes[QUANTAS_OPERACOES] = {DEQUE_OPERACOES(DEQUE_ENDERECO)};
#undef DEQUE_ENDERECO
