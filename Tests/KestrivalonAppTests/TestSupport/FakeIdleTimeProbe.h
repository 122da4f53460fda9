#pragma once

#include <optional>

#include "System/IdleTimeProbe.h"

namespace kestrivalon {

// Seconds since the last input as the test sets them (nothing: the platform cannot tell).
class FakeIdleTimeProbe final : public IdleTimeProbe {
public:
    std::optional<double> secondsSinceLastInput() const override { return seconds; }

    std::optional<double> seconds = 0;
};

} // namespace kestrivalon
