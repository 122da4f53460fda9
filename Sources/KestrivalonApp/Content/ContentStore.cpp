#include "Content/ContentStore.h"

#include <exception>
#include <expected>
#include <optional>
#include <variant>

#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QPromise>
#include <QThreadPool>

#include "Settings/UserDefaults.h"
#include "Timers/Clock.h"

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcContent, "kestrivalon.content")

// The ids of a stored list of favourites; nothing when the value is not a list of texts.
std::optional<std::set<std::string>> favouriteIds(const UserDefaultsValue& value)
{
    const Json* json = std::get_if<Json>(&value);
    if (!json || !json->is_array()) {
        return std::nullopt;
    }
    std::set<std::string> ids;
    for (const auto& element : *json) {
        if (!element.is_string()) {
            return std::nullopt;
        }
        ids.insert(element.get<std::string>());
    }
    return ids;
}

std::set<std::string> storedFavourites(const UserDefaults& defaults)
{
    const auto value = defaults.object(ContentStore::favouritesKey);
    return value ? favouriteIds(*value).value_or(std::set<std::string>()) : std::set<std::string>();
}

// std::set keeps byte order: the stored array is sorted as plain text.
Json favouritesArray(const std::set<std::string>& ids)
{
    Json array = Json::array();
    for (const auto& id : ids) {
        array.push_back(id);
    }
    return array;
}

// Another session of the same user changed the favourites too: the other's list, with what this
// process added since it last read the list and without what it removed.
std::expected<std::optional<UserDefaultsValue>, std::string> mergeFavourites(
    const std::optional<UserDefaultsValue>& base, const std::optional<UserDefaultsValue>& mine,
    const std::optional<UserDefaultsValue>& theirs)
{
    const auto read = [](const std::optional<UserDefaultsValue>& value) {
        return value ? favouriteIds(*value) : std::optional(std::set<std::string>());
    };
    auto merged = read(theirs);
    if (!merged) {
        return std::unexpected(std::string("the other writer's favourites are not a list of ids"));
    }
    const std::set<std::string> before = read(base).value_or(std::set<std::string>());
    const std::set<std::string> now = read(mine).value_or(std::set<std::string>());
    for (const auto& id : now) {
        if (!before.contains(id)) {
            merged->insert(id);
        }
    }
    for (const auto& id : before) {
        if (!now.contains(id)) {
            merged->erase(id);
        }
    }
    // Built in place: moving the value in makes g++ 12 warn, wrongly, that its other kind may be unset.
    std::expected<std::optional<UserDefaultsValue>, std::string> result(
        std::in_place, std::in_place, std::in_place_type<Json>, favouritesArray(*merged));
    return result;
}

// The loader is the content library's own code; should it throw all the same, the load fails
// with the exception's text instead of ending the process on the worker thread.
ContentStore::LoadResult runLoader(const ContentStore::Loader& loader, const std::string& language)
{
    try {
        return loader(language);
    } catch (const std::exception& error) {
        return std::unexpected(ContentLibrary::LoadError::unreadable("The content", error.what()));
    }
}

} // namespace

ContentStore::ContentStore(UserDefaults& defaults, const Clock& clock, Loader loader,
    std::function<std::string()> language, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_loader(std::move(loader))
    , m_language(std::move(language))
    , m_favourites(storedFavourites(defaults))
{
    m_defaults.setMerge(favouritesKey, &mergeFavourites);
}

void ContentStore::loadIfNeeded()
{
    if (m_state.kind() == State::Kind::loading || m_state.kind() == State::Kind::loaded) {
        return;
    }
    setState(State::loading());

    // The worker holds only the promise, the loader and the language; the result comes back
    // through a watcher owned by the store, so it is delivered on the main thread and dropped
    // if the store is gone.
    auto promise = std::make_shared<QPromise<LoadResult>>();
    auto* watcher = new QFutureWatcher<LoadResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        finishLoad(watcher->future().result());
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, loader = m_loader, language = m_language()] {
        promise->addResult(runLoader(loader, language));
        promise->finish();
    });
}

void ContentStore::finishLoad(const LoadResult& result)
{
    if (!result) {
        const std::string description = result.error().description();
        setState(State::failed(description));
        qCWarning(lcContent).noquote() << QStringLiteral("Content failed to load: %1").arg(QString::fromStdString(description));
        return;
    }
    auto library = std::make_shared<const ContentLibrary>(*result);
    const auto& translation = library->translation();
    const QString translationID = translation ? QString::fromStdString(translation->id) : QStringLiteral("none");
    const auto feelings = static_cast<qsizetype>(library->feelings().size());
    const auto categories = static_cast<qsizetype>(library->adhkar().size());
    setState(State::loaded(std::move(library)));
    qCInfo(lcContent).noquote() << QStringLiteral("Content loaded: %1 feelings, %2 adhkar categories, translation %3")
                                       .arg(feelings)
                                       .arg(categories)
                                       .arg(translationID);
}

void ContentStore::startNewDayIfNeeded()
{
    const Date today = startOfToday();
    if (today == m_countsDay) {
        return;
    }
    m_countsDay = today;
    setCounts({});
}

bool ContentStore::increment(const AdhkarItem& item)
{
    startNewDayIfNeeded();
    const auto found = m_counts.find(item.id);
    const std::int64_t current = found == m_counts.end() ? 0 : found->second;
    if (current >= item.repeatCount) {
        return false;
    }
    auto counts = m_counts;
    counts[item.id] = current + 1;
    setCounts(std::move(counts));
    return current + 1 == item.repeatCount;
}

void ContentStore::resetCount(const AdhkarItem& item)
{
    auto counts = m_counts;
    counts.erase(item.id);
    setCounts(std::move(counts));
}

void ContentStore::toggleFavourite(const std::string& id)
{
    auto favourites = m_favourites;
    if (!favourites.erase(id)) {
        favourites.insert(id);
    }
    setFavourites(std::move(favourites));
    m_defaults.set(favouritesArray(m_favourites), favouritesKey);
}

void ContentStore::takeStoredFavourites()
{
    setFavourites(storedFavourites(m_defaults));
}

void ContentStore::setState(State state)
{
    if (state == m_state) {
        return;
    }
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

void ContentStore::setCounts(std::map<std::string, std::int64_t> counts)
{
    if (counts == m_counts) {
        return;
    }
    m_counts = std::move(counts);
    Q_EMIT countsChanged();
}

void ContentStore::setFavourites(std::set<std::string> favourites)
{
    if (favourites == m_favourites) {
        return;
    }
    m_favourites = std::move(favourites);
    Q_EMIT favouritesChanged();
}

Date ContentStore::startOfToday() const
{
    return m_clock.currentTimeZone().startOfDay(m_clock.now());
}

} // namespace kestrivalon
