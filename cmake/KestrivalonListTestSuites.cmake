# cmake -DPROGRAM=<test program> -DOUTPUT=<file> -P KestrivalonListTestSuites.cmake
#
# Writes `set(suites …)` with the GoogleTest suites the program holds, in its order, and for each
# suite `set(tests_<suite> …)` with its tests. A suite or a test whose name starts with DISABLED_
# is left out, as GoogleTest leaves it out of a run; a program that cannot list its tests fails the
# build, so that no suite goes missing unseen.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result
    ERROR_VARIABLE errors
    TIMEOUT 120)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} could not list its tests (${result}):\n${errors}")
endif()

# Suites are the lines that do not start with a space (`Suite.` or `Prefix/Suite.  # TypeParam = …`),
# their tests the indented lines under them (`  Name` or `  Name/0  # GetParam() = …`).
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
        set(suite "${CMAKE_MATCH_1}")
        if(suite MATCHES "^DISABLED_")
            set(suite "")
        else()
            list(APPEND suites "${suite}")
            set(tests_${suite} "")
        endif()
    elseif(NOT suite STREQUAL "" AND line MATCHES "^  ([A-Za-z0-9_/]+)")
        set(test "${CMAKE_MATCH_1}")
        if(NOT test MATCHES "^DISABLED_")
            list(APPEND tests_${suite} "${test}")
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
foreach(suite IN LISTS suites)
    string(APPEND content "set(tests_${suite}")
    foreach(test IN LISTS tests_${suite})
        string(APPEND content " ${test}")
    endforeach()
    string(APPEND content ")\n")
endforeach()
# Rewritten only when the suites change, so that ctest's file stays as it is otherwise.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
    if(previous STREQUAL content)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
