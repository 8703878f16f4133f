# Flies one deck scenario in a fresh simulator folder of its own and checks how it ends:
#   cmake -DDECK=... -DSCRIPT=... -DROOT=... -DSTATUS=0|1 -P run_scenario.cmake
# Every "# want: TEXT" line of the script is text its messages must hold (a failing scenario
# names the line and both values there).
file(REMOVE_RECURSE ${ROOT})
file(MAKE_DIRECTORY ${ROOT})
execute_process(COMMAND ${DECK} run ${SCRIPT} --root ${ROOT} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "deck ended with ${status}, want ${STATUS}")
endif()
file(STRINGS ${SCRIPT} wants REGEX "^# want: ")
foreach(want ${wants})
    string(REGEX REPLACE "^# want: " "" text "${want}")
    string(FIND "${err}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the messages do not hold: ${text}")
    endif()
endforeach()
