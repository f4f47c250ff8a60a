// The module against two containers with the same contract (at most ten
// records, refusals at full and empty): std::deque and
// boost::circular_buffer. Each workload reports nanoseconds per operation.
//
// Two callers play each workload. The first checks its handle once and
// inserts the roster's records as they are. The second, "Changing", sets a
// field of its record just before each insertion and never checks the
// handle, so the compiler can neither reuse a record it has already copied
// nor drop the module's null tests.
#include "DequeEstatico.h"

#include <benchmark/benchmark.h>
#include <boost/circular_buffer.hpp>

#include <cstdlib>
#include <deque>

namespace {

constexpr int capacidade = 10;

// The same six calls on each container, returning 1 or 0 like the module.
// The first caller checks the module's handle once, as a careful caller
// does: the compiler then knows it is valid and drops the module's null
// tests from the loops. The second uses it as created.
template <bool checa_Handle>
struct ModuloDe {
    Deque* dq = cria_Deque();
    ModuloDe() {
        if (checa_Handle && dq == nullptr) {
            std::abort();
        }
    }
    ModuloDe(const ModuloDe&) = delete;
    ModuloDe& operator=(const ModuloDe&) = delete;
    ~ModuloDe() { libera_Deque(dq); }
    int insereInicio(const aluno& al) { return insereInicio_Deque(dq, al); }
    int insereFinal(const aluno& al) { return insereFinal_Deque(dq, al); }
    int removeInicio() { return removeInicio_Deque(dq); }
    int removeFinal() { return removeFinal_Deque(dq); }
    int consultaInicio(aluno* al) { return consultaInicio_Deque(dq, al); }
    int consultaFinal(aluno* al) { return consultaFinal_Deque(dq, al); }
};

using Modulo = ModuloDe<true>;
using ModuloSemChecagem = ModuloDe<false>;

// A container held to the same contract. Only the fullness test differs:
// boost::circular_buffer would overwrite when full, so full() is tested first.
bool cheio(const std::deque<aluno>& d) { return d.size() == capacidade; }
bool cheio(const boost::circular_buffer<aluno>& b) { return b.full(); }

template <typename Conteiner>
struct Limitado {
    Conteiner c;
    int insereInicio(const aluno& al) {
        if (cheio(c)) {
            return 0;
        }
        c.push_front(al);
        return 1;
    }
    int insereFinal(const aluno& al) {
        if (cheio(c)) {
            return 0;
        }
        c.push_back(al);
        return 1;
    }
    int removeInicio() {
        if (c.empty()) {
            return 0;
        }
        c.pop_front();
        return 1;
    }
    int removeFinal() {
        if (c.empty()) {
            return 0;
        }
        c.pop_back();
        return 1;
    }
    int consultaInicio(aluno* al) {
        if (c.empty()) {
            return 0;
        }
        *al = c.front();
        return 1;
    }
    int consultaFinal(aluno* al) {
        if (c.empty()) {
            return 0;
        }
        *al = c.back();
        return 1;
    }
};

using StdDeque = Limitado<std::deque<aluno>>;

struct CircularBuffer : Limitado<boost::circular_buffer<aluno>> {
    CircularBuffer() { c.set_capacity(capacidade); }
};

// The peers have no handle to check; only the module's caller differs.
template <typename C>
struct SemChecagem {
    using Tipo = C;
};
template <>
struct SemChecagem<Modulo> {
    using Tipo = ModuloSemChecagem;
};

const aluno turma[4] = {
    {2, "Tovel", 9.5F, 7.8F, 8.5F},
    {4, "Mursilo", 7.5F, 8.7F, 6.8F},
    {1, "Quelma", 9.7F, 6.7F, 8.4F},
    {3, "Oru", 5.7F, 6.1F, 7.4F},
};

// The record the first caller inserts: one of the roster, as it is.
aluno da_Turma(unsigned i) { return turma[i % 4]; }

// The record the second caller inserts: its own, changed just before.
aluno alterado(unsigned i) {
    aluno al = turma[i % 4];
    al.matricula = static_cast<int32_t>(i);
    return al;
}

void por_Operacao(benchmark::State& state, int operacoes) {
    state.counters["op"] =
        benchmark::Counter(static_cast<double>(operacoes),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// (a) On a half-full deque: insert at the end, then remove at the start.
template <typename C, aluno (*registro)(unsigned)>
void steady(benchmark::State& state) {
    C c;
    for (unsigned i = 0; i < capacidade / 2; ++i) {
        c.insereFinal(registro(i));
    }
    unsigned i = 0;
    for (auto _ : state) {
        int r = c.insereFinal(registro(i++));
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
        r = c.removeInicio();
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    por_Operacao(state, 2);
}

// (b) From empty: insert at alternating ends until one is refused, then
// remove at alternating ends until one is refused.
template <typename C, aluno (*registro)(unsigned)>
void fillDrain(benchmark::State& state) {
    C c;
    int operacoes = 0;
    for (auto _ : state) {
        int r = 1;
        for (unsigned i = 0; r == 1; ++i) {
            r = i % 2 == 0 ? c.insereInicio(registro(i)) : c.insereFinal(registro(i));
            benchmark::DoNotOptimize(r);
            benchmark::ClobberMemory();
            ++operacoes;
        }
        r = 1;
        for (unsigned i = 0; r == 1; ++i) {
            r = i % 2 == 0 ? c.removeInicio() : c.removeFinal();
            benchmark::DoNotOptimize(r);
            benchmark::ClobberMemory();
            ++operacoes;
        }
    }
    state.counters["op"] = benchmark::Counter(static_cast<double>(operacoes),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// (c) Consult both ends of a full deque.
template <typename C, aluno (*registro)(unsigned)>
void consult(benchmark::State& state) {
    C c;
    for (unsigned i = 0; i < capacidade; ++i) {
        c.insereFinal(registro(i));
    }
    aluno al{};
    for (auto _ : state) {
        int r = c.consultaInicio(&al);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(al);
        r = c.consultaFinal(&al);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(al);
    }
    por_Operacao(state, 2);
}

template <typename C>
void Steady(benchmark::State& state) {
    steady<C, da_Turma>(state);
}
template <typename C>
void FillDrain(benchmark::State& state) {
    fillDrain<C, da_Turma>(state);
}
template <typename C>
void Consult(benchmark::State& state) {
    consult<C, da_Turma>(state);
}
template <typename C>
void ChangingSteady(benchmark::State& state) {
    steady<typename SemChecagem<C>::Tipo, alterado>(state);
}
template <typename C>
void ChangingFillDrain(benchmark::State& state) {
    fillDrain<typename SemChecagem<C>::Tipo, alterado>(state);
}
template <typename C>
void ChangingConsult(benchmark::State& state) {
    consult<typename SemChecagem<C>::Tipo, alterado>(state);
}

BENCHMARK_TEMPLATE(Steady, Modulo);
BENCHMARK_TEMPLATE(Steady, CircularBuffer);
BENCHMARK_TEMPLATE(Steady, StdDeque);
BENCHMARK_TEMPLATE(FillDrain, Modulo);
BENCHMARK_TEMPLATE(FillDrain, CircularBuffer);
BENCHMARK_TEMPLATE(FillDrain, StdDeque);
BENCHMARK_TEMPLATE(Consult, Modulo);
BENCHMARK_TEMPLATE(Consult, CircularBuffer);
BENCHMARK_TEMPLATE(Consult, StdDeque);
BENCHMARK_TEMPLATE(ChangingSteady, Modulo);
BENCHMARK_TEMPLATE(ChangingSteady, CircularBuffer);
BENCHMARK_TEMPLATE(ChangingSteady, StdDeque);
BENCHMARK_TEMPLATE(ChangingFillDrain, Modulo);
BENCHMARK_TEMPLATE(ChangingFillDrain, CircularBuffer);
BENCHMARK_TEMPLATE(ChangingFillDrain, StdDeque);
BENCHMARK_TEMPLATE(ChangingConsult, Modulo);
BENCHMARK_TEMPLATE(ChangingConsult, CircularBuffer);
BENCHMARK_TEMPLATE(ChangingConsult, StdDeque);

} // namespace

BENCHMARK_MAIN();
