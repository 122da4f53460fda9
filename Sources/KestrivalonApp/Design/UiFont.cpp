#include "Design/UiFont.h"

namespace kestrivalon {

namespace {

// Qt lays out at 96 logical dots per inch (a design point is one such dot); its point sizes are
// 1/72 inch.
constexpr double pointsPerDesignPoint = 72.0 / 96.0;

} // namespace

const QStringList& UiFont::families()
{
    static const QStringList list{QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic UI")};
    return list;
}

QFont UiFont::font(double size, QFont::Weight weight)
{
    QFont font;
    font.setFamilies(families());
    font.setPointSizeF(size * pointsPerDesignPoint);
    font.setWeight(weight);
    // Unhinted advances: a text measures the same at every scale, so what fits an ear at one
    // scale fits at another.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

double UiFont::size(const QFont& font)
{
    return font.pointSizeF() / pointsPerDesignPoint;
}

} // namespace kestrivalon
