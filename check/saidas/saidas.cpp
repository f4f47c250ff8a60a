/*
 * Writes a run's results wherever the options ask for them, and hands the first failure to
 * erro_Fatal, so that later outputs are not attempted. escreve_Relatorio sends the report to
 * standard output and then writes the JUnit file. escreve_Para_A_Turma works through the teacher's
 * files in a fixed order: the table, the feedback, the reproductions, the class's page and last
 * Gradescope's results. The feedback links and a class's Gradescope files both take their names
 * from nomes_De_Arquivo, which keeps them in step with each other.
 */
#include "saidas.h"
#include "arquivos.h"
#include "erros.h"
#include "gradescope.h"
#include "planilha.h"
#include "retorno.h"
#include "traducao.h"
#include "turma.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

void escreve_Relatorio(const Opcoes& o, const Relatorio& r) {
    const std::string texto = o.json ? em_Json(r) : em_Texto(r);
    // stdout may be buffered, so a full disk can show up only when fflush pushes the text out;
    // both results have to be tested.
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
        if (!grava_Retornos(r, o.retorno, sujos, pagina_Do_Anel(o.pagina), erro)) {
            erro_Fatal(erro);
        }
    }
    if (!o.reproducoes.empty()) {
        std::string erro;
        if (!grava_Reproducoes(r, o.reproducoes, sujos, erro)) {
            erro_Fatal(erro);
        }
    }
    if (!o.turma.empty() || !o.retorno.empty()) {
        // The class's page links each learner's feedback page where there
        // is one beside it.
        std::vector<std::string> paginas = nomes_De_Arquivo(r);
        for (std::string& p : paginas) {
            if (o.retorno.empty()) {
                p.clear();
            } else {
                p += ".html";
            }
        }
        const std::string indice = o.retorno.empty() ? "" : o.retorno + "/index.html";
        // Only the index has the feedback pages beside it, so only it is given paginas; the page
        // at o.turma gets an empty list and shows plain names. If o.turma is spelled exactly as
        // the index, the comparison holds both times and the links are kept.
        for (const std::string& caminho : {o.turma, indice}) {
            if (!caminho.empty() &&
                !grava(caminho, turma_Em_Html(r, caminho == indice ? paginas : std::vector<std::string>{}))) {
                erro_Fatal(trf("cannot write {1}: {2}", {caminho, std::strerror(errno)}));
            }
        }
    }
    if (o.gradescope.empty()) {
        return;
    }
    // One learner's results go to the file named, unless it names a
    // directory; a class's, a file each in that directory.
    if (r.submissoes.size() == 1 && !e_Pasta(o.gradescope)) {
        if (!grava(o.gradescope, em_Gradescope(para_O_Aprendiz(r.submissoes[0], sujos), o.ocultas))) {
            erro_Fatal(trf("cannot write {1}: {2}", {o.gradescope, std::strerror(errno)}));
        }
        return;
    }
    // A folder that already exists is accepted, so a second run can write into the same one.
    // nomes[i] below belongs to submissoes[i].
    if (mkdir(o.gradescope.c_str(), 0755) != 0 && errno != EEXIST) {
        erro_Fatal(trf("cannot make {1}: {2}", {o.gradescope, std::strerror(errno)}));
    }
    const std::vector<std::string> nomes = nomes_De_Arquivo(r);
    for (size_t i = 0; i < r.submissoes.size(); ++i) {
        const std::string caminho = o.gradescope + "/" + nomes[i] + ".json";
        if (!grava(caminho, em_Gradescope(para_O_Aprendiz(r.submissoes[i], sujos), o.ocultas))) {
            erro_Fatal(trf("cannot write {1}: {2}", {caminho, std::strerror(errno)}));
        }
    }
}
