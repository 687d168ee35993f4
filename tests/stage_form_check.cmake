# A test of the program that reads the stages before the build compiles them: run as PROGRAM over the stages
# of stage_form_check/stages, it reports each slip of a stage's form and nothing of the other rules, in the
# lines and with the status that each case below gives.
cmake_minimum_required(VERSION 3.25)
set(stages ${CMAKE_CURRENT_LIST_DIR}/stage_form_check/stages)
set(failures "")

# Given the stage files, the program ends with the status, and prints the errors on its error stream alone.
function(expect files expected_status expected_errors)
    list(TRANSFORM files PREPEND ${stages}/)
    execute_process(COMMAND ${PROGRAM} ${files} RESULT_VARIABLE status OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(NOT status STREQUAL expected_status OR NOT output STREQUAL "" OR NOT errors STREQUAL expected_errors)
        string(APPEND failures "Given ${files}, it ends with ${status} and prints\n${output}${errors}"
            "where it should end with ${expected_status} and print\n${expected_errors}\n")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

string(CONCAT two_unknown_codes
    "${stages}/stage11702.cpp:16: error: trigger.h names no event ROUND_BEGINS [form]\n"
    "${stages}/stage11702.cpp:21: error: trigger.h names no action TRIGGERS [form]\n")
expect("stage11701.cpp" 0 "")
expect("stage11701.cpp;stage11702.cpp" 1 "${two_unknown_codes}")
expect("stage11702.cpp;stage11701.cpp" 1 "${two_unknown_codes}")

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
