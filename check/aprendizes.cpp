#include "aprendizes.h"
#include "arquivos.h"
#include "erros.h"
#include "traducao.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A directory is walked without following links, to a bounded depth and
// number of entries, so that no loop of links or huge tree keeps the walk
// going.
constexpr int PROFUNDIDADE = 16;
constexpr size_t ENTRADAS = 100000;

// "turma/" and "ana" make "turma/ana", as "turma" and "ana" do.
std::string dentro(const std::string& pasta, const std::string& nome) {
    return !pasta.empty() && pasta.back() == '/' ? pasta + nome : pasta + "/" + nome;
}

int abre_Pasta(int em, const char* nome) {
    return openat(em, nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The folders a project is laid out in: a learner's, not a class's.
bool de_Projeto(const std::string& pasta) {
    static const std::set<std::string> nomes = {"src", "source", "sources", "include",
                                                "inc", "lib",    "test",    "tests"};
    return nomes.count(minusculas(pasta)) != 0;
}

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
    Achado do_Aprendiz(int fd, const std::string& nome, std::string& erro);
    // The learner nome's files: those at the top of pasta, read as l, and
    // every file under its project folders (src/, include/, tests/, ...).
    Achado do_Projeto(const std::string& nome, const std::string& pasta, Lida l, std::string& erro);
    void junta_Arvore(int fd, const std::string& pasta, const std::string& relativo, Achado& a, int nivel,
                      std::string& erro);

    std::set<std::pair<dev_t, ino_t>> vistos_; // the walk's: each entry taken once
    std::set<std::pair<dev_t, ino_t>> lidos_;  // the files read
    size_t entradas_ = 0;
};

Procura::Lida Procura::le_Pasta(int fd, const std::string& nome, std::string& erro) {
    Lida l;
    DIR* d = fdopendir(fd);
    if (d == nullptr) {
        close(fd);
        erro = nome + ": " + std::strerror(errno);
        return l;
    }
    l.fd = fcntl(dirfd(d), F_DUPFD_CLOEXEC, 0);
    std::vector<std::string> nomes;
    while (const dirent* e = readdir(d)) {
        if (++entradas_ > ENTRADAS) {
            erro = trf("{1}: more than {2} entries", {nome, std::to_string(ENTRADAS)});
            break;
        }
        const std::string n = e->d_name;
        if (n[0] != '.') {
            nomes.push_back(n);
        }
    }
    std::sort(nomes.begin(), nomes.end());
    for (const std::string& n : nomes) {
        // lstat: a link is neither followed nor taken.
        struct stat st {};
        if (!erro.empty() || fstatat(dirfd(d), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !vistos_.insert({st.st_dev, st.st_ino}).second) {
            continue;
        }
        const std::string caminho = dentro(nome, n);
        const bool fonte = !linguagem(n).empty();
        if (S_ISDIR(st.st_mode)) {
            l.pastas.emplace_back(n);
        } else if ((fonte || e_Cabecalho(n)) && !S_ISREG(st.st_mode)) {
            l.deixados.emplace_back(n, S_ISLNK(st.st_mode) ? tr("a symbolic link, which is not followed")
                                                           : tr("not a regular file"));
        } else if (fonte) {
            l.fontes.push_back(caminho);
        } else if (e_Cabecalho(n)) {
            l.cabecalhos.push_back(caminho);
        }
    }
    closedir(d);
    return l;
}

Achado Procura::do_Aprendiz(int fd, const std::string& nome, std::string& erro) {
    std::string pasta = nome;
    for (int nivel = 0;; ++nivel) {
        Lida l = le_Pasta(fd, pasta, erro);
        // A folder that only wraps another, as an archive's often does.
        fd = l.fontes.empty() && l.cabecalhos.empty() && l.pastas.size() == 1 && !de_Projeto(l.pastas[0]) &&
                     nivel < PROFUNDIDADE && erro.empty()
                 ? abre_Pasta(l.fd, l.pastas[0].c_str())
                 : -1;
        if (fd >= 0) {
            close(l.fd);
            pasta = dentro(pasta, l.pastas[0]);
            continue;
        }
        return do_Projeto(nome, pasta, std::move(l), erro);
    }
}

Achado Procura::do_Projeto(const std::string& nome, const std::string& pasta, Lida l, std::string& erro) {
    Achado a;
    a.nome = nome;
    a.fontes = std::move(l.fontes);
    a.cabecalhos = std::move(l.cabecalhos);
    a.deixados = std::move(l.deixados);
    for (const std::string& p : l.pastas) {
        const int s = de_Projeto(p) && erro.empty() ? abre_Pasta(l.fd, p.c_str()) : -1;
        if (s >= 0) {
            junta_Arvore(s, pasta, p, a, 1, erro);
        }
    }
    if (l.fd >= 0) {
        close(l.fd);
    }
    return a;
}

void Procura::junta_Arvore(int fd, const std::string& pasta, const std::string& relativo, Achado& a,
                           int nivel, std::string& erro) {
    Lida l = le_Pasta(fd, dentro(pasta, relativo), erro);
    a.fontes.insert(a.fontes.end(), l.fontes.begin(), l.fontes.end());
    a.cabecalhos.insert(a.cabecalhos.end(), l.cabecalhos.begin(), l.cabecalhos.end());
    for (auto& [n, porque] : l.deixados) {
        a.deixados.emplace_back(dentro(relativo, n), std::move(porque));
    }
    for (const std::string& p : l.pastas) {
        const int s = nivel < PROFUNDIDADE && erro.empty() ? abre_Pasta(l.fd, p.c_str()) : -1;
        if (s >= 0) {
            junta_Arvore(s, pasta, dentro(relativo, p), a, nivel + 1, erro);
        }
    }
    if (l.fd >= 0) {
        close(l.fd);
    }
}

std::vector<Achado> Procura::na_Pasta(const std::string& pasta, std::string& erro, bool& repetida) {
    std::vector<Achado> achados;
    repetida = false;
    const int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        erro = pasta + ": " + std::strerror(errno);
        if (fd >= 0) {
            close(fd);
        }
        return achados;
    }
    if (!vistos_.insert({st.st_dev, st.st_ino}).second) {
        close(fd);
        repetida = true;
        return achados;
    }
    Lida l = le_Pasta(fd, pasta, erro);
    // A learner's own folder, laid out as a project (src/, tests/, ...) or
    // with its sources at the top; else its folders are the learners.
    if (!l.fontes.empty() || std::any_of(l.pastas.begin(), l.pastas.end(), de_Projeto)) {
        achados.push_back(do_Projeto(pasta, pasta, std::move(l), erro));
        return achados;
    }
    for (size_t i = 0; i < l.pastas.size() && erro.empty(); ++i) {
        const int s = abre_Pasta(l.fd, l.pastas[i].c_str());
        if (s >= 0) {
            achados.push_back(do_Aprendiz(s, dentro(pasta, l.pastas[i]), erro));
        }
    }
    if (l.fd >= 0) {
        close(l.fd);
    }
    return achados;
}

Achado Procura::do_Arquivo(const std::string& arquivo, std::string& erro) {
    Achado a;
    a.nome = arquivo;
    a.fontes.push_back(arquivo);
    struct stat st {};
    if (stat(arquivo.c_str(), &st) == 0) {
        vistos_.insert({st.st_dev, st.st_ino});
    }
    const std::string pasta = pasta_De(arquivo);
    const int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // Only its headers: the folder's other sources are not this file's.
        std::set<std::pair<dev_t, ino_t>> antes = vistos_;
        Lida l = le_Pasta(fd, pasta, erro);
        a.cabecalhos = std::move(l.cabecalhos);
        vistos_ = std::move(antes);
        if (l.fd >= 0) {
            close(l.fd);
        }
    }
    return a;
}

bool Procura::primeira_Leitura(const Fonte& f) { return lidos_.insert({f.dispositivo, f.inode}).second; }

// A submission from what was found, its files read; none where each of
// its sources is already another's.
void junta_Achado(Procura& procura, Achado a, bool segue, std::vector<std::unique_ptr<Submissao>>& todas) {
    auto s = std::make_unique<Submissao>();
    s->arquivo = a.nome;
    s->deixados = std::move(a.deixados);
    auto le_Todos = [&](const std::vector<std::string>& caminhos, std::vector<Lido>& destino, bool fontes) {
        for (const std::string& caminho : caminhos) {
            const Fonte f = le_Fonte(caminho, segue && fontes);
            if (!f.erro.empty()) {
                if (s->erro_Leitura.empty()) {
                    s->erro_Leitura = trf("cannot read {1}: {2}", {caminho, f.erro});
                }
            } else if (procura.primeira_Leitura(f) || !fontes) {
                destino.push_back({caminho, f.texto});
            }
        }
    };
    le_Todos(a.fontes, s->fontes, true);
    le_Todos(a.cabecalhos, s->cabecalhos, false);
    // A file already in another submission is not this one's too.
    if (s->fontes.empty() && s->erro_Leitura.empty() && !a.fontes.empty()) {
        return;
    }
    s->ling = std::any_of(s->fontes.begin(), s->fontes.end(),
                          [](const Lido& f) { return linguagem(f.caminho) == "C++"; })
                  ? "C++"
                  : "C";
    s->indice = todas.size();
    todas.push_back(std::move(s));
}

} // namespace

std::vector<std::unique_ptr<Submissao>> submissoes(const Opcoes& o) {
    std::vector<std::unique_ptr<Submissao>> todas;
    Procura procura;
    for (const std::string& a : o.arquivos) {
        if (!existe(a)) {
            erro_Fatal(trf("{1}: no such file or directory", {a}));
        }
        std::string erro;
        if (e_Pasta(a)) {
            bool repetida = false;
            std::vector<Achado> achados = procura.na_Pasta(a, erro, repetida);
            if (!erro.empty()) {
                erro_Fatal(erro);
            }
            if (!repetida && std::all_of(achados.begin(), achados.end(),
                                         [](const Achado& x) { return x.fontes.empty(); })) {
                erro_Fatal(trf("{1}: no C or C++ source file in it", {a}));
            }
            for (Achado& achado : achados) {
                junta_Achado(procura, std::move(achado), false, todas);
            }
        } else if (linguagem(a).empty()) {
            erro_Fatal(trf("{1}: not a C or C++ source file (.c, .cpp, .cc, .cxx)", {a}));
        } else {
            junta_Achado(procura, procura.do_Arquivo(a, erro), true, todas);
        }
    }
    return todas;
}

std::string aprendiz_De(const std::string& arquivo) {
    std::string nome = base(arquivo);
    const std::string tronco = nome.substr(0, nome.rfind('.'));
    if (e_Pasta(arquivo)) {
        return nome;
    }
    return tronco == "DequeEstatico" && pasta_De(arquivo) != "/" ? base(pasta_De(arquivo)) : tronco;
}
