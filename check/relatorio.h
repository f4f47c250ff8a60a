// The results of deque-check and the three forms it gives them in: a report
// for people, JSON (deque-check.schema.json) and JUnit XML (junit.xsd).
#ifndef RELATORIO_H
#define RELATORIO_H

#include <string>
#include <vector>

struct Verificacao {
    const char* id;
    const char* titulo;
    const char* dica;
};

enum class Veredito { Passou, Falhou, Pulou };

// What the contract says and what the module did.
struct Falha {
    std::string esperado;
    std::string obtido;
};

struct Resultado_Verificacao {
    const Verificacao* verificacao = nullptr;
    Veredito veredito = Veredito::Pulou;
    std::vector<Falha> falhas; // for a skipped check, obtido says why
};

struct Relatorio_Submissao {
    std::string arquivo;
    std::string linguagem; // "C" or "C++"
    std::string cabecalho; // which DequeEstatico.h it was built with
    std::vector<Resultado_Verificacao> resultados;
    double segundos = 0;
};

struct Relatorio {
    std::string versao;
    std::string isolamento;
    std::vector<Relatorio_Submissao> submissoes;
};

bool todas_Passaram(const Relatorio& r);

std::string em_Texto(const Relatorio& r);
std::string em_Json(const Relatorio& r);
std::string em_Junit(const Relatorio& r);

#endif // RELATORIO_H
