#pragma once

#include <cstdint>
#include <expected>
#include <optional>

#include <QObject>

#include "System/TasbihShortcut.h"

namespace kestrivalon {

// A key with modifiers, named by its X keysym so that it follows the keyboard layout. The
// shortcuts were chosen on a keyboard with control, option and command keys; here they are
// Ctrl, Alt and Super (the "Windows" key).
struct HotKeyCombination {
    enum Modifier : unsigned {
        control = 1U << 0,
        alt = 1U << 1,
        super = 1U << 2,
        shift = 1U << 3,
    };

    std::uint32_t keysym = 0;
    unsigned modifiers = 0;

    friend bool operator==(const HotKeyCombination&, const HotKeyCombination&) = default;

    // The tasbih shortcut's keys: T with Ctrl+Alt, Alt+Super or Ctrl+Alt+Super; nothing for `off`.
    static std::optional<HotKeyCombination> of(TasbihShortcut shortcut);
    // Escape without modifiers, which closes an open notch while the pointer is on it.
    static HotKeyCombination escape();
};

// Why a hot key could not be registered.
enum class HotKeyError {
    // No global hot keys in this session (Wayland, or no X server).
    unavailable,
    // Another application (or another id of ours) already holds the combination.
    taken,
    // The keyboard has no key for the keysym, or no modifier key for a modifier.
    noSuchKey,
    // The X server refused the grab for another reason.
    refused,
};

// System-wide hot keys, each registered under a small id; a press of a registered combination,
// whatever application has the focus, emits `pressed` with its id on the main thread. A key held
// down counts once: the keyboard's auto-repeat does not press it again.
class HotKeys : public QObject {
    Q_OBJECT

public:
    // The ids the application uses.
    static constexpr std::uint32_t tasbihId = 1;
    static constexpr std::uint32_t escapeId = 2;
    // Escape while a pause screen is up.
    static constexpr std::uint32_t pauseScreenEscapeId = 3;

    // Registers the combination under the id, first releasing what the id held. On failure the
    // id holds nothing and the error says why.
    virtual std::expected<void, HotKeyError> registerHotKey(std::uint32_t id, HotKeyCombination combination) = 0;
    // Releases the id's combination at once, so other applications can take it; an id that holds
    // nothing is left alone.
    virtual void unregisterHotKey(std::uint32_t id) = 0;
    virtual bool isRegistered(std::uint32_t id) const = 0;

Q_SIGNALS:
    void pressed(std::uint32_t id);

protected:
    explicit HotKeys(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace kestrivalon
