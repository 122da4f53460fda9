#pragma once

namespace kestrivalon {

// Pauses the music that plays for the length of the adhan and brings it back afterwards: only the
// players that were playing, and only those that it paused. Both calls return at once; the work
// goes on asynchronously on the main thread.
class MediaPause {
public:
    virtual ~MediaPause() = default;

    // Pauses the players that are playing, and resumes them after max(1, seconds) seconds unless
    // resume() or another pause comes first.
    virtual void pause(double seconds) = 0;
    // Resumes now the players this object paused (those still paused), and cancels the delayed
    // resume. Does nothing when it paused none.
    virtual void resume() = 0;
};

} // namespace kestrivalon
