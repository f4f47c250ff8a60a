#include "arquivos.h"
#include "traducao.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int PROFUNDIDADE = 16;
constexpr size_t ENTRADAS = 100000;

std::string extensao(const std::string& caminho) {
    const std::string nome = base(caminho);
    const size_t ponto = nome.find_last_of('.');
    return ponto == std::string::npos ? "" : nome.substr(ponto);
}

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

bool tem_Pasta_De_Projeto(const std::vector<std::string>& pastas) {
    return std::any_of(pastas.begin(), pastas.end(), de_Projeto);
}

} // namespace

std::string base(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

std::string minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string programa_Proprio() {
    char caminho[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", caminho, sizeof caminho - 1);
    return n > 0 ? std::string(caminho, static_cast<size_t>(n)) : "";
}

std::string real(const std::string& caminho) {
    char r[PATH_MAX];
    return realpath(caminho.c_str(), r) != nullptr ? r : caminho;
}

std::string pasta_De(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? "." : caminho.substr(0, barra == 0 ? 1 : barra);
}

std::string linguagem(const std::string& caminho) {
    const std::string e = minusculas(extensao(caminho));
    if (e == ".c") {
        return "C";
    }
    if (e == ".cpp" || e == ".cc" || e == ".cxx" || e == ".c++" || e == ".cp") {
        return "C++";
    }
    return {};
}

bool e_Cabecalho(const std::string& caminho) {
    const std::string e = minusculas(extensao(caminho));
    return e == ".h" || e == ".hh" || e == ".hpp" || e == ".hxx" || e == ".h++";
}

bool e_Pasta(const std::string& caminho) {
    struct stat st {};
    return stat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool existe(const std::string& caminho) {
    struct stat st {};
    return stat(caminho.c_str(), &st) == 0;
}

Fonte le_Fonte(const std::string& caminho, bool segue_Link) {
    Fonte f;
    // Non-blocking, so that a FIFO does not wait for a writer; no
    // controlling terminal taken from a device.
    const int fd =
        open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (segue_Link ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        f.existe = errno != ENOENT;
        f.erro = errno == ELOOP ? tr("a symbolic link, which is not followed") : std::strerror(errno);
        return f;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        f.erro = tr("not a regular file");
    } else if (static_cast<unsigned long long>(st.st_size) > MAXIMO_FONTE) {
        f.erro = trf("larger than {1} KiB", {std::to_string(MAXIMO_FONTE >> 10U)});
    } else {
        f.dispositivo = st.st_dev;
        f.inode = st.st_ino;
        // What the file holds now, however its size changes meanwhile.
        char bloco[65536];
        for (ssize_t n; (n = read(fd, bloco, sizeof bloco)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                f.erro = std::strerror(errno);
                break;
            }
            f.texto.append(bloco, static_cast<size_t>(n));
            if (f.texto.size() > MAXIMO_FONTE) {
                f.erro = trf("larger than {1} KiB", {std::to_string(MAXIMO_FONTE >> 10U)});
                break;
            }
        }
    }
    close(fd);
    if (!f.erro.empty()) {
        f.texto.clear();
    }
    return f;
}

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

Achado Procura::do_Aluno(int fd, const std::string& nome, std::string& erro) {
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
    if (!l.fontes.empty() || tem_Pasta_De_Projeto(l.pastas)) {
        achados.push_back(do_Projeto(pasta, pasta, std::move(l), erro));
        return achados;
    }
    for (size_t i = 0; i < l.pastas.size() && erro.empty(); ++i) {
        const int s = abre_Pasta(l.fd, l.pastas[i].c_str());
        if (s >= 0) {
            achados.push_back(do_Aluno(s, dentro(pasta, l.pastas[i]), erro));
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

std::optional<std::string> le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    if (!f.is_open() || f.bad()) {
        return std::nullopt;
    }
    return s.str();
}

bool grava(const std::string& caminho, const std::string& texto, mode_t modo) {
    const int fd = open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, modo);
    if (fd < 0) {
        return false;
    }
    size_t feito = 0;
    while (feito < texto.size()) {
        const ssize_t n = write(fd, texto.data() + feito, texto.size() - feito);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            close(fd);
            return false;
        }
        feito += static_cast<size_t>(n);
    }
    // A full disk may show only when the file is closed.
    return close(fd) == 0;
}

void apaga_Tudo(const std::string& caminho) {
    struct stat st {};
    if (lstat(caminho.c_str(), &st) != 0) {
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        if (DIR* d = opendir(caminho.c_str())) {
            std::vector<std::string> nomes;
            while (const dirent* e = readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..") {
                    nomes.push_back(n);
                }
            }
            closedir(d);
            for (const std::string& n : nomes) {
                apaga_Tudo(caminho + "/" + n);
            }
        }
        rmdir(caminho.c_str());
    } else {
        unlink(caminho.c_str());
    }
}
