/*
 * Turns the text left by building and running with the sanitizers into one sentence, or an empty
 * string when there is nothing to tell. The first function reduces two preprocessed texts to the
 * module's own lines and words the first place where they part. The second goes down the error
 * output once, keeps the first finding and places it in the module's files where it can.
 */
#include "sanitizacao.h"
#include "arquivos.h"
#include "traducao.h"

#include <sstream>
#include <utility>

std::string difere_Com_Sanitizadores(const std::string& simples, const std::string& sanitizado) {
    // Line markers say whose text follows: "# 12 "file.c" 2 3" is a system
    // header's (flag 3), the rest is the module's and its header's.
    auto do_Modulo = [](const std::string& texto) {
        std::vector<std::pair<std::string, std::string>> linhas;
        std::stringstream s(texto);
        std::string arquivo;
        bool sistema = false;
        for (std::string linha; std::getline(s, linha);) {
            if (linha.rfind("# ", 0) == 0) {
                std::stringstream marca(linha.substr(2));
                long numero = 0;
                marca >> numero >> std::ws;
                std::getline(marca, arquivo, ' ');
                std::string bandeiras;
                std::getline(marca, bandeiras);
                // The padding lets flag 3 match as a whole word wherever it stands: "2 3" becomes
                // " 2 3 ".
                sistema = (" " + bandeiras + " ").find(" 3 ") != std::string::npos;
                continue;
            }
            // Line numbers are not kept and blank lines are dropped, so code that only moves down
            // does not count as a difference.
            if (!sistema && linha.find_first_not_of(" \t") != std::string::npos) {
                linhas.emplace_back(arquivo, linha);
            }
        }
        return linhas;
    };
    const auto a = do_Modulo(simples);
    const auto b = do_Modulo(sanitizado);
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            // When one text ends first, the line quoted comes from the one that goes on; the
            // loop's condition ensures that at least one has a line i.
            const auto& onde = i < b.size() ? b[i] : a[i];
            return trf(
                "the module's own code reads otherwise when compiled with the sanitizers ({1}, at \"{2}\"): "
                "it tests a macro such as __SANITIZE_ADDRESS__ or __has_feature(address_sanitizer)",
                {onde.first, onde.second.substr(0, 80)});
        }
    }
    return {};
}

std::string achado_Dos_Sanitizadores(const std::string& erros, const std::vector<std::string>& arquivos,
                                     const std::vector<std::string>& nomes) {
    // Where a frame is in the module's own files, not in one whose name
    // ends the same (a.cpp and servidor.cpp): the file by its learner's
    // name and what follows it (":40:5"), or empty.
    auto no_Modulo = [&](const std::string& lugar) {
        for (size_t i = 0; i < arquivos.size(); ++i) {
            const std::string alvo = arquivos[i] + ":";
            for (size_t p = lugar.find(alvo); p != std::string::npos; p = lugar.find(alvo, p + 1)) {
                if (p == 0 || lugar[p - 1] == '/') {
                    // The -1 keeps the colon: for a.cpp in "/box/a.cpp:40:5", p is 5 and alvo has
                    // 6 characters, so resto starts at 10 with ":40:5".
                    const std::string resto = lugar.substr(p + alvo.size() - 1);
                    return (i < nomes.size() ? nomes[i] : arquivos[i]) + resto.substr(0, resto.find(' '));
                }
            }
        }
        return std::string();
    };
    std::stringstream s(erros);
    std::string tipo;
    std::string onde;
    for (std::string linha; std::getline(s, linha);) {
        const size_t ub = linha.find(": runtime error: ");
        // This kind of finding carries its own place on the line, so it is returned at once,
        // unless an earlier title is already waiting for its frame.
        if (tipo.empty() && ub != std::string::npos) {
            // path/file.c:12:5: runtime error: ...
            const std::string lugar = no_Modulo(linha.substr(0, ub));
            return trf("UndefinedBehaviorSanitizer: {1} at {2}",
                       {linha.substr(ub + 17), lugar.empty() ? base(linha.substr(0, ub)) : lugar});
        }
        for (const char* quem : {"AddressSanitizer", "LeakSanitizer"}) {
            const std::string marca = std::string("ERROR: ") + quem + ": ";
            const size_t achou = linha.find(marca);
            if (tipo.empty() && achou != std::string::npos) {
                tipo = std::string(quem) + ": " + linha.substr(achou + marca.size());
                // What follows is addresses that change from run to run: "heap-use-after-free on
                // address 0x..." is cut to "heap-use-after-free".
                const size_t sobre = tipo.find(" on ");
                if (sobre != std::string::npos) {
                    tipo.resize(sobre);
                }
            }
        }
        // The first frame in the module: "    #3 0x... in removeFinal_Deque /box/x.c:40".
        const size_t em = linha.find(" in ");
        // Frames count only after a title, and those outside the module leave onde empty, so the
        // search goes on down the stack.
        if (!tipo.empty() && onde.empty() && em != std::string::npos &&
            linha.find('#') != std::string::npos) {
            std::stringstream q(linha.substr(em + 4));
            std::string funcao;
            std::string lugar;
            q >> funcao >> lugar;
            lugar = no_Modulo(lugar);
            if (!lugar.empty()) {
                onde = trf(" in {1} ({2})", {funcao, lugar});
            }
        }
    }
    return tipo + onde;
}
