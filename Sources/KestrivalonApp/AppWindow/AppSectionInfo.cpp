/*
 * Gives the title, symbol name and shortcut of a section through functions without state. Titles
 * and symbols are chosen by a switch, while the shortcut follows from the section's place in
 * allCases, so reordering the sections there moves their shortcuts.
 */
#include "AppWindow/AppSectionInfo.h"

#include <QCoreApplication>

namespace kestrivalon {

QString sectionTitle(AppSection section)
{
    switch (section) {
    case AppSection::today: return QCoreApplication::translate("AppSection", "Today", "App window section");
    case AppSection::adhkar: return QCoreApplication::translate("AppSection", "Adhkar & duas", "App window section");
    case AppSection::feelings:
        return QCoreApplication::translate("AppSection", "Quran for feelings", "App window section");
    case AppSection::tasbih: return QCoreApplication::translate("AppSection", "Tasbih", "App window section");
    }
    return {};
}

QString sectionSymbol(AppSection section)
{
    switch (section) {
    case AppSection::today: return QStringLiteral("sun.horizon");
    case AppSection::adhkar: return QStringLiteral("book.closed");
    case AppSection::feelings: return QStringLiteral("heart");
    case AppSection::tasbih: return QStringLiteral("circle.dotted");
    }
    return {};
}

int sectionShortcutDigit(AppSection section)
{
    constexpr auto cases = allCases<AppSection>();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        if (cases[index] == section) {
            return static_cast<int>(index) + 1;
        }
    }
    return 0;
}

QKeySequence sectionShortcut(AppSection section)
{
    // The digit keys have consecutive codes from Key_0, so the digit 3 gives Ctrl+3. This holds
    // for up to nine sections. A section outside allCases has the digit 0 and would get Ctrl+0.
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + sectionShortcutDigit(section)));
}

} // namespace kestrivalon
