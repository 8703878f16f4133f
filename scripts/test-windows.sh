#!/usr/bin/env bash
# Builds the three gauge modules as 32-bit Windows DLLs with the MinGW-w64 cross compiler, checks
# their export tables, and runs the Windows tests under Wine. Installs the cross compiler and
# Wine first when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# ---------------------------------------------------------------- tools
need=()
command -v i686-w64-mingw32-g++-posix >/dev/null 2>&1 || need+=(g++-mingw-w64-i686-posix)
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v make >/dev/null 2>&1 || need+=(make)
command -v wine >/dev/null 2>&1 || need+=(wine)
dpkg -s wine32:i386 >/dev/null 2>&1 || need+=(wine32:i386)
if [ ${#need[@]} -gt 0 ]; then
    echo "== installing ${need[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $SUDO dpkg --add-architecture i386
    fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

# The native tools of the cross build (the picture generator, the sample FW.ini writer) need the
# native build's packages.
bash scripts/setup-deps.sh

# ---------------------------------------------------------------- build
echo "== win32 build"
# The DLLs carry the gauge pictures that a native build of the picture generator draws within
# this build (build/win32/native-tools).
cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDECK_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/win32 -j8 -- --no-print-directory 2>&1 | grep -vE '^\[ *[0-9]+%\]' || true
test "${PIPESTATUS[0]}" -eq 0

# ---------------------------------------------------------------- exports
# Each module exports its records undecorated and imports nothing but system libraries.
check_module() {
    local dll="build/win32/modules/$1" table
    shift
    table=$(i686-w64-mingw32-objdump -p "$dll")
    for name in "$@"; do
        if ! grep -qE "^\s+\[ *[0-9]+\] $name\$" <<<"$table"; then
            echo "$dll does not export $name" >&2
            return 1
        fi
    done
    if grep -iE 'DLL Name: (libgcc|libstdc|libwinpthread)' <<<"$table" >&2; then
        echo "$dll needs a MinGW run-time DLL" >&2
        return 1
    fi
    echo "$(basename "$dll"): exports $*; imports $(grep 'DLL Name' <<<"$table" | awk '{print $3}' | tr '\n' ' ')"
}
check_module jetpanel.dll Linkage ImportTable
check_module inscx.dll Linkage ImportTable DllMain
check_module ins.dll Linkage ImportTable DllMain

# ---------------------------------------------------------------- install
# The simulator folder `cmake --install` lays out, as README shows it.
echo "== install"
rm -rf build/win32-install
cmake --install build/win32 --prefix build/win32-install >/dev/null
want="FW.ini gauges gauges/ins.dll gauges/inscx.dll gauges/jetpanel.dll ruvo ruvo/Adeu"
got=$(cd build/win32-install && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
if [ "$got" != "$want" ]; then
    echo "the install lays out: $got (want: $want)" >&2
    exit 1
fi
echo "install: $got"

# ---------------------------------------------------------------- Wine
export WINEPREFIX="$PWD/build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ] || ! grep -q '"Graphics"="null"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    echo "== Wine prefix"
    wineboot -i >/dev/null 2>&1
    # Windows without a display: the null driver gives real windows (the host's main window, the
    # IPC window, the keyboard's cooperative level) with nothing drawn.
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    wineserver -w
fi
# A value for the registry test, written as an installer would.
if wine reg add 'HKLM\Software\DeckRegTool' /v SetupPath /d 'C:\Sim\Deck' /f /reg:32 >/dev/null 2>&1; then
    export DECK_REG_TOOL_VALUE='C:\Sim\Deck'
fi

# One Wine server for all the test programs, instead of one starting per program.
wineserver -p5 >/dev/null 2>&1 || true

echo "== win32 tests (Wine)"
# The scenarios fly in the simulator folder of the build; what an earlier run saved there (the INS
# state file above all) would make a second run start from another state.
rm -rf build/win32/sim
ctest --test-dir build/win32 --output-on-failure
