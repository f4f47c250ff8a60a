// Starts a program the way a user's shell would, with its standard streams
// connected as a test asks, and collects what it wrote.
#ifndef PROCESSO_H
#define PROCESSO_H

#include <string>
#include <vector>

// Standard input of the child.
enum class Entrada {
    Nula,    // the null device
    Fechada, // no descriptor at all
    Aberta,  // a pipe that stays open and is never written to
};

struct Execucao {
    bool saiu = false;    // ended by returning from main or calling exit
    int codigo = -1;      // its exit status, when it did
    bool expirou = false; // still running when the time ran out, then killed
    std::string saida;    // standard output, unless it went to a file
    std::string erros;    // standard error
};

// Standard output of the child: a pipe that the test reads, unless a file
// to open or a descriptor to hand over is named.
struct Saida {
    const char* arquivo = nullptr;
    int descritor = -1;
};

// Runs comando (the program, after an emulator if any, then its arguments).
// A child still running after the given time is killed.
Execucao executa(const std::vector<std::string>& comando, Entrada entrada, Saida saida = {},
                 int segundos = 20);

std::string le_Arquivo(const std::string& caminho);

// The golden transcript, with the "\n" line ends the program writes.
std::string transcricao();

// Text as the host's text stream writes it, which ends every line its own
// way (CRLF on Windows).
std::string como_Texto(std::string texto);

#ifndef _WIN32
// An argument vector for exec: pointers into partes, which must outlive
// it, ended by a null pointer.
std::vector<char*> argv_De(std::vector<std::string>& partes);
#endif

#endif // PROCESSO_H
