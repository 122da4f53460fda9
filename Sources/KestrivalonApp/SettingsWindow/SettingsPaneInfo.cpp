/*
 * Maps each settings pane to its translated title, its symbol name and its sidebar group, keeping
 * no state between calls. The sidebar draws its rows from all three, and the settings view uses
 * the title for its heading and for the accessible name of the pane. A new pane needs a case in
 * each of the switches here and in makeSettingsPane.
 */
#include "SettingsWindow/SettingsPaneInfo.h"

#include <QCoreApplication>

namespace kestrivalon {

// Looks the title up at each call, so it follows the translators installed at that moment. The
// texts stay literals inside the calls because Qt's extraction tool collects them from the source.
QString settingsPaneTitle(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::general:
        return QCoreApplication::translate("SettingsPane", "General", "Settings pane title");
    case SettingsPane::notch:
        return QCoreApplication::translate("SettingsPane", "Notch", "Settings pane title");
    case SettingsPane::reminders:
        return QCoreApplication::translate("SettingsPane", "Reminders", "Settings pane title");
    case SettingsPane::alerts:
        return QCoreApplication::translate("SettingsPane", "Alerts & notes", "Settings pane title");
    case SettingsPane::location:
        return QCoreApplication::translate("SettingsPane", "Location", "Settings pane title");
    case SettingsPane::calculation:
        return QCoreApplication::translate("SettingsPane", "Calculation", "Settings pane title");
    case SettingsPane::mosque:
        return QCoreApplication::translate("SettingsPane", "Mosque", "Settings pane title");
    case SettingsPane::hijri:
        return QCoreApplication::translate("SettingsPane", "Hijri & Ramadan", "Settings pane title");
    case SettingsPane::privacy:
        return QCoreApplication::translate("SettingsPane", "Privacy", "Settings pane title");
    case SettingsPane::about:
        return QCoreApplication::translate("SettingsPane", "About", "Settings pane title");
    }
    return {};
}

// These are image names handed to SymbolImage::paint, not texts to show, so they are not
// translated.
QString settingsPaneSymbol(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::general:
        return QStringLiteral("gearshape");
    case SettingsPane::notch:
        return QStringLiteral("laptopcomputer");
    case SettingsPane::reminders:
        return QStringLiteral("bell");
    case SettingsPane::alerts:
        return QStringLiteral("text.bubble");
    case SettingsPane::location:
        return QStringLiteral("location");
    case SettingsPane::calculation:
        return QStringLiteral("clock");
    case SettingsPane::mosque:
        return QStringLiteral("building.columns");
    case SettingsPane::hijri:
        return QStringLiteral("moon");
    case SettingsPane::privacy:
        return QStringLiteral("hand.raised");
    case SettingsPane::about:
        return QStringLiteral("info.circle");
    }
    return {};
}

// The sidebar opens a new group whenever this number differs from that of the pane before, so
// panes of one group must be neighbours in the order of allCases.
int settingsPaneGroup(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::general:
    case SettingsPane::notch:
    case SettingsPane::reminders:
    case SettingsPane::alerts:
        return 1;
    case SettingsPane::location:
    case SettingsPane::calculation:
    case SettingsPane::mosque:
    case SettingsPane::hijri:
        return 2;
    case SettingsPane::privacy:
    case SettingsPane::about:
        return 3;
    }
    return 3;
}

} // namespace kestrivalon
