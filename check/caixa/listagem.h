// The policy (politica.h) as --list-policy prints it, for people and as
// JSON, so that a reader, and the tests, take its figures from the tool.
#ifndef LISTAGEM_H
#define LISTAGEM_H

#include <string>

std::string politica_Em_Texto();
std::string politica_Em_Json();

#endif // LISTAGEM_H
