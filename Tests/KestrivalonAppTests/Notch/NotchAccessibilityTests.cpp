// What a screen reader finds in the notch: the resting ears as one button, each prayer column of
// the expanded panel with its time and mark, the calendar warning with its text, and the tasbih
// phrase that counts when activated.

#include <gtest/gtest.h>

#include <QTest>

#include "Localization/DisplayTexts.h"
#include "Localization/Localization.h"
#include "Notch/AccessibleSpot.h"
#include "Notch/ExpandedPanel.h"
#include "Notch/NotchRootView.h"
#include "Notch/PeekCard.h"
#include "PrayerFixtures.h"
#include "TestSupport/AccessibleWalk.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelScenario.h"

using namespace kestrivalon;
using fixtures::utc;

namespace {

// London, ten minutes into Asr, with Fajr, Dhuhr and Asr marked and a busy hour over Maghrib.
struct MarkedAfternoon {
    MarkedAfternoon()
    {
        day = scheduleOn(settings, utc(2026, 5, 4, 12));
        harness = std::make_unique<ModelHarness>(day.asr + 600);
        harness->calendarCheck.events
            = {BusyInterval{.start = day.maghrib - 1800, .end = day.maghrib + 1800, .title = std::nullopt}};
        AppModel& model = startModel(*harness, settings);
        model.enableCalendarWarnings([](bool) {});
        QCoreApplication::processEvents();
        for (const PrayerName prayer : {PrayerName::fajr, PrayerName::dhuhr, PrayerName::asr}) {
            model.setMark(PrayerAnswer::prayed, prayer, day.day);
        }
        model.setGeometry({true, 200, 33, 76});
    }
    AppModel& model() const { return *harness->model; }

    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    DaySchedule day{};
    std::unique_ptr<ModelHarness> harness;
};

class NotchAccessibilityTest : public testing::Test {
protected:
    NotchAccessibilityTest() { Localization::install(); }

    LocalizationScope scope{storedLanguage("en")};
};


TEST_F(NotchAccessibilityTest, TheExpandedNotchListsTheEarsTabsWarningAndEachPrayer)
{
    const MarkedAfternoon afternoon;
    AppModel& model = afternoon.model();
    ASSERT_TRUE(model.calendarOverlap());
    NotchRootView root(model);
    root.resize(480, 200);
    model.setPresentedState(NotchState::expanded());
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));

    const std::vector<AccessibleElement> elements = accessibleElements(root);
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
    EXPECT_TRUE(warning.name.contains(QStringLiteral("Maghrib"))) << warning.name.toStdString();
    EXPECT_EQ(warning.toolTip, warning.name);

    // One element per prayer: its name and time, "Prayed" once marked.
    struct Column {
        PrayerName prayer;
        Date time;
        const char* value;
    };
    const DaySchedule& day = afternoon.day;
    const Column columns[] = {{PrayerName::fajr, day.fajr, "Prayed"}, {PrayerName::dhuhr, day.dhuhr, "Prayed"},
        {PrayerName::asr, day.asr, "Prayed"}, {PrayerName::maghrib, day.maghrib, ""}, {PrayerName::isha, day.isha, ""}};
    const auto texts = elementsWithRole(elements, QAccessible::StaticText);
    for (const Column& column : columns) {
        const QString name = localizedName(column.prayer) + QStringLiteral(", ") + model.timeText(column.time);
        const AccessibleElement found = elementNamed(texts, name);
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
    const auto& card = static_cast<PeekCard&>(peek->card());
    const AccessibleElement badge = elementNamed(accessibleElements(root), QStringLiteral("A busy event "));
    EXPECT_EQ(badge.role, QAccessible::StaticText);
    EXPECT_EQ(badge.toolTip, badge.name);
    // Beside the title, on the card's top line.
    EXPECT_TRUE(QRect(QPoint(), card.size()).contains(card.warningBadge()->geometry()));
    EXPECT_LT(card.warningBadge()->geometry().top(), 20);

    // Without the overlap the badge goes.
    afternoon.harness->calendarCheck.changeEvents({});
    EXPECT_FALSE(card.warningBadge()->isVisibleTo(&card));
    EXPECT_EQ(elementNamed(accessibleElements(root), QStringLiteral("A busy event ")).role, QAccessible::NoRole);
}

TEST_F(NotchAccessibilityTest, TheTasbihPhraseCountsWhenActivated)
{
    const MarkedAfternoon afternoon;
    AppModel& model = afternoon.model();
    model.setTasbih(TasbihSession::afterSalah());
    NotchRootView root(model);
    root.resize(480, 200);
    model.setPresentedState(NotchState::tasbih());
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));

    const QString phrase = QString::fromStdString(model.tasbih()->currentPhrase().transliteration());
    const std::vector<AccessibleElement> elements = accessibleElements(root);
    const AccessibleElement counter = elementNamed(elements, phrase);
    EXPECT_EQ(counter.role, QAccessible::Button);
    EXPECT_EQ(counter.actions, QStringList{QStringLiteral("count")});
    EXPECT_EQ(elementNamed(elements, QStringLiteral("0 of 33")).role, QAccessible::StaticText);

    // Activating it counts a bead, as a click on the panel does.
    QAccessibleInterface* phraseElement = accessibleNamed(root, phrase);
    ASSERT_NE(phraseElement, nullptr);
    phraseElement->actionInterface()->doAction(QStringLiteral("count"));
    EXPECT_EQ(model.tasbih()->totalCount(), 1);
    EXPECT_EQ(elementNamed(accessibleElements(root), QStringLiteral("1 of 33")).role, QAccessible::StaticText);
}

} // namespace
