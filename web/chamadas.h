/* The program's calls into the module, as the page sees them.
 *
 * Forced into src/main.cpp in the page's build only (-include), ahead of its
 * own includes: each of the module's names becomes a call of the wrapper of
 * the same name with web_ before it, and __LINE__ tells the page which line
 * of the unchanged main.cpp made the call. The wrappers (chamadas.cpp) let
 * the page pause the program before the call and read the deque after it. */
#ifndef DEQUE_WEB_CHAMADAS_H
#define DEQUE_WEB_CHAMADAS_H

#include "DequeEstatico.h"

Deque* web_cria_Deque(int linha);
void web_libera_Deque(int linha, Deque* dq);
int web_tamanho_Deque(int linha, Deque* dq);
int web_Deque_cheio(int linha, Deque* dq);
int web_Deque_vazia(int linha, Deque* dq);
int web_consultaInicio_Deque(int linha, Deque* dq, aluno* al);
int web_consultaFinal_Deque(int linha, Deque* dq, aluno* al);
int web_insereFinal_Deque(int linha, Deque* dq, aluno al);
int web_insereInicio_Deque(int linha, Deque* dq, aluno al);
int web_removeInicio_Deque(int linha, Deque* dq);
int web_removeFinal_Deque(int linha, Deque* dq);
void web_imprime_Deque(int linha, Deque* dq);

/* The wrappers themselves call the real functions. */
#ifndef DEQUE_WEB_CHAMADAS_REAIS
#define cria_Deque() web_cria_Deque(__LINE__)
#define libera_Deque(dq) web_libera_Deque(__LINE__, dq)
#define tamanho_Deque(dq) web_tamanho_Deque(__LINE__, dq)
#define Deque_cheio(dq) web_Deque_cheio(__LINE__, dq)
#define Deque_vazia(dq) web_Deque_vazia(__LINE__, dq)
#define consultaInicio_Deque(dq, al) web_consultaInicio_Deque(__LINE__, dq, al)
#define consultaFinal_Deque(dq, al) web_consultaFinal_Deque(__LINE__, dq, al)
#define insereFinal_Deque(dq, al) web_insereFinal_Deque(__LINE__, dq, al)
#define insereInicio_Deque(dq, al) web_insereInicio_Deque(__LINE__, dq, al)
#define removeInicio_Deque(dq) web_removeInicio_Deque(__LINE__, dq)
#define removeFinal_Deque(dq) web_removeFinal_Deque(__LINE__, dq)
#define imprime_Deque(dq) web_imprime_Deque(__LINE__, dq)
#endif

#endif /* DEQUE_WEB_CHAMADAS_H */
