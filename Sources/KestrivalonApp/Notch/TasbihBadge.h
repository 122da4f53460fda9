#pragma once

#include <QRectF>
#include <QString>

#include "Design/Motion.h"
#include "Tasbih/TasbihSession.h"

class QPainter;

namespace kestrivalon {

// A change of the tasbih badge's count: the count before it and how far the new one has rolled
// in (1 when there is none); `distance` is 0 under reduce motion, where the two only cross-fade.
// The ring moves with its row: from `ringFrom` toward the session's progress, and aside as the
// row takes the new count's width.
struct BadgeRoll {
    QString from;
    double progress = 1;
    double distance = 0;
    double direction = 1;
    double ringFrom = 0;
};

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

    // How a change of the count moves: a spring, or a short ease-out under reduce motion.
    static Movement rollMovement(bool reduceMotion);
    static double rollDistance(bool reduceMotion) { return reduceMotion ? 0 : 8; }

    static QString countText(const TasbihSession& session);
    // The ring turns to the accent once the phrase is complete (or the session finished).
    static bool ringIsAccent(const TasbihSession& session);
    // The badge's width when it is given at most `available` points.
    static double width(const TasbihSession& session, double available);
    // The ring's progress and the row's width as drawn at a point of a roll.
    static double shownRing(const TasbihSession& session, const BadgeRoll& roll);
    static double shownWidth(const TasbihSession& session, const BadgeRoll& roll, double available);
    // Paints the badge centred in the rectangle, the ring on the leading side.
    static void paint(QPainter& painter, const QRectF& rect, const TasbihSession& session,
        Qt::LayoutDirection direction, const BadgeRoll& roll = {});
};

} // namespace kestrivalon
