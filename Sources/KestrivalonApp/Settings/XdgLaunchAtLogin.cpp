#include "Settings/XdgLaunchAtLogin.h"

#include <system_error>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace kestrivalon {

namespace {

std::filesystem::path runningExecutable()
{
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

// The value of a key of the [Desktop Entry] group, as written (escapes are not undone: the keys
// read here hold plain words).
std::optional<QString> desktopEntryValue(const QString& text, QStringView key)
{
    bool inMainGroup = false;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const auto equals = line.indexOf(QLatin1Char('='));
        if (inMainGroup && equals > 0 && QStringView(line).left(equals).trimmed() == key) {
            return line.mid(equals + 1).trimmed();
        }
    }
    return std::nullopt;
}

} // namespace

XdgLaunchAtLogin::XdgLaunchAtLogin()
    : XdgLaunchAtLogin(runningExecutable(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart"),
        QString::fromLatin1(defaultDesktopId))
{
}

XdgLaunchAtLogin::XdgLaunchAtLogin(std::filesystem::path executable, QString autostartFolder, QString desktopId)
    : m_executable(std::move(executable))
    , m_autostartFolder(std::move(autostartFolder))
    , m_desktopId(std::move(desktopId))
{
}

QString XdgLaunchAtLogin::entryPath() const
{
    return m_autostartFolder + QLatin1Char('/') + m_desktopId + QStringLiteral(".desktop");
}

bool XdgLaunchAtLogin::isAvailable() const
{
    return execValue(m_executable).has_value();
}

bool XdgLaunchAtLogin::isEnabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    return desktopEntryValue(text, u"Hidden") != QLatin1String("true")
        && desktopEntryValue(text, u"X-GNOME-Autostart-enabled") != QLatin1String("false");
}

std::expected<void, LaunchAtLoginError> XdgLaunchAtLogin::setEnabled(bool enabled)
{
    if (!enabled) {
        QFile file(entryPath());
        if (file.exists() && !file.remove()) {
            return std::unexpected(LaunchAtLoginError(LaunchAtLoginError::Kind::fileSystem, file.errorString()));
        }
        return {};
    }
    const auto exec = execValue(m_executable);
    if (!exec) {
        return std::unexpected(LaunchAtLoginError(LaunchAtLoginError::Kind::unrepresentablePath));
    }
    if (!QDir().mkpath(m_autostartFolder)) {
        return std::unexpected(LaunchAtLoginError(LaunchAtLoginError::Kind::fileSystem,
            QStringLiteral("%1: cannot create the folder").arg(m_autostartFolder)));
    }
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Kestrivalon\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(*exec);
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(entry.toUtf8()) < 0 || !file.commit()) {
        return std::unexpected(LaunchAtLoginError(LaunchAtLoginError::Kind::fileSystem, file.errorString()));
    }
    return {};
}

std::optional<QString> XdgLaunchAtLogin::execValue(const std::filesystem::path& executable)
{
    const std::string& bytes = executable.native();
    if (bytes.empty() || !executable.is_absolute()) {
        return std::nullopt;
    }
    const QString path = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (path.toUtf8() != QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))) {
        return std::nullopt;
    }
    // The argument is always quoted; inside the quotes ", `, $ and \ take a backslash.
    QString quoted = QStringLiteral("\"");
    for (const QChar character : path) {
        if (character.unicode() < 0x20 || character.unicode() == 0x7f) {
            return std::nullopt;
        }
        if (character == QLatin1Char('"') || character == QLatin1Char('`') || character == QLatin1Char('$')
            || character == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += character;
    }
    quoted += QLatin1Char('"');
    // Then the value is written as a string of the file: a backslash is doubled once more, and a
    // literal percent sign is doubled so that it is no field code.
    QString value;
    for (const QChar character : quoted) {
        if (character == QLatin1Char('\\')) {
            value += QStringLiteral("\\\\");
        } else if (character == QLatin1Char('%')) {
            value += QStringLiteral("%%");
        } else {
            value += character;
        }
    }
    return value;
}

} // namespace kestrivalon
