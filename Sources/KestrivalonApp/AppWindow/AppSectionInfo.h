#pragma once

#include <QKeySequence>
#include <QString>

#include "Model/AppSection.h"

namespace kestrivalon {

// What the app window shows of a section: its title, its sidebar symbol and its shortcut.
// The shortcut's digit is the section's place in the order, counted from one.
QString sectionTitle(AppSection section);
QString sectionSymbol(AppSection section);
int sectionShortcutDigit(AppSection section);
// Control and the digit: on Linux the Command key's part is the Control key's.
QKeySequence sectionShortcut(AppSection section);

} // namespace kestrivalon
