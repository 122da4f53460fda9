#pragma once

#include <algorithm>

namespace kestrivalon {

// A closed range of allowed values, as settings steppers and pickers offer them. Values
// with a range are clamped into it whenever they are set, so a value in memory is always valid.
template <class T>
struct ClosedRange {
    T lowerBound;
    T upperBound;

    constexpr T clamped(T value) const { return std::clamp(value, lowerBound, upperBound); }
};

} // namespace kestrivalon
