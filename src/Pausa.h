// The pause at the end of a run: the host's "press any key" wait.
#ifndef PAUSA_H
#define PAUSA_H

// Waits for one key press when standard input is a terminal and returns at
// once otherwise, so that a run fed from a pipe, a file or nothing never
// hangs. The prompt goes to standard error, never into standard output;
// flush standard output before calling so the transcript precedes it.
void pausa_Programa();

#endif // PAUSA_H
