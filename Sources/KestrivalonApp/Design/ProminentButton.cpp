/*
 * Recolours a button's palette with the accent pair, resolved once for the current appearance; a
 * later change of appearance needs another call.
 */
#include "Design/ProminentButton.h"

#include <QPushButton>

#include "Design/Appearance.h"
#include "Design/Ink.h"

namespace kestrivalon {

void makeProminent(QPushButton& button)
{
    const QWidget* parent = button.parentWidget();
    const Appearance appearance = parent ? appearanceOf(*parent) : currentAppearance();
    // Starts from the button's own palette so its other roles stay.
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, Ink::accent.color(appearance));
    palette.setColor(QPalette::ButtonText, Ink::onAccent.color(appearance));
    button.setPalette(palette);
}

} // namespace kestrivalon
