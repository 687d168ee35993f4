# Indexes the stage files named in FILES, as the build does.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/StageIndex.cmake)
scenario_write_stage_index(trial_index.cpp ${FILES})
