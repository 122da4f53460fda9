#include "Settings/FileUserDefaults.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcUserDefaults, "kestrivalon.defaults")

constexpr int formatVersion = 1;
constexpr const char* valueTag = "value";
constexpr const char* dataTag = "data";
// The file's lines around the entries, each entry on a line of its own after this indent. A
// save writes the origin and stamp lines between the version and the values; a file without
// them (an earlier version's, or a value kept apart) reads the same.
constexpr std::string_view versionLine = "{\n  \"version\": 1,\n";
constexpr std::string_view originOpening = "  \"origin\": \"";
constexpr std::string_view stampOpening = "  \"stamp\": \"";
constexpr std::string_view markClosing = "\",\n";
constexpr std::string_view valuesLine = "  \"values\": {";
// Sixteen hexadecimal digits: 64 random bits.
constexpr std::size_t markLength = 16;
constexpr std::size_t markedHeaderSize = versionLine.size() + originOpening.size() + markLength + markClosing.size()
    + stampOpening.size() + markLength + markClosing.size() + valuesLine.size();
constexpr std::string_view documentEnd = "}\n}\n";
constexpr std::string_view entryIndent = "    ";
// The document, "values" and an entry's object hold a stored JSON value.
constexpr std::size_t valueDepthInFile = 3;
// What an interrupted save leaves beside the file: this suffix and six random characters.
constexpr std::string_view savingSuffix = ".saving-";
constexpr qsizetype savingRandomLength = 6;

using Entries = FileUserDefaults::Entries;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString errnoText(int error)
{
    return QString::fromStdString(std::error_code(error, std::generic_category()).message());
}

// An entry's line around its key and its value or data, as a JSON object of one member is
// written compactly.
constexpr std::string_view valueOpening = ": {\"value\":";
constexpr std::string_view valueClosing = "}";
constexpr std::string_view dataOpening = ": {\"data\":\"";
constexpr std::string_view dataClosing = "\"}";

std::size_t base64Size(const QByteArray& bytes)
{
    return (static_cast<std::size_t>(bytes.size()) + 2) / 3 * 4;
}

// Where a save puts its text: a string, or a file through a buffer (`FileWriter`).
template <class Sink>
concept TextSink = requires(Sink& sink, std::string_view text, const QByteArray& bytes) {
    sink.append(text);
    sink.appendBase64(bytes);
};

// Collects the text in a string.
struct StringSink {
    std::string& text;
    void append(std::string_view part) { text += part; }
    void appendBase64(const QByteArray& bytes)
    {
        const QByteArray base64 = bytes.toBase64();
        text.append(base64.constData(), static_cast<std::size_t>(base64.size()));
    }
};

// Appends the entry's line: the key and its entry, written compactly. Throws when the key or a
// text of the value is not UTF-8.
template <TextSink Sink>
void appendEntryLine(Sink& sink, std::string_view key, const UserDefaultsValue& value)
{
    sink.append(Json(key).dump());
    const auto* bytes = std::get_if<QByteArray>(&value);
    if (bytes == nullptr) {
        sink.append(valueOpening);
        sink.append(std::get<Json>(value).dump());
        sink.append(valueClosing);
        return;
    }
    // Base64 needs no escaping, so it is written directly: the bytes are often a whole record
    // (the settings with a mosque timetable, the tracker), written again at every save.
    sink.append(dataOpening);
    sink.appendBase64(*bytes);
    sink.append(dataClosing);
}

std::string entryLine(std::string_view key, const UserDefaultsValue& value)
{
    std::string line;
    StringSink sink{line};
    appendEntryLine(sink, key, value);
    return line;
}

// The size of the entry's line, without writing bytes out. Throws as `appendEntryLine` does.
std::size_t entryLineSize(std::string_view key, const UserDefaultsValue& value)
{
    if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        return Json(key).dump().size() + dataOpening.size() + base64Size(*bytes) + dataClosing.size();
    }
    return entryLine(key, value).size();
}

// Whether the value would be written as the stored one is: bytes alike, or JSON written alike
// (1 and 1.0 compare equal as JSON but are written apart).
bool writtenAlike(const UserDefaultsValue& stored, const UserDefaultsValue& value)
{
    if (stored.index() != value.index()) {
        return false;
    }
    if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        return std::get<QByteArray>(stored) == *bytes;
    }
    return std::get<Json>(stored).dump() == std::get<Json>(value).dump();
}

std::size_t documentSize(std::size_t entryCount, std::size_t linesSize)
{
    // Each line has its indent and a line break before it; a comma ends all but the last.
    const std::size_t perEntry = entryIndent.size() + 1;
    const std::size_t closing = entryCount == 0 ? 0 : entryCount - 1 + 1 + 2;
    return markedHeaderSize + entryCount * perEntry + linesSize + closing + documentEnd.size();
}

std::expected<UserDefaultsValue, std::string> decodedEntry(Json& entry)
{
    if (!entry.is_object() || entry.size() != 1) {
        return std::unexpected("an entry is not an object with one member");
    }
    if (const auto found = entry.find(valueTag); found != entry.end()) {
        return UserDefaultsValue(std::move(*found));
    }
    const auto found = entry.find(dataTag);
    if (found == entry.end() || !found->is_string()) {
        return std::unexpected("an entry holds neither a value nor data");
    }
    auto& text = found->get_ref<std::string&>();
    // Decoded from the parsed text in place, which then goes: a record as large as the tracker
    // is held once as text and once as bytes only for that moment.
    const QByteArray base64 = QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    std::string().swap(text);
    if (!decoded) {
        return std::unexpected("an entry's data is not base64");
    }
    return UserDefaultsValue(std::move(*decoded));
}

// The origin and the stamp a save writes into the file; empty when the file has none.
struct FileMarks {
    std::string origin;
    std::string stamp;
};

bool isMark(std::string_view text)
{
    return text.size() == markLength && std::ranges::all_of(text, [](char character) {
        return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f');
    });
}

std::string newMark()
{
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(markLength, '0').toStdString();
}

// The lines before the entries as a save writes them, with or without the marks: the marks and
// where the entries begin. Nothing for any other beginning.
std::optional<std::pair<FileMarks, std::size_t>> headerAsWritten(std::string_view text)
{
    if (!text.starts_with(versionLine)) {
        return std::nullopt;
    }
    std::size_t at = versionLine.size();
    FileMarks marks;
    const auto mark = [&](std::string_view opening, std::string& into) {
        const std::string_view rest = text.substr(at);
        if (!rest.starts_with(opening) || rest.size() < opening.size() + markLength + markClosing.size()
            || !isMark(rest.substr(opening.size(), markLength))
            || rest.substr(opening.size() + markLength, markClosing.size()) != markClosing) {
            return false;
        }
        into = std::string(rest.substr(opening.size(), markLength));
        at += opening.size() + markLength + markClosing.size();
        return true;
    };
    if (text.substr(at).starts_with(originOpening) && !(mark(originOpening, marks.origin) && mark(stampOpening, marks.stamp))) {
        return std::nullopt;
    }
    if (!text.substr(at).starts_with(valuesLine)) {
        return std::nullopt;
    }
    return std::pair{std::move(marks), at + valuesLine.size()};
}

// A document read as far as it could be: the entries that could be read and why the others, or a
// version this writer does not know, could not.
struct DecodedDocument {
    Entries entries;
    std::vector<std::string> unread;
    FileMarks marks;
};

bool isBase64Text(std::string_view text)
{
    return std::ranges::all_of(text, [](char character) {
        return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')
            || (character >= '0' && character <= '9') || character == '+' || character == '/' || character == '=';
    });
}

// One entry's line exactly as `appendEntryLine` writes it, or nothing. Bytes are decoded straight
// from the line: the JSON reader would take a long base64 text (the tracker) a character at a time.
std::optional<std::pair<std::string, UserDefaultsValue>> entryAsWritten(std::string_view line)
{
    // The key: a JSON text up to its closing quote.
    std::size_t end = 1;
    while (end < line.size() && line[end] != '"') {
        end += line[end] == '\\' ? 2 : 1;
    }
    if (line.empty() || line[0] != '"' || end >= line.size()) {
        return std::nullopt;
    }
    try {
        Json key = json::parse(line.substr(0, end + 1));
        std::string_view entry = line.substr(end + 1);
        if (!key.is_string() || !entry.starts_with(": ")) {
            return std::nullopt;
        }
        entry.remove_prefix(2);
        const std::string_view dataEnd = dataClosing;
        const std::string_view dataStart = dataOpening.substr(2);
        if (entry.starts_with(dataStart) && entry.ends_with(dataEnd)
            && entry.size() >= dataStart.size() + dataEnd.size()) {
            const std::string_view base64 = entry.substr(dataStart.size(), entry.size() - dataStart.size() - dataEnd.size());
            if (!isBase64Text(base64)) {
                return std::nullopt;
            }
            auto decoded = QByteArray::fromBase64Encoding(
                QByteArray::fromRawData(base64.data(), static_cast<qsizetype>(base64.size())),
                QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) {
                return std::nullopt;
            }
            return std::pair{std::move(key.get_ref<std::string&>()), UserDefaultsValue(std::move(*decoded))};
        }
        Json parsed = json::parse(entry);
        // Within the file, the entry's object sits two levels down: the whole file must not nest deeper.
        if (json::nestsDeeperThan(parsed, json::maximumDepth - 2)) {
            return std::nullopt;
        }
        auto value = decodedEntry(parsed);
        if (!value) {
            return std::nullopt;
        }
        return std::pair{std::move(key.get_ref<std::string&>()), std::move(*value)};
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

// The file exactly as `writeFile` writes it, read a line at a time; nothing for any other form
// (edited by hand, another version, a repeated key, anything that does not read), which the JSON
// reader then reads as a whole. Compact JSON never holds a line break, so each entry is one line.
std::optional<DecodedDocument> entriesAsWritten(std::string_view text)
{
    const auto header = headerAsWritten(text);
    if (!header || !text.ends_with(documentEnd) || text.size() < header->second + documentEnd.size()) {
        return std::nullopt;
    }
    std::string_view body = text.substr(header->second, text.size() - header->second - documentEnd.size());
    DecodedDocument document{.entries = {}, .unread = {}, .marks = header->first};
    Entries& entries = document.entries;
    if (body.empty()) {
        return document;
    }
    const std::string_view bodyEnd = "\n  ";
    if (!body.ends_with(bodyEnd)) {
        return std::nullopt;
    }
    body.remove_suffix(bodyEnd.size());
    while (!body.empty()) {
        if (!body.starts_with('\n') || body.substr(1, entryIndent.size()) != entryIndent) {
            return std::nullopt;
        }
        body.remove_prefix(1 + entryIndent.size());
        const std::size_t lineEnd = std::min(body.find('\n'), body.size());
        std::string_view line = body.substr(0, lineEnd);
        body.remove_prefix(lineEnd);
        // A comma ends every line but the last.
        if (!body.empty() && !line.ends_with(',')) {
            return std::nullopt;
        }
        if (!body.empty()) {
            line.remove_suffix(1);
        }
        auto entry = entryAsWritten(line);
        if (!entry) {
            return std::nullopt;
        }
        std::size_t lineSize = 0;
        try {
            lineSize = entryLineSize(entry->first, entry->second);
        } catch (const Json::exception&) {
            return std::nullopt;
        }
        if (!entries.emplace(std::move(entry->first), FileUserDefaults::Entry{std::move(entry->second), lineSize}).second) {
            return std::nullopt;
        }
    }
    return document;
}

// Fails only when nothing of the file can be read: not JSON, or no object of values. One entry
// that cannot be read, or another version's file, costs only what cannot be read.
// The text is let go once parsed, so that a large file is not held three times over.
std::expected<DecodedDocument, std::string> decodedDocument(QByteArray text)
{
    if (auto document = entriesAsWritten(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))) {
        return std::move(*document);
    }
    Json document;
    try {
        document = json::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    } catch (const DecodingError& error) {
        return std::unexpected(error.description());
    }
    text = QByteArray();
    if (!document.is_object()) {
        return std::unexpected("the file does not hold an object");
    }
    const auto entries = document.find("values");
    if (entries == document.end() || !entries->is_object()) {
        return std::unexpected("the file has no values");
    }
    DecodedDocument decoded;
    for (const auto& [name, into] : {std::pair{"origin", &decoded.marks.origin}, std::pair{"stamp", &decoded.marks.stamp}}) {
        const auto mark = document.find(name);
        if (mark != document.end() && mark->is_string() && isMark(mark->get_ref<const std::string&>())) {
            *into = mark->get_ref<const std::string&>();
        }
    }
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer() || *version != formatVersion) {
        decoded.unread.push_back("the file has no known version");
    }
    for (auto& [key, entry] : entries->get_ref<Json::object_t&>()) {
        auto value = decodedEntry(entry);
        if (!value) {
            decoded.unread.push_back(value.error() + " (" + key + ")");
            continue;
        }
        std::size_t lineSize = 0;
        try {
            lineSize = entryLineSize(key, *value);
        } catch (const Json::exception& error) {
            decoded.unread.push_back(error.what());
            continue;
        }
        decoded.entries.emplace(key, FileUserDefaults::Entry{std::move(*value), lineSize});
    }
    return decoded;
}

using FileVersion = FileUserDefaults::FileVersion;

FileVersion versionOf(const struct stat& status)
{
    return FileVersion{
        .device = static_cast<std::uint64_t>(status.st_dev),
        .inode = static_cast<std::uint64_t>(status.st_ino),
        .size = static_cast<std::int64_t>(status.st_size),
        .modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec),
        .modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec),
        .stamp = {},
    };
}

// The origin of a file without one (written by an earlier version): made from what tells that
// file apart, so that every process that read the same file gives it the same origin.
std::string originOf(const FileVersion& version)
{
    const QByteArray identity = QByteArray::number(static_cast<qulonglong>(version.device)) + ':'
        + QByteArray::number(static_cast<qulonglong>(version.inode)) + ':' + QByteArray::number(version.size) + ':'
        + QByteArray::number(version.modifiedSeconds) + '.' + QByteArray::number(version.modifiedNanoseconds);
    return QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(markLength).toStdString();
}

// What reading the file gave.
struct FileRead {
    enum class Outcome {
        // No file: the store starts empty.
        missing,
        text,
        // The very file given as seen before: not read again.
        unchanged,
        // Not read at all and left as it is: not a regular file, or too large.
        refused,
        // A file that could not be read: moved aside.
        unreadable,
    };
    Outcome outcome = Outcome::missing;
    QByteArray text;
    QString reason;
    // The file read (its stamp is in the text).
    FileVersion version{};
};

// The stamp a save wrote at the beginning of the file; empty when it has none.
std::string stampAtStart(int descriptor)
{
    std::string start(markedHeaderSize, '\0');
    const ssize_t count = ::pread(descriptor, start.data(), start.size(), 0);
    if (count <= 0) {
        return {};
    }
    start.resize(static_cast<std::size_t>(count));
    const auto header = headerAsWritten(start);
    return header ? header->first.stamp : std::string();
}

FileVersion stampedVersion(int descriptor, const struct stat& status)
{
    FileVersion version = versionOf(status);
    version.stamp = stampAtStart(descriptor);
    return version;
}

// Opened without blocking, so that a named pipe cannot stall the start, and read only when it
// is a regular file of at most `FileUserDefaults::maximumFileSize` bytes, so that a link to a
// device cannot fill the memory. A file that is still `seen` (the same file, size, time of change
// and stamp) is not read again.
FileRead readSettingsFile(const QString& path, const std::optional<FileVersion>& seen = std::nullopt)
{
    using Outcome = FileRead::Outcome;
    const QByteArray nativePath = QFile::encodeName(path);
    const QString tooLarge
        = QStringLiteral("larger than %1 bytes").arg(static_cast<qulonglong>(FileUserDefaults::maximumFileSize));
    const int descriptor = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        // A folder on the way may be missing, or be a file: either way there is no file yet.
        if (error == ENOENT || error == ENOTDIR) {
            return {Outcome::missing, {}, {}};
        }
        struct stat status {};
        if (::stat(nativePath.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
            return {Outcome::refused, {}, QStringLiteral("not a regular file")};
        }
        return {Outcome::unreadable, {}, errnoText(error)};
    }
    FileRead result{Outcome::text, {}, {}};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        result = {Outcome::unreadable, {}, errnoText(errno)};
    } else if (!S_ISREG(status.st_mode)) {
        result = {Outcome::refused, {}, QStringLiteral("not a regular file")};
    } else if (static_cast<std::uintmax_t>(status.st_size) > FileUserDefaults::maximumFileSize) {
        result = {Outcome::refused, {}, tooLarge};
    } else if (seen && (result.version = stampedVersion(descriptor, status)) == *seen) {
        result.outcome = Outcome::unchanged;
    } else {
        result.version = versionOf(status);
        // Read on past the measured size, up to one byte beyond the limit: the file may change.
        QByteArray& text = result.text;
        text.resize(static_cast<qsizetype>(status.st_size) + 1);
        qsizetype filled = 0;
        while (true) {
            if (filled == text.size()) {
                if (static_cast<std::size_t>(filled) > FileUserDefaults::maximumFileSize) {
                    result = {Outcome::refused, {}, tooLarge};
                    break;
                }
                text.resize(std::min<qsizetype>(text.size() * 2 + 4096,
                    static_cast<qsizetype>(FileUserDefaults::maximumFileSize) + 1));
            }
            const ssize_t count = ::read(descriptor, text.data() + filled, static_cast<std::size_t>(text.size() - filled));
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                result = {Outcome::unreadable, {}, errnoText(errno)};
                break;
            }
            if (count == 0) {
                text.truncate(filled);
                break;
            }
            filled += count;
        }
    }
    ::close(descriptor);
    return result;
}

// The file a save replaces: at the end of the path's chain of symbolic links, so the link stays
// a link. A chain that does not end leaves the path as given.
QString savedFilePath(const QString& path)
{
    QFileInfo info(path);
    for (int step = 0; step < 40 && info.isSymLink(); ++step) {
        info.setFile(info.symLinkTarget());
    }
    return info.isSymLink() ? QFileInfo(path).absoluteFilePath() : info.absoluteFilePath();
}

bool isLeftoverOfSave(const QString& name, const QString& prefix)
{
    if (name.size() != prefix.size() + savingRandomLength || !name.startsWith(prefix)) {
        return false;
    }
    for (qsizetype index = prefix.size(); index < name.size(); ++index) {
        const QChar character = name[index];
        if (!(character.isDigit() || (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z'))) {
            return false;
        }
    }
    return true;
}

// The temporary files of saves that were cut off (by a crash or a power cut) before their rename.
// The file itself is then the old or the new one, so they are never needed; but a file of this
// name may also be another process's save in progress, so they are removed only under the lock.
QStringList leftoversOfSaves(const QString& savedPath)
{
    const QFileInfo saved(savedPath);
    const QString prefix = saved.fileName() + fromUtf8(savingSuffix);
    QDir folder = saved.absoluteDir();
    QStringList leftovers;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (isLeftoverOfSave(name, prefix)) {
            leftovers.append(folder.filePath(name));
        }
    }
    return leftovers;
}

// How long a save waits for another process's save to end before it gives up (and keeps its
// change in memory): a save holds the lock for milliseconds.
constexpr std::chrono::milliseconds lockPatience{2000};

// An exclusive advisory lock (flock) on what stands at a path, held until the object goes.
class FileLock {
public:
    FileLock(FileLock&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock()
    {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }

    // A file missing at the path is made (only its owner may read it); whatever else stands there
    // (a folder, a file this user may only read) is locked as it is, so that every process locks
    // the same thing. A lock counts only while what it locks still stands at the path: after
    // another process removed or replaced it, the new one is locked.
    static std::expected<FileLock, QString> take(const QString& path)
    {
        const QByteArray native = QFile::encodeName(path);
        const auto deadline = std::chrono::steady_clock::now() + lockPatience;
        std::chrono::milliseconds pause{1};
        while (true) {
            int descriptor = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
            if (descriptor < 0 && (errno == EISDIR || errno == EACCES || errno == EROFS || errno == EPERM)) {
                descriptor = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
            }
            if (descriptor < 0) {
                return std::unexpected(QStringLiteral("cannot open the lock %1: %2").arg(path, errnoText(errno)));
            }
            int locked = 0;
            while ((locked = ::flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && (errno == EWOULDBLOCK || errno == EINTR)
                && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(pause);
                pause = std::min(pause * 2, std::chrono::milliseconds(32));
            }
            if (locked != 0) {
                const int error = errno;
                ::close(descriptor);
                return std::unexpected(error == EWOULDBLOCK
                        ? QStringLiteral("another process holds the lock %1").arg(path)
                        : QStringLiteral("cannot lock %1: %2").arg(path, errnoText(error)));
            }
            struct stat held {};
            struct stat current {};
            if (::fstat(descriptor, &held) == 0 && ::stat(native.constData(), &current) == 0
                && held.st_dev == current.st_dev && held.st_ino == current.st_ino) {
                return FileLock(descriptor);
            }
            ::close(descriptor);
            if (std::chrono::steady_clock::now() >= deadline) {
                return std::unexpected(QStringLiteral("the lock %1 keeps being replaced").arg(path));
            }
        }
    }

private:
    explicit FileLock(int descriptor)
        : m_descriptor(descriptor)
    {
    }

    int m_descriptor = -1;
};

bool writeAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// The rename that replaced the file lives in the folder; syncing the folder makes it last
// through a power cut. A failure here only weakens that, so it is not reported.
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Writes a file's text through a buffer of its own, a stored record's base64 a piece at a time:
// a save never holds the whole file as text, which for a tracker of many years is megabytes
// made and let go at every change.
class FileWriter {
public:
    explicit FileWriter(int descriptor)
        : m_descriptor(descriptor)
    {
        m_buffer.reserve(bufferSize);
    }

    void append(std::string_view text)
    {
        if (m_buffer.size() + text.size() > bufferSize) {
            flush();
        }
        if (text.size() > bufferSize) {
            m_written = m_written && writeAll(m_descriptor, text);
        } else {
            m_buffer += text;
        }
    }

    void appendBase64(const QByteArray& bytes)
    {
        // Whole groups of three bytes encode alone, so the pieces join into the whole's base64.
        constexpr qsizetype piece = 3 * 16 * 1024;
        for (qsizetype start = 0; start < bytes.size(); start += piece) {
            const QByteArray base64
                = QByteArray::fromRawData(bytes.constData() + start, std::min(piece, bytes.size() - start)).toBase64();
            append(std::string_view(base64.constData(), static_cast<std::size_t>(base64.size())));
        }
    }

    // False when any write failed.
    bool finish()
    {
        flush();
        return m_written;
    }

private:
    static constexpr std::size_t bufferSize = 128 * 1024;

    void flush()
    {
        m_written = m_written && writeAll(m_descriptor, m_buffer);
        m_buffer.clear();
    }

    int m_descriptor;
    std::string m_buffer;
    bool m_written = true;
};

// Writes the text that `write` gives to a new file beside `path`, syncs it, gives it the
// permissions of the file it replaces (only the owner may read a new one: it holds the user's
// place) and renames it over `path`, then syncs the folder. Gives the new file's version (without
// its stamp), or the reason of a failure.
std::expected<FileVersion, QString> replaceFile(const QString& path, const std::function<bool(FileWriter&)>& write)
{
    QByteArray temporary = QFile::encodeName(path) + QByteArray(savingSuffix.data(), static_cast<qsizetype>(savingSuffix.size()))
        + QByteArray(savingRandomLength, 'X');
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return std::unexpected(errnoText(errno));
    }
    struct stat replaced {};
    if (::stat(QFile::encodeName(path).constData(), &replaced) == 0) {
        ::fchmod(descriptor, replaced.st_mode & 07777);
    }
    int error = 0;
    FileWriter writer(descriptor);
    bool written = false;
    try {
        written = write(writer);
    } catch (const std::exception&) {
        // Every stored key and value was checked when it came in; should one still fail to be
        // written, the file stays as it was.
        errno = EINVAL;
    }
    if (!written || ::fsync(descriptor) != 0) {
        error = errno != 0 ? errno : EIO;
    }
    // Taken once everything is written: a rename changes neither the size nor the time of change.
    struct stat status {};
    if (error == 0 && ::fstat(descriptor, &status) != 0) {
        error = errno;
    }
    if (::close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.constData());
        return std::unexpected(errnoText(error));
    }
    syncFolder(QFileInfo(path).absolutePath());
    return versionOf(status);
}

// Values alike (`writtenAlike`), a missing value being alike only to another missing one.
bool alike(const std::optional<UserDefaultsValue>& first, const std::optional<UserDefaultsValue>& second)
{
    return first.has_value() == second.has_value() && (!first || writtenAlike(*first, *second));
}

std::optional<UserDefaultsValue> valueIn(const FileUserDefaults::Values& values, std::string_view key)
{
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<UserDefaultsValue> valueIn(const Entries& entries, std::string_view key)
{
    const auto found = entries.find(key);
    return found == entries.end() ? std::nullopt : std::optional(found->second.value);
}

FileUserDefaults::Values valuesOf(const Entries& entries)
{
    FileUserDefaults::Values values;
    for (const auto& [key, entry] : entries) {
        values.emplace_hint(values.end(), key, entry.value);
    }
    return values;
}

} // namespace

FileUserDefaults::FileUserDefaults(QString filePath)
    : m_filePath(std::move(filePath))
{
    readFile();
}

QString FileUserDefaults::standardFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/defaults.json");
}

std::optional<UserDefaultsValue> FileUserDefaults::object(std::string_view key) const
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        return std::nullopt;
    }
    return found->second.value;
}

StoreOutcome FileUserDefaults::set(UserDefaultsValue value, std::string_view key)
{
    // Refuse what the file could not hold as given, before anything changes.
    std::size_t lineSize = 0;
    try {
        if (const auto* json = std::get_if<Json>(&value)) {
            // Checked first: copying or writing a value nested without bound would exhaust the stack.
            if (json::nestsDeeperThan(*json, json::maximumDepth - valueDepthInFile)) {
                throw std::invalid_argument("arrays and objects nest deeper than " + std::to_string(json::maximumDepth)
                    + " levels in the file");
            }
            if (const auto found = json::findNonFiniteNumber(*json)) {
                throw std::invalid_argument("a number is not finite");
            }
        }
        lineSize = entryLineSize(key, value);
        if (fileSizeWith(key, lineSize) > maximumFileSize) {
            throw std::length_error("the file would be larger than " + std::to_string(maximumFileSize) + " bytes");
        }
    } catch (const std::exception& error) {
        qCWarning(lcUserDefaults).noquote()
            << QStringLiteral("Kestrivalon: could not store the value for %1 (%2).")
                   .arg(fromUtf8(key), fromUtf8(error.what()));
        return StoreOutcome::refused;
    }
    auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        found = m_entries.emplace(std::string(key), Entry{}).first;
    } else if (found->second.lineSize == lineSize && writtenAlike(found->second.value, value)) {
        // The same value again: when the file already says so, nothing is written; when an
        // earlier write of it failed, this one tries again.
        if (!m_fileIsOurs) {
            return StoreOutcome::notWritten;
        }
        return alike(valueIn(m_seen, key), value) ? StoreOutcome::saved : save();
    }
    m_linesSize = m_linesSize - found->second.lineSize + lineSize;
    found->second = Entry{std::move(value), lineSize};
    return save();
}

StoreOutcome FileUserDefaults::removeObject(std::string_view key)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        if (!m_fileIsOurs) {
            return StoreOutcome::notWritten;
        }
        return valueIn(m_seen, key) ? save() : StoreOutcome::saved;
    }
    m_linesSize -= found->second.lineSize;
    m_entries.erase(found);
    return save();
}

void FileUserDefaults::setMerge(std::string_view key, UserDefaultsMerge merge)
{
    m_merges.insert_or_assign(std::string(key), std::move(merge));
}

void FileUserDefaults::setChangedElsewhere(std::function<void(const std::vector<std::string>&)> handler)
{
    m_changedElsewhere = std::move(handler);
}

QString FileUserDefaults::lockPath() const
{
    return m_filePath + QStringLiteral(".lock");
}

std::size_t FileUserDefaults::fileSizeWith(std::string_view key, std::size_t lineSize) const
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        return documentSize(m_entries.size() + 1, m_linesSize + lineSize);
    }
    return documentSize(m_entries.size(), m_linesSize - found->second.lineSize + lineSize);
}

void FileUserDefaults::readFile()
{
    using Outcome = FileRead::Outcome;
    const QString savedPath = savedFilePath(m_filePath);
    // Read without the lock, as a save replaces the file whole; only what changes the files
    // (moving an unreadable file aside, writing a partly readable one anew, removing the leftovers
    // of cut-off saves) takes the lock, and then reads the file again under it.
    std::optional<FileLock> lock;
    FileRead read;
    std::expected<DecodedDocument, std::string> decoded = std::unexpected(std::string());
    for (bool locked = false;; locked = true) {
        read = readSettingsFile(m_filePath);
        if (read.outcome == Outcome::text) {
            decoded = decodedDocument(std::move(read.text));
        }
        const bool changesFiles = read.outcome == Outcome::unreadable || (read.outcome == Outcome::text
            && (!decoded || !decoded->unread.empty()));
        if (locked || (!changesFiles && leftoversOfSaves(savedPath).isEmpty())) {
            break;
        }
        if (auto taken = FileLock::take(lockPath())) {
            lock.emplace(std::move(*taken));
        } else {
            // Whoever else writes cannot be waited for: what is done below is done without the lock.
            break;
        }
    }
    if (lock) {
        for (const QString& leftover : leftoversOfSaves(savedPath)) {
            QFile::remove(leftover);
        }
    }

    switch (read.outcome) {
    case Outcome::missing:
    case Outcome::unchanged:
        return;
    case Outcome::refused:
        qCWarning(lcUserDefaults).noquote()
            << QStringLiteral("Kestrivalon: did not read the saved defaults at %1 (%2). Left it as it is and started "
                              "empty; changes will not be saved.")
                   .arg(m_filePath, read.reason);
        m_fileIsOurs = false;
        m_opening.notSaving = QStringLiteral("%1: %2").arg(m_filePath, read.reason);
        return;
    case Outcome::unreadable:
        keepAside(read.reason, true);
        return;
    case Outcome::text:
        break;
    }
    if (!decoded) {
        keepAside(fromUtf8(decoded.error()), true);
        return;
    }
    m_entries = std::move(decoded->entries);
    m_linesSize = 0;
    for (const auto& [key, entry] : m_entries) {
        m_linesSize += entry.lineSize;
    }
    m_seen = valuesOf(m_entries);
    read.version.stamp = decoded->marks.stamp;
    m_origin = decoded->marks.origin.empty() ? originOf(read.version) : decoded->marks.origin;
    m_seenFile = read.version;
    if (!decoded->unread.empty()) {
        QStringList reasons;
        for (const std::string& reason : decoded->unread) {
            reasons.append(fromUtf8(reason));
        }
        // A copy of the whole file keeps what could not be read, and the rest is used. The file
        // is written anew at once, so that the next start does not keep the same part aside
        // again; without a copy it is never written.
        if (keepAside(reasons.join(QStringLiteral("; ")), false) && lock) {
            std::vector<std::string> changedHere;
            if (takeOtherWrites(changedHere)) {
                writeFileLocked();
            }
        }
    }
}

bool FileUserDefaults::keepAside(const QString& reason, bool whole)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = m_filePath + QStringLiteral(".unreadable-") + stamp;
    QString target = base;
    const auto notSaving = [&](const QString& why) {
        qCWarning(lcUserDefaults).noquote()
            << QStringLiteral("Kestrivalon: could not read the saved defaults (%1) and could not keep them aside "
                              "(%2). Changes will not be saved.")
                   .arg(reason, why);
        m_fileIsOurs = false;
        m_opening.notSaving = QStringLiteral("%1: %2").arg(m_filePath, why);
        return false;
    };
    // Neither a rename nor a copy replaces an existing file, so an earlier copy of the same second stays.
    for (int attempt = 2; attempt <= 100; ++attempt) {
        QFile file(m_filePath);
        if (whole ? file.rename(target) : file.copy(target)) {
            qCWarning(lcUserDefaults).noquote()
                << (whole ? QStringLiteral("Kestrivalon: could not read the saved defaults (%1). Moved them to %2 and "
                                           "started empty.")
                          : QStringLiteral("Kestrivalon: could not read all of the saved defaults (%1). Kept a copy at "
                                           "%2 and read the rest."))
                       .arg(reason, target);
            m_opening.keptAsideAt = target;
            return true;
        }
        if (!QFileInfo::exists(target)) {
            return notSaving(file.errorString());
        }
        target = base + QLatin1Char('-') + QString::number(attempt);
    }
    return notSaving(QStringLiteral("no free name"));
}

std::optional<QString> FileUserDefaults::keepApart(std::string_view key, const UserDefaultsValue& value)
{
    std::string text;
    try {
        // Without marks: no save ever compares it with anything.
        text = std::string(versionLine) + std::string(valuesLine) + "\n" + std::string(entryIndent)
            + entryLine(key, value) + "\n  " + std::string(documentEnd);
    } catch (const Json::exception& error) {
        qCWarning(lcUserDefaults).noquote()
            << QStringLiteral("Kestrivalon: could not keep %1 apart (%2).").arg(fromUtf8(key), fromUtf8(error.what()));
        return std::nullopt;
    }
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = m_filePath + QLatin1Char('.') + fromUtf8(key) + QLatin1Char('-') + stamp;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString target = attempt == 1 ? base : base + QLatin1Char('-') + QString::number(attempt);
        // An earlier copy is never replaced.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            continue;
        }
        const auto written = replaceFile(target, [&text](FileWriter& writer) {
            writer.append(text);
            return writer.finish();
        });
        if (!written) {
            qCWarning(lcUserDefaults).noquote()
                << QStringLiteral("Kestrivalon: could not keep %1 apart at %2 (%3).").arg(fromUtf8(key), target, written.error());
            return std::nullopt;
        }
        return target;
    }
    return std::nullopt;
}

StoreOutcome FileUserDefaults::save()
{
    if (!m_fileIsOurs) {
        return StoreOutcome::notWritten;
    }
    const auto failed = [this](const QString& reason) {
        qCWarning(lcUserDefaults).noquote()
            << QStringLiteral("Kestrivalon: could not save the defaults to %1 (%2).").arg(m_filePath, reason);
        return StoreOutcome::notWritten;
    };
    // The lock's folder, and the file's at the end of a link, are made again when missing (a
    // folder reset by hand while the program runs).
    for (const QString& folder : {QFileInfo(m_filePath).absolutePath(), QFileInfo(savedFilePath(m_filePath)).absolutePath()}) {
        if (!QDir().mkpath(folder)) {
            return failed(QStringLiteral("cannot create the folder %1").arg(folder));
        }
    }
    std::vector<std::string> changedHere;
    StoreOutcome outcome = StoreOutcome::notWritten;
    {
        auto lock = FileLock::take(lockPath());
        if (!lock) {
            return failed(lock.error());
        }
        if (takeOtherWrites(changedHere)) {
            outcome = writeFileLocked();
        }
    }
    // Once the lock is given up: the handler may well store something itself.
    if (!changedHere.empty() && m_changedElsewhere) {
        m_changedElsewhere(changedHere);
    }
    return outcome;
}

bool FileUserDefaults::takeOtherWrites(std::vector<std::string>& changedHere)
{
    using Outcome = FileRead::Outcome;
    const auto keptTheirs = [this](const QString& reason) {
        qCWarning(lcUserDefaults).noquote()
            << QStringLiteral("Kestrivalon: did not save the defaults to %1: another writer changed them, and %2. "
                              "Left the file as it is.")
                   .arg(m_filePath, reason);
        return false;
    };
    FileRead read = readSettingsFile(savedFilePath(m_filePath), m_seenFile);
    switch (read.outcome) {
    case Outcome::unchanged:
        return true;
    case Outcome::missing:
        // Removed by hand, or never written: nothing of another writer's to take, and the whole of
        // this process's is written again.
        m_seenFile.reset();
        return true;
    case Outcome::refused:
    case Outcome::unreadable:
        return keptTheirs(QStringLiteral("the file cannot be read (%1)").arg(read.reason));
    case Outcome::text:
        break;
    }
    auto decoded = decodedDocument(std::move(read.text));
    if (!decoded) {
        return keptTheirs(QStringLiteral("the file cannot be read (%1)").arg(fromUtf8(decoded.error())));
    }
    read.version.stamp = decoded->marks.stamp;
    const std::string theirOrigin = decoded->marks.origin.empty() ? originOf(read.version) : decoded->marks.origin;
    // A file of another origin was not made from the one last seen here: no value of it can be
    // told to be unchanged, and each key both hold is merged as both wrote it.
    const bool sameOrigin = theirOrigin == m_origin;
    const Values theirs = valuesOf(decoded->entries);
    std::set<std::string, std::less<>> keys;
    for (const auto& [key, entry] : m_entries) {
        keys.insert(key);
    }
    for (const auto& [key, value] : theirs) {
        keys.insert(key);
    }
    if (sameOrigin) {
        for (const auto& [key, value] : m_seen) {
            keys.insert(key);
        }
    }
    Entries merged;
    std::size_t linesSize = 0;
    std::vector<std::string> changed;
    try {
        for (const std::string& key : keys) {
            const std::optional<UserDefaultsValue> base = sameOrigin ? valueIn(m_seen, key) : std::nullopt;
            std::optional<UserDefaultsValue> mine = valueIn(m_entries, key);
            std::optional<UserDefaultsValue> their = valueIn(theirs, key);
            std::optional<UserDefaultsValue> result;
            const auto merge = m_merges.find(key);
            // Both writers' values may be alike and still two changes (two counts that each
            // went one further), so a key with a merge is merged whenever both changed it.
            if (alike(mine, base) || (alike(mine, their) && merge == m_merges.end())) {
                result = std::move(their);
            } else if (alike(their, base)) {
                result = mine;
            } else if (merge != m_merges.end()) {
                auto brought = merge->second(base, mine, their);
                if (!brought) {
                    return keptTheirs(QStringLiteral("this process's change of %1 cannot be put on top (%2)")
                                          .arg(fromUtf8(key), fromUtf8(brought.error())));
                }
                result = std::move(*brought);
            } else {
                result = mine;
            }
            if (!alike(result, mine)) {
                changed.push_back(key);
            }
            if (result) {
                const std::size_t lineSize = entryLineSize(key, *result);
                linesSize += lineSize;
                merged.emplace_hint(merged.end(), key, Entry{std::move(*result), lineSize});
            }
        }
    } catch (const std::exception& error) {
        return keptTheirs(QStringLiteral("a value cannot be written (%1)").arg(fromUtf8(error.what())));
    }
    if (documentSize(merged.size(), linesSize) > maximumFileSize) {
        return keptTheirs(QStringLiteral("both changes together would make it larger than %1 bytes")
                              .arg(static_cast<qulonglong>(maximumFileSize)));
    }
    m_entries = std::move(merged);
    m_linesSize = linesSize;
    // What was read is the base of the next write, whether or not this one succeeds.
    m_seen = theirs;
    m_seenFile = read.version;
    m_origin = theirOrigin;
    changedHere.insert(changedHere.end(), changed.begin(), changed.end());
    return true;
}

StoreOutcome FileUserDefaults::writeFileLocked()
{
    if (m_origin.empty()) {
        m_origin = newMark();
    }
    const std::string stamp = newMark();
    const auto writeDocument = [this, &stamp](FileWriter& writer) {
        writer.append(versionLine);
        writer.append(originOpening);
        writer.append(m_origin);
        writer.append(markClosing);
        writer.append(stampOpening);
        writer.append(stamp);
        writer.append(markClosing);
        writer.append(valuesLine);
        bool first = true;
        for (const auto& [key, entry] : m_entries) {
            writer.append(first ? "\n" : ",\n");
            writer.append(entryIndent);
            appendEntryLine(writer, key, entry.value);
            first = false;
        }
        writer.append(m_entries.empty() ? "" : "\n  ");
        writer.append(documentEnd);
        return writer.finish();
    };
    auto written = replaceFile(savedFilePath(m_filePath), writeDocument);
    if (!written) {
        qCWarning(lcUserDefaults).noquote()
            << QStringLiteral("Kestrivalon: could not save the defaults to %1 (%2).").arg(m_filePath, written.error());
        return StoreOutcome::notWritten;
    }
    written->stamp = stamp;
    m_seenFile = std::move(*written);
    m_seen = valuesOf(m_entries);
    return StoreOutcome::saved;
}

} // namespace kestrivalon
