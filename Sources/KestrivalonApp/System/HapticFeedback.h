#pragma once

namespace kestrivalon {

// Tactile feedback for a counted bead, a completed phrase or a recorded mark. Linux desktops have
// no trackpad feedback to drive, so the application's implementation does nothing; the interface
// stays so that callers say what they mean and tests can check that feedback was asked for.
class HapticFeedback {
public:
    enum class Pattern { generic, levelChange };

    virtual ~HapticFeedback() = default;
    virtual void perform(Pattern pattern) = 0;
};

// The implementation for this platform: no device to drive.
class NoHapticFeedback final : public HapticFeedback {
public:
    void perform(Pattern) override {}
};

} // namespace kestrivalon
