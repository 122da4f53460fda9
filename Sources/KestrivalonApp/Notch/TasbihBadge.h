#pragma once

#include <QRectF>
#include <QString>

#include "Tasbih/TasbihSession.h"

class QPainter;

namespace kestrivalon {

// The trailing ear while a tasbih is counted: a small ring of the current phrase's progress and
// the count against the phrase's target ("12/33").
class TasbihBadge {
public:
    TasbihBadge() = delete;

    static constexpr double ringSide = 10;
    static constexpr double ringLineWidth = 2;
    static constexpr double spacing = 4;
    static constexpr double textSize = 11;
    static constexpr double minimumScale = 0.7;

    static QString countText(const TasbihSession& session);
    // The ring turns to the accent once the phrase is complete (or the session finished).
    static bool ringIsAccent(const TasbihSession& session);
    // The badge's width when it is given at most `available` points.
    static double width(const TasbihSession& session, double available);
    // Paints the badge centred in the rectangle, the ring on the leading side.
    static void paint(QPainter& painter, const QRectF& rect, const TasbihSession& session,
        Qt::LayoutDirection direction);
};

} // namespace kestrivalon
