// The results of deque-check and the three forms it gives them in: a report
// for people, JSON (deque-check.schema.json) and JUnit XML (junit.xsd).
// Every text that came from a submission or a compiler is shown escaped
// where it would not print as itself, and cut where it is long, so that no
// submission can make a report say what it does not.
#ifndef RELATORIO_H
#define RELATORIO_H

#include "registro.h"

#include <string>
#include <utility>
#include <vector>

enum class Veredito { Passou, Falhou, Pulou };

// A verdict's word where a program reads it (the JSON, the gradebook, the
// feedback's styles), and its label where a person does.
const char* palavra(Veredito v);
const char* rotulo(Veredito v);

// A figure rounded to hundredths, as the score and the points are kept.
double centesimos(double x);
// A score or points as every report writes them: at most two decimals,
// with no trailing zeros ("92.5", "100").
std::string em_Numero(double pontos);

// A check's verdict on one module, with what it found and the points.
struct Avaliacao {
    const Verificacao* verificacao = nullptr;
    Veredito veredito = Veredito::Pulou;
    std::vector<Falha> falhas; // for a skipped check, obtido says why
    double maximo = 0;         // the points it is worth in the score out of 100 (nota.h)
    double pontos = 0;         // maximo when it passed, else 0
    std::string reproducao;    // a failed check's calls as a C program (reproducao.h), if any
    // The same calls as a link into the web page (anel.h), or why they
    // cannot be one; both empty where the check has no such calls.
    std::string no_Anel;
    std::string sem_Anel;
};

// A file of a submission left out of its module, and why ("defines main").
struct Ignorado {
    std::string arquivo;
    std::string motivo;
};

struct Relatorio_Submissao {
    std::string arquivo;             // the learner's folder, or the file given
    std::string linguagem;           // "C" or "C++"
    std::string cabecalho;           // which DequeEstatico.h it was built with
    std::vector<std::string> fontes; // its sources, by their names inside it
    std::vector<Ignorado> ignorados;
    std::vector<Avaliacao> avaliacoes;
    double segundos = 0;
    std::string aprendiz; // the learner's name, as the class's folder gives it
    // What the reports say of the name: that it was changed, or that
    // another learner's was, so that the two are told apart.
    std::vector<std::string> notas;
    double nota = 0; // out of 100, to two decimals (nota.h)
};

// Two learners whose modules read alike once comments, layout and names are
// set aside (semelhanca.h): a prompt to read them side by side.
struct Par_Semelhante {
    size_t a = 0; // indices into Relatorio::submissoes
    size_t b = 0;
    int quanto = 0; // per cent of the one found in the other, the larger way round
};

// A path given, or an entry of a class's folder, that yields no learner,
// and why: every report has a row for it.
struct Sem_Aprendiz {
    std::string caminho;
    std::string motivo;
};

struct Relatorio {
    std::string versao;
    std::string isolamento;             // what the sandbox guarantees, in one line
    std::vector<std::string> garantias; // the same, as ids
    std::vector<Relatorio_Submissao> submissoes;
    std::vector<Sem_Aprendiz> sem_Aprendiz;
    bool comparadas = false; // whether the submissions were compared with each other
    std::vector<Par_Semelhante> semelhantes;
    // The learners whose modules read like the project's own (a is the
    // learner, b unused), and those left out of the comparison, with why.
    std::vector<Par_Semelhante> da_Referencia;
    std::vector<std::pair<size_t, std::string>> fora_Da_Comparacao;
};

// Whether no check of s failed, as "pass every check" counts a learner, and
// the ids of those that did, separated by spaces ("-" when none).
bool passou(const Relatorio_Submissao& s);
std::string falhadas(const Relatorio_Submissao& s);
bool todas_Passaram(const Relatorio& r);

std::string em_Texto(const Relatorio& r);
std::string em_Json(const Relatorio& r);
std::string em_Junit(const Relatorio& r);

// Bytes as text that prints as itself: valid UTF-8 with no control,
// bidirectional or non-character code point, the rest as \xNN or \uNNNN;
// line ends kept only where linhas is true. Longer than maximo bytes, it is
// cut, saying how much was left out.
std::string limpo(const std::string& s, bool linhas = true, size_t maximo = 4000);

// A text as a JSON string, escaped by limpo.
std::string texto_Json(const std::string& s);

// A text as XML or HTML, escaped by limpo and cut at maximo bytes: its line
// ends as character references, which a <pre> shows as line ends.
std::string texto_Xml(const std::string& s, size_t maximo = 4000);

// A check's failures ("expected: ...", "got: ..." and the hint), or why it
// was skipped, as the reports that hold them in one text give them.
std::string falhas_Em_Texto(const Avaliacao& v);

// The file name of a check's program that repeats its calls.
std::string nome_Da_Reproducao(const Avaliacao& v);

// A failed check's hint: the first fault's own where it names one, else the
// check's.
std::string dica(const Avaliacao& v);

// The learner's name and the module's path, as the reports show them.
std::string nome_Do_Aprendiz(const Relatorio_Submissao& s);
std::string nome_Do_Arquivo(const Relatorio_Submissao& s);
// The path that yields no learner, as the reports show it.
std::string nome_Sem_Aprendiz(const Sem_Aprendiz& x);

#endif // RELATORIO_H
