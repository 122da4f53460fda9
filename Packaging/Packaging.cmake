# Installing Kestrivalon like a desktop application, and its Debian package.
#
# `cmake --install <build> --prefix <prefix>` lays out:
#   bin/kestrivalon
#   lib/kestrivalon/calendar.so, sound.so, network.so (modules loaded on first use)
#   share/kestrivalon/Content (content files, the Quran font and its licence) and Sounds (alert tones)
#   share/applications/org.kestrivalon.Kestrivalon.desktop
#   share/metainfo/org.kestrivalon.Kestrivalon.metainfo.xml
#   share/icons/hicolor/<size>x<size>/apps/org.kestrivalon.Kestrivalon.png
#   share/doc/kestrivalon (copyright, changelog, third-party notices)
#   share/man/man1/kestrivalon.1.gz
# The translations are compiled into the program. `cpack -G DEB` (from the build folder) makes the
# Debian package of the same tree under /usr.

include(GNUInstallDirs)
# Qt's imported targets are local to the folder that found them; the icon renderer links the
# application library from here.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg Network DBus Positioning)

set(KESTRIVALON_APP_ID "org.kestrivalon.Kestrivalon")
# The project's own licence is for its owners to choose; until they do, the metadata says no
# licence is granted rather than claiming one.
set(KESTRIVALON_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX expression of the project's licence")
set(KESTRIVALON_HOMEPAGE "https://kestrivalon.example" CACHE STRING "The project's home page")
set(KESTRIVALON_SCREENSHOT_URL "${KESTRIVALON_HOMEPAGE}/screenshots" CACHE STRING
    "Where the screenshots in docs/screenshots are published")
set(KESTRIVALON_MAINTAINER "Kestrivalon maintainers <maintainers@kestrivalon.example>" CACHE STRING
    "The Debian package's maintainer")

set(packaging_dir "${CMAKE_CURRENT_LIST_DIR}")
set(desktop_entry "${packaging_dir}/${KESTRIVALON_APP_ID}.desktop")
set(metainfo "${CMAKE_BINARY_DIR}/share/metainfo/${KESTRIVALON_APP_ID}.metainfo.xml")
configure_file("${packaging_dir}/${KESTRIVALON_APP_ID}.metainfo.xml.in" "${metainfo}" @ONLY)

# The icons are drawn from the same code as the windows' mark, so they never drift from it.
add_executable(kestrivalon-app-icons "${PROJECT_SOURCE_DIR}/tools/app-icons/main.cpp")
target_link_libraries(kestrivalon-app-icons PRIVATE KestrivalonApp kestrivalon_options)
set(icons_dir "${CMAKE_BINARY_DIR}/share/icons/hicolor")
set(icons_stamp "${CMAKE_CURRENT_BINARY_DIR}/app-icons.stamp")
add_custom_command(
    OUTPUT "${icons_stamp}"
    # In a sanitizer build the leak check would judge Qt's and fontconfig's caches at exit, not ours.
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
        $<TARGET_FILE:kestrivalon-app-icons> "${icons_dir}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${icons_stamp}"
    DEPENDS kestrivalon-app-icons
    COMMENT "Drawing the application icons"
    VERBATIM)
add_custom_target(KestrivalonAppIcons ALL DEPENDS "${icons_stamp}")

# A Debian native package's changelog, compressed as policy asks (no name or time in the header).
set(changelog_gz "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz")
add_custom_command(
    OUTPUT "${changelog_gz}"
    COMMAND gzip -9nc "${packaging_dir}/changelog" > "${changelog_gz}"
    DEPENDS "${packaging_dir}/changelog"
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(KestrivalonChangelog ALL DEPENDS "${changelog_gz}")

# The manual page, compressed the same way.
set(manual_gz "${CMAKE_CURRENT_BINARY_DIR}/kestrivalon.1.gz")
add_custom_command(
    OUTPUT "${manual_gz}"
    COMMAND gzip -9nc "${packaging_dir}/kestrivalon.1" > "${manual_gz}"
    DEPENDS "${packaging_dir}/kestrivalon.1"
    COMMENT "Compressing the manual page"
    VERBATIM)
add_custom_target(KestrivalonManual ALL DEPENDS "${manual_gz}")

install(TARGETS kestrivalon RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${KESTRIVALON_STAGED_DATA_DIR}/Sounds" DESTINATION "${CMAKE_INSTALL_DATADIR}/kestrivalon")
install(FILES "${manual_gz}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${desktop_entry}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${icons_dir}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${packaging_dir}/copyright" "${changelog_gz}" "${PROJECT_SOURCE_DIR}/THIRD-PARTY-NOTICES.md"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kestrivalon")

# The Debian package.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kestrivalon")
set(CPACK_PACKAGE_VENDOR "The Kestrivalon developers")
set(CPACK_PACKAGE_CONTACT "${KESTRIVALON_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five daily prayers: times, reminders and a tracker")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrivalon computes each day's prayer times for a place and a calculation\n"
    "method, or takes a mosque's own timetable, and reminds before and at each\n"
    "prayer. It sits as a small panel at the top centre of the screen and in the\n"
    "tray, can cover the screens with a pause screen at a prayer's time, and\n"
    "keeps a prayer tracker, adhkar, Quran passages for a feeling and a tasbih\n"
    "counter.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# The version the About pane shows, in Debian's spelling (cmake/KestrivalonVersion.cmake).
set(CPACK_PACKAGE_VERSION "${KESTRIVALON_PACKAGE_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KESTRIVALON_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries the program links: the X11 platform plugin, the X server that carries it
# under a Wayland session, the system's time zones, the position plugin that speaks to the
# desktop's location service.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xwayland, libqt6positioning6-plugins, tzdata")
# What makes it whole without being needed to start: Qt's own translations, the location and
# calendar services, a sound server, the fonts of the application's languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, geoclue-2.0, evolution-data-server, pulseaudio | pipewire-pulse, fonts-noto-core")
include(CPack)
