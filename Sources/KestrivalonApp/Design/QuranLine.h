#pragma once

#include <QFont>

class QLayoutItem;
class QWidget;

namespace kestrivalon {

// One line of Arabic set in the Quran font. The carried font reserves tall room above and below
// its letters for the marks of recitation; a single line of a phrase needs little of it, so its
// layout box is trimmed and the texts around it sit closer to the letters. Nothing is clipped:
// the glyphs still draw where the font puts them. A fallback Arabic font keeps its natural box.
struct QuranLine {
    QuranLine() = delete;

    struct Trim {
        double top = 0;
        double bottom = 0;

        friend bool operator==(const Trim&, const Trim&) = default;
    };

    // For a line at the design size: 0.45 × size above and 0.1 × size below while the carried
    // font is in use, nothing otherwise.
    static Trim trim(double size, bool quranFontAvailable);
    // The same for the font in use now.
    static Trim trim(double size);

    // The Quran font at a design size (the points of the notch's and windows' designs).
    static QFont font(double size);

    // A layout's room for a widget that shows one such line (a label in the Quran font at the
    // design size): the layout gives it its size hint less the trim, and the widget is laid over
    // that room with the trim added back above and below, so its glyphs draw where the font puts
    // them, unclipped, over the spacing around it. Add it with `QBoxLayout::addItem`; the layout
    // owns it.
    static QLayoutItem* layoutItem(QWidget* line, double size);
};

} // namespace kestrivalon
