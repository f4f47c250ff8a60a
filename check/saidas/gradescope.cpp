/*
 * Turns one scored submission into Gradescope's results.json. resumo builds the Markdown summary
 * from the checks that did not pass, and em_Gradescope sets it above a list with a test for each
 * check. Points and nota are read as they stand, so pontua must have run on s first.
 */
#include "gradescope.h"
#include "traducao.h"

#include <algorithm>

namespace {

// Text set in Markdown as it reads, whatever a learner's module printed.
std::string escapa_Md(const std::string& s) {
    std::string e;
    for (const char c : s) {
        // The backslash is in the set too, so one in the text stays a backslash instead of
        // escaping what follows.
        if (std::string("\\`*_{}[]()<>#+-!|&~").find(c) != std::string::npos) {
            e += '\\';
        }
        e += c;
    }
    return e;
}

// The summary Gradescope shows above the tests: the score, then each check
// that did not pass in a line.
std::string resumo(const Relatorio_Submissao& s) {
    std::string md = "**" + trf("Score: {1} of 100", {em_Numero(s.nota)}) + "**\n\n";
    size_t falhas = 0;
    for (const Avaliacao& v : s.avaliacoes) {
        if (v.veredito != Veredito::Passou) {
            // Its first failure's lines, what was expected and what came.
            const std::string texto = falhas_Em_Texto(v);
            // Cuts before the second line break. Where there is none, npos + 1 wraps to 0, the
            // search gives npos again and substr keeps the whole text, as for a skip's one-line
            // reason.
            const size_t fim = texto.find('\n', texto.find('\n') + 1);
            std::string linhas = texto.substr(0, fim);
            std::replace(linhas.begin(), linhas.end(), '\n', ' ');
            md += "- **" + escapa_Md(v.verificacao->id) + "** (" + escapa_Md(v.verificacao->titulo) +
                  "): " + escapa_Md(linhas) + "\n";
            ++falhas;
        }
    }
    return md + (falhas == 0 ? tr("Every check passed.") + std::string("\n") : "");
}

} // namespace

std::string em_Gradescope(const Relatorio_Submissao& s, const std::vector<std::string>& ocultas) {
    std::string j = "{\n  \"score\": " + em_Numero(s.nota) + ",\n  \"output\": " + texto_Json(resumo(s)) +
                    ",\n  \"output_format\": \"md\",\n  \"tests\": [";
    for (size_t i = 0; i < s.avaliacoes.size(); ++i) {
        const Avaliacao& v = s.avaliacoes[i];
        const bool oculta = std::find(ocultas.begin(), ocultas.end(), v.verificacao->id) != ocultas.end();
        j += std::string(i == 0 ? "" : ",") +
             "\n    {\"name\": " + texto_Json(std::string(v.verificacao->id) + ": " + v.verificacao->titulo) +
             ", \"score\": " + em_Numero(v.pontos) + ", \"max_score\": " + em_Numero(v.maximo) +
             ", \"status\": \"" + (v.veredito == Veredito::Passou ? "passed" : "failed") +
             "\", \"output\": " + texto_Json(falhas_Em_Texto(v)) + ", \"output_format\": \"text\"" +
             ", \"visibility\": \"" + (oculta ? "after_due_date" : "visible") + "\"}";
    }
    return j + "\n  ]\n}\n";
}
