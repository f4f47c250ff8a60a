#!/usr/bin/env bash
# Prints the performance tables: per-operation medians of the module and its
# peers with their ratios, and the whole run against the single-fwrite floor.
# Usage: bench/report.sh [build-dir]   (default build/release)
# Says on standard error which part it leaves out for want of a tool.
set -euo pipefail
build=${1:-build/release}
core=${DEQUE_BENCH_CORE:-2}
pin=()
if command -v taskset >/dev/null; then
    pin=(taskset -c "$core")
else
    echo "report.sh: taskset not found, the runs are not pinned to one core: apt-get install util-linux" >&2
fi
for programa in "$build/bench/deque-bench" "$build/bench/deque-floor" "$build/deque-demo"; do
    if [[ ! -x $programa ]]; then
        echo "report.sh: $programa not found: build it with cmake --preset release && cmake --build --preset release (the benchmark needs libbenchmark-dev and libboost-dev)" >&2
        exit 1
    fi
done

echo "| Workload | module ns/op | boost::circular_buffer ns/op | std::deque ns/op | module / boost | module / std::deque |"
echo "|---|---|---|---|---|---|"
"${pin[@]}" "$build/bench/deque-bench" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"/ {
        gsub(/"/, "", $1); split($1, nome, /[<>]/)
        valor[nome[1], nome[2]] = $NF * 1e9
        if (!(nome[1] in visto)) { visto[nome[1]] = 1; ordem[++n] = nome[1] }
    }
    END {
        for (k = 1; k <= n; ++k) {
            t = ordem[k]; m = valor[t, "Modulo"]; b = valor[t, "CircularBuffer"]; s = valor[t, "StdDeque"]
            printf "| %s | %.2f | %.2f | %.2f | %.2fx | %.2fx |\n", t, m, b, s, m / b, m / s
        }
    }'

echo
if ! command -v hyperfine >/dev/null; then
    echo "report.sh: hyperfine not found, the whole-run wall time is left out: apt-get install hyperfine" >&2
else
    json=$(mktemp)
    "${pin[@]}" hyperfine -N --warmup 200 --runs 3000 --export-json "$json" \
        "$build/deque-demo" "$build/bench/deque-floor" >/dev/null 2>&1
    awk '/"median"/ { gsub(/[,]/, ""); v[++n] = $2 }
         END { printf "whole run: deque-demo %.0f us, floor %.0f us (medians), ratio %.2fx\n", v[1] * 1e6, v[2] * 1e6, v[1] / v[2] }' "$json"
    rm -f "$json"
fi
if ! command -v valgrind >/dev/null; then
    echo "report.sh: valgrind not found, the whole-run instruction count is left out: apt-get install valgrind" >&2
else
    instrucoes() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" </dev/null 2>&1 >/dev/null | awk '/Collected/ { print $4 }'; }
    d=$(instrucoes "$build/deque-demo"); f=$(instrucoes "$build/bench/deque-floor")
    awk -v d="$d" -v f="$f" 'BEGIN { printf "instructions: deque-demo %d, floor %d, ratio %.2fx\n", d, f, d / f }'
fi
