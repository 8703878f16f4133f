#!/usr/bin/env bash
# Builds the modules and the deck command, then flies a scenario (default: scenarios/default.deck).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target deck jetpanel inscx ins -- --no-print-directory >/dev/null
exec build/default/host/deck run "${1:-scenarios/default.deck}"
