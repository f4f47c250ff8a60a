// Serves the twelve operations of the module it is linked with to
// deque-check, which drives it one call at a time (protocolo.h) from
// another process. It only makes the calls and tells what they did: it
// knows no check, no expected value and no verdict, so nothing the module
// writes here, on any descriptor and at any moment, can make a check pass.
//
// Built against the project's DequeEstatico.h, never the learner's, and
// linked with the module with its heap calls wrapped (--wrap) into the
// test heap, whose counters this file keeps to itself.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define ALOCACAO_API static __attribute__((unused))
#define ALOCACAO_ESTADO estado_Do_Heap
extern "C" {
#include "alocacao.c" // NOLINT(bugprone-suspicious-include): the counting allocator is built into the server
}

#include "DequeEstatico.h"
#include "faz_chamada.h"
#include "operacoes.h"
#include "protocolo.h"

#include <exception>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <string>
#include <sys/mman.h>
#include <sys/random.h>
#include <typeinfo>
#include <unistd.h>

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000 // older headers than the kernel
#endif

namespace {

constexpr uint32_t MAIS_DEQUES = 1U << 20U;

// Bytes in flight: the calls read and not yet served, the answers not yet
// written. Answers are written out before one would not fit, and calls are
// read only as far as there is room, so that neither overflows.
template <size_t N>
struct Area {
    static constexpr size_t CAPACIDADE = N;
    size_t usados;
    char bytes[N];
};

// Everything the server keeps between calls, out of its static data, which
// lies at offsets fixed from the module's own code and is named in the
// program's symbols: a mapping at an address drawn for the process, between
// pages that fault when touched. Only the pointer to it is static.
struct Estado {
    Estado_Alocacao heap;
    uint64_t chave;
    const char* ausente; // the operation stood in for that the call reached
    uint64_t* curso;
    alignas(8) uint64_t sem_Pagina; // 8 bytes stored at once need their alignment on i386 too
    // The deques made so far, by the numbers deque-check gave them.
    Deque* deques[MAIS_DEQUES];
    Area<1U << 20U> entrada;
    Area<4U << 20U> saida; // more than two answers of the largest
};

Estado* estado_Do_Servidor = nullptr;

constexpr size_t PAGINA = 4096;
constexpr size_t BYTES_DO_ESTADO = (sizeof(Estado) + PAGINA - 1) / PAGINA * PAGINA;

// An address of the upper half of the process's space, past the
// sanitizers' shadow.
uintptr_t endereco_Ao_Acaso() {
    uintptr_t r = 0;
    if (getrandom(&r, sizeof r, 0) != static_cast<ssize_t>(sizeof r)) {
        return 0;
    }
#if UINTPTR_MAX > 0xFFFFFFFFU
    const uintptr_t base = 0x110000000000U;
    const uintptr_t faixa = 0x600000000000U - base;
#else
    const uintptr_t base = 0x40000000U;
    const uintptr_t faixa = 0xB0000000U - base;
#endif
    return (base + r % faixa) / PAGINA * PAGINA;
}

// Made on first use, which may be the C runtime's first allocation, so it
// allocates nothing: the system's calls only.
Estado* estado() {
    if (estado_Do_Servidor != nullptr) {
        return estado_Do_Servidor;
    }
    const size_t total = BYTES_DO_ESTADO + 2 * PAGINA;
    void* bloco = MAP_FAILED;
    for (int tentativa = 0; tentativa < 32 && bloco == MAP_FAILED; ++tentativa) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): an address drawn, not a pointer's
        void* onde = reinterpret_cast<void*>(endereco_Ao_Acaso());
        if (onde == nullptr) {
            break;
        }
        bloco = mmap(onde, total, PROT_NONE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
        // A kernel without MAP_FIXED_NOREPLACE takes the address as a hint.
        if (bloco != MAP_FAILED && bloco != onde) {
            munmap(bloco, total);
            bloco = MAP_FAILED;
        }
    }
    if (bloco == MAP_FAILED) {
        bloco = mmap(nullptr, total, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    }
    char* meio = static_cast<char*>(bloco) + PAGINA;
    if (bloco == MAP_FAILED || mprotect(meio, BYTES_DO_ESTADO, PROT_READ | PROT_WRITE) != 0) {
        std::_Exit(121);
    }
    // A fresh anonymous mapping is zeros: every counter, flag and pointer
    // starts as nothing.
    estado_Do_Servidor = reinterpret_cast<Estado*>(meio);
    return estado_Do_Servidor;
}

} // namespace

extern "C" {
static Estado_Alocacao* estado_Do_Heap(void) { return &estado()->heap; }
}

// The C library's other ways to a block, wrapped as malloc is (--wrap), so
// that each is counted and may fail as malloc does: none leaks past the
// counters.
extern "C" {
// The linker's --wrap gives these names; they cannot be others.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
void* __real_memalign(size_t alinhamento, size_t bytes);
void* __real_valloc(size_t bytes);
void* __real_pvalloc(size_t bytes);
void* __wrap_reallocarray(void* bloco, size_t n, size_t bytes);
void* __wrap_memalign(size_t alinhamento, size_t bytes);
void* __wrap_valloc(size_t bytes);
void* __wrap_pvalloc(size_t bytes);
char* __wrap_strdup(const char* texto);
char* __wrap_strndup(const char* texto, size_t maximo);
char* __wrap___strdup(const char* texto);
char* __wrap___strndup(const char* texto, size_t maximo);
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

void* __wrap_reallocarray(void* bloco, size_t n, size_t bytes) {
    size_t total = 0;
    if (__builtin_mul_overflow(n, bytes, &total)) {
        // Counted as the call it is, refused as the C library would.
        static_cast<void>(deve_Falhar(SIZE_MAX));
        errno = ENOMEM;
        return nullptr;
    }
    return __wrap_realloc(bloco, total);
}
void* __wrap_memalign(size_t alinhamento, size_t bytes) {
    return deve_Falhar(bytes) ? nullptr : preenchido(__real_memalign(alinhamento, bytes), bytes);
}
void* __wrap_valloc(size_t bytes) {
    return deve_Falhar(bytes) ? nullptr : preenchido(__real_valloc(bytes), bytes);
}
void* __wrap_pvalloc(size_t bytes) {
    return deve_Falhar(bytes) ? nullptr : preenchido(__real_pvalloc(bytes), bytes);
}
char* __wrap_strdup(const char* texto) {
    const size_t n = std::strlen(texto) + 1;
    auto* copia = static_cast<char*>(__wrap_malloc(n));
    if (copia != nullptr) {
        std::memcpy(copia, texto, n);
    }
    return copia;
}
char* __wrap_strndup(const char* texto, size_t maximo) {
    const size_t n = strnlen(texto, maximo);
    auto* copia = static_cast<char*>(__wrap_malloc(n + 1));
    if (copia != nullptr) {
        std::memcpy(copia, texto, n);
        copia[n] = '\0';
    }
    return copia;
}
// The C library's own names for them, which its headers may call.
char* __wrap___strdup(const char* texto) { return __wrap_strdup(texto); }
char* __wrap___strndup(const char* texto, size_t maximo) { return __wrap_strndup(texto, maximo); }
}

// The module's own operator new, if it is C++, reaches the test heap too,
// in every form.
void* operator new(size_t bytes) {
    void* bloco = std::malloc(bytes == 0 ? 1 : bytes);
    if (bloco == nullptr) {
        throw std::bad_alloc();
    }
    return bloco;
}
void* operator new[](size_t bytes) { return operator new(bytes); }
void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
    return std::malloc(bytes == 0 ? 1 : bytes);
}
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept {
    return std::malloc(bytes == 0 ? 1 : bytes);
}
void operator delete(void* bloco) noexcept { std::free(bloco); }
void operator delete[](void* bloco) noexcept { std::free(bloco); }
void operator delete(void* bloco, size_t) noexcept { std::free(bloco); }
void operator delete[](void* bloco, size_t) noexcept { std::free(bloco); }
void operator delete(void* bloco, const std::nothrow_t&) noexcept { std::free(bloco); }
void operator delete[](void* bloco, const std::nothrow_t&) noexcept { std::free(bloco); }

namespace {
void* alinhado(size_t bytes, std::align_val_t alinhamento) noexcept {
    const auto a = static_cast<size_t>(alinhamento);
    void* bloco = nullptr;
    return posix_memalign(&bloco, a < sizeof(void*) ? sizeof(void*) : a, bytes == 0 ? 1 : bytes) == 0
               ? bloco
               : nullptr;
}
} // namespace

void* operator new(size_t bytes, std::align_val_t alinhamento) {
    void* bloco = alinhado(bytes, alinhamento);
    if (bloco == nullptr) {
        throw std::bad_alloc();
    }
    return bloco;
}
void* operator new[](size_t bytes, std::align_val_t alinhamento) { return operator new(bytes, alinhamento); }
void* operator new(size_t bytes, std::align_val_t alinhamento, const std::nothrow_t&) noexcept {
    return alinhado(bytes, alinhamento);
}
void* operator new[](size_t bytes, std::align_val_t alinhamento, const std::nothrow_t&) noexcept {
    return alinhado(bytes, alinhamento);
}
void operator delete(void* bloco, std::align_val_t) noexcept { std::free(bloco); }
void operator delete[](void* bloco, std::align_val_t) noexcept { std::free(bloco); }
void operator delete(void* bloco, size_t, std::align_val_t) noexcept { std::free(bloco); }
void operator delete[](void* bloco, size_t, std::align_val_t) noexcept { std::free(bloco); }
void operator delete(void* bloco, std::align_val_t, const std::nothrow_t&) noexcept { std::free(bloco); }
void operator delete[](void* bloco, std::align_val_t, const std::nothrow_t&) noexcept { std::free(bloco); }

// An operation the module does not define is linked to its stand-in here
// (--defsym), deque-check's own code: a call to it is answered as not
// defined, and the module's process goes on.
namespace {
template <typename T>
struct Retorno;
template <typename R, typename... A>
struct Retorno<R (*)(A...)> {
    using Tipo = R;
};
} // namespace

// Without parameters: the callers' arguments are theirs to clean up, and
// none is read.
#define DEQUE_TIPO(...) __VA_ARGS__
#define DEQUE_AUSENTE(enumerador, nome, tipo, declaracao)                                                    \
    extern "C" Retorno<DEQUE_TIPO tipo>::Tipo deque_check_ausente_##nome() {                                 \
        estado()->ausente = #nome;                                                                           \
        return Retorno<DEQUE_TIPO tipo>::Tipo();                                                             \
    }
DEQUE_OPERACOES(DEQUE_AUSENTE)
#undef DEQUE_AUSENTE
#undef DEQUE_TIPO

namespace {

using namespace protocolo;

// Standard output and error go to a file each, read back and emptied after
// every call, so that what a call printed is known exactly: the files
// deque-check gave, or, run by hand, files of its own.
void captura(int alvo) {
    if (lseek(alvo, 0, SEEK_CUR) >= 0) {
        return;
    }
    int fd = memfd_create("stdout", MFD_CLOEXEC);
    if (fd < 0) {
        std::FILE* f = std::tmpfile();
        fd = f != nullptr ? fileno(f) : -1;
    }
    if (fd < 0 || dup2(fd, alvo) < 0) {
        std::_Exit(121);
    }
}

// What was written on fd since the last call, up to MAXIMO_SAIDA bytes;
// total says how much there was.
std::string recolhe(int fd, uint32_t& total) {
    const off_t n = lseek(fd, 0, SEEK_CUR);
    total = 0;
    if (n <= 0) {
        return {};
    }
    total = n > static_cast<off_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(n);
    std::string texto(total < MAXIMO_SAIDA ? total : MAXIMO_SAIDA, '\0');
    const ssize_t lido = pread(fd, &texto[0], texto.size(), 0);
    texto.resize(lido > 0 ? static_cast<size_t>(lido) : 0);
    if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) {
        std::_Exit(121);
    }
    return texto;
}

void escreve_Tudo() {
    auto& saida = estado()->saida;
    size_t feito = 0;
    while (feito < saida.usados) {
        const ssize_t n = write(RESPOSTAS, saida.bytes + feito, saida.usados - feito);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            std::_Exit(122);
        }
        feito += static_cast<size_t>(n);
    }
    saida.usados = 0;
}

// A frame made, among the answers to write.
void poe(std::string& quadro) {
    auto& saida = estado()->saida;
    if (saida.usados + quadro.size() > saida.CAPACIDADE) {
        escreve_Tudo();
    }
    if (quadro.size() > saida.CAPACIDADE) {
        std::_Exit(122);
    }
    std::memcpy(saida.bytes + saida.usados, quadro.data(), quadro.size());
    saida.usados += quadro.size();
    quadro.clear();
}

Deque* deque_De(Alca n) { return n < MAIS_DEQUES ? estado()->deques[n] : nullptr; }

void serve(const Chamada& c, Resposta_Do_Servidor& r) {
    Estado& e = *estado();
    // In one store, so that the page never holds a number without its mark.
    __atomic_store_n(e.curso, no_Curso(e.chave, r.numero), __ATOMIC_RELAXED);
    zera_Alocacoes();
    falha_Alocacoes(c.sem_Memoria ? 1 : 0);
    // Only the module's call: what the server does after it is not the
    // module's to answer for.
    Deque* novo = nullptr;
    e.ausente = nullptr;
    try {
        novo = faz_Chamada(c, deque_De(c.dq), r.resposta);
    } catch (const std::exception& x) {
        r.excecao = typeid(x).name();
    } catch (...) {
        r.excecao = "...";
    }
    if (e.ausente != nullptr && r.excecao.empty()) {
        r.excecao = AUSENTE + std::string(e.ausente);
    }
    // The call's own heap calls, before the server makes any of its.
    falha_Alocacoes(0);
    const Alocacoes a = alocacoes();
    r.resposta.alocacoes = a.chamadas;
    r.resposta.liberacoes = a.liberacoes;
    const bool feita = r.excecao.empty();
    if (feita && c.funcao == Funcao::Cria && c.dq != NULA && c.dq < MAIS_DEQUES) {
        e.deques[c.dq] = novo;
    } else if (feita && c.funcao == Funcao::Libera && c.dq < MAIS_DEQUES) {
        e.deques[c.dq] = nullptr;
    }
    // std::cout shares stdout's buffer unless the module unties them.
    (void)std::fflush(stdout);
    (void)std::fflush(stderr);
    r.resposta.saida = recolhe(STDOUT_FILENO, r.saida_Total);
    r.resposta.erros = recolhe(STDERR_FILENO, r.erros_Total);
}

bool ha_Mais_Para_Ler() {
    pollfd p{PEDIDOS, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

// One frame from deque-check, its answer put among the answers to write;
// false for a frame the protocol does not allow.
bool atende(const std::string& corpo) {
    uint64_t& chave = estado()->chave;
    std::string saida;
    Leitura l(corpo.data(), corpo.size());
    const auto mensagem = static_cast<Mensagem>(l.u8());
    if (mensagem == Mensagem::Ola) {
        chave = l.u64();
        if (l.u32() != VERSAO) {
            return false;
        }
        Escrita(Mensagem::Pronto).u64(chave).em(saida);
        poe(saida);
    } else if (mensagem == Mensagem::Pedido) {
        Resposta_Do_Servidor r;
        Chamada c;
        if (!le_Pedido(l, r.numero, c)) {
            return false;
        }
        r.chave = chave;
        serve(c, r);
        resposta(saida, r);
        poe(saida);
    } else if (mensagem == Mensagem::Fim) {
        Escrita(Mensagem::Adeus).u64(chave).em(saida);
        poe(saida);
        escreve_Tudo();
        // The module's own destructors and atexit handlers run here,
        // while deque-check still watches.
        std::exit(0);
    } else {
        return false;
    }
    return true;
}

} // namespace

int main() {
    // What the module printed before the first call is no call's.
    for (const int alvo : {STDOUT_FILENO, STDERR_FILENO}) {
        captura(alvo);
        uint32_t total = 0;
        recolhe(alvo, total);
    }
    Estado& e = *estado();
    void* pagina = mmap(nullptr, TAMANHO_CURSO, PROT_READ | PROT_WRITE, MAP_SHARED, CURSO, 0);
    e.curso = pagina != MAP_FAILED ? static_cast<uint64_t*>(pagina) : &e.sem_Pagina;

    auto& entrada = e.entrada;
    std::string corpo;
    size_t inicio = 0;
    for (;;) {
        Corte corte = corta(entrada.bytes, entrada.usados, inicio, corpo);
        if (corte == Corte::Incompleto) {
            // Answers go out in one write once every call read so far is
            // answered.
            if (!ha_Mais_Para_Ler()) {
                escreve_Tudo();
            }
            std::memmove(entrada.bytes, entrada.bytes + inicio, entrada.usados - inicio);
            entrada.usados -= inicio;
            inicio = 0;
            if (entrada.usados == entrada.CAPACIDADE) {
                return 3; // a frame longer than any
            }
            const ssize_t n =
                read(PEDIDOS, entrada.bytes + entrada.usados, entrada.CAPACIDADE - entrada.usados);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return 0;
            }
            entrada.usados += static_cast<size_t>(n);
            continue;
        }
        if (corte == Corte::Invalido) {
            return 3;
        }
        if (!atende(corpo)) {
            return 3;
        }
    }
}
