// The one way a text a person reads reaches them: tr for a text as it is,
// trf for a sentence with {1}, {2}, ... in it. The English text is the key.
// Portable C++17: a program that translates sets the hook once at start.
#pragma once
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
    return t ? t(texto) : texto;
}

// The text in the reader's language, with {1}, {2}, ... replaced by the arguments, in any order the
// translation puts them.
inline std::string trf(const char* formato, std::initializer_list<std::string> argumentos) {
    const std::string f = tr(formato);
    std::string r;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] == '{' && i + 2 < f.size() && f[i + 1] >= '1' && f[i + 1] <= '9' && f[i + 2] == '}') {
            const auto n = static_cast<size_t>(f[i + 1] - '1');
            if (n < argumentos.size()) {
                r += *(argumentos.begin() + n);
                i += 2;
                continue;
            }
        }
        r += f[i];
    }
    return r;
}
