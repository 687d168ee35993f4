# A test of a benchmark program compiled without optimisation: runs PROGRAM, asking only for the names of its
# benchmarks, and fails, saying why, unless it refuses with a failing status and one line on standard error
# that starts with its name.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} --benchmark_list_tests=true
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "Compiled without optimisation, it goes on and lists its benchmarks:\n${output}${error}")
endif()
string(FIND "${error}" "${PROGRAM}: compiled without optimisation, so its times would mislead; " start)
if(NOT start EQUAL 0 OR NOT error MATCHES "^[^\n]*\n$")
    message(FATAL_ERROR "Compiled without optimisation, it stops without saying so on one line after its name:\n"
        "${error}")
endif()
