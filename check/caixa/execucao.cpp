// Running a program in a box to its end: what it printed, how it ended,
// and a run that could not start a process tried again.
#include "caixa.h"
#include "politica.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* SEM_RECURSO = "Resource temporarily unavailable";

} // namespace

bool faltou_Processo(const std::string& erros) {
    return erros.rfind("bwrap: ", 0) == 0 && erros.find(SEM_RECURSO) != std::string::npos;
}

bool faltou_Processo_Ao_Compilador(const std::string& erros) {
    std::istringstream linhas(erros);
    for (std::string linha; std::getline(linhas, linha);) {
        // "g++: fatal error: cannot execute 'cc1plus': vfork: Resource
        // temporarily unavailable": the program's name, with no colon, is
        // all that comes before the first ": ".
        const size_t fim_Nome = linha.find(": ");
        const size_t dois_Pontos = linha.find(':');
        if (fim_Nome == std::string::npos || fim_Nome == 0 || dois_Pontos < fim_Nome ||
            linha.find(' ') < fim_Nome) {
            continue;
        }
        const std::string resto = linha.substr(fim_Nome + 2);
        const bool erro = resto.rfind("error: ", 0) == 0 || resto.rfind("fatal error: ", 0) == 0;
        const bool ao_Iniciar = resto.find("fork: ") != std::string::npos ||
                                resto.find("posix_spawn failed: ") != std::string::npos;
        if (erro && ao_Iniciar && resto.size() > std::strlen(SEM_RECURSO) &&
            resto.compare(resto.size() - std::strlen(SEM_RECURSO), std::string::npos, SEM_RECURSO) == 0) {
            return true;
        }
    }
    return false;
}

namespace {

Execucao executa_Uma_Vez(const Corrida& corrida) {
    Execucao r;
    const Perfil& p = perfil(corrida.uso);
    Caixa caixa(corrida);
    if (!caixa.iniciou()) {
        r.erros = caixa.erro_Ao_Iniciar();
        return r;
    }
    r.iniciou = true;
    const int cpu = p.segundos != 0 ? p.segundos : corrida.segundos;
    const auto limite = caixa.inicio() + std::chrono::seconds(segundos_Reais(cpu));
    pollfd pfds[2] = {{caixa.saida(), POLLIN, 0}, {caixa.erros(), POLLIN, 0}};
    std::string* destinos[2] = {&r.saida, &r.erros};
    // Reads until both pipes close and the run has ended; what its
    // processes left in the pipes is read after they are gone.
    while (pfds[0].fd >= 0 || pfds[1].fd >= 0 || !caixa.terminou()) {
        if (std::chrono::steady_clock::now() >= limite) {
            r.expirou = true;
            break;
        }
        if (pfds[0].fd < 0 && pfds[1].fd < 0) {
            r.expirou = !caixa.termina_Ate(limite);
            break;
        }
        if (poll(pfds, 2, 20) <= 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (pfds[i].fd < 0 || pfds[i].revents == 0) {
                continue;
            }
            char bloco[8192];
            const ssize_t n = read(pfds[i].fd, bloco, sizeof bloco);
            if (n > 0) {
                destinos[i]->append(bloco, static_cast<size_t>(n));
                r.transbordou = r.transbordou || destinos[i]->size() > p.saida;
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                pfds[i].fd = -1;
            }
        }
        if (r.transbordou) {
            break;
        }
    }
    caixa.mata();
    r.sem_Memoria = caixa.sem_Memoria();
    r.saiu = caixa.saiu() && !r.expirou && !r.transbordou;
    r.codigo = caixa.codigo();
    r.sinal = caixa.saiu() ? 0 : caixa.sinal();
    return r;
}

} // namespace

Execucao executa(const Corrida& corrida) {
    // Tried again while other runs still end, which frees their processes;
    // only a while in which none ended, or too many tries, make it a
    // failure.
    static std::atomic<unsigned> terminadas{0};
    const Regras& regra = regras();
    const auto prazo = std::chrono::seconds(regra.segundos_Sem_Processo);
    unsigned vistas = terminadas;
    auto ate = std::chrono::steady_clock::now() + prazo;
    for (int tentativa = 1;; ++tentativa) {
        Execucao r = executa_Uma_Vez(corrida);
        // Both bubblewrap and the compiler drivers exit with 1 then.
        r.sem_Processos = r.saiu && r.codigo == 1 &&
                          (faltou_Processo(r.erros) ||
                           (perfil(corrida.uso).compila && faltou_Processo_Ao_Compilador(r.erros + r.saida)));
        if (!r.sem_Processos) {
            ++terminadas;
            return r;
        }
        const auto agora = std::chrono::steady_clock::now();
        if (terminadas != vistas) {
            vistas = terminadas;
            ate = agora + prazo;
        } else if (agora >= ate) {
            return r;
        }
        if (tentativa >= regra.tentativas) {
            return r;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(regra.espera_Tentativa_ms));
    }
}
