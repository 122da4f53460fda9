/*
 * Drives the rows of the general settings pane: the language picker, the open-at-login switch and
 * the shortcut picker with its warning. A test first sets up the surroundings through
 * LocalizationScope or SettingsHarness, then builds the widget, because the widget takes its
 * starting state from them. It then acts as a user would and compares what the widget shows with
 * what was stored. Some tests go on to change the surroundings under a living widget, to see that
 * it follows.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "Localization/Localization.h"
#include "SettingsWindow/GeneralSettingsPane.h"
#include "SettingsWindow/SwitchControl.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/SettingsHarness.h"

using namespace kestrivalon;

TEST(GeneralPaneTest, LanguageRowShowsTheRestartHintOnlyWhileTheChoiceDiffersFromLaunch)
{
    // An empty `chosen` stands for the system's language and is stored as no value at all. The
    // hint compares the choice with the language at launch, not with the last choice: from "ar",
    // choosing "" gives hint true and stored nullopt, while choosing "ar" again gives no hint.
    struct Case {
        const char* name;
        std::optional<std::string> atLaunch;
        std::string chosen;
        bool hint;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"no override, a language chosen", std::nullopt, "de", true, "de"},
        {"no override, back to the system", std::nullopt, "", false, std::nullopt},
        {"override kept", "ar", "ar", false, "ar"},
        {"override removed", "ar", "", true, std::nullopt},
        {"override changed", "ar", "fr", true, "fr"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The scope must exist before install(), so that each case launches with its own language.
        // The explicit std::optional gives both branches of the conditional a common type with
        // nullopt.
        LocalizationScope scope(testCase.atLaunch ? std::optional(storedLanguage(*testCase.atLaunch)) : std::nullopt);
        Localization::install();
        LanguageRow row;
        EXPECT_FALSE(row.showsRestartNote()) << "nothing chosen yet";
        EXPECT_EQ(row.choice(), testCase.atLaunch.value_or(""));
        row.choose(testCase.chosen);
        EXPECT_EQ(row.showsRestartNote(), testCase.hint);
        EXPECT_EQ(Localization::chosenLanguage(), testCase.stored);
    }
}

TEST(GeneralPaneTest, LanguagePickerStartsWithTheSystemThenADividerThenSeventeenLanguages)
{
    LocalizationScope scope;
    Localization::install();
    LanguageRow row;
    QComboBox& picker = row.picker();
    ASSERT_EQ(picker.count(), 2 + 17);
    EXPECT_EQ(picker.itemText(0), QStringLiteral("Same as the system"));
    EXPECT_TRUE(picker.itemText(1).isEmpty());
    EXPECT_EQ(picker.currentIndex(), 0);
    // Choosing through the picker stores the code of the row.
    const int deutsch = picker.findData(QStringLiteral("de"));
    // findData returns -1 for a missing code, and rows 0 and 1 are the system entry and the
    // divider, so a real language sits above 1.
    ASSERT_GT(deutsch, 1);
    // Emitting the signal by hand does not move currentIndex, so this passes because the row uses
    // the index it is handed.
    Q_EMIT picker.activated(deutsch);
    EXPECT_EQ(Localization::chosenLanguage(), std::optional<std::string>("de"));
    EXPECT_TRUE(row.showsRestartNote());
}

TEST(GeneralPaneTest, EveryLanguagesNameIsShapedWithoutAFontWarning)
{
    LocalizationScope scope;
    Localization::install();
    // Capturing starts before the row is built, so warnings from its construction count as well as
    // those from showing and measuring it.
    LogCapture log;
    LanguageRow row;
    row.show();
    EXPECT_GT(row.picker().sizeHint().width(), 0);
    EXPECT_TRUE(log.lines().filter(QStringLiteral("OpenType")).isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_NE(row.picker().findText(QStringLiteral("\u09AC\u09BE\u0982\u09B2\u09BE")), -1) << "Bengali";
}

TEST(GeneralPaneTest, OpenAtLoginFollowsTheEntryAndShowsAFailureUnderTheSwitch)
{
    SettingsHarness harness;
    harness.make();
    harness.launchAtLogin.enabled = true;
    LaunchAtLoginRow row(harness.launchAtLogin);
    ASSERT_NE(row.toggle(), nullptr);
    EXPECT_TRUE(row.toggle()->isChecked());
    row.apply(true);
    EXPECT_EQ(harness.launchAtLogin.changes, 0) << "already on: nothing to change";

    harness.launchAtLogin.failure
        = LaunchAtLoginError(LaunchAtLoginError::Kind::fileSystem, QStringLiteral("disk full"));
    // The click turns the switch off, the change fails, and the row turns the switch back on. One
    // counted change also shows that turning it back does not start a second attempt.
    row.toggle()->click();
    EXPECT_EQ(harness.launchAtLogin.changes, 1);
    EXPECT_TRUE(row.toggle()->isChecked()) << "the switch shows the real state";
    EXPECT_TRUE(row.errorText().startsWith(QStringLiteral("Could not change this setting: ")))
        << row.errorText().toStdString();

    harness.launchAtLogin.failure.reset();
    row.toggle()->click();
    EXPECT_FALSE(row.toggle()->isChecked());
    EXPECT_FALSE(harness.launchAtLogin.enabled);
    EXPECT_TRUE(row.errorText().isEmpty());

    harness.launchAtLogin.available = false;
    LaunchAtLoginRow unavailable(harness.launchAtLogin);
    EXPECT_EQ(unavailable.toggle(), nullptr);
}

TEST(GeneralPaneTest, ShortcutPickerWritesTheKeysAndTheSetupButtonAsksTheModel)
{
    SettingsHarness harness;
    harness.make();
    auto context = harness.context();
    GeneralSettingsPane pane(context);
    QComboBox& picker = pane.shortcutPicker();
    ASSERT_EQ(picker.count(), 4);
    EXPECT_EQ(picker.itemText(0), QStringLiteral("Off"));
    EXPECT_EQ(picker.itemText(1), QStringLiteral("Ctrl+Alt+T"));
    EXPECT_EQ(picker.currentIndex(), 1);
    // Row 3 is the last of the four: Off, then three key combinations.
    Q_EMIT picker.activated(3);
    EXPECT_EQ(harness.settings().tasbihShortcut, TasbihShortcut::controlOptionCommandT);
    EXPECT_EQ(harness.writes, 1);
    EXPECT_TRUE(pane.warningRow().isHidden()) << "the keys were not refused";

    // The spy has to be connected before the click, as it records only later emissions.
    QSignalSpy setup(harness.model.model.get(), &AppModel::runSetupRequested);
    pane.runSetupButton().click();
    EXPECT_EQ(setup.count(), 1);
}

TEST(GeneralPaneTest, EachReasonTheKeysFailGetsItsOwnWarning)
{
    struct Case {
        HotKeyError error;
        TasbihShortcut keys;
        QString warning;
    };
    // Control, Option and Command in the enum names read Ctrl, Alt and Super in the texts. The
    // text for `unavailable` names no keys, since other keys would not help; the other three do
    // and suggest choosing again.
    const Case cases[] = {
        {HotKeyError::taken, TasbihShortcut::controlOptionT,
            QStringLiteral("Another app already uses Ctrl+Alt+T. Choose other keys.")},
        {HotKeyError::unavailable, TasbihShortcut::optionCommandT,
            QStringLiteral("Global keyboard shortcuts aren't available on this desktop.")},
        {HotKeyError::noSuchKey, TasbihShortcut::controlOptionCommandT,
            QStringLiteral("Ctrl+Alt+Super+T couldn't be set up on this desktop. Choose other keys.")},
        {HotKeyError::refused, TasbihShortcut::controlOptionT,
            QStringLiteral("Ctrl+Alt+T couldn't be set up on this desktop. Choose other keys.")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeneralSettingsPane::shortcutWarning(c.keys, c.error), c.warning) << static_cast<int>(c.error);
    }

    // The pane follows the model's reason: no global keys at all is not shown as keys taken.
    SettingsHarness harness;
    harness.make();
    // Set before setSettings, so that the model meets the missing support when it takes the new
    // keys, before the pane exists.
    harness.model.hotKeys.available = false;
    AppSettings settings = harness.settings();
    settings.tasbihShortcut = TasbihShortcut::optionCommandT;
    harness.model.model->setSettings(settings);
    auto context = harness.context();
    GeneralSettingsPane pane(context);
    ASSERT_FALSE(pane.warningRow().isHidden());
    EXPECT_EQ(pane.warningRow().findChild<QLabel*>()->text(),
        QStringLiteral("Global keyboard shortcuts aren't available on this desktop."));

    harness.model.hotKeys.available = true;
    // The same pane stays open from here on, so the new text shows that the row is updated and not
    // just filled in at construction.
    harness.model.hotKeys.taken.push_back(*HotKeyCombination::of(TasbihShortcut::controlOptionT));
    settings.tasbihShortcut = TasbihShortcut::controlOptionT;
    harness.model.model->setSettings(settings);
    EXPECT_EQ(pane.warningRow().findChild<QLabel*>()->text(),
        QStringLiteral("Another app already uses Ctrl+Alt+T. Choose other keys."));
    // Ctrl+Alt+T is still listed as taken; the warning goes because no keys are wanted any more.
    settings.tasbihShortcut = TasbihShortcut::off;
    harness.model.model->setSettings(settings);
    EXPECT_TRUE(pane.warningRow().isHidden());
}
