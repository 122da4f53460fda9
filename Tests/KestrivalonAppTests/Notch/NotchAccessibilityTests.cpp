// What a screen reader finds in the notch: the resting ears as one button, each prayer column of
// the expanded panel with its time and mark, the calendar warning with its text, and the tasbih
// phrase that counts when activated.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include <QTest>

#include "Localization/DisplayTexts.h"
#include "Localization/Localization.h"
#include "Notch/AccessibleSpot.h"
#include "Notch/ExpandedPanel.h"
#include "Notch/NotchRootView.h"
#include "Notch/PeekCard.h"
#include "TestSupport/NotchFixtures.h"
#include "PrayerFixtures.h"
#include "TestSupport/AccessibleWalk.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelScenario.h"

using namespace kestrivalon;
using fixtures::utc;

namespace {

// London, ten minutes into Asr, with Fajr, Dhuhr and Asr marked and a busy hour over Maghrib.
struct MarkedAfternoon {
    // The steps depend on each other: the schedule gives the Asr time the clock starts from, and
    // the busy hour is in the fake calendar before the model starts and its warnings are turned
    // on.
    MarkedAfternoon()
    {
        day = scheduleOn(settings, utc(2026, 5, 4, 12));
        harness = std::make_unique<ModelHarness>(day.asr + 600);
        // 1800 seconds on either side make one hour centred on Maghrib. The event has no title,
        // and the tests look for a warning that begins with "A busy event".
        harness->calendarCheck.events
            = {BusyInterval{.start = day.maghrib - 1800, .end = day.maghrib + 1800, .title = std::nullopt}};
        AppModel& model = startModel(*harness, settings);
        model.enableCalendarWarnings([](bool) {});
        // Runs what is waiting in the event queue, so that a result delivered through it reaches
        // the model before a test asks for the overlap.
        QCoreApplication::processEvents();
        for (const PrayerName prayer : {PrayerName::fajr, PrayerName::dhuhr, PrayerName::asr}) {
            // Marks are filed under the schedule's own day, the same day the panel's columns are
            // drawn for.
            model.setMark(PrayerAnswer::prayed, prayer, day.day);
        }
        model.setGeometry({true, 200, 33, 76});
    }
    // A const scene still hands out a model that can be changed, because constness does not pass
    // through the unique_ptr. The reference lasts as long as the harness.
    AppModel& model() const { return *harness->model; }

    // Initialised before the constructor's body runs, which already needs it to compute the
    // schedule.
    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    DaySchedule day{};
    std::unique_ptr<ModelHarness> harness;
};

// Puts the tests in English, so that names can be compared as literals. The scope is a member and
// thus built before the constructor's body, so install() runs with the language already stored.
class NotchAccessibilityTest : public testing::Test {
protected:
    NotchAccessibilityTest() { Localization::install(); }

    LocalizationScope scope{storedLanguage("en")};
};


TEST_F(NotchAccessibilityTest, TheExpandedNotchListsTheEarsTabsWarningAndEachPrayer)
{
    const MarkedAfternoon afternoon;
    AppModel& model = afternoon.model();
    // Stops here if the calendar gave no overlap, as the warning looked up further down would then
    // have nothing to show.
    ASSERT_TRUE(model.calendarOverlap());
    // Declared after the scene, so it is destroyed first, while the model it shows still exists.
    NotchRootView root(model);
    root.resize(480, 200);
    model.setPresentedState(NotchState::expanded());
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));

    // A copy of the tree at this moment; after a change to the model it has to be collected again.
    const std::vector<AccessibleElement> elements = accessibleElements(root);
    // elementNamed matches the start of a name. The rest of this one is the time left, which the
    // test does not pin down.
    const AccessibleElement ears = elementNamed(elements, QStringLiteral("Asr time ends in "));
    EXPECT_EQ(ears.role, QAccessible::Button);
    EXPECT_EQ(ears.value, QStringLiteral("Prayed"));

    for (const char* tab : {"Today", "Tasbih", "Adhkar", "Open app", "Settings"}) {
        EXPECT_EQ(elementNamed(elements, QString::fromLatin1(tab)).role, QAccessible::Button) << tab;
    }
    EXPECT_TRUE(elementNamed(elements, QStringLiteral("Today")).selected);
    EXPECT_FALSE(elementNamed(elements, QStringLiteral("Tasbih")).selected);
    const AccessibleElement warning = elementNamed(elements, QStringLiteral("A busy event "));
    EXPECT_EQ(warning.role, QAccessible::StaticText);
    // The warning has to name Maghrib, the prayer whose time falls inside the busy hour.
    EXPECT_TRUE(warning.name.contains(QStringLiteral("Maghrib"))) << warning.name.toStdString();
    EXPECT_EQ(warning.toolTip, warning.name);

    // One element per prayer: its name and time, "Prayed" once marked.
    struct Column {
        PrayerName prayer;
        Date time;
        // An empty text means unmarked: the scene marks the first three prayers, so Maghrib and
        // Isha carry no value.
        const char* value;
    };
    const DaySchedule& day = afternoon.day;
    const Column columns[] = {{PrayerName::fajr, day.fajr, "Prayed"}, {PrayerName::dhuhr, day.dhuhr, "Prayed"},
        {PrayerName::asr, day.asr, "Prayed"}, {PrayerName::maghrib, day.maghrib, ""}, {PrayerName::isha, day.isha, ""}};
    // Narrowed to static texts first, so that a button whose name starts the same way cannot be
    // taken for a column.
    const auto texts = elementsWithRole(elements, QAccessible::StaticText);
    for (const Column& column : columns) {
        // The time goes through the model's own formatting, so the expected name follows whatever
        // clock format the model uses.
        const QString name = localizedName(column.prayer) + QStringLiteral(", ") + model.timeText(column.time);
        const AccessibleElement found = elementNamed(texts, name);
        // The lookup accepts a longer name, so full equality is checked separately.
        EXPECT_EQ(found.name, name);
        EXPECT_EQ(found.value, QString::fromLatin1(column.value)) << name.toStdString();
    }
}

TEST_F(NotchAccessibilityTest, ThePeekCardShowsItsWarningBadgeWithTheWarningAsTooltip)
{
    const MarkedAfternoon afternoon;
    AppModel& model = afternoon.model();
    NotchRootView root(model);
    root.resize(480, 200);
    model.setPresentedState(NotchState::peek());
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    auto* peek = qobject_cast<PeekView*>(root.content());
    ASSERT_NE(peek, nullptr);
    // The static_cast holds because the model presents the peek state; in the expanded state the
    // same view would hold an ExpandedPanel.
    const auto& card = static_cast<PeekCard&>(peek->card());
    const AccessibleElement badge = elementNamed(accessibleElements(root), QStringLiteral("A busy event "));
    EXPECT_EQ(badge.role, QAccessible::StaticText);
    EXPECT_EQ(badge.toolTip, badge.name);
    // Beside the title, on the card's top line.
    EXPECT_TRUE(QRect(QPoint(), card.size()).contains(card.warningBadge()->geometry()));
    EXPECT_LT(card.warningBadge()->geometry().top(), 20);

    // Without the overlap the badge goes.
    afternoon.harness->calendarCheck.changeEvents({});
    // isVisibleTo asks about the badge relative to the card, so the answer does not depend on
    // whether the window itself is showing.
    EXPECT_FALSE(card.warningBadge()->isVisibleTo(&card));
    // A lookup that finds nothing returns an element with NoRole, which is how absence is checked
    // in these tests.
    EXPECT_EQ(elementNamed(accessibleElements(root), QStringLiteral("A busy event ")).role, QAccessible::NoRole);
}

TEST_F(NotchAccessibilityTest, TheTasbihPhraseCountsWhenActivated)
{
    const MarkedAfternoon afternoon;
    AppModel& model = afternoon.model();
    // The session has to be in the model before the tasbih state is presented, as the counter
    // shows its phrase and count.
    model.setTasbih(TasbihSession::afterSalah());
    NotchRootView root(model);
    root.resize(480, 200);
    model.setPresentedState(NotchState::tasbih());
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));

    // Taken from the session instead of written out, so the lookup follows whichever phrase comes
    // first.
    const QString phrase = QString::fromStdString(model.tasbih()->currentPhrase().transliteration());
    const std::vector<AccessibleElement> elements = accessibleElements(root);
    const AccessibleElement counter = elementNamed(elements, phrase);
    EXPECT_EQ(counter.role, QAccessible::Button);
    EXPECT_EQ(counter.actions, QStringList{QStringLiteral("count")});
    EXPECT_EQ(elementNamed(elements, QStringLiteral("0 of 33")).role, QAccessible::StaticText);

    // Activating it counts a bead, as a click on the panel does.
    QAccessibleInterface* phraseElement = accessibleNamed(root, phrase);
    ASSERT_NE(phraseElement, nullptr);
    // This goes through the live interface; the elements collected above are copies that can be
    // read but not activated.
    phraseElement->actionInterface()->doAction(QStringLiteral("count"));
    EXPECT_EQ(model.tasbih()->totalCount(), 1);
    EXPECT_EQ(elementNamed(accessibleElements(root), QStringLiteral("1 of 33")).role, QAccessible::StaticText);
}

// One element a screen reader must list in a state: its role, the start of its name, its value
// and whether it is the selected one.
struct Listed {
    QAccessible::Role role;
    QString name;
    // A row that leaves the value out still demands an empty one, so an unexpected value fails the
    // walk. The selected flag works the same way.
    QString value = {};
    bool selected = false;
};

// A model in London on 4 May 2026 at the instant, started; the level display is on.
struct WalkScene {
    explicit WalkScene(Date at)
    {
        // Set before the model starts with these settings; the level display row depends on it.
        settings.showLevelHUD = true;
        harness = std::make_unique<ModelHarness>(at);
        startModel(*harness, settings);
        model().setGeometry({true, 180, 24, 76});
        day = scheduleOn(settings, at);
    }
    AppModel& model() const { return *harness->model; }
    Reminder reminder(ReminderKind kind, PrayerName prayer, Date prayerDate) const
    {
        // The reminder is dated 600 seconds ahead of the prayer, ten minutes, and its ID is built
        // from the day, prayer and kind.
        return {Reminder::makeID(day.day, prayer, kind), kind, prayer, prayerDate - 600, prayerDate, day.day};
    }

    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    std::unique_ptr<ModelHarness> harness;
    DaySchedule day{};
};

// Lists the elements one per line for failure messages, so that a missing name can be compared
// with what was really there.
std::string describeElements(const std::vector<AccessibleElement>& elements)
{
    std::ostringstream out;
    for (const AccessibleElement& element : elements) {
        out << "  role " << element.role << " \"" << element.name.toStdString() << "\" value \""
            << element.value.toStdString() << "\"" << (element.selected ? " selected" : "") << "\n";
    }
    return out.str();
}

// One row of the walk below. Its function may change the scene before it returns the state, so it
// runs once on a fresh scene.
struct StateWalk {
    const char* what;
    // Brings the model to the state to show (from an hour into Dhuhr) and names it.
    std::function<NotchState(WalkScene&)> state;
    std::vector<Listed> listed;
    // Names no element may start with in this state.
    std::vector<QString> absent = {};
};

TEST_F(NotchAccessibilityTest, EachStateOfTheNotchAsAScreenReaderListsIt)
{
    using enum QAccessible::Role;
    const StateWalk walks[] = {
        {"resting: the running prayer", [](WalkScene&) { return NotchState::collapsed(); },
            {{Button, QStringLiteral("Dhuhr time ends in ")}}},
        {"resting: the running prayer marked",
            [](WalkScene& scene) {
                scene.model().setMark(PrayerAnswer::prayed, PrayerName::dhuhr, scene.day.day);
                return NotchState::collapsed();
            },
            {{Button, QStringLiteral("Dhuhr time ends in "), QStringLiteral("Prayed")}}},
        {"resting: the level display",
            [](WalkScene& scene) {
                // 0.45F is slightly below 0.45, about 0.44999999, so the percentage must be
                // rounded, not cut off, to read 45%. While the level shows, the ears' own text has
                // to be gone.
                scene.harness->volumeMonitor.report(0.45F, false);
                return NotchState::collapsed();
            },
            {{ProgressBar, QStringLiteral("Volume"), QStringLiteral("45%")}}, {QStringLiteral("Dhuhr time ends in ")}},
        {"peek card", [](WalkScene&) { return NotchState::peek(); },
            {{StaticText, QStringLiteral("Dhuhr time ends in ")}, {Button, QStringLiteral("Prayed")}}},
        {"expanded panel", [](WalkScene&) { return NotchState::expanded(); },
            {{Button, QStringLiteral("Today"), {}, true}, {Button, QStringLiteral("Tasbih")},
                {Button, QStringLiteral("Adhkar")}, {Button, QStringLiteral("Open app")},
                {Button, QStringLiteral("Settings")}, {StaticText, QStringLiteral("Fajr, ")},
                {StaticText, QStringLiteral("Dhuhr, ")}, {StaticText, QStringLiteral("Isha, ")}}},
        {"alert",
            [](WalkScene& scene) {
                return NotchState::alert(scene.reminder(ReminderKind::prayerTime, PrayerName::asr, scene.day.asr));
            },
            {{StaticText, QStringLiteral("It's time for Asr")}, {Button, QStringLiteral("Later · 10 min")},
                {Button, QStringLiteral("Stop")}}},
        {"note",
            [](WalkScene& scene) {
                // The prayer time is put 600 seconds after the clock's present, which gives the
                // ten minutes in the text whatever the real Asr time is.
                return NotchState::preReminder(scene.reminder(
                    ReminderKind::preReminder, PrayerName::asr, scene.harness->clock.now() + 600));
            },
            {{StaticText, QStringLiteral("Asr in 10 minutes")}}, {QStringLiteral("Stop")}},
        {"prayer question",
            [](WalkScene& scene) { return NotchState::prayerQuestion(scene.day.event(PrayerName::fajr)); },
            {{StaticText, QStringLiteral("Did you pray Fajr?")}, {Button, QStringLiteral("Prayed")},
                {Button, QStringLiteral("Not prayed")}}},
        {"Friday note",
            [](WalkScene& scene) {
                // The scene's day is a Monday: the state is presented directly, so the note shows
                // without the model judging the weekday. Fajr gives the morning note.
                return NotchState::friday(scene.reminder(ReminderKind::friday, PrayerName::fajr, scene.day.dhuhr));
            },
            {{StaticText, QStringLiteral("Today is Jumu'ah")}}},
        {"tasbih counter",
            [](WalkScene& scene) {
                scene.model().setTasbih(TasbihSession::afterSalah());
                return NotchState::tasbih();
            },
            {{Button, QStringLiteral("SubhanAllah")}, {StaticText, QStringLiteral("0 of 33")},
                {StaticText, QStringLiteral("Click anywhere or press Ctrl+Alt+T")}, {Button, QStringLiteral("Show prayer times")},
                {Button, QStringLiteral("Reset")}, {Button, QStringLiteral("Close")}},
            {QStringLiteral("Again"), QStringLiteral("Tasbih complete")}},
        {"tasbih finished",
            [](WalkScene& scene) {
                // 100 beads complete the after-salah session, so the view offers Again and no
                // longer Reset or a count.
                scene.model().setTasbih(notchFixtures::counted(TasbihSession::afterSalah(), 100));
                return NotchState::tasbih();
            },
            {{StaticText, QStringLiteral("Tasbih complete")}, {StaticText, QStringLiteral("100 dhikr")},
                {Button, QStringLiteral("Again")}, {Button, QStringLiteral("Close")}},
            {QStringLiteral("Reset"), QStringLiteral("0 of 33")}},
    };
    for (const StateWalk& walk : walks) {
        SCOPED_TRACE(walk.what);
        // Built anew for each row, so that a mark, a volume report or a tasbih from one row cannot
        // leak into the next.
        WalkScene scene(utc(2026, 5, 4, 14, 0));
        // Runs before the root view exists, so the view is built on a model that already carries
        // the row's changes.
        const NotchState state = walk.state(scene);
        NotchRootView root(scene.model());
        root.resize(480, 240);
        scene.model().setPresentedState(state);
        root.show();
        // A failure here leaves the whole test, so the rows after it are not walked.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        // Pins the animations at a fixed point, so the elements listed do not depend on how far a
        // transition has run.
        root.holdAnimationsAt(10);
        const std::vector<AccessibleElement> elements = accessibleElements(root);
        for (const Listed& listed : walk.listed) {
            // The resting ears may read as a card does (the peek card names the same prayer).
            const AccessibleElement found = elementNamed(elementsWithRole(elements, listed.role), listed.name);
            EXPECT_EQ(found.role, listed.role) << listed.name.toStdString() << "\n" << describeElements(elements);
            EXPECT_EQ(found.value, listed.value) << listed.name.toStdString();
            EXPECT_EQ(found.selected, listed.selected) << listed.name.toStdString();
        }
        for (const QString& name : walk.absent) {
            // Searched without a role filter: an element of whatever role fails the row if its
            // name starts this way.
            EXPECT_EQ(elementNamed(elements, name).role, NoRole) << name.toStdString() << "\n" << describeElements(elements);
        }
    }
}

} // namespace
