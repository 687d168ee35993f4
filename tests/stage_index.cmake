# A test of the stage index: configures the trial project of stage_index/ in BUILD, made anew, with FILES,
# so that the output shows their index or why the build refuses them. Given ADDED, it then builds, adds that
# stage file and builds again, as a designer does; the trial, configured again by that build, then shows the
# new index, and a stage added that the index lacks fails the test with a sentence that says so.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD})
set(configure ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/stage_index -B ${BUILD} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} "-DFILES=${FILES}")
if(NOT DEFINED ADDED)
    execute_process(COMMAND ${configure})
    return()
endif()

execute_process(COMMAND ${configure} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET ADDED STEM stem)
file(WRITE ${BUILD}/trial/${ADDED} "namespace scenario::${stem} {\n}\n")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE failed)
file(READ ${BUILD}/index.cpp index)
if(NOT failed AND NOT index MATCHES "&${stem}::unit}")
    message(FATAL_ERROR "The index that the next build writes lacks ${stem}, added after a build:\n${index}")
endif()
