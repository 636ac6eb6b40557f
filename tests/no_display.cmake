# Started where no display can be had, the program must say so in one line and
# exit with status 1, not abort with a core dump. PROGRAM is the binary.
foreach(display "" ":4242")
    if(display STREQUAL "")
        set(environment -u DISPLAY)
    else()
        set(environment DISPLAY=${display})
    endif()
    execute_process(
        COMMAND env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${environment} XDG_RUNTIME_DIR=/nonexistent ${PROGRAM}
        RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output TIMEOUT 30)
    string(REGEX MATCHALL "\n" newlines "${errors}")
    list(LENGTH newlines lines)
    if(NOT status EQUAL 1 OR NOT lines EQUAL 1 OR NOT errors MATCHES "^Quolmar器 needs a graphical display: ")
        message(FATAL_ERROR "DISPLAY='${display}': status ${status}, stderr:\n${errors}")
    endif()
    message(STATUS "DISPLAY='${display}': ${errors}")
endforeach()
