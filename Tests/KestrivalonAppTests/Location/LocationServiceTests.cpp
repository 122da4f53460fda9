#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "Location/Gazetteer.h"
#include "Location/LocationService.h"
#include "TestSupport/FakePositionSource.h"
#include "TestSupport/FixturePlaceIndexSource.h"
#include "TestSupport/LocationPrinters.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;
using namespace std::chrono_literals;
using Authorization = PositionSource::Authorization;

namespace {

// A service over a fake position source and the fixture gazetteer, with the answers it gave.
struct ServiceHarness {
    explicit ServiceHarness(Authorization authorization = Authorization::authorized,
        std::shared_ptr<const PlaceIndexSource> cities = std::make_shared<FixturePlaceIndexSource>(),
        std::chrono::milliseconds timeout = LocationService::requestTimeout)
        : gazetteer(std::move(cities))
        , source(new FakePositionSource(authorization))
        , service(source, gazetteer, nullptr, timeout)
    {
    }

    void loadGazetteer()
    {
        QSignalSpy loaded(&gazetteer, &Gazetteer::loaded);
        gazetteer.load();
        ASSERT_TRUE(loaded.wait(10000));
    }

    void request()
    {
        service.requestCurrentLocation(&receiver, [this](const LocationResult& result) { answers.push_back(result); });
    }

    bool waitForAnswer(int milliseconds = 10000)
    {
        return QTest::qWaitFor([this] { return !answers.empty(); }, milliseconds);
    }

    Gazetteer gazetteer;
    FakePositionSource* source;
    LocationService service;
    QObject receiver;
    std::vector<LocationResult> answers;
};

const LocationResult denied = std::unexpected(LocationServiceError::denied());
const LocationResult busy = std::unexpected(LocationServiceError::busy());
const LocationResult timedOut = std::unexpected(LocationServiceError::timedOut());

// Bonn, 25 km from Cologne.
constexpr double bonnLatitude = 50.7374;
constexpr double bonnLongitude = 7.0982;

} // namespace

TEST(LocationServiceTest, DeniedAccessIsAnsweredBeforeTheCallReturns)
{
    ServiceHarness harness(Authorization::denied);
    harness.request();
    ASSERT_EQ(harness.answers.size(), 1u);
    EXPECT_EQ(harness.answers.front(), denied);
    EXPECT_EQ(harness.service.state(), LocationService::State::idle);
    EXPECT_EQ(harness.source->positionRequests, 0);
    EXPECT_EQ(harness.answers.front().error().description(),
        "Location access is off. Turn on location services in your desktop's privacy settings, or enter your city "
        "manually.");
}

TEST(LocationServiceTest, APromptAnsweredYesLeadsToANamedPosition)
{
    ServiceHarness harness(Authorization::notDetermined);
    harness.loadGazetteer();
    harness.request();
    EXPECT_EQ(harness.source->authorizationRequests, 1);
    EXPECT_EQ(harness.service.state(), LocationService::State::waiting);

    harness.source->answerPrompt(Authorization::authorized);
    EXPECT_EQ(harness.source->positionRequests, 1);
    harness.source->deliver(bonnLatitude, bonnLongitude);

    ASSERT_EQ(harness.answers.size(), 1u);
    // Named by the nearest city, with the coordinate that was found, not the city's.
    EXPECT_EQ(harness.answers.front(),
        LocationResult(Location("Cologne, Germany", bonnLatitude, bonnLongitude, "Europe/Berlin", "DE")));
    EXPECT_EQ(harness.service.state(), LocationService::State::idle);
}

TEST(LocationServiceTest, APromptAnsweredNoIsADenial)
{
    ServiceHarness harness(Authorization::notDetermined);
    harness.request();
    harness.source->answerPrompt(Authorization::denied);
    ASSERT_EQ(harness.answers.size(), 1u);
    EXPECT_EQ(harness.answers.front(), denied);
    EXPECT_EQ(harness.source->positionRequests, 0);
}

TEST(LocationServiceTest, ErrorsOfTheSourceEndTheRequest)
{
    ServiceHarness harness;
    harness.request();
    harness.source->fail(false, QStringLiteral("no fix"));
    ASSERT_EQ(harness.answers.size(), 1u);
    EXPECT_EQ(harness.answers.front(), LocationResult(std::unexpected(LocationServiceError::failed("no fix"))));
    EXPECT_EQ(harness.answers.front().error().description(),
        "Could not get your location (no fix). Enter your city or coordinates manually.");

    harness.request();
    harness.source->fail(true, QString());
    ASSERT_EQ(harness.answers.size(), 2u);
    EXPECT_EQ(harness.answers.back(), denied);
}

TEST(LocationServiceTest, AnUnansweredPromptTimesOutAndALateAnswerIsIgnored)
{
    EXPECT_EQ(LocationService::requestTimeout, 20s);
    ServiceHarness harness(Authorization::notDetermined, std::make_shared<FixturePlaceIndexSource>(), 200ms);
    harness.request();
    ASSERT_TRUE(harness.waitForAnswer());
    EXPECT_EQ(harness.answers, (std::vector<LocationResult>{timedOut}));
    EXPECT_EQ(harness.source->stops, 1);
    EXPECT_EQ(harness.answers.front().error().description(),
        "Could not get your location. Enter your city or coordinates manually.");

    // The prompt answered after the limit, and a position after that, do nothing.
    harness.source->answerPrompt(Authorization::authorized);
    harness.source->deliver(bonnLatitude, bonnLongitude);
    harness.source->fail(false, QStringLiteral("late"));
    QTest::qWait(50);
    EXPECT_EQ(harness.answers.size(), 1u);
    EXPECT_EQ(harness.source->positionRequests, 0);
    EXPECT_EQ(harness.service.state(), LocationService::State::idle);
}

TEST(LocationServiceTest, TheLimitCountsFromTheRequestNotFromThePromptsAnswer)
{
    ServiceHarness harness(Authorization::notDetermined, std::make_shared<FixturePlaceIndexSource>(), 1000ms);
    QElapsedTimer clock;
    clock.start();
    harness.request();
    QTest::qWait(600);
    harness.source->answerPrompt(Authorization::authorized);
    ASSERT_TRUE(harness.waitForAnswer());
    EXPECT_EQ(harness.answers, (std::vector<LocationResult>{timedOut}));
    // Restarted at the answer, it would have ended 1600 ms after the request.
    EXPECT_LT(clock.elapsed(), 1500);
}

TEST(LocationServiceTest, RequestsWhileWaitingOrNamingAreBusyAndTheFirstEndsNormally)
{
    auto cities = std::make_shared<GatedPlaceIndexSource>();
    ServiceHarness harness(Authorization::authorized, cities, 300ms);
    std::vector<LocationResult> second;
    const auto askAgain = [&] {
        harness.service.requestCurrentLocation(
            &harness.receiver, [&](const LocationResult& result) { second.push_back(result); });
    };

    harness.request();
    askAgain();
    EXPECT_EQ(second, (std::vector<LocationResult>{busy}));
    EXPECT_EQ(harness.answers.size(), 0u);

    // Naming waits for the gazetteer, which the gate holds; the time limit no longer applies.
    harness.source->deliver(bonnLatitude, bonnLongitude);
    EXPECT_EQ(harness.service.state(), LocationService::State::naming);
    askAgain();
    EXPECT_EQ(second, (std::vector<LocationResult>{busy, busy}));
    harness.source->deliver(0.0, 0.0);
    harness.source->fail(false, QStringLiteral("ignored"));
    QTest::qWait(500);
    EXPECT_EQ(harness.answers.size(), 0u);
    EXPECT_EQ(harness.service.state(), LocationService::State::naming);

    cities->open();
    ASSERT_TRUE(harness.waitForAnswer());
    EXPECT_EQ(harness.answers,
        (std::vector<LocationResult>{Location("Cologne, Germany", bonnLatitude, bonnLongitude, "Europe/Berlin", "DE")}));
    EXPECT_EQ(second.size(), 2u);
}

TEST(LocationServiceTest, APositionThatCannotBeNamedKeepsItsCoordinatesAsTheName)
{
    const auto systemZone = TimeZone::current().identifier();
    {
        ServiceHarness harness(Authorization::authorized, std::make_shared<FailingPlaceIndexSource>());
        harness.request();
        harness.source->deliver(50.93999, -6.96);
        ASSERT_TRUE(harness.waitForAnswer());
        EXPECT_EQ(harness.answers, (std::vector<LocationResult>{Location("50.9400, -6.9600", 50.93999, -6.96, systemZone)}));
    }
    {
        // Farther than 150 km from every city.
        ServiceHarness harness;
        harness.loadGazetteer();
        harness.request();
        harness.source->deliver(40.0, -40.0);
        EXPECT_EQ(harness.answers, (std::vector<LocationResult>{Location("40.0000, -40.0000", 40.0, -40.0, systemZone)}));
    }
}

TEST(LocationServiceTest, AnswersForAReceiverThatIsGoneAreDropped)
{
    ServiceHarness harness(Authorization::notDetermined);
    bool called = false;
    {
        QObject shortLived;
        harness.service.requestCurrentLocation(&shortLived, [&](const LocationResult&) { called = true; });
    }
    harness.source->answerPrompt(Authorization::denied);
    EXPECT_FALSE(called);
    EXPECT_EQ(harness.service.state(), LocationService::State::idle);
    harness.request();
    EXPECT_EQ(harness.answers.size(), 1u);
}

TEST(LocationServiceTest, TypedTextIsFoundInTheGazetteer)
{
    ServiceHarness harness;
    std::vector<LocationResult> answers;
    const auto search = [&](const QString& text) {
        harness.service.searchCity(text, &harness.receiver, [&](const LocationResult& result) { answers.push_back(result); });
    };
    const LocationResult notFound = std::unexpected(LocationServiceError::notFound());

    // Blank text is answered at once, without the gazetteer.
    search(QStringLiteral(" \n\t"));
    EXPECT_EQ(answers, (std::vector<LocationResult>{notFound}));
    EXPECT_EQ(harness.gazetteer.state(), Gazetteer::State::notLoaded);

    search(QStringLiteral("  köln "));
    search(QStringLiteral("xyzzy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 3; }, 10000));
    EXPECT_EQ(answers[1], LocationResult(Location("Cologne, Germany", 50.93333, 6.95, "Europe/Berlin", "DE")));
    EXPECT_EQ(answers[2], notFound);
    EXPECT_EQ(notFound.error().description(), "No place found. Check the spelling or enter the coordinates manually.");

    ServiceHarness broken(Authorization::authorized, std::make_shared<FailingPlaceIndexSource>());
    broken.service.searchCity(QStringLiteral("köln"), &broken.receiver,
        [&](const LocationResult& result) { answers.push_back(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 4; }, 10000));
    EXPECT_EQ(answers[3], LocationResult(std::unexpected(LocationServiceError::failed("no list of places"))));
}

TEST(LocationServiceTest, MakesLocationsFromFoundPlaces)
{
    const auto systemZone = TimeZone::current().identifier();
    struct Case {
        FoundPlace place;
        Location expected;
    };
    const Case cases[] = {
        {{"Zurich, Switzerland", "Europe/Zurich", "ch", 47.36667, 8.55},
            Location("Zurich, Switzerland", 47.36667, 8.55, "Europe/Zurich", "CH")},
        {{std::nullopt, std::nullopt, std::nullopt, 21.42251, 39.82617},
            Location("21.4225, 39.8262", 21.42251, 39.82617, systemZone)},
        {{std::nullopt, "Australia/Sydney", " ", -33.86786, 151.20732},
            Location("-33.8679, 151.2073", -33.86786, 151.20732, "Australia/Sydney")},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(LocationService::makeLocation(testCase.place), testCase.expected) << testCase.expected.name;
    }

    EXPECT_EQ(LocationService::displayName({.name = "Zurich", .country = "Switzerland"}), "Zurich, Switzerland");
    EXPECT_EQ(LocationService::displayName({.country = "Singapore"}), "Singapore");
    EXPECT_EQ(LocationService::displayName({.name = "Singapore", .country = "Singapore"}), "Singapore, Singapore");
    EXPECT_EQ(LocationService::displayName({}), std::nullopt);
    // The display language's list separator, as the suggestion list shows the place.
    EXPECT_EQ(LocationService::displayName({.name = "اسطنبول", .country = "تركيا"}, QLocale(QLocale::Arabic)),
        "اسطنبول، تركيا");
    EXPECT_EQ(LocationService::displayName({.name = "Zürich", .country = "Schweiz"}, QLocale(QLocale::German)),
        "Zürich, Schweiz");
}
