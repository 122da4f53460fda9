#include "Design/QuranLine.h"

#include "Design/QuranFont.h"
#include "Design/UiFont.h"

namespace kestrivalon {

QuranLine::Trim QuranLine::trim(double size, bool quranFontAvailable)
{
    if (!quranFontAvailable) {
        return {};
    }
    return {0.45 * size, 0.1 * size};
}

QuranLine::Trim QuranLine::trim(double size)
{
    return trim(size, QuranFont::isAvailable());
}

QFont QuranLine::font(double size)
{
    // Design points to Qt's points, as the interface font converts them.
    return QuranFont::font(UiFont::font(size).pointSizeF());
}

} // namespace kestrivalon
