#pragma once

#include <QColor>
#include <Qt>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace kestrivalon {

// The application's symbol images, looked up by the symbol names the views use ("sun.max.fill",
// "checkmark.circle.fill", …): single-colour drawings carried in the application's resources
// and tinted when drawn, so they never depend on the desktop's icon theme. A symbol is drawn in a
// square; its design fills the square the way a glyph fills its line.
class SymbolImage {
public:
    SymbolImage() = delete;

    // A symbol takes a square a little larger than its point size, as a glyph does its line: the
    // side of the square for a symbol of n points is n * squareScale.
    static constexpr double squareScale = 1.2;

    // Every symbol name of the set, sorted.
    static QStringList names();
    static bool contains(const QString& name);

    // The symbol in the colour, in a square `size` design points wide, with as many pixels as
    // the device pixel ratio asks for. An unknown name gives a transparent pixmap (and one
    // warning in the log).
    static QPixmap pixmap(const QString& name, const QColor& color, double size, double devicePixelRatio);
    // Paints the symbol into the largest square centred in the rectangle, sharp at the
    // painter's device pixel ratio and scale.
    static void paint(QPainter& painter, const QString& name, const QColor& color, const QRectF& rect);

    // The chevron that points along the reading direction (towards the end of a line: "next", a
    // link that leads on) or against it ("previous"); right to left mirrors both.
    static QString chevron(bool towardsEnd, Qt::LayoutDirection direction);
};

} // namespace kestrivalon
