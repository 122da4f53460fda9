#include <gtest/gtest.h>

#include "Model/NotchGeometry.h"
#include "Model/NotchState.h"
#include "CorePrinters.h"

using namespace kestrivalon;

namespace {

Reminder reminder(std::string id, PrayerName prayer = PrayerName::asr)
{
    return Reminder{std::move(id), ReminderKind::prayerTime, prayer, Date(1000), Date(1000), LocalDay(2026, 5, 4)};
}

} // namespace

TEST(NotchStateTest, EachStateMapsToThePhaseOfItsNameThoughTheOrdersDiffer)
{
    const std::pair<NotchState, NotchPhase> cases[] = {
        {NotchState::alert(reminder("a")), NotchPhase::alert},
        {NotchState::preReminder(reminder("a")), NotchPhase::preReminder},
        {NotchState::prayerQuestion(PrayerEvent{}), NotchPhase::prayerQuestion},
        {NotchState::friday(reminder("a")), NotchPhase::friday},
        {NotchState::collapsed(), NotchPhase::collapsed},
        {NotchState::peek(), NotchPhase::peek},
        {NotchState::expanded(), NotchPhase::expanded},
        {NotchState::tasbih(), NotchPhase::tasbih},
    };
    for (const auto& [state, phase] : cases) {
        EXPECT_EQ(rawValue(state.phase()), rawValue(phase));
    }
    EXPECT_EQ(allCases<NotchPhase>().front(), NotchPhase::collapsed);
    EXPECT_EQ(allCases<NotchPhase>().back(), NotchPhase::friday);
}

TEST(NotchStateTest, StatesAreEqualOnlyWithTheSameCaseAndEqualPayloads)
{
    const Reminder first = reminder("2026-05-04.asr.prayerTime");
    Reminder later = first;
    later.fireDate = Date(1060);
    const PrayerEvent monday{PrayerName::asr, Date(1000), LocalDay(2026, 5, 4)};
    const PrayerEvent tuesday{PrayerName::asr, Date(87400), LocalDay(2026, 5, 5)};

    EXPECT_EQ(NotchState(), NotchState::collapsed());
    EXPECT_EQ(NotchState::alert(first), NotchState::alert(first));
    EXPECT_NE(NotchState::alert(first), NotchState::alert(later)) << "every field of the reminder counts";
    EXPECT_NE(NotchState::alert(first), NotchState::alert(reminder("2026-05-04.asr.other")));
    EXPECT_NE(NotchState::alert(first), NotchState::preReminder(first));
    EXPECT_NE(NotchState::prayerQuestion(monday), NotchState::prayerQuestion(tuesday));
    EXPECT_NE(NotchState::peek(), NotchState::expanded());

    EXPECT_EQ(NotchState::friday(first).reminder(), first);
    EXPECT_EQ(NotchState::prayerQuestion(monday).event(), monday);
    EXPECT_EQ(NotchState::tasbih().reminder(), std::nullopt);
    EXPECT_EQ(NotchState::alert(first).event(), std::nullopt);
}

TEST(NotchGeometryTest, BeforeTheFirstLayoutThereIsNoHousingAndStandardEars)
{
    EXPECT_EQ(NotchGeometry(), (NotchGeometry{false, 0, 0, 76}));
}
