#pragma once

#include <vector>

#include "System/HapticFeedback.h"

namespace kestrivalon {

// Records the feedback asked for, in order.
class FakeHapticFeedback final : public HapticFeedback {
public:
    void perform(Pattern pattern) override { performed.push_back(pattern); }
    std::vector<Pattern> performed;
};

} // namespace kestrivalon
