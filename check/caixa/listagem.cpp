#include "listagem.h"
#include "../relatorio.h"
#include "politica.h"

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Where a run's own directories are bound, as the listing names them.
constexpr const char* SUBMISSAO = "SUBMISSION";
constexpr const char* ARQUIVOS = "DEQUE-CHECK-FILES";

const char* tipo(Montagem::Tipo t) {
    static const char* const nomes[] = {"ro-bind", "bind",  "dev-bind",  "symlink",
                                        "proc",    "tmpfs", "remount-ro"};
    return nomes[t];
}

std::string octal(unsigned n) {
    char texto[8];
    std::snprintf(texto, sizeof texto, "%04o", n);
    return texto;
}

std::string tamanho(uint64_t bytes) {
    for (const auto& [unidade, nome] :
         {std::pair<uint64_t, const char*>{uint64_t{1} << 20U, "MiB"}, {1024, "KiB"}}) {
        if (bytes % unidade == 0) {
            return std::to_string(bytes / unidade) + nome;
        }
    }
    return std::to_string(bytes);
}

std::string juntos(const std::vector<std::string>& partes, const std::string& entre) {
    std::string r;
    for (const std::string& p : partes) {
        r += (r.empty() ? "" : entre) + p;
    }
    return r;
}

std::vector<Montagem> do_Uso(Uso uso) { return montagens(uso, arvore({}), SUBMISSAO, ARQUIVOS); }

} // namespace

std::string politica_Em_Texto() {
    const Regras& r = regras();
    std::string t;
    auto linha = [&t](const char* chave, const std::string& valor) {
        char inicio[32];
        std::snprintf(inicio, sizeof inicio, "%-20s", chave);
        t += inicio + valor + "\n";
    };
    linha("namespaces", juntos(r.espacos, " "));
    linha("capabilities", r.sem_Capacidades ? "none" : "kept");
    linha("nested-userns", r.sem_Usuarios_Dentro ? "no" : "yes");
    linha("hostname", r.hospedeiro);
    linha("descriptors", std::to_string(r.descritores));
    linha("process-headroom", std::to_string(r.folga_Processos));
    linha("retry-seconds", std::to_string(r.segundos_Sem_Processo));
    linha("retry-interval-ms", std::to_string(r.espera_Tentativa_ms));
    linha("real-time-factor", std::to_string(r.tempo_Real));
    linha("devices", juntos(dispositivos(), " "));
    linha("scratch", r.rascunho);
    linha("trial",
          std::string(r.prova) + " " + r.programa_Prova + " cpu=" + std::to_string(r.segundos_Prova) + "s");
    for (int u = 0; u < USOS; ++u) {
        const Perfil& p = perfil(static_cast<Uso>(u));
        t += "\n";
        linha(p.id,
              "memory=" + tamanho(p.memoria) + " address-space-limit=" + (p.limita_Espaco ? "yes" : "no") +
                  " processes=" + std::to_string(p.processos) + " file=" + tamanho(p.arquivo) +
                  " box=" + tamanho(p.caixa) + " tmp=" + tamanho(p.tmp) + " umask=" + octal(p.mascara) +
                  " output=" + tamanho(p.saida) +
                  " cpu=" + (p.segundos != 0 ? std::to_string(p.segundos) + "s" : std::string("--timeout")));
        for (const Montagem& m : do_Uso(static_cast<Uso>(u))) {
            std::string texto = "  " + std::string(tipo(m.tipo));
            texto += m.origem.empty() ? "" : " " + m.origem;
            texto += " " + m.destino;
            texto +=
                m.tipo == Montagem::Memoria ? " size=" + tamanho(m.bytes) + " mode=" + octal(m.modo) : "";
            t += texto + "\n";
        }
    }
    return t;
}

std::string politica_Em_Json() {
    const Regras& r = regras();
    auto lista = [](const std::vector<std::string>& v) {
        std::vector<std::string> textos;
        for (const std::string& s : v) {
            textos.push_back(texto_Json(s));
        }
        return "[" + juntos(textos, ", ") + "]";
    };
    std::string j = "{\n  \"namespaces\": " + lista(r.espacos) +
                    ",\n  \"capabilities\": " + (r.sem_Capacidades ? "[]" : "null") +
                    ",\n  \"nested_user_namespaces\": " + (r.sem_Usuarios_Dentro ? "false" : "true") +
                    ",\n  \"hostname\": " + texto_Json(r.hospedeiro) +
                    ",\n  \"descriptors\": " + std::to_string(r.descritores) +
                    ",\n  \"process_headroom\": " + std::to_string(r.folga_Processos) +
                    ",\n  \"retry_seconds\": " + std::to_string(r.segundos_Sem_Processo) +
                    ",\n  \"retry_interval_ms\": " + std::to_string(r.espera_Tentativa_ms) +
                    ",\n  \"real_time_factor\": " + std::to_string(r.tempo_Real) +
                    ",\n  \"devices\": " + lista(dispositivos()) +
                    ",\n  \"scratch\": " + texto_Json(r.rascunho) +
                    ",\n  \"trial\": {\"directory\": " + texto_Json(r.prova) +
                    ", \"program\": " + texto_Json(r.programa_Prova) +
                    ", \"cpu_seconds\": " + std::to_string(r.segundos_Prova) + "},\n  \"profiles\": {";
    for (int u = 0; u < USOS; ++u) {
        const Perfil& p = perfil(static_cast<Uso>(u));
        j += std::string(u == 0 ? "" : ",") + "\n    " + texto_Json(p.id) +
             ": {\"memory_bytes\": " + std::to_string(p.memoria) +
             ", \"address_space_limit\": " + (p.limita_Espaco ? "true" : "false") +
             ", \"processes\": " + std::to_string(p.processos) +
             ", \"file_bytes\": " + std::to_string(p.arquivo) +
             ", \"box_bytes\": " + std::to_string(p.caixa) + ", \"tmp_bytes\": " + std::to_string(p.tmp) +
             ", \"umask\": " + std::to_string(p.mascara) + ", \"output_bytes\": " + std::to_string(p.saida) +
             ", \"cpu_seconds\": " + (p.segundos != 0 ? std::to_string(p.segundos) : std::string("null")) +
             ",\n      \"mounts\": [";
        bool primeira = true;
        for (const Montagem& m : do_Uso(static_cast<Uso>(u))) {
            j += std::string(primeira ? "" : ",") + "\n        {\"kind\": \"" + tipo(m.tipo) + "\"" +
                 (m.origem.empty() ? "" : ", \"source\": " + texto_Json(m.origem)) +
                 ", \"target\": " + texto_Json(m.destino) +
                 (m.tipo == Montagem::Memoria
                      ? ", \"bytes\": " + std::to_string(m.bytes) + ", \"mode\": " + texto_Json(octal(m.modo))
                      : "") +
                 "}";
            primeira = false;
        }
        j += "]}";
    }
    return j + "\n  }\n}\n";
}
