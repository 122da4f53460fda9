# The application's translations: one .ts file per language in this folder, English as the
# source language. lrelease turns each into a .qm file inside the application's resources, at
# :/i18n/kestrivalon_<language>.qm, where Localization::install() loads it.
#
# `cmake --build <build> --target update_translations` (or `make translations`) runs lupdate
# over every source file of the application and adds new texts to all .ts files; texts no longer
# in the code are dropped. The English file is a full catalogue, but only the plural forms of
# its counted texts (%n) are translated: the other texts show as they are written. The
# number guess stays off: it filled texts made only of placeholders, such as "%1 %2", with
# unrelated translations that lrelease then shipped.
set(kestrivalon_languages en ar az bn bs de es fa fr id nl sq sw tg tr ur uz)
set(kestrivalon_ts_files "")
foreach(language IN LISTS kestrivalon_languages)
    list(APPEND kestrivalon_ts_files "${CMAKE_CURRENT_LIST_DIR}/kestrivalon_${language}.ts")
endforeach()

# The whole application folder, main.cpp included.
kestrivalon_collect_sources(kestrivalon_translated_sources "${CMAKE_CURRENT_SOURCE_DIR}")

qt_add_translations(KestrivalonApp
    TS_FILES ${kestrivalon_ts_files}
    SOURCES ${kestrivalon_translated_sources}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -locations none -no-obsolete -disable-heuristic number
    LRELEASE_OPTIONS -silent)

# Where the test that checks the English catalogue against the code finds lupdate and the files.
add_library(KestrivalonTranslationSources INTERFACE)
target_compile_definitions(KestrivalonTranslationSources INTERFACE
    KESTRIVALON_LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
    KESTRIVALON_APP_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    KESTRIVALON_TRANSLATIONS_DIR="${CMAKE_CURRENT_LIST_DIR}")
