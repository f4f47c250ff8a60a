/*
 * Finds pairs of similar texts by running an outside tester over numbered copies of them and
 * reading its report back. compara writes the copies, runs the program in a box, removes the
 * folder and then turns the report's lines into pairs. The number in a copy's name is its index in
 * fontes, which is all that ties a line of the report to a text.
 */
#include "semelhanca.h"
#include "arquivos.h"
#include "caixa/caixa.h"
#include "traducao.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A whole number of at most nine digits.
bool numero(const std::string& texto, size_t& n) {
    // Nine digits at most keep std::stoul from throwing: 999999999 fits even a 32-bit unsigned
    // long.
    if (texto.empty() || texto.size() > 9 ||
        !std::all_of(texto.begin(), texto.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return false;
    }
    n = std::stoul(texto);
    return true;
}

// The copy's number in "/prog/12.c".
bool copia(const std::string& caminho, size_t& n) {
    const std::string nome = caminho.substr(caminho.find_last_of('/') + 1);
    return nome.size() > 2 && nome.compare(nome.size() - 2, 2, ".c") == 0 &&
           numero(nome.substr(0, nome.size() - 2), n);
}

// "/prog/3.c consists for 100 % of /prog/7.c material": 3, 7 and 100.
bool le_Linha(const std::string& linha, size_t& a, size_t& b, int& quanto) {
    const std::string consiste = " consists for ";
    const std::string de = " % of ";
    const std::string material = " material";
    const size_t p1 = linha.find(consiste);
    const size_t p2 = p1 == std::string::npos ? p1 : linha.find(de, p1);
    size_t por_Cento = 0;
    // The last length test stops " % of " and " material" from sharing one space, as in "3 % of
    // material", where the length computed for the second path would wrap round.
    if (p2 == std::string::npos || linha.size() < material.size() ||
        linha.compare(linha.size() - material.size(), material.size(), material) != 0 ||
        linha.size() - material.size() < p2 + de.size() ||
        !numero(linha.substr(p1 + consiste.size(), p2 - p1 - consiste.size()), por_Cento)) {
        return false;
    }
    quanto = static_cast<int>(std::min<size_t>(por_Cento, 100));
    return copia(linha.substr(0, p1), a) &&
           copia(linha.substr(p2 + de.size(), linha.size() - material.size() - p2 - de.size()), b);
}

} // namespace

std::string programa_Semelhanca() {
    const std::string sim = procura_No_Path("sim_c");
    return sim.empty() ? sim : na_Caixa(sim);
}

bool compara(const std::vector<std::string>& fontes, const std::string& programa, const std::string& pasta,
             std::vector<Par_Semelhante>& pares, std::string& erro) {
    pares.clear();
    // The copies are named by number: a learner's own name never reaches
    // sim_c's command line or the lines read back from it.
    Usuario usuario;
    Corrida corrida;
    corrida.uso = Uso::Semelhanca;
    corrida.pasta = pasta;
    corrida.usuario = &usuario;
    corrida.comando = {programa, "-a", "-e", "-p", "-T", "-t", std::to_string(LIMIAR)};
    bool ok = mkdir(pasta.c_str(), 0700) == 0;
    size_t copias = 0;
    for (size_t i = 0; ok && i < fontes.size(); ++i) {
        // An empty text uses up its number: with texts 0 and 2 around an empty one the copies are
        // 0.c and 2.c, so the numbers read back still index fontes.
        if (fontes[i].empty()) {
            continue;
        }
        const std::string nome = std::to_string(i) + ".c";
        // Mode 0600 leaves a copy to its owner alone, so where proprio() holds it must be handed
        // to the user the box is given.
        ok = grava(pasta + "/" + nome, fontes[i], 0600) &&
             (!usuario.proprio() || chown((pasta + "/" + nome).c_str(), usuario.uid(), usuario.uid()) == 0);
        corrida.comando.push_back(std::string(PROGRAMAS) + "/" + nome);
        ++copias;
    }
    ok = ok && (!usuario.proprio() || chown(pasta.c_str(), usuario.uid(), usuario.uid()) == 0);
    if (!ok) {
        erro = trf("cannot copy the modules to {1} to compare them", {pasta});
        apaga_Tudo(pasta);
        return false;
    }
    // With fewer than two copies there is no pair to find: that is a success with pares empty, and
    // the tester is not run.
    if (copias < 2) {
        apaga_Tudo(pasta);
        return true;
    }
    const Execucao r = executa(corrida);
    // Removed before the result is looked at, so that no return below leaves the copies behind.
    apaga_Tudo(pasta);
    if (r.expirou) {
        erro = trf("the similarity tester was stopped after {1} s of real time",
                   {std::to_string(segundos_Reais(perfil(Uso::Semelhanca).segundos))});
        return false;
    }
    if (r.sinal != 0) {
        erro = trf("the similarity tester was killed by {1}", {descreve_Sinal(r.sinal)});
        return false;
    }
    if (!r.saiu || r.codigo != 0) {
        erro = trf("the similarity tester failed: {1}",
                   {limpo(r.erros.substr(0, r.erros.find('\n')), false, 200)});
        return false;
    }
    std::map<std::pair<size_t, size_t>, int> maiores;
    size_t inicio = 0;
    // Only lines closed by a newline are read; a last line cut short is left out.
    for (size_t fim = r.saida.find('\n'); fim != std::string::npos;
         inicio = fim + 1, fim = r.saida.find('\n', inicio)) {
        size_t a = 0;
        size_t b = 0;
        int quanto = 0;
        if (le_Linha(r.saida.substr(inicio, fim - inicio), a, b, quanto) && a != b && a < fontes.size() &&
            b < fontes.size() && quanto >= LIMIAR) {
            // Both directions of a pair share one key: 80 % for 3 of 7 and 95 % for 7 of 3 land on
            // {3, 7}, which ends at 95.
            int& maior = maiores[{std::min(a, b), std::max(a, b)}];
            maior = std::max(maior, quanto);
        }
    }
    for (const auto& [par, quanto] : maiores) {
        pares.push_back({par.first, par.second, quanto});
    }
    // The map gives the pairs in index order and the sort is stable, so pairs of equal percentage
    // stay in that order.
    std::stable_sort(pares.begin(), pares.end(),
                     [](const Par_Semelhante& x, const Par_Semelhante& y) { return x.quanto > y.quanto; });
    return true;
}
