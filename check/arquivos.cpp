/*
 * Path helpers, mostly plain string work, beside the reads, writes and deletions that touch the
 * disk. Both readers for submissions end in one routine, which opens first and then examines the
 * open descriptor, so the file it checked is the file it reads; a failure comes back as words in
 * the result. The reader and the writer for the program's own files set no size limit and say only
 * that they failed. A file's language is judged by its extension alone, never by its contents.
 */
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
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Looks at the last component only, so the dot in "a.b/fila" does not count and the result is
// empty; "x.tar.gz" gives ".gz", dot included.
std::string extensao(const std::string& caminho) {
    const std::string nome = base(caminho);
    const size_t ponto = nome.find_last_of('.');
    return ponto == std::string::npos ? "" : nome.substr(ponto);
}

} // namespace

std::string base(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

std::string minusculas(std::string s) {
    // tolower is undefined for a negative char, which a byte above 127 may be, hence the unsigned
    // char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string programa_Proprio() {
    char caminho[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the count it returns.
    const ssize_t n = readlink("/proc/self/exe", caminho, sizeof caminho - 1);
    return n > 0 ? std::string(caminho, static_cast<size_t>(n)) : "";
}

std::string real(const std::string& caminho) {
    char r[PATH_MAX];
    return realpath(caminho.c_str(), r) != nullptr ? r : caminho;
}

std::string primeira_Linha(const std::string& texto) {
    const std::string linha = texto.substr(0, texto.find('\n'));
    return linha.size() > 200 ? linha.substr(0, 200) + "..." : linha;
}

std::string pasta_De(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    // "a/b" gives "a"; in "/x" the slash is at 0, and one character is kept so that the root does
    // not become an empty path.
    return barra == std::string::npos ? "." : caminho.substr(0, barra == 0 ? 1 : barra);
}

std::string dentro_De(const std::string& pasta, const std::string& nome) {
    std::string caminho = pasta;
    caminho += '/';
    caminho += nome;
    return caminho;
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
    return le_Fonte_Em(AT_FDCWD, caminho, segue_Link);
}

Fonte le_Fonte_Em(int pasta, const std::string& nome, bool segue_Link) {
    Fonte f;
    // Non-blocking, so that a FIFO does not wait for a writer; no
    // controlling terminal taken from a device.
    const int fd = openat(pasta, nome.c_str(),
                          O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (segue_Link ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        // Only ENOENT means absent: a refused link or a denied permission leaves existe true, with
        // the reason in erro.
        f.existe = errno != ENOENT;
        f.erro = errno == ELOOP ? tr("a symbolic link, which is not followed") : std::strerror(errno);
        return f;
    }
    struct stat st {};
    // Asked of the descriptor, not the path, so a file swapped in after the open changes nothing.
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
            // The size checked above may be out of date if the file is growing, so the limit is
            // applied again to what was read; texto passes it by one block at most.
            if (f.texto.size() > MAXIMO_FONTE) {
                f.erro = trf("larger than {1} KiB", {std::to_string(MAXIMO_FONTE >> 10U)});
                break;
            }
        }
    }
    close(fd);
    if (!f.erro.empty()) {
        // A partial read is dropped: whenever erro is set, texto is empty.
        f.texto.clear();
    }
    return f;
}

std::optional<std::string> le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    // An empty file sets failbit on s, not on f, so it yields an empty string rather than nullopt.
    s << f.rdbuf();
    if (!f.is_open() || f.bad()) {
        return std::nullopt;
    }
    return s.str();
}

bool grava(const std::string& caminho, const std::string& texto, mode_t modo) {
    // modo, less the umask, applies only to a file created here. An existing one is emptied at
    // once, so a later failure leaves it cut short.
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
        // write may take only part of the text; the next turn continues from here.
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
            // Names are collected and the directory closed before descending, so nesting does not
            // pile up open descriptors and nothing is deleted while readdir is still going.
            std::vector<std::string> nomes;
            while (const dirent* e = readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..") {
                    nomes.push_back(n);
                }
            }
            closedir(d);
            for (const std::string& n : nomes) {
                apaga_Tudo(dentro_De(caminho, n));
            }
        }
        // Succeeds only on an empty directory: if an entry inside could not be deleted, this one
        // stays too, and the caller is not told.
        rmdir(caminho.c_str());
    } else {
        unlink(caminho.c_str());
    }
}
