#include "Support/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrivalon {

std::string RegularFileError::description() const
{
    switch (kind) {
    case Kind::notRegular:
        return "not a regular file";
    case Kind::tooLarge:
        return "too large";
    case Kind::system:
        return std::error_code(error, std::generic_category()).message();
    }
    return {};
}

std::expected<std::string, RegularFileError> readRegularFile(const std::string& path, std::size_t maximumSize)
{
    using Kind = RegularFileError::Kind;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        return std::unexpected(RegularFileError{Kind::system, errno});
    }
    std::expected<std::string, RegularFileError> result;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        result = std::unexpected(RegularFileError{Kind::system, errno});
    } else if (S_ISDIR(status.st_mode)) {
        result = std::unexpected(RegularFileError{Kind::system, EISDIR});
    } else if (!S_ISREG(status.st_mode)) {
        result = std::unexpected(RegularFileError{Kind::notRegular});
    } else if (static_cast<std::uintmax_t>(status.st_size) > maximumSize) {
        result = std::unexpected(RegularFileError{Kind::tooLarge});
    } else {
        // One byte past the measured size shows whether the file grew since it was measured.
        std::string& text = *result;
        text.resize(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t filled = 0;
        while (true) {
            if (filled == text.size()) {
                if (filled > maximumSize) {
                    result = std::unexpected(RegularFileError{Kind::tooLarge});
                    break;
                }
                const std::size_t beyondLimit = maximumSize == std::numeric_limits<std::size_t>::max() ? maximumSize : maximumSize + 1;
                text.resize(std::min(text.size() * 2 + 4096, beyondLimit));
            }
            const ssize_t count = ::read(descriptor, text.data() + filled, text.size() - filled);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                result = std::unexpected(RegularFileError{Kind::system, errno});
                break;
            }
            if (count == 0) {
                text.resize(filled);
                break;
            }
            filled += static_cast<std::size_t>(count);
        }
    }
    ::close(descriptor);
    return result;
}

} // namespace kestrivalon
