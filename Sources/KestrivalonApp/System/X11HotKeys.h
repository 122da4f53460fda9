#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <QAbstractNativeEventFilter>

#include "System/HotKeys.h"
#include "System/X11Connection.h"

namespace kestrivalon {

// Global hot keys as passive key grabs on the X root window, one for each key code of the keysym
// and each combination of the lock modifiers (Caps Lock, Num Lock, Scroll Lock), so a lit lock
// light does not disable the shortcut. A grab another client holds answers BadAccess: the
// registration fails as `taken` and the grabs already made for it are released.
//
// The grabs live on Qt's own connection, and the key events reach us through a native event
// filter installed on the application: the events of one connection arrive in one place, in
// order, on the main thread, with no second connection or socket to watch.
class X11HotKeys final : public HotKeys, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Qt's own connection when the application runs on X11; none under XWayland, whose grabs
    // see a press only while an X window has the focus, so global keys are unavailable there.
    explicit X11HotKeys(QObject* parent = nullptr);
    // A given connection, or none (every registration fails as `unavailable`).
    explicit X11HotKeys(std::optional<X11Connection> x11, QObject* parent = nullptr);
    ~X11HotKeys() override;

    std::expected<void, HotKeyError> registerHotKey(std::uint32_t id, HotKeyCombination combination) override;
    void unregisterHotKey(std::uint32_t id) override;
    bool isRegistered(std::uint32_t id) const override;

private:
    struct Grab {
        HotKeyCombination combination;
        std::vector<xcb_keycode_t> keyCodes;
        // The X modifier bits the combination needs, and every lock-modifier set added to them.
        std::uint16_t modifiers = 0;
        std::vector<std::uint16_t> variants;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // Releases every grab of the combination and waits until the server has.
    void ungrab(const Grab& grab);

    std::optional<X11Connection> m_x11;
    std::map<std::uint32_t, Grab> m_grabs;
    // The X modifier bits of the lock keys, ignored when a press is matched.
    std::uint16_t m_lockModifiers = 0;
    // When each grabbed key was last released: X's auto-repeat sends a release and a press with
    // the same time, which is how a held key is told from a new press.
    std::map<xcb_keycode_t, xcb_timestamp_t> m_lastRelease;
};

} // namespace kestrivalon
