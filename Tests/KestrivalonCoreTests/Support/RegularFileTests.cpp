#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

#include "Support/RegularFile.h"

using namespace kestrivalon;

namespace {

class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrivalon-file-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        m_root = pattern;
    }
    ~Folder() { std::filesystem::remove_all(m_root); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string write(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_root / name, std::ios::binary) << text;
        return (m_root / name).string();
    }
    std::string path(const std::string& name) const { return (m_root / name).string(); }
    std::string root() const { return m_root.string(); }

private:
    std::filesystem::path m_root;
};

} // namespace

TEST(RegularFileTest, ReadsOnlyRegularFilesWithinTheLimit)
{
    const Folder folder;
    const std::string pipe = folder.path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    using Kind = RegularFileError::Kind;
    struct Case {
        const char* name;
        std::string path;
        std::size_t limit;
        std::optional<std::string> text;
        Kind kind = Kind::system;
        int error = 0;
    };
    const Case cases[] = {
        {"within the limit", folder.write("a.csv", "Date\r\n\xE9"), 7, "Date\r\n\xE9"},
        {"empty", folder.write("empty.csv", ""), 0, ""},
        {"no limit", folder.write("b.csv", "abc"), std::numeric_limits<std::size_t>::max(), "abc"},
        {"one byte too many", folder.write("c.csv", "abcd"), 3, std::nullopt, Kind::tooLarge},
        // Without blocking: a pipe with no writer would otherwise wait for one for ever.
        {"named pipe", pipe, 100, std::nullopt, Kind::notRegular},
        {"folder", folder.root(), 100, std::nullopt, Kind::system, EISDIR},
        {"missing", folder.path("gone.csv"), 100, std::nullopt, Kind::system, ENOENT},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto read = readRegularFile(testCase.path, testCase.limit);
        if (testCase.text) {
            ASSERT_TRUE(read.has_value()) << read.error().description();
            EXPECT_EQ(*read, *testCase.text);
        } else {
            ASSERT_FALSE(read.has_value());
            EXPECT_EQ(read.error().kind, testCase.kind);
            EXPECT_EQ(read.error().error, testCase.error);
        }
    }
    EXPECT_EQ(readRegularFile(pipe, 100).error().description(), "not a regular file");
}
