#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build/fuzz and runs each for a given time:
#
#   bash scripts/fuzz.sh [SECONDS-PER-TARGET] [TARGET...]      (default 30 seconds, every target)
#
# DECK_FUZZ_FORK=N runs each target in N processes (libFuzzer -fork) for a longer local run, e.g.
#   DECK_FUZZ_FORK=8 bash scripts/fuzz.sh 600
# DECK_FUZZ_TOTAL_SECONDS=T bounds the whole run (CI): each target gets at most T / targets seconds
# (but 5 at least), however many targets there are.
# Each target starts from its seeds (tests/fuzz/corpus/NAME), the inputs of past findings
# (tests/fuzz/regressions/NAME) and what earlier runs here found (build/fuzz/corpus/NAME). What the
# code under test prints is dropped (run the target on an input by hand to see it). A crash,
# leak, sanitizer report or broken check fails the script; the input is kept as
# build/fuzz/findings/NAME-crash-..., to become a regression fixture before the fault is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
fork=${DECK_FUZZ_FORK:-0}

bash scripts/setup-deps.sh fuzz

build=build/fuzz
cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDECK_FUZZ=ON -DDECK_SANITIZE=ON -DDECK_BENCH=OFF -DDECK_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j8 --target fuzz_targets -- --no-print-directory 2>&1 | grep -vE '^\[ *[0-9]+%\]' || true
test "${PIPESTATUS[0]}" -eq 0

# Target, its dictionary, the longest input worth making (bytes).
table=(
    "fw_ini_fuzz fw_ini 4096"
    "aircraft_title_fuzz title 256"
    "sound_registry_fuzz windows_path 512"
    "sound_error_table_fuzz ini 4096"
    "data_set_name_fuzz data_set_name 512"
    "adeu_card_fuzz adeu_card 4096"
    "state_file_fuzz state_file 2048"
    "snapshot_fuzz snapshot 10000"
    "keyboard_stream_fuzz keyboard_stream 1024"
    "panel_window_id_fuzz panel_window_id 64"
    "panel_file_fuzz panel 4096"
    "deck_script_fuzz deck 4096"
    "cockpit_frame_fuzz cockpit_frame 512"
    "windows_path_fuzz windows_path 1024"
    "ini_profile_fuzz ini 1024"
)

if [ -n "${DECK_FUZZ_TOTAL_SECONDS:-}" ]; then
    count=0
    for row in "${table[@]}"; do
        read -r name _ <<<"$row"
        if [ $# -eq 0 ] || [[ " $* " == *" $name "* ]]; then count=$((count + 1)); fi
    done
    if [ "$count" -gt 0 ]; then
        share=$((DECK_FUZZ_TOTAL_SECONDS / count))
        [ "$share" -lt 5 ] && share=5
        [ "$share" -lt "$seconds" ] && seconds=$share
    fi
    echo "== $count fuzz targets, $seconds s each"
fi

# The targets write every input as a file into a folder of their own: in memory when it can be,
# inside one folder for the run, removed at its end (a target that crashed leaves its own behind).
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch=$(mktemp -d /dev/shm/deck_fuzz_run.XXXXXX)
    trap 'rm -rf "$scratch"' EXIT
    export TMPDIR=$scratch
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/findings" "$build/logs"
root=$PWD
failed=()
for row in "${table[@]}"; do
    read -r name dict max_len <<<"$row"
    if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
    corpus=("$root/$build/corpus/$name" "$root/tests/fuzz/corpus/$name")
    [ -d "tests/fuzz/regressions/$name" ] && corpus+=("$root/tests/fuzz/regressions/$name")
    mkdir -p "$build/corpus/$name"
    log="$build/logs/$name.log"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len"
             -dict="$root/tests/fuzz/dict/$dict.dict" -artifact_prefix="$root/$build/findings/$name-" -print_final_stats=1 -close_fd_mask=3)
    [ "$fork" -gt 0 ] && options+=(-fork="$fork" -ignore_crashes=0)
    # Each target runs in an empty folder of its own: what an input writes to relative paths (a
    # deck script's pictures) lands there, not in the source tree.
    workdir=$(mktemp -d "${TMPDIR:-/tmp}/deck_fuzz_cwd.XXXXXX")
    start=$(date +%s)
    if (cd "$workdir" && exec "$root/$build/tests/fuzz/$name" "${options[@]}" "${corpus[@]}") >"$log" 2>&1; then
        # A forked run prints no final stats: its last progress line counts (no match is no failure).
        runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | tail -1 | awk '{print $2}' || true)
        [ -z "$runs" ] && runs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)
        cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | awk '{print $2}' || true)
        echo "$name: ${runs:-?} runs in $(($(date +%s) - start)) s, coverage ${cov:-?}, no finding"
    else
        echo "$name: FINDING (log: $log)" >&2
        grep -E 'ERROR|SUMMARY|check failed|runtime error|Test unit written' "$log" | head -20 >&2 || true
        failed+=("$name")
    fi
    rm -rf "$workdir"
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz findings in: ${failed[*]}" >&2
    exit 1
fi
