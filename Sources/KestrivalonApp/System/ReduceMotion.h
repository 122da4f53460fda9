#pragma once

#include <functional>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

namespace kestrivalon {

// The program's one answer to "is motion reduced?": whether the desktop asks applications to
// keep motion down (GNOME's, and its derivatives', "enable-animations" switched off; false where
// the desktop has no such setting), asked once of the desktop portal's settings over the session
// bus and then followed through the portal's change signal while the program runs, so asking is
// free and every window, page and card asks the same source. Nothing waits for the answer: until
// it comes (and without a portal) motion is full. Views take it as a query
// (`std::function<bool()>`), which tests replace with their own.
class ReduceMotion : public QObject {
    Q_OBJECT

public:
    explicit ReduceMotion(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    bool reduces() const { return m_reduces; }
    // A query that answers from this source; it must not outlive the source.
    std::function<bool()> query() const;

    // The portal's name of the desktop's interface settings and of the setting.
    static constexpr const char* settingsNamespace = "org.gnome.desktop.interface";
    static constexpr const char* animationsKey = "enable-animations";

private Q_SLOTS:
    // The portal's SettingChanged, taken whole: QtDBus will not hand a variant argument to a
    // slot's QDBusVariant parameter.
    void settingChanged(const QDBusMessage& change);

private:
    void take(const QVariant& value);

    bool m_reduces = false;
};

} // namespace kestrivalon
