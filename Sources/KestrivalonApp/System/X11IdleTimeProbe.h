#pragma once

#include <optional>

#include "System/IdleTimeProbe.h"
#include "System/X11Connection.h"

namespace kestrivalon {

// The X server's own input clock, read through the MIT-SCREEN-SAVER extension. Without X11 or
// without the extension the answer is unknown, logged once per process.
class X11IdleTimeProbe final : public IdleTimeProbe {
public:
    // Qt's own connection when the application runs on X11; none under XWayland, which sees
    // only the input given to X programs (the time since the last input is then unknown).
    X11IdleTimeProbe();
    // A given connection, or none (every answer unknown).
    explicit X11IdleTimeProbe(std::optional<X11Connection> x11);

    std::optional<double> secondsSinceLastInput() const override;

private:
    std::optional<X11Connection> m_x11;
};

} // namespace kestrivalon
