#include "aprendizes.h"
#include "arquivos.h"
#include "erros.h"
#include "retorno.h"
#include "traducao.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <optional>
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

// A path given, as it is opened: no doubled slash, none at the end but
// the root's, so that its last part is the link O_NOFOLLOW refuses.
std::string sem_Barras(const std::string& caminho) {
    std::string r;
    for (const char ch : caminho) {
        if (ch != '/' || r.empty() || r.back() != '/') {
            r += ch;
        }
    }
    while (r.size() > 1 && r.back() == '/') {
        r.pop_back();
    }
    return r;
}

const char* link_Nao_Seguido() {
    return tr("a symbolic link, which is not followed (--follow-links follows it)");
}

// The folders a project is laid out in: a learner's, not a class's.
bool de_Projeto(const std::string& pasta) {
    static const std::set<std::string> nomes = {"src", "source", "sources", "include",
                                                "inc", "lib",    "test",    "tests"};
    return nomes.count(minusculas(pasta)) != 0;
}

// A file of a submission, read where the walk found it, by the descriptor
// of its folder.
struct Arquivo {
    std::string caminho;
    Fonte fonte;
};

// What a submission is made of, as found: the name it is shown by (its
// folder, or the file given), its C and C++ sources and the headers beside
// them, each read, and what in its folder was left out, and why.
struct Achado {
    std::string nome;
    std::vector<Arquivo> fontes;
    std::vector<Arquivo> cabecalhos;
    std::vector<std::pair<std::string, std::string>> deixados; // the file's name, why
    bool vazia = false; // its folder holds nothing but dot-named entries
};

// Finds submissions, each directory and file once over every path asked for.
// A directory with sources in it, or laid out as a project (a src/,
// include/ or tests/ folder in it), is one submission, with the files under
// its project folders; a directory of folders holds one per folder, a
// folder with no source but one other folder inside standing for what is
// inside it; a file is one, with the headers beside it. Every folder and
// file is opened by its folder's descriptor, none through a link unless
// segue, so that no link, even one swapped in after it was looked at,
// leads out of a learner's folder. What yields no learner is told in
// recusados.
class Procura {
public:
    Procura(bool segue, std::vector<Sem_Aprendiz>& recusados) : segue_(segue), recusados_(recusados) {}
    // repetida: the directory was already taken (given twice, or inside
    // another one given), and holds nothing new.
    std::vector<Achado> na_Pasta(const std::string& pasta, bool& repetida);
    std::optional<Achado> do_Arquivo(const std::string& arquivo);
    // Whether the file is read for the first time in the run: a file that
    // two paths reach counts once, in the first submission that read it.
    bool primeira_Leitura(const Fonte& f);
    void recusa(const std::string& caminho, const std::string& motivo) {
        recusados_.push_back({caminho, motivo});
    }

private:
    // A folder's entries: its sources and headers, read, its folders by
    // name, to be opened from fd, the folder itself (the caller closes it);
    // its links that are neither, and its folders named with a dot.
    struct Lida {
        std::vector<Arquivo> fontes, cabecalhos;
        std::vector<std::string> pastas, links, ocultas;
        std::vector<std::pair<std::string, std::string>> deixados;
        size_t outros = 0; // files of no kind above
        int fd = -1;
    };
    int abre_Pasta(int em, const char* nome) const {
        return openat(em, nome, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (segue_ ? 0 : O_NOFOLLOW));
    }
    // Why a folder did not open (errno, as it failed): a link, whose
    // O_DIRECTORY refusal says "not a directory", is told as one.
    static std::string por_Que(int em, const char* nome) {
        const int e = errno;
        struct stat st {};
        return e == ELOOP || (fstatat(em, nome, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                   ? link_Nao_Seguido()
                   : std::strerror(e);
    }
    // The folder a path given names, or a file given is in: it, and the
    // one above it where it is a project folder (src/, ...), may be a
    // learner's, and each is opened from the one above without following a
    // link, so that a glob through a learner's linked folder reads nothing
    // outside it; what lies above is the teacher's. -1, with why, where it
    // does not open, and the folder that did not.
    int abre_Do_Aprendiz(const std::string& caminho, std::string& porque, std::string& onde) const;
    Lida le_Pasta(int fd, const std::string& nome, std::string& erro, bool fontes = true);
    Achado do_Aprendiz(int fd, const std::string& nome, std::string& erro);
    // The learner nome's files: those at the top of pasta, read as l, and
    // every file under its project folders (src/, include/, tests/, ...).
    Achado do_Projeto(const std::string& nome, const std::string& pasta, Lida l, std::string& erro);
    void junta_Arvore(int fd, const std::string& pasta, const std::string& relativo, Achado& a, int nivel,
                      std::string& erro);

    bool segue_;
    std::vector<Sem_Aprendiz>& recusados_;
    std::set<std::pair<dev_t, ino_t>> vistos_; // the walk's: each entry taken once
    std::set<std::pair<dev_t, ino_t>> lidos_;  // the files read
    size_t entradas_ = 0;
};

Procura::Lida Procura::le_Pasta(int fd, const std::string& nome, std::string& erro, bool fontes) {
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
        if (n != "." && n != "..") {
            nomes.push_back(n);
        }
    }
    std::sort(nomes.begin(), nomes.end());
    for (const std::string& n : nomes) {
        // lstat: a link is neither followed nor taken. A dot-named entry
        // is only noted, and taken by no walk, so that a second link to a
        // file does not hide the first.
        struct stat st {};
        if (!erro.empty() || fstatat(dirfd(d), n.c_str(), &st, segue_ ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (n[0] == '.') {
            if (S_ISDIR(st.st_mode)) {
                l.ocultas.push_back(n);
            }
            continue;
        }
        if (!vistos_.insert({st.st_dev, st.st_ino}).second) {
            continue;
        }
        const std::string caminho = dentro(nome, n);
        const bool fonte = !linguagem(n).empty();
        if (S_ISDIR(st.st_mode)) {
            l.pastas.emplace_back(n);
        } else if ((fonte || e_Cabecalho(n)) && !S_ISREG(st.st_mode)) {
            l.deixados.emplace_back(n, S_ISLNK(st.st_mode) ? link_Nao_Seguido() : tr("not a regular file"));
        } else if (fonte && fontes) {
            l.fontes.push_back({caminho, le_Fonte_Em(dirfd(d), n, segue_)});
        } else if (e_Cabecalho(n)) {
            l.cabecalhos.push_back({caminho, le_Fonte_Em(dirfd(d), n, segue_)});
        } else if (S_ISLNK(st.st_mode)) {
            l.links.push_back(n);
        } else {
            ++l.outros;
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
    a.vazia = l.fontes.empty() && l.cabecalhos.empty() && l.pastas.empty() && l.links.empty() &&
              l.deixados.empty() && l.outros == 0;
    a.fontes = std::move(l.fontes);
    a.cabecalhos = std::move(l.cabecalhos);
    a.deixados = std::move(l.deixados);
    for (const std::string& n : l.links) {
        a.deixados.emplace_back(n, link_Nao_Seguido());
    }
    for (const std::string& p : l.pastas) {
        const int s = de_Projeto(p) && erro.empty() ? abre_Pasta(l.fd, p.c_str()) : -1;
        if (s >= 0) {
            junta_Arvore(s, pasta, p, a, 1, erro);
        } else if (de_Projeto(p) && erro.empty()) {
            a.deixados.emplace_back(p, por_Que(l.fd, p.c_str()));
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
    std::move(l.fontes.begin(), l.fontes.end(), std::back_inserter(a.fontes));
    std::move(l.cabecalhos.begin(), l.cabecalhos.end(), std::back_inserter(a.cabecalhos));
    for (auto& [n, porque] : l.deixados) {
        a.deixados.emplace_back(dentro(relativo, n), std::move(porque));
    }
    for (const std::string& n : l.links) {
        a.deixados.emplace_back(dentro(relativo, n), link_Nao_Seguido());
    }
    for (const std::string& p : l.pastas) {
        const int s = nivel < PROFUNDIDADE && erro.empty() ? abre_Pasta(l.fd, p.c_str()) : -1;
        if (s >= 0) {
            junta_Arvore(s, pasta, dentro(relativo, p), a, nivel + 1, erro);
        } else if (erro.empty()) {
            a.deixados.emplace_back(dentro(relativo, p), nivel < PROFUNDIDADE ? por_Que(l.fd, p.c_str())
                                                                              : tr("too deep, not read"));
        }
    }
    if (l.fd >= 0) {
        close(l.fd);
    }
}

std::vector<Achado> Procura::na_Pasta(const std::string& pasta, bool& repetida) {
    std::vector<Achado> achados;
    repetida = false;
    std::string porque;
    std::string onde;
    const int fd = abre_Do_Aprendiz(sem_Barras(pasta), porque, onde);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        recusa(pasta, fd >= 0                     ? std::string(std::strerror(errno))
                      : onde == sem_Barras(pasta) ? porque
                                                  : trf("its folder {1}: {2}", {onde, porque}));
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
    std::string erro;
    Lida l = le_Pasta(fd, pasta, erro);
    // A learner's own folder, laid out as a project (src/, tests/, ...) or
    // with its sources at the top; else its folders are the learners.
    if (!l.fontes.empty() || std::any_of(l.pastas.begin(), l.pastas.end(), de_Projeto)) {
        achados.push_back(do_Projeto(pasta, pasta, std::move(l), erro));
        if (!erro.empty()) {
            recusa(pasta, erro);
        }
        return achados;
    }
    // What a class's folder holds that is no learner's, each said.
    for (const std::string& n : l.links) {
        recusa(dentro(pasta, n), link_Nao_Seguido());
    }
    for (const std::string& n : l.ocultas) {
        recusa(dentro(pasta, n), tr("a folder whose name begins with '.', which is not checked"));
    }
    for (auto& [n, motivo] : l.deixados) {
        recusa(dentro(pasta, n), motivo);
    }
    if (l.pastas.empty() && erro.empty()) {
        recusa(pasta, tr("no C or C++ source file in it"));
    }
    for (size_t i = 0; i < l.pastas.size() && erro.empty(); ++i) {
        const std::string nome = dentro(pasta, l.pastas[i]);
        const int s = abre_Pasta(l.fd, l.pastas[i].c_str());
        if (s >= 0) {
            achados.push_back(do_Aprendiz(s, nome, erro));
        } else {
            recusa(nome, por_Que(l.fd, l.pastas[i].c_str()));
        }
    }
    if (!erro.empty()) {
        recusa(pasta, erro);
    }
    if (l.fd >= 0) {
        close(l.fd);
    }
    return achados;
}

int Procura::abre_Do_Aprendiz(const std::string& caminho, std::string& porque, std::string& onde) const {
    std::vector<std::string> partes;
    std::string topo = caminho;
    for (int n = 0; n < 2 && topo != "." && topo != "/" && base(topo) != "." && base(topo) != ".."; ++n) {
        partes.insert(partes.begin(), base(topo));
        const bool projeto = de_Projeto(base(topo));
        topo = pasta_De(topo);
        if (!projeto) {
            break;
        }
    }
    int fd = open(topo.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        porque = std::strerror(errno);
        onde = topo;
        return -1;
    }
    std::string pasta = topo == "." ? "" : topo;
    for (const std::string& p : partes) {
        pasta = pasta.empty() ? p : dentro(pasta, p);
        const int s = abre_Pasta(fd, p.c_str());
        porque = s < 0 ? por_Que(fd, p.c_str()) : "";
        close(fd);
        fd = s;
        if (fd < 0) {
            onde = pasta;
            return -1;
        }
    }
    return fd;
}

std::optional<Achado> Procura::do_Arquivo(const std::string& arquivo) {
    const std::string caminho = sem_Barras(arquivo);
    std::string porque;
    std::string onde;
    const int fd = abre_Do_Aprendiz(pasta_De(caminho), porque, onde);
    if (fd < 0) {
        recusa(arquivo, trf("its folder {1}: {2}", {onde, porque}));
        return std::nullopt;
    }
    Achado a;
    a.nome = arquivo;
    a.fontes.push_back({arquivo, le_Fonte_Em(fd, base(caminho), segue_)});
    struct stat st {};
    if (fstatat(fd, base(caminho).c_str(), &st, segue_ ? 0 : AT_SYMLINK_NOFOLLOW) == 0) {
        vistos_.insert({st.st_dev, st.st_ino});
    }
    // Only its headers: the folder's other sources are not this file's.
    std::set<std::pair<dev_t, ino_t>> antes = vistos_;
    std::string erro;
    Lida l = le_Pasta(fd, pasta_De(arquivo), erro, false);
    a.cabecalhos = std::move(l.cabecalhos);
    vistos_ = std::move(antes);
    if (l.fd >= 0) {
        close(l.fd);
    }
    return a;
}

bool Procura::primeira_Leitura(const Fonte& f) { return lidos_.insert({f.dispositivo, f.inode}).second; }

// A submission from what was found, its files read; none, but a row that
// says why, where its folder is empty or each of its sources is already
// another's. A folder with files but no source is a learner's who handed
// in no module, which fails to compile.
void junta_Achado(Procura& procura, Achado a, std::vector<std::unique_ptr<Submissao>>& todas) {
    if (a.vazia) {
        procura.recusa(a.nome, tr("an empty folder"));
        return;
    }
    auto s = std::make_unique<Submissao>();
    s->arquivo = a.nome;
    s->deixados = std::move(a.deixados);
    auto le_Todos = [&](const std::vector<Arquivo>& arquivos, std::vector<Lido>& destino, bool fontes) {
        for (const Arquivo& x : arquivos) {
            if (!x.fonte.erro.empty()) {
                if (s->erro_Leitura.empty()) {
                    s->erro_Leitura = trf("cannot read {1}: {2}", {x.caminho, x.fonte.erro});
                }
            } else if (procura.primeira_Leitura(x.fonte) || !fontes) {
                destino.push_back({x.caminho, x.fonte.texto});
            }
        }
    };
    le_Todos(a.fontes, s->fontes, true);
    le_Todos(a.cabecalhos, s->cabecalhos, false);
    // A file already in another submission is not this one's too.
    if (s->fontes.empty() && s->erro_Leitura.empty() && !a.fontes.empty()) {
        procura.recusa(a.nome, tr("each of its sources is already another learner's"));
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

std::vector<std::unique_ptr<Submissao>> submissoes(const Opcoes& o, std::vector<Sem_Aprendiz>& recusados) {
    std::vector<std::unique_ptr<Submissao>> todas;
    Procura procura(o.segue_Links, recusados);
    for (const std::string& a : o.arquivos) {
        struct stat st {};
        if (lstat(sem_Barras(a).c_str(), &st) != 0) {
            procura.recusa(a, errno == ENOENT ? tr("no such file or directory") : std::strerror(errno));
        } else if (S_ISLNK(st.st_mode) && !o.segue_Links) {
            procura.recusa(a, link_Nao_Seguido());
        } else if (e_Pasta(a)) {
            bool repetida = false;
            for (Achado& achado : procura.na_Pasta(a, repetida)) {
                junta_Achado(procura, std::move(achado), todas);
            }
            if (repetida) {
                procura.recusa(a, tr("already read, through another path given"));
            }
        } else if (linguagem(a).empty()) {
            procura.recusa(a, tr("not a C or C++ source file (.c, .cpp, .cc, .cxx)"));
        } else if (std::optional<Achado> achado = procura.do_Arquivo(a)) {
            junta_Achado(procura, std::move(*achado), todas);
        }
    }
    // Nothing to check: each path said on its own line, the last as the
    // run's error.
    if (todas.empty() && !recusados.empty()) {
        for (size_t i = 0; i + 1 < recusados.size(); ++i) {
            aviso(trf("{1}: {2}", {recusados[i].caminho, recusados[i].motivo}));
        }
        erro_Fatal(trf("{1}: {2}", {recusados.back().caminho, recusados.back().motivo}));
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

namespace {

// The name without what limpo would escape (invisible, control and
// direction characters, and bytes that are no UTF-8): what a reader takes
// it for.
std::string visivel(const std::string& nome) {
    std::string r;
    for (size_t i = 0; i < nome.size();) {
        const auto c = static_cast<unsigned char>(nome[i]);
        const size_t n = c < 0x80U              ? 1
                         : (c & 0xE0U) == 0xC0U ? 2
                         : (c & 0xF0U) == 0xE0U ? 3
                         : (c & 0xF8U) == 0xF0U ? 4
                                                : 1;
        const std::string letra = nome.substr(i, n);
        if (limpo(letra, false, std::string::npos) == letra) {
            r += letra;
        }
        i += n;
    }
    return r;
}

// A letter's small form, where the Latin, Greek and Cyrillic alphabets
// have one, as a file system that ignores case takes it: by table, so that
// every machine folds alike, whatever its locales.
uint32_t pequena(uint32_t c) {
    const bool par = c % 2 == 0;
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9) ||
        (c >= 0x410 && c <= 0x42F)) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    const bool de_Par = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177) ||
                        (c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF);
    const bool de_Impar = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return (de_Par && par) || (de_Impar && !par) ? c + 1 : c;
}

// The name with each letter in its small form; bytes that are no UTF-8
// as they are.
std::string dobrada(const std::string& nome) {
    std::string r;
    for (size_t i = 0; i < nome.size();) {
        const auto c = static_cast<unsigned char>(nome[i]);
        const size_t n = c < 0x80U ? 1 : (c & 0xE0U) == 0xC0U ? 2 : (c & 0xF0U) == 0xE0U ? 3 : 1;
        uint32_t codigo = n == 1 ? c : n == 2 ? c & 0x1FU : c & 0x0FU;
        bool valido = i + n <= nome.size();
        for (size_t k = 1; valido && k < n; ++k) {
            const auto b = static_cast<unsigned char>(nome[i + k]);
            valido = (b & 0xC0U) == 0x80U;
            codigo = (codigo << 6U) | (b & 0x3FU);
        }
        const uint32_t p = valido ? pequena(codigo) : codigo;
        if (!valido || p == codigo) {
            r.append(nome, i, valido ? n : 1);
        } else if (p < 0x80) {
            r += static_cast<char>(p);
        } else if (p < 0x800) {
            r += static_cast<char>(0xC0U | (p >> 6U));
            r += static_cast<char>(0x80U | (p & 0x3FU));
        } else {
            r += static_cast<char>(0xE0U | (p >> 12U));
            r += static_cast<char>(0x80U | ((p >> 6U) & 0x3FU));
            r += static_cast<char>(0x80U | (p & 0x3FU));
        }
        i += valido ? n : 1;
    }
    return r;
}

// The names a name is taken for: as a reader sees it, and as its file is
// named, either in any case.
std::vector<std::string> chaves(const std::string& nome) {
    return {dobrada(nome_De_Arquivo(visivel(nome))), dobrada(nome_De_Arquivo(nome))};
}

// At most 90 bytes, cut where a character begins, so that "-2" after it
// still fits the 100 of a file name.
std::string encurtado(std::string nome) {
    if (nome.size() > 90) {
        size_t corte = 90;
        while (corte > 0 && (static_cast<unsigned char>(nome[corte]) & 0xC0U) == 0x80U) {
            --corte;
        }
        nome.resize(corte);
    }
    return nome;
}

} // namespace

void nomes_Unicos(std::vector<Relatorio_Submissao>& todas) {
    constexpr long PAGINA = -1; // the class's page, index.html
    // Each name as given holds its keys, the first learner's where two
    // share one; no new name takes one of them.
    std::map<std::string, long> dono = {{"index", PAGINA}};
    auto original = [&](size_t i) {
        return todas[i].aprendiz.empty() ? todas[i].arquivo : todas[i].aprendiz;
    };
    for (size_t i = 0; i < todas.size(); ++i) {
        for (const std::string& k : chaves(original(i))) {
            dono.emplace(k, static_cast<long>(i));
        }
    }
    std::set<std::string> novas;
    for (size_t i = 0; i < todas.size(); ++i) {
        const std::string nome = original(i);
        const std::vector<std::string> suas = chaves(nome);
        const auto tomada = std::find_if(
            suas.begin(), suas.end(), [&](const std::string& k) { return dono[k] != static_cast<long>(i); });
        if (tomada == suas.end()) {
            continue;
        }
        const long outro = dono[*tomada];
        std::string novo;
        for (int n = 2;; ++n) {
            novo = encurtado(nome) + "-" + std::to_string(n);
            const std::vector<std::string> k = chaves(novo);
            if (std::none_of(k.begin(), k.end(), [&](const std::string& x) {
                    return dono.count(x) != 0 || novas.count(x) != 0;
                })) {
                novas.insert(k.begin(), k.end());
                break;
            }
        }
        todas[i].aprendiz = novo;
        if (outro == PAGINA) {
            todas[i].notas.push_back(trf("shown as {1}: {2} is the name of the class's page", {novo, nome}));
            continue;
        }
        // Neither note names the other learner: each reaches its own
        // learner's feedback.
        todas[i].notas.push_back(trf("shown as {1}: another learner's name is the same as {2} once case and "
                                     "invisible characters are set aside",
                                     {novo, nome}));
        std::vector<std::string>& dele = todas[static_cast<size_t>(outro)].notas;
        const std::string nota = tr("another learner's name is the same as this one once case and invisible "
                                    "characters are set aside: theirs is shown with a number after it");
        if (std::find(dele.begin(), dele.end(), nota) == dele.end()) {
            dele.push_back(nota);
        }
    }
}
