#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>

#include "Support/Date.h"
#include "System/EdsCalendarCheck.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/PrivateSessionBus.h"
#include "TestSupport/QtPrinters.h"
#include "WaitFor.h"

using namespace kestrivalon;
using kestrivalon::testing::PrivateSessionBus;
using kestrivalon::testing::waitFor;

namespace {

// 2030-03-04 00:00 UTC.
const Date day = Date::fromUnixSeconds(1'898'812'800);

Date at(double hours)
{
    return day + hours * 3600;
}

QByteArray event(const char* uid, const char* times, const char* extra)
{
    return QByteArrayLiteral("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTAMP:20300101T000000Z\r\n" + times + "\r\n" + extra
        + "END:VEVENT\r\n";
}

QByteArray calendar(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestrivalon tests//EN\r\n" + events + "END:VCALENDAR\r\n";
}

const QByteArray dayOfEvents = calendar(
    event("busy", "DTSTART:20300304T100000Z\r\nDTEND:20300304T110000Z", "SUMMARY:Team meeting\r\n")
    + event("all-day", "DTSTART;VALUE=DATE:20300304\r\nDTEND;VALUE=DATE:20300305", "SUMMARY:Conference\r\n")
    + event("free", "DTSTART:20300304T120000Z\r\nDTEND:20300304T130000Z", "SUMMARY:Lunch\r\nTRANSP:TRANSPARENT\r\n")
    + event("cancelled", "DTSTART:20300304T130000Z\r\nDTEND:20300304T140000Z",
        "SUMMARY:Called off\r\nSTATUS:CANCELLED\r\n")
    + event("tentative", "DTSTART:20300304T140000Z\r\nDTEND:20300304T150000Z", "SUMMARY:Maybe\r\nSTATUS:TENTATIVE\r\n")
    + event("tentative-invitation", "DTSTART:20300304T143000Z\r\nDTEND:20300304T150000Z",
        "SUMMARY:Invitation\r\nX-MICROSOFT-CDO-BUSYSTATUS:TENTATIVE\r\n")
    + event("out-of-office", "DTSTART:20300304T150000Z\r\nDTEND:20300304T160000Z", "X-MICROSOFT-CDO-BUSYSTATUS:OOF\r\n")
    + event("daily", "DTSTART:20300303T080000Z\r\nDTEND:20300303T083000Z",
        "SUMMARY:Stand-up\r\nRRULE:FREQ=DAILY;COUNT=3\r\n")
    + event("next-week", "DTSTART:20300311T100000Z\r\nDTEND:20300311T110000Z", "SUMMARY:Later\r\n"));

// Adds an event to the calendar as another program would, through libecal.
void addEvent(const char* calendarUid, const QByteArray& vevent)
{
    GError* error = nullptr;
    ESourceRegistry* registry = e_source_registry_new_sync(nullptr, &error);
    ASSERT_NE(registry, nullptr) << (error != nullptr ? error->message : "");
    ESource* source = e_source_registry_ref_source(registry, calendarUid);
    ASSERT_NE(source, nullptr);
    EClient* client = e_cal_client_connect_sync(source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, 1, nullptr, &error);
    ASSERT_NE(client, nullptr) << (error != nullptr ? error->message : "");
    ICalComponent* component = i_cal_component_new_from_string(vevent.constData());
    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(e_cal_client_create_object_sync(
        E_CAL_CLIENT(client), component, E_CAL_OPERATION_FLAG_NONE, nullptr, nullptr, &error))
        << (error != nullptr ? error->message : "");
    g_clear_error(&error);
    g_object_unref(component);
    g_object_unref(client);
    g_object_unref(source);
    g_object_unref(registry);
}

bool askAccess(CalendarCheck& check)
{
    std::optional<bool> answer;
    check.requestAccess([&answer](bool granted) { answer = granted; });
    EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
    return answer.value_or(false);
}

} // namespace

TEST(EdsCalendarCheck, GivesTheBusyEventsOfARangeAndAnnouncesChanges)
{
    PrivateSessionBus bus(true);
    ASSERT_TRUE(bus.isRunning()) << bus.failure();
    bus.addCalendar(QStringLiteral("work"), dayOfEvents);

    EdsCalendarCheck check;
    EXPECT_TRUE(check.isAvailable());
    ASSERT_TRUE(askAccess(check));
    check.startObserving();
    QSignalSpy changed(&check, &CalendarCheck::changed);
    EXPECT_TRUE(check.busyIntervals(at(9), at(9)).empty());
    check.busyIntervals(at(0), at(24));
    ASSERT_TRUE(waitFor([&] { return !changed.isEmpty(); }));

    const std::vector<BusyInterval> expected{
        {at(8), at(8.5), "Stand-up"},
        {at(10), at(11), "Team meeting"},
        {at(15), at(16), std::nullopt},
    };
    EXPECT_EQ(check.busyIntervals(at(0), at(24)), expected);
    // Only the events that overlap the range; one that ends at its start does not.
    EXPECT_EQ(check.busyIntervals(at(11), at(15.5)), std::vector<BusyInterval>{expected[2]});

    changed.clear();
    addEvent("work", event("added", "DTSTART:20300304T170000Z\r\nDTEND:20300304T173000Z", "SUMMARY:Added later\r\n"));
    ASSERT_TRUE(waitFor([&] { return !changed.isEmpty(); }));
    const auto afterChange = check.busyIntervals(at(0), at(24));
    ASSERT_EQ(afterChange.size(), 4U);
    EXPECT_EQ(afterChange.back(), (BusyInterval{at(17), at(17.5), "Added later"}));
}

TEST(EdsCalendarCheck, WithoutEvolutionDataServerAnswersNoAccessAtOnce)
{
    PrivateSessionBus bus(false);
    ASSERT_TRUE(bus.isRunning()) << bus.failure();
    EdsCalendarCheck check;

    QElapsedTimer timer;
    timer.start();
    std::optional<bool> answer;
    check.requestAccess([&answer](bool granted) { answer = granted; });
    check.startObserving();
    EXPECT_TRUE(check.busyIntervals(at(0), at(24)).empty());
    EXPECT_LT(timer.elapsed(), 100);
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }, std::chrono::seconds(3)));
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(check.busyIntervals(at(0), at(24)).empty());
}

TEST(EdsCalendarCheck, IsUnavailableWhenNotInstalledAndNeverAsks)
{
    PrivateSessionBus bus(false);
    ASSERT_TRUE(bus.isRunning()) << bus.failure();
    QTemporaryDir noData;
    // The data folders are the process's: the later tests find the service again.
    struct DataFoldersRestored {
        std::optional<QByteArray> before = qEnvironmentVariableIsSet("XDG_DATA_DIRS")
            ? std::optional(qgetenv("XDG_DATA_DIRS"))
            : std::nullopt;
        ~DataFoldersRestored()
        {
            if (before) {
                qputenv("XDG_DATA_DIRS", *before);
            } else {
                qunsetenv("XDG_DATA_DIRS");
            }
        }
    } restored;
    qputenv("XDG_DATA_DIRS", noData.path().toUtf8());
    EdsCalendarCheck check;
    EXPECT_FALSE(check.isAvailable());
    std::optional<bool> answer;
    check.requestAccess([&answer](bool granted) { answer = granted; });
    EXPECT_FALSE(answer.has_value());
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }, std::chrono::milliseconds(500)));
    EXPECT_EQ(answer, false);
}

// With the service installed but the calendar module (or a library it needs) missing, the check
// is unavailable, as without the service, and says why once.
TEST(EdsCalendarCheck, IsUnavailableWithoutItsModuleAndSaysWhy)
{
    PrivateSessionBus bus(true);
    ASSERT_TRUE(bus.isRunning()) << bus.failure();
    QTemporaryDir noModules;
    LogCapture log;
    EdsCalendarCheck check(std::filesystem::path(noModules.path().toStdString()) / "calendar.so");
    EXPECT_FALSE(check.isAvailable());
    std::optional<bool> answer;
    check.requestAccess([&answer](bool granted) { answer = granted; });
    check.startObserving();
    EXPECT_TRUE(check.busyIntervals(at(0), at(24)).empty());
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }, std::chrono::milliseconds(500)));
    EXPECT_EQ(answer, false);
    ASSERT_EQ(log.lines().size(), 1) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(log.lines().front().startsWith(
        QStringLiteral("kestrivalon.calendar: The calendars cannot be read: the calendar module cannot be loaded (")));
}
