/*
 * Turns the policy tables into two printable forms, aligned text and JSON, by reading regras(),
 * perfil(), ambiente() and montagens() afresh on each call, so no figure is written twice. Both
 * forms give the rules common to all boxes first, then one profile for each Uso. Small helpers
 * build strings that the larger ones append to: linha() adds a text row, campo() adds a field to a
 * JSON object still open. The JSON pieces depend on order: an object starts as "{", takes its
 * fields, and is closed by whoever finishes it. A rule added to one form has to be added to the
 * other by hand.
 */
#include "listagem.h"
#include "politica.h"
#include "relatorio.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Where a run's own directories are bound, as the listing names them.
constexpr const char* SUBMISSAO = "SUBMISSION";
// These two words go to montagens() in place of host paths, so they come out as the source of a
// bind.
constexpr const char* ARQUIVOS = "DEQUE-CHECK-FILES";

// Indexed by the enumerator's value, so the names must keep the order of Montagem::Tipo: Leitura
// is 0, "ro-bind", and So_Leitura is 6, "remount-ro". A new kind needs its name at the same
// position.
const char* tipo(Montagem::Tipo t) {
    static const char* const nomes[] = {"ro-bind", "bind",  "dev-bind",  "symlink",
                                        "proc",    "tmpfs", "remount-ro"};
    return nomes[t];
}

// Uses the largest unit that divides the count exactly, so nothing is rounded: 67108864 gives
// "64MiB", 1572864 is no whole number of MiB and gives "1536KiB", and 1000 stays "1000".
std::string tamanho(uint64_t bytes) {
    for (const auto& [unidade, nome] :
         {std::pair<uint64_t, const char*>{uint64_t{1} << 20U, "MiB"}, {1024, "KiB"}}) {
        // Zero is divisible by any unit; without the first test it would print as "0MiB" instead
        // of "0".
        if (bytes != 0 && bytes % unidade == 0) {
            return std::to_string(bytes / unidade) + nome;
        }
    }
    return std::to_string(bytes);
}

// The separator goes in only once something has been written, so an empty list gives an empty
// string.
std::string juntos(const std::vector<std::string>& partes, const std::string& entre) {
    std::string r;
    for (const std::string& p : partes) {
        r += (r.empty() ? "" : entre) + p;
    }
    return r;
}

std::vector<std::string> espacos(bool opcionais) {
    std::vector<std::string> r;
    for (const Espaco& e : regras().espacos) {
        if (e.opcional == opcionais) {
            r.emplace_back(e.nome);
        }
    }
    return r;
}

// The range includes both ends, hence the minus one: 61000 with 1000 ids gives "61000-61999".
std::string uids() {
    const Regras& r = regras();
    return std::to_string(r.primeiro_Uid) + "-" + std::to_string(r.primeiro_Uid + r.uids - 1);
}

// UID here is literal text, standing where a real lock file's name has the number.
std::string trava() { return regras().trava_Uid + std::string("UID.lock"); }

// With no programs given, arvore() returns just the fixed parts, so a compiler installed elsewhere
// adds no mount here. Those parts are looked up on the host, so the listing can differ between
// machines.
std::vector<Montagem> do_Uso(Uso uso) { return montagens(uso, arvore({}), SUBMISSAO, ARQUIVOS); }

// The waits for the kernel, by the listing's names.
std::vector<std::pair<std::string, Repeticao>> esperas() {
    // Both forms take these names as they are, so the keys under "waits" in the JSON have hyphens.
    const Regras& r = regras();
    return {{"group-removal", r.remove_Grupo},
            {"stale-group-removal", r.grupo_Velho},
            {"user-kill", r.mata_Usuario},
            {"orphan-sweep", r.varre_Orfaos}};
}

// "key                 value", one per line.
void linha(std::string& t, const std::string& chave, const std::string& valor) {
    // Values start at column 20: "swap" gets 16 spaces. A key of 20 characters or more still gets
    // one, so key and value never run together.
    t += chave + std::string(chave.size() < 20 ? 20 - chave.size() : 1, ' ') + valor + "\n";
}

std::string regras_Em_Texto() {
    const Regras& r = regras();
    std::string t;
    linha(t, "namespaces", juntos(espacos(false), " "));
    linha(t, "namespaces-if-any", juntos(espacos(true), " "));
    linha(t, "capabilities", r.sem_Capacidades ? "none" : "kept");
    // The field says that nesting is forbidden and the key asks whether it is possible, so the
    // answer is inverted; the JSON does the same.
    linha(t, "nested-userns", r.sem_Usuarios_Dentro ? "no" : "yes");
    linha(t, "hostname", r.hospedeiro);
    linha(t, "working-directory", TRABALHO);
    linha(t, "descriptors", std::to_string(r.descritores));
    linha(t, "core-file", tamanho(r.nucleo));
    linha(t, "cpu-kill-after", std::to_string(r.folga_Cpu) + "s");
    linha(t, "swap", tamanho(r.troca));
    linha(t, "process-headroom", std::to_string(r.folga_Processos));
    linha(t, "retry-seconds", std::to_string(r.segundos_Sem_Processo));
    linha(t, "retry-interval-ms", std::to_string(r.espera_Tentativa_ms));
    linha(t, "retry-attempts", std::to_string(r.tentativas));
    linha(t, "real-time-factor", std::to_string(r.tempo_Real));
    linha(t, "devices", juntos(dispositivos(), " "));
    linha(t, "scratch", r.rascunho);
    linha(t, "trial",
          std::string(r.prova) + " " + r.programa_Prova + " cpu=" + std::to_string(r.segundos_Prova) + "s");
    linha(t, "users", uids() + " lock=" + trava());
    linha(t, "control-groups",
          std::string(r.prefixo_Grupo) + "PID-N trial memory=" + tamanho(r.memoria_Grupo_Prova) +
              " processes=" + std::to_string(r.processos_Grupo_Prova) +
              " empty-within=" + std::to_string(r.segundos_Grupo_Vazio) + "s");
    for (const auto& [nome, espera] : esperas()) {
        // Tries, then the pause between them: {200, 2} prints as "200x2ms".
        linha(t, nome, std::to_string(espera.vezes) + "x" + std::to_string(espera.ms) + "ms");
    }
    return t;
}

std::string perfil_Em_Texto(Uso uso) {
    const Perfil& p = perfil(uso);
    std::string t;
    // Two zeros in the table are not sizes or times: a compile's box is the build directory, so
    // its caixa is not printed, and zero seconds means that --timeout decides.
    linha(t, p.id,
          "memory=" + tamanho(p.memoria) + " address-space-limit=" + (p.limita_Espaco ? "yes" : "no") +
              " processes=" + std::to_string(p.processos) + " file=" + tamanho(p.arquivo) +
              " box=" + (p.compila ? std::string("build-directory") : tamanho(p.caixa)) +
              " tmp=" + tamanho(p.tmp) + " umask=" + octal(p.mascara) + " output=" + tamanho(p.saida) +
              " cpu=" + (p.segundos != 0 ? std::to_string(p.segundos) + "s" : std::string("--timeout")));
    for (const std::string& e : ambiente(uso)) {
        t += "  setenv " + e + "\n";
    }
    for (const Montagem& m : do_Uso(uso)) {
        // The source is left out where it is empty, as for proc, tmpfs and remount-ro. Size and
        // mode mean something for a tmpfs alone: "tmpfs /tmp size=64MiB mode=0700".
        t += "  " + std::string(tipo(m.tipo)) + (m.origem.empty() ? "" : " " + m.origem) + " " + m.destino +
             (m.tipo == Montagem::Memoria ? " size=" + tamanho(m.bytes) + " mode=" + octal(m.modo) : "") +
             "\n";
    }
    return t;
}

std::string lista_Json(const std::vector<std::string>& v) {
    // Sized beforehand because transform writes through the iterator and does not grow the vector.
    std::vector<std::string> textos(v.size());
    std::transform(v.begin(), v.end(), textos.begin(), texto_Json);
    return "[" + juntos(textos, ", ") + "]";
}

// "key": value, each after the first on a line of its own.
void campo(std::string& j, const std::string& chave, const std::string& valor, const char* recuo = "\n  ") {
    // The last character tells whether a comma is due: none right after "{" or in an empty string.
    // The key is escaped here but valor is inserted as it is, so it must already be valid JSON.
    j += std::string(j.empty() || j.back() == '{' ? "" : ",") + recuo + texto_Json(chave) + ": " + valor;
}

// Takes an unsigned value, so callers cast their int fields, which must not be negative.
std::string numero(uint64_t n) { return std::to_string(n); }

// Returns the object still open, without its last brace, so that politica_Em_Json() can add the
// profiles to it.
std::string regras_Em_Json() {
    const Regras& r = regras();
    std::string j = "{";
    campo(j, "namespaces", lista_Json(espacos(false)));
    campo(j, "namespaces_if_any", lista_Json(espacos(true)));
    // An empty list says that no capability is left; null says that they are not restricted.
    campo(j, "capabilities", r.sem_Capacidades ? "[]" : "null");
    campo(j, "nested_user_namespaces", r.sem_Usuarios_Dentro ? "false" : "true");
    campo(j, "hostname", texto_Json(r.hospedeiro));
    campo(j, "working_directory", texto_Json(TRABALHO));
    campo(j, "descriptors", numero(r.descritores));
    campo(j, "core_file_bytes", numero(r.nucleo));
    campo(j, "cpu_kill_after_seconds", numero(r.folga_Cpu));
    campo(j, "swap_bytes", numero(r.troca));
    campo(j, "process_headroom", numero(r.folga_Processos));
    campo(j, "retry_seconds", numero(static_cast<uint64_t>(r.segundos_Sem_Processo)));
    campo(j, "retry_interval_ms", numero(static_cast<uint64_t>(r.espera_Tentativa_ms)));
    campo(j, "retry_attempts", numero(static_cast<uint64_t>(r.tentativas)));
    campo(j, "real_time_factor", numero(static_cast<uint64_t>(r.tempo_Real)));
    campo(j, "devices", lista_Json(dispositivos()));
    campo(j, "scratch", texto_Json(r.rascunho));
    campo(j, "trial",
          "{\"directory\": " + texto_Json(r.prova) + ", \"program\": " + texto_Json(r.programa_Prova) +
              ", \"cpu_seconds\": " + numero(static_cast<uint64_t>(r.segundos_Prova)) + "}");
    campo(j, "users",
          "{\"first_uid\": " + numero(r.primeiro_Uid) + ", \"count\": " + numero(r.uids) +
              ", \"lock_prefix\": " + texto_Json(r.trava_Uid) + ", \"lock_suffix\": \".lock\"}");
    campo(j, "control_groups",
          "{\"prefix\": " + texto_Json(r.prefixo_Grupo) + ", \"trial_memory_bytes\": " +
              numero(r.memoria_Grupo_Prova) + ", \"trial_processes\": " + numero(r.processos_Grupo_Prova) +
              ", \"empty_within_seconds\": " + numero(static_cast<uint64_t>(r.segundos_Grupo_Vazio)) + "}");
    // A nested object, built apart with a deeper indent and closed when it is added to j.
    std::string esperas_Json = "{";
    for (const auto& [nome, espera] : esperas()) {
        campo(esperas_Json, nome,
              "{\"times\": " + numero(static_cast<uint64_t>(espera.vezes)) +
                  ", \"interval_ms\": " + numero(static_cast<uint64_t>(espera.ms)) + "}",
              "\n    ");
    }
    campo(j, "waits", esperas_Json + "\n  }");
    return j;
}

std::string montagem_Em_Json(const Montagem& m) {
    std::string j = "{";
    campo(j, "kind", texto_Json(tipo(m.tipo)), "");
    if (!m.origem.empty()) {
        campo(j, "source", texto_Json(m.origem), " ");
    }
    campo(j, "target", texto_Json(m.destino), " ");
    if (m.tipo == Montagem::Memoria) {
        campo(j, "bytes", numero(m.bytes), " ");
        // A string, since a JSON number can't start with a zero and 0700 would lose its octal
        // form.
        campo(j, "mode", texto_Json(octal(m.modo)), " ");
    }
    return j + "}";
}

// The same figures as perfil_Em_Text's row, with null where that one prints "build-directory" or
// "--timeout". The first field has an empty indent, to stay on the line of the brace.
std::string perfil_Em_Json(Uso uso) {
    const Perfil& p = perfil(uso);
    std::string j = "{";
    campo(j, "memory_bytes", numero(p.memoria), "");
    campo(j, "address_space_limit", p.limita_Espaco ? "true" : "false", " ");
    campo(j, "processes", numero(p.processos), " ");
    campo(j, "file_bytes", numero(p.arquivo), " ");
    campo(j, "box_bytes", p.compila ? "null" : numero(p.caixa), " ");
    campo(j, "tmp_bytes", numero(p.tmp), " ");
    campo(j, "umask", texto_Json(octal(p.mascara)), " ");
    campo(j, "output_bytes", numero(p.saida), " ");
    campo(j, "cpu_seconds", p.segundos != 0 ? numero(static_cast<uint64_t>(p.segundos)) : "null", " ");
    campo(j, "environment", lista_Json(ambiente(uso)), "\n      ");
    const std::vector<Montagem> todas = do_Uso(uso);
    std::vector<std::string> textos(todas.size());
    std::transform(todas.begin(), todas.end(), textos.begin(), montagem_Em_Json);
    campo(j, "mounts", "[\n        " + juntos(textos, ",\n        ") + "]", "\n      ");
    return j + "}";
}

} // namespace

std::string politica_Em_Texto() {
    std::string t = regras_Em_Texto();
    // Relies on the values of Uso running from 0 without gaps and on USOS being taken from the
    // last one.
    for (int u = 0; u < USOS; ++u) {
        t += "\n" + perfil_Em_Texto(static_cast<Uso>(u));
    }
    return t;
}

std::string politica_Em_Json() {
    std::string perfis = "{";
    for (int u = 0; u < USOS; ++u) {
        campo(perfis, perfil(static_cast<Uso>(u)).id, perfil_Em_Json(static_cast<Uso>(u)), "\n    ");
    }
    std::string j = regras_Em_Json();
    campo(j, "profiles", perfis + "\n  }");
    // Closes the object that regras_Em_Json() opened.
    return j + "\n}\n";
}
