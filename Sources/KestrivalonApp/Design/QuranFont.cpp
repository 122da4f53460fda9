#include "Design/QuranFont.h"

#include <optional>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStringList>

#include "Content/ContentResources.h"
#include "Support/RegularFile.h"

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcQuranFont, "kestrivalon.font")

// Far above any font file: the shipped one is about 300 KiB.
constexpr std::size_t maximumFileSize = 64 * 1024 * 1024;

bool available = false;
// Registration asked for but not yet done.
bool registrationPending = false;

void registerIfPending()
{
    if (registrationPending) {
        registrationPending = false;
        QuranFont::registerFont();
    }
}
// The family `font()` chose, found again after each registration.
std::optional<QString> chosenFamily;

bool hasFamily(const char* family)
{
    return QFontDatabase::hasFamily(QString::fromLatin1(family));
}

} // namespace

void QuranFont::registerFont()
{
    registerFont(ContentResources::folder());
}

void QuranFont::registerFont(const std::optional<std::filesystem::path>& contentFolder)
{
    registrationPending = false;
    if (available) {
        return;
    }
    const QString file = contentFolder
        ? QFile::decodeName((*contentFolder / fileInContentFolder).native().c_str())
        : QString();
    if (file.isEmpty() || !QFile::exists(file)) {
        qCWarning(lcQuranFont).noquote() << "Kestrivalon: the Quran font is missing; using the system's Arabic fonts.";
        return;
    }
    // Read here rather than by the font database, which would open a named pipe put in the
    // font's place and wait on it for ever: opened without blocking, and only a regular file.
    const auto bytes = readRegularFile((*contentFolder / fileInContentFolder).string(), maximumFileSize);
    const bool registered = bytes
        && QFontDatabase::addApplicationFontFromData(
               QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())))
            != -1;
    chosenFamily.reset();
    if (registered || hasFamily(familyName)) {
        available = true;
        return;
    }
    // Qt gives no reason of its own when it refuses a font file.
    const QString reason = bytes ? QStringLiteral("the font database refused %1").arg(file)
                                 : QStringLiteral("%1: %2").arg(file, QString::fromStdString(bytes.error().description()));
    qCWarning(lcQuranFont).noquote()
        << QStringLiteral("Kestrivalon: could not register the Quran font (%1).").arg(reason);
}

void QuranFont::registerOnFirstUse()
{
    registrationPending = !available;
}

bool QuranFont::isAvailable()
{
    registerIfPending();
    return available;
}

QFont QuranFont::font(double pointSize)
{
    registerIfPending();
    if (!chosenFamily) {
        chosenFamily = QString();
        for (const char* family : {familyName, "Amiri", "Noto Naskh Arabic", "Noto Sans Arabic"}) {
            if (hasFamily(family)) {
                chosenFamily = QString::fromLatin1(family);
                break;
            }
        }
    }
    QFont font = chosenFamily->isEmpty() ? QGuiApplication::font() : QFont(*chosenFamily);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace kestrivalon
