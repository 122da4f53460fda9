/*
 * Locates the content folder on disk by turning the running program's own path into a folder and
 * trying fixed places relative to it. Failures come back as an empty result through error codes,
 * so a caller has one case to handle.
 */
#include "Content/ContentResources.h"

#include <system_error>

namespace kestrivalon {

std::optional<std::filesystem::path> ContentResources::folder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path()) {
        return std::nullopt;
    }
    return folder(executable.parent_path());
}

std::optional<std::filesystem::path> ContentResources::folder(const std::filesystem::path& executableFolder)
{
    const std::filesystem::path candidates[] = {
        executableFolder / ".." / "share" / "kestrivalon" / "Content",
        executableFolder / "Content",
    };
    // Order decides here: an installed share folder wins over one beside the program, and a
    // candidate that cannot be resolved is passed over.
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            // Resolved, not just tidied: ".." after a linked folder leads where the link leads.
            auto resolved = std::filesystem::canonical(candidate, error);
            if (!error) {
                return resolved;
            }
        }
    }
    return std::nullopt;
}

} // namespace kestrivalon
