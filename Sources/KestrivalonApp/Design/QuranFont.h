#pragma once

#include <filesystem>
#include <optional>

#include <QFont>

namespace kestrivalon {

// The Arabic font of the Quran and adhkar texts: Amiri Quran, carried as a file in the content
// folder and registered for this process only (never installed for the user), with the desktop's
// Arabic fonts as fallbacks.
struct QuranFont {
    QuranFont() = delete;

    // The font file inside the content folder, and its family name.
    static constexpr const char* fileInContentFolder = "Fonts/AmiriQuran.ttf";
    static constexpr const char* familyName = "Amiri Quran";

    // Registers the font from the content folder (`ContentResources::folder()`); called once at
    // launch on the main thread, before any window shows Arabic text. A second call does nothing.
    // A missing or unusable file is logged and the fallbacks are used.
    static void registerFont();
    // The same from a given content folder (or none).
    static void registerFont(const std::optional<std::filesystem::path>& contentFolder);
    // Registers the font from the content folder the first time Arabic text asks for it
    // (`isAvailable()` or `font()`), rather than now: reading and registering the file is work the
    // start does not need while no window shows Arabic text.
    static void registerOnFirstUse();

    // True once the font is registered, or was found usable by its family name.
    static bool isAvailable();

    // The first of Amiri Quran, Amiri, Noto Naskh Arabic and Noto Sans Arabic that the system
    // has, else the application's default font, at the point size. A Quran font the user
    // installed is used even when registration did not happen.
    static QFont font(double pointSize);
};

} // namespace kestrivalon
