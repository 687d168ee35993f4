# A test of the stage index: configures the trial project of stage_index/ in BUILD, made anew, with FILES and
# NAMESPACE, so that the output shows their index or why the build refuses them. Given ADDED, it then builds,
# adds that stage file, and builds again, as a designer who adds a stage does; the index must then hold it.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD})
set(configure ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/stage_index -B ${BUILD} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} "-DFILES=${FILES}")
if(DEFINED NAMESPACE)
    list(APPEND configure -DNAMESPACE=${NAMESPACE})
endif()
if(NOT DEFINED ADDED)
    execute_process(COMMAND ${configure})
    return()
endif()

execute_process(COMMAND ${configure} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET ADDED STEM stem)
file(WRITE ${BUILD}/trial/${ADDED} "namespace scenario::${stem} {\n}\n")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(READ ${BUILD}/index.cpp index)
message("${index}")
