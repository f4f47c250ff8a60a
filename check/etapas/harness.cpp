/*
 * Provides the checks' own objects, which the submissions share, and releases the work that waits
 * for them. constroi_Harness first tries the objects built beforehand, through objetos_Prontos; if
 * they do not fit, it compiles them in parallel as a separate user and then gives the files to
 * root. Both ways end in pronto, which also runs after a failed build, so erro_Harness has to be
 * set before it.
 */
#include "arquivos.h"
#include "erros.h"
#include "submissao.h"
#include "traducao.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The objects are deque-check's once built: the user that built them may
// be a submission's next.
std::string toma_Os_Objetos(const std::string& pasta) {
    std::string erro;
    if (DIR* d = opendir(pasta.c_str())) {
        while (const dirent* e = readdir(d)) {
            // AT_SYMLINK_NOFOLLOW changes a link itself and not the file it points to. A failure
            // is noted and the loop goes on to the other entries.
            if (e->d_name[0] != '.' && fchownat(dirfd(d), e->d_name, 0, 0, AT_SYMLINK_NOFOLLOW) != 0) {
                erro = tr("cannot take back the checks' objects");
            }
        }
        closedir(d);
    }
    if (chown(pasta.c_str(), 0, 0) != 0) {
        erro = tr("cannot take back the checks' objects");
    }
    return erro;
}

// The objects built with deque-check for this compiler, copied to pasta
// when their stamp still names its file as it is (path, size, time of
// change) and it is given no option: whether they were.
bool objetos_Prontos(const Ambiente& a, const std::string& pasta) {
    struct stat st {};
    if (a.compiladores.cxx.size() != 1 || a.cxx_No_Host.empty() || stat(a.cxx_No_Host.c_str(), &st) != 0) {
        return false;
    }
    const std::string prontos = a.objetos + "/" + base(a.cxx_No_Host);
    const std::string marca = a.cxx_No_Host + "\n" + std::to_string(st.st_size) + "\n" +
                              std::to_string(static_cast<long long>(st.st_mtime)) + "\n";
    // The stamp is three lines: path, size and time in seconds. A missing stamp reads as an empty
    // optional, which differs from any string, so it is refused too.
    if (le(prontos + "/compiler") != marca) {
        return false;
    }
    for (const std::vector<std::string>& comando : comandos_Do_Harness(a.compiladores)) {
        const std::optional<std::string> objeto = le(prontos + "/" + comando.back());
        // A failure here can leave some objects already copied; the caller deletes the directory
        // before it builds.
        if (!objeto || !grava(pasta + "/" + comando.back(), *objeto, 0644)) {
            return false;
        }
    }
    return true;
}

void pronto(Contexto& c) {
    std::vector<std::function<void()>> esperando;
    {
        // The flag is set and the list taken under one lock, so a function added under the same
        // lock after testing the flag cannot be left behind.
        std::lock_guard<std::mutex> trava(c.m_Harness);
        c.harness_Pronto = true;
        esperando.swap(c.esperando_Harness);
    }
    // Run after the lock is released, so that a waiting function may take m_Harness itself.
    for (const std::function<void()>& f : esperando) {
        f();
    }
}

} // namespace

void constroi_Harness(Contexto& c) {
    const std::string prontos = c.ambiente.copia + "/objects";
    if (mkdir(prontos.c_str(), 0755) == 0 && objetos_Prontos(c.ambiente, prontos)) {
        pronto(c);
        return;
    }
    // Clears a partial copy or whatever made the first mkdir fail; the second mkdir, on the same
    // path, would otherwise find the directory there and end the run.
    apaga_Tudo(prontos);
    auto usuario = std::make_shared<Usuario>();
    const std::string pasta = c.ambiente.copia + "/objects";
    auto obra = std::make_shared<Obra>();
    obra->pasta = pasta;
    obra->usuario = usuario.get();
    if (mkdir(pasta.c_str(), 0755) != 0 ||
        (usuario->proprio() && chown(pasta.c_str(), usuario->uid(), usuario->uid()) != 0)) {
        erro_Fatal(trf("cannot make {1}: {2}", {pasta, std::strerror(errno)}));
    }
    // Shared pointers, since the tasks may still be running after this function has returned.
    auto erros = std::make_shared<std::vector<std::string>>();
    auto m = std::make_shared<std::mutex>();
    const auto comandos = comandos_Do_Harness(c.ambiente.compiladores);
    std::vector<std::function<void()>> tarefas;
    tarefas.reserve(comandos.size());
    std::transform(comandos.begin(), comandos.end(), std::back_inserter(tarefas),
                   [obra, erros, m](const std::vector<std::string>& comando) -> std::function<void()> {
                       return [comando, obra, erros, m] {
                           const std::string erro = compila(*obra, Uso::Harness, comando);
                           std::lock_guard<std::mutex> trava(*m);
                           if (!erro.empty()) {
                               erros->push_back(erro);
                           }
                       };
                   });
    // obra holds only a plain pointer to the user, so the copy of usuario captured here keeps it
    // alive while the commands run.
    em_Paralelo(*c.fila, -1, std::move(tarefas), [&c, pasta, usuario, erros]() mutable {
        if (usuario->proprio()) {
            if (std::string erro = toma_Os_Objetos(pasta); !erro.empty()) {
                c.erro_Harness = std::move(erro);
            }
        }
        usuario.reset();
        {
            std::lock_guard<std::mutex> trava(c.m_Harness);
            // A compile error replaces one from toma_Os_Objetos. front() is the first error to
            // arrive, not that of the first command.
            if (!erros->empty()) {
                c.erro_Harness = erros->front();
            }
        }
        pronto(c);
    });
}
