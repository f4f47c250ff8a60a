// Compiled, never linked: checks the offsets the page reads against the
// layout of Deque as DequeEstatico.cpp defines it.
// The definition itself, not a header: the layout checked is its own.
#include "../src/DequeEstatico.cpp" // NOLINT(bugprone-suspicious-include)
#include "layout.h"

static_assert(offsetof(Deque, inicio) == DEQUE_WEB_INICIO, "web/layout.h: inicio moved");
static_assert(offsetof(Deque, final) == DEQUE_WEB_FINAL, "web/layout.h: final moved");
static_assert(offsetof(Deque, qtd) == DEQUE_WEB_QTD, "web/layout.h: qtd moved");
static_assert(offsetof(Deque, dados) == DEQUE_WEB_DADOS, "web/layout.h: dados moved");
static_assert(sizeof(Deque::dados) == CAPACIDADE_DEQUE * sizeof(aluno), "web/layout.h: the slots changed");
static_assert(sizeof(aluno::nome) == 30, "web/js/entrada.js: a typed name takes 29 bytes and the terminator");
