// The results of deque-check and the three forms it gives them in: a report
// for people, JSON (deque-check.schema.json) and JUnit XML (junit.xsd).
// Every text that came from a submission or a compiler is shown escaped
// where it would not print as itself, and cut where it is long, so that no
// submission can make a report say what it does not.
#ifndef RELATORIO_H
#define RELATORIO_H

#include "verificacoes.h"

#include <string>
#include <vector>

enum class Veredito { Passou, Falhou, Pulou };

struct Resultado_Verificacao {
    const Verificacao* verificacao = nullptr;
    Veredito veredito = Veredito::Pulou;
    std::vector<Falha> falhas; // for a skipped check, obtido says why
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
    std::vector<Resultado_Verificacao> resultados;
    double segundos = 0;
};

struct Relatorio {
    std::string versao;
    std::string isolamento;             // what the sandbox guarantees, in one line
    std::vector<std::string> garantias; // the same, as ids
    std::vector<Relatorio_Submissao> submissoes;
};

bool todas_Passaram(const Relatorio& r);

std::string em_Texto(const Relatorio& r);
std::string em_Json(const Relatorio& r);
std::string em_Junit(const Relatorio& r);

// Bytes as text that prints as itself: valid UTF-8 with no control,
// bidirectional or non-character code point, the rest as \xNN or \uNNNN;
// line ends kept only where linhas is true. Longer than maximo bytes, it is
// cut, saying how much was left out.
std::string limpo(const std::string& s, bool linhas = true, size_t maximo = 4000);

#endif // RELATORIO_H
