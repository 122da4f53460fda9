#include "Location/PlaceIndexSource.h"

#include <cerrno>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Content/ContentResources.h"

namespace kestrivalon {

MappedPlaceIndexSource::MappedPlaceIndexSource(std::filesystem::path file, std::string language)
    : m_file(std::move(file))
    , m_language(std::move(language))
{
}

std::filesystem::path MappedPlaceIndexSource::defaultFile()
{
    const auto folder = ContentResources::folder();
    return folder ? *folder / "places.index" : std::filesystem::path();
}

PlaceIndex MappedPlaceIndexSource::openIndex() const
{
    if (m_file.empty()) {
        throw std::runtime_error("the content folder is missing");
    }
    const auto failure = [this](int error) {
        return std::runtime_error(m_file.string() + ": " + std::generic_category().message(error));
    };
    // Not blocking on open, so that a named pipe in its place cannot stall the worker.
    const int descriptor = ::open(m_file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        throw failure(errno);
    }
    struct stat status {};
    const bool described = ::fstat(descriptor, &status) == 0;
    const int statusError = errno;
    if (!described || !S_ISREG(status.st_mode) || status.st_size <= 0) {
        ::close(descriptor);
        if (!described) {
            throw failure(statusError);
        }
        throw std::runtime_error(m_file.string() + (S_ISREG(status.st_mode) ? ": the file is empty" : ": not a file"));
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    const int mapError = errno;
    // The mapping stays valid once the descriptor is closed.
    ::close(descriptor);
    if (bytes == MAP_FAILED) {
        throw failure(mapError);
    }
    // The index keeps the mapping for its life, and its last copy unmaps it.
    const std::shared_ptr<const void> mapping(bytes, [size](const void* mapped) {
        ::munmap(const_cast<void*>(mapped), size);
    });
    try {
        return PlaceIndex::open(std::span(static_cast<const std::byte*>(bytes), size), mapping, m_language);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(m_file.string() + ": " + error.what());
    }
}

} // namespace kestrivalon
