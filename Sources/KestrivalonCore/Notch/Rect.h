#pragma once

#include <algorithm>
#include <cmath>

namespace kestrivalon {

// A width and a height in points.
struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle in screen points, in the desktop's coordinates: the origin is the top left corner of
// the virtual desktop and y grows downward, so a screen's top edge is its `minY()`. The width and
// height may be negative; the edges are those of the standardized rectangle.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double minX() const { return std::min(x, x + width); }
    double maxX() const { return std::max(x, x + width); }
    double midX() const { return x + width / 2; }
    double minY() const { return std::min(y, y + height); }
    double maxY() const { return std::max(y, y + height); }
    double midY() const { return y + height / 2; }
    Size size() const { return {width, height}; }

    // The same area with a non-negative width and height.
    Rect standardized() const { return {minX(), minY(), maxX() - minX(), maxY() - minY()}; }

    // The smallest rectangle of whole points that holds this one.
    Rect integral() const
    {
        const double left = std::floor(minX());
        const double top = std::floor(minY());
        return {left, top, std::ceil(maxX()) - left, std::ceil(maxY()) - top};
    }

    // The smallest rectangle that holds both.
    Rect united(const Rect& other) const
    {
        const double left = std::min(minX(), other.minX());
        const double top = std::min(minY(), other.minY());
        return {left, top, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - top};
    }

    // Whether `other` lies wholly inside this rectangle (edges included).
    bool contains(const Rect& other) const
    {
        return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY()
            && other.maxY() <= maxY();
    }

    // Compares the four numbers exactly.
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace kestrivalon
