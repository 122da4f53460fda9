#pragma once

#include <optional>

#include <QObject>
#include <QString>

namespace kestrivalon {

// Self-updating: whether it runs at all, whether a check may start now, the automatic daily check
// and the check the user asks for. A check only tells the user that a newer version exists and
// opens its page; nothing downloaded is ever run. One instance lives for the whole process.
class Updater : public QObject {
    Q_OBJECT

public:
    // Fixed for the life of the process: the build names an acceptable feed and a signing key.
    virtual bool isAvailable() const = 0;
    // False while unavailable or while a check is under way.
    virtual bool canCheckForUpdates() const = 0;
    // Whether a check runs by itself once a day; always false while unavailable, where setting
    // it changes nothing.
    virtual bool checksAutomatically() const = 0;
    virtual void setChecksAutomatically(bool enabled) = 0;
    // A check the user asked for: its result is shown whatever it is. Does nothing while
    // unavailable or while a check is under way.
    virtual void checkForUpdates() = 0;

    // The host of the configured feed address as the address writes it, for the privacy pane;
    // nothing when the build names no address or one without a host.
    static std::optional<QString> feedHost();

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool canCheck);
    void checksAutomaticallyChanged(bool enabled);

protected:
    explicit Updater(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace kestrivalon
