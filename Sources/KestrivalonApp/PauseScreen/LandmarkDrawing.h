#pragma once

#include <QRectF>

#include "PauseScreen/Landmark.h"
#include "PauseScreen/PauseSceneryInk.h"

class QPainter;

namespace kestrivalon {

// Paints one landmark's drawing into a rectangle, the art board scaled to it. The whole drawing
// is in the line colour: strokes at half their layer's opacity (outlines 0.5, details 0.25), and
// backdrops filled with the background, hiding what lies behind them, then outlined at 0.5.
// Fills and lit layers are not painted: the scenery stays quiet.
class LandmarkDrawing {
public:
    LandmarkDrawing() = delete;

    static void paint(QPainter& painter, Landmark site, const QRectF& target, const PauseSceneryInk& ink);
};

} // namespace kestrivalon
