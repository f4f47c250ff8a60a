/*
 * Finds modules that read alike by running sim_c over numbered copies and reading its lines back.
 * compara_Turma takes the handed-out lines out of every text, sets oversized modules aside, adds
 * the reference as the last text and calls compara, which makes the copies, runs the tester in its
 * box and passes the output to pares_Da_Saida. A text's position in the vector is its identity
 * throughout: it names the copy, comes back in sim_c's lines and ends up in the pairs. For that
 * reason a text is left out by emptying it, never by removing it from the vector.
 */
#include "semelhanca.h"
#include "arquivos.h"
#include "caixa.h"
#include "desfecho.h"
#include "traducao.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A whole number of at most nine digits.
bool numero(const std::string& texto, size_t& n) {
    // stoul throws on text without digits and accepts signs and leading spaces, so the digits are
    // checked first. Nine digits, 999999999 at most, fit even a 32-bit unsigned long.
    if (texto.empty() || texto.size() > 9 ||
        !std::all_of(texto.begin(), texto.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return false;
    }
    n = std::stoul(texto);
    return true;
}

// The copy's number in "/prog/12.c".
bool copia(const std::string& caminho, size_t& n) {
    // Without a '/' find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is taken
    // as the name. "/prog/12.c" leaves "12.c", then "12".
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
    // In "/prog/3.c consists for 100 % of /prog/7.c material" p1 is 9 and p2 is 26, so the figure
    // is the 3 characters from 23 and the second path runs from 32 to 41, where " material"
    // starts. The test against p2 + de.size() keeps that last length from wrapping below zero when
    // " % of " and " material" share their space.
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

// sim_c's lines, each pair of the n modules once at its highest figure,
// the most alike first.
std::vector<Par_Semelhante> pares_Da_Saida(const std::string& saida, size_t n) {
    std::map<std::pair<size_t, size_t>, int> maiores;
    size_t inicio = 0;
    // Only lines closed by a newline are read; an unfinished last one is dropped.
    for (size_t fim = saida.find('\n'); fim != std::string::npos;
         inicio = fim + 1, fim = saida.find('\n', inicio)) {
        size_t a = 0;
        size_t b = 0;
        int quanto = 0;
        if (le_Linha(saida.substr(inicio, fim - inicio), a, b, quanto) && a != b && a < n && b < n &&
            quanto >= LIMIAR) {
            // The smaller index goes first, so both directions meet in one entry: 3 of 7 at 100
            // and 7 of 3 at 82 leave (3, 7) at 100. A new entry starts at 0.
            int& maior = maiores[{std::min(a, b), std::max(a, b)}];
            maior = std::max(maior, quanto);
        }
    }
    std::vector<Par_Semelhante> pares;
    pares.reserve(maiores.size());
    for (const auto& [par, quanto] : maiores) {
        pares.push_back({par.first, par.second, quanto});
    }
    // The map hands the pairs over in index order, and the stable sort keeps that order among
    // equal figures.
    std::stable_sort(pares.begin(), pares.end(),
                     [](const Par_Semelhante& x, const Par_Semelhante& y) { return x.quanto > y.quanto; });
    return pares;
}

// A line as it is compared with the handout's: without its spaces.
std::string normal(const std::string& linha) {
    std::string n;
    std::copy_if(linha.begin(), linha.end(), std::back_inserter(n),
                 [](unsigned char c) { return std::isspace(c) == 0; });
    return n;
}

// texto without the lines the handout has.
std::string sem_Linhas(const std::string& texto, const std::set<std::string>& dadas) {
    std::string fica;
    std::istringstream linhas(texto);
    for (std::string l; std::getline(linhas, l);) {
        if (dadas.count(normal(l)) == 0) {
            fica += l + "\n";
        }
    }
    return fica;
}

} // namespace

bool compara_Turma(std::vector<std::string> fontes, std::string referencia, const std::string& inicial,
                   const std::string& programa, const std::string& pasta, Comparacao& c, std::string& erro) {
    c = {};
    if (!inicial.empty()) {
        std::set<std::string> dadas;
        std::istringstream linhas(inicial);
        for (std::string l; std::getline(linhas, l);) {
            // Blank lines are not collected, so sem_Linhas keeps the modules' own blank lines.
            // Matching is by whole line wherever it stands: a lone "}" in the handout takes every
            // lone "}" out of the modules and the reference.
            if (!normal(l).empty()) {
                dadas.insert(normal(l));
            }
        }
        for (std::string& f : fontes) {
            f = sem_Linhas(f, dadas);
        }
        referencia = sem_Linhas(referencia, dadas);
    }
    for (size_t i = 0; i < fontes.size(); ++i) {
        if (fontes[i].size() > MAXIMO_COMPARADO) {
            c.deixados.emplace_back(i, trf("larger than {1} KiB", {std::to_string(MAXIMO_COMPARADO >> 10U)}));
            // Emptied rather than erased, so that the later indices still point at the same
            // learners; compara skips empty texts.
            fontes[i].clear();
        }
    }
    const size_t n = fontes.size();
    std::vector<std::string> todas = fontes;
    // The reference gets index n, one past the last learner.
    todas.push_back(referencia);
    std::vector<Par_Semelhante> pares;
    if (!compara(todas, programa, pasta, pares, erro)) {
        // Each alone with the reference: whichever the tester cannot take
        // is left out, and the rest compared again.
        for (size_t i = 0; i < n; ++i) {
            std::vector<Par_Semelhante> so;
            std::string porque;
            if (!fontes[i].empty() && !compara({fontes[i], referencia}, programa, pasta, so, porque)) {
                c.deixados.emplace_back(i, porque);
                todas[i].clear();
            }
        }
        erro.clear();
        if (!compara(todas, programa, pasta, pares, erro)) {
            return false;
        }
    }
    // Pairs come with a < b, so the reference can only be p.b. With three learners its index is 3,
    // and (1, 3) at 90 is stored as {1, 1, 90}, which keeps the index n out of the lists handed
    // back.
    for (const Par_Semelhante& p : pares) {
        (p.b == n ? c.da_Referencia : c.pares).push_back(p.b == n ? Par_Semelhante{p.a, p.a, p.quanto} : p);
    }
    // Oversized modules were added before the ones the tester refused; sorting puts both kinds in
    // learner order.
    std::sort(c.deixados.begin(), c.deixados.end());
    return true;
}

std::string le_Inicial(const std::string& caminho, std::string& erro) {
    if (!e_Pasta(caminho)) {
        const Fonte f = le_Fonte(caminho, true);
        erro = f.erro.empty() ? "" : caminho + ": " + f.erro;
        return f.texto;
    }
    DIR* d = opendir(caminho.c_str());
    if (d == nullptr) {
        erro = caminho + ": " + std::strerror(errno);
        return {};
    }
    std::vector<std::string> nomes;
    while (const dirent* e = readdir(d)) {
        nomes.emplace_back(e->d_name);
    }
    closedir(d);
    // readdir promises no order; sorting makes the joined text, and the first error met, the same
    // on each run.
    std::sort(nomes.begin(), nomes.end());
    std::string texto;
    for (const std::string& n : nomes) {
        const std::string dentro = dentro_De(caminho, n);
        struct stat st {};
        // Skipping names that start with '.' also skips "." and "..", which would make the
        // recursion endless. lstat looks at the entry itself, so a link is recognised instead of
        // followed.
        if (n[0] == '.' || lstat(dentro.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) {
            continue;
        }
        if (S_ISDIR(st.st_mode) || !linguagem(n).empty() || e_Cabecalho(n)) {
            texto += le_Inicial(dentro, erro);
        }
        // The first entry that fails ends the whole walk, through every level of folders. The
        // caller should pass erro empty, since a folder with nothing to read leaves it as it came.
        if (!erro.empty()) {
            return {};
        }
    }
    return texto;
}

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
    // corrida keeps only a pointer, so usuario has to live until executa returns.
    corrida.usuario = &usuario;
    corrida.comando = {
        programa, "-a", "-e", "-p", "-T", "-r", std::to_string(FICHAS_MINIMAS), "-t", std::to_string(LIMIAR)};
    // Once a step fails, ok stops the loop and the later steps. The modes let only the owner in,
    // so when usuario has an account of its own, the copies and the folder are handed to it.
    bool ok = mkdir(pasta.c_str(), 0700) == 0;
    size_t copias = 0;
    for (size_t i = 0; ok && i < fontes.size(); ++i) {
        if (fontes[i].empty()) {
            continue;
        }
        const std::string nome = std::to_string(i) + ".c";
        const std::string copia = dentro_De(pasta, nome);
        ok = grava(copia, fontes[i], 0600) &&
             (!usuario.proprio() || chown(copia.c_str(), usuario.uid(), usuario.uid()) == 0);
        corrida.comando.push_back(std::string(PROGRAMAS) + "/" + nome);
        ++copias;
    }
    ok = ok && (!usuario.proprio() || chown(pasta.c_str(), usuario.uid(), usuario.uid()) == 0);
    if (!ok) {
        erro = trf("cannot copy the modules to {1} to compare them", {pasta});
        apaga_Tudo(pasta);
        return false;
    }
    // A single text has nothing to be compared with: that is success with no pairs, and the tester
    // is not started.
    if (copias < 2) {
        apaga_Tudo(pasta);
        return true;
    }
    const Execucao r = executa(corrida);
    // Removed before the result is judged, so that failures leave no copies either. compara_Turma
    // calls again with the same pasta, and mkdir would fail if it were still there.
    apaga_Tudo(pasta);
    if (const std::string parou = parada(r, perfil(Uso::Semelhanca)); !parou.empty()) {
        erro = parou;
        return false;
    }
    if (!r.saiu || r.codigo != 0) {
        erro = trf("the similarity tester failed: {1}",
                   {limpo(r.erros.substr(0, r.erros.find('\n')), false, 200)});
        return false;
    }
    // The bound is fontes.size(), not copias: with an empty text at 1, the copies are 0.c and 2.c,
    // and 2 is still a valid index.
    pares = pares_Da_Saida(r.saida, fontes.size());
    return true;
}
