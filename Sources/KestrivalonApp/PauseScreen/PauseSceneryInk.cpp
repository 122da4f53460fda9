/*
 * Supplies the dark and light colour sets and picks one by the window colour's lightness. Below
 * 128 counts as dark: 0x232325 has lightness 36, 0xECECEE has 237.
 */
#include "PauseScreen/PauseSceneryInk.h"

namespace kestrivalon {

namespace {

QColor rgb(QRgb value, double alpha)
{
    QColor colour = QColor::fromRgb(value);
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

} // namespace

PauseSceneryInk PauseSceneryInk::dark()
{
    return {rgb(0x232325, 1.0), rgb(0xFFFFFF, 0.28), rgb(0xFFFFFF, 0.16)};
}

PauseSceneryInk PauseSceneryInk::light()
{
    return {rgb(0xECECEE, 1.0), rgb(0x000000, 0.26), rgb(0x000000, 0.14)};
}

PauseSceneryInk PauseSceneryInk::forPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128 ? dark() : light();
}

} // namespace kestrivalon
