#pragma once

#include <optional>

#include "Settings/LaunchAtLogin.h"

namespace kestrivalon {

// Opening at login in memory; `failure`, when set, is what the next changes fail with.
class FakeLaunchAtLogin final : public LaunchAtLogin {
public:
    bool isAvailable() const override { return available; }
    bool isEnabled() const override { return available && enabled; }

    std::expected<void, LaunchAtLoginError> setEnabled(bool wanted) override
    {
        ++changes;
        if (failure) {
            return std::unexpected(*failure);
        }
        enabled = wanted;
        return {};
    }

    bool available = true;
    bool enabled = false;
    std::optional<LaunchAtLoginError> failure;
    int changes = 0;
};

} // namespace kestrivalon
