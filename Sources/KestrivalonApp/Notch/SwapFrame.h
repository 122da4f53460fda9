#pragma once

namespace kestrivalon {

// Where two things stand at one moment while one replaces the other in the notch: each one's
// opacity and scale. At rest only the incoming one shows, whole.
struct SwapFrame {
    double outgoingOpacity = 0;
    double outgoingScale = 1;
    double incomingOpacity = 1;
    double incomingScale = 1;

    friend bool operator==(const SwapFrame&, const SwapFrame&) = default;
};

} // namespace kestrivalon
