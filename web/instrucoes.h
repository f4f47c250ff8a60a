/* The hooks of the page's line mode, forced (-include) into the copy of the
 * module that instrumenta.py writes. After each statement of the module's
 * functions the copy says which statement of its table ran, and hands over
 * the address of the Deque* variable in scope (if any), the addresses of the
 * int32 variables in scope, and the value the statement tested or returned;
 * before that, the address of each record the statement reached by
 * reference, and each operand of a test joined by || or && that ran. The
 * page reads the handle, the block and the variables from the module's
 * memory at that moment (instrucoes.cpp).
 *
 * Each hook is a constexpr template that does nothing while the compiler
 * evaluates a constant expression, so a constexpr helper stays usable in a
 * static_assert. */
#ifndef DEQUE_WEB_INSTRUCOES_H
#define DEQUE_WEB_INSTRUCOES_H

#include <cstdint>
#include <type_traits>

struct Deque;

extern "C" {
void web_instrucao(int id, const Deque* const* dq, int32_t valor, const int32_t* const* locais, int n);
void web_acesso(int id, int instrucao, const void* registro);
void web_parte(int instrucao, int parte, int valor);
}

namespace deque_instrucoes {

template <typename... Locais>
constexpr void informa(int id, const Deque* const* dq, int32_t valor, const Locais*... locais) {
    if (!__builtin_is_constant_evaluated()) {
        const int32_t* const enderecos[] = {locais..., nullptr};
        web_instrucao(id, dq, valor, enderecos, static_cast<int>(sizeof...(Locais)));
    }
}

// An expression statement or a declaration, a for's init or increment.
template <typename... Locais>
constexpr void passo(int id, const Deque* const* dq, const Locais*... locais) {
    informa(id, dq, 0, locais...);
}

// The test of an if or a for, with its value.
template <typename... Locais>
constexpr bool teste(bool v, int id, const Deque* const* dq, const Locais*... locais) {
    informa(id, dq, v ? 1 : 0, locais...);
    return v;
}

// What a function returns, handed on as it is (a reference stays one);
// the page is told a number's value, and for a pointer whether it is null.
template <typename T, typename... Locais>
constexpr T&& devolve(T&& v, int id, const Deque* const* dq, const Locais*... locais) {
    using Valor = std::remove_cv_t<std::remove_reference_t<T>>;
    int32_t numero = 0;
    if constexpr (std::is_integral_v<Valor> || std::is_enum_v<Valor>) {
        numero = static_cast<int32_t>(v);
    } else if constexpr (std::is_pointer_v<Valor>) {
        numero = v != nullptr ? 1 : 0;
    }
    informa(id, dq, numero, locais...);
    return static_cast<T&&>(v);
}

// Operand `k` of the test of statement `instrucao`, joined to the
// others by || or &&: its value, handed on as it is, once it has been
// evaluated (a skipped operand never reports).
template <typename T>
constexpr T&& parte(int k, int instrucao, T&& v) {
    if (!__builtin_is_constant_evaluated()) {
        web_parte(instrucao, k, static_cast<bool>(v) ? 1 : 0);
    }
    return static_cast<T&&>(v);
}

// A record that statement `instrucao` reaches by reference: its address,
// then the record itself.
template <typename T>
constexpr T& acesso(int id, int instrucao, T& registro) {
    if (!__builtin_is_constant_evaluated()) {
        web_acesso(id, instrucao, &registro);
    }
    return registro;
}

} // namespace deque_instrucoes

#endif /* DEQUE_WEB_INSTRUCOES_H */
