# scenario_read_stages_first(<target> <program> <stage file>...)
#
# Runs the program over the stage files before any source of the target is compiled, and again once one of
# them changes. The program is the stage check's reading of their text, which reports a slip of a stage's
# form or of its triggers' order as a compiler reports an error, at the stage's file and line, and fails:
# the compiler would otherwise stop first, in its own words about a symptom of the slip, or not at all. The
# stamp that it leaves is written only where every stage passes, so a build after a failure reads them again.
#
# The program is given the files in a list, which is written anew only where they change, so that a build
# that prints the command which failed does not bury the errors under the name of every stage.
function(scenario_read_stages_first target program)
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}_stages.txt)
    list(JOIN ARGN "\n" lines)
    file(GENERATE OUTPUT ${listing} CONTENT "${lines}\n")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_stages_read.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${program} @${listing}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${program} ${listing} ${ARGN}
        COMMENT "Reading the text of each stage of ${target}"
        VERBATIM)
    add_custom_target(${target}_stages_read DEPENDS ${stamp})
    add_dependencies(${target} ${target}_stages_read)
endfunction()
