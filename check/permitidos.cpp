#include "permitidos.h"
#include "ligacao.h"
#include "operacoes.h"
#include "traducao.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace {

// The C library's functions and objects a module may call or use, the
// compilers' own (the stack protector, assert's, fortified forms) among them.
const char* const PERMITIDAS[] = {
    // Allocation, which the checks count.
    "malloc", "calloc", "realloc", "free",
    // Printing: the printf and puts families.
    "printf", "fprintf", "sprintf", "snprintf", "vprintf", "vfprintf", "vsprintf", "vsnprintf", "puts",
    "fputs", "fwrite", "putchar", "fputc", "putc", "fflush", "stdout", "stderr", "__printf_chk",
    "__fprintf_chk", "__sprintf_chk", "__snprintf_chk", "__vprintf_chk", "__vfprintf_chk", "__vsprintf_chk",
    "__vsnprintf_chk",
    // Strings and memory.
    "strcpy", "strncpy", "strcat", "strncat", "strcmp", "strncmp", "strlen", "strnlen", "strchr", "strrchr",
    "strstr", "strspn", "strcspn", "strpbrk", "memcpy", "memmove", "memset", "memcmp", "memchr",
    "__strcpy_chk", "__strncpy_chk", "__strcat_chk", "__strncat_chk", "__memcpy_chk", "__memmove_chk",
    "__memset_chk", "atoi", "atol", "strtol", "strtoul", "strtod", "toupper", "tolower", "isalpha", "isdigit",
    "isalnum", "isspace", "isupper", "islower", "__ctype_b_loc", "__ctype_toupper_loc", "__ctype_tolower_loc",
    // Math.
    "sqrt", "sqrtf", "pow", "powf", "fabs", "fabsf", "floor", "floorf", "ceil", "ceilf", "round", "roundf",
    "fmod", "fmodf", "exp", "log", "log10", "log2", "sin", "cos", "tan", "atan", "atan2", "abs", "labs",
    "fmin", "fmax", "trunc", "hypot",
    // Ending: assert, abort, exit.
    "__assert_fail", "__assert_perror_fail", "abort", "exit",
    // What the compilers emit themselves.
    "__stack_chk_fail", "__stack_chk_fail_local", "__stack_chk_guard", "_GLOBAL_OFFSET_TABLE_",
    "__dso_handle", "__cxa_atexit",
    // C++ runtime and exception support.
    "__gxx_personality_v0", "_Unwind_Resume", "__cxa_begin_catch", "__cxa_end_catch", "__cxa_rethrow",
    "__cxa_allocate_exception", "__cxa_free_exception", "__cxa_throw", "__cxa_call_unexpected",
    "__cxa_guard_acquire", "__cxa_guard_release", "__cxa_guard_abort", "__cxa_pure_virtual",
    "__cxa_deleted_virtual", "__cxa_end_cleanup"};

// The C++ names a module may use, as C++ reads them: new and delete, stream
// output, and the runtime behind exceptions, classes and std::string.
const char* const PREFIXOS_CXX[] = {
    "operator new(",
    "operator new[](",
    "operator delete(",
    "operator delete[](",
    "std::cout",
    "std::cerr",
    "std::clog",
    "std::endl<",
    "std::flush<",
    "std::ostream::",
    "std::basic_ostream<char, std::char_traits<char> >",
    "std::basic_ostream<char, std::char_traits<char> >& std::operator<<",
    "std::basic_ostream<char, std::char_traits<char> >& std::endl",
    "std::basic_ostream<char, std::char_traits<char> >& std::flush",
    "std::basic_ostream<char, std::char_traits<char> >& std::__ostream_insert",
    "std::ios_base::Init::",
    "std::ios_base::",
    "std::basic_ios<char, std::char_traits<char> >::",
    "std::ctype<char>::_M_widen_init",
    "std::__cxx11::basic_string<char",
    "std::allocator<char>::",
    "std::__throw_",
    "std::terminate()",
    "std::bad_alloc",
    "std::nothrow",
    "std::exception::",
    "typeinfo for",
    "vtable for __cxxabiv1::",
    "vtable for std::",
    "__cxxabiv1::",
    "__gnu_cxx::__verbose_terminate_handler"};

// Names a module may not define besides the ones it may call: what the C
// library, the loader and the system's calls go by, which a definition of
// the module's own would replace in the process it shares with the checks.
// (main is the program's: a file that defines it is left out of the module.)
// clang-format off
const char* const RESERVADAS[] = {
    "read", "write", "pread", "pwrite", "readv", "writev", "open", "openat", "close", "lseek", "mmap",
    "munmap", "mprotect", "mremap", "brk", "sbrk", "syscall", "ioctl", "fcntl", "dup", "dup2", "pipe", "fork",
    "vfork", "clone", "execve", "execv", "execvp", "system", "kill", "raise", "signal", "sigaction", "_exit",
    "getenv", "setenv", "putenv", "dlopen", "dlsym", "dlclose", "dlerror", "socket", "connect", "send",
    "recv", "fopen", "fclose", "fread", "getpid", "time", "reallocarray", "memalign", "valloc", "pvalloc",
    "aligned_alloc", "posix_memalign", "strdup", "strndup", "malloc_usable_size"};
// clang-format on

// Whether a table holds the name.
template <size_t N>
bool em(const char* const (&tabela)[N], const std::string& nome) {
    return std::any_of(std::begin(tabela), std::end(tabela), [&](const char* t) { return nome == t; });
}

bool permitida(const std::string& nome) {
    // The twelve operations, one of which may be missing and stood in for,
    // and the program's pause, which a main beside them calls.
    // A C++ module's by their demangled names.
    const std::string simples =
        nome.rfind("_Z", 0) == 0 ? legivel(nome).substr(0, legivel(nome).find('(')) : nome;
#define DEQUE_NOME_PERMITIDO(enumerador, operacao, tipo, declaracao) simples == #operacao ||
    if (DEQUE_OPERACOES(DEQUE_NOME_PERMITIDO) simples == "pausa_Programa" || em(PERMITIDAS, nome)) {
        return true;
    }
#undef DEQUE_NOME_PERMITIDO
    if (nome.rfind("_Z", 0) != 0) {
        // The i386 compilers' helper for position-independent code.
        return nome.rfind("__x86.get_pc_thunk.", 0) == 0;
    }
    const std::string texto = legivel(nome);
    return std::any_of(std::begin(PREFIXOS_CXX), std::end(PREFIXOS_CXX),
                       [&](const char* p) { return texto.rfind(p, 0) == 0; });
}

// A global name the module may define: its own, not one the C or C++
// library, the loader or the sanitizers go by.
bool pode_Definir(const std::string& nome) {
    // What the compilers define in a file themselves: gcc's helper for
    // position-independent code on i386, clang's way to std::terminate.
    if (nome.rfind("__x86.get_pc_thunk.", 0) == 0 || nome == "__clang_call_terminate") {
        return true;
    }
    if (nome.rfind("_Z", 0) == 0) {
        const std::string texto = legivel(nome);
        return texto.rfind("operator new", 0) != 0 && texto.rfind("operator delete", 0) != 0 &&
               texto.rfind("__cxxabiv1::", 0) != 0 && texto.rfind("__asan", 0) != 0 &&
               texto.rfind("__sanitizer", 0) != 0;
    }
    // A name that starts with an underscore is the implementation's.
    return nome[0] != '_' && !em(RESERVADAS, nome) && !em(PERMITIDAS, nome);
}

// What the C++ compiler's own initialisation of a file may call: the
// standard streams' set-up that <iostream> brings, and its own functions.
bool inicia_Streams(const std::string& nome) {
    return nome == "_ZNSt8ios_base4InitC1Ev" || nome == "_ZNSt8ios_base4InitD1Ev" || nome == "__cxa_atexit" ||
           nome == "__dso_handle" || nome == "_ZStL8__ioinit" || nome == "_GLOBAL_OFFSET_TABLE_" ||
           nome.rfind("__x86.get_pc_thunk.", 0) == 0 || nome.rfind("_GLOBAL__sub_I_", 0) == 0 ||
           nome.find("__static_initialization_and_destruction_") != std::string::npos ||
           nome.rfind("__cxx_global_var_init", 0) == 0 || (nome[0] == '.' && nome.rfind(".text", 0) != 0);
}

bool e_Inicializacao(const std::string& funcao) {
    // gcc's, then clang's.
    return funcao.rfind("_GLOBAL__sub_I_", 0) == 0 ||
           funcao.find("__static_initialization_and_destruction_") != std::string::npos ||
           funcao.rfind("__cxx_global_var_init", 0) == 0;
}

// One object's objdump output (-h -t -d -r -w), read.
struct Objeto {
    std::set<std::string> definidos; // global and weak, by name
    std::set<std::string> usados;
    std::vector<std::string> achados;
    std::map<std::string, unsigned long> secoes; // the code run before or after main, by section: its size
    unsigned long ponteiro = 8;
    unsigned long inicializadores = 0; // the C++ compiler's own, _GLOBAL__sub_I_*
    bool inicia_Outra_Coisa = false;
};

void acha(Objeto& o, const std::string& achado) {
    if (std::find(o.achados.begin(), o.achados.end(), achado) == o.achados.end()) {
        o.achados.push_back(achado);
    }
}

// "0000000000000000 g     F .text\t000000000000002a cria_Deque"
void le_Simbolo(Objeto& o, const std::string& linha) {
    const size_t espaco = linha.find(' ');
    const size_t tab = linha.find('\t');
    if (espaco == std::string::npos || tab == std::string::npos || linha.size() < espaco + 9) {
        return;
    }
    const std::string bandeiras = linha.substr(espaco + 1, 7);
    const std::string secao = linha.substr(espaco + 9, tab - espaco - 9);
    std::stringstream resto(linha.substr(tab + 1));
    std::string tamanho;
    std::string nome;
    resto >> tamanho >> nome;
    if (nome == ".hidden" || nome == ".protected" || nome == ".internal") {
        resto >> nome;
    }
    if (nome.empty()) {
        return;
    }
    if (bandeiras[6] == 'F' && nome.rfind("_GLOBAL__sub_I_", 0) == 0) {
        ++o.inicializadores;
    }
    if (secao == "*UND*") {
        o.usados.insert(nome);
        if (bandeiras[1] == 'w') {
            acha(o, trf("holds a weak reference to {1}", {legivel(nome)}));
        }
        return;
    }
    const bool global = bandeiras[0] == 'g' || bandeiras[0] == 'u' || bandeiras[1] == 'w';
    if (bandeiras[4] == 'i') {
        acha(o, trf("defines {1} as an ifunc", {legivel(nome)}));
    }
    if (global) {
        o.definidos.insert(nome);
        if (!pode_Definir(nome)) {
            acha(o,
                 trf("defines {1}, a name of the C library, its runtime or the sanitizers", {legivel(nome)}));
        }
    }
}

// "  5a:\t0f 05                \tsyscall" and the calls of the compiler's
// own initialisation.
void le_Instrucao(Objeto& o, const std::string& funcao, const std::string& linha) {
    std::vector<std::string> partes;
    std::stringstream s(linha);
    for (std::string parte; std::getline(s, parte, '\t');) {
        partes.push_back(parte);
    }
    if (partes.size() < 3) {
        return;
    }
    std::stringstream instrucao(partes[2]);
    std::string mnemonico;
    std::string operando;
    instrucao >> mnemonico >> operando;
    if (mnemonico == "syscall" || mnemonico == "sysenter" || (mnemonico == "int" && operando == "$0x80")) {
        const std::string texto = mnemonico + (operando.empty() ? "" : " " + operando);
        acha(o, trf("holds a system-call instruction ({1}) in {2}", {texto, legivel(funcao)}));
    }
    if (!e_Inicializacao(funcao)) {
        return;
    }
    // What it refers to: a relocation's symbol ("aa: R_X86_64_PLT32", then
    // "__cxa_atexit-0x4"), and what in the file it names, called or not
    // ("call 0 <f>", "lea -0x61(%rip),%rax # 0 <g>"): a destructor handed to
    // __cxa_atexit is code run after main.
    std::vector<std::string> alvos;
    if (partes.size() > 4 && partes[partes.size() - 2].find(": R_") != std::string::npos) {
        alvos.push_back(partes.back().substr(0, partes.back().find_first_of("+-")));
    }
    for (size_t abre = partes[2].find('<'); abre != std::string::npos; abre = partes[2].find('<', abre + 1)) {
        const std::string nome = partes[2].substr(abre + 1);
        alvos.push_back(nome.substr(0, nome.find_first_of("+>")));
    }
    if (mnemonico.rfind("call", 0) == 0 && alvos.empty()) {
        alvos.push_back(operando); // an indirect call
    }
    for (const std::string& alvo : alvos) {
        if (alvo.empty() || !inicia_Streams(alvo)) {
            o.inicia_Outra_Coisa = true;
        }
    }
}

void le_Secao(Objeto& o, const std::string& linha) {
    std::stringstream s(linha);
    std::string indice;
    std::string nome;
    std::string tamanho;
    s >> indice >> nome >> tamanho;
    for (const char* antes_Ou_Depois : {".init_array", ".fini_array", ".preinit_array", ".ctors", ".dtors"}) {
        if (nome.rfind(antes_Ou_Depois, 0) == 0) {
            o.secoes[nome] += std::stoul(tamanho, nullptr, 16);
        }
    }
}

// Code run before main or after it: only <iostream>'s set-up, in C++, one
// entry of .init_array for each of the compiler's initialisers, which call
// nothing else.
void confere_Secoes(Objeto& o) {
    for (const auto& [secao, tamanho] : o.secoes) {
        const bool so_Streams =
            secao == ".init_array" && !o.inicia_Outra_Coisa && tamanho == o.ponteiro * o.inicializadores;
        if (tamanho != 0 && !so_Streams) {
            acha(o, trf("runs code before main or after it (a constructor or destructor, in {1})", {secao}));
        }
    }
}

std::map<std::string, Objeto> le_Objetos(const std::string& saida, const std::vector<std::string>& objetos) {
    std::map<std::string, Objeto> r;
    Objeto* o = nullptr;
    enum { Nada, Secoes, Simbolos, Codigo } parte = Nada;
    std::string funcao;
    std::stringstream s(saida);
    for (std::string linha; std::getline(s, linha);) {
        const size_t formato = linha.find(":     file format ");
        if (formato != std::string::npos) {
            const std::string nome = linha.substr(0, formato);
            o = std::find(objetos.begin(), objetos.end(), nome) != objetos.end() ? &r[nome] : nullptr;
            if (o != nullptr) {
                o->ponteiro = linha.find("elf32") != std::string::npos ? 4 : 8;
            }
            parte = Nada;
            continue;
        }
        if (o == nullptr || linha.empty()) {
            continue;
        }
        if (linha.rfind("Sections:", 0) == 0) {
            parte = Secoes;
        } else if (linha.rfind("SYMBOL TABLE:", 0) == 0) {
            parte = Simbolos;
        } else if (linha.rfind("Disassembly of section ", 0) == 0) {
            parte = Codigo;
        } else if (parte == Secoes && linha.rfind("Idx ", 0) != 0) {
            le_Secao(*o, linha);
        } else if (parte == Simbolos) {
            le_Simbolo(*o, linha);
        } else if (parte == Codigo && linha.back() == ':' && linha.find(" <") != std::string::npos) {
            const size_t abre = linha.find(" <");
            funcao = linha.substr(abre + 2, linha.size() - abre - 4);
        } else if (parte == Codigo) {
            le_Instrucao(*o, funcao, linha);
        }
    }
    return r;
}

} // namespace

std::vector<std::string> confere_Permitidos(const Compiladores& c, const Obra& obra,
                                            const std::vector<std::string>& objetos,
                                            const std::vector<std::string>& nomes, std::string& erro) {
    std::vector<std::string> r;
    Corrida corrida;
    corrida.uso = Uso::Compilacao;
    corrida.comando = {c.objdump, "-h", "-t", "-d", "-r", "-w"};
    corrida.comando.insert(corrida.comando.end(), objetos.begin(), objetos.end());
    corrida.pasta = obra.pasta;
    corrida.usuario = obra.usuario;
    const Execucao e = executa(corrida);
    if (!e.saiu || e.codigo != 0) {
        erro =
            trf("objdump could not read the module's object: {1}", {e.erros.substr(0, e.erros.find('\n'))});
        return r;
    }
    std::map<std::string, Objeto> lidos = le_Objetos(e.saida, objetos);
    // A name one of the module's files defines is the module's own to call.
    std::set<std::string> do_Modulo;
    for (const auto& [nome, o] : lidos) {
        do_Modulo.insert(o.definidos.begin(), o.definidos.end());
    }
    for (size_t i = 0; i < objetos.size(); ++i) {
        Objeto& o = lidos[objetos[i]];
        confere_Secoes(o);
        for (const std::string& u : o.usados) {
            if (do_Modulo.count(u) == 0 && !permitida(u)) {
                acha(o, trf("calls {1}, which a deque module has no need of", {legivel(u)}));
            }
        }
        // The first few name the fault; a module that reaches for a whole
        // library is told how much more it holds.
        const size_t mostrados = o.achados.size() > 5 ? 4 : o.achados.size();
        std::string achados;
        for (size_t k = 0; k < mostrados; ++k) {
            achados += (achados.empty() ? "" : "; ") + o.achados[k];
        }
        if (mostrados < o.achados.size()) {
            achados += "; " + trf("and {1} more", {std::to_string(o.achados.size() - mostrados)});
        }
        if (!achados.empty()) {
            r.push_back(nomes[i] + ": " + achados);
        }
    }
    return r;
}
