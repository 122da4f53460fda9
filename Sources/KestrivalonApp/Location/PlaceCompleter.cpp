#include "Location/PlaceCompleter.h"

#include <QStringList>

#include "Localization/DisplayTexts.h"
#include "Location/Gazetteer.h"
#include "Location/LocationService.h"

namespace kestrivalon {

PlaceCompleter::PlaceCompleter(Gazetteer& gazetteer, QObject* parent)
    : QObject(parent)
    , m_gazetteer(gazetteer)
{
    // Opening the index is quick but not free (a file mapped, the zones checked); begun as soon
    // as a search field exists, it is done by the time the first letter is typed.
    m_gazetteer.load();
}

void PlaceCompleter::setQuery(const QString& query)
{
    const QString previous = std::exchange(m_query, query);
    const QString trimmed = query.trimmed();
    if (previous.trimmed() == trimmed) {
        return;
    }
    const std::uint64_t generation = ++m_generation;
    if (trimmed.isEmpty()) {
        setAnswer({}, false, false);
        return;
    }
    // Searching: not answered, the old rows stay until the answer replaces them.
    setAnswer(m_results, false, false);
    m_gazetteer.withIndex(this, [this, generation, text = trimmed.toStdString()](const PlaceIndex* index) {
        if (generation != m_generation) {
            return;
        }
        if (index == nullptr) {
            setAnswer({}, true, true);
            return;
        }
        std::vector<GazetteerPlace> results;
        for (const auto place : index->search(text, maximumResults)) {
            results.push_back(index->place(place));
        }
        setAnswer(std::move(results), true, false);
    });
}

void PlaceCompleter::setAnswer(std::vector<GazetteerPlace> results, bool hasAnswered, bool failed)
{
    if (results == m_results && hasAnswered == m_hasAnswered && failed == m_failed) {
        return;
    }
    m_results = std::move(results);
    m_hasAnswered = hasAnswered;
    m_failed = failed;
    Q_EMIT changed();
}

LocationResult PlaceCompleter::resolve(const GazetteerPlace& place)
{
    return LocationService::makeLocation(LocationService::foundPlace(place));
}

QString PlaceCompleter::title(const GazetteerPlace& place)
{
    QStringList parts{QString::fromStdString(place.name)};
    if (const QString second = subtitle(place); !second.isEmpty()) {
        parts << second;
    }
    parts.removeAll(QString());
    return parts.join(listSeparator());
}

QString PlaceCompleter::subtitle(const GazetteerPlace& place)
{
    QStringList parts{QString::fromStdString(place.state), QString::fromStdString(place.country)};
    parts.removeAll(QString());
    return parts.join(listSeparator());
}

} // namespace kestrivalon
