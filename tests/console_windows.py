#!/usr/bin/env python3
"""The Windows program's pause on a real console.

wine gives a program started from a terminal a console of its own, drawn on
that terminal, so the program runs here under wine on a fresh pseudo-terminal
as it would in a user's console window. A Windows test cannot do this itself:
under wine it has no POSIX pseudo-terminal to make.

Usage: console_windows.py --list
       console_windows.py CASE TRANSCRIPT COMMAND...
CASE is one of the names --list prints, TRANSCRIPT the golden transcript and
COMMAND the emulator and the program.
"""

import fcntl
import os
import pty
import re
import select
import signal
import struct
import sys
import tempfile
import termios
import time

PROMPT = "Press any key to continue..."  # cmd's own, in its English wording
STARTUP = 60  # seconds; wine's first start on a busy machine is slow
STILL_WAITING = 1.0  # seconds the program must still wait after its prompt
AFTER_KEY = 20  # seconds to end once the key is sent

# Where standard output and standard error go (the console, or else), and
# the keys sent once the prompt shows, each only while the program still
# waits: None when the run must not wait. cmd's pause ends on a key that
# types a character; under wine an arrow key alone does not end it, so a
# letter follows, and nothing of either may show.
CASES = {
    "AllThreeOnTheConsole": ("console", "console", [b"x"]),
    "ArrowKeyThenALetter": ("console", "console", [b"\x1b[A", b"x"]),
    "OutputToAFile": ("file", "console", None),
    "OutputToAPipe": ("pipe", "console", None),
    "ErrorsToTheNullDevice": ("console", "null", None),
}

# wine draws its console with escape sequences between the characters: a
# cursor move forward stands for blanks, the rest (cursor shown or hidden,
# line erased) shows nothing.
FORWARD = re.compile(r"\x1b\[(\d*)C")
OTHER_ESCAPE = re.compile(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)")


def screen_text(raw):
    """What a user reads on the screen, line by line, without trailing blanks."""
    text = raw.decode("latin-1")
    text = FORWARD.sub(lambda m: " " * int(m.group(1) or 1), text)
    text = OTHER_ESCAPE.sub("", text).replace("\r", "")
    return "\n".join(line.rstrip(" ") for line in text.split("\n"))


def console_text(transcript):
    """The transcript as a console shows it: tabs expanded to 8 columns."""
    return screen_text(transcript.expandtabs(8).encode("latin-1"))


class Run:
    """One run of the program with the pseudo-terminal as its console."""

    def __init__(self, command, stdout, stderr):
        self.screen = b""
        self.output = b""
        self.status = None
        self.file = tempfile.TemporaryFile() if stdout == "file" else None
        pipe_read, pipe_write = os.pipe() if stdout == "pipe" else (None, None)
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
                if self.file is not None:
                    os.dup2(self.file.fileno(), 1)
                if pipe_write is not None:
                    os.dup2(pipe_write, 1)
                    os.close(pipe_read)
                if stderr == "null":
                    os.dup2(os.open(os.devnull, os.O_WRONLY), 2)
                # No wine diagnostics on the console, and cmd in English.
                env = dict(os.environ, WINEDEBUG="-all", LC_ALL="C")
                os.execvpe(command[0], command, env)
            finally:
                os._exit(127)
        self.pipe = pipe_read
        if pipe_write is not None:
            os.close(pipe_write)

    def sources(self):
        return [fd for fd in (self.master, self.pipe) if fd is not None]

    def pump(self, seconds, until=lambda: False):
        """Reads the screen and the pipe until `until` holds, the program
        has ended, or the time is up; says whether `until` held."""
        deadline = time.monotonic() + seconds
        while not until():
            if self.ended():
                self.drain()
                return until()
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            for fd in select.select(self.sources(), [], [], min(left, 0.05))[0]:
                self.read(fd)
        return True

    def read(self, fd):
        """Takes what is there; a source at its end is closed."""
        try:
            data = os.read(fd, 65536)
        except OSError:  # the terminal's last user has gone
            data = b""
        if fd == self.master:
            self.screen += data
        else:
            self.output += data
        if not data:
            os.close(fd)
            if fd == self.master:
                self.master = None
            else:
                self.pipe = None

    def drain(self):
        """Takes what is left once the program has ended."""
        while self.sources():
            ready = select.select(self.sources(), [], [], 0.1)[0]
            if not ready:
                return
            for fd in ready:
                self.read(fd)

    def ended(self):
        if self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = status
        return self.status is not None

    def kill(self):
        if not self.ended():
            os.killpg(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)

    def exit_code(self):
        """The exit status, or None when it ended by a signal."""
        return os.WEXITSTATUS(self.status) if os.WIFEXITED(self.status) else None

    def stdout(self):
        if self.file is not None:
            self.file.seek(0)
            return self.file.read()
        return self.output


def check(case, transcript_path, command):
    stdout, stderr, keys = CASES[case]
    with open(transcript_path, "rb") as f:
        transcript = f.read()
    on_console = console_text(transcript.decode("latin-1")) if stdout == "console" else ""
    failures = []
    run = Run(command, stdout, stderr)
    try:
        if keys is not None:
            if not run.pump(STARTUP, lambda: screen_text(run.screen).endswith(PROMPT)):
                failures.append("no prompt after the transcript")
                return failures, run
            shown = screen_text(run.screen)
            if shown != on_console + PROMPT:
                failures.append("the console did not show the whole transcript, then the prompt")
            run.pump(STILL_WAITING)
            if run.ended():
                failures.append("did not wait for a key")
                return failures, run
            for key in keys[:-1]:
                os.write(run.master, key)
                if run.pump(STILL_WAITING, run.ended):
                    break
            if not run.ended():
                os.write(run.master, keys[-1])
            if not run.pump(AFTER_KEY, run.ended):
                failures.append("still running %d s after the keys %r" % (AFTER_KEY, keys))
                return failures, run
            if screen_text(run.screen)[len(shown):].strip() != "":
                failures.append("the console showed more after the prompt (the key echoed?)")
        else:
            if not run.pump(STARTUP, run.ended):
                failures.append("waited, with no console to answer it")
                return failures, run
            if PROMPT in screen_text(run.screen):
                failures.append("showed the prompt, with no console to answer it")
            elif screen_text(run.screen).rstrip("\n") != on_console.rstrip("\n"):
                failures.append("the console did not show exactly the transcript")
        if run.exit_code() != 0:
            failures.append("exit status %r, not 0" % run.exit_code())
        expected = transcript.replace(b"\n", b"\r\n")
        if stdout != "console" and run.stdout() != expected:
            failures.append("standard output is not exactly the CRLF transcript (%d bytes, not %d)"
                            % (len(run.stdout()), len(expected)))
        return failures, run
    finally:
        run.kill()


def main(argv):
    if argv[1:] == ["--list"]:
        print(";".join(CASES))
        return 0
    if len(argv) < 4 or argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    failures, run = check(argv[1], argv[2], argv[3:])
    if failures:
        for failure in failures:
            print("FAILED: " + failure, file=sys.stderr)
        print("The console showed:\n" + screen_text(run.screen), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
