# Stages the alert tones at ${KESTRIVALON_STAGED_DATA_DIR}/Sounds, where a program in bin/ finds them
# as ../share/kestrivalon/Sounds. The tones are committed, made by tools/generate_alert_tones.py; the
# folder is staged afresh whenever a tone changes, so a removed one does not linger.

set(sounds_source_dir "${CMAKE_CURRENT_LIST_DIR}/Sounds")
set(sounds_staged_dir "${KESTRIVALON_STAGED_DATA_DIR}/Sounds")
file(GLOB sound_files CONFIGURE_DEPENDS "${sounds_source_dir}/*.wav")
set(sounds_stamp "${CMAKE_CURRENT_BINARY_DIR}/sounds.stamp")

add_custom_command(
    OUTPUT "${sounds_stamp}"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${sounds_staged_dir}"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${sounds_source_dir}" "${sounds_staged_dir}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${sounds_stamp}"
    DEPENDS ${sound_files}
    COMMENT "Staging the alert tones"
    VERBATIM)

add_custom_target(KestrivalonSounds DEPENDS "${sounds_stamp}")
add_dependencies(KestrivalonApp KestrivalonSounds)
