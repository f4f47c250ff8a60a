// How deque-check reports what goes wrong. A fault of the run itself (the
// command line, its own files, a compiler or a report it cannot write)
// ends the run through erro_Fatal, with status 2; what a learner's module
// does wrong is never an error of the tool but a verdict in its report;
// anything else the run goes on without is said once through aviso. Both
// print one line on standard error, after the program's name.
#ifndef ERROS_H
#define ERROS_H

#include <string>

// Says it and exits with status 2.
[[noreturn]] void erro_Fatal(const std::string& texto);

// Says it, and the run goes on.
void aviso(const std::string& texto);

#endif // ERROS_H
