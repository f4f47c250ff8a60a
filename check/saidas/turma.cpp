/*
 * Turns a class's report into figures, and those into a JSON object or an HTML page.
 * figuras_Da_Turma does the counting in one pass over the submissions and leaves the grouping of
 * near-copies to grupos; turma_Em_Json and turma_Em_Html each call it afresh and only lay out what
 * it gives. The page is put together from one function per section. Learners are carried as
 * indices into r.submissoes and become names only on output, so the figures make sense only beside
 * the report they were counted from. Text from the report is escaped at the point where it enters
 * the page or the JSON.
 */
#include "turma.h"
#include "retorno.h"
#include "traducao.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <set>

namespace {

// The learners' groups of near-copies, joined pair by pair.
std::vector<std::vector<size_t>> grupos(const Relatorio& r) {
    // A union-find over the learners: raiz[i] leads towards the representative of i's group, and a
    // learner that points at itself is one. Pairs (0, 2) and (2, 5) set raiz[0] to 2 and raiz[2]
    // to 5, so 0, 2 and 5 form one group even though 0 and 5 were never paired.
    std::vector<size_t> raiz(r.submissoes.size());
    std::iota(raiz.begin(), raiz.end(), 0);
    auto acha = [&](size_t i) {
        while (raiz[i] != i) {
            // Each step also points i at its grandparent, which shortens the chain for later
            // searches. A root is its own parent, so the step cannot go past it.
            i = raiz[i] = raiz[raiz[i]];
        }
        return i;
    };
    for (const Par_Semelhante& p : r.semelhantes) {
        raiz[acha(p.a)] = acha(p.b);
    }
    // Indices are added in rising order, so each group lists its learners in the report's order.
    // Whoever is alone under a root is in no pair and is dropped below.
    std::map<size_t, std::vector<size_t>> por_Raiz;
    for (size_t i = 0; i < raiz.size(); ++i) {
        por_Raiz[acha(i)].push_back(i);
    }
    std::vector<std::vector<size_t>> g;
    for (auto& [_, membros] : por_Raiz) {
        if (membros.size() > 1) {
            g.push_back(std::move(membros));
        }
    }
    std::stable_sort(g.begin(), g.end(), [](const auto& x, const auto& y) { return x.size() > y.size(); });
    return g;
}

std::string nomes_Json(const Relatorio& r, const std::vector<size_t>& indices) {
    std::string j = "[";
    for (size_t k = 0; k < indices.size(); ++k) {
        j += (k == 0 ? "" : ", ") + texto_Json(nome_Do_Aprendiz(r.submissoes[indices[k]]));
    }
    return j + "]";
}

// A file name as a link's relative address: every byte but the unreserved
// ones percent-encoded.
std::string endereco(const std::string& arquivo) {
    static const char* const hex = "0123456789ABCDEF";
    std::string e;
    // The cast keeps bytes from 0x80 up from being negative, which isalnum does not allow, and the
    // 0x80 test stops a locale from letting them through as letters. In UTF-8 "é.html" becomes
    // "%C3%A9.html".
    for (const char c : arquivo) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x80U && std::isalnum(b) != 0) || c == '-' || c == '.' || c == '_' || c == '~') {
            e += c;
        } else {
            e += '%';
            e += hex[b >> 4U];
            e += hex[b & 15U];
        }
    }
    return e;
}

// The scores' spread as bars, a band each, its count above it.
std::string histograma(const Figuras_Da_Turma& f) {
    // At least 1, so that a class without learners does not divide by zero below.
    const size_t maior = std::max<size_t>(1, *std::max_element(f.faixas.begin(), f.faixas.end()));
    std::string descricao;
    std::string barras;
    for (size_t i = 0; i < FAIXAS; ++i) {
        const std::string faixa =
            i + 1 == FAIXAS ? "100" : std::to_string(i * 10) + "-" + std::to_string(i * 10 + 9);
        descricao += (i == 0 ? "" : "; ") + trf("{1}: {2}", {faixa, std::to_string(f.faixas[i])});
        // The fullest band is 140 units high and the bars stand on y = 160. With maior at 4, a
        // count of 3 gives 105, so the bar starts at y = 55 and its count is written at 49.
        // Columns are 40 wide: for i = 3 the bar begins at x = 124 and its labels centre on 140.
        // The drawing's width of 440 holds eleven columns, so it has to change if FAIXAS grows
        // past that.
        const size_t altura = f.faixas[i] * 140 / maior;
        const std::string x = std::to_string(i * 40 + 4);
        barras += "<rect x=\"" + x + "\" y=\"" + std::to_string(160 - altura) + "\" width=\"32\" height=\"" +
                  std::to_string(altura) + "\" fill=\"#1f5fa8\"/><text x=\"" + std::to_string(i * 40 + 20) +
                  "\" y=\"" + std::to_string(154 - altura) + "\" text-anchor=\"middle\">" +
                  std::to_string(f.faixas[i]) + "</text><text x=\"" + std::to_string(i * 40 + 20) +
                  "\" y=\"180\" text-anchor=\"middle\">" +
                  (i + 1 == FAIXAS ? "100" : std::to_string(i * 10)) + "</text>";
    }
    return "<svg viewBox=\"0 0 440 190\" role=\"img\" aria-labelledby=\"histograma\" class=\"grafico\">"
           "<title id=\"histograma\">" +
           texto_Xml(trf("Learners per score band: {1}", {descricao})) + "</title>" + barras +
           "<line x1=\"0\" y1=\"160\" x2=\"440\" y2=\"160\" stroke=\"#1a1a1a\"/></svg>\n";
}

std::string barra(size_t passaram, size_t de) {
    // Rounded down, so 2 of 3 gives 66 and a bar is full only when every learner counted has
    // passed. A check with de at 0 gets an empty bar instead of a division by zero.
    const size_t largura = de == 0 ? 0 : passaram * 100 / de;
    return "<svg viewBox=\"0 0 100 10\" preserveAspectRatio=\"none\" aria-hidden=\"true\" class=\"barra\">"
           "<rect width=\"100\" height=\"10\" fill=\"#e4e4e4\"/><rect width=\"" +
           std::to_string(largura) + "\" height=\"10\" fill=\"#1f5fa8\"/></svg>";
}

std::string secao_Verificacoes(const Figuras_Da_Turma& f) {
    std::string h =
        "<h2>" + texto_Xml(tr("How often each check passes")) + "</h2>\n<table>\n<tr><th scope=\"col\">" +
        texto_Xml(tr("check")) + "</th><th scope=\"col\">" + texto_Xml(tr("passed")) +
        "</th><th scope=\"col\"><span class=\"oculto\">" + texto_Xml(tr("as a bar")) + "</span></th></tr>\n";
    for (const Taxa_De_Aprovacao& t : f.taxas) {
        h += "<tr><th scope=\"row\">" + texto_Xml(t.verificacao->id) + "</th><td>" +
             texto_Xml(trf("{1} of {2}", {std::to_string(t.passaram), std::to_string(t.de)})) + "</td><td>" +
             barra(t.passaram, t.de) + "</td></tr>\n";
    }
    return h + "</table>\n";
}

std::string secao_Falhas(const Figuras_Da_Turma& f) {
    std::string h = "<h2>" + texto_Xml(tr("Faults that recur")) + "</h2>\n";
    if (f.falhas.empty()) {
        return h + "<p>" + texto_Xml(tr("No check failed.")) + "</p>\n";
    }
    h += "<ul>\n";
    for (const Falha_Recorrente& falha : f.falhas) {
        const size_t n = falha.aprendizes.size();
        h += "<li>" +
             texto_Xml(n == 1 ? trf("1 learner: {1}", {falha.dica})
                              : trf("{1} learners: {2}", {std::to_string(n), falha.dica})) +
             "</li>\n";
    }
    return h + "</ul>\n";
}

std::string secao_Aprendizes(const Relatorio& r, const std::vector<std::string>& paginas) {
    std::string h = "<h2>" + texto_Xml(tr("Learners")) + "</h2>\n<table>\n<tr><th scope=\"col\">" +
                    texto_Xml(tr("learner")) + "</th><th scope=\"col\">" + texto_Xml(tr("score")) +
                    "</th><th scope=\"col\">" + texto_Xml(tr("failed checks")) + "</th></tr>\n";
    for (size_t i = 0; i < r.submissoes.size(); ++i) {
        const Relatorio_Submissao& s = r.submissoes[i];
        const std::string nome = texto_Xml(nome_Do_Aprendiz(s));
        // paginas may be shorter than the class, or empty when the page has no feedback beside it;
        // a missing or empty entry shows the name without a link.
        const std::string pagina = i < paginas.size() ? paginas[i] : "";
        std::string notas;
        for (const std::string& n : s.notas) {
            notas += "<br>" + texto_Xml(n);
        }
        h += "<tr><th scope=\"row\">" +
             (pagina.empty() ? nome : "<a href=\"" + endereco(pagina) + "\">" + nome + "</a>");
        h += notas + "</th><td>" + em_Numero(s.nota) + "</td><td>" + texto_Xml(falhadas(s)) + "</td></tr>\n";
    }
    // The paths that gave no learner, each with why.
    for (const Sem_Aprendiz& x : r.sem_Aprendiz) {
        h += "<tr><th scope=\"row\">" + texto_Xml(nome_Sem_Aprendiz(x)) + "</th><td>-</td><td>" +
             texto_Xml(trf("not checked: {1}", {x.motivo})) + "</td></tr>\n";
    }
    return h + "</table>\n";
}

std::string secao_Grupos(const Relatorio& r, const Figuras_Da_Turma& f) {
    std::string h = "<h2>" + texto_Xml(tr("Modules that read alike")) + "</h2>\n";
    // Not having compared is told apart from having found nothing, which has its own sentence
    // further down.
    if (!r.comparadas) {
        return h + "<p>" + texto_Xml(tr("The modules were not compared.")) + "</p>\n";
    }
    for (const auto& [i, porque] : r.fora_Da_Comparacao) {
        h += "<p>" +
             texto_Xml(
                 trf("Left out of the comparison: {1} ({2})", {nome_Do_Aprendiz(r.submissoes[i]), porque})) +
             "</p>\n";
    }
    // Only p.a names a learner here; p.b merely repeats it.
    for (const Par_Semelhante& p : r.da_Referencia) {
        h += "<p>" +
             texto_Xml(trf("{1} % alike the project's own module: {2}",
                           {std::to_string(p.quanto), nome_Do_Aprendiz(r.submissoes[p.a])})) +
             "</p>\n";
    }
    // Tested after the two lists above, so modules left out or like the reference are shown even
    // when no group exists.
    if (f.grupos.empty()) {
        return h + "<p>" + texto_Xml(tr("No two modules read alike.")) + "</p>\n";
    }
    h += "<p>" +
         texto_Xml(
             tr("Each line is a group of near-copies: a prompt to read them side by side, not a verdict.")) +
         "</p>\n<ul>\n";
    for (const std::vector<size_t>& g : f.grupos) {
        std::string nomes;
        for (const size_t i : g) {
            // The names are joined as they are and escaped once, as a whole, when the item is
            // written.
            nomes += (nomes.empty() ? "" : ", ") + nome_Do_Aprendiz(r.submissoes[i]);
        }
        h += "<li>" + texto_Xml(nomes) + "</li>\n";
    }
    return h + "</ul>\n";
}

// Follows ESTILO_HTML in the page's style element, so these rules win over equally specific ones
// there. "oculto" shrinks its text to a clipped pixel instead of using display:none, which would
// also hide the bar column's heading from screen readers.
const char* const ESTILO_TURMA =
    "table{border-collapse:collapse;width:100%;margin:0 0 1rem}"
    "th,td{text-align:left;padding:.25rem .5rem .25rem 0;border-bottom:1px solid "
    "#d0d0d0;vertical-align:middle;"
    "overflow-wrap:anywhere}"
    ".grafico{width:100%;max-width:40rem;font:12px system-ui,sans-serif;fill:#1a1a1a}"
    ".barra{width:100%;min-width:4rem;height:.75rem}"
    ".oculto{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0)}";

} // namespace

Figuras_Da_Turma figuras_Da_Turma(const Relatorio& r) {
    Figuras_Da_Turma f;
    std::map<std::string, Taxa_De_Aprovacao> taxas;
    std::map<std::string, std::set<size_t>> por_Dica;
    for (size_t i = 0; i < r.submissoes.size(); ++i) {
        const Relatorio_Submissao& s = r.submissoes[i];
        // Bands are ten points wide: 87.5 falls in band 8. A negative score counts as 0, because
        // converting a negative quotient to size_t is undefined, and a score past the last band is
        // counted in the last.
        ++f.faixas[std::min(FAIXAS - 1, static_cast<size_t>(std::max(0.0, s.nota) / 10))];
        for (const Avaliacao& v : s.avaliacoes) {
            Taxa_De_Aprovacao& t = taxas[v.verificacao->id];
            t.verificacao = v.verificacao;
            // de counts every evaluation of the check whatever its verdict, so one that neither
            // passed nor failed still lowers the rate.
            ++t.de;
            t.passaram += v.veredito == Veredito::Passou ? 1 : 0;
            const std::string d = v.veredito == Veredito::Falhou ? dica(v) : "";
            if (!d.empty()) {
                // A set, so a learner whose checks fail twice with the same hint counts once for
                // it.
                por_Dica[d].insert(i);
            }
        }
    }
    // taxas is sorted by id; walking verificacoes() puts the rates in that list's order instead,
    // and checks that no submission was evaluated on are left out.
    for (const Verificacao& v : verificacoes()) {
        const auto t = taxas.find(v.id);
        if (t != taxas.end()) {
            f.taxas.push_back(t->second);
        }
    }
    for (const auto& [d, aprendizes] : por_Dica) {
        f.falhas.push_back({d, std::vector<size_t>(aprendizes.begin(), aprendizes.end())});
    }
    // por_Dica is sorted by hint, so faults shared by equally many learners stay in the hints'
    // order.
    std::stable_sort(f.falhas.begin(), f.falhas.end(),
                     [](const Falha_Recorrente& x, const Falha_Recorrente& y) {
                         return x.aprendizes.size() > y.aprendizes.size();
                     });
    f.grupos = grupos(r);
    return f;
}

std::string turma_Em_Json(const Relatorio& r) {
    const Figuras_Da_Turma f = figuras_Da_Turma(r);
    std::string j = "{\"learners\": " + std::to_string(r.submissoes.size()) + ", \"histogram\": [";
    for (size_t i = 0; i < FAIXAS; ++i) {
        j += (i == 0 ? "" : ", ") + std::to_string(f.faixas[i]);
    }
    j += "],\n    \"checks\": [";
    for (size_t i = 0; i < f.taxas.size(); ++i) {
        const Taxa_De_Aprovacao& t = f.taxas[i];
        j += std::string(i == 0 ? "" : ", ") + "{\"id\": " + texto_Json(t.verificacao->id) +
             ", \"passed\": " + std::to_string(t.passaram) + ", \"of\": " + std::to_string(t.de) + "}";
    }
    j += "],\n    \"faults\": [";
    for (size_t i = 0; i < f.falhas.size(); ++i) {
        j += std::string(i == 0 ? "" : ",") + "\n      {\"hint\": " + texto_Json(f.falhas[i].dica) +
             ", \"learners\": " + nomes_Json(r, f.falhas[i].aprendizes) + "}";
    }
    j += "],\n    \"groups\": ";
    // null says that the modules were not compared, while an empty list says that they were and no
    // group was found. This return closes the object itself.
    if (!r.comparadas) {
        return j + "null}";
    }
    j += "[";
    for (size_t i = 0; i < f.grupos.size(); ++i) {
        j += (i == 0 ? "" : ", ") + nomes_Json(r, f.grupos[i]);
    }
    return j + "]}";
}

std::string turma_Em_Html(const Relatorio& r, const std::vector<std::string>& paginas) {
    const Figuras_Da_Turma f = figuras_Da_Turma(r);
    // Counts the learners for whom passou holds; the sentence under the title sets this against
    // the size of the class.
    const auto todas = static_cast<size_t>(std::count_if(r.submissoes.begin(), r.submissoes.end(), passou));
    const std::string titulo = trf("The class: {1} learners", {std::to_string(r.submissoes.size())});
    // The language code goes through tr like the other texts, so a translation can supply its own
    // for the lang attribute.
    return std::string("<!DOCTYPE html>\n<html lang=\"") + tr("en") +
           "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           texto_Xml(titulo) + "</title>\n<style>" + ESTILO_HTML + ESTILO_TURMA +
           "</style>\n</head>\n<body>\n<main>\n<h1>" + texto_Xml(titulo) + "</h1>\n<p class=\"nota\">" +
           texto_Xml(trf("{1} of {2} learners pass every check",
                         {std::to_string(todas), std::to_string(r.submissoes.size())})) +
           "</p>\n<h2>" + texto_Xml(tr("Scores")) + "</h2>\n" + histograma(f) + secao_Verificacoes(f) +
           secao_Falhas(f) + secao_Aprendizes(r, paginas) + secao_Grupos(r, f) + "<footer>" +
           texto_Xml(trf("Checked by deque-check {1}.", {r.versao})) +
           "</footer>\n</main>\n</body>\n</html>\n";
}
