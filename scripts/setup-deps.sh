#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
set -euo pipefail
packages=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev pkg-config libcairo2-dev libpng-dev zlib1g-dev fonts-dejavu-core)
# The fuzz step (scripts/fuzz.sh, which passes "fuzz") also needs clang and its libFuzzer run-time.
[ "${1:-}" = "fuzz" ] && packages+=(clang libclang-rt-14-dev)
need=()
for pkg in "${packages[@]}"; do
    dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}" >/dev/null
fi
