/*
 * Exercises ContentStore on three fronts: loading a library through a loader the test supplies,
 * counting adhkar repetitions for one day, and keeping favourites in the user defaults. The
 * fixture supplies fake defaults and a fake clock, so a test sets storage and time itself. A load
 * runs on another thread and its outcome comes back through stateChanged, so tests that need it
 * attach a spy first and then wait with the event loop running. Counts and favourites change
 * within the call and are checked straight after it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>

#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include "Content/ContentStore.h"
#include "TestSupport/FakeScheduler.h"
#include "TestSupport/FakeUserDefaults.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/QtPrinters.h"
#include "PrayerFixtures.h"

using namespace kestrivalon;
using fixtures::utc;

namespace {

ContentSourceFile translationSource(std::string id)
{
    return ContentSourceFile{.id = std::move(id),
        .file = "en.json",
        .kind = "translation",
        .name = "English",
        .license = "Free",
        .url = *Url::parse("https://example.org/en"),
        .downloaded = "2025-01-10",
        .sha256 = "",
        .language = "en",
        .translator = "Test Translators",
        .version = std::nullopt};
}

// A library the store only passes on: it never reads the Quran text.
ContentLibrary library(std::optional<ContentSourceFile> translation)
{
    return ContentLibrary(nullptr, std::vector<Feeling>(3), std::vector<AdhkarCategory>(2), {}, std::move(translation));
}

AdhkarItem item(std::string id, std::int64_t repeatCount)
{
    AdhkarItem item;
    item.id = std::move(id);
    item.repeatCount = repeatCount;
    return item;
}

// A loader the test lets finish when it wants, counting its calls and the languages asked for.
struct ControlledLoader {
    std::atomic<int> calls = 0;
    std::string language;
    // Shared with the loader function, which keeps its own reference. A latch opens once and stays
    // open, so after the first count_down a later load runs straight through.
    std::shared_ptr<std::latch> release = std::make_shared<std::latch>(1);
    ContentStore::LoadResult result = library(std::nullopt);

    ContentStore::Loader loader()
    {
        // The captured this is a bare pointer, so the ControlledLoader has to outlive a running
        // load. result is copied after the wait, so a test may still set it until it releases the
        // latch.
        return [this, release = release](std::string asked) {
            language = std::move(asked);
            ++calls;
            release->wait();
            return result;
        };
    }
};

class ContentStoreTest : public testing::Test {
protected:
    ContentStore makeStore(ContentStore::Loader loader)
    {
        // A QObject can be neither copied nor moved; returning the unnamed object builds it
        // directly in the caller's variable, which a named local would not.
        return ContentStore(defaults, clock, std::move(loader), [] { return std::string("pt"); });
    }

    // The store follows later changes to clock.current, so a test moves time by assigning it. As
    // fixture members, both fakes outlive a store local to the test body.
    FakeUserDefaults defaults;
    // 17:00 in Karachi (UTC+5).
    FakeClock clock{utc(2026, 5, 4, 12, 0), *TimeZone::named("Asia/Karachi")};
};


TEST_F(ContentStoreTest, LoadsOnceOffTheMainThreadAndRetriesOnlyAfterAFailure)
{
    ControlledLoader control;
    control.result = std::unexpected(ContentLibrary::LoadError::missingFolder());
    ContentStore store(defaults, clock, control.loader(), [] { return std::string("pt"); });
    QSignalSpy changed(&store, &ContentStore::stateChanged);
    LogCapture log(LogCapture::Lowest::info);

    EXPECT_EQ(store.state().kind(), ContentStore::State::Kind::idle);
    store.loadIfNeeded();
    store.loadIfNeeded();
    EXPECT_EQ(store.state().kind(), ContentStore::State::Kind::loading) << "returns at once";
    control.release->count_down();
    // Entering the loading state has already emitted stateChanged; wait counts only signals that
    // come after it begins, so it ends on the failure.
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(control.calls, 1);
    EXPECT_EQ(control.language, "pt");
    EXPECT_EQ(store.state(), ContentStore::State::failed("The content files are missing from the app."));
    EXPECT_EQ(log.lines(), QStringList{"kestrivalon.content: Content failed to load: The content files are missing "
                                       "from the app."});

    // Tried again: through loading, to loaded, which is final.
    control.result = library(translationSource("english_test"));
    changed.clear();
    store.loadIfNeeded();
    EXPECT_EQ(store.state().kind(), ContentStore::State::Kind::loading);
    ASSERT_TRUE(changed.wait(5000));
    ASSERT_EQ(store.state().kind(), ContentStore::State::Kind::loaded);
    EXPECT_EQ(store.state().library()->feelings().size(), 3u);
    store.loadIfNeeded();
    EXPECT_EQ(store.state().kind(), ContentStore::State::Kind::loaded);
    EXPECT_EQ(control.calls, 2);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(log.lines().last(),
        "kestrivalon.content: Content loaded: 3 feelings, 2 adhkar categories, translation english_test");
}

TEST_F(ContentStoreTest, TheLoadedLineSaysNoneWithoutATranslationAndTheResultArrivesOnTheMainThread)
{
    QThread* loaderThread = nullptr;
    ContentStore store = makeStore([&loaderThread](std::string) -> ContentStore::LoadResult {
        loaderThread = QThread::currentThread();
        return library(std::nullopt);
    });
    QThread* deliveredOn = nullptr;
    // Without a receiver object the lambda runs in whichever thread emits the signal, so it
    // records where the result was delivered.
    QObject::connect(&store, &ContentStore::stateChanged, [&deliveredOn] { deliveredOn = QThread::currentThread(); });
    LogCapture log(LogCapture::Lowest::info);
    QSignalSpy changed(&store, &ContentStore::stateChanged);
    store.loadIfNeeded();
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_NE(loaderThread, QThread::currentThread());
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    EXPECT_EQ(log.lines(),
        QStringList{"kestrivalon.content: Content loaded: 3 feelings, 2 adhkar categories, translation none"});
}

TEST_F(ContentStoreTest, ALoadStillRunningWhenTheStoreGoesIsDroppedQuietly)
{
    ControlledLoader control;
    {
        ContentStore store(defaults, clock, control.loader(), [] { return std::string("en"); });
        // The loader cannot pass the latch yet, so the store's destructor must return without
        // waiting for it, or this test would hang.
        store.loadIfNeeded();
    }
    control.release->count_down();
    // Wait for the worker while control is still alive, then run the event loop so that anything
    // queued for the main thread is handled after the store has gone.
    QThreadPool::globalInstance()->waitForDone(5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(control.calls, 1);
}

TEST_F(ContentStoreTest, CountsRepetitionsUpToTheItemsTargetForTheDay)
{
    ContentStore store = makeStore({});
    QSignalSpy countsChanged(&store, &ContentStore::countsChanged);

    // With a target of 3 the calls give false, false, true: only the one that reaches the target
    // returns true, and a fourth leaves the count at 3.
    const AdhkarItem thrice = item("morning.1", 3);
    EXPECT_FALSE(store.increment(thrice));
    EXPECT_FALSE(store.increment(thrice));
    EXPECT_TRUE(store.increment(thrice));
    EXPECT_FALSE(store.increment(thrice)) << "done for the day";
    EXPECT_EQ(store.counts().at("morning.1"), 3);
    EXPECT_EQ(countsChanged.count(), 3) << "a refused tap changes nothing";

    // A target of 0 leaves nothing to count, so not even an entry is made.
    EXPECT_FALSE(store.increment(item("never", 0)));
    EXPECT_FALSE(store.counts().contains("never"));

    store.resetCount(thrice);
    EXPECT_FALSE(store.counts().contains("morning.1"));
    EXPECT_FALSE(store.increment(thrice));
    EXPECT_EQ(store.counts().at("morning.1"), 1);

    // Later the same day (in the system's zone), then past its midnight.
    clock.current = utc(2026, 5, 4, 18, 59);
    // 18:59 UTC is 23:59 in Karachi, still 4 May, so the count stays.
    store.startNewDayIfNeeded();
    EXPECT_EQ(store.counts().at("morning.1"), 1);
    clock.current = utc(2026, 5, 4, 19, 0);
    // 19:00 UTC is midnight in Karachi, the start of 5 May. increment drops the old counts by
    // itself, giving 1 and not 2, without a startNewDayIfNeeded call.
    EXPECT_FALSE(store.increment(thrice));
    EXPECT_EQ(store.counts().at("morning.1"), 1) << "counted from 1 again";

    // A clock set back to the day before is another day too.
    clock.current = utc(2026, 5, 3, 12, 0);
    store.startNewDayIfNeeded();
    EXPECT_TRUE(store.counts().empty());
    EXPECT_EQ(defaults.writes, 0) << "counts live in memory only";
}

TEST_F(ContentStoreTest, FavouritesAreReadOnceAndStoredSortedOnEveryToggle)
{
    struct Case {
        const char* name;
        std::optional<UserDefaultsValue> stored;
        std::set<std::string> expected;
    };
    // Anything but an array made up of texts reads as no favourites: one number spoils the whole
    // array, and bytes are not parsed even when they spell valid JSON.
    const Case cases[] = {
        {"absent", std::nullopt, {}},
        {"texts", Json{"b", "a"}, {"a", "b"}},
        {"not all texts", Json{"a", 1}, {}},
        {"not an array", Json("a"), {}},
        {"bytes", QByteArray(R"(["a"])"), {}},
    };
    for (const auto& testCase : cases) {
        FakeUserDefaults caseDefaults;
        if (testCase.stored) {
            caseDefaults.set(*testCase.stored, ContentStore::favouritesKey);
        }
        ContentStore store(caseDefaults, clock, {}, [] { return std::string("en"); });
        EXPECT_EQ(store.favourites(), testCase.expected) << testCase.name;
    }

    defaults.set(Json{"morning.2"}, ContentStore::favouritesKey);
    // The key is filled before the store is built, so morning.2 is already a favourite when
    // evening.1 is toggled on and sorted ahead of it.
    ContentStore store = makeStore({});
    QSignalSpy changed(&store, &ContentStore::favouritesChanged);
    store.toggleFavourite("evening.1");
    EXPECT_EQ(defaults.object(ContentStore::favouritesKey), UserDefaultsValue(Json{"evening.1", "morning.2"}));
    store.toggleFavourite("evening.1");
    EXPECT_EQ(defaults.object(ContentStore::favouritesKey), UserDefaultsValue(Json{"morning.2"}));
    store.toggleFavourite("morning.2");
    EXPECT_EQ(defaults.object(ContentStore::favouritesKey), UserDefaultsValue(Json::array()))
        << "an empty set is stored, not removed";
    EXPECT_EQ(changed.count(), 3);
}

} // namespace
