// The language of deque-check's messages: Portuguese or English, as the
// environment asks through gettext's variables, or as --lang says.
#ifndef IDIOMA_H
#define IDIOMA_H

namespace idioma {

// Chooses the language, --lang pt|en on the command line (or else
// --csv-for's) over the environment, and for Portuguese points tr at the
// catalog installed beside the program (in a build, the build's own). Called first, before
// any message is made. An unknown --lang is left to the options to refuse.
void escolhe(int argc, char** argv);

} // namespace idioma

#endif // IDIOMA_H
