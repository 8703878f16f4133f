#!/usr/bin/env bash
# The full cockpit's figures in one run: instructions per frame (callgrind, N frames against 2N,
# so the set-up cancels out), 10 simulated hours with their wall time and peak memory, and the
# benchmarks (time per frame, real-time factor, one guarded call, one drawing of the main window).
# The same instruction count and long run follow for the 55-gauge cockpit the first figures were
# taken on (the aircraft module then had the 26 gauges listed below), to compare like with like.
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
first_aircraft=systems,fs2crew_audio,dimmer,toggle_radio,toggle_gps,toggle_throttles,toggle_lights,toggle_clock
first_aircraft+=,toggle_overhead1,toggle_overhead1_close,toggle_radio2,toggle_map,toggle_atc,epr_1,epr_2,lights
first_aircraft+=,ovhd_apu,ovhd_gen,ovhd_csd,ovhd_elecmeter,hsi,gps_switch,timer,transp,alt_alert_cont,pdcs
total() {
    valgrind --tool=callgrind --callgrind-out-file="$out/cg.$1" --log-file="$out/log.$1" \
        "$bin" --frames "$1" --ins "$ins" "${@:2}" >/dev/null
    awk '/Collected :/ { print $NF }' "$out/log.$1"
}
a=$(total "$n")
b=$(total $((2 * n)))
echo "instructions per frame ($ins, $n against $((2 * n)) frames): $(((b - a) / n))"
"$bin" --hours 10 --ins "$ins"
a=$(total "$n" --aircraft "$first_aircraft")
b=$(total $((2 * n)) --aircraft "$first_aircraft")
echo "instructions per frame, the first 55-gauge cockpit ($ins, $n against $((2 * n)) frames): $(((b - a) / n))"
"$bin" --hours 10 --ins "$ins" --aircraft "$first_aircraft"
"$bin" --benchmark_filter="BM_FullCockpitFrame/$ins|BM_GuardedCall|BM_DrawMainWindow"
