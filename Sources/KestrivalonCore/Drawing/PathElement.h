#pragma once

#include <array>

namespace kestrivalon {

// A point of an outline, in the drawing's own coordinates (y grows downward).
struct PathPoint {
    double x = 0.0;
    double y = 0.0;

    friend constexpr bool operator==(const PathPoint&, const PathPoint&) = default;
};

// One step of an outline, in the vocabulary every 2-D path type shares, so that any of them can
// be built from it.
struct PathElement {
    enum class Kind { moveTo, lineTo, quadTo, cubicTo, close };

    Kind kind = Kind::moveTo;
    // moveTo and lineTo use the first point (the end); quadTo the control point and the end;
    // cubicTo both control points and the end; close uses none. Unused points stay at (0, 0).
    std::array<PathPoint, 3> points{};

    // The point the step ends at; for close, nothing meaningful.
    constexpr PathPoint end() const
    {
        switch (kind) {
        case Kind::moveTo:
        case Kind::lineTo: return points[0];
        case Kind::quadTo: return points[1];
        case Kind::cubicTo: return points[2];
        case Kind::close: break;
        }
        return {};
    }

    friend constexpr bool operator==(const PathElement&, const PathElement&) = default;
};

} // namespace kestrivalon
