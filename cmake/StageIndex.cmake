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

# scenario_write_stage_index(<output> <stage file>...)
#
# Writes the source file that defines scenario::stage_index(). The index refers to every stage unit, which
# is also what keeps the linker from dropping them out of the static library. It takes nothing from a
# stage's text, only its file's name, stage<id>.cpp, by which it names the unit stage<id>::unit: the stage
# check reads the text, and tells where its namespace or its unit are not those that the index names.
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
