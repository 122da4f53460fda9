# cmake -DPROGRAM=<test program> -DOUTPUT=<file> -P KestrivalonListTestSuites.cmake
#
# Writes `set(suites …)` with the GoogleTest suites the program holds, in its order. A suite whose
# name starts with DISABLED_ is left out, as GoogleTest leaves it out of a run; a program that
# cannot list its tests fails the build, so that no suite goes missing unseen.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result
    ERROR_VARIABLE errors
    TIMEOUT 120)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} could not list its tests (${result}):\n${errors}")
endif()

# Suites are the lines that do not start with a space: `Suite.` or `Prefix/Suite.  # TypeParam = …`.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
        set(suite "${CMAKE_MATCH_1}")
        if(NOT suite MATCHES "^DISABLED_" AND NOT suite IN_LIST suites)
            list(APPEND suites "${suite}")
        endif()
    endif()
endforeach()
if(NOT suites)
    message(FATAL_ERROR "${PROGRAM} listed no tests")
endif()

set(content "set(suites\n")
foreach(suite IN LISTS suites)
    string(APPEND content "    ${suite}\n")
endforeach()
string(APPEND content ")\n")
# Rewritten only when the suites change, so that ctest's file stays as it is otherwise.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
    if(previous STREQUAL content)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
