#include "Pausa.h"

#ifdef _WIN32

#include <cstdlib>
#include <windows.h>

namespace {

// _isatty also answers yes for the NUL device; only a console has a
// console mode.
bool e_Console(DWORD fluxo) {
    const HANDLE h = GetStdHandle(fluxo);
    DWORD modo = 0;
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &modo) != 0;
}

} // namespace

// The console's own "pause" command prints its prompt and waits for a key.
void pausa_Programa() {
    if (e_Console(STD_INPUT_HANDLE) && e_Console(STD_OUTPUT_HANDLE) && e_Console(STD_ERROR_HANDLE)) {
        static_cast<void>(std::system("pause"));
    }
}

#else

#include <cstdio>
#include <termios.h>
#include <unistd.h>

// No shell here: a "pause" looked up on PATH would run whatever program
// carries that name. The terminal itself is asked for one key instead.
void pausa_Programa() {
    termios salvo{};
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0 || isatty(STDERR_FILENO) == 0 ||
        tcgetattr(STDIN_FILENO, &salvo) != 0) {
        return;
    }
    // One key, unechoed, without waiting for Enter. ISIG is off as well, so
    // Ctrl-C or Ctrl-Z also count as a key and the settings are always put
    // back instead of being left behind by a signal.
    termios cru = salvo;
    cru.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    cru.c_cc[VMIN] = 1;
    cru.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &cru) == 0) {
        // Prompting only once the mode is set means a key sent in answer to
        // the prompt is always read in that mode. A prompt that cannot be
        // shown changes nothing about the wait.
        static_cast<void>(std::fputs("Press any key to continue . . . ", stderr));
        static_cast<void>(std::fflush(stderr));
        // One read takes a whole key, including the several bytes of an
        // arrow or function key, so nothing of it spills into the shell
        // afterwards. The program installs no signal handler, so no signal
        // interrupts the read; should it fail all the same, the wait is over
        // either way.
        char tecla[32];
        const ssize_t lidos = read(STDIN_FILENO, tecla, sizeof tecla);
        static_cast<void>(lidos);
        tcsetattr(STDIN_FILENO, TCSANOW, &salvo);
        static_cast<void>(std::fputs("\n", stderr));
    }
}

#endif
