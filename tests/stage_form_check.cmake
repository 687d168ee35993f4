# A test of the program that reads the stages before the build compiles them: run as PROGRAM over the stages
# of stage_form_check/stages, it reports each slip of a stage's form and nothing of the other rules, in the
# lines and with the status that each case below gives. Its scratch files are written where it runs.
cmake_minimum_required(VERSION 3.25)
set(stages ${CMAKE_CURRENT_LIST_DIR}/stage_form_check/stages)
set(failures "")

# Given the arguments, the program ends with the status, and prints the errors on its error stream alone.
function(expect arguments expected_status expected_errors)
    execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(NOT status STREQUAL expected_status OR NOT output STREQUAL "" OR NOT errors STREQUAL expected_errors)
        string(APPEND failures "Given ${arguments}, it ends with ${status} and prints\n${output}${errors}"
            "where it should end with ${expected_status} and print\n${expected_errors}\n")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

string(CONCAT two_unknown_codes
    "${stages}/stage11702.cpp:16: error: trigger.h names no event ROUND_BEGINS [form]\n"
    "${stages}/stage11702.cpp:21: error: trigger.h names no action TRIGGERS [form]\n")
expect("${stages}/stage11701.cpp" 0 "")
expect("${stages}/stage11701.cpp;${stages}/stage11702.cpp" 1 "${two_unknown_codes}")
expect("${stages}/stage11702.cpp;${stages}/stage11701.cpp" 1 "${two_unknown_codes}")

# Each stage that has such a slip, however many come before it; each path as the compiler would print it.
string(CONCAT brace_missing "${stages}/stage11703.cpp:17: error: end trigger_handle_1 after this line with a "
    "\"}\" alone on its line: it runs on into the definition of its unit [form]\n")
expect("${stages}/stage11702.cpp;${stages}/../stages/stage11703.cpp" 1 "${two_unknown_codes}${brace_missing}")
expect("${stages}/stage011703.cpp" 1
    "${stages}/stage011703.cpp: error: not named like a stage unit, stage<id>.cpp\n")

# A NUL byte is read as any other, and the reading goes on past it.
set(nul_stage ${CMAKE_CURRENT_BINARY_DIR}/stage_form_check_nul/stage11704.cpp)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/stage_form_check_nul)
string(CONCAT nul_text "#include <scenario/trigger/stage.h>\\n// A\\0 note.\\nnamespace scenario::stage11704 {\\n"
    "void init() {\\n    T::add_event(tid[1], T::event::NONE);\\n}\\n}\\n")
execute_process(COMMAND printf "${nul_text}" OUTPUT_FILE ${nul_stage})
string(CONCAT nul_read "${nul_stage}:2: error: this line holds a NUL byte: remove it [form]\n"
    "${nul_stage}:5: error: T:: is used here, but nothing above declares it: write \"using T = trigger;\" "
    "below the namespace's opening line [form]\n")
expect("${nul_stage}" 1 "${nul_read}")
file(REMOVE_RECURSE ${CMAKE_CURRENT_BINARY_DIR}/stage_form_check_nul)

# A stage that is not there is told, and the others are read.
expect("${stages}/stage11799.cpp;${stages}/stage11701.cpp" 1 "${stages}/stage11799.cpp: error: cannot be read\n")

# The files that a list names, as the build gives them, past a blank line; and a list that is not there,
# after which the arguments after it are read.
set(listing ${CMAKE_CURRENT_BINARY_DIR}/stage_form_check_stages.txt)
file(WRITE ${listing} "${stages}/stage11701.cpp\n\n${stages}/stage11702.cpp\n")
expect("@${listing}" 1 "${two_unknown_codes}")
file(REMOVE ${listing})
expect("@${listing};${stages}/stage11702.cpp" 1 "${listing}: error: cannot be read\n${two_unknown_codes}")

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
