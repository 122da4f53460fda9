#pragma once

#include <cstddef>
#include <expected>
#include <string>

namespace kestrivalon {

// Why a file was not read.
struct RegularFileError {
    enum class Kind {
        // A named pipe, a device or a socket: never read, so nothing can block or pour in
        // without end. A folder is a `system` failure with EISDIR.
        notRegular,
        // Larger than the limit, measured before reading (and checked again while reading, in
        // case the file grows).
        tooLarge,
        // The system refused to open or read it; `error` holds its errno.
        system,
    };
    Kind kind;
    int error = 0;

    // The system's text for `error`, or a short English reason for the other kinds.
    std::string description() const;
};

// The whole content of the file at `path` when it is a regular file of at most `maximumSize`
// bytes (`std::numeric_limits<std::size_t>::max()` for no limit). Opened without blocking, so that a named pipe with no writer cannot stall the caller.
std::expected<std::string, RegularFileError> readRegularFile(const std::string& path, std::size_t maximumSize);

} // namespace kestrivalon
