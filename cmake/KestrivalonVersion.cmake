# The program's version: the project's version above and a build number. The build number is the
# cache variable KESTRIVALON_BUILD_NUMBER when the packaging sets it, else the count of commits
# of the source tree's git history, read at configure time (a commit configures again, so the
# count stays current); neither gives none. The About pane shows "0.1.0 (42)", the Debian package
# is version 0.1.0+42, and without a build number both say 0.1.0.
set(KESTRIVALON_BUILD_NUMBER "" CACHE STRING
    "The build number (a whole number) the packaging gives; empty takes the git commit count")

set(kestrivalon_build_number "${KESTRIVALON_BUILD_NUMBER}")
if(NOT kestrivalon_build_number STREQUAL "")
    # It ends up in a package version and a C++ string: digits only.
    if(NOT kestrivalon_build_number MATCHES "^[0-9]+$")
        message(FATAL_ERROR "KESTRIVALON_BUILD_NUMBER must be a whole number, not \"${kestrivalon_build_number}\"")
    endif()
elseif(EXISTS "${PROJECT_SOURCE_DIR}/.git")
    # Only the project's own history: a source tree unpacked inside another repository has none.
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND "${GIT_EXECUTABLE}" rev-list --count HEAD
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE commit_count RESULT_VARIABLE count_result
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(count_result EQUAL 0 AND commit_count MATCHES "^[0-9]+$")
            set(kestrivalon_build_number "${commit_count}")
        endif()
        # HEAD's reflog changes with every commit and checkout (of this worktree).
        execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute --git-path logs/HEAD
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE head_log RESULT_VARIABLE log_result
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(log_result EQUAL 0 AND EXISTS "${head_log}")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${head_log}")
        endif()
    endif()
endif()

if(kestrivalon_build_number STREQUAL "")
    set(KESTRIVALON_PACKAGE_VERSION "${PROJECT_VERSION}")
else()
    set(KESTRIVALON_PACKAGE_VERSION "${PROJECT_VERSION}+${kestrivalon_build_number}")
endif()
message(STATUS "Kestrivalon ${PROJECT_VERSION}, build number: ${kestrivalon_build_number}")

set(kestrivalon_generated_dir "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/KestrivalonBuildVersion.h.in" "${kestrivalon_generated_dir}/KestrivalonBuildVersion.h" @ONLY)
