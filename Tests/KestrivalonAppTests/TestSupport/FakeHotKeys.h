#pragma once

#include <map>
#include <vector>

#include "System/HotKeys.h"

namespace kestrivalon {

// Hot keys in memory. Combinations in `taken` fail as another application's; with `available`
// off every registration fails as `unavailable`. `press` emits `pressed` for a registered id only.
class FakeHotKeys final : public HotKeys {
public:
    std::expected<void, HotKeyError> registerHotKey(std::uint32_t id, HotKeyCombination combination) override
    {
        unregisterHotKey(id);
        ++registrations;
        if (!available) {
            return std::unexpected(HotKeyError::unavailable);
        }
        for (const auto& held : taken) {
            if (held == combination) {
                return std::unexpected(HotKeyError::taken);
            }
        }
        registered.insert_or_assign(id, combination);
        return {};
    }

    void unregisterHotKey(std::uint32_t id) override { registered.erase(id); }
    bool isRegistered(std::uint32_t id) const override { return registered.contains(id); }

    // The user presses the keys of the id.
    void press(std::uint32_t id)
    {
        if (registered.contains(id)) {
            Q_EMIT pressed(id);
        }
    }

    std::map<std::uint32_t, HotKeyCombination> registered;
    std::vector<HotKeyCombination> taken;
    bool available = true;
    int registrations = 0;
};

} // namespace kestrivalon
