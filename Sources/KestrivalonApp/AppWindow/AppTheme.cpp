/*
 * Makes translucent black-or-white text roles and resolves a role to one colour for the appearance
 * a widget draws in.
 */
#include "AppWindow/AppTheme.h"

#include <QWidget>

namespace kestrivalon::AppTheme {

AdaptiveColor primaryAt(double opacity)
{
    return {SystemColors::black.withAlpha(opacity), SystemColors::white.withAlpha(opacity)};
}

QColor color(const AdaptiveColor& role, const QWidget& widget)
{
    return role.color(appearanceOf(widget));
}

} // namespace kestrivalon::AppTheme
