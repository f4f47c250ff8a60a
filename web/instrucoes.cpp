// The hooks of the instrumented copy of the module (instrucoes.h), handed
// to the page's run of the program as they come. They never hold the
// program: the page keeps what each one reads and shows it statement by
// statement afterwards.
#include "instrucoes.h"

#include <emscripten.h>

EM_JS(void, web_instrucao,
      (int id, const Deque* const* dq, int32_t valor, const int32_t* const* locais, int n),
      { Module.instrucao(id, dq, valor, locais, n); });
EM_JS(void, web_acesso, (int id, int instrucao, const void* registro),
      { Module.acesso(id, instrucao, registro); });
EM_JS(void, web_parte, (int instrucao, int parte, int valor), { Module.parte(instrucao, parte, valor); });
