# A test of the enumerators after an edit of gamedefine.h: configures the trial project of enumerators/ in
# BUILD, made anew, and builds it; then writes ADDED after the last AI mode of its gamedefine.h and builds
# again, as a developer does. The output then shows the enumerators as the second build wrote them.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD})
set(last "ESCAPE = 4 }")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/enumerators -B ${BUILD} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} "-DREPLACED=${last}" "-DWITH=${last}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(READ ${BUILD}/gamedefine.h header)
string(REPLACE "${last}" "ESCAPE = 4, ${ADDED} }" header "${header}")
file(WRITE ${BUILD}/gamedefine.h "${header}")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD})
