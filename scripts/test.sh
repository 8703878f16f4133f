#!/usr/bin/env bash
# Builds everything in three flavours (plain, with AddressSanitizer + UndefinedBehaviorSanitizer,
# and Release at -O3, where warnings of the optimiser show), warnings being errors, and runs the
# whole test suite in each, then every fuzz target briefly, then the Windows build and its tests
# under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
for preset in default asan release; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -- --no-print-directory 2>&1 | grep -vE '^\[ *[0-9]+%\]' || true
    test "${PIPESTATUS[0]}" -eq 0
    echo "== $preset tests"
    ctest --preset "$preset"
done
echo "== fuzz targets, briefly (scripts/fuzz.sh for longer runs)"
DECK_FUZZ_TOTAL_SECONDS=180 bash scripts/fuzz.sh 15
echo "== windows build and tests under wine"
bash scripts/test-windows.sh
