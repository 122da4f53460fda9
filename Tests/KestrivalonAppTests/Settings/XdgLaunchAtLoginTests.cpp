#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Settings/XdgLaunchAtLogin.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

// The Exec= of a desktop entry's main group read back as the Desktop Entry rules say: the
// string escapes first, then the quoting into arguments, then %% as a literal percent sign.
QStringList execArguments(const QString& entryText)
{
    QString value;
    bool inMainGroup = false;
    for (const QString& line : entryText.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        } else if (inMainGroup && line.startsWith(QLatin1String("Exec="))) {
            value = line.mid(5);
        }
    }
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            unescaped += next == QLatin1Char('s') ? QStringLiteral(" ")
                : next == QLatin1Char('n')        ? QStringLiteral("\n")
                : next == QLatin1Char('t')        ? QStringLiteral("\t")
                : next == QLatin1Char('r')        ? QStringLiteral("\r")
                                                  : QString(next);
        } else {
            unescaped += value[i];
        }
    }
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool inArgument = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar character = unescaped[i];
        if (quoted && character == QLatin1Char('\\') && i + 1 < unescaped.size()
            && QStringView(u"\"`$\\").contains(unescaped[i + 1])) {
            current += unescaped[++i];
        } else if (character == QLatin1Char('"')) {
            quoted = !quoted;
            inArgument = true;
        } else if (character == QLatin1Char(' ') && !quoted) {
            if (inArgument) {
                arguments.append(current);
            }
            current.clear();
            inArgument = false;
        } else {
            current += character;
            inArgument = true;
        }
    }
    if (inArgument) {
        arguments.append(current);
    }
    for (QString& argument : arguments) {
        argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return arguments;
}

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::filesystem::path utf8Path(const char* text)
{
    return std::filesystem::path(std::string(text));
}

} // namespace

TEST(XdgLaunchAtLogin, WritesAnEntryThatStartsThisVeryPath)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    const char* paths[] = {
        "/opt/kestrivalon/bin/kestrivalon",
        "/home/user/My Apps/kestrivalon",
        "/home/user/it's \"quoted\"/kestrivalon",
        "/home/user/$HOME `id` back\\slash/kestrivalon",
        "/home/user/100% sure; a & b | c > d/kestrivalon",
        "/home/Yūsuf/Программы/صلاة/kestrivalon",
    };
    for (const char* path : paths) {
        XdgLaunchAtLogin launch(utf8Path(path), folder.path() + QStringLiteral("/autostart"),
            QStringLiteral("kestrivalon"));
        EXPECT_TRUE(launch.isAvailable()) << path;
        EXPECT_FALSE(launch.isEnabled()) << path;
        ASSERT_TRUE(launch.setEnabled(true).has_value()) << path;
        EXPECT_TRUE(launch.isEnabled()) << path;

        const QString entry = readFile(launch.entryPath());
        EXPECT_EQ(execArguments(entry), QStringList{QString::fromUtf8(path)}) << entry;
        if (!validator.isEmpty()) {
            QProcess validate;
            validate.setProcessChannelMode(QProcess::MergedChannels);
            validate.start(validator, {launch.entryPath()});
            ASSERT_TRUE(validate.waitForFinished(10000));
            EXPECT_EQ(validate.exitCode(), 0) << path << "\n" << QString::fromUtf8(validate.readAll());
        }

        ASSERT_TRUE(launch.setEnabled(false).has_value()) << path;
        EXPECT_FALSE(QFile::exists(launch.entryPath()));
        EXPECT_FALSE(launch.isEnabled());
        EXPECT_TRUE(launch.setEnabled(false).has_value()) << "turning off what is off";
    }
}

TEST(XdgLaunchAtLogin, RefusesAPathTheEntryCannotCarry)
{
    QTemporaryDir folder;
    const QString autostart = folder.path() + QStringLiteral("/autostart");
    const std::filesystem::path paths[] = {
        utf8Path("bin/kestrivalon"),
        utf8Path("/home/user/two\nlines/kestrivalon"),
        utf8Path("/home/user/tab\there/kestrivalon"),
        utf8Path("/home/user/latin1-\xe9t\xe9/kestrivalon"),
        std::filesystem::path(),
    };
    for (const auto& path : paths) {
        XdgLaunchAtLogin launch(path, autostart, QStringLiteral("kestrivalon"));
        EXPECT_FALSE(launch.isAvailable()) << path;
        const auto result = launch.setEnabled(true);
        ASSERT_FALSE(result.has_value()) << path;
        EXPECT_EQ(result.error().kind(), LaunchAtLoginError::Kind::unrepresentablePath);
        EXPECT_FALSE(result.error().description().isEmpty());
        EXPECT_FALSE(QFile::exists(launch.entryPath())) << path;
    }
}

TEST(XdgLaunchAtLogin, ReadsAnEntryTheDesktopHidAsOffAndPassesFileErrorsOn)
{
    QTemporaryDir folder;
    const QString autostart = folder.path() + QStringLiteral("/autostart");
    XdgLaunchAtLogin launch(utf8Path("/opt/kestrivalon/bin/kestrivalon"), autostart, QStringLiteral("kestrivalon"));
    ASSERT_TRUE(launch.setEnabled(true).has_value());
    QFile entry(launch.entryPath());
    ASSERT_TRUE(entry.open(QIODevice::Append));
    entry.write("Hidden=true\n");
    entry.close();
    EXPECT_FALSE(launch.isEnabled());
    ASSERT_TRUE(launch.setEnabled(true).has_value());
    EXPECT_TRUE(launch.isEnabled());

    // The autostart folder cannot be made below a plain file.
    QFile blocker(folder.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XdgLaunchAtLogin blocked(utf8Path("/opt/kestrivalon/bin/kestrivalon"),
        blocker.fileName() + QStringLiteral("/autostart"), QStringLiteral("kestrivalon"));
    const auto result = blocked.setEnabled(true);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind(), LaunchAtLoginError::Kind::fileSystem);
    EXPECT_FALSE(result.error().description().isEmpty());
}
