# Cross build of the 32-bit Windows modules with the MinGW-w64 i686 compiler (posix thread model).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(DECK_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${DECK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DECK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${DECK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DECK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host loads a module as a single file: the compiler's run-time (libgcc, libstdc++,
# winpthread) is linked in, so only system DLLs are imported. --kill-at exports the stdcall
# DllMain undecorated.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--kill-at")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs run under Wine.
find_program(DECK_WINE wine)
if(DECK_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DECK_WINE})
endif()
