#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <QObject>

#include "Content/AdhkarCategory.h"
#include "Content/ContentLibrary.h"
#include "Support/Date.h"

namespace kestrivalon {

class Clock;
class UserDefaults;

// The application's side of the devotional content: the content library, loaded once off the
// main thread; the day's repetition counts of adhkar items (in memory only); the favourite
// adhkar (in the user defaults). Main thread only. Each observed value has a change signal
// that is emitted only when the value really changes.
class ContentStore : public QObject {
    Q_OBJECT

public:
    static constexpr std::string_view favouritesKey = "adhkarFavourites.v1";

    using LoadResult = std::expected<ContentLibrary, ContentLibrary::LoadError>;
    // Loads the content for a language. Runs on a worker thread: it must touch nothing of the
    // application. The application's is `ContentLibrary::loadBundled`.
    using Loader = std::function<LoadResult(std::string language)>;

    // Where the content load stands. `loaded` is final.
    class State {
    public:
        enum class Kind { idle, loading, loaded, failed };

        static State idle() { return State(Kind::idle, nullptr, {}); }
        static State loading() { return State(Kind::loading, nullptr, {}); }
        static State loaded(std::shared_ptr<const ContentLibrary> library)
        {
            return State(Kind::loaded, std::move(library), {});
        }
        static State failed(std::string description) { return State(Kind::failed, nullptr, std::move(description)); }

        Kind kind() const { return m_kind; }
        // The library when loaded, else nothing. Shared, immutable.
        const ContentLibrary* library() const { return m_library.get(); }
        // The error's description when failed, else empty.
        const std::string& failure() const { return m_failure; }

        friend bool operator==(const State&, const State&) = default;

    private:
        State(Kind kind, std::shared_ptr<const ContentLibrary> library, std::string failure)
            : m_kind(kind)
            , m_library(std::move(library))
            , m_failure(std::move(failure))
        {
        }

        Kind m_kind;
        std::shared_ptr<const ContentLibrary> m_library;
        std::string m_failure;
    };

    // `language` is read on the main thread when a load starts: the interface language.
    ContentStore(UserDefaults& defaults, const Clock& clock, Loader loader, std::function<std::string()> language,
        QObject* parent = nullptr);

    const State& state() const { return m_state; }
    // Repetitions counted today, by adhkar item id.
    const std::map<std::string, std::int64_t>& counts() const { return m_counts; }
    const std::set<std::string>& favourites() const { return m_favourites; }

    // Starts the load unless it is running or has succeeded; a failed load is tried again.
    // Returns at once; the state becomes `loading` now and `loaded` or `failed` later.
    void loadIfNeeded();
    // Forgets the counts when the day (in the system's zone) is another than theirs, either way.
    void startNewDayIfNeeded();
    // Counts one repetition; true exactly when it reaches the item's repeat count. Nothing is
    // counted once the count is reached, nor for an item whose repeat count is below 1.
    bool increment(const AdhkarItem& item);
    void resetCount(const AdhkarItem& item);
    // Adds or removes the id, then stores the whole set sorted (an empty set too).
    void toggleFavourite(const std::string& id);
    // Reads the favourites again, after another session of the same user changed them.
    void takeStoredFavourites();

Q_SIGNALS:
    void stateChanged();
    void countsChanged();
    void favouritesChanged();

private:
    void setState(State state);
    void setCounts(std::map<std::string, std::int64_t> counts);
    void setFavourites(std::set<std::string> favourites);
    void finishLoad(const LoadResult& result);
    Date startOfToday() const;

    UserDefaults& m_defaults;
    const Clock& m_clock;
    Loader m_loader;
    std::function<std::string()> m_language;
    State m_state = State::idle();
    std::map<std::string, std::int64_t> m_counts;
    std::set<std::string> m_favourites;
    // The start of the day the counts belong to, from the first count on: asking the system's
    // zone costs a read of it, which the start does not need.
    std::optional<Date> m_countsDay;
};

} // namespace kestrivalon
