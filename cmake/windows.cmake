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

# Tools that run on the build machine: the picture generator and the sample FW.ini writer, built
# natively (with the native modules whose tables they read) in native-tools/ as part of this build.
include(ExternalProject)
set(DECK_NATIVE_TOOLS_DIR ${CMAKE_BINARY_DIR}/native-tools)
set(DECK_PICTURES_DIR ${DECK_NATIVE_TOOLS_DIR}/resources)
set(DECK_FW_INI_SAMPLE_TOOL ${DECK_NATIVE_TOOLS_DIR}/resources/fw_ini_sample)
set(native_outputs ${DECK_FW_INI_SAMPLE_TOOL})
foreach(module jetpanel inscx ins)
    list(APPEND native_outputs ${DECK_PICTURES_DIR}/${module}/index.txt ${DECK_PICTURES_DIR}/${module}/pictures.rc)
endforeach()
if(CMAKE_GENERATOR MATCHES "Make")
    set(native_build $(MAKE) pictures fw_ini_sample)  # shares this build's job slots
else()
    set(native_build ${CMAKE_COMMAND} --build <BINARY_DIR> --target pictures fw_ini_sample)
endif()
ExternalProject_Add(native_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${DECK_NATIVE_TOOLS_DIR}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DDECK_TESTS=OFF -DDECK_BENCH=OFF
               -DDECK_WARNINGS_AS_ERRORS=${DECK_WARNINGS_AS_ERRORS}
    BUILD_COMMAND ${native_build}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${native_outputs}
    INSTALL_COMMAND "")

# Each DLL carries its gauge pictures as bitmap resources under their numbers. Its resource script
# is the generator's, made again (through its depfile) whenever a bitmap it lists changes.
enable_language(RC)
foreach(module jetpanel inscx ins)
    set(script ${CMAKE_BINARY_DIR}/pictures/${module}.rc)
    add_custom_command(OUTPUT ${script}
                       COMMAND ${CMAKE_COMMAND} -DIN=${DECK_PICTURES_DIR}/${module}/pictures.rc -DOUT=${script}
                               -DDEPFILE=${script}.d -P ${CMAKE_SOURCE_DIR}/cmake/resource_script.cmake
                       DEPENDS ${DECK_PICTURES_DIR}/${module}/pictures.rc ${DECK_PICTURES_DIR}/${module}/index.txt
                               ${CMAKE_SOURCE_DIR}/cmake/resource_script.cmake
                       DEPFILE ${script}.d
                       COMMENT "Resource script of the ${module} pictures" VERBATIM)
    add_custom_target(${module}_pictures DEPENDS ${script})
    add_dependencies(${module}_pictures native_tools)
    add_dependencies(${module} ${module}_pictures)
    target_sources(${module} PRIVATE ${script})
endforeach()

# The sample FW.ini, written from the configuration reader's own table.
set(DECK_FW_INI_SAMPLE ${CMAKE_BINARY_DIR}/sample/FW.ini)
add_custom_command(OUTPUT ${DECK_FW_INI_SAMPLE}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/sample
                   COMMAND ${DECK_FW_INI_SAMPLE_TOOL} ${DECK_FW_INI_SAMPLE}
                   DEPENDS ${DECK_FW_INI_SAMPLE_TOOL}
                   COMMENT "Sample FW.ini" VERBATIM)
add_custom_target(fw_ini_sample ALL DEPENDS ${DECK_FW_INI_SAMPLE})
add_dependencies(fw_ini_sample native_tools)

# `cmake --install` lays out the simulator's folder as the modules look for it: the DLLs under
# gauges/, the sample FW.ini at the top, the INS's data folder ruvo/ (state files and alignment
# snapshots) and its data-card folder ruvo/Adeu/ (*.AWC, *.ADC).
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX ${CMAKE_BINARY_DIR}/sim CACHE PATH "The simulator folder to lay out" FORCE)
endif()
install(FILES $<TARGET_FILE:jetpanel> $<TARGET_FILE:inscx> $<TARGET_FILE:ins> DESTINATION gauges)
install(FILES ${DECK_FW_INI_SAMPLE} DESTINATION .)
install(DIRECTORY DESTINATION ruvo/Adeu)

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
