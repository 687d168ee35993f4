# Indexes the stage files named in FILES, as the build does, and prints the index. Each is first written
# under trial/ with a namespace: NAMESPACE if given, else the one that its name asks for.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/StageIndex.cmake)

set(written "")
foreach(file IN LISTS FILES)
    cmake_path(GET file STEM stem)
    if(DEFINED NAMESPACE)
        set(stem_namespace ${NAMESPACE})
    else()
        set(stem_namespace scenario::${stem})
    endif()
    file(WRITE trial/${file} "namespace ${stem_namespace} {\n}\n")
    list(APPEND written trial/${file})
endforeach()
scenario_write_stage_index(trial/index.cpp ${written})
file(READ trial/index.cpp index)
message(${index})
