# SPDX-License-Identifier: MIT
# Runs GENERATOR (a Python script) with OPTIONS and `--output OUTPUT` and fails unless what it
# writes equals COMMITTED byte for byte: one file, or a folder of files.
execute_process(COMMAND ${PYTHON} ${GENERATOR} ${OPTIONS} --output ${OUTPUT} RESULT_VARIABLE result)
if(result EQUAL 77)
    message("SKIPPED: the host's source data is another version than the generator's")
    return()
elseif(NOT result EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed (${result})")
endif()

set(pairs "${COMMITTED}|${OUTPUT}")
if(IS_DIRECTORY ${COMMITTED})
    file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*)
    file(GLOB written RELATIVE ${OUTPUT} ${OUTPUT}/*)
    if(NOT committed STREQUAL written)
        message(FATAL_ERROR "${GENERATOR} writes [${written}], ${COMMITTED} holds [${committed}]")
    endif()
    list(TRANSFORM committed REPLACE "(.+)" "${COMMITTED}/\\1|${OUTPUT}/\\1" OUTPUT_VARIABLE pairs)
endif()

foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" files "${pair}")
    list(GET files 0 expected)
    list(GET files 1 actual)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${actual} RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${expected} is not what ${GENERATOR} writes; regenerate:\n"
            "  ${GENERATOR} --output ${COMMITTED}")
    endif()
endforeach()
