#include "Location/Gazetteer.h"

#include <exception>
#include <mutex>
#include <utility>

#include <QLoggingCategory>
#include <QThreadPool>

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(gazetteerLog, "kestrivalon.gazetteer")

} // namespace

// The worker's way back: it posts the result to the gazetteer only while the gazetteer exists.
// The post happens under the lock that the destructor takes, and Qt discards events posted to
// an object that is then destroyed, so a result never reaches a destroyed gazetteer.
struct Gazetteer::Channel {
    std::mutex mutex;
    Gazetteer* receiver = nullptr;
};

Gazetteer::Gazetteer(std::shared_ptr<const PlaceIndexSource> source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_channel(std::make_shared<Channel>())
{
    m_channel->receiver = this;
}

Gazetteer::~Gazetteer()
{
    const std::lock_guard lock(m_channel->mutex);
    m_channel->receiver = nullptr;
}

void Gazetteer::load()
{
    if (m_state != State::notLoaded) {
        return;
    }
    m_state = State::loading;
    QThreadPool::globalInstance()->start([source = m_source, channel = m_channel] {
        std::shared_ptr<const PlaceIndex> index;
        QString errorText;
        try {
            index = std::make_shared<const PlaceIndex>(source->openIndex());
        } catch (const std::exception& error) {
            errorText = QString::fromUtf8(error.what());
        }
        const std::lock_guard lock(channel->mutex);
        if (Gazetteer* receiver = channel->receiver) {
            QMetaObject::invokeMethod(
                receiver,
                [receiver, index = std::move(index), errorText = std::move(errorText)]() mutable {
                    receiver->finishLoading(std::move(index), std::move(errorText));
                },
                Qt::QueuedConnection);
        }
    });
}

void Gazetteer::finishLoading(std::shared_ptr<const PlaceIndex> index, QString errorText)
{
    if (index) {
        m_index = std::move(index);
        m_state = State::ready;
        for (const auto& repair : m_index->zoneRepairs()) {
            if (repair.replacement) {
                qCInfo(gazetteerLog, "zone %s of %zu places read as %s", repair.zone.c_str(), repair.cities,
                    repair.replacement->c_str());
            } else {
                qCInfo(gazetteerLog, "zone %s unknown: %zu places left out", repair.zone.c_str(), repair.cities);
            }
        }
    } else {
        m_state = State::failed;
        m_errorText = errorText.isEmpty() ? QStringLiteral("no index") : std::move(errorText);
        qCWarning(gazetteerLog, "Kestrivalon: could not read the list of places (%s).", qUtf8Printable(m_errorText));
    }
    // A handler may ask for the index again; it then runs at once, so the list is taken first.
    auto waiting = std::exchange(m_waiting, {});
    for (auto& entry : waiting) {
        if (entry.context) {
            entry.handler(m_index.get());
        }
    }
    Q_EMIT loaded();
}

void Gazetteer::withIndex(QObject* context, IndexHandler handler)
{
    if (m_state == State::ready || m_state == State::failed) {
        handler(m_index.get());
        return;
    }
    m_waiting.push_back({context, std::move(handler)});
    load();
}

} // namespace kestrivalon
