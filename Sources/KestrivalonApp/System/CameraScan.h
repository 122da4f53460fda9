#pragma once

#include <filesystem>
#include <string_view>

namespace kestrivalon {

// Whether a camera is in use, from the open files of the processes (/proc/<pid>/fd): a process
// other than the media server (PipeWire, WirePlumber), which keeps cameras open to watch them,
// holding a video device (/dev/video*) open. Only processes whose files may be read are seen,
// which for a desktop session are the user's own: those that make calls. Reads the file system:
// run it off the main thread.
struct CameraScan {
    CameraScan() = delete;

    static bool isCameraInUse(const std::filesystem::path& processFolder = "/proc");

    // The rules, on one process's name (its "comm") and the target of one of its open files.
    static bool isCameraDevice(std::string_view openFile);
    static bool isMediaServer(std::string_view processName);
};

} // namespace kestrivalon
