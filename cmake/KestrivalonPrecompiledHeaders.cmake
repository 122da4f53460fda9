# Precompiled headers: the heavy third-party headers (nlohmann-json, ICU, Qt, GoogleTest) are parsed
# once per target instead of once per source file. Each target compiles its own, with its own
# flags (sanitizers included), so they always match. Only third-party headers go in: CMake marks
# the precompiled header a system header, which would hide warnings in the project's own.
# -DKESTRIVALON_PCH=OFF builds without them (to see whether a file includes all it uses).
option(KESTRIVALON_PCH "Precompile the heavy third-party headers of each target" ON)

set(KESTRIVALON_PCH_STANDARD
    <algorithm> <chrono> <cstdint> <functional> <map> <memory> <optional> <set> <stdexcept> <string>
    <string_view> <utility> <variant> <vector>)
set(KESTRIVALON_PCH_CORE
    ${KESTRIVALON_PCH_STANDARD} <expected> <nlohmann/json.hpp>
    <unicode/calendar.h> <unicode/locid.h> <unicode/timezone.h> <unicode/uchar.h> <unicode/unistr.h>)
set(KESTRIVALON_PCH_QT
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLoggingCategory> <QMap> <QObject>
    <QPointer> <QString> <QStringList> <QTimer> <QVariant>
    <QApplication> <QEvent> <QGuiApplication> <QPainter> <QScreen> <QWidget>)
set(KESTRIVALON_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

# kestrivalon_precompile_headers(<target> <set>...): the sets named (STANDARD, CORE, QT, GTEST).
function(kestrivalon_precompile_headers target)
    if(NOT KESTRIVALON_PCH)
        return()
    endif()
    set(headers "")
    foreach(set IN LISTS ARGN)
        list(APPEND headers ${KESTRIVALON_PCH_${set}})
    endforeach()
    list(REMOVE_DUPLICATES headers)
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
