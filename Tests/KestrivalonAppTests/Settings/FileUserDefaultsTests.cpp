#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Settings/FileUserDefaults.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

QByteArray everyByte()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The files next to the defaults that hold an unreadable file moved aside.
QStringList movedAside(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("defaults.json.unreadable-*")}, QDir::Files, QDir::Name);
}

class FileUserDefaultsTest : public testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("config/defaults.json")); }
    QString configFolder() const { return folder.filePath(QStringLiteral("config")); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(FileUserDefaultsTest, EveryKindOfValueComesBackExactlyAfterReopening)
{
    const std::pair<const char*, UserDefaultsValue> values[] = {
        {"true", Json(true)},
        {"false", Json(false)},
        {"null", Json(nullptr)},
        {"integer", Json(-5)},
        {"largest unsigned", Json(std::numeric_limits<std::uint64_t>::max())},
        {"fraction", Json(0.1)},
        {"whole double", Json(3.0)},
        {"tiny", Json(std::numeric_limits<double>::denorm_min())},
        {"text", Json("Asr \"after\" \u0627\u0644\u0639\u0635\u0631\n")},
        {"empty text", Json("")},
        {"array", Json{"ar", 1, false, Json::array()}},
        {"object", Json{{"data", "looks like bytes"}, {"value", 1}}},
        {"every byte", everyByte()},
        {"empty bytes", QByteArray()},
        {"bytes of JSON", QByteArray(R"({"value": 1})")},
        {"\u0645\u0641\u062a\u0627\u062d", Json(1)},
    };
    {
        FileUserDefaults defaults(path());
        for (const auto& [key, value] : values) {
            defaults.set(value, key);
        }
    }
    const FileUserDefaults reopened(path());
    for (const auto& [key, value] : values) {
        const auto read = reopened.object(key);
        ASSERT_TRUE(read.has_value()) << key;
        ASSERT_EQ(read->index(), value.index()) << key;
        if (const auto* json = std::get_if<Json>(&value)) {
            // The text form tells an integer from a double and keeps every digit.
            EXPECT_EQ(std::get<Json>(*read).dump(), json->dump()) << key;
            EXPECT_EQ(std::get<Json>(*read), *json) << key;
        } else {
            EXPECT_EQ(std::get<QByteArray>(*read), std::get<QByteArray>(value)) << key;
        }
    }
}

TEST_F(FileUserDefaultsTest, WritesOnlyWhenSomethingChangesAndKeepsRemovals)
{
    FileUserDefaults defaults(path());
    EXPECT_FALSE(defaults.object("a"));
    defaults.removeObject("a");
    EXPECT_FALSE(QFile::exists(configFolder())) << "nothing changed, so nothing is written";

    defaults.set(Json(1), "a");
    defaults.set(QByteArray("b"), "b");
    defaults.set(Json(2), "a");
    defaults.removeObject("b");
    EXPECT_EQ(FileUserDefaults(path()).object("a"), UserDefaultsValue(Json(2)));
    EXPECT_FALSE(FileUserDefaults(path()).object("b"));
}

TEST_F(FileUserDefaultsTest, AnUnreadableFileIsMovedAsideUntouchedAndTheStoreStartsEmpty)
{
    const QByteArray unreadable[] = {
        "",
        "{\"version\": 1, \"values\": {",
        "\xff\xfe garbage",
        "[]",
        R"({"values": {}})",
        R"({"version": 2, "values": {}})",
        R"({"version": 1, "values": []})",
        R"({"version": 1, "values": {"a": 1}})",
        R"({"version": 1, "values": {"a": {"data": "not base64!"}}})",
        R"({"version": 1, "values": {"a": {"data": 5}}})",
        R"({"version": 1, "values": {"a": {"value": 1, "data": "AA=="}}})",
        R"({"version": 1, "values": {"a": {}}})",
    };
    for (const auto& bytes : unreadable) {
        QTemporaryDir caseFolder;
        const QString file = caseFolder.filePath(QStringLiteral("defaults.json"));
        writeFile(file, bytes);

        LogCapture log;
        FileUserDefaults defaults(file);
        EXPECT_FALSE(defaults.object("a")) << bytes.constData();
        ASSERT_EQ(log.lines().size(), 1) << bytes.constData();
        EXPECT_TRUE(log.lines()[0].startsWith(
            QStringLiteral("kestrivalon.defaults: Kestrivalon: could not read the saved defaults (")))
            << log.lines()[0];
        EXPECT_TRUE(log.lines()[0].contains(QStringLiteral("). Moved them to ") + file + ".unreadable-"))
            << log.lines()[0];

        const QStringList aside = movedAside(caseFolder.path());
        ASSERT_EQ(aside.size(), 1) << bytes.constData();
        const QString asidePath = caseFolder.filePath(aside[0]);
        EXPECT_EQ(contents(asidePath), bytes);
        EXPECT_FALSE(QFile::exists(file));

        defaults.set(Json(true), "a");
        EXPECT_EQ(FileUserDefaults(file).object("a"), UserDefaultsValue(Json(true)));
        EXPECT_EQ(contents(asidePath), bytes) << "a later write leaves the copy alone";
    }
}

TEST_F(FileUserDefaultsTest, SecondUnreadableFileInTheSameSecondGetsItsOwnName)
{
    QDir().mkpath(configFolder());
    writeFile(path(), "first");
    FileUserDefaults first(path());
    writeFile(path(), "second");
    FileUserDefaults second(path());

    // Both copies survive, however the two moves fell on the clock.
    QStringList copies;
    for (const auto& name : movedAside(configFolder())) {
        copies.append(QString::fromUtf8(contents(QDir(configFolder()).filePath(name))));
    }
    copies.sort();
    EXPECT_EQ(copies, QStringList({"first", "second"}));
}

TEST_F(FileUserDefaultsTest, RefusesValuesTheFileCouldNotHoldAndKeepsTheOldOne)
{
    FileUserDefaults defaults(path());
    defaults.set(Json(1), "a");

    const std::pair<const char*, Json> refused[] = {
        {"text that is not UTF-8", Json("\xff")},
        {"not a number", Json(std::nan(""))},
        {"infinity inside an array", Json{1, std::numeric_limits<double>::infinity()}},
    };
    for (const auto& [name, value] : refused) {
        LogCapture log;
        defaults.set(value, "a");
        ASSERT_EQ(log.lines().size(), 1) << name;
        EXPECT_TRUE(log.lines()[0].startsWith(
            QStringLiteral("kestrivalon.defaults: Kestrivalon: could not store the value for a (")))
            << log.lines()[0];
        EXPECT_EQ(defaults.object("a"), UserDefaultsValue(Json(1))) << name;
    }
    LogCapture log;
    defaults.set(Json(2), "key \xff");
    EXPECT_EQ(log.lines().size(), 1) << "a key that is not UTF-8 is refused too";
    EXPECT_EQ(FileUserDefaults(path()).object("a"), UserDefaultsValue(Json(1)));
    EXPECT_TRUE(movedAside(configFolder()).isEmpty());
}

TEST_F(FileUserDefaultsTest, AFailedWriteIsLoggedAndTheProcessKeepsItsValue)
{
    // A plain file where the folder should be: neither the folder nor the file can be made.
    writeFile(configFolder(), "in the way");
    FileUserDefaults defaults(path());

    LogCapture log;
    defaults.set(Json("kept"), "a");
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(
        QStringLiteral("kestrivalon.defaults: Kestrivalon: could not save the defaults to ") + path() + " ("))
        << log.lines()[0];
    EXPECT_EQ(defaults.string("a"), "kept");
    EXPECT_EQ(contents(configFolder()), "in the way");
}
