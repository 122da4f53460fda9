#include "Support/RegularFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrivalon::files {

namespace {

std::string errnoText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

} // namespace

std::expected<std::string, std::string> readRegularFile(
    const std::filesystem::path& path, std::optional<std::size_t> maximumSize)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        return std::unexpected(errnoText(errno));
    }
    std::expected<std::string, std::string> result;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        result = std::unexpected(errnoText(errno));
    } else if (S_ISDIR(status.st_mode)) {
        result = std::unexpected(errnoText(EISDIR));
    } else if (!S_ISREG(status.st_mode)) {
        result = std::unexpected("not a regular file");
    } else if (maximumSize && static_cast<std::size_t>(status.st_size) > *maximumSize) {
        result = std::unexpected("larger than " + std::to_string(*maximumSize) + " bytes");
    } else {
        std::string& text = *result;
        text.resize(static_cast<std::size_t>(status.st_size));
        std::size_t filled = 0;
        while (true) {
            if (filled == text.size()) {
                if (maximumSize && filled > *maximumSize) {
                    result = std::unexpected("larger than " + std::to_string(*maximumSize) + " bytes");
                    break;
                }
                // The file may have grown since it was measured: read on until its end.
                text.resize(text.size() + 4096);
            }
            const ssize_t count = ::read(descriptor, text.data() + filled, text.size() - filled);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                result = std::unexpected(errnoText(errno));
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

} // namespace kestrivalon::files
