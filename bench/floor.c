/* The floor for the whole-run comparison: the demonstration's exact
 * transcript written with a single fwrite, and nothing else. */
#include <stdio.h>

static const unsigned char transcricao[] = {
#include "transcricao.inc"
};

int main(void) { return fwrite(transcricao, 1, sizeof transcricao, stdout) == sizeof transcricao ? 0 : 1; }
