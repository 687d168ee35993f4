# A test of the sanitizers: runs PROGRAM, which has FAULT, and fails, saying why, unless a sanitizer reports
# it as REPORT, a pattern, and stops the run.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT output MATCHES "${REPORT}")
    message(FATAL_ERROR "No sanitizer reports ${FAULT}:\n${output}")
endif()
if(status EQUAL 0)
    message(FATAL_ERROR "The sanitizers report ${FAULT}, but the run goes on and succeeds:\n${output}")
endif()
