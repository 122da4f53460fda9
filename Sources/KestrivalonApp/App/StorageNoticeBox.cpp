/*
 * Turns a storage notice into the wording of a message box and shows it without waiting for an
 * answer. The wording is built first, as plain strings with no window involved, from the notice's
 * parts: what was kept aside, which settings were reset, what was not saved and where the copies
 * are. Setting keys are turned into the titles the user sees in the settings and app windows. An
 * open box can be passed in again, and its wording is then replaced as a whole.
 */
#include "App/StorageNoticeBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

#include "AppWindow/AppSectionInfo.h"
#include "Localization/BidiText.h"
#include "Localization/DisplayTexts.h"
#include "SettingsWindow/SettingsPaneInfo.h"

namespace kestrivalon {

StorageNoticeBox::Texts StorageNoticeBox::texts(const StorageNotice& notice)
{
    Texts texts{
        .title = QCoreApplication::translate("StorageNotice", "Saved Settings"), .text = {}, .informative = {}, .details = {}};
    QStringList informative;
    if (notice.keptAside) {
        texts.text = QCoreApplication::translate("StorageNotice", "Some saved settings could not be read.");
        informative.append(QCoreApplication::translate("StorageNotice", "Everything else was loaded. What could not be read is kept in a copy, so it is not lost."));
    }
    if (!notice.resetSettings.empty()) {
        QStringList places;
        for (const std::string& key : notice.resetSettings) {
            for (const QString& place : placesOf(key)) {
                // Several keys can lead to one pane, so titles are listed once, in order of first
                // appearance: "reminders" followed by "calendarWarnings" gives the reminders and
                // alerts titles, not alerts twice.
                if (!places.contains(place)) {
                    places.append(place);
                }
            }
        }
        informative.append(QCoreApplication::translate("StorageNotice", "These settings are back at their defaults: %1.",
            "%1: titles of settings panes and app window sections, such as Location, Mosque")
                               .arg(places.join(listSeparator())));
    }
    if (notice.notSaved) {
        const QString notSaved = QCoreApplication::translate("StorageNotice", "Some changes could not be saved.");
        // The main text is still empty when nothing was kept aside, so the failed save becomes the
        // headline; otherwise it follows as one more sentence below.
        if (texts.text.isEmpty()) {
            texts.text = notSaved;
        } else {
            informative.append(notSaved);
        }
        informative.append(QCoreApplication::translate("StorageNotice", "Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits."));
    }
    texts.informative = informative.join(QLatin1Char(' '));
    QStringList details;
    for (const KeptCopy& copy : notice.copies) {
        // A copy may have only a file, only a key, or both; the sentence with both placeholders is
        // used just for the last case, so no line shows an empty name.
        details.append(copy.key.isEmpty()
                ? copy.file
                : copy.file.isEmpty() ? copy.key
                                      : QCoreApplication::translate("StorageNotice", "%1, under the key “%2”",
                                            "Where a copy of saved settings is: %1 a file, %2 the name of an entry in it")
                                            .arg(copy.file, copy.key));
    }
    if (!notice.notSaving.isEmpty()) {
        details.append(notice.notSaving);
    }
    // Paths and keys keep their slashes and dots in a right-to-left line.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    for (QString& line : details) {
        line = BidiText::isolatingLatinRuns(line, rightToLeft);
    }
    texts.details = details.join(QLatin1Char('\n'));
    return texts;
}

// The keys are compared exactly, and one without a branch here falls through to the notch pane. A
// new setting shown elsewhere needs its own branch, or the notice sends the user to the wrong
// pane.
QStringList StorageNoticeBox::placesOf(const std::string& settingKey)
{
    const auto pane = [](SettingsPane shown) { return settingsPaneTitle(shown); };
    if (settingKey == "location") {
        return {pane(SettingsPane::location)};
    }
    if (settingKey == "prayer") {
        return {pane(SettingsPane::calculation)};
    }
    if (settingKey == "reminders") {
        return {pane(SettingsPane::reminders), pane(SettingsPane::alerts)};
    }
    if (settingKey == "pauseScreen" || settingKey == "pauseScreenAlwaysDark") {
        return {pane(SettingsPane::reminders)};
    }
    if (settingKey == "calendarWarnings" || settingKey == "calendarShowsTitles") {
        return {pane(SettingsPane::alerts)};
    }
    if (settingKey == "mosqueTimetable" || settingKey == "useMosqueTimetable") {
        return {pane(SettingsPane::mosque)};
    }
    if (settingKey == "hijriDayOffset" || settingKey == "hijriChangesAtMaghrib" || settingKey == "ramadan") {
        return {pane(SettingsPane::hijri)};
    }
    if (settingKey == "excusedDays" || settingKey == "prayersToMakeUp") {
        return {sectionTitle(AppSection::today)};
    }
    if (settingKey == "tasbihShortcut" || settingKey == "onboardingCompleted") {
        return {pane(SettingsPane::general)};
    }
    // The notch's own options, and any other.
    return {pane(SettingsPane::notch)};
}

QMessageBox* StorageNoticeBox::present(QMessageBox* box, const StorageNotice& notice)
{
    // Attributes, icon and button are set only on a new box, so reuse does not add a second OK
    // button. The box is deleted on closing: the caller must pass null or a box that still exists,
    // never a pointer kept past the close.
    if (!box) {
        box = new QMessageBox();
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        box->setWindowModality(Qt::NonModal);
        box->setIcon(QMessageBox::Warning);
        box->setTextFormat(Qt::PlainText);
        box->addButton(QMessageBox::Ok);
    }
    const Texts shown = texts(notice);
    // All four texts are overwritten, also with empty ones, so a reused box keeps nothing of the
    // earlier notice.
    box->setWindowTitle(shown.title);
    box->setText(shown.text);
    box->setInformativeText(shown.informative);
    // Paths and reasons from the system: plain text only.
    box->setDetailedText(shown.details);
    box->show();
    return box;
}

} // namespace kestrivalon
