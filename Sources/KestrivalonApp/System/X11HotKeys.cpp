#include "System/X11HotKeys.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include <QCoreApplication>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

namespace kestrivalon {

namespace {

constexpr std::uint8_t badAccess = 10;

using KeySymbols = std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)>;

std::vector<xcb_keycode_t> keyCodesOf(xcb_key_symbols_t* symbols, xcb_keysym_t keysym)
{
    std::vector<xcb_keycode_t> codes;
    const XcbReply<xcb_keycode_t> list(xcb_key_symbols_get_keycode(symbols, keysym));
    for (const xcb_keycode_t* code = list.get(); code != nullptr && *code != XCB_NO_SYMBOL; ++code) {
        if (std::find(codes.begin(), codes.end(), *code) == codes.end()) {
            codes.push_back(*code);
        }
    }
    return codes;
}

// Which of Mod1…Mod5 the keyboard's modifier map gives the Alt, Super and lock keys.
struct ModifierMap {
    std::uint16_t alt = 0;
    std::uint16_t super = 0;
    std::uint16_t numLock = 0;
    std::uint16_t scrollLock = 0;
};

ModifierMap readModifierMap(xcb_connection_t* connection, xcb_key_symbols_t* symbols)
{
    ModifierMap map;
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_get_modifier_mapping_reply_t> reply(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), &error));
    std::free(error);
    if (reply) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply.get());
        const int perModifier = reply->keycodes_per_modifier;
        // Index 0 to 2 are Shift, Lock and Control, fixed by the protocol; Mod1 is index 3.
        for (int modifier = 3; modifier < 8; ++modifier) {
            const auto bit = static_cast<std::uint16_t>(1U << modifier);
            for (int i = 0; i < perModifier; ++i) {
                const xcb_keycode_t code = codes[modifier * perModifier + i];
                if (code == XCB_NO_SYMBOL) {
                    continue;
                }
                for (int column = 0; column < 4; ++column) {
                    switch (xcb_key_symbols_get_keysym(symbols, code, column)) {
                    case XK_Alt_L:
                    case XK_Alt_R:
                        map.alt = map.alt != 0 ? map.alt : bit;
                        break;
                    case XK_Super_L:
                    case XK_Super_R:
                        map.super = map.super != 0 ? map.super : bit;
                        break;
                    case XK_Num_Lock:
                        map.numLock = bit;
                        break;
                    case XK_Scroll_Lock:
                        map.scrollLock = bit;
                        break;
                    default:
                        break;
                    }
                }
            }
        }
    }
    // The usual assignments when the map names no key for them.
    if (map.alt == 0) {
        map.alt = XCB_MOD_MASK_1;
    }
    if (map.super == 0) {
        map.super = XCB_MOD_MASK_4;
    }
    return map;
}

// Every subset of the lock bits.
std::vector<std::uint16_t> lockVariants(std::uint16_t lockBits)
{
    std::vector<std::uint16_t> variants{0};
    for (std::uint16_t bit = 1; bit != 0 && bit <= lockBits; bit = static_cast<std::uint16_t>(bit << 1)) {
        if ((lockBits & bit) == 0) {
            continue;
        }
        const std::size_t count = variants.size();
        for (std::size_t i = 0; i < count; ++i) {
            variants.push_back(static_cast<std::uint16_t>(variants[i] | bit));
        }
    }
    return variants;
}

} // namespace

X11HotKeys::X11HotKeys(QObject* parent)
    : X11HotKeys(X11Connection::ofApplicationWithSessionInput(), parent)
{
}

X11HotKeys::X11HotKeys(std::optional<X11Connection> x11, QObject* parent)
    : HotKeys(parent)
    , m_x11(std::move(x11))
{
    if (m_x11) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

X11HotKeys::~X11HotKeys()
{
    if (m_x11) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        for (const auto& [id, grab] : m_grabs) {
            ungrab(grab);
        }
    }
}

std::expected<void, HotKeyError> X11HotKeys::registerHotKey(std::uint32_t id, HotKeyCombination combination)
{
    unregisterHotKey(id);
    if (!m_x11) {
        return std::unexpected(HotKeyError::unavailable);
    }
    // X lets a client grab a combination it already holds, and releasing one id would then
    // release the other's key too.
    for (const auto& [otherId, grab] : m_grabs) {
        if (grab.combination == combination) {
            return std::unexpected(HotKeyError::taken);
        }
    }
    xcb_connection_t* connection = m_x11->connection;
    const KeySymbols symbols(xcb_key_symbols_alloc(connection), &xcb_key_symbols_free);
    if (!symbols) {
        return std::unexpected(HotKeyError::refused);
    }
    Grab grab{combination, keyCodesOf(symbols.get(), combination.keysym), 0, {}};
    if (grab.keyCodes.empty()) {
        return std::unexpected(HotKeyError::noSuchKey);
    }
    const ModifierMap map = readModifierMap(connection, symbols.get());
    m_lockModifiers = static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | map.numLock | map.scrollLock);
    const auto addIf = [&grab](bool wanted, std::uint16_t bit) {
        grab.modifiers = static_cast<std::uint16_t>(grab.modifiers | (wanted ? bit : 0));
    };
    addIf((combination.modifiers & HotKeyCombination::control) != 0, XCB_MOD_MASK_CONTROL);
    addIf((combination.modifiers & HotKeyCombination::shift) != 0, XCB_MOD_MASK_SHIFT);
    addIf((combination.modifiers & HotKeyCombination::alt) != 0, map.alt);
    addIf((combination.modifiers & HotKeyCombination::super) != 0, map.super);
    if ((grab.modifiers & m_lockModifiers) != 0) {
        return std::unexpected(HotKeyError::noSuchKey);
    }
    grab.variants = lockVariants(m_lockModifiers);

    // All grabs are sent before any answer is awaited: one round trip for the lot.
    std::vector<xcb_void_cookie_t> cookies;
    for (const xcb_keycode_t code : grab.keyCodes) {
        for (const std::uint16_t variant : grab.variants) {
            // owner_events off: the press goes to the root window even while one of our own
            // windows has the focus, so it always reaches the filter below.
            cookies.push_back(xcb_grab_key_checked(connection, 0, m_x11->root,
                static_cast<std::uint16_t>(grab.modifiers | variant), code, XCB_GRAB_MODE_ASYNC,
                XCB_GRAB_MODE_ASYNC));
        }
    }
    std::optional<HotKeyError> failure;
    for (const auto cookie : cookies) {
        const XcbReply<xcb_generic_error_t> error(xcb_request_check(connection, cookie));
        if (error && !failure) {
            failure = error->error_code == badAccess ? HotKeyError::taken : HotKeyError::refused;
        }
    }
    if (failure) {
        // Releasing a grab we never got leaves the other client's grab alone.
        ungrab(grab);
        return std::unexpected(*failure);
    }
    m_grabs.emplace(id, std::move(grab));
    return {};
}

void X11HotKeys::unregisterHotKey(std::uint32_t id)
{
    const auto found = m_grabs.find(id);
    if (found == m_grabs.end()) {
        return;
    }
    ungrab(found->second);
    m_grabs.erase(found);
}

bool X11HotKeys::isRegistered(std::uint32_t id) const
{
    return m_grabs.contains(id);
}

void X11HotKeys::ungrab(const Grab& grab)
{
    std::optional<xcb_void_cookie_t> last;
    for (const xcb_keycode_t code : grab.keyCodes) {
        for (const std::uint16_t variant : grab.variants) {
            if (last) {
                xcb_discard_reply(m_x11->connection, last->sequence);
            }
            last = xcb_ungrab_key_checked(
                m_x11->connection, code, m_x11->root, static_cast<std::uint16_t>(grab.modifiers | variant));
        }
    }
    // Waiting for the last answer means the server has released every key before this returns,
    // so another application may take them at once.
    if (last) {
        std::free(xcb_request_check(m_x11->connection, *last));
    }
}

bool X11HotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t" || m_grabs.empty()) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return false;
    }
    // Press and release events share one layout.
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != m_x11->root) {
        return false;
    }
    // Only Shift, Lock, Control and Mod1…Mod5 count; the lock keys and the XKB group do not.
    const auto modifiers = static_cast<std::uint16_t>(key->state & 0xff & ~m_lockModifiers);
    std::optional<std::uint32_t> matched;
    for (const auto& [id, grab] : m_grabs) {
        if (std::find(grab.keyCodes.begin(), grab.keyCodes.end(), key->detail) != grab.keyCodes.end()
            && (type == XCB_KEY_RELEASE || modifiers == grab.modifiers)) {
            matched = id;
            break;
        }
    }
    if (!matched) {
        return false;
    }
    if (type == XCB_KEY_RELEASE) {
        m_lastRelease[key->detail] = key->time;
        return true;
    }
    const auto released = m_lastRelease.find(key->detail);
    if (released != m_lastRelease.end() && released->second == key->time) {
        return true;
    }
    // The receiver may register or release hot keys; nothing here is touched after the signal.
    Q_EMIT pressed(*matched);
    return true;
}

} // namespace kestrivalon
