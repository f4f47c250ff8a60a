// The pause at the end of a run: the host's "press any key" wait.
#ifndef PAUSA_H
#define PAUSA_H

// Waits for one key press only on an interactive console, that is when
// standard input, standard output and standard error are all terminals; in
// every other case it returns at once, so a run that is piped, redirected or
// fed from nothing never hangs and never mixes a prompt into its output.
// Flush standard output before calling so the transcript precedes the prompt.
void pausa_Programa();

#endif // PAUSA_H
