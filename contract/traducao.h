// The one door every text a person reads goes through. The msgid is the
// English text; a program that speaks other languages sets a translator
// once at start (deque-check does it with gettext), and everything else,
// the project's tests and the page's included, reads the English as
// written. Portable C++17, with no translation library of its own.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>

namespace traducao {
// A program that translates sets this once at start; null leaves every text as written.
using Tradutor = const char* (*)(const char* texto);
inline Tradutor& tradutor_Atual() {
    static Tradutor atual = nullptr;
    return atual;
}
} // namespace traducao

// The text in the reader's language.
inline const char* tr(const char* texto) {
    const traducao::Tradutor t = traducao::tradutor_Atual();
    return t != nullptr ? t(texto) : texto;
}

// Marks a text kept in a table to be given to tr when it is read: the
// table is made before the language is chosen.
constexpr const char* a_Traduzir(const char* texto) { return texto; }

// The text in the reader's language, with {1}, {2}, ... replaced by the arguments, in any order the
// translation puts them. A brace that opens no placeholder of an argument is kept as it is.
inline std::string trf(const char* formato, std::initializer_list<std::string> argumentos) {
    const std::string texto = tr(formato);
    std::string r;
    r.reserve(texto.size() + 32);
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '{') {
            size_t n = 0;
            size_t j = i + 1;
            while (j < texto.size() && j < i + 4 && texto[j] >= '0' && texto[j] <= '9') {
                n = n * 10 + static_cast<size_t>(texto[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < texto.size() && texto[j] == '}' && n >= 1 && n <= argumentos.size()) {
                r += *(argumentos.begin() + (n - 1));
                i = j;
                continue;
            }
        }
        r += texto[i];
    }
    return r;
}
