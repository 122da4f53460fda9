#pragma once

#include <map>
#include <optional>

#include <QScreen>
#include <QString>

#include "System/FullScreenDetector.h"

namespace kestrivalon {

// Full-screen answers set per screen name; a screen not listed answers `unlisted`.
class FakeFullScreenDetector final : public FullScreenDetector {
public:
    std::optional<bool> fullScreenState(const QScreen& screen) const override
    {
        ++questions;
        const auto found = answers.find(screen.name());
        return found != answers.end() ? found->second : unlisted;
    }

    std::map<QString, std::optional<bool>> answers;
    std::optional<bool> unlisted = false;
    mutable int questions = 0;
};

} // namespace kestrivalon
