#pragma once

#include <QFont>
#include <QStringList>

namespace kestrivalon {

// The interface font of every window: Noto Sans, with Noto Sans Arabic UI for Arabic script, at
// sizes in points of the design, which are the desktop's device-independent pixels (a 13-point
// text is 13 pixels tall at a scale of 1, whatever the font DPI says), so that texts fit the
// notch's fixed ears on every desktop. Only the regular and bold faces are installed: a semibold
// text is set bold and a medium one regular.
class UiFont {
public:
    UiFont() = delete;

    static const QStringList& families();
    // The font at a design size (fractions allowed) and weight.
    static QFont font(double size, QFont::Weight weight = QFont::Normal);
    // The design size of a font made by `font`.
    static double size(const QFont& font);
};

} // namespace kestrivalon
