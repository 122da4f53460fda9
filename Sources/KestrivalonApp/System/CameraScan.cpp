#include "System/CameraScan.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

namespace kestrivalon {
namespace {

bool isProcessId(const std::string& name)
{
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

bool holdsCamera(const std::filesystem::path& process)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(process / "fd", error)) {
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && CameraScan::isCameraDevice(target.native())) {
            return true;
        }
    }
    return false;
}

} // namespace

bool CameraScan::isCameraInUse(const std::filesystem::path& processFolder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(processFolder, error)) {
        if (!isProcessId(entry.path().filename().native())) {
            continue;
        }
        std::ifstream comm(entry.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (!isMediaServer(name) && holdsCamera(entry.path())) {
            return true;
        }
    }
    return false;
}

bool CameraScan::isCameraDevice(std::string_view openFile)
{
    constexpr std::string_view prefix = "/dev/video";
    return openFile.size() > prefix.size() && openFile.starts_with(prefix);
}

bool CameraScan::isMediaServer(std::string_view processName)
{
    return processName.starts_with("pipewire") || processName == "wireplumber";
}

} // namespace kestrivalon
