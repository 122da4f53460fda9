#include <gtest/gtest.h>

#include <limits>

#include <QSignalSpy>

#include "Timers/Clock.h"
#include "Timers/TimerFdTimer.h"
#include "TestSupport/LogCapture.h"

using namespace kestrivalon;

namespace {

const SystemClock systemClock;

} // namespace

TEST(TimerFdTimerTest, FiresOnceWhenTheWallClockReachesItsInstantNeverBefore)
{
    TimerFdTimer timer;
    QSignalSpy fired(&timer, &WallClockTimer::fired);
    const Date fireDate = systemClock.now() + 0.15;
    timer.arm(fireDate, 0.5);
    EXPECT_EQ(timer.fireDate(), fireDate);

    ASSERT_TRUE(fired.wait(5000));
    EXPECT_GE(systemClock.now(), fireDate);
    EXPECT_EQ(timer.fireDate(), std::nullopt);
    EXPECT_FALSE(fired.wait(300)) << "one shot";
    EXPECT_EQ(fired.count(), 1);
}

TEST(TimerFdTimerTest, AnInstantAlreadyPassedFiresAtOnce)
{
    // As after a sleep that went past the instant.
    for (const Date past : {systemClock.now() - 3600, Date::fromUnixSeconds(0), Date::fromUnixSeconds(-5)}) {
        TimerFdTimer timer;
        QSignalSpy fired(&timer, &WallClockTimer::fired);
        timer.arm(past, 0.5);
        EXPECT_TRUE(fired.wait(2000)) << past.unixSeconds();
    }
}

TEST(TimerFdTimerTest, ArmingAgainReplacesTheInstantAndCancelStopsIt)
{
    TimerFdTimer timer;
    QSignalSpy fired(&timer, &WallClockTimer::fired);
    timer.arm(systemClock.now() + 3600, 0.5);
    const Date sooner = systemClock.now() + 0.1;
    timer.arm(sooner, 0.5);
    ASSERT_TRUE(fired.wait(5000));
    EXPECT_GE(systemClock.now(), sooner);

    timer.arm(systemClock.now() + 0.1, 0.5);
    timer.cancel();
    EXPECT_EQ(timer.fireDate(), std::nullopt);
    EXPECT_FALSE(fired.wait(400));
    EXPECT_EQ(fired.count(), 1);
}

TEST(TimerFdTimerTest, AnInstantThatIsNoNumberIsRefused)
{
    LogCapture log;
    TimerFdTimer timer;
    QSignalSpy fired(&timer, &WallClockTimer::fired);
    timer.arm(Date(std::numeric_limits<double>::quiet_NaN()), 0.5);
    EXPECT_EQ(timer.fireDate(), std::nullopt);
    EXPECT_FALSE(fired.wait(200));
    EXPECT_EQ(log.lines().size(), 1);
}
