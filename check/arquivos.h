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
#include <set>
#include <string>
#include <sys/types.h>
#include <utility>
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

// What a submission is made of, as found: the name it is shown by (its
// folder, or the file given), its C and C++ sources and the headers beside
// them, each a path, and what in its folder was left out, and why.
struct Achado {
    std::string nome;
    std::vector<std::string> fontes;
    std::vector<std::string> cabecalhos;
    std::vector<std::pair<std::string, std::string>> deixados; // the file's name, why
};

// Finds submissions, each directory and file once over every path asked for.
// A directory with sources in it, or laid out as a project (a src/,
// include/ or tests/ folder in it), is one submission, with the files under
// its project folders; a directory of folders holds one per folder, a
// folder with no source but one other folder inside standing for what is
// inside it; a file is one, with the headers beside it.
class Procura {
public:
    // repetida: the directory was already taken (given twice, or inside
    // another one given), and holds nothing new.
    std::vector<Achado> na_Pasta(const std::string& pasta, std::string& erro, bool& repetida);
    Achado do_Arquivo(const std::string& arquivo, std::string& erro);
    // Whether the file is read for the first time in the run: a file that
    // two paths reach counts once, in the first submission that read it.
    bool primeira_Leitura(const Fonte& f);

private:
    // A folder's entries: its sources and headers by path, its folders by
    // name, to be opened from fd, the folder itself (the caller closes it).
    struct Lida {
        std::vector<std::string> fontes, cabecalhos, pastas;
        std::vector<std::pair<std::string, std::string>> deixados;
        int fd = -1;
    };
    Lida le_Pasta(int fd, const std::string& nome, std::string& erro);
    Achado do_Aluno(int fd, const std::string& nome, std::string& erro);
    // The learner nome's files: those at the top of pasta, read as l, and
    // every file under its project folders (src/, include/, tests/, ...).
    Achado do_Projeto(const std::string& nome, const std::string& pasta, Lida l, std::string& erro);
    void junta_Arvore(int fd, const std::string& pasta, const std::string& relativo, Achado& a, int nivel,
                      std::string& erro);

    std::set<std::pair<dev_t, ino_t>> vistos_; // the walk's: each entry taken once
    std::set<std::pair<dev_t, ino_t>> lidos_;  // the files read
    size_t entradas_ = 0;
};

// "C" or "C++" for a module's file, by its extension in any case, or empty
// for anything else.
std::string linguagem(const std::string& caminho);
// Whether a file's extension is a header's (.h, .hpp, ..., in any case).
bool e_Cabecalho(const std::string& caminho);

std::string base(const std::string& caminho);
// The folder a path is in: "." for a bare name, "/" for one at the root.
std::string pasta_De(const std::string& caminho);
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
