#!/usr/bin/env bash
# The full cockpit's figures in one run: instructions per frame (callgrind, N frames against 2N,
# so the set-up cancels out), 10 simulated hours with their wall time and peak memory, and the
# benchmarks (time per frame, real-time factor, one guarded call, one drawing of the main window).
# Builds the release preset first. Usage: bash bench/instructions.sh [N] [inscx|ins]
set -euo pipefail
cd "$(dirname "$0")/.."
n="${1:-2000}"
ins="${2:-inscx}"
cmake --preset release >/dev/null
cmake --build --preset release -j6 --target full_cockpit_bench jetpanel inscx ins fs2audio pictures -- --no-print-directory >/dev/null
bin=build/release/bench/full_cockpit_bench
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
total() {
    valgrind --tool=callgrind --callgrind-out-file="$out/cg.$1" --log-file="$out/log.$1" \
        "$bin" --frames "$1" --ins "$ins" >/dev/null
    awk '/Collected :/ { print $NF }' "$out/log.$1"
}
a=$(total "$n")
b=$(total $((2 * n)))
echo "instructions per frame ($ins, $n against $((2 * n)) frames): $(((b - a) / n))"
"$bin" --hours 10 --ins "$ins"
"$bin" --benchmark_filter="BM_FullCockpitFrame/$ins|BM_GuardedCall|BM_DrawMainWindow"
