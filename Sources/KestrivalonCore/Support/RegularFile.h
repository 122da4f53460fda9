#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace kestrivalon::files {

// Reads a whole regular file. It is opened without blocking and refused unless it is a regular
// file, so a named pipe, a device or a folder put in its place is never waited on. A file above
// the maximum size, when one is given, is refused before it is read. The error is the reason, as
// the system words it ("Is a directory", "not a regular file", "larger than 1024 bytes").
std::expected<std::string, std::string> readRegularFile(
    const std::filesystem::path& path, std::optional<std::size_t> maximumSize = std::nullopt);

} // namespace kestrivalon::files
