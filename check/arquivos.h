// Files: a submission's, which may hold anything, and deque-check's own;
// and the paths that name them.
//
// A submission's file is read as a regular file only, found without
// following a symbolic link, at most MAXIMO_FONTE bytes, so that no device
// or endless file keeps the read going (aprendizes.cpp walks its folders).
#ifndef ARQUIVOS_H
#define ARQUIVOS_H

#include <optional>
#include <string>
#include <sys/types.h>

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
// The same, for a file named inside the folder open as pasta: what a walk
// found there is what is read, however the path above it changes.
Fonte le_Fonte_Em(int pasta, const std::string& nome, bool segue_Link);

// Whether a path names a directory or a file, following a link: for the
// paths given on the command line.
bool e_Pasta(const std::string& caminho);
bool existe(const std::string& caminho);

// "C" or "C++" for a module's file, by its extension in any case, or empty
// for anything else.
std::string linguagem(const std::string& caminho);
// Whether a file's extension is a header's (.h, .hpp, ..., in any case).
bool e_Cabecalho(const std::string& caminho);

std::string base(const std::string& caminho);
// The folder a path is in: "." for a bare name, "/" for one at the root.
std::string pasta_De(const std::string& caminho);
// A text's first line, cut at 200 bytes: what a message quotes of another
// program's words.
std::string primeira_Linha(const std::string& texto);
// The path of a name inside a folder.
std::string dentro_De(const std::string& pasta, const std::string& nome);
// A path with every link resolved, or as given where it cannot be.
std::string real(const std::string& caminho);
std::string minusculas(std::string s);
// This program's own file, or "" where the system does not say.
std::string programa_Proprio();

// deque-check's own files.
std::optional<std::string> le(const std::string& caminho);
bool grava(const std::string& caminho, const std::string& texto, mode_t modo = 0644);
// A directory and everything in it, without following a link.
void apaga_Tudo(const std::string& caminho);

#endif // ARQUIVOS_H
