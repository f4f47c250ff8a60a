// Files: a submission's, which may hold anything, and deque-check's own.
//
// A submission is read as regular files only, each found without following
// a symbolic link and read once, at most MAXIMO_FONTE bytes; a directory is
// walked without following links, to a bounded depth and number of
// entries, so that no loop of links, device or endless file keeps the walk
// or the read going.
#ifndef ARQUIVOS_H
#define ARQUIVOS_H

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

constexpr size_t MAXIMO_FONTE = 1U << 20U;

struct Fonte {
    std::string texto;
    std::string erro; // why it could not be read; empty when it was
    bool existe = true;
    dev_t dispositivo = 0;
    ino_t inode = 0;
};

// The file as the submission has it. segue_Link: a path given on the
// command line may be a link, which its user chose; nothing found inside a
// submission may.
Fonte le_Fonte(const std::string& caminho, bool segue_Link);

// Whether a path names a directory or a file, following a link: for the
// paths given on the command line.
bool e_Pasta(const std::string& caminho);
bool existe(const std::string& caminho);

// Every C or C++ file under pasta except main.*, in order, with the error
// that stopped the walk, if one did.
std::vector<std::string> procura_Modulos(const std::string& pasta, std::string& erro);

// "C" or "C++" for a module's file, or empty for anything else.
std::string linguagem(const std::string& caminho);

std::string base(const std::string& caminho);
std::string pasta_De(const std::string& caminho);

// deque-check's own files.
std::optional<std::string> le(const std::string& caminho);
bool grava(const std::string& caminho, const std::string& texto, mode_t modo = 0644);
// A directory and everything in it, without following a link.
void apaga_Tudo(const std::string& caminho);

#endif // ARQUIVOS_H
