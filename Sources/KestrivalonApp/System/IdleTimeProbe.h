#pragma once

#include <optional>

namespace kestrivalon {

// How long the user has been away from the keyboard and the mouse. The prayer question asked
// later waits while the user is away.
class IdleTimeProbe {
public:
    virtual ~IdleTimeProbe() = default;

    // Seconds since the last keyboard or mouse input of the session; nothing when the platform
    // cannot tell, which callers take as "not away".
    virtual std::optional<double> secondsSinceLastInput() const = 0;

protected:
    IdleTimeProbe() = default;
    IdleTimeProbe(const IdleTimeProbe&) = default;
    IdleTimeProbe& operator=(const IdleTimeProbe&) = default;
};

} // namespace kestrivalon
