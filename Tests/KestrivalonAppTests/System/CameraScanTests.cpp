#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include "System/CameraScan.h"

using namespace kestrivalon;

TEST(CameraScanTest, VideoDevicesCountUnlessTheMediaServerHoldsThem)
{
    struct Case {
        const char* openFile;
        bool camera;
    };
    for (const Case& c : {Case{"/dev/video0", true}, Case{"/dev/video12", true}, Case{"/dev/video", false},
             Case{"/dev/snd/pcmC0D0c", false}, Case{"socket:[1234]", false}, Case{"/home/user/dev/video0", false}}) {
        EXPECT_EQ(CameraScan::isCameraDevice(c.openFile), c.camera) << c.openFile;
    }
    for (const char* server : {"pipewire", "pipewire-media-session", "pipewire-pulse", "wireplumber"}) {
        EXPECT_TRUE(CameraScan::isMediaServer(server)) << server;
    }
    for (const char* program : {"zoom", "firefox", "cheese", "wire", ""}) {
        EXPECT_FALSE(CameraScan::isMediaServer(program)) << program;
    }
}

// A process folder laid out as /proc is: <pid>/comm and <pid>/fd/<n> links to the open files.
class FakeProcessFolder {
public:
    void addProcess(const std::string& pid, const std::string& name, std::initializer_list<const char*> openFiles)
    {
        const std::filesystem::path process = root() / pid;
        std::filesystem::create_directories(process / "fd");
        std::ofstream(process / "comm") << name << '\n';
        int fd = 0;
        for (const char* file : openFiles) {
            std::filesystem::create_symlink(file, process / "fd" / std::to_string(fd++));
        }
    }

    std::filesystem::path root() const { return m_folder.path().toStdString(); }

private:
    QTemporaryDir m_folder;
};

TEST(CameraScanTest, ScansEveryProcessesOpenFiles)
{
    FakeProcessFolder processes;
    processes.addProcess("100", "pipewire", {"/dev/video0", "/dev/snd/controlC0"});
    processes.addProcess("200", "wireplumber", {"/dev/video1"});
    processes.addProcess("300", "firefox", {"/dev/null", "socket:[42]"});
    std::filesystem::create_directories(processes.root() / "self");
    EXPECT_FALSE(CameraScan::isCameraInUse(processes.root())) << "only the media server holds the cameras";

    processes.addProcess("400", "zoom", {"/dev/null", "/dev/video0"});
    EXPECT_TRUE(CameraScan::isCameraInUse(processes.root()));

    EXPECT_FALSE(CameraScan::isCameraInUse(processes.root() / "missing"));
}
