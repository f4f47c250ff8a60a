#include "gradescope.h"

std::string em_Gradescope(const Relatorio_Submissao& s) {
    std::string j = "{\n  \"score\": " + em_Numero(s.nota) + ",\n  \"tests\": [";
    for (size_t i = 0; i < s.avaliacoes.size(); ++i) {
        const Avaliacao& v = s.avaliacoes[i];
        j += std::string(i == 0 ? "" : ",") +
             "\n    {\"name\": " + texto_Json(std::string(v.verificacao->id) + ": " + v.verificacao->titulo) +
             ", \"score\": " + em_Numero(v.pontos) + ", \"max_score\": " + em_Numero(v.maximo) +
             ", \"status\": \"" + (v.veredito == Veredito::Passou ? "passed" : "failed") +
             "\", \"output\": " + texto_Json(falhas_Em_Texto(v)) + ", \"visibility\": \"visible\"}";
    }
    return j + "\n  ]\n}\n";
}
