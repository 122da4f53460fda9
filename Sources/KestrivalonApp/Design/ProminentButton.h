#pragma once

class QPushButton;

namespace kestrivalon {

// Gives a push button the prominent style of a window's main action: filled with the accent, its
// title in the colour that reads on the accent, for the appearance the button inherits.
void makeProminent(QPushButton& button);

} // namespace kestrivalon
