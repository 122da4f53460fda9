#pragma once

#include <string_view>

#include <QPainterPath>

#include "Drawing/SVGPathParser.h"

namespace kestrivalon {

// The drawable path of a string of SVG path data (see SVGPathParser for the grammar read and
// where reading stops). Never fails: data it cannot read draws what came before it.
class SVGPath {
public:
    SVGPath() = delete;

    static QPainterPath path(std::string_view data);
    static QPainterPath path(const ParsedPath& parsed);
};

} // namespace kestrivalon
