/*
 * Reads the weights of the checks and turns verdicts into points and a score. The weights start
 * from the registry's, le_Pesos writes over single ones, and pontua then needs the finished map.
 */
#include "nota.h"
#include "registro.h"
#include "relatorio.h"
#include "traducao.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

Pesos pesos_Padrao_Do_Registro() {
    Pesos p;
    for (const Verificacao& v : verificacoes()) {
        p[v.id] = v.peso;
    }
    return p;
}

bool le_Pesos(const std::string& texto, Pesos& pesos, std::string& erro) {
    std::stringstream lista(texto);
    // Weights are stored as they are read: those before a bad item stay changed when this returns
    // false, and a repeated id keeps its last weight. An empty text changes nothing.
    for (std::string item; std::getline(lista, item, ',');) {
        const size_t igual = item.find('=');
        const std::string id = item.substr(0, igual);
        if (procura_Verificacao(id) == nullptr) {
            erro = trf("--weights: no check '{1}' (deque-check --list names them)", {id});
            return false;
        }
        const std::string numero = igual == std::string::npos ? "" : item.substr(igual + 1);
        char* fim = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so an old value would
        // refuse a good number.
        errno = 0;
        const long n = std::strtol(numero.c_str(), &fim, 10);
        if (numero.empty() || numero[0] == '-' || numero[0] == '+' || errno != 0 || *fim != '\0' ||
            n > 1000) {
            erro = trf("--weights: {1} needs a whole number from 0 to 1000, as in {1}=10, not '{2}'",
                       {id, numero});
            return false;
        }
        pesos[id] = static_cast<int>(n);
    }
    return true;
}

void pontua(Relatorio_Submissao& s, const Pesos& pesos) {
    auto peso = [&](const Avaliacao& r) {
        const auto p = pesos.find(r.verificacao->id);
        // A check missing from the map weighs 0.
        return p == pesos.end() ? 0 : p->second;
    };
    long total = 0;
    long ganho = 0;
    for (const Avaliacao& r : s.avaliacoes) {
        total += peso(r);
        ganho += r.veredito == Veredito::Passou ? peso(r) : 0;
    }
    for (Avaliacao& r : s.avaliacoes) {
        // With weights 1, 1 and 1, each maximo is 33.33.
        r.maximo = total == 0 ? 0 : centesimos(100.0 * peso(r) / static_cast<double>(total));
        r.pontos = r.veredito == Veredito::Passou ? r.maximo : 0;
    }
    // Taken from the weights, not from the rounded points: three passes of 33.33 give 100, not
    // 99.99.
    s.nota = total == 0 ? 0 : centesimos(100.0 * static_cast<double>(ganho) / static_cast<double>(total));
}
