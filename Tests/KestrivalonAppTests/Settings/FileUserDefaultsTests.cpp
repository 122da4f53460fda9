/*
 * Exercises a key-value store that lives in one JSON file, using real files in temporary folders.
 * A value passed to set() goes to memory and to the file, and most checks open a second store on
 * the same path to see what really reached the disk. Opening has duties of its own: it keeps
 * damaged files aside, clears leftovers and reports through opening() and the log, so a LogCapture
 * is created before the store it watches. The later tests let two stores share a file, where each
 * save first takes in what the other wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <expected>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "Settings/FileUserDefaults.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

// The 256 byte values from 0 to 255 in order. They include zero bytes and sequences that are not
// UTF-8, so they survive only if the store encodes bytes instead of writing them as text.
QByteArray everyByte()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

// A file that cannot be opened gives the marker text, so a comparison fails with a readable
// message and a missing file is not taken for an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces whatever the file held. The folder must exist already, because opening a file does not
// create it. A failed ASSERT leaves only this helper and not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The files next to the defaults that hold an unreadable file moved aside.
QStringList movedAside(const QString& folder)
{
    // Gives bare names, so callers join them with the folder again before reading a file.
    return QDir(folder).entryList({QStringLiteral("defaults.json.unreadable-*")}, QDir::Files, QDir::Name);
}

// Gives each test a fresh folder that is removed afterwards. The config folder inside it is not
// created here: the store has to make it on its first save, and tests that place a file there
// themselves call mkpath first.
class FileUserDefaultsTest : public testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("config/defaults.json")); }
    QString configFolder() const { return folder.filePath(QStringLiteral("config")); }

    QTemporaryDir folder;
};


TEST_F(FileUserDefaultsTest, EveryKindOfValueComesBackExactlyAfterReopening)
{
    // The object with members "data" and "value" looks like the file's own entry forms and must
    // still come back as an object, just as bytes that happen to be JSON must stay bytes. The long
    // array is 256 * 1171 + 1 = 299,777 bytes, two more than a multiple of three, so its base64
    // also ends in padding.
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
        // Written a piece at a time: pieces must join into the whole's base64.
        {"bytes of many pieces", everyByte().repeated(1171).append('\x7f')},
        {"empty bytes", QByteArray()},
        {"bytes of JSON", QByteArray(R"({"value": 1})")},
        {"\u0645\u0641\u062a\u0627\u062d", Json(1)},
    };
    {
        // Closed by the end of this block, before the file is opened again, so the values read
        // below come from the disk.
        FileUserDefaults defaults(path());
        for (const auto& [key, value] : values) {
            defaults.set(value, key);
        }
    }
    const FileUserDefaults reopened(path());
    for (const auto& [key, value] : values) {
        const auto read = reopened.object(key);
        ASSERT_TRUE(read.has_value()) << key;
        // Checked first and with ASSERT, because std::get throws when the value is of the other
        // kind.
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

// Follows one store through changes, repeats and removals, and checks the file after them.
// Removing a key that is not there counts as no change and must not even create the folder.
TEST_F(FileUserDefaultsTest, WritesOnlyWhenSomethingChangesAndKeepsRemovals)
{
    FileUserDefaults defaults(path());
    EXPECT_FALSE(defaults.object("a"));
    defaults.removeObject("a");
    EXPECT_FALSE(QFile::exists(configFolder())) << "nothing changed, so nothing is written";

    EXPECT_EQ(defaults.set(Json(1), "a"), StoreOutcome::saved);
    defaults.set(QByteArray("b"), "b");
    defaults.set(Json(2), "a");
    EXPECT_EQ(defaults.removeObject("b"), StoreOutcome::saved);
    // A second store on the same path reads the file, while the first one is still open and would
    // answer from its own memory.
    EXPECT_EQ(FileUserDefaults(path()).object("a"), UserDefaultsValue(Json(2)));
    EXPECT_FALSE(FileUserDefaults(path()).object("b"));

    // The same value again leaves the file as it is: a save replaces the file, and so its inode.
    const auto inode = [this] {
        // Yields 0 when the file cannot be examined. A save puts a new file in place while the old
        // one still exists, so the two cannot share an inode number.
        struct stat status {};
        return ::stat(QFile::encodeName(path()).constData(), &status) == 0 ? status.st_ino : 0;
    };
    const auto before = inode();
    // An unchanged value is reported as saved although nothing is written, because the file
    // already holds it.
    EXPECT_EQ(defaults.set(Json(2), "a"), StoreOutcome::saved);
    EXPECT_EQ(inode(), before);
    defaults.set(Json(3), "a");
    EXPECT_NE(inode(), before);
}

TEST_F(FileUserDefaultsTest, AnUnreadableFileIsMovedAsideUntouchedAndTheStoreStartsEmpty)
{
    // None of these gives a usable set of values: an empty file, a cut-off document, bytes that
    // are no JSON, a document that is an array, one without values and one whose values are a
    // list.
    const QByteArray unreadable[] = {
        "",
        "{\"version\": 1, \"values\": {",
        "\xff\xfe garbage",
        "[]",
        R"({"version": 1})",
        R"({"version": 1, "values": []})",
    };
    for (const auto& bytes : unreadable) {
        // A folder for each case, so that exactly one file set aside can be expected.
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
        // Only the start of the new name is compared, since what follows it changes from run to
        // run.
        EXPECT_TRUE(log.lines()[0].contains(QStringLiteral("). Moved them to ") + file + ".unreadable-"))
            << log.lines()[0];

        const QStringList aside = movedAside(caseFolder.path());
        ASSERT_EQ(aside.size(), 1) << bytes.constData();
        const QString asidePath = caseFolder.filePath(aside[0]);
        EXPECT_EQ(contents(asidePath), bytes);
        // The file was moved and not copied, so the path is free for the next save.
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(defaults.opening().keptAsideAt, asidePath);
        // Starting empty after such a move does not stop the store from saving, unlike the odd
        // files tested further down.
        EXPECT_TRUE(defaults.opening().notSaving.isEmpty());

        defaults.set(Json(true), "a");
        EXPECT_EQ(FileUserDefaults(file).object("a"), UserDefaultsValue(Json(true)));
        EXPECT_EQ(contents(asidePath), bytes) << "a later write leaves the copy alone";
    }
}

TEST_F(FileUserDefaultsTest, APartlyReadableFileIsCopiedAsideWholeAndTheRestIsRead)
{
    const QByteArray good = R"("good": {"value": 1})";
    // The damaged entry stands before the good one in some documents and after it in another, so
    // reading must go on past it. An entry with both forms counts as damaged, since either could
    // be the intended value. A missing or different version costs no entries but still causes a
    // copy.
    const std::pair<const char*, QByteArray> partly[] = {
        {"another version", R"({"version": 2, "values": {)" + good + "}}"},
        {"no version", R"({"values": {)" + good + "}}"},
        {"a bare number", R"({"version": 1, "values": {"a": 1, )" + good + "}}"},
        {"data that is not base64", R"({"version": 1, "values": {"a": {"data": "not base64!"}, )" + good + "}}"},
        {"data that is no text", R"({"version": 1, "values": {)" + good + R"(, "a": {"data": 5}}})"},
        {"both forms", R"({"version": 1, "values": {"a": {"value": 1, "data": "AA=="}, )" + good + "}}"},
        {"neither form", R"({"version": 1, "values": {"a": {}, )" + good + "}}"},
    };
    for (const auto& [what, bytes] : partly) {
        SCOPED_TRACE(what);
        QTemporaryDir caseFolder;
        const QString file = caseFolder.filePath(QStringLiteral("defaults.json"));
        writeFile(file, bytes);

        LogCapture log;
        // The store does its work while it is being constructed: the copy and the rewritten file
        // are both there before any set(), which is why a const store is enough here.
        const FileUserDefaults defaults(file);
        EXPECT_EQ(defaults.object("good"), UserDefaultsValue(Json(1)));
        EXPECT_FALSE(defaults.object("a"));
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines()[0].startsWith(
            QStringLiteral("kestrivalon.defaults: Kestrivalon: could not read all of the saved defaults (")))
            << log.lines()[0];
        const QStringList aside = movedAside(caseFolder.path());
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(contents(caseFolder.filePath(aside[0])), bytes) << "the copy is the whole file as it was";
        EXPECT_EQ(defaults.opening().keptAsideAt, caseFolder.filePath(aside[0]));

        // Written anew in this version's form at once: the next start finds nothing to keep aside.
        LogCapture again;
        const FileUserDefaults reopened(file);
        EXPECT_EQ(reopened.object("good"), UserDefaultsValue(Json(1)));
        EXPECT_TRUE(again.lines().isEmpty()) << again.lines();
        EXPECT_TRUE(reopened.opening().keptAsideAt.isEmpty());
        // Still the one copy: opening the rewritten file did not make another.
        EXPECT_EQ(movedAside(caseFolder.path()).size(), 1);
    }
}

// The first store has moved its file away, so the same path can be filled with a second unreadable
// file. If both moves fall within one second, a name made from the time alone would be the same
// for both and the second move would replace the first copy.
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
    // Sorted by content, because the order of the file names need not be the order in which the
    // copies were made.
    copies.sort();
    EXPECT_EQ(copies, QStringList({"first", "second"}));
}

// keepApart() writes one value to a new file beside the defaults and returns its path. The store's
// own file must keep the same bytes, and a second call for the same key must get a different name.
TEST_F(FileUserDefaultsTest, AValueKeptApartIsAFileOfItsOwnThatNoLaterSaveRewrites)
{
    FileUserDefaults defaults(path());
    ASSERT_EQ(defaults.set(QByteArray("small"), "kept"), StoreOutcome::saved);
    const QByteArray before = contents(path());

    // Twice in the same second: neither copy is replaced.
    const auto first = defaults.keepApart("appSettings.v1", everyByte());
    const auto second = defaults.keepApart("appSettings.v1", QByteArray("later"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(QFileInfo(*first).fileName().startsWith(QStringLiteral("defaults.json.appSettings.v1-"))) << *first;
    // Masks out the read bits of the group and of others and expects neither of them to be set.
    EXPECT_EQ(QFileInfo(*first).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions())
        << "it holds the user's place";
    EXPECT_EQ(contents(path()), before) << "the store's own file is not touched";
    // In the store's own form, so it reads back as a store of its own.
    EXPECT_EQ(FileUserDefaults(*first).data("appSettings.v1"), everyByte());
    EXPECT_EQ(FileUserDefaults(*second).data("appSettings.v1"), QByteArray("later"));

    // Nowhere to write it: nothing is claimed.
    FileUserDefaults nowhere(folder.filePath(QStringLiteral("missing/defaults.json")));
    LogCapture log;
    EXPECT_EQ(nowhere.keepApart("appSettings.v1", everyByte()), std::nullopt);
    EXPECT_EQ(log.lines().size(), 1);
}

TEST_F(FileUserDefaultsTest, RefusesValuesTheFileCouldNotHoldAndKeepsTheOldOne)
{
    FileUserDefaults defaults(path());
    defaults.set(Json(1), "a");

    // The JSON library writes NaN and infinity as null and throws on text that is not UTF-8.
    // Without the refusal the first would quietly turn into another value on the next start. The
    // infinity sits inside an array, so the check has to look into nested values.
    const std::pair<const char*, Json> refused[] = {
        {"text that is not UTF-8", Json("\xff")},
        {"not a number", Json(std::nan(""))},
        {"infinity inside an array", Json{1, std::numeric_limits<double>::infinity()}},
    };
    for (const auto& [name, value] : refused) {
        LogCapture log;
        // Refused differs from not written: here the old value stays in memory as well as in the
        // file, because the new one could never be saved.
        EXPECT_EQ(defaults.set(value, "a"), StoreOutcome::refused) << name;
        ASSERT_EQ(log.lines().size(), 1) << name;
        EXPECT_TRUE(log.lines()[0].startsWith(
            QStringLiteral("kestrivalon.defaults: Kestrivalon: could not store the value for a (")))
            << log.lines()[0];
        EXPECT_EQ(defaults.object("a"), UserDefaultsValue(Json(1))) << name;
    }
    LogCapture log;
    defaults.set(Json(2), "key \xff");
    EXPECT_EQ(log.lines().size(), 1) << "a key that is not UTF-8 is refused too";
    // After all the refusals the file still opens normally and holds the first value.
    EXPECT_EQ(FileUserDefaults(path()).object("a"), UserDefaultsValue(Json(1)));
    EXPECT_TRUE(movedAside(configFolder()).isEmpty());
}

TEST_F(FileUserDefaultsTest, AFailedWriteIsLoggedAndTheProcessKeepsItsValue)
{
    // A plain file where the folder should be: neither the folder nor the file can be made.
    writeFile(configFolder(), "in the way");
    // Opening logs nothing that this test counts, as the capture begins after it. The single line
    // expected below belongs to the save.
    FileUserDefaults defaults(path());

    LogCapture log;
    // The value was acceptable and only the disk failed, so the process keeps using it. The
    // outcome and the log tell the caller that it will not outlast the process.
    EXPECT_EQ(defaults.set(Json("kept"), "a"), StoreOutcome::notWritten);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(
        QStringLiteral("kestrivalon.defaults: Kestrivalon: could not save the defaults to ") + path() + " ("))
        << log.lines()[0];
    EXPECT_EQ(defaults.string("a"), "kept");
    EXPECT_EQ(contents(configFolder()), "in the way");
}

namespace {

// A value nested `depth` arrays deep around the number 1.
Json nestedArrays(std::size_t depth)
{
    Json value = 1;
    for (std::size_t level = 0; level < depth; ++level) {
        // Adds exactly one level in each round, so depth 0 gives 1 and depth 2 gives [[1]]. The
        // inner value is moved, which avoids copying the whole nest in each round.
        Json outer = Json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

// The text of the same nest, [[1]] for depth 2, made directly from brackets so that no JSON writer
// has to go 100,000 levels deep.
QByteArray nestedText(std::size_t depth)
{
    return QByteArray(static_cast<qsizetype>(depth), '[') + "1" + QByteArray(static_cast<qsizetype>(depth), ']');
}

QStringList filesIn(const QString& folder)
{
    // The System filter adds entries such as named pipes, which a plain listing of files leaves
    // out and one of the odd-file cases depends on. Hidden files are listed too, so nothing left
    // behind escapes the comparison.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

TEST_F(FileUserDefaultsTest, DeepValuesAreRefusedWhenSetAndWhenReadTheFileIsMovedAside)
{
    // What the file can hold: the document, "values" and the entry take three levels.
    FileUserDefaults defaults(path());
    // With a limit of 256 levels this is 253 arrays plus the three around them, exactly at the
    // limit. One array more, the first depth in the loop below, must be refused.
    defaults.set(nestedArrays(json::maximumDepth - 3), "deepest");
    for (const std::size_t depth : {json::maximumDepth - 2, std::size_t{100'000}}) {
        LogCapture log;
        defaults.set(nestedArrays(depth), "deepest");
        ASSERT_EQ(log.lines().size(), 1) << depth;
        EXPECT_TRUE(log.lines()[0].contains(QStringLiteral("nest deeper than 256 levels"))) << log.lines()[0];
    }
    // The refused values left the deepest allowed one in the file, and reading accepts the same
    // depth as writing.
    EXPECT_EQ(FileUserDefaults(path()).object("deepest"), UserDefaultsValue(nestedArrays(json::maximumDepth - 3)));

    // A file nested far deeper, by a careless disk or another program: unreadable, never a crash.
    const QByteArray deepFiles[] = {
        R"({"version": 1, "values": {"a": {"value": )" + nestedText(100'000) + "}}}",
        R"({"version": 1, "values": {"a": {"value": )" + nestedText(100'000) + R"(}, "b": {"value": 2}}, "c": 3})",
    };
    for (const auto& bytes : deepFiles) {
        QTemporaryDir caseFolder;
        const QString file = caseFolder.filePath(QStringLiteral("defaults.json"));
        writeFile(file, bytes);
        LogCapture log;
        FileUserDefaults reopened(file);
        // In the second document an ordinary entry follows the deep one. It is not rescued,
        // because nesting beyond the limit makes the whole file unreadable instead of costing a
        // single entry.
        EXPECT_FALSE(reopened.object("b"));
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines()[0].contains(QStringLiteral("(The given data nests deeper than 256 levels.). Moved them to ")))
            << log.lines()[0];
        const QStringList aside = movedAside(caseFolder.path());
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(contents(caseFolder.filePath(aside[0])), bytes);
    }
}

TEST_F(FileUserDefaultsTest, AFileInTheWrittenFormReadsAsTheSameDocumentInAnyOtherForm)
{
    // Entry lines in the form a save writes; the same document with one more space goes through
    // the JSON reader as a whole, and both must give the same values, keep the same aside.
    const auto written = [](const QByteArray& lines) {
        // Lays the entries out as a save does: one entry to a line, indented by four, with the
        // closing brace on a line of its own unless there are no entries.
        return "{\n  \"version\": 1,\n  \"values\": {" + lines + (lines.isEmpty() ? "" : "\n  ") + "}\n}\n";
    };
    const QByteArray good = "\n    \"good\": {\"value\":1}";
    // Each case tests a spot where reading line by line could part from reading JSON: a repeated
    // key, escapes in keys and in data, padding in the middle of base64, a comma too many, and an
    // entry spread over two lines. The test names no expected values; it demands that both ways
    // agree.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", written("")},
        {"every form", written(good + ",\n    \"a\": {\"data\":\"AAEC\"},\n    \"b\\\"\\u00e9\": {\"value\":[1,\"x\"]}")},
        {"a repeated key", written(good + ",\n    \"a\": {\"value\":1},\n    \"a\": {\"value\":2}")},
        {"data that is not base64", written(good + ",\n    \"a\": {\"data\":\"AA==AA==\"}")},
        {"data with an escape", written(good + ",\n    \"a\": {\"data\":\"AA\\/A\"}")},
        {"an entry of neither form", written(good + ",\n    \"a\": {\"other\":1}")},
        {"a value nested as deep as the file may", written(good + ",\n    \"a\": {\"value\":" + nestedText(json::maximumDepth - 3) + "}")},
        {"a value nested a level deeper", written(good + ",\n    \"a\": {\"value\":" + nestedText(json::maximumDepth - 2) + "}")},
        {"a comma after the last entry", written(good + ",")},
        {"a line break inside an entry", written(good + ",\n    \"a\": {\"value\":\n1}")},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        QByteArray spaced = bytes;
        // One more space changes nothing for JSON but takes the text out of the written form.
        spaced.replace("\"values\": {", "\"values\":  {");
        std::vector<std::pair<std::optional<UserDefaultsValue>, bool>> outcomes;
        for (const QByteArray& text : {bytes, spaced}) {
            QTemporaryDir caseFolder;
            const QString file = caseFolder.filePath(QStringLiteral("defaults.json"));
            writeFile(file, text);
            LogCapture log;
            const FileUserDefaults defaults(file);
            for (const char* key : {"good", "a", "b\"\u00e9"}) {
                // Records the value and whether anything was kept aside. The path itself would
                // differ between the two folders. The third key is written with escapes in the
                // file and must be found under its decoded name.
                outcomes.emplace_back(defaults.object(key), defaults.opening().keptAsideAt.isEmpty());
            }
        }
        // Three keys for each text make six outcomes: the first three belong to the written form,
        // the last three to the spaced one.
        EXPECT_EQ(std::vector(outcomes.begin(), outcomes.begin() + 3), std::vector(outcomes.begin() + 3, outcomes.end()));
    }
}

TEST_F(FileUserDefaultsTest, OddFilesAreLeftUntouchedWithoutBlocking)
{
    struct Case {
        const char* what;
        // Creates the odd thing at the given path. An ASSERT that fails inside it ends only this
        // function, not the case.
        std::function<void(const QString&)> make;
    };
    // Opening a pipe for reading normally waits for a writer, and /dev/zero never comes to an end,
    // so the store has to look at what kind of file it has before it reads. The large file is one
    // byte over the limit.
    const Case cases[] = {
        {"a named pipe", [](const QString& file) { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); }},
        {"a link to an endless device", [](const QString& file) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file)); }},
        {"a folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); }},
        {"a file larger than the limit",
            [](const QString& file) {
                QFile large(file);
                ASSERT_TRUE(large.open(QIODevice::WriteOnly));
                // Sparse: no disk space is used.
                ASSERT_TRUE(large.resize(static_cast<qint64>(FileUserDefaults::maximumFileSize) + 1));
            }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        QTemporaryDir caseFolder;
        const QString file = caseFolder.filePath(QStringLiteral("defaults.json"));
        make(file);
        const QFileInfo before(file);
        // Taken before the store opens, to show afterwards that no lock, copy or temporary file
        // was added.
        const QStringList present = filesIn(caseFolder.path());

        LogCapture log;
        // Opened on another thread, so that a store that blocks fails the test instead of hanging it.
        auto opening = std::async(std::launch::async, [&file] { return std::make_unique<FileUserDefaults>(file); });
        if (opening.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Let a reader stuck on the pipe go, so the test can end.
            const int writer = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
            opening.wait();
            ::close(writer);
            ADD_FAILURE() << "opening the store blocked";
            continue;
        }
        const auto defaults = opening.get();
        ASSERT_EQ(log.lines().size(), 1);
        // The reason depends on the case: the large file is regular and fails on its size, while
        // the other three fail on their kind. The string_view makes this a comparison of text
        // instead of pointers.
        EXPECT_EQ(log.lines()[0],
            QStringLiteral("kestrivalon.defaults: Kestrivalon: did not read the saved defaults at %1 (%2). Left it as it "
                           "is and started empty; changes will not be saved.")
                .arg(file, what == std::string_view("a file larger than the limit")
                        ? QStringLiteral("larger than 33554432 bytes")
                        : QStringLiteral("not a regular file")));

        // Here the store gives up saving altogether, because a save would replace something it
        // does not understand. Values set later live in memory alone and each set() says so.
        EXPECT_FALSE(defaults->opening().notSaving.isEmpty());
        EXPECT_EQ(defaults->set(Json("in memory"), "a"), StoreOutcome::notWritten);
        EXPECT_EQ(defaults->string("a"), "in memory");
        const QFileInfo after(file);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(filesIn(caseFolder.path()), present) << "nothing is moved aside or written beside it";
    }
}

TEST_F(FileUserDefaultsTest, ASaveNeverGrowsTheFileFarBeyondItsData)
{
    FileUserDefaults defaults(path());
    // The deepest value allowed shows up indentation: 253 nested arrays are 507 bytes when written
    // compactly, but two spaces a level would add more than 120,000 bytes.
    const Json deep = nestedArrays(json::maximumDepth - 3);
    Json wide = Json::object();
    for (int index = 0; index < 2000; ++index) {
        wide["key" + std::to_string(index)] = Json{{"nested", Json::array({index, "text"})}};
    }
    defaults.set(deep, "deep");
    defaults.set(wide, "wide");
    const std::size_t data = deep.dump().size() + wide.dump().size();
    // The 200 bytes leave room for what surrounds the two values: the version, the marks, the keys
    // and the line layout.
    EXPECT_LT(static_cast<std::size_t>(QFileInfo(path()).size()), data + 200);

    // Nor past what a later start would read: such a value is refused and the file stays.
    const QByteArray before = contents(path());
    LogCapture log;
    // Three quarters of 33,554,432 is 25,165,824 bytes, and base64 turns each three bytes into
    // four, which is the limit exactly. The rest of the document then takes the file over it.
    defaults.set(QByteArray(static_cast<qsizetype>(FileUserDefaults::maximumFileSize / 4 * 3), 'x'), "huge");
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].contains(QStringLiteral("the file would be larger than 33554432 bytes"))) << log.lines()[0];
    // The value is refused and not merely left unwritten, so it is missing from memory too.
    EXPECT_FALSE(defaults.object("huge"));
    EXPECT_EQ(contents(path()), before);
}

TEST_F(FileUserDefaultsTest, LeftoversOfInterruptedSavesAreRemovedWhenTheStoreOpens)
{
    QDir().mkpath(configFolder());
    writeFile(path(), R"({"version": 1, "values": {"a": {"value": 1}}})");
    // A leftover has the name of this file, ".saving-" and exactly six characters. The names to
    // keep come close to that: three or seven characters, another suffix, or another file's name
    // in front.
    const QStringList leftovers{"defaults.json.saving-Ab12Cd", "defaults.json.saving-zzzzzz"};
    const QStringList kept{"defaults.json", "defaults.json.backup", "defaults.json.saving-abc",
        "defaults.json.saving-abcdefg", "defaults.json.unreadable-20250307T101500Z", "other.json.saving-Ab12Cd"};
    for (const auto& name : leftovers + kept) {
        // The defaults file is on the list of files to keep but already holds a valid document,
        // which this loop must not overwrite.
        if (name != "defaults.json") {
            writeFile(QDir(configFolder()).filePath(name), "a complete copy");
        }
    }
    const FileUserDefaults defaults(path());
    EXPECT_EQ(defaults.object("a"), UserDefaultsValue(Json(1)));
    // Removed under the lock beside the file: another writer's save in progress would be named so.
    QStringList expected = kept + QStringList{"defaults.json.lock"};
    // The lock's name was added at the end, while filesIn() lists by name.
    expected.sort();
    EXPECT_EQ(filesIn(configFolder()), expected);
}

TEST_F(FileUserDefaultsTest, ASymbolicLinkStaysALinkAndItsTargetIsReplaced)
{
    // Settings kept elsewhere (a folder of dotfiles, say) and linked into the config folder.
    const QString elsewhere = folder.filePath(QStringLiteral("dotfiles"));
    QDir().mkpath(elsewhere);
    QDir().mkpath(configFolder());
    const QString target = QDir(elsewhere).filePath(QStringLiteral("defaults.json"));
    writeFile(target, R"({"version": 1, "values": {"a": {"value": 1}}})");
    // Lies beside the target and not beside the link, so the store must follow the link to find
    // it.
    writeFile(target + ".saving-Ab12Cd", "left by a cut-off save");
    ASSERT_TRUE(QFile::link(target, path()));

    FileUserDefaults defaults(path());
    EXPECT_EQ(filesIn(elsewhere), QStringList{"defaults.json"}) << "the leftover beside the target is removed";
    defaults.set(Json(2), "b");
    // Putting the new file in place of the link would leave a plain file here and the old values
    // in the target.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(FileUserDefaults(target).object("b"), UserDefaultsValue(Json(2)));
    // Neither the save nor the opening of the target just above left a lock or a temporary file
    // beside it. The lock belongs to the path the store was opened with, so it appears next to the
    // link.
    EXPECT_EQ(filesIn(elsewhere), QStringList{"defaults.json"});
    EXPECT_EQ(filesIn(configFolder()), QStringList({"defaults.json", "defaults.json.lock"}));
}

TEST_F(FileUserDefaultsTest, FilesWrittenByTheEarlierIndentedWriterReadBackUnchanged)
{
    // The document as the earlier writer produced it: nlohmann's ordered JSON indented by two.
    const QByteArray record = R"({"location":{"name":"Leeds","latitude":53.8},"prayer":{"method":"muslimWorldLeague"}})";
    // The ordered form keeps members as they were inserted. They are put in out of alphabetical
    // order, so a reader that sorts them would change the text compared below.
    nlohmann::ordered_json nested = nlohmann::ordered_json::object();
    nested["zeta"] = 1;
    nested["alpha"] = nlohmann::ordered_json::array({0.1, 3.0, -5, "\u0627\u0644\u0639\u0635\u0631"});
    nested["mid"] = nlohmann::ordered_json{{"y", nullptr}, {"x", true}};
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    values["appSettings.v1"] = {{"data", record.toBase64().toStdString()}};
    values["nested"] = {{"value", nested}};
    values["largest"] = {{"value", std::numeric_limits<std::uint64_t>::max()}};
    // Has nothing but the version and the values, without the marks a save adds now. Reading such
    // a file must not count as damage, so no log line is expected.
    const nlohmann::ordered_json document{{"version", 1}, {"values", values}};
    QDir().mkpath(configFolder());
    writeFile(path(), QByteArray::fromStdString(document.dump(2) + '\n'));

    // Run twice: on the store that read the old document, and on a new one after a save has
    // rewritten the file in the present form.
    const auto check = [&](const FileUserDefaults& defaults) {
        EXPECT_EQ(defaults.data("appSettings.v1"), record);
        const auto read = defaults.object("nested");
        ASSERT_TRUE(read && std::holds_alternative<Json>(*read));
        EXPECT_EQ(std::get<Json>(*read).dump(), nested.dump()) << "members in their order, numbers as they were";
        // The largest unsigned 64-bit number has no exact double, so these digits show that it was
        // kept as an integer all the way.
        EXPECT_EQ(std::get<Json>(*defaults.object("largest")).dump(), "18446744073709551615");
    };
    {
        LogCapture log;
        FileUserDefaults defaults(path());
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
        check(defaults);
        // An unrelated change is enough to rewrite the whole file, and with it the old entries.
        defaults.set(Json(true), "changed");
    }
    check(FileUserDefaults(path()));
}

// What a user or a tidy-up can do to the files beside the defaults while the program runs.
struct FileChange {
    const char* what;
    std::function<void(const QString& folder)> apply;
};

// Each change hits a store that has already saved once. Deleting the lock file could leave two
// writers holding locks on different files, and a folder in its place cannot be opened for writing
// as a file can. In all of these cases the saves below must succeed and keep both writers'
// changes.
const FileChange fileChanges[] = {
    {"nothing", [](const QString&) {}},
    {"the lock file deleted", [](const QString& folder) { QFile::remove(folder + "/defaults.json.lock"); }},
    {"a folder where the lock file was",
        [](const QString& folder) {
            QFile::remove(folder + "/defaults.json.lock");
            QDir().mkpath(folder + "/defaults.json.lock");
        }},
    {"the whole folder removed", [](const QString& folder) { QDir(folder).removeRecursively(); }},
};

std::optional<std::string> stringIn(const FileUserDefaults& defaults, std::string_view key)
{
    return defaults.string(key);
}

TEST_F(FileUserDefaultsTest, TwoWritersOfOneFileKeepEveryChangeOfBoth)
{
    for (const FileChange& change : fileChanges) {
        SCOPED_TRACE(change.what);
        QTemporaryDir caseFolder;
        const QString caseConfig = caseFolder.filePath(QStringLiteral("config"));
        const QString file = caseConfig + QStringLiteral("/defaults.json");
        // Two stores in one process play the part of two processes, each with its own memory of
        // the file.
        auto first = std::make_unique<FileUserDefaults>(file);
        first->set(Json("before"), "earlier");
        std::vector<std::vector<std::string>> toldFirst;
        // Collects one list of keys for each notice, so the order and the content of the notices
        // can be checked.
        first->setChangedElsewhere([&toldFirst](const std::vector<std::string>& keys) { toldFirst.push_back(keys); });

        change.apply(caseConfig);
        // A second process, started after the change, reads what is there.
        auto second = std::make_unique<FileUserDefaults>(file);
        // Turn about, each changing keys of its own, and one both change.
        EXPECT_EQ(first->set(Json("a1"), "a"), StoreOutcome::saved);
        EXPECT_EQ(second->set(Json("b1"), "b"), StoreOutcome::saved);
        // By now the second store has written "b", so this save has to take that in before it
        // writes, or "b" would be lost. It is also where the first store is told about it.
        EXPECT_EQ(first->set(Json("a2"), "a"), StoreOutcome::saved);
        EXPECT_EQ(second->set(Json("second"), "both"), StoreOutcome::saved);
        // Both stores set this key and no merge is registered, so the save that comes last
        // decides.
        EXPECT_EQ(first->set(Json("first"), "both"), StoreOutcome::saved);
        EXPECT_EQ(second->removeObject("b"), StoreOutcome::saved);
        EXPECT_EQ(second->set(Json("b2"), "b2"), StoreOutcome::saved);

        const FileUserDefaults after(file);
        EXPECT_EQ(stringIn(after, "a"), "a2");
        EXPECT_EQ(stringIn(after, "b"), std::nullopt);
        EXPECT_EQ(stringIn(after, "b2"), "b2");
        EXPECT_EQ(stringIn(after, "both"), "first") << "the later change of one key";
        // What the first process wrote before the folder was removed is not lost with it.
        EXPECT_EQ(stringIn(after, "earlier"), "before");
        // Each process now holds what the file holds, and was told what came from the other.
        EXPECT_EQ(stringIn(*first, "b"), "b1") << "not yet read again";
        EXPECT_EQ(stringIn(*second, "a"), "a2");
        ASSERT_FALSE(toldFirst.empty());
        // The first notice names only the key that came from the other writer, not those this
        // store set itself.
        EXPECT_EQ(toldFirst.front(), std::vector<std::string>{"b"});
        EXPECT_TRUE(QFileInfo(caseConfig + "/defaults.json.lock").exists());
    }
}

TEST_F(FileUserDefaultsTest, AKeyBothChangedIsMergedWhereAMergeIsSetAndAFailedMergeKeepsTheOtherFile)
{
    // Receives the value both writers started from, this writer's value and the one now in the
    // file, and returns the value to store or a reason why it cannot. It begins with the other
    // writer's list, so their order comes first, and appends the elements that list lacks.
    const auto mergeLists = [](const std::optional<UserDefaultsValue>& base, const std::optional<UserDefaultsValue>& mine,
                                const std::optional<UserDefaultsValue>& theirs)
        -> std::expected<std::optional<UserDefaultsValue>, std::string> {
        if (!theirs || !std::holds_alternative<Json>(*theirs) || !std::get<Json>(*theirs).is_array()) {
            // An error and not an empty value: nothing returned as a value could tell the store to
            // leave the file as it is.
            return std::unexpected(std::string("not a list"));
        }
        // Every element either added, and none the base had twice.
        Json merged = std::get<Json>(*theirs);
        for (const Json& element : std::get<Json>(*mine)) {
            if (std::ranges::find(merged, element) == merged.end()) {
                merged.push_back(element);
            }
        }
        EXPECT_TRUE(base.has_value());
        return UserDefaultsValue(merged);
    };
    FileUserDefaults first(path());
    first.set(Json::array({"x"}), "list");
    // Opened after the list was saved, so both stores start from ["x"], the base of the merge.
    FileUserDefaults second(path());
    first.setMerge("list", mergeLists);
    first.set(Json("one"), "other");
    second.set(Json::array({"x", "from second"}), "list");
    first.set(Json::array({"x", "from first"}), "list");
    // The file held "x" and "from second", and this store brought "x" and "from first". The shared
    // "x" appears once, and the other writer's addition stands before this one's.
    EXPECT_EQ(FileUserDefaults(path()).object("list"), UserDefaultsValue(Json::array({"x", "from second", "from first"})));

    // The other writer's value cannot be merged with: its file stays, and the change is held.
    second.set(Json("no list"), "list");
    // Taken after the second store's change, to show that the failed merge does not alter a byte
    // of it.
    const QByteArray theirs = contents(path());
    LogCapture log;
    EXPECT_EQ(first.set(Json::array({"x", "later"}), "list"), StoreOutcome::notWritten);
    EXPECT_EQ(contents(path()), theirs);
    // As with a failed write, the process keeps the value it set.
    EXPECT_EQ(first.object("list"), UserDefaultsValue(Json::array({"x", "later"})));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].contains("another writer changed them")) << log.lines()[0];
}

// Comparing the two values cannot tell whether both writers made a change. The store has to go by
// the value it last shared with the file, which was 1, and call the merge although both sides now
// say 2.
TEST_F(FileUserDefaultsTest, AKeyBothChangedToTheSameValueIsStillMerged)
{
    // A count each writer took one further: alike, and still two changes.
    const auto addCounts = [](const std::optional<UserDefaultsValue>& base, const std::optional<UserDefaultsValue>& mine,
                               const std::optional<UserDefaultsValue>& theirs)
        -> std::expected<std::optional<UserDefaultsValue>, std::string> {
        const auto count = [](const std::optional<UserDefaultsValue>& value) { return std::get<Json>(*value).get<int>(); };
        // Adds both steps to the base: 2 + 2 - 1 = 3. Taking either side alone would lose one
        // count.
        const Json sum(count(theirs) + count(mine) - count(base));
        return UserDefaultsValue(sum);
    };
    FileUserDefaults first(path());
    first.set(Json(1), "count");
    FileUserDefaults second(path());
    first.setMerge("count", addCounts);
    second.set(Json(2), "count");
    EXPECT_EQ(first.set(Json(2), "count"), StoreOutcome::saved);
    EXPECT_EQ(FileUserDefaults(path()).object("count"), UserDefaultsValue(Json(3)));
    // The store takes over the merged result itself, so it holds 3 and not the 2 it was given.
    EXPECT_EQ(first.object("count"), UserDefaultsValue(Json(3)));
}

TEST_F(FileUserDefaultsTest, AFileChangedInPlaceWithItsSizeAndTimeKeptIsToldByItsStamp)
{
    FileUserDefaults defaults(path());
    // Both texts are four letters long, so they can be exchanged later without changing the size
    // of the file.
    defaults.set(Json("aaaa"), "mine");
    defaults.set(Json("xxxx"), "theirs");
    // Another program rewrites the file in place: same inode, same size, the time put back.
    const QByteArray native = QFile::encodeName(path());
    struct stat before {};
    ASSERT_EQ(::stat(native.constData(), &before), 0);
    QByteArray text = contents(path());
    // The searched text is ten characters long, so this is where the stamp's value begins. If it
    // is not found, -1 + 10 gives 9, which the next check rejects.
    const qsizetype stampAt = text.indexOf("\"stamp\": \"") + 10;
    ASSERT_GT(stampAt, 10);
    // Overwrites the 16 characters of the stamp with as many zeros. The file keeps its size and
    // the stamp is the thing that shows the change.
    text.replace(stampAt, 16, QByteArray(16, '0'));
    text.replace("\"xxxx\"", "\"yyyy\"");
    {
        // Opened for reading and writing, which neither cuts the file short nor replaces it, so
        // the inode stays the same.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(text), text.size());
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);

    // The store remembers "xxxx" for the other key. If it took the file for unchanged, this save
    // would write that back over "yyyy".
    defaults.set(Json("bbbb"), "mine");
    const FileUserDefaults after(path());
    EXPECT_EQ(after.string("theirs"), "yyyy");
    EXPECT_EQ(after.string("mine"), "bbbb");
}

TEST_F(FileUserDefaultsTest, ASaveWaitsForAnotherWritersLockAndAFileWrittenNowReadsAsBefore)
{
    FileUserDefaults defaults(path());
    defaults.set(Json(1), "a");
    // Another writer holds the lock for a moment: the save waits for it rather than write beside it.
    QProcess holder;
    // The flock command runs the shell only once it has the lock, so the word "held" means the
    // lock is taken. It then keeps the lock for 0.4 seconds, until the sleep ends.
    holder.start(QStringLiteral("flock"), {path() + ".lock", QStringLiteral("sh"), QStringLiteral("-c"),
                                              QStringLiteral("echo held; exec sleep 0.4")});
    // Also fails when the command cannot be started, so the test does not go on to time a save
    // that nobody holds up.
    ASSERT_TRUE(holder.waitForReadyRead(5000));
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(defaults.set(Json(2), "a"), StoreOutcome::saved);
    // Half of the 0.4 seconds, because part of the hold has already passed when the timer starts.
    EXPECT_GE(waited.elapsed(), 200);
    holder.waitForFinished(5000);

    // The marks sit beside the values, where an earlier version's reader passes them by: the
    // document has its version and values as before, each entry one of the two forms.
    const Json document = json::parse(contents(path()).toStdString());
    EXPECT_EQ(document.at("version"), 1);
    // The number is compared inside its entry, so an extra member beside "value" would fail the
    // check as well.
    EXPECT_EQ(document.at("values").at("a"), Json({{"value", 2}}));
    // The marks are 16 characters each. Their content is left open here, and the test above relies
    // on this length when it overwrites a stamp in place.
    EXPECT_EQ(document.at("origin").get<std::string>().size(), 16U);
    EXPECT_EQ(document.at("stamp").get<std::string>().size(), 16U);
}

} // namespace
