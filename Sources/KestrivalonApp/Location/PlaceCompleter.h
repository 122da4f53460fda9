#pragma once

#include <cstdint>
#include <vector>

#include <QObject>
#include <QString>

#include "Location/GazetteerPlace.h"
#include "Location/LocationServiceError.h"

namespace kestrivalon {

class Gazetteer;

// The suggestions for the text typed into a place search: up to four gazetteer places, best
// first (see `PlaceIndex::search`). The search runs in the gazetteer on this machine; making a
// completer starts reading the gazetteer. Main thread only.
class PlaceCompleter : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t maximumResults = 4;

    explicit PlaceCompleter(Gazetteer& gazetteer, QObject* parent = nullptr);

    const QString& query() const { return m_query; }
    // Searches again unless the text, trimmed, is what it was; empty text clears the results.
    void setQuery(const QString& query);

    const std::vector<GazetteerPlace>& results() const { return m_results; }
    // The gazetteer has answered since the query last changed.
    bool hasAnswered() const { return m_hasAnswered; }
    // That answer was a failure: the place list could not be read.
    bool failed() const { return m_failed; }

    // The place as a `Location`; a gazetteer place always has a zone and a country, so this
    // never fails.
    static LocationResult resolve(const GazetteerPlace& place);
    // The suggestion's text: its name, state and country, empty ones left out.
    static QString title(const GazetteerPlace& place);
    // The second line of a suggestion: state and country.
    static QString subtitle(const GazetteerPlace& place);

Q_SIGNALS:
    // The results, the answered flag or the failed flag changed.
    void changed();

private:
    void setAnswer(std::vector<GazetteerPlace> results, bool hasAnswered, bool failed);

    Gazetteer& m_gazetteer;
    QString m_query;
    std::vector<GazetteerPlace> m_results;
    bool m_hasAnswered = false;
    bool m_failed = false;
    // Tells an answer for the current query from one for a query since replaced.
    std::uint64_t m_generation = 0;
};

} // namespace kestrivalon
