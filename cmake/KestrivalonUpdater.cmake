# The self-updater stays off unless the build names a signed update feed and the public key that
# signs it. Both go into a generated header read by the updater alone, so changing them rebuilds
# one file.
set(KESTRIVALON_UPDATE_FEED_URL "" CACHE STRING
    "Address of the signed update feed (https); empty leaves self-updating off")
set(KESTRIVALON_UPDATE_PUBLIC_KEY "" CACHE STRING
    "Base64 of the 32-byte Ed25519 public key that signs the update feed; empty leaves self-updating off")

set(kestrivalon_generated_dir "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/UpdaterBuildConfiguration.h.in"
    "${kestrivalon_generated_dir}/UpdaterBuildConfiguration.h" @ONLY)
target_include_directories(KestrivalonApp PRIVATE "${kestrivalon_generated_dir}")
