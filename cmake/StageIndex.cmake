# scenario_find_stages(<variable> <directory>)
#
# Sets the variable to the stage files under the directory: each .cpp file, and each file whose name begins
# as a stage's does, so that scenario_write_stage_index refuses one that is misnamed rather than leave it out.
# An editor's backup, autosave and lock files (stage11701.cpp~, #stage11701.cpp#, .#stage11701.cpp) are
# left alone. Every build looks again, so a file added later is found without a cmake run by hand.
function(scenario_find_stages variable directory)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${directory}/*.cpp ${directory}/stage[0-9]*)
    set(stages "")
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        if(NOT name MATCHES "^[.#]|[~#]$")
            list(APPEND stages ${file})
        endif()
    endforeach()
    set(${variable} ${stages} PARENT_SCOPE)
endfunction()

# scenario_line_at(<variable> <text> <position>)
#
# Sets the variable to ":<line>" for the line that begins at or just after a line feed at the position in the
# text, or to nothing for the position -1, which string(FIND) gives for a text not found.
function(scenario_line_at variable text position)
    set(${variable} "" PARENT_SCOPE)
    if(position LESS 0)
        return()
    endif()
    string(SUBSTRING "${text}" 0 ${position} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks line)
    string(SUBSTRING "${text}" ${position} 1 first)
    if(first STREQUAL "\n")
        math(EXPR line "${line} + 1")
    endif()
    math(EXPR line "${line} + 1")
    set(${variable} ":${line}" PARENT_SCOPE)
endfunction()

# scenario_write_stage_index(<output> <stage file>...)
#
# Writes the source file that defines scenario::stage_index(). The index refers to every stage unit, which
# is also what keeps the linker from dropping them out of the static library. Each file must be named
# stage<id>.cpp, open namespace scenario::stage<id> and define its unit as extern, for the index to reach
# it. Each file is a dependency of the configure step, so that an edit of one is checked at the next build.
function(scenario_write_stage_index output)
    set(names "")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        list(APPEND names ${name})
    endforeach()
    set(ids "")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        if(NOT name MATCHES "^stage([1-9][0-9]*)\\.cpp$" OR CMAKE_MATCH_1 GREATER 999999999)
            if(NOT name MATCHES "^stage([1-9][0-9]*)" OR CMAKE_MATCH_1 GREATER 999999999)
                set(remedy ". If it is a stage, rename it stage<id>.cpp, the id from 1 to 999999999; if not, ")
            elseif("stage${CMAKE_MATCH_1}.cpp" IN_LIST names)
                # A patch's leftover or a copy beside its stage: renamed as its name asks, it would be a twin.
                string(CONCAT remedy ", and stage${CMAKE_MATCH_1}.cpp is there already. If it is a new stage, "
                    "rename it stage<id>.cpp with an id of its own; if not, ")
            else()
                set(remedy ". If it is a stage, rename it stage${CMAKE_MATCH_1}.cpp; if not, ")
            endif()
            message(FATAL_ERROR "Not named like a stage unit (stage<id>.cpp)${remedy}"
                "move it out of the stages' directory:\n  ${file}")
        endif()
        set(id ${CMAKE_MATCH_1})
        if(DEFINED file_of_stage_${id})
            message(FATAL_ERROR "Two units are named stage${id}:\n  ${file_of_stage_${id}}\n  ${file}")
        endif()
        set(file_of_stage_${id} ${file})
        # A copied stage that still has its original's namespace would otherwise fail as duplicate symbols,
        # and a unit that is not extern as an undefined reference, each at every program that links it. The
        # comment that closes a copy's namespace names the original too, and the layout check refuses it.
        # The lines end as the compiler ends them, and what follows the namespace's brace is the stage check's.
        file(READ ${file} text)
        string(REGEX REPLACE "\r\n?" "\n" text "${text}")
        string(REGEX MATCH "(^|\n)namespace scenario::stage([0-9]+) {" namespace "${text}")
        if(NOT CMAKE_MATCH_2 STREQUAL id)
            # Each at its file and line, where an editor jumps: the namespace's first line, and its last "}".
            string(FIND "${text}" "${namespace}" opening)
            string(FIND "${text}" "\n}" closing REVERSE)
            scenario_line_at(opening_line "${text}" ${opening})
            scenario_line_at(closing_line "${text}" ${closing})
            message(FATAL_ERROR "Its namespace must be scenario::stage${id}, as the file's name says. Write "
                "the line that opens it and the comment that closes it as:\n"
                "  ${file}${opening_line}: namespace scenario::stage${id} {\n"
                "  ${file}${closing_line}: }  // namespace scenario::stage${id}")
        endif()
        if(NOT text MATCHES "(^|\n)extern const StageUnit unit =")
            message(FATAL_ERROR "Its unit must be defined as extern const StageUnit unit = stage_unit<init, "
                "...>; for the index to reach it:\n  ${file}")
        endif()
        list(APPEND ids ${id})
    endforeach()
    list(SORT ids COMPARE NATURAL)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})

    set(declarations "")
    set(entries "")
    foreach(id IN LISTS ids)
        string(APPEND declarations "namespace stage${id} { extern const StageUnit unit; }\n")
        string(APPEND entries "        {${id}, &stage${id}::unit},\n")
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/stage_index.cpp.in ${output} @ONLY)
endfunction()

# scenario_compile_stages(<target> <source that is no stage>...)
#
# A stage is far shorter than the standard headers that it needs, so the target's stage units are compiled
# in batches (SCENARIO_UNITY_BUILD), or each alone against their header compiled once
# (SCENARIO_PRECOMPILE_STAGE_HEADER); in a batch, a stage's errors can show in the next stage's file. With
# neither, each stage is compiled alone with all that it includes. The sources named are compiled alone, as
# they are.
function(scenario_compile_stages target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${SCENARIO_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 32)
    if(SCENARIO_PRECOMPILE_STAGE_HEADER)
        target_precompile_headers(${target} PRIVATE <scenario/trigger/stage.h>)
    endif()
    set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()
