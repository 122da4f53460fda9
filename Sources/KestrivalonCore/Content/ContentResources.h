#pragma once

#include <filesystem>
#include <optional>

namespace kestrivalon {

// Finds the folder "Content" that the build stages and an installation carries beside the
// programs: <prefix>/share/kestrivalon/Content next to <prefix>/bin, or a folder "Content"
// beside the executable itself.
struct ContentResources {
    ContentResources() = delete;

    // The content folder of the running executable (as /proc/self/exe names it), or nothing.
    static std::optional<std::filesystem::path> folder();
    // The same search from a given folder holding the executable: first
    // ../share/kestrivalon/Content, then Content, the first that is a folder.
    static std::optional<std::filesystem::path> folder(const std::filesystem::path& executableFolder);
};

} // namespace kestrivalon
