# One ctest test per GoogleTest suite: `ctest -R 'Suite'` runs the suite's tests in one process of
# the test program. A test program of the application starts slowly under the sanitizers (a few
# hundred megabytes of instrumented code to relocate and register, a QApplication to make), so one
# process per test spent most of a test run starting processes; one per suite keeps a suite's
# fixture and its tests together, as GoogleTest runs them, and still lets ctest spread the suites
# over the cores. `ctest -N` lists the suites; a single test runs with
# `<program> --gtest_filter=Suite.Name`.
#
# kestrivalon_add_test_suites(<target> [PROCESS_PER_TEST <suite> ...] [PROPERTIES <name> <value> ...])
#
# The suites named by PROCESS_PER_TEST get one ctest test per test (`Suite.Name`), for tests that
# need a process of their own (a font registered once per process, a bus Qt connects to once).
#
# After each link the program lists its tests (as GoogleTest's own discovery does) into a file
# that ctest reads when it starts; the PROPERTIES (an environment, labels, a resource lock) go on
# every suite of the program.
set(KESTRIVALON_LIST_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/KestrivalonListTestSuites.cmake")

function(kestrivalon_add_test_suites target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROCESS_PER_TEST;PROPERTIES")
    set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake")

    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:${target}>" "-DOUTPUT=${suites_file}"
            -P "${KESTRIVALON_LIST_TEST_SUITES_SCRIPT}"
        WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
        BYPRODUCTS "${suites_file}"
        VERBATIM)

    # Each property as `NAME "value"`, so that a value keeps its own spaces and signs.
    set(properties "")
    list(LENGTH arg_PROPERTIES count)
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(index RANGE 0 ${last} 2)
            math(EXPR value_index "${index} + 1")
            list(GET arg_PROPERTIES ${index} name)
            list(GET arg_PROPERTIES ${value_index} value)
            string(APPEND properties " ${name} [==[${value}]==]")
        endforeach()
    endif()

    file(GENERATE OUTPUT "${ctest_file}" CONTENT
"# Written by CMake: one test per suite of ${target}.
if(EXISTS [==[${suites_file}]==])
    include([==[${suites_file}]==])
    set(process_per_test ${arg_PROCESS_PER_TEST})
    foreach(suite IN LISTS suites)
        list(FIND process_per_test \"\${suite}\" per_test)
        if(per_test GREATER -1)
            set(filters \"\")
            foreach(test IN LISTS tests_\${suite})
                list(APPEND filters \"\${suite}.\${test}\")
            endforeach()
        else()
            set(filters \"\${suite}.*\")
        endif()
        foreach(filter IN LISTS filters)
            string(REPLACE \".*\" \"\" name \"\${filter}\")
            add_test(\"\${name}\" [==[$<TARGET_FILE:${target}>]==] \"--gtest_filter=\${filter}\")
            set_tests_properties(\"\${name}\" PROPERTIES${properties})
        endforeach()
    endforeach()
else()
    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${ctest_file}")
endfunction()
