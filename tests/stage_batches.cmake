# A test of how stages are compiled: builds the trial project of stage_batches/ in BUILD, made anew, with the
# compiler COMPILER and the options UNITY_BUILD and PRECOMPILE_STAGE_HEADER, and fails, saying why, unless
# the errors of its broken stage are all at that stage's own file.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/stage_batches -B ${BUILD} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${COMPILER}
    -DSCENARIO_UNITY_BUILD=${UNITY_BUILD} -DSCENARIO_PRECOMPILE_STAGE_HEADER=${PRECOMPILE_STAGE_HEADER}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE failed OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT failed)
    message(FATAL_ERROR "A stage without a handler's closing brace builds.")
endif()
if(NOT output MATCHES "stage1\\.cpp:[0-9]+:[0-9]+: error: ")
    message(FATAL_ERROR "A stage without a handler's closing brace gives no error at its own file:\n${output}")
endif()
string(REGEX MATCHALL "[^\n]*stage2\\.cpp:[0-9][^\n]*" elsewhere "${output}")
if(elsewhere)
    list(JOIN elsewhere "\n" elsewhere)
    message(FATAL_ERROR "The errors of a stage without a handler's closing brace show at the stage compiled "
        "after it, as in a batch:\n${elsewhere}")
endif()
