#include "semelhanca.h"
#include "arquivos.h"
#include "caixa.h"
#include "traducao.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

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
        if (fontes[i].empty()) {
            continue;
        }
        const std::string nome = std::to_string(i) + ".c";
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
    if (copias < 2) {
        apaga_Tudo(pasta);
        return true;
    }
    const Execucao r = executa(corrida);
    apaga_Tudo(pasta);
    if (!r.saiu || r.codigo != 0) {
        erro = trf("the similarity tester failed: {1}",
                   {limpo(r.erros.substr(0, r.erros.find('\n')), false, 200) +
                    (r.expirou ? tr(" (stopped at its time limit)") : "")});
        return false;
    }
    // "/prog/3.c consists for 100 % of /prog/7.c material", each way round.
    static const std::regex linha(
        R"(^(?:\S*/)?(\d+)\.c consists for (\d+) % of (?:\S*/)?(\d+)\.c material$)");
    std::map<std::pair<size_t, size_t>, int> maiores;
    size_t inicio = 0;
    for (size_t fim = r.saida.find('\n'); fim != std::string::npos;
         inicio = fim + 1, fim = r.saida.find('\n', inicio)) {
        std::smatch m;
        const std::string l = r.saida.substr(inicio, fim - inicio);
        if (!std::regex_match(l, m, linha)) {
            continue;
        }
        const size_t a = std::stoul(m[1].str());
        const size_t b = std::stoul(m[3].str());
        const int quanto = std::stoi(m[2].str());
        if (a == b || a >= fontes.size() || b >= fontes.size() || quanto < LIMIAR) {
            continue;
        }
        int& maior = maiores[{std::min(a, b), std::max(a, b)}];
        maior = std::max(maior, std::min(quanto, 100));
    }
    for (const auto& [par, quanto] : maiores) {
        pares.push_back({par.first, par.second, quanto});
    }
    std::stable_sort(pares.begin(), pares.end(),
                     [](const Par_Semelhante& x, const Par_Semelhante& y) { return x.quanto > y.quanto; });
    return true;
}
