# cmake -DIN=pictures.rc -DOUT=module.rc -DDEPFILE=module.rc.d -P resource_script.cmake
#
# Copies the picture generator's resource script into the cross build and writes beside it a
# depfile naming every bitmap the script lists, so that the script (and the DLL that carries it)
# is made again whenever one of its bitmaps changes.
file(STRINGS ${IN} lines)
set(bitmaps "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9]+ BITMAP \"(.*)\"$")
        string(REPLACE "\\\\" "\\" path "${CMAKE_MATCH_1}")
        string(REPLACE " " "\\ " path "${path}")
        string(APPEND bitmaps " \\\n  ${path}")
    endif()
endforeach()
if(bitmaps STREQUAL "")
    message(FATAL_ERROR "${IN} lists no bitmap")
endif()
file(READ ${IN} script)
file(WRITE ${OUT} "${script}")
file(WRITE ${DEPFILE} "${OUT}:${bitmaps}\n")
