# A test of the stage index: configures the trial project of stage_index/ in BUILD, made anew, with FILES,
# NAMESPACE and UNIT, so that the output shows their index or why the build refuses them. Given ADDED or
# EDITED, it then builds, adds that stage file or writes that one anew with the unit EDITED_UNIT, and builds
# again, as a designer does; the trial, configured again by that build, then shows the new index or why the
# build refuses it, and a stage added that the index lacks fails the test with a sentence that says so.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD})
set(configure ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/stage_index -B ${BUILD} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} "-DFILES=${FILES}")
foreach(option IN ITEMS NAMESPACE UNIT LINE_ENDS NAMESPACE_COMMENT)
    if(DEFINED ${option})
        list(APPEND configure "-D${option}=${${option}}")
    endif()
endforeach()
if(NOT DEFINED ADDED AND NOT DEFINED EDITED)
    execute_process(COMMAND ${configure})
    return()
endif()

execute_process(COMMAND ${configure} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
if(DEFINED ADDED)
    set(EDITED ${ADDED})
    set(EDITED_UNIT "extern const StageUnit unit = stage_unit<init>;")
endif()
cmake_path(GET EDITED STEM stem)
file(WRITE ${BUILD}/trial/${EDITED} "namespace scenario::${stem} {\n\n${EDITED_UNIT}\n\n}\n")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE failed)
file(READ ${BUILD}/index.cpp index)
if(DEFINED ADDED AND NOT failed AND NOT index MATCHES "&${stem}::unit}")
    message(FATAL_ERROR "The index that the next build writes lacks ${stem}, added after a build:\n${index}")
endif()
