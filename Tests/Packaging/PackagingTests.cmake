# The desktop entry and the AppStream metadata must pass their validators, and the Debian package must
# carry what the program needs, depend on what it loads, and pass lintian without errors.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)

add_test(NAME DesktopEntryIsValid
    COMMAND "${DESKTOP_FILE_VALIDATE}" "${PROJECT_SOURCE_DIR}/Packaging/${KESTRIVALON_APP_ID}.desktop")
add_test(NAME AppStreamMetadataIsValid
    COMMAND "${APPSTREAMCLI}" validate --no-net --explain
        "${CMAKE_BINARY_DIR}/share/metainfo/${KESTRIVALON_APP_ID}.metainfo.xml")
add_test(NAME DebianPackageIsComplete
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/check_package.sh" "${CMAKE_BINARY_DIR}" "${KESTRIVALON_APP_ID}")
add_test(NAME ProgramLoadsOptionalLibrariesOnlyThroughModules
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/check_lean_program.sh" "${CMAKE_BINARY_DIR}")
set_tests_properties(DesktopEntryIsValid AppStreamMetadataIsValid DebianPackageIsComplete
    ProgramLoadsOptionalLibrariesOnlyThroughModules PROPERTIES LABELS package)
# Packing copies and strips the whole program: one at a time, and given time on a small machine.
set_tests_properties(DebianPackageIsComplete PROPERTIES RESOURCE_LOCK package TIMEOUT 600)
