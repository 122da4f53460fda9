# Unity builds: each folder's sources compile together, a few files per unit, so that the headers,
# the inline code they instantiate and its sanitizer instrumentation are compiled once per unit
# instead of once per file: three to four times less work for the application's sources, which is
# what a cold CI build on two cores needs. A normal build compiles file by file, which keeps
# incremental builds small and shows a file that forgot an #include. Units are made per folder
# (never across folders), so a file only ever shares a unit with its neighbours: a name at file
# scope (in an anonymous namespace or static) must be unique within its folder. Two definitions
# of one name fail to compile ("redefinition of …"); two overloads of one name with different
# parameters would compile and let a call pick the neighbour's, which is why the rule is about
# the name. -DKESTRIVALON_UNITY_BUILD=ON checks it locally.
option(KESTRIVALON_UNITY_BUILD "Compile each folder's sources together, a few files per unit" OFF)
set(KESTRIVALON_UNITY_FILES_PER_UNIT 8 CACHE STRING "Most source files in one unit of a unity build")

# kestrivalon_unity_build(<target>): groups the target's .cpp files by folder, in sorted order,
# KESTRIVALON_UNITY_FILES_PER_UNIT to a unit. Generated sources (moc, rcc) compile on their own.
function(kestrivalon_unity_build target)
    if(NOT KESTRIVALON_UNITY_BUILD)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(SORT sources)
    set(previous_folder "")
    foreach(source IN LISTS sources)
        get_filename_component(folder "${source}" DIRECTORY)
        if(NOT folder STREQUAL previous_folder)
            set(previous_folder "${folder}")
            set(index 0)
        endif()
        math(EXPR unit "${index} / ${KESTRIVALON_UNITY_FILES_PER_UNIT}")
        math(EXPR index "${index} + 1")
        file(RELATIVE_PATH relative_folder "${PROJECT_SOURCE_DIR}" "${folder}")
        string(MAKE_C_IDENTIFIER "${relative_folder}_${unit}" group)
        set_property(SOURCE "${source}" PROPERTY UNITY_GROUP "${group}")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
