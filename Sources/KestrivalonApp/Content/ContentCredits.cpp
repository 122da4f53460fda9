/*
 * Looks up the Quran text's entry in the content library's catalogue and turns a catalogue entry
 * into the words shown for it, a title and a link label. The functions keep no state and return
 * their results by value.
 */
#include "Content/ContentCredits.h"

namespace kestrivalon {

std::optional<ContentSourceFile> ContentCredits::quranText(const ContentLibrary& library)
{
    // Should several entries carry the id, the first one wins.
    for (const ContentSourceFile& source : library.sources()) {
        if (source.id == ContentLibrary::quranSourceID) {
            return source;
        }
    }
    return std::nullopt;
}

QString ContentCredits::title(const ContentSourceFile& source)
{
    const QString name = QString::fromStdString(source.name);
    if (!source.isFromQuranEnc()) {
        return name;
    }
    // The translation site's sources carry their version mark, empty after the "v" without one.
    return name + QStringLiteral(" \u00B7 v") + QString::fromStdString(source.version.value_or(std::string()));
}

QString ContentCredits::siteLabel(const ContentSourceFile& source)
{
    const std::optional<std::string> host = source.url.host();
    return QString::fromStdString(host ? *host : source.url.text());
}

} // namespace kestrivalon
