#include "System/AlertTones.h"

#include <string>
#include <system_error>

#include "Content/ContentResources.h"

namespace kestrivalon {

std::optional<std::filesystem::path> AlertTones::folder()
{
    // Staged and installed side by side with the content folder, so found the same way.
    const auto content = ContentResources::folder();
    if (!content) {
        return std::nullopt;
    }
    auto sounds = content->parent_path() / "Sounds";
    std::error_code error;
    return std::filesystem::is_directory(sounds, error) ? std::optional(std::move(sounds)) : std::nullopt;
}

std::filesystem::path AlertTones::file(const std::filesystem::path& folder, std::string_view toneName)
{
    return folder / (std::string(toneName) + ".wav");
}

} // namespace kestrivalon
