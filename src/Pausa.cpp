#include "Pausa.h"

#ifdef _WIN32

#include <cstdlib>

// The console's own "pause" command prints its prompt and waits for a key.
void pausa_Programa() { static_cast<void>(std::system("pause")); }

#else

#include <cerrno>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

// No shell here: a "pause" looked up on PATH would run whatever program
// carries that name. The terminal itself is asked for one key instead.
void pausa_Programa() {
    termios salvo{};
    if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &salvo) != 0) {
        return;
    }
    // One key, unechoed, without waiting for Enter. ISIG is off as well, so
    // Ctrl-C or Ctrl-Z also count as a key and the settings are always put
    // back instead of being left behind by a signal.
    termios cru = salvo;
    cru.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    cru.c_cc[VMIN] = 1;
    cru.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &cru) != 0) {
        return;
    }
    // Prompting only once the mode is set means a key sent in answer to the
    // prompt is always read in that mode. A prompt that cannot be shown
    // changes nothing about the wait.
    static_cast<void>(std::fputs("Press any key to continue . . . ", stderr));
    static_cast<void>(std::fflush(stderr));
    // One read takes a whole key, including the several bytes of an arrow or
    // function key, so nothing of it spills into the shell afterwards.
    char tecla[32];
    while (read(STDIN_FILENO, tecla, sizeof tecla) < 0 && errno == EINTR) {
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &salvo);
    static_cast<void>(std::fputs("\n", stderr));
}

#endif
