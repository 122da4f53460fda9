// What a screen reader finds in the settings window: the list of panes with the pane shown
// selected, and in each pane its controls with their roles, names and values.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "Localization/DisplayTexts.h"
#include "SettingsWindow/ReminderCheckSection.h"
#include "SettingsWindow/RemindersSettingsPage.h"
#include "SettingsWindow/SettingsPaneInfo.h"
#include "SettingsWindow/SettingsSidebar.h"
#include "SettingsWindow/SettingsView.h"
#include "TestSupport/AccessibleWalk.h"
#include "TestSupport/ActiveWindow.h"
#include "TestSupport/SettingsHarness.h"
#include "TestSupport/WaitUntil.h"
#include "Timetable/MosqueTimetableParser.h"

using namespace kestrivalon;

namespace {

// One element a pane must show: its role, the start of its name (for a pop-up list, of the label
// it is labelled by: its own name is its entry), its value, and whether it is on (selected for a
// row of a list, checked for a switch or a radio button).
struct Shown {
    SettingsPane pane;
    QAccessible::Role role;
    QString name;
    QString value;
    bool on = false;
};

std::vector<Shown> expectedElements()
{
    using enum SettingsPane;
    using Role = QAccessible::Role;
    const QString method = localizedName(CalculationMethodOption::muslimWorldLeague);
    return {
        {general, Role::ComboBox, "Count from any app", "Ctrl+Alt+T"},
        {general, Role::ComboBox, "Language", "Same as the system"},
        {general, Role::CheckBox, "Open at login", {}},
        {general, Role::Button, "Run setup again…", {}},

        // Each segmented control is a group valued by its chosen segment, each segment a radio
        // button.
        {notch, Role::Grouping, "Open the notch", "On hover"},
        {notch, Role::RadioButton, "On hover", {}, true},
        {notch, Role::RadioButton, "On click", {}, false},
        {notch, Role::Grouping, "Animation", "Calm"},
        {notch, Role::RadioButton, "None", {}, false},
        {notch, Role::ComboBox, "Which screen", "Built-in display"},
        {notch, Role::Grouping, "Over full-screen apps", "Hide"},
        {notch, Role::CheckBox, "Hide while sharing your screen", {}, false},
        {notch, Role::Grouping, "Beside the notch", "Standard"},
        {notch, Role::RadioButton, "Compact", {}, false},
        {notch, Role::CheckBox, "Discreet names", {}, false},
        {notch, Role::CheckBox, "Volume and brightness in the notch", {}, false},

        // A health-check row is one element, its level its value.
        {reminders, Role::StaticText, "Reminders are on, For all five prayers", "OK"},
        {reminders, Role::StaticText, "Times for London, ", "OK"},
        {reminders, Role::ComboBox, "Sound for all prayers", "Glass"},
        {reminders, Role::ComboBox, "Reminder before Fajr", "10 min before"},
        {reminders, Role::ComboBox, "Sound at Fajr", "Glass"},
        {reminders, Role::Button, "Play the sound at Fajr", {}},
        // The volume is said as the percentage the row shows, not the slider's position.
        {reminders, Role::Slider, "Volume", "80 percent"},
        {reminders, Role::CheckBox, "Soft start", {}, true},
        {reminders, Role::Button, "Preview", {}},
        {reminders, Role::CheckBox, "Pause screen at prayer time", {}, true},
        {reminders, Role::CheckBox, "Always dark", {}, false},

        // A stepper says its row's value text.
        {alerts, Role::CheckBox, "Alert at prayer time", {}, true},
        {alerts, Role::SpinBox, "Remind me again after", "10 min"},
        {alerts, Role::SpinBox, "Before the prayer time ends", "10 min"},
        {alerts, Role::SpinBox, "After Fajr and Asr", "15 min"},
        {alerts, Role::SpinBox, "How long before", "1h"},

        {location, Role::EditableText, "City", {}},
        {location, Role::Button, "Use my current location", {}},
        {location, Role::EditableText, "Name", "London"},
        {location, Role::EditableText, "Latitude", "51.5074"},
        {location, Role::ComboBox, "Time zone", "Europe/London"},
        {location, Role::EditableText, "Country code", "GB"},
        {location, Role::Button, "Save location", {}},

        {calculation, Role::ComboBox, "Method", method},
        {calculation, Role::ComboBox, "High latitudes", "Automatic"},
        {calculation, Role::SpinBox, "Sunrise", "0 min"},
        {calculation, Role::Button, "Use recommended settings", {}},

        {mosque, Role::CheckBox, "Use the mosque's times", {}, true},
        {mosque, Role::EditableText, "Mosque", "Central Mosque"},
        {mosque, Role::SpinBox, "Remind me before iqamah", "Off"},

        {hijri, Role::SpinBox, "Day offset", "0 days"},
        {hijri, Role::ComboBox, "Ramadan mode", "Automatic"},
        {hijri, Role::SpinBox, "Suhoor ends", "10 min before Fajr"},
        {hijri, Role::SpinBox, "Suhoor reminder", "30 min before"},

        // A privacy row is read in one go: its title and its detail.
        {privacy, Role::StaticText, "Your location. Used on this computer", {}},
        {privacy, Role::StaticText, "Your desktop's location service (GeoClue). Your current position", {}},

        {about, Role::Heading, "Kestrivalon", {}},
        {about, Role::CheckBox, "Check for updates automatically", {}, false},
        {about, Role::Button, "Check for Updates…", {}},
    };
}

// What the walk found, one element a line, for a failure's message.
std::string listed(const std::vector<AccessibleElement>& elements)
{
    std::string lines;
    for (const AccessibleElement& element : elements) {
        lines += std::to_string(static_cast<int>(element.role)) + " \"" + element.name.toStdString() + "\" = \""
            + element.value.toStdString() + "\" " + element.labelledBy.join(u'|').toStdString() + "\n";
    }
    return lines;
}

// The first element of that role whose name starts so.
std::optional<AccessibleElement> findShown(const std::vector<AccessibleElement>& elements, const Shown& wanted)
{
    for (const AccessibleElement& element : elements) {
        const QString name = element.role == QAccessible::ComboBox ? element.labelledBy.value(0) : element.name;
        if (element.role == wanted.role && name.startsWith(wanted.name)) {
            return element;
        }
    }
    return std::nullopt;
}

} // namespace

TEST(SettingsAccessibilityTest, EachPaneListsItsControlsAndThePaneListSelectsThePaneShown)
{
    SettingsHarness harness;
    harness.make(settingsFixtures::withMosqueTimetable());
    SettingsContext context = harness.context();
    SettingsView view(context);
    view.resize(800, 620);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const std::vector<Shown> expected = expectedElements();
    for (const SettingsPane pane : allCases<SettingsPane>()) {
        SCOPED_TRACE(rawValue(pane));
        view.select(pane);
        if (auto* page = qobject_cast<RemindersSettingsPage*>(view.detail())) {
            // The health check's rows are the last run's until the pane's own run ends.
            QSignalSpy checked(&page->checkSection(), &ReminderCheckSection::checked);
            ASSERT_TRUE(waitUntil([&] { return checked.count() > 0; }));
        }
        const std::vector<AccessibleElement> elements = accessibleElements(view);

        // The pane list: one row per pane, the pane shown the one selected row.
        const auto list = elementsWithRole(elements, QAccessible::List);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list.front().name, QStringLiteral("Settings"));
        const auto rows = elementsWithRole(elements, QAccessible::ListItem);
        ASSERT_EQ(rows.size(), allCases<SettingsPane>().size());
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const SettingsPane row = allCases<SettingsPane>()[index];
            EXPECT_EQ(rows[index].name, settingsPaneTitle(row));
            EXPECT_EQ(rows[index].selected, row == pane) << rows[index].name.toStdString();
        }

        // The pane's title heads it.
        EXPECT_EQ(elementNamed(elementsWithRole(elements, QAccessible::Heading), settingsPaneTitle(pane)).name,
            settingsPaneTitle(pane));

        for (const Shown& wanted : expected) {
            if (wanted.pane != pane) {
                continue;
            }
            const std::optional<AccessibleElement> found = findShown(elements, wanted);
            ASSERT_TRUE(found.has_value()) << wanted.name.toStdString() << " in\n" << listed(elements);
            EXPECT_EQ(found->value, wanted.value) << wanted.name.toStdString();
            const bool on = found->role == QAccessible::ListItem ? found->selected : found->checked;
            EXPECT_EQ(on, wanted.on) << wanted.name.toStdString();
            // A name is said once, with its role: no description repeats the role.
            EXPECT_FALSE(found->description.contains(QStringLiteral("Heading"), Qt::CaseInsensitive))
                << wanted.name.toStdString();
        }
        // No picture is met without a name: an icon beside its text is hidden from screen readers.
        EXPECT_EQ(unnamedPictures(view), QStringList());
        // Grouped texts are read once, as their group, not again one by one.
        for (const AccessibleElement& element : elements) {
            EXPECT_NE(element.name, QStringLiteral("Your location"));
        }
        EXPECT_EQ(unnamedFocusableWidgets(*view.detail()), QStringList());
    }
    EXPECT_EQ(unnamedFocusableWidgets(view), QStringList());
}

TEST(SettingsAccessibilityTest, ChoosingThroughAssistiveTechnologyActsAsAClick)
{
    SettingsHarness harness;
    AppModel& model = harness.make(settingsFixtures::withMosqueTimetable());
    SettingsContext context = harness.context();
    SettingsView view(context);
    showInActiveWindow(view, {800, 620});

    // A pane's row pressed shows the pane; the list's focus is on the pane shown.
    QAccessibleInterface* notchRow = accessibleNamed(view, QStringLiteral("Notch"), QAccessible::ListItem);
    ASSERT_NE(notchRow, nullptr);
    notchRow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(view.selection(), SettingsPane::notch);
    view.sidebar().setFocus();
    ASSERT_TRUE(view.sidebar().hasFocus());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view.sidebar());
    ASSERT_NE(list->focusChild(), nullptr);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), QStringLiteral("Notch"));
    EXPECT_TRUE(list->focusChild()->state().focused);

    // A segment pressed writes its value once; the group then says it.
    const int writes = harness.writes;
    QAccessibleInterface* onClick = accessibleNamed(view, QStringLiteral("On click"), QAccessible::RadioButton);
    ASSERT_NE(onClick, nullptr);
    onClick->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(model.settings().openOnHover);
    EXPECT_EQ(harness.writes, writes + 1);
    EXPECT_TRUE(onClick->state().checked);
    QAccessibleInterface* group = accessibleNamed(view, QStringLiteral("Open the notch"), QAccessible::Grouping);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(QAccessible::Value), QStringLiteral("On click"));

    // A stepper stepped up through its action stores the next value and says it.
    view.select(SettingsPane::alerts);
    QAccessibleInterface* snooze
        = accessibleNamed(view, QStringLiteral("Remind me again after"), QAccessible::SpinBox);
    ASSERT_NE(snooze, nullptr);
    snooze->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(model.settings().reminders.snoozeMinutes(), 11);
    EXPECT_EQ(snooze->text(QAccessible::Value), QStringLiteral("11 min"));
}
