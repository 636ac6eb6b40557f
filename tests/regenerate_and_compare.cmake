# Runs GENERATOR (a Python script) into OUTPUT and fails unless it equals COMMITTED.
# Extra arguments for the generator may be passed in GENERATOR_ARGS.
execute_process(
    COMMAND ${PYTHON} ${GENERATOR} ${GENERATOR_ARGS} --output ${OUTPUT}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed (${result})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${OUTPUT} RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes; regenerate it:\n"
        "  ${PYTHON} ${GENERATOR} ${GENERATOR_ARGS} --output ${COMMITTED}")
endif()
