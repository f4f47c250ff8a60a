#include "saidas.h"
#include "arquivos.h"
#include "erros.h"
#include "gradescope.h"
#include "planilha.h"
#include "retorno.h"
#include "traducao.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

void escreve_Relatorio(const Opcoes& o, const Relatorio& r) {
    const std::string texto = o.json ? em_Json(r) : em_Texto(r);
    if (std::fputs(texto.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        erro_Fatal(trf("cannot write the report: {1}", {std::strerror(errno)}));
    }
    if (!o.junit.empty() && !grava(o.junit, em_Junit(r))) {
        erro_Fatal(trf("cannot write {1}", {o.junit}));
    }
}

void escreve_Para_A_Turma(const Opcoes& o, const Relatorio& r, const std::vector<std::string>& sujos) {
    if (!o.csv.empty() &&
        !grava(o.csv, o.csv_Para.empty() ? em_Csv(r) : em_Csv(r, dialeto_Para(o.csv_Para)))) {
        erro_Fatal(trf("cannot write {1}: {2}", {o.csv, std::strerror(errno)}));
    }
    if (!o.retorno.empty()) {
        std::string erro;
        if (!grava_Retornos(r, o.retorno, sujos, erro)) {
            erro_Fatal(erro);
        }
    }
    if (o.gradescope.empty()) {
        return;
    }
    if (r.submissoes.size() == 1) {
        if (!grava(o.gradescope, em_Gradescope(para_O_Aprendiz(r.submissoes[0], sujos)))) {
            erro_Fatal(trf("cannot write {1}: {2}", {o.gradescope, std::strerror(errno)}));
        }
        return;
    }
    if (mkdir(o.gradescope.c_str(), 0755) != 0 && errno != EEXIST) {
        erro_Fatal(trf("cannot make {1}: {2}", {o.gradescope, std::strerror(errno)}));
    }
    const std::vector<std::string> nomes = nomes_De_Arquivo(r);
    for (size_t i = 0; i < r.submissoes.size(); ++i) {
        const std::string caminho = o.gradescope + "/" + nomes[i] + ".json";
        if (!grava(caminho, em_Gradescope(para_O_Aprendiz(r.submissoes[i], sujos)))) {
            erro_Fatal(trf("cannot write {1}: {2}", {caminho, std::strerror(errno)}));
        }
    }
}
