#include "retorno.h"
#include "anel.h"
#include "arquivos.h"
#include "traducao.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sys/stat.h>

// Where deque-check's own files are, beside its program (CMake says).
#ifndef DEQUE_CHECK_DADOS
#define DEQUE_CHECK_DADOS "../share/deque-check"
#endif

namespace {

constexpr size_t MAXIMO_NOME = 100;

// A learner's name as a file name, before collisions.
std::string seguro(const std::string& aprendiz) {
    // limpo leaves only characters that print as themselves; of those, the
    // ones a file system reads otherwise become '_'.
    std::string n = limpo(aprendiz, false, std::string::npos);
    for (char& ch : n) {
        if (std::strchr("/\\<>:\"|?*", ch) != nullptr) {
            ch = '_';
        }
    }
    while (!n.empty() && (n[0] == '.' || n[0] == ' ' || n[0] == '-')) {
        n.erase(0, 1);
    }
    if (n.size() > MAXIMO_NOME) {
        size_t corte = MAXIMO_NOME;
        while (corte > 0 && (static_cast<unsigned char>(n[corte]) & 0xC0U) == 0x80U) {
            --corte;
        }
        n.resize(corte);
    }
    while (!n.empty() && (n.back() == '.' || n.back() == ' ')) {
        n.pop_back();
    }
    // Names Windows keeps for its devices, with any extension.
    static const std::set<std::string> reservados = {
        "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    if (reservados.count(minusculas(n.substr(0, n.find('.')))) != 0) {
        n = "_" + n;
    }
    return n.empty() ? "learner" : n;
}

// Every place a path begins in texto, cut: an absolute one anywhere, a
// relative one ("turma/ana/") only where a word begins, so that a short
// folder's name leaves the words that hold it alone.
std::string sem_Caminho(std::string texto, const std::string& caminho) {
    const bool absoluto = caminho[0] == '/';
    for (size_t p = texto.find(caminho); p != std::string::npos; p = texto.find(caminho, p)) {
        if (absoluto || p == 0 || std::strchr(" \t\n'\"(`:=", texto[p - 1]) != nullptr) {
            texto.erase(p, caminho.size());
        } else {
            ++p;
        }
    }
    return texto;
}

} // namespace

// Colours that keep a contrast of at least 4.5 to 1 on their backgrounds.
const char* const ESTILO_HTML =
    "body{margin:0;font:1rem/1.5 system-ui,sans-serif;color:#1a1a1a;background:#fff}"
    "main{max-width:48rem;margin:0 auto;padding:1rem}"
    "h1{font-size:1.5rem;margin:0 0 .25rem;overflow-wrap:anywhere}"
    "h2{font-size:1.2rem;margin:1.5rem 0 .5rem}"
    "h3{font-size:1rem;margin:0 0 .5rem;overflow-wrap:anywhere}"
    ".nota{font-size:1.25rem;margin:.25rem 0 1rem}"
    "section{border:1px solid #767676;border-radius:.4rem;padding:.75rem;margin:0 0 .75rem}"
    "section>:last-child{margin-bottom:0}"
    ".v{display:inline-block;min-width:3.5rem;padding:0 .4rem;margin-right:.4rem;border-radius:.25rem;"
    "font-weight:bold;text-align:center}"
    ".pass{background:#e3f4e6;color:#14532d}.fail{background:#fde8e8;color:#8a1111}"
    ".skip{background:#eee;color:#3d3d3d}"
    "dl{margin:0}dt{font-weight:bold;margin-top:.5rem}dd{margin:0}"
    "pre{margin:0;padding:.5rem;background:#f4f4f4;white-space:pre-wrap;overflow-wrap:anywhere;"
    "font:.9rem/1.4 ui-monospace,monospace}"
    "ul{padding-left:1.25rem}li{overflow-wrap:anywhere}"
    ".resumo li{margin-bottom:.5rem}code{font:.9rem ui-monospace,monospace;background:#f4f4f4;"
    "overflow-wrap:anywhere}"
    "summary{cursor:pointer;font-weight:bold;margin:.5rem 0;padding:.5rem 0}"
    "footer{margin-top:1.5rem;font-size:.875rem;color:#4a4a4a}";

std::vector<std::string> nomes_De_Arquivo(const Relatorio& r) {
    std::vector<std::string> nomes;
    // index.html is the class's page, beside the learners'.
    std::set<std::string> usados = {"index"};
    for (const Relatorio_Submissao& s : r.submissoes) {
        const std::string base_Do_Nome = seguro(s.aprendiz.empty() ? s.arquivo : s.aprendiz);
        std::string nome = base_Do_Nome;
        for (int n = 2; !usados.insert(minusculas(nome)).second; ++n) {
            nome = base_Do_Nome + "-" + std::to_string(n);
        }
        nomes.push_back(nome);
    }
    return nomes;
}

std::string nome_De_Arquivo(const std::string& aprendiz) { return seguro(aprendiz); }

Relatorio_Submissao para_O_Aprendiz(const Relatorio_Submissao& s, const std::vector<std::string>& sujos) {
    Relatorio_Submissao a = s;
    const std::string pasta = pasta_De(s.arquivo);
    a.arquivo = base(s.arquivo);
    // Each directory with its slash, what lies in it keeping its name
    // there; the host's own also bare. Longest first, so that no shorter
    // one leaves a piece of a longer.
    std::vector<std::string> caminhos = {"/box/", "/prog/", "/deque-check/", real(pasta) + "/", real(pasta)};
    if (pasta != "." && pasta != "/") {
        caminhos.push_back(pasta + "/");
    }
    for (const std::string& sujo : sujos) {
        for (const std::string& c : {sujo, real(sujo)}) {
            caminhos.push_back(c + "/");
            caminhos.push_back(c);
        }
    }
    caminhos.erase(std::remove_if(caminhos.begin(), caminhos.end(),
                                  [](const std::string& c) { return c.empty() || c == "/" || c == "//"; }),
                   caminhos.end());
    std::stable_sort(caminhos.begin(), caminhos.end(),
                     [](const std::string& x, const std::string& y) { return x.size() > y.size(); });
    auto limpa = [&](std::string texto) {
        for (const std::string& c : caminhos) {
            texto = sem_Caminho(texto, c);
        }
        return texto;
    };
    for (Avaliacao& v : a.avaliacoes) {
        for (Falha& f : v.falhas) {
            f.esperado = limpa(f.esperado);
            f.obtido = limpa(f.obtido);
        }
        v.reproducao = limpa(v.reproducao);
    }
    return a;
}

std::string retorno_Em_Texto(const Relatorio& r, const Relatorio_Submissao& s) {
    Relatorio so;
    so.versao = r.versao;
    so.isolamento = r.isolamento;
    so.garantias = r.garantias;
    so.submissoes = {s};
    return em_Texto(so);
}

namespace {

// A failure's calls replayed on the web page's ring, where they make a
// link and the page is beside the feedback; else, in one line, why not.
std::string no_Anel(const Avaliacao& v, const Pagina& pagina) {
    if (!v.no_Anel.empty() && pagina.arquivo.empty()) {
        return texto_Xml(trf("The page was not built with this deque-check: {1}.", {pagina.motivo}));
    }
    if (!v.no_Anel.empty()) {
        // The link whole, however long, its one character that HTML reads
        // otherwise escaped (anel.h).
        std::string endereco;
        for (const char c : anel::endereco({v.no_Anel, {}}, anel::lingua_Da_Pagina())) {
            endereco += c == '&' ? std::string("&amp;") : std::string(1, c);
        }
        return "<a href=\"" + endereco + "\">" + texto_Xml(tr("Replay on the ring")) + "</a>";
    }
    if (!v.sem_Anel.empty()) {
        return texto_Xml(trf("No replay on the ring: {1}.", {v.sem_Anel}));
    }
    return {};
}

// A check as a box: its verdict and title, its points, and for a failure
// each expected and got with the hint.
std::string caixa_Da_Verificacao(const Avaliacao& v, const Pagina& pagina) {
    std::string h = "<section>\n<h3><span class=\"v " + std::string(palavra(v.veredito)) + "\">" +
                    rotulo(v.veredito) + "</span>" + texto_Xml(v.verificacao->titulo) + "</h3>\n<p>" +
                    texto_Xml(trf("{1}: {2} of {3} points",
                                  {v.verificacao->id, em_Numero(v.pontos), em_Numero(v.maximo)})) +
                    "</p>\n";
    if (v.veredito == Veredito::Pulou) {
        if (!v.falhas.empty()) {
            h += "<p>" + texto_Xml(v.falhas[0].obtido) + "</p>\n";
        }
    } else if (v.veredito == Veredito::Falhou) {
        h += "<dl>\n";
        for (const Falha& f : v.falhas) {
            h += "<dt>" + texto_Xml(tr("Expected")) + "</dt><dd><pre>" + texto_Xml(f.esperado) +
                 "</pre></dd>\n<dt>" + texto_Xml(tr("Got")) + "</dt><dd><pre>" + texto_Xml(f.obtido) +
                 "</pre></dd>\n";
        }
        h += "<dt>" + texto_Xml(tr("Hint")) + "</dt><dd>" + texto_Xml(dica(v)) + "</dd>\n";
        if (!v.reproducao.empty()) {
            h += "<dt>" + texto_Xml(tr("Repeat it")) + "</dt><dd>" +
                 texto_Xml(trf("{1} makes the same calls: build it with the module as its first lines say.",
                               {nome_Da_Reproducao(v)})) +
                 "</dd>\n";
        }
        h += "</dl>\n";
        if (const std::string anel = no_Anel(v, pagina); !anel.empty()) {
            h += "<p>" + anel + "</p>\n";
        }
    }
    return h + "</section>\n";
}

// What went wrong first, a line per check that did not pass, each with the
// command that runs it again: what a learner reads before anything else.
std::string resumo_Do_Retorno(const Relatorio_Submissao& s, const Pagina& pagina) {
    std::string itens;
    for (const Avaliacao& v : s.avaliacoes) {
        if (v.veredito == Veredito::Passou) {
            continue;
        }
        const std::string obtido = v.falhas.empty() ? "" : v.falhas[0].obtido;
        itens += "<li><strong>" + texto_Xml(v.verificacao->id) +
                 "</strong>: " + texto_Xml(obtido.substr(0, obtido.find('\n')), 600) + "<br>" +
                 texto_Xml(tr("Run it yourself:")) + " <code>deque-check --only " +
                 texto_Xml(v.verificacao->id) + " " + texto_Xml(s.arquivo) + "</code>";
        if (const std::string anel = no_Anel(v, pagina); !anel.empty()) {
            itens += "<br>" + anel;
        }
        itens += "</li>\n";
    }
    if (itens.empty()) {
        return "<p>" + texto_Xml(tr("Every check passed.")) + "</p>\n";
    }
    return "<h2>" + texto_Xml(tr("What to fix")) + "</h2>\n<ul class=\"resumo\">\n" + itens + "</ul>\n";
}

} // namespace

std::string retorno_Em_Html(const Relatorio_Submissao& s, const std::string& versao, const Pagina& pagina) {
    const std::string nome = texto_Xml(nome_Do_Aprendiz(s));
    const std::string nota = em_Numero(s.nota);
    // The language of the texts below, as HTML names it.
    std::string h = std::string("<!DOCTYPE html>\n<html lang=\"") + tr("en") +
                    "\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
                    texto_Xml(trf("{1}: score {2} of 100", {nome_Do_Aprendiz(s), nota})) +
                    "</title>\n<style>" + ESTILO_HTML + "</style>\n</head>\n<body>\n<main>\n<h1>" + nome +
                    "</h1>\n<p class=\"nota\">" + texto_Xml(trf("Score: {1} of 100", {nota})) + "</p>\n" +
                    resumo_Do_Retorno(s, pagina) + "<p>" +
                    texto_Xml(trf("{1} ({2}, with {3})", {nome_Do_Arquivo(s), s.linguagem, s.cabecalho})) +
                    "</p>\n<h2>" + texto_Xml(tr("Checks")) + "</h2>\n";
    // The checks that did not pass in full; those that did, folded.
    std::string passaram;
    size_t n_Passaram = 0;
    for (const Avaliacao& v : s.avaliacoes) {
        if (v.veredito == Veredito::Passou) {
            passaram += caixa_Da_Verificacao(v, pagina);
            ++n_Passaram;
        } else {
            h += caixa_Da_Verificacao(v, pagina);
        }
    }
    if (n_Passaram > 0) {
        h += "<details>\n<summary>" +
             texto_Xml(trf("Passed: {1} of {2} checks",
                           {std::to_string(n_Passaram), std::to_string(s.avaliacoes.size())})) +
             "</summary>\n" + passaram + "</details>\n";
    }
    return h + "<footer>" + texto_Xml(trf("Checked by deque-check {1}.", {versao})) +
           "</footer>\n</main>\n</body>\n</html>\n";
}

namespace {

// The folder, made if it is not there; false, with erro, when it cannot be.
bool faz_Pasta(const std::string& pasta, std::string& erro) {
    if (mkdir(pasta.c_str(), 0755) != 0 && errno != EEXIST) {
        erro = trf("cannot make {1}: {2}", {pasta, std::strerror(errno)});
        return false;
    }
    return true;
}

} // namespace

bool grava_Reproducoes(const Relatorio& r, const std::string& pasta, const std::vector<std::string>& sujos,
                       std::string& erro) {
    if (!faz_Pasta(pasta, erro)) {
        return false;
    }
    const std::vector<std::string> nomes = nomes_De_Arquivo(r);
    for (size_t i = 0; i < r.submissoes.size(); ++i) {
        const std::string dela = pasta + "/" + nomes[i];
        for (const Avaliacao& a : para_O_Aprendiz(r.submissoes[i], sujos).avaliacoes) {
            if (a.reproducao.empty()) {
                continue;
            }
            if (!faz_Pasta(dela, erro)) {
                return false;
            }
            const std::string caminho = dela + "/" + nome_Da_Reproducao(a);
            if (!grava(caminho, a.reproducao)) {
                erro = trf("cannot write {1}: {2}", {caminho, std::strerror(errno)});
                return false;
            }
        }
    }
    return true;
}

Pagina pagina_Do_Anel(const std::string& pedida) {
    if (!pedida.empty()) {
        return {pedida, {}};
    }
    const std::string programa = programa_Proprio();
    if (!programa.empty()) {
        // Installed, in its share folder; in the build tree, where the web
        // page's own build put it.
        const std::vector<std::string> lugares = {pasta_De(programa) + "/" DEQUE_CHECK_DADOS "/deque.html",
                                                  pasta_De(programa) + "/../web/deque.html"};
        const auto achada = std::find_if(lugares.begin(), lugares.end(),
                                         [](const std::string& p) { return existe(p) && !e_Pasta(p); });
        if (achada != lugares.end()) {
            return {*achada, {}};
        }
    }
    return {{},
            tr("deque-check finds no deque.html beside it, as where it was built without emscripten; "
               "deque-check --page FILE names one")};
}

bool grava_Retornos(const Relatorio& r, const std::string& pasta, const std::vector<std::string>& sujos,
                    const Pagina& pagina, std::string& erro) {
    if (!faz_Pasta(pasta, erro)) {
        return false;
    }
    // The page once, beside the feedback, so that the links work offline.
    if (!pagina.arquivo.empty()) {
        const std::optional<std::string> texto = le(pagina.arquivo);
        if (!texto) {
            erro = trf("cannot read {1}: {2}", {pagina.arquivo, std::strerror(errno)});
            return false;
        }
        if (!grava(pasta + "/deque.html", *texto)) {
            erro = trf("cannot write {1}: {2}", {pasta + "/deque.html", std::strerror(errno)});
            return false;
        }
    }
    const std::vector<std::string> nomes = nomes_De_Arquivo(r);
    for (size_t i = 0; i < r.submissoes.size(); ++i) {
        const Relatorio_Submissao s = para_O_Aprendiz(r.submissoes[i], sujos);
        const std::string caminho = pasta + "/" + nomes[i];
        for (const auto& [extensao, texto] :
             {std::pair<const char*, std::string>{".txt", retorno_Em_Texto(r, s)},
              std::pair<const char*, std::string>{".html", retorno_Em_Html(s, r.versao, pagina)}}) {
            if (!grava(caminho + extensao, texto)) {
                erro = trf("cannot write {1}: {2}", {caminho + extensao, std::strerror(errno)});
                return false;
            }
        }
    }
    return true;
}
