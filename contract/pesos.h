// How much each check of the registry (verificacoes.h) counts towards a
// learner's score out of 100, unless deque-check --weights says otherwise.
// The weights add up to 100, so that each is the points its check is worth;
// an id the registry does not have is left out of every score.
#ifndef PESOS_H
#define PESOS_H

#include <vector>

struct Peso {
    const char* id;
    int peso;
};

inline const std::vector<Peso>& pesos_Padrao() {
    // Behaviour the contract spells out counts most; a module that does not
    // build gets nothing for the checks it could not run.
    static const std::vector<Peso> todos = {
        {"compiles", 5}, {"operations", 5}, {"transcript", 15}, {"fresh", 5},  {"null-handle", 5},
        {"full", 8},     {"empty", 8},      {"order", 10},      {"copies", 6}, {"listing", 8},
        {"silence", 5},  {"memory", 8},     {"sanitizers", 6},  {"model", 6},
    };
    return todos;
}

#endif // PESOS_H
