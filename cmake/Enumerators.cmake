# scenario_write_enumerators(<output> <header>)
#
# Writes the source file that defines scenario::standin::gamedefine_enumerators() from the enumerations of
# the header, so that a value added there is known to the stand-in, to scenario-play and to the stage check
# at once. Each enumerator must be written NAME = number. The header is a dependency of the configure step,
# so an edit of it writes the file anew.
function(scenario_write_enumerators output header)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(READ ${header} text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "enum class [a-z_]+ {[^}]*}" enumerations "${text}")
    if(NOT enumerations)
        message(FATAL_ERROR "No enumeration found in ${header}")
    endif()

    set(entries "")
    foreach(enumeration IN LISTS enumerations)
        string(REGEX REPLACE "^enum class ([a-z_]+) {([^}]*)}$" "\\1" name "${enumeration}")
        string(REGEX REPLACE "^enum class ([a-z_]+) {([^}]*)}$" "\\2" body "${enumeration}")
        string(REPLACE "," ";" items "${body}")
        foreach(item IN LISTS items)
            string(STRIP "${item}" item)
            if(item STREQUAL "")
                continue()
            endif()
            string(REGEX REPLACE "[ \t\r\n]+" " " item "${item}")
            if(NOT item MATCHES "^([A-Z][A-Z0-9_]*) = (-?[0-9]+)$")
                message(FATAL_ERROR "In gamedefine::${name} of ${header}, write each enumerator as "
                    "NAME = number, not \"${item}\"")
            endif()
            string(APPEND entries "        {\"${name}\", \"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}},\n")
        endforeach()
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/enumerators.cpp.in ${output} @ONLY)
endfunction()
