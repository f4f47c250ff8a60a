#include "idioma.h"

#include "arquivos.h"
#include "traducao.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <string>
#include <unistd.h>

// From the program's directory to the catalogs: the same installed and in
// the build.
#ifndef DEQUE_CHECK_LOCALE
#define DEQUE_CHECK_LOCALE "../share/locale"
#endif

namespace {

constexpr const char* DOMINIO = "deque-check";

// The empty msgid is the catalog's header, not a text.
const char* traduz(const char* texto) { return *texto == '\0' ? texto : dgettext(DOMINIO, texto); }

// "pt_BR.UTF-8@euro" is Portuguese.
std::string lingua_De(const std::string& local) { return local.substr(0, local.find_first_of("_.@")); }

// The language the environment asks for, read as gettext reads it: the
// locale of messages from LC_ALL, LC_MESSAGES or LANG, and under any
// locale but C, LANGUAGE's list before it. The first of the list this
// program speaks wins; English, whose texts are the msgids, otherwise.
std::string do_Ambiente() {
    std::string local = "C";
    for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valor = std::getenv(variavel);
        if (valor != nullptr && *valor != '\0') {
            local = valor;
            break;
        }
    }
    if (local == "C" || local == "POSIX") {
        return "en";
    }
    const char* lista = std::getenv("LANGUAGE");
    std::string escolhas = lista != nullptr && *lista != '\0' ? lista : local;
    for (size_t inicio = 0; inicio <= escolhas.size();) {
        const size_t fim = std::min(escolhas.find(':', inicio), escolhas.size());
        std::string lingua = lingua_De(escolhas.substr(inicio, fim - inicio));
        if (lingua == "pt" || lingua == "en") {
            return lingua;
        }
        inicio = fim + 1;
    }
    return "en";
}

// Says in one line, in English since no catalog speaks otherwise, why
// the Portuguese that opcao asked for is English.
void sem_Catalogo(const char* opcao, const std::string& catalogos) {
#ifdef DEQUE_CHECK_CATALOGOS
    (void)std::fprintf(stderr,
                       "deque-check: %s pt: speaking English, because the Portuguese catalog is not in %s "
                       "(it was not built or not installed there)\n",
                       opcao, catalogos.c_str());
#else
    static_cast<void>(catalogos);
    std::fprintf(stderr,
                 "deque-check: %s pt: speaking English, because its catalogs were not built "
                 "(gettext's msgfmt was missing when deque-check was built)\n",
                 opcao);
#endif
}

} // namespace

namespace idioma {

void escolhe(int argc, char** argv) {
    std::string lingua;
    std::string planilha;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0) {
            lingua = argv[++i];
        } else if (std::strcmp(argv[i], "--csv-for") == 0) {
            planilha = argv[++i];
        }
    }
    const char* pedida = lingua.empty() ? nullptr : "--lang";
    // A gradebook for a spreadsheet in Portuguese is a Portuguese teacher's.
    if (lingua.empty() && (planilha == "pt" || planilha == "en")) {
        lingua = planilha;
        pedida = "--csv-for";
    }
    if (lingua.empty()) {
        lingua = do_Ambiente();
    }
    if (lingua != "pt") {
        return;
    }
    const std::string caminho = programa_Proprio();
    const std::string catalogos = pasta_De(caminho) + "/" DEQUE_CHECK_LOCALE;
    if (caminho.empty() || access((catalogos + "/pt/LC_MESSAGES/deque-check.mo").c_str(), R_OK) != 0) {
        // Asked for by name, Portuguese does not fall back to English in
        // silence; chosen by the environment, it does, as gettext would.
        if (pedida != nullptr) {
            sem_Catalogo(pedida, catalogos);
        }
        return;
    }
    // gettext translates under a locale of messages the C library has, and
    // reads LANGUAGE under any but C: where pt_BR is not generated (a fresh
    // Debian has C.UTF-8 only), C.UTF-8 and LANGUAGE say Portuguese. Only
    // the messages' category changes: numbers in the reports keep their
    // point. The boxes' runs get an environment of their own.
    const char* local = std::setlocale(LC_MESSAGES, "");
    if (local == nullptr || std::strcmp(local, "C") == 0 || std::strcmp(local, "POSIX") == 0) {
        (void)std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    setenv("LANGUAGE", "pt", 1);
    bindtextdomain(DOMINIO, catalogos.c_str());
    bind_textdomain_codeset(DOMINIO, "UTF-8");
    textdomain(DOMINIO);
    traducao::tradutor_Atual() = traduz;
}

} // namespace idioma
