#include "politica.h"
#include "arquivos.h"
#include "traducao.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr rlim_t KiB = rlim_t{1} << 10U;
constexpr rlim_t MiB = rlim_t{1} << 20U;

std::string sem_Barra_Final(std::string s) {
    while (s.size() > 1 && s.back() == '/') {
        s.pop_back();
    }
    return s;
}

bool esta_Sob(const std::string& caminho, const std::string& raiz) {
    return caminho == raiz || caminho.rfind(raiz + "/", 0) == 0;
}

} // namespace

// Built on first use, so that nothing of it runs before main.
const Perfil& perfil(Uso uso) {
    // The limits of each kind of run, in the order of Uso. A name is
    // translated where a message says it: tr here only marks it for the
    // catalog, as no translator is set yet.
    static const Perfil perfis[] = {
        // A compiler may need much memory and time for a large module, but
        // writes only the files it is asked for.
        {"harness", tr("the compiler"), true, 1024 * MiB, true, 16, 64 * MiB, 0, 64 * MiB, 022, 1 * MiB, 30},
        {"compile", tr("the compiler"), true, 1024 * MiB, true, 16, 64 * MiB, 0, 64 * MiB, 077, 1 * MiB, 30},
        {"check", tr("the check"), false, 256 * MiB, true, 16, 16 * MiB, 16 * MiB, 16 * MiB, 077, 1 * MiB, 0},
        {"sanitized", tr("the check"), false, 768 * MiB, false, 16, 16 * MiB, 16 * MiB, 16 * MiB, 077,
         1 * MiB, 0},
        {"program", tr("the program"), false, 256 * MiB, true, 16, 16 * MiB, 16 * MiB, 16 * MiB, 077, 1 * MiB,
         0},
        // Reads the class's modules, one process, writes nothing but its list of
        // pairs, which grows with the square of the class.
        {"similarity", tr("the similarity tester"), false, 512 * MiB, true, 8, 1 * MiB, 1 * MiB, 1 * MiB, 077,
         16 * MiB, 60},
    };
    return perfis[static_cast<int>(uso)];
}

const Regras& regras() {
    // In the order of Regras's fields.
    static const Regras r = {
        {{"user", false}, {"pid", false}, {"net", false}, {"ipc", false}, {"uts", false}, {"cgroup", true}},
        true,        // sem_Capacidades
        true,        // sem_Usuarios_Dentro
        "localhost", // hospedeiro: an ordinary machine's, not a check's
        256,         // descritores
        0,           // nucleo
        1,           // folga_Cpu
        0,           // troca
        64,          // folga_Processos
        10,          // segundos_Sem_Processo
        100,         // espera_Tentativa_ms
        // A module's program can print bubblewrap's words itself: a bound
        // on its tries bounds the time it can take so.
        200, // tentativas
        // A run's processes share the processor with deque-check and with
        // each other.
        3,                               // tempo_Real
        64 * KiB,                        // dev
        "/tmp/deque-check-run.XXXXXX",   // rascunho
        "/tmp/deque-check-trial.XXXXXX", // prova
        "/bin/true",                     // programa_Prova
        10,                              // segundos_Prova
        61000,                           // primeiro_Uid
        1000,                            // uids
        "/tmp/.deque-check-uid-",        // trava_Uid
        "deque-check-",                  // prefixo_Grupo
        64 * MiB,                        // memoria_Grupo_Prova
        8,                               // processos_Grupo_Prova
        5,                               // segundos_Grupo_Vazio
        {200, 2},                        // remove_Grupo
        {100, 10},                       // grupo_Velho
        {2000, 1},                       // mata_Usuario
        {2000, 1},                       // varre_Orfaos
    };
    return r;
}

namespace {

// The system's own part of the tree.
std::vector<Parte_Da_Arvore> partes_Fixas() {
    std::vector<Parte_Da_Arvore> partes = {{"/usr", ""}};
    // The top-level directories of the system, as the host has them: on a
    // merged /usr they are links into it.
    for (const char* topo : {"/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
        struct stat st {};
        if (lstat(topo, &st) != 0) {
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            char alvo[PATH_MAX];
            const ssize_t n = readlink(topo, alvo, sizeof alvo - 1);
            if (n > 0) {
                partes.push_back({topo, std::string(alvo, static_cast<size_t>(n))});
            }
        } else if (S_ISDIR(st.st_mode)) {
            partes.push_back({topo, ""});
        }
    }
    // What the dynamic loader and the toolchain's alternatives read of /etc.
    for (const char* arquivo : {"/etc/ld.so.cache", "/etc/alternatives"}) {
        if (access(arquivo, F_OK) == 0) {
            partes.push_back({arquivo, ""});
        }
    }
    return partes;
}

bool na_Arvore(const std::string& caminho) {
    const std::vector<Parte_Da_Arvore> partes = partes_Fixas();
    return std::any_of(partes.begin(), partes.end(),
                       [&](const Parte_Da_Arvore& p) { return esta_Sob(caminho, p.caminho); });
}

} // namespace

std::string na_Caixa(const std::string& programa) {
    if (na_Arvore(programa)) {
        return programa;
    }
    return real(programa);
}

std::vector<Parte_Da_Arvore> arvore(const std::vector<std::string>& programas) {
    std::vector<Parte_Da_Arvore> partes = partes_Fixas();
    // A compiler installed elsewhere brings its installation: the directory
    // above its bin/.
    for (const std::string& p : programas) {
        const std::string prefixo = sem_Barra_Final(pasta_De(pasta_De(p)));
        if (!na_Arvore(p) && prefixo != "/") {
            partes.push_back({prefixo, ""});
        }
    }
    return partes;
}

std::string octal(unsigned modo) {
    std::string r;
    for (int digito = 0; digito < 4; ++digito, modo >>= 3U) {
        r.insert(r.begin(), static_cast<char>('0' + (modo & 7U)));
    }
    return r;
}

const std::vector<std::string>& dispositivos() {
    static const std::vector<std::string> todos = {"/dev/null", "/dev/zero", "/dev/full", "/dev/urandom"};
    return todos;
}

std::vector<Montagem> montagens(Uso uso, const std::vector<Parte_Da_Arvore>& partes, const std::string& pasta,
                                const std::string& dados) {
    const Perfil& p = perfil(uso);
    std::vector<Montagem> m;
    std::transform(partes.begin(), partes.end(), std::back_inserter(m), [](const Parte_Da_Arvore& parte) {
        return parte.alvo.empty() ? Montagem{Montagem::Leitura, parte.caminho, parte.caminho}
                                  : Montagem{Montagem::Ligacao, parte.alvo, parte.caminho};
    });
    m.push_back({Montagem::Proc, "", "/proc"});
    m.push_back({Montagem::Memoria, "", "/dev", regras().dev, 0755});
    std::transform(dispositivos().begin(), dispositivos().end(), std::back_inserter(m),
                   [](const std::string& d) {
                       return Montagem{Montagem::Dispositivo, d, d};
                   });
    m.push_back({Montagem::So_Leitura, "", "/dev"});
    m.push_back({Montagem::Memoria, "", "/tmp", p.tmp, 0700});
    if (p.compila) {
        m.push_back({Montagem::Escrita, pasta, CAIXA});
        m.push_back({Montagem::Leitura, dados, DADOS});
    } else {
        m.push_back({Montagem::Memoria, "", TRABALHO, p.caixa, 0700});
        m.push_back({Montagem::Leitura, pasta, PROGRAMAS});
    }
    // The box's own root, where the mount points were made, is read-only too.
    m.push_back({Montagem::So_Leitura, "", "/"});
    return m;
}

const char* pasta_Inicial(Uso uso) { return perfil(uso).compila ? CAIXA : TRABALHO; }

std::vector<std::string> ambiente(Uso uso) {
    std::vector<std::string> env = {"PATH=/usr/bin:/bin", "LC_ALL=C", "TMPDIR=/tmp"};
    if (uso == Uso::Sanitizada) {
        // A finding ends the run at once; the memory bound holds even where
        // no control group does.
        // Every other option a module's own default options could set is
        // given too, as the runtimes have it by default: the environment's
        // come after those and win, so that no finding is hidden, sent
        // elsewhere or told otherwise.
        const Perfil& p = perfil(uso);
        const std::string comuns =
            ":exitcode=1:log_path=stderr:log_exe_name=0:log_suffix=:log_to_syslog=0:verbosity=0:symbolize=1:"
            "print_summary=1:strip_path_prefix=:suppressions=:color=never:stack_trace_format=DEFAULT:"
            "dedup_token_length=0:symbolize_inline_frames=1:fast_unwind_on_fatal=0:malloc_context_size=30:"
            "handle_sigbus=1:handle_sigill=1:handle_sigfpe=1:allow_user_segv_handler=0:use_sigaltstack=1:"
            "disable_coredump=1:print_module_map=0:print_cmdline=0:sleep_before_dying=0:coverage=0";
        env.push_back(
            "ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=0:allocator_may_return_null=1:"
            "handle_segv=1:handle_abort=1:hard_rss_limit_mb=" +
            std::to_string(p.memoria / MiB) + comuns +
            ":poison_heap=1:poison_partial=1:poison_array_cookie=1:report_globals=1:replace_str=1:"
            "replace_intrin=1:check_malloc_usable_size=1:allow_user_poisoning=0:redzone=16:max_redzone=2048:"
            "quarantine_size_mb=-1:malloc_fill_byte=190:max_malloc_fill_size=4096:free_fill_byte=0:"
            "max_free_fill_size=0:alloc_dealloc_mismatch=1:new_delete_type_mismatch=1:"
            "detect_container_overflow=1:detect_odr_violation=2:detect_invalid_pointer_pairs=0:"
            "strict_string_checks=0:intercept_strlen=1:intercept_strndup=1:intercept_strchr=1:"
            "intercept_strstr=1:intercept_strspn=1:intercept_strpbrk=1:intercept_strcmp=1:intercept_strtok=1:"
            "intercept_memcmp=1:intercept_memmem=1:intercept_intrin=1:check_printf=1:protect_shadow_gap=1:"
            "mmap_limit_mb=0:soft_rss_limit_mb=0:max_allocation_size_mb=0:leak_check_at_exit=0:print_stats=0:"
            "atexit=0:unmap_shadow_on_exit=0:decorate_proc_maps=0:handle_ioctl=0:start_deactivated=0");
        env.push_back("UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=0:report_error_type=0:"
                      "silence_unsigned_overflow=0" +
                      comuns);
    }
    return env;
}

int segundos_Reais(int segundos) { return regras().tempo_Real * segundos; }
