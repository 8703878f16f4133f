# The Windows build, included from the top-level CMakeLists.txt: the three gauge modules as
# 32-bit DLLs with the Windows platform code (platform/windows) linked into each, and the Windows
# tests, run under Wine.
if(DECK_SANITIZE)
    message(FATAL_ERROR "The sanitizers are not available in the Windows build")
endif()

# A static library here: a DLL cannot share another DLL's process-wide state the way the native
# stand-in library does, and the real calls keep their state in the system anyway.
file(GLOB PLATFORM_WINDOWS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/windows/*.cpp
     ${CMAKE_SOURCE_DIR}/platform/common/*.cpp)
add_library(platform STATIC ${PLATFORM_WINDOWS_SOURCES})
target_include_directories(platform PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(platform PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
target_link_libraries(platform PUBLIC dinput dxguid)

add_subdirectory(aircraft)
add_subdirectory(ins)

# The DLLs carry the gauge pictures as bitmap resources under their numbers when a native build has
# drawn them (its resources folder, e.g. build/default/resources).
set(DECK_PICTURES_DIR "" CACHE PATH "A native build's resources folder whose pictures the DLLs carry")
if(DECK_PICTURES_DIR)
    enable_language(RC)
    foreach(module jetpanel inscx ins)
        if(NOT EXISTS ${DECK_PICTURES_DIR}/${module}/pictures.rc)
            message(FATAL_ERROR "no pictures of ${module} in ${DECK_PICTURES_DIR}: build the native pictures first")
        endif()
        target_sources(${module} PRIVATE ${DECK_PICTURES_DIR}/${module}/pictures.rc)
    endforeach()
endif()

if(DECK_TESTS)
    enable_testing()
    add_subdirectory(tests/windows)
endif()

# The stand-in host as deck.exe: the host library with its control side put on the real system
# mechanisms (platform/windows/standin), and the audio stand-in as fs2audio.dll next to deck.exe,
# where the modules' LoadLibrary("FS2AUDIO.DLL") finds it.
add_library(platform_standin_host STATIC ${CMAKE_SOURCE_DIR}/platform/windows/standin/host_side.cpp)
target_link_libraries(platform_standin_host PUBLIC platform)
add_subdirectory(platform/audio_standin)
target_sources(fs2audio PRIVATE ${CMAKE_SOURCE_DIR}/platform/windows/standin/audio_forward.cpp)
add_subdirectory(host)
target_link_libraries(host PUBLIC platform_standin_host)
set_target_properties(fs2audio PROPERTIES RUNTIME_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:deck>)
add_dependencies(deck fs2audio jetpanel inscx ins)
