// The one queue of a run: every compile, link and check of every
// submission is a task of it, run by as many workers as -j says, the lower
// priority first (a submission's is its place on the command line, so the
// first submissions finish first).
#ifndef FILA_H
#define FILA_H

#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

class Fila {
public:
    explicit Fila(unsigned trabalhadores);
    ~Fila();
    Fila(const Fila&) = delete;
    Fila& operator=(const Fila&) = delete;

    // Lower prioridade runs first; equal ones in the order they came.
    void empurra(long prioridade, std::function<void()> tarefa);
    // Until every task has run, those that tasks pushed included.
    void espera();

private:
    struct Tarefa {
        long prioridade;
        unsigned long ordem;
        std::function<void()> corre;
        bool operator<(const Tarefa& o) const {
            return prioridade != o.prioridade ? prioridade > o.prioridade : ordem > o.ordem;
        }
    };
    void trabalha();

    std::mutex m_;
    std::condition_variable cv_;
    std::condition_variable vazia_;
    std::priority_queue<Tarefa> tarefas_;
    unsigned long ordem_ = 0;
    unsigned long pendentes_ = 0;
    bool fim_ = false;
    std::vector<std::thread> fios_;
};

// Tasks that run at once, then what follows them, once the last is done.
void em_Paralelo(Fila& fila, long prioridade, std::vector<std::function<void()>> tarefas,
                 std::function<void()> depois);

#endif // FILA_H
