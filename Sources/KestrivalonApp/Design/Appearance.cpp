#include "Design/Appearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace kestrivalon {

Appearance appearanceOf(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128 ? Appearance::dark : Appearance::light;
}

Appearance appearanceOf(const QWidget& widget)
{
    return appearanceOf(widget.palette());
}

Appearance currentAppearance()
{
    return appearanceOf(QGuiApplication::palette());
}

} // namespace kestrivalon
