// Every text a person reads goes through tr or trf, whose msgid is the
// English text. A program that translates sets the translator once at its
// start; without one every text stays as written.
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

// The text in the reader's language, with {1}, {2}, ... replaced by the
// arguments, in any order the translation puts them.
inline std::string trf(const char* formato, std::initializer_list<std::string> argumentos) {
    const std::string texto = tr(formato);
    std::string r;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '{') {
            const size_t fim = texto.find('}', i);
            if (fim != std::string::npos && fim > i + 1 &&
                texto.find_first_not_of("0123456789", i + 1) == fim) {
                const size_t n = std::stoul(texto.substr(i + 1, fim - i - 1));
                if (n >= 1 && n <= argumentos.size()) {
                    r += *(argumentos.begin() + (n - 1));
                    i = fim;
                    continue;
                }
            }
        }
        r += texto[i];
    }
    return r;
}
