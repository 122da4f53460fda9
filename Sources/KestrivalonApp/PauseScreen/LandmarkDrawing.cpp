/*
 * Paints a landmark by walking its parsed layers in order, with the painter scaled from art board
 * units to the target. The order matters, because a backdrop covers what earlier layers drew
 * within its path. The painter's state is saved and restored around the work.
 */
#include "PauseScreen/LandmarkDrawing.h"

#include <QPainter>
#include <QPen>

#include "PauseScreen/LandmarkLayer.h"

namespace kestrivalon {

namespace {

QPen linePen(const QColor& line, double opacity, double width, const std::vector<double>& dash, double phase)
{
    QColor colour = line;
    colour.setAlphaF(static_cast<float>(line.alphaF() * opacity * 0.5));
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10.0);
    // A width of 0 cannot divide the dash lengths, so such a line stays solid.
    if (!dash.empty() && width > 0.0) {
        // Qt counts dashes in line widths; the drawings give them in board units.
        QList<qreal> pattern;
        for (const double length : dash) {
            pattern.append(length / width);
        }
        // Qt expects pairs of dash and gap, so an odd list is doubled, as SVG does: 5 3 2 becomes
        // 5 3 2 5 3 2.
        if (pattern.size() % 2 == 1) {
            pattern.append(pattern);
        }
        pen.setDashPattern(pattern);
        pen.setDashOffset(phase / width);
    }
    return pen;
}

} // namespace

void LandmarkDrawing::paint(QPainter& painter, Landmark site, const QRectF& target, const PauseSceneryInk& ink)
{
    const auto& all = LandmarkLayer::all();
    const auto found = all.find(site);
    if (found == all.end() || target.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / LandmarkLayer::boardWidth, target.height() / LandmarkLayer::boardHeight);
    for (const auto& layer : found->second) {
        if (layer.lit) {
            continue;
        }
        if (const auto* stroke = std::get_if<LandmarkLayer::Stroke>(&layer.style)) {
            painter.strokePath(layer.path, linePen(ink.line, stroke->opacity, stroke->width, stroke->dash, stroke->phase));
        } else if (const auto* backdrop = std::get_if<LandmarkLayer::Backdrop>(&layer.style)) {
            QPainterPath filled = layer.path;
            // With the default odd-even rule, overlapping parts of the path could leave holes
            // through which earlier layers show.
            filled.setFillRule(Qt::WindingFill);
            painter.fillPath(filled, ink.background);
            painter.strokePath(layer.path, linePen(ink.line, 1.0, backdrop->width, {}, 0.0));
        }
    }
    painter.restore();
}

} // namespace kestrivalon
