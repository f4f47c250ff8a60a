/*
 * Runs tasks by priority on a fixed set of threads. Workers sleep on cv_, take the top task under
 * m_ and run it unlocked, while pendentes_ tells espera when all is done. em_Paralelo chains a
 * step after a group without blocking a worker.
 */
#include "fila.h"

#include <atomic>
#include <memory>

Fila::Fila(unsigned trabalhadores) {
    for (unsigned i = 0; i < trabalhadores; ++i) {
        fios_.emplace_back([this] { trabalha(); });
    }
}

Fila::~Fila() {
    {
        // Set under the lock, so no worker misses it between its test and its sleep.
        std::lock_guard<std::mutex> trava(m_);
        fim_ = true;
    }
    cv_.notify_all();
    for (std::thread& f : fios_) {
        f.join();
    }
}

void Fila::empurra(long prioridade, std::function<void()> tarefa) {
    {
        std::lock_guard<std::mutex> trava(m_);
        tarefas_.push({prioridade, ++ordem_, std::move(tarefa)});
        ++pendentes_;
    }
    cv_.notify_one();
}

void Fila::espera() {
    std::unique_lock<std::mutex> trava(m_);
    vazia_.wait(trava, [&] { return pendentes_ == 0; });
}

void Fila::trabalha() {
    for (;;) {
        Tarefa t;
        {
            std::unique_lock<std::mutex> trava(m_);
            cv_.wait(trava, [&] { return fim_ || !tarefas_.empty(); });
            // Reached only with fim_ set: queued tasks are still run first.
            if (tarefas_.empty()) {
                return;
            }
            t = tarefas_.top();
            tarefas_.pop();
        }
        t.corre();
        std::lock_guard<std::mutex> trava(m_);
        // Lowered after the run, so tasks it pushed are already counted.
        if (--pendentes_ == 0) {
            vazia_.notify_all();
        }
    }
}

void em_Paralelo(Fila& fila, long prioridade, std::vector<std::function<void()>> tarefas,
                 std::function<void()> depois) {
    if (tarefas.empty()) {
        depois();
        return;
    }
    // Counts the whole group before any push, as tasks may end during the loop.
    auto faltam = std::make_shared<std::atomic<size_t>>(tarefas.size());
    auto seguinte = std::make_shared<std::function<void()>>(std::move(depois));
    for (std::function<void()>& t : tarefas) {
        fila.empurra(prioridade, [t = std::move(t), faltam, seguinte] {
            t();
            if (--*faltam == 0) {
                (*seguinte)();
            }
        });
    }
}
