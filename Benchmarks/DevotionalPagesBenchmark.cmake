# The devotional pages benchmark runs the application model on the test suite's fake services.
find_package(GTest REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
target_include_directories(DevotionalPagesBenchmark PRIVATE "${PROJECT_SOURCE_DIR}/Tests/KestrivalonAppTests")
target_link_libraries(DevotionalPagesBenchmark PRIVATE KestrivalonApp GTest::gtest Qt6::Test)
target_compile_definitions(DevotionalPagesBenchmark PRIVATE
    KESTRIVALON_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/Tests/Fixtures")
