#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "Design/TextLine.h"

class QPainter;

namespace kestrivalon {

// A countdown that has to fit an ear only 54 or 76 points wide. It offers a ladder of wordings
// and sizes, from the spoken minutes down to bare whole hours, and shows the first rung whose
// natural width fits; when none does, the last, shrunk down to three quarters.
class EarCountdown {
public:
    struct Rung {
        QString text;
        double size = 14;
        // Only the very last rung may shrink to fit.
        bool mayShrink = false;

        friend bool operator==(const Rung&, const Rung&) = default;
    };

    EarCountdown() = delete;

    // How far the last rung may shrink.
    static constexpr double minimumScale = 0.75;

    // The candidates in order: the spoken minutes (14, 13 pt), the spoken hours and minutes where
    // the language allows (14, 13, 12), the compact form (14, 13, 12, 11, 10.5) and the whole
    // hours (14, then 12 with shrinking). With `isUntil` each text reads "in …".
    static std::vector<Rung> ladder(double interval, bool isUntil);
    // The index of the first rung whose width fits; the last when none does.
    static std::size_t choose(const std::vector<Rung>& rungs, const std::function<double(const Rung&)>& width,
        double available);

    // A rung's font: semibold with digits in fixed cells.
    static QFont font(double size);
    // The line the ear shows in the width.
    static TextLine line(double interval, bool isUntil, double width);
};

} // namespace kestrivalon
