#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

#include "Location/PlaceIndex.h"
#include "Location/PlaceIndexSource.h"

namespace kestrivalon {

// The one place index of the process, opened from its source once, on a worker thread, the first
// time anyone needs it (or at `load()`), and kept for the life of the object. Nothing of it leaves
// the machine. Main thread only.
class Gazetteer : public QObject {
    Q_OBJECT

public:
    enum class State { notLoaded, loading, ready, failed };

    // Gets the index, or nothing when it could not be opened (`errorText()` says why).
    using IndexHandler = std::function<void(const PlaceIndex*)>;

    explicit Gazetteer(std::shared_ptr<const PlaceIndexSource> source, QObject* parent = nullptr);
    ~Gazetteer() override;

    State state() const { return m_state; }
    // Why the index could not be opened; empty unless the state is failed.
    const QString& errorText() const { return m_errorText; }

    // Starts opening the index unless that has begun already.
    void load();
    // Calls `handler` with the index: at once when it is open or has failed, otherwise once
    // it is, and then only while `context` still exists (a handler whose context is gone is
    // dropped, never called). Starts loading when needed.
    void withIndex(QObject* context, IndexHandler handler);

Q_SIGNALS:
    // The index is open or has failed.
    void loaded();

private:
    struct Channel;
    struct Waiting {
        QPointer<QObject> context;
        IndexHandler handler;
    };

    void finishLoading(std::shared_ptr<const PlaceIndex> index, QString errorText);

    std::shared_ptr<const PlaceIndexSource> m_source;
    std::shared_ptr<Channel> m_channel;
    std::shared_ptr<const PlaceIndex> m_index;
    State m_state = State::notLoaded;
    QString m_errorText;
    std::vector<Waiting> m_waiting;
};

} // namespace kestrivalon
