# scenario_find_stages(<variable> <directory>)
#
# Sets the variable to the stage files under the directory: each .cpp file, and each file whose name begins
# as a stage's does, so that scenario_write_stage_index refuses one that is misnamed rather than leave it out.
# Every build looks again, so a file added later is found without a cmake run by hand.
function(scenario_find_stages variable directory)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${directory}/*.cpp ${directory}/stage[0-9]*)
    list(REMOVE_DUPLICATES files)
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# scenario_write_stage_index(<output> <stage file>...)
#
# Writes the source file that defines scenario::stage_index(). The index refers to every stage unit, which
# is also what keeps the linker from dropping them out of the static library. Each file must be named
# stage<id>.cpp and open namespace scenario::stage<id>.
function(scenario_write_stage_index output)
    set(ids "")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        if(NOT name MATCHES "^stage([1-9][0-9]*)\\.cpp$" OR CMAKE_MATCH_1 GREATER 999999999)
            message(FATAL_ERROR "Not named like a stage unit (stage<id>.cpp):\n  ${file}")
        endif()
        set(id ${CMAKE_MATCH_1})
        if(DEFINED file_of_stage_${id})
            message(FATAL_ERROR "Two units are named stage${id}:\n  ${file_of_stage_${id}}\n  ${file}")
        endif()
        set(file_of_stage_${id} ${file})
        # A copied stage that still has its original's namespace would otherwise fail as duplicate symbols.
        file(STRINGS ${file} namespace REGEX "^namespace scenario::stage[0-9]+ {$" LIMIT_COUNT 1)
        if(NOT namespace STREQUAL "namespace scenario::stage${id} {")
            message(FATAL_ERROR
                "Its namespace must be scenario::stage${id}, as the file's name says:\n  ${file}")
        endif()
        list(APPEND ids ${id})
    endforeach()
    list(SORT ids COMPARE NATURAL)

    set(declarations "")
    set(entries "")
    foreach(id IN LISTS ids)
        string(APPEND declarations "namespace stage${id} { extern const StageUnit unit; }\n")
        string(APPEND entries "        {${id}, &stage${id}::unit},\n")
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/stage_index.cpp.in ${output} @ONLY)
endfunction()
