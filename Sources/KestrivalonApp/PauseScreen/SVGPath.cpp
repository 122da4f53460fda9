/*
 * Turns SVG path data into a QPainterPath: the parser yields a list of steps, and each step
 * becomes one call on the path, in order.
 */
#include "PauseScreen/SVGPath.h"

namespace kestrivalon {

namespace {

QPointF qtPoint(PathPoint point)
{
    return {point.x, point.y};
}

} // namespace

QPainterPath SVGPath::path(std::string_view data)
{
    return path(SVGPathParser::parse(data));
}

QPainterPath SVGPath::path(const ParsedPath& parsed)
{
    QPainterPath result;
    for (const auto& step : parsed.elements) {
        // The step's kind decides how many points are read: one for a move or line, two for a
        // quadratic curve, three for a cubic one, none for a close. Control points come first and
        // the end point last.
        const auto& points = step.points;
        switch (step.kind) {
        case PathElement::Kind::moveTo: result.moveTo(qtPoint(points[0])); break;
        case PathElement::Kind::lineTo: result.lineTo(qtPoint(points[0])); break;
        case PathElement::Kind::quadTo: result.quadTo(qtPoint(points[0]), qtPoint(points[1])); break;
        case PathElement::Kind::cubicTo:
            result.cubicTo(qtPoint(points[0]), qtPoint(points[1]), qtPoint(points[2]));
            break;
        case PathElement::Kind::close: result.closeSubpath(); break;
        }
    }
    return result;
}

} // namespace kestrivalon
