#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kestrivalon {

// Where the alert tones are: the folder "Sounds" that the build stages and an installation
// carries beside the content folder (<prefix>/share/kestrivalon/Sounds). Each tone of
// ReminderSettings::soundNames is "<name>.wav" in it.
struct AlertTones {
    AlertTones() = delete;

    // The folder of the running executable's installation, or nothing.
    static std::optional<std::filesystem::path> folder();

    static std::filesystem::path file(const std::filesystem::path& folder, std::string_view toneName);
};

} // namespace kestrivalon
