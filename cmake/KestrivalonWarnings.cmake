# Compiler settings shared by every target of the project.
add_library(kestrivalon_options INTERFACE)
target_compile_options(kestrivalon_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wimplicit-fallthrough -Wnull-dereference)
# g++ 12 reports -Wrestrict for std::string concatenation at -O3 (a known false positive of that
# release), which would make optimised builds noisy for code that is fine.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(kestrivalon_options INTERFACE -Wno-restrict)
endif()
if(KESTRIVALON_WERROR)
    target_compile_options(kestrivalon_options INTERFACE -Werror)
endif()
if(KESTRIVALON_SANITIZE)
    target_compile_options(kestrivalon_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(kestrivalon_options INTERFACE -fsanitize=address,undefined)
    # Line tables (-g1) are all a sanitizer's stack trace reads, and they cut the instrumented
    # compile and the links by a quarter against -g. The optimisation stays the build type's: g++
    # 12 at -O1 reports -Wmaybe-uninitialized for std::optional moves that -O2 does not, and
    # CI's warnings must stay the ones every other build sees.
    target_compile_options(kestrivalon_options INTERFACE -g1)
endif()

# Sources are gathered per folder so that a new type only needs its file pair.
function(kestrivalon_collect_sources out_var directory)
    file(GLOB_RECURSE collected CONFIGURE_DEPENDS
        "${directory}/*.cpp" "${directory}/*.h")
    set(${out_var} ${collected} PARENT_SCOPE)
endfunction()
