#pragma once

#include <vector>

#include "System/MediaPause.h"

namespace kestrivalon {

// A media pause that records its calls: the seconds of every pause and the number of resumes.
class FakeMediaPause final : public MediaPause {
public:
    void pause(double seconds) override { pauses.push_back(seconds); }
    void resume() override { ++resumes; }

    std::vector<double> pauses;
    int resumes = 0;
};

} // namespace kestrivalon
