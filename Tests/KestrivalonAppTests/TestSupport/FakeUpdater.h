#pragma once

#include "System/Updater.h"

namespace kestrivalon {

// An updater whose state the test sets; `checkForUpdates` only counts.
class FakeUpdater final : public Updater {
public:
    bool isAvailable() const override { return available; }
    bool canCheckForUpdates() const override { return available && canCheck; }
    bool checksAutomatically() const override { return available && automatic; }

    void setChecksAutomatically(bool enabled) override
    {
        if (available && enabled != automatic) {
            automatic = enabled;
            Q_EMIT checksAutomaticallyChanged(enabled);
        }
    }

    void checkForUpdates() override
    {
        if (canCheckForUpdates()) {
            ++checks;
        }
    }

    // A check starts or ends.
    void setCanCheck(bool value)
    {
        if (value != canCheck) {
            canCheck = value;
            Q_EMIT canCheckForUpdatesChanged(value);
        }
    }

    bool available = true;
    bool canCheck = true;
    bool automatic = false;
    int checks = 0;
};

} // namespace kestrivalon
