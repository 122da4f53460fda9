#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "Drawing/PathElement.h"

namespace kestrivalon {

// The outline that a string of SVG path data draws, and where reading it stopped.
struct ParsedPath {
    std::vector<PathElement> elements;
    // The byte offset of the first character whose drawing was not carried out: an unknown
    // command, a command with missing or malformed numbers (its letter, or its first number when
    // the command repeats implicitly), or a number after a close. Absent when every character
    // was read.
    std::optional<std::size_t> stoppedAt;

    bool isComplete() const { return !stoppedAt.has_value(); }
};

// Reads the subset of SVG 1.1 path data that the application's drawings are written in: the
// commands M, L, H, V, C, Q, A and Z, absolute (upper case) and relative (lower case), with
// elliptical arcs turned into cubic curves of at most a quarter turn each.
//
// The data is the application's own, so there is no error report: the parse stops at the first
// thing it cannot read and keeps what it drew up to there. Numbers are ASCII only (an Arabic-Indic
// digit is no digit); a number that is not finite (it overflows a double) is malformed, and so is
// a command whose points would not be finite. Work and memory grow linearly with the data.
class SVGPathParser {
public:
    SVGPathParser() = delete;

    static ParsedPath parse(std::string_view data);
};

} // namespace kestrivalon
