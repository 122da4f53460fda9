/*
 * Builds the Privacy pane from fixed, translated statements: what stays on the computer, which
 * connections are made, and what is absent. Only the middle section varies, and connections()
 * decides it from two arguments alone, so the list can be checked without a window. The
 * constructor asks the updater once and turns each entry into a row, so a later change in the
 * updater's availability does not show in an open pane. The entries are written by hand: a
 * connection added elsewhere in the program appears here only when it is added to the list.
 */
#include "SettingsWindow/PrivacySettingsPane.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Design/Ink.h"
#include "Design/AccessibleRole.h"
#include "SettingsWindow/FormIcon.h"
#include "SettingsWindow/ToneLabel.h"
#include "System/Updater.h"

namespace kestrivalon {

namespace {

// A lock before a title and its detail.
QWidget* staysRow(const QString& title, const QString& detail)
{
    // The row has no parent until a section takes it, while its labels and icon have the row as
    // theirs and are deleted with it.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // Aligned to the top so that the lock stays beside the title when the detail wraps over
    // several lines. The stretch of 1 on the texts below gives them the remaining width.
    layout->addWidget(new SymbolView(QStringLiteral("lock.fill"), Ink::textSecondary, 14, row), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* heading = new ToneLabel(title, Tone::primary, row);
    heading->setWordWrap(true);
    auto* body = ToneLabel::note(detail, row);
    texts->addWidget(heading);
    texts->addWidget(body);
    layout->addLayout(texts, 1);
    // Title and detail are joined into one name and the row gets the role of static text, so a
    // screen reader can read the statement as a whole.
    row->setAccessibleName(title + QStringLiteral(". ") + detail);
    setAccessibleRole(row, QAccessible::StaticText);
    return row;
}

// Stacks who is contacted, why and when, in falling emphasis. All three texts are expected to be
// translated already.
QWidget* connectionRow(const PrivacySettingsPane::Connection& connection)
{
    auto* row = new QWidget;
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(3);
    auto* who = new ToneLabel(connection.who, Tone::primary, row);
    who->setFont(FormFonts::header());
    who->setWordWrap(true);
    auto* why = new ToneLabel(connection.why, Tone::secondary, row);
    why->setWordWrap(true);
    auto* when = ToneLabel::note(connection.when, row);
    layout->addWidget(who);
    layout->addWidget(why);
    layout->addWidget(when);
    // A full stop is added only after the name of the service, which has none; the reason is
    // already a full sentence, so a space is enough before the last part.
    row->setAccessibleName(
        connection.who + QStringLiteral(". ") + connection.why + QStringLiteral(" ") + connection.when);
    setAccessibleRole(row, QAccessible::StaticText);
    return row;
}

} // namespace

// The location entry is present unconditionally, so the result is never empty. The update entry is
// second and appears only under the condition below.
std::vector<PrivacySettingsPane::Connection> PrivacySettingsPane::connections(
    bool updaterAvailable, const std::optional<QString>& feedHost)
{
    // The first string of an entry is an identifier and stays untranslated; the other three are
    // for display.
    std::vector<Connection> list { {
        QStringLiteral("location"),
        QCoreApplication::translate("PrivacySettingsPane", "Your desktop's location service (GeoClue)"),
        QCoreApplication::translate("PrivacySettingsPane",
            "Your current position, if you allow it. The desktop may ask a network service for it, as it is set "
            "up to. Times are then calculated on this computer."),
        QCoreApplication::translate("PrivacySettingsPane", "Only when you use your current location in Settings."),
    } };
    // Both conditions are needed: without an available updater no check is made, and without a
    // host there is nothing to name. The test also makes the dereference of feedHost below valid.
    if (updaterAvailable && feedHost) {
        list.push_back({
            QStringLiteral("updates"),
            QCoreApplication::translate(
                "PrivacySettingsPane", "Kestrivalon \u2014 update check (%1)", "%1: the host of the update feed")
                .arg(*feedHost),
            QCoreApplication::translate("PrivacySettingsPane",
                "Asks whether a newer version exists. It sends only the app's name and version, nothing about you."),
            QCoreApplication::translate("PrivacySettingsPane",
                "Once a day if you allow automatic checks, and when you choose Check for Updates."),
        });
    }
    return list;
}

PrivacySettingsPane::PrivacySettingsPane(Updater& updater, QWidget* parent)
    : SettingsForm(parent)
{
    FormSection* stays = addSection(
        QCoreApplication::translate("PrivacySettingsPane", "Stays on this computer", "Settings section header"));
    stays->addRow(staysRow(QCoreApplication::translate("PrivacySettingsPane", "Your location"),
        QCoreApplication::translate("PrivacySettingsPane",
            "Used on this computer to calculate prayer times. Never sent to us; city level is enough.")));
    stays->addRow(staysRow(QCoreApplication::translate("PrivacySettingsPane", "City search and place names"),
        QCoreApplication::translate(
            "PrivacySettingsPane", "Found in a list of places installed on this computer. Nothing you type is sent.")));
    stays->addRow(staysRow(QCoreApplication::translate("PrivacySettingsPane", "Prayer marks, tasbih and settings"),
        QCoreApplication::translate("PrivacySettingsPane", "Saved on this computer only. No account, no sync.")));
    stays->addRow(staysRow(QCoreApplication::translate("PrivacySettingsPane", "Your mosque timetable"),
        QCoreApplication::translate("PrivacySettingsPane", "Read from your file and kept on this computer.")));

    FormSection* every = addSection(QCoreApplication::translate(
        "PrivacySettingsPane", "Every connection the app makes", "Settings section header"));
    for (const Connection& connection : connections(updater.isAvailable(), Updater::feedHost())) {
        QWidget* row = connectionRow(connection);
        // The untranslated identifier becomes the object name, so a row can be found whatever the
        // interface language is.
        row->setObjectName(connection.id);
        every->addRow(row);
    }

    FormSection* nothing
        = addSection(QCoreApplication::translate("PrivacySettingsPane", "Nothing else", "Settings section header"));
    auto* shield = new FormIconLabel(QStringLiteral("checkmark.shield.fill"),
        QCoreApplication::translate("PrivacySettingsPane", "No analytics, no crash reporter, no ads SDK"),
        Tone::primary);
    // Names the same symbol again to give it the accent colour; the label was created with the
    // primary tone, which its text keeps.
    shield->icon()->setSymbol(QStringLiteral("checkmark.shield.fill"), Ink::accent);
    nothing->addRow(shield);
    auto* firewall = new ToneLabel(QCoreApplication::translate("PrivacySettingsPane",
                                       "You don't have to trust this: an application firewall such as OpenSnitch shows "
                                       "every connection an app makes."),
        Tone::secondary);
    // The sentence is long, and without wrapping it would force the pane to its full width.
    firewall->setWordWrap(true);
    nothing->addRow(firewall);
}

} // namespace kestrivalon
