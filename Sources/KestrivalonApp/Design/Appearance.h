#pragma once

class QPalette;
class QWidget;

namespace kestrivalon {

// Light or dark: the two forms every adaptive colour has. Qt 6.4 has no colour-scheme setting of
// its own, so the palette decides (a dark window colour means dark), or a surface that must look
// one way names it outright (the notch is always dark, a pause screen may be made dark).
enum class Appearance { light, dark };

// Dark when the palette's window colour is a dark one.
Appearance appearanceOf(const QPalette& palette);
// The appearance of the widget's own palette.
Appearance appearanceOf(const QWidget& widget);
// The appearance of the application's palette.
Appearance currentAppearance();

} // namespace kestrivalon
