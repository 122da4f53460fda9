#pragma once

#include <optional>

namespace kestrivalon {

// Tells the real changes of a level (volume or brightness, 0 to 1) and a muted flag from noise:
// a level that moved by at least 0.001 from the last one reported, or a mute flip. Small drifts are
// measured against the last reported value, so they add up until they count.
class LevelChangeFilter {
public:
    static constexpr float threshold = 0.001F;

    struct Reading {
        float level = 0;
        bool muted = false;

        friend bool operator==(const Reading&, const Reading&) = default;
    };

    // Takes a reading as the reference without reporting it (what a monitor finds when it binds).
    void remember(Reading reading) { m_last = reading; }
    void forget() { m_last.reset(); }
    const std::optional<Reading>& last() const { return m_last; }

    // Whether the reading is a change to report; when it is, it becomes the reference.
    bool isChange(Reading reading);

    // Levels as the monitors report them: at or below 0 gives 0, above 1 gives 1.
    static float clamped(float level);

private:
    std::optional<Reading> m_last;
};

} // namespace kestrivalon
