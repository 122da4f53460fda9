# The program that writes the place index file (tools/place-index/main.cpp), built for the machine
# that builds, and kestrivalon_place_index() to run it:
#   kestrivalon_place_index(<output file> TABLE <places.tsv> [ARGS <tool arguments>...] [DEPENDS <files>...])
# It folds the index's keys with the core library's own fold, so it links the core library; it reads
# libgeonames' cities and catalogues, which the program itself no longer needs.
include_guard(GLOBAL)

find_package(PkgConfig REQUIRED)
pkg_check_modules(GEONAMES REQUIRED IMPORTED_TARGET GLOBAL geonames)

set(place_index_tool_dir "${CMAKE_CURRENT_LIST_DIR}")
add_executable(kestrivalon-place-index
    "${place_index_tool_dir}/main.cpp"
    "${place_index_tool_dir}/GeonamesNames.cpp"
    "${place_index_tool_dir}/PlaceIndexWriter.cpp")
target_link_libraries(kestrivalon-place-index PRIVATE KestrivalonCore PkgConfig::GEONAMES kestrivalon_options)

function(kestrivalon_place_index output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TABLE" "ARGS;DEPENDS")
    get_filename_component(name "${output}" NAME)
    add_custom_command(
        OUTPUT "${output}"
        # In a sanitizer build the leak check would judge GLib's and ICU's caches at exit, not ours.
        COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:kestrivalon-place-index> --table "${arg_TABLE}" --output "${output}" ${arg_ARGS}
        DEPENDS kestrivalon-place-index "${arg_TABLE}" ${arg_DEPENDS}
        COMMENT "Writing the place index ${name}"
        VERBATIM)
endfunction()
