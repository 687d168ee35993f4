# A test of the build's reading of the stages: builds the trial project of stage_batches/ in BUILD, made
# anew, with the compiler COMPILER, the options UNITY_BUILD and PRECOMPILE_STAGE_HEADER, and STAGE_FORM_CHECK
# for the program that reads the stages. With both of its stages whole, the build passes; once the first
# handler of stage1.cpp loses its closing brace, the next build reports that slip as the program does and
# stops, without compiling a stage. Fails, saying why, otherwise.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/stage_batches -B ${BUILD}
    -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${COMPILER}
    -DSCENARIO_UNITY_BUILD=${UNITY_BUILD} -DSCENARIO_PRECOMPILE_STAGE_HEADER=${PRECOMPILE_STAGE_HEADER}
    -DSTAGE_FORM_CHECK=${STAGE_FORM_CHECK} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(READ ${BUILD}/stage1.cpp without_brace)
file(READ ${BUILD}/stage2.cpp whole)
string(REPLACE "stage2" "stage1" whole "${whole}")

file(WRITE ${BUILD}/stage1.cpp "${whole}")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE failed OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "Two whole stages do not build:\n${output}")
endif()

file(WRITE ${BUILD}/stage1.cpp "${without_brace}")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE failed OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT failed)
    message(FATAL_ERROR "A stage edited to lose a handler's closing brace builds.")
endif()
string(REGEX REPLACE "([][+.*?()^$|\\{}])" "\\\\\\1" file "${BUILD}/stage1.cpp")
if(NOT output MATCHES "(^|\n)${file}:[0-9]+: error: [^\n]+ \\[form\\]\n")
    message(FATAL_ERROR "A stage edited to lose a handler's closing brace is not reported as a slip of its "
        "form at its own file:\n${output}")
endif()
if(output MATCHES "stage[12]\\.cpp:[0-9]+:[0-9]+: error: ")
    message(FATAL_ERROR "The build compiles a stage whose form has a slip, before or beside reporting the "
        "slip:\n${output}")
endif()
