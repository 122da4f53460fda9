#include "Settings/FileUserDefaults.h"

#include <expected>

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcUserDefaults, "kestrivalon.defaults")

constexpr int formatVersion = 1;
constexpr const char* valueTag = "value";
constexpr const char* dataTag = "data";

using Values = std::map<std::string, UserDefaultsValue, std::less<>>;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Json encodedEntry(const UserDefaultsValue& value)
{
    if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        return Json{{dataTag, bytes->toBase64().toStdString()}};
    }
    return Json{{valueTag, std::get<Json>(value)}};
}

std::expected<UserDefaultsValue, std::string> decodedEntry(const Json& entry)
{
    if (!entry.is_object() || entry.size() != 1) {
        return std::unexpected("an entry is not an object with one member");
    }
    if (const auto found = entry.find(valueTag); found != entry.end()) {
        return UserDefaultsValue(*found);
    }
    const auto found = entry.find(dataTag);
    if (found == entry.end() || !found->is_string()) {
        return std::unexpected("an entry holds neither a value nor data");
    }
    const auto& text = found->get_ref<const std::string&>();
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
        QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return std::unexpected("an entry's data is not base64");
    }
    return UserDefaultsValue(std::move(*decoded));
}

std::expected<Values, std::string> decodedDocument(const QByteArray& text)
{
    Json document;
    try {
        document = Json::parse(text.constBegin(), text.constEnd());
    } catch (const Json::exception& error) {
        return std::unexpected(error.what());
    }
    if (!document.is_object()) {
        return std::unexpected("the file does not hold an object");
    }
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer() || *version != formatVersion) {
        return std::unexpected("the file has no known version");
    }
    const auto entries = document.find("values");
    if (entries == document.end() || !entries->is_object()) {
        return std::unexpected("the file has no values");
    }
    Values values;
    for (const auto& [key, entry] : entries->items()) {
        auto value = decodedEntry(entry);
        if (!value) {
            return std::unexpected(value.error() + " (" + key + ")");
        }
        values.emplace(key, std::move(*value));
    }
    return values;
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
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    return found->second;
}

void FileUserDefaults::set(UserDefaultsValue value, std::string_view key)
{
    // Refuse what the file could not hold as given, before anything changes.
    try {
        const Json entry{{std::string(key), encodedEntry(value)}};
        if (json::findNonFiniteNumber(entry)) {
            throw std::invalid_argument("a number is not finite");
        }
        static_cast<void>(entry.dump());
    } catch (const std::exception& error) {
        qCWarning(lcUserDefaults).noquote()
            << QStringLiteral("Kestrivalon: could not store the value for %1 (%2).")
                   .arg(fromUtf8(key), fromUtf8(error.what()));
        return;
    }
    m_values.insert_or_assign(std::string(key), std::move(value));
    writeFile();
}

void FileUserDefaults::removeObject(std::string_view key)
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return;
    }
    m_values.erase(found);
    writeFile();
}

void FileUserDefaults::readFile()
{
    if (!QFileInfo::exists(m_filePath)) {
        return;
    }
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        moveAside(file.errorString());
        return;
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        moveAside(file.errorString());
        return;
    }
    file.close();
    auto values = decodedDocument(text);
    if (!values) {
        moveAside(fromUtf8(values.error()));
        return;
    }
    m_values = std::move(*values);
}

void FileUserDefaults::moveAside(const QString& reason)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = m_filePath + QStringLiteral(".unreadable-") + stamp;
    QString target = base;
    // QFile::rename never replaces an existing file, so an earlier copy of the same second stays.
    for (int attempt = 2; attempt <= 100; ++attempt) {
        QFile file(m_filePath);
        if (file.rename(target)) {
            qCWarning(lcUserDefaults).noquote()
                << QStringLiteral("Kestrivalon: could not read the saved defaults (%1). Moved them to %2 and started empty.")
                       .arg(reason, target);
            return;
        }
        if (!QFileInfo::exists(target)) {
            qCWarning(lcUserDefaults).noquote()
                << QStringLiteral("Kestrivalon: could not read the saved defaults (%1) and could not move them aside "
                                  "(%2). Changes will not be saved.")
                       .arg(reason, file.errorString());
            m_fileIsOurs = false;
            return;
        }
        target = base + QLatin1Char('-') + QString::number(attempt);
    }
    qCWarning(lcUserDefaults).noquote()
        << QStringLiteral("Kestrivalon: could not read the saved defaults (%1) and could not move them aside. "
                          "Changes will not be saved.")
               .arg(reason);
    m_fileIsOurs = false;
}

void FileUserDefaults::writeFile() const
{
    if (!m_fileIsOurs) {
        return;
    }
    Json entries = Json::object();
    for (const auto& [key, value] : m_values) {
        entries[key] = encodedEntry(value);
    }
    const Json document{{"version", formatVersion}, {"values", std::move(entries)}};
    // Every value was checked when it was set, so this cannot throw.
    const std::string text = document.dump(2) + '\n';

    const QString folder = QFileInfo(m_filePath).absolutePath();
    const auto failed = [this](const QString& reason) {
        qCWarning(lcUserDefaults).noquote()
            << QStringLiteral("Kestrivalon: could not save the defaults to %1 (%2).").arg(m_filePath, reason);
    };
    if (!QDir().mkpath(folder)) {
        failed(QStringLiteral("cannot create the folder %1").arg(folder));
        return;
    }
    QSaveFile file(m_filePath);
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size())
        && file.commit();
    if (!written) {
        failed(file.errorString());
        return;
    }
    syncFolder(folder);
}

} // namespace kestrivalon
