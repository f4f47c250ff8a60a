// Signal names, for the checks (which may name one from a signal handler)
// and for deque-check.
#ifndef SINAIS_H
#define SINAIS_H

#include <csignal>

// "SIGSEGV", or null for a signal without a name here.
inline const char* nome_Do_Sinal(int sinal) {
    switch (sinal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    case SIGKILL: return "SIGKILL";
    case SIGTERM: return "SIGTERM";
    case SIGXCPU: return "SIGXCPU";
    case SIGXFSZ: return "SIGXFSZ";
    case SIGSYS: return "SIGSYS";
    case SIGPIPE: return "SIGPIPE";
    case SIGALRM: return "SIGALRM";
    default: return nullptr;
    }
}

#endif // SINAIS_H
