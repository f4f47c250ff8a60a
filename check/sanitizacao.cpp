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
                sistema = (" " + bandeiras + " ").find(" 3 ") != std::string::npos;
                continue;
            }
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
            const auto& onde = i < b.size() ? b[i] : a[i];
            return trf(
                "the module's own code reads otherwise when compiled with the sanitizers ({1}, at \"{2}\"): "
                "it tests a macro such as __SANITIZE_ADDRESS__ or __has_feature(address_sanitizer)",
                {onde.first, onde.second.substr(0, 80)});
        }
    }
    return {};
}

std::string achado_Dos_Sanitizadores(const std::string& erros, const std::vector<std::string>& arquivos) {
    // A frame in the module's own files, not in one whose name ends the
    // same (a.cpp and servidor.cpp).
    auto no_Modulo = [&](const std::string& linha) {
        for (const std::string& arquivo : arquivos) {
            const std::string alvo = arquivo + ":";
            for (size_t p = linha.find(alvo); p != std::string::npos; p = linha.find(alvo, p + 1)) {
                if (p > 0 && (linha[p - 1] == '/' || linha[p - 1] == ' ')) {
                    return true;
                }
            }
        }
        return false;
    };
    std::stringstream s(erros);
    std::string tipo;
    std::string onde;
    for (std::string linha; std::getline(s, linha);) {
        const size_t ub = linha.find(": runtime error: ");
        if (tipo.empty() && ub != std::string::npos) {
            // path/file.c:12:5: runtime error: ...
            return trf("UndefinedBehaviorSanitizer: {1} at {2}",
                       {linha.substr(ub + 17), base(linha.substr(0, ub))});
        }
        const size_t asan = linha.find("ERROR: AddressSanitizer: ");
        if (tipo.empty() && asan != std::string::npos) {
            tipo = linha.substr(asan + 25);
            const size_t em = tipo.find(" on ");
            if (em != std::string::npos) {
                tipo = tipo.substr(0, em);
            }
            continue;
        }
        // The first frame in the module: "    #3 0x... in removeFinal_Deque /box/x.c:40".
        if (!tipo.empty() && onde.empty() && linha.find(" in ") != std::string::npos &&
            linha.find('#') != std::string::npos && no_Modulo(linha)) {
            std::stringstream q(linha.substr(linha.find(" in ") + 4));
            std::string funcao;
            std::string lugar;
            q >> funcao >> lugar;
            onde = trf(" in {1} ({2})", {funcao, base(lugar)});
        }
    }
    return tipo.empty() ? std::string() : "AddressSanitizer: " + tipo + onde;
}
