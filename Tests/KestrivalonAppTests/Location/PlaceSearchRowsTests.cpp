#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include "Location/Gazetteer.h"
#include "Location/LocationService.h"
#include "Location/PlaceCompleter.h"
#include "Location/PlaceSearchRows.h"
#include "Location/SuggestionRow.h"
#include "TestSupport/FakePositionSource.h"
#include "TestSupport/FixturePlaceIndexSource.h"
#include "TestSupport/LocationPrinters.h"
#include "TestSupport/QtPrinters.h"
#include "Views/SystemSearchField.h"

using namespace kestrivalon;

namespace {

struct SearchRowsHarness {
    explicit SearchRowsHarness(
        std::shared_ptr<const PlaceIndexSource> cities = std::make_shared<FixturePlaceIndexSource>())
        : gazetteer(std::move(cities))
        , service(new FakePositionSource, gazetteer)
        , rows(new PlaceSearchRows(service))
    {
        QObject::connect(rows, &PlaceSearchRows::resultReady, rows,
            [this](const LocationResult& result) { results.push_back(result); });
    }

    ~SearchRowsHarness() { delete rows; }

    void loadGazetteer()
    {
        QSignalSpy loaded(&gazetteer, &Gazetteer::loaded);
        gazetteer.load();
        ASSERT_TRUE(loaded.wait(10000));
    }

    void type(const QString& text) { QTest::keyClicks(&rows->searchField(), text); }
    void pressReturn() { QTest::keyClick(&rows->searchField(), Qt::Key_Return); }

    Gazetteer gazetteer;
    LocationService service;
    PlaceSearchRows* rows;
    std::vector<LocationResult> results;
};

const Location makkah("Makkah al Mukarramah, Saudi Arabia", 21.42664, 39.82563, "Asia/Riyadh", "SA");

} // namespace

TEST(PlaceSearchRowsTest, TypingShowsUpToFourSuggestionsTheFirstMarkedForReturn)
{
    SearchRowsHarness harness;
    harness.loadGazetteer();
    harness.rows->setAccentColor(Qt::red);
    harness.type(QStringLiteral("m"));
    const auto& rows = harness.rows->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->text(), "Makkah al Mukarramah");
    EXPECT_EQ(rows[0]->accessibleName(), "Makkah al Mukarramah, Mecca Region, Saudi Arabia");
    EXPECT_TRUE(rows[0]->isFirst());
    EXPECT_FALSE(rows[1]->isFirst());
    EXPECT_EQ(rows[0]->pinColor(), QColor(Qt::red));
    EXPECT_NE(rows[1]->pinColor(), QColor(Qt::red));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(rows[1], &enter);
    EXPECT_EQ(rows[1]->pinColor(), QColor(Qt::red));
    EXPECT_EQ(harness.rows->searchField().placeholderText(), "Search for your city or town");
    EXPECT_EQ(harness.rows->searchField().accessibleName(), "City");
}

TEST(PlaceSearchRowsTest, TheFieldStartsReadingThePlacesBeforeTheFirstLetter)
{
    SearchRowsHarness harness;
    EXPECT_NE(harness.gazetteer.state(), Gazetteer::State::notLoaded);
    QSignalSpy loaded(&harness.gazetteer, &Gazetteer::loaded);
    ASSERT_TRUE(loaded.wait(10000));
    // The first letter is answered at once from the index read meanwhile.
    harness.type(QStringLiteral("m"));
    EXPECT_EQ(harness.rows->rows().size(), 4u);
}

TEST(PlaceSearchRowsTest, ReturnTakesTheFirstSuggestionAndEmptiesTheField)
{
    SearchRowsHarness harness;
    harness.loadGazetteer();
    harness.type(QStringLiteral("mak"));
    harness.pressReturn();
    EXPECT_EQ(harness.results, (std::vector<LocationResult>{makkah}));
    EXPECT_TRUE(harness.rows->searchField().text().isEmpty());
    EXPECT_TRUE(harness.rows->rows().empty());
    EXPECT_TRUE(harness.rows->statusText().isEmpty());
    EXPECT_FALSE(harness.rows->isBusy());

    harness.type(QStringLiteral("paris"));
    harness.rows->rows().at(1)->click();
    ASSERT_EQ(harness.results.size(), 2u);
    EXPECT_EQ(harness.results.back()->name, "Paris, United States of America");
}

TEST(PlaceSearchRowsTest, ReturnOnABlankFieldCallsTheEmptySubmitAction)
{
    SearchRowsHarness harness;
    QSignalSpy empty(harness.rows, &PlaceSearchRows::emptySubmitted);
    harness.type(QStringLiteral("  "));
    harness.pressReturn();
    EXPECT_EQ(empty.count(), 1);
    EXPECT_TRUE(harness.results.empty());
}

TEST(PlaceSearchRowsTest, NoMatchShowsTheStatusLineAndReturnReportsNotFound)
{
    SearchRowsHarness harness;
    harness.loadGazetteer();
    harness.type(QStringLiteral("xyzzy"));
    EXPECT_TRUE(harness.rows->rows().empty());
    EXPECT_EQ(harness.rows->statusText(), "No town by that name yet. Keep typing, or press Return to search.");
    harness.pressReturn();
    EXPECT_EQ(harness.results, (std::vector<LocationResult>{std::unexpected(LocationServiceError::notFound())}));
    EXPECT_EQ(harness.rows->searchField().text(), "xyzzy");

    // Clearing the field removes the status line.
    QTest::keyClick(&harness.rows->searchField(), Qt::Key_Escape);
    EXPECT_TRUE(harness.rows->statusText().isEmpty());
}

TEST(PlaceSearchRowsTest, AnUnreadablePlaceListShowsThatSearchIsUnavailable)
{
    SearchRowsHarness harness(std::make_shared<FailingPlaceIndexSource>());
    harness.loadGazetteer();
    harness.type(QStringLiteral("mak"));
    EXPECT_EQ(harness.rows->statusText(), "Can't search right now. The list of places could not be read.");
}

TEST(PlaceSearchRowsTest, BlanksAtTheEndsKeepTheAnswerAndBusyRowsIgnoreInput)
{
    SearchRowsHarness harness;
    harness.loadGazetteer();
    harness.type(QStringLiteral("sao"));
    QSignalSpy changed(&harness.rows->completer(), &PlaceCompleter::changed);
    harness.type(QStringLiteral(" "));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(harness.rows->rows().size(), 2u);

    harness.rows->setBusy(true);
    EXPECT_FALSE(harness.rows->rows().front()->isEnabled());
    harness.pressReturn();
    harness.rows->choose(0);
    EXPECT_TRUE(harness.results.empty());
    // Typing still updates the suggestions.
    harness.type(QStringLiteral("p"));
    EXPECT_EQ(harness.rows->rows().size(), 1u);
    EXPECT_FALSE(harness.rows->rows().front()->isEnabled());
}

TEST(PlaceSearchRowsTest, AnswersArrivingAfterTheRowsAreClosedTouchNothing)
{
    auto cities = std::make_shared<GatedPlaceIndexSource>();
    SearchRowsHarness harness(cities);
    harness.type(QStringLiteral("xyzzy"));
    // No suggestions yet, so Return searches the text; both wait for the gazetteer.
    harness.pressReturn();
    EXPECT_TRUE(harness.rows->isBusy());
    QPointer<PlaceSearchRows> rows = harness.rows;
    delete harness.rows;
    harness.rows = nullptr;

    QSignalSpy loaded(&harness.gazetteer, &Gazetteer::loaded);
    cities->open();
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_TRUE(harness.results.empty());
    EXPECT_TRUE(rows.isNull());
}

TEST(GazetteerTest, ADestroyedGazetteerNeverReceivesItsIndex)
{
    auto cities = std::make_shared<GatedPlaceIndexSource>();
    auto gazetteer = std::make_unique<Gazetteer>(cities);
    bool called = false;
    QObject context;
    gazetteer->withIndex(&context, [&](const PlaceIndex*) { called = true; });
    EXPECT_EQ(gazetteer->state(), Gazetteer::State::loading);
    gazetteer.reset();
    cities->open();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}
