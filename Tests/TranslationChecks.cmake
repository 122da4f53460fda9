# The translation catalogues: every placeholder, plural form and mark of the English text kept in
# each language, nothing left in English that should not be, and no language behind the others.
# A text that the code gained since the last round of translations, and no language has yet, is
# listed as pending and does not fail the test; run tools/check_translations.py without
# --pending-new-texts to see every unfinished entry.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
    add_test(NAME TranslationCataloguesAreConsistent
        COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/check_translations.py" --pending-new-texts
            "${PROJECT_SOURCE_DIR}/Sources/KestrivalonApp/Translations")
    add_test(NAME TranslationCheckerFindsEachFault
        COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/Tools/check_translations_test.py")
endif()
