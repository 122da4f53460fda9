#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/SettingsForm.h"
#include "SettingsWindow/StepperControl.h"
#include "SettingsWindow/SwitchControl.h"
#include "SettingsWindow/ToneLabel.h"
#include "TestSupport/SettingsHarness.h"

using namespace kestrivalon;

namespace {

QString minutes(std::int64_t value)
{
    return QString::number(value) + QStringLiteral(" min");
}

StepperRow* snoozeRow(AppModel& model)
{
    return stepperRow(model, QStringLiteral("Remind me again after"), {1, 30}, 1,
        [](const AppSettings& settings) { return settings.reminders.snoozeMinutes(); },
        [](AppSettings& settings, std::int64_t value) { settings.reminders.setSnoozeMinutes(value); }, minutes);
}

void wheel(QWidget& widget, int delta)
{
    QWheelEvent event(QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)), {}, {0, delta}, Qt::NoButton, {},
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(FormKitTest, EachControlWritesItsSettingOnceAndARefreshWritesNothing)
{
    SettingsHarness harness;
    AppModel& model = harness.make();

    std::unique_ptr<FormRow> switchOwner(switchRow(model, QStringLiteral("Discreet names"), {},
        [](const AppSettings& settings) { return settings.discreetNames; },
        [](AppSettings& settings, bool value) { settings.discreetNames = value; }));
    auto* toggle = switchOwner->findChild<SwitchControl*>();
    std::unique_ptr<StepperRow> stepper(snoozeRow(model));
    SegmentedControl segments({QStringLiteral("Standard"), QStringLiteral("Compact")});
    bindSegments<EarStyle>(&segments, model, {EarStyle::standard, EarStyle::compact},
        [](const AppSettings& settings) { return settings.earStyle; },
        [](AppSettings& settings, EarStyle value) { settings.earStyle = value; });
    std::unique_ptr<QComboBox> picker(makePicker(QStringLiteral("Which screen")));
    bindFieldPicker<DisplayPreference>(picker.get(), model,
        {PickerEntry<DisplayPreference>::choice(QStringLiteral("Built-in"), DisplayPreference::builtIn),
            PickerEntry<DisplayPreference>::divider(),
            PickerEntry<DisplayPreference>::choice(QStringLiteral("Main"), DisplayPreference::main)},
        [](const AppSettings& settings) { return settings.preferredDisplay; },
        [](AppSettings& settings, DisplayPreference value) { settings.preferredDisplay = value; });
    EXPECT_EQ(harness.writes, 0) << "showing the stored values writes nothing";

    toggle->click();
    EXPECT_EQ(harness.writes, 1);
    EXPECT_TRUE(harness.settings().discreetNames);

    stepper->stepper()->stepBy(1);
    EXPECT_EQ(harness.writes, 2);
    EXPECT_EQ(harness.settings().reminders.snoozeMinutes(), 11);
    EXPECT_EQ(stepper->valueLabel()->text(), QStringLiteral("11 min"));

    segments.choose(1);
    EXPECT_EQ(harness.writes, 3);
    EXPECT_EQ(harness.settings().earStyle, EarStyle::compact);
    segments.choose(1);
    EXPECT_EQ(harness.writes, 3) << "the segment already chosen writes nothing";

    Q_EMIT picker->activated(2);
    EXPECT_EQ(harness.writes, 4);
    EXPECT_EQ(harness.settings().preferredDisplay, DisplayPreference::main);
    EXPECT_EQ(picker->currentIndex(), 2);

    // A change made elsewhere shows in every control and writes nothing more.
    AppSettings elsewhere = harness.settings();
    elsewhere.discreetNames = false;
    elsewhere.reminders.setSnoozeMinutes(5);
    elsewhere.earStyle = EarStyle::standard;
    elsewhere.preferredDisplay = DisplayPreference::builtIn;
    model.setSettings(elsewhere);
    EXPECT_EQ(harness.writes, 5);
    EXPECT_EQ(harness.settings(), elsewhere);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(stepper->valueLabel()->text(), QStringLiteral("5 min"));
    EXPECT_EQ(segments.currentIndex(), 0);
    EXPECT_EQ(picker->currentIndex(), 0);
}

TEST(FormKitTest, AStoredValueOutsideTheStepperRangeIsShownAndKeptUntilStepped)
{
    SettingsHarness harness;
    AppSettings stored;
    stored.reminders.setSnoozeMinutes(45);
    AppModel& model = harness.make(stored);
    std::unique_ptr<StepperRow> row(snoozeRow(model));
    EXPECT_EQ(row->valueLabel()->text(), QStringLiteral("45 min"));
    EXPECT_EQ(row->stepper()->target(1), std::nullopt) << "up leads further out of the range";
    EXPECT_EQ(harness.writes, 0);
    EXPECT_EQ(harness.settings().reminders.snoozeMinutes(), 45);

    row->stepper()->stepBy(-1);
    EXPECT_EQ(harness.settings().reminders.snoozeMinutes(), 30);
    EXPECT_EQ(harness.writes, 1);
}

TEST(FormKitTest, SegmentsFollowTheReadingDirectionForKeysClicksAndTheirElements)
{
    // The arrow keys move toward the side they point to, which is the next segment left to right
    // and the previous one right to left; each segment's element stands over where it is drawn.
    const struct {
        Qt::LayoutDirection direction;
        Qt::Key key;
        int from;
        int to;
    } turns[] = {
        {Qt::LeftToRight, Qt::Key_Right, 0, 1},
        {Qt::LeftToRight, Qt::Key_Left, 1, 0},
        {Qt::RightToLeft, Qt::Key_Left, 0, 1},
        {Qt::RightToLeft, Qt::Key_Right, 1, 0},
        {Qt::RightToLeft, Qt::Key_Right, 0, 0},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(std::to_string(turn.direction) + " " + std::to_string(turn.key) + " from "
            + std::to_string(turn.from));
        SegmentedControl segments({QStringLiteral("On hover"), QStringLiteral("On click")});
        segments.setLayoutDirection(turn.direction);
        segments.resize(segments.sizeHint());
        // Shown, so the control lays out its segments as it does on screen.
        segments.show();
        segments.setCurrentIndex(turn.from);
        QTest::keyClick(&segments, turn.key);
        EXPECT_EQ(segments.currentIndex(), turn.to);

        const QList<QWidget*> parts = segments.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(parts.size(), 2);
        for (int index = 0; index < 2; ++index) {
            EXPECT_EQ(segments.segmentAt(parts[index]->geometry().center()), index);
        }
        // A click lands on the segment drawn under it, whichever side that is.
        QTest::mouseClick(&segments, Qt::LeftButton, {}, parts[0]->geometry().center());
        EXPECT_EQ(segments.currentIndex(), 0);
    }
}

TEST(FormKitTest, KeyboardStepsAreStoredAndStopAtTheEndsAndTheWheelStepsNothing)
{
    SettingsHarness harness;
    AppSettings stored;
    stored.reminders.setSnoozeMinutes(29);
    AppModel& model = harness.make(stored);
    std::unique_ptr<StepperRow> row(snoozeRow(model));
    StepperControl* stepper = row->stepper();
    row->show();
    QApplication::setActiveWindow(row.get());
    stepper->setFocus();
    ASSERT_TRUE(stepper->hasFocus());

    QTest::keyClick(stepper, Qt::Key_Up);
    EXPECT_EQ(harness.settings().reminders.snoozeMinutes(), 30);
    QTest::keyClick(stepper, Qt::Key_Up);
    EXPECT_EQ(harness.writes, 1) << "nothing above the range";
    QTest::keyClick(stepper, Qt::Key_Down);
    QTest::keyClick(stepper, Qt::Key_PageDown);
    EXPECT_EQ(harness.settings().reminders.snoozeMinutes(), 28);
    EXPECT_EQ(harness.writes, 3);
    // Focused, the stepper still leaves the wheel to the page.
    wheel(*stepper, -240);
    wheel(*stepper, 120);
    EXPECT_EQ(harness.settings().reminders.snoozeMinutes(), 28);
    EXPECT_EQ(harness.writes, 3);

    row->setEnabled(false);
    QTest::keyClick(stepper, Qt::Key_Down);
    EXPECT_EQ(harness.settings().reminders.snoozeMinutes(), 28) << "a disabled stepper stays";
}

TEST(FormKitTest, ARowsNoteTakesTheHeightOfItsLinesAtItsWidth)
{
    SettingsForm form;
    FormSection* section = form.addSection({}, QStringLiteral("A footer under the section, long enough to wrap onto a second "
                                                               "line at the size-hint width but not at the pane's."));
    auto* row = new FormRow(QStringLiteral("Which screen"),
        QStringLiteral("Where the notch shows. Screens have no notch of their own: it is drawn at the top of the "
                       "screen, and the list of screens follows the ones plugged in."));
    section->addRow(row);
    form.resize(599, 620);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QLabel* footer = nullptr;
    for (const ToneLabel* label : form.findChildren<ToneLabel*>()) {
        if (label->text().startsWith(QStringLiteral("A footer"))) {
            footer = label;
        }
    }
    ASSERT_NE(footer, nullptr);
    // A note is as tall as its lines at the width it was given: no empty band under it.
    for (const QLabel* note : {static_cast<const QLabel*>(row->noteLabel()), footer}) {
        ASSERT_GT(note->width(), 0);
        EXPECT_EQ(note->height(), note->heightForWidth(note->width())) << note->text().toStdString();
    }
}
