#pragma once

#include <QString>

#include "Support/Date.h"

namespace kestrivalon {

// The texts around the reminder health check: its header and the line that says when it ran.
namespace ReminderCheckTexts {

// "Reminders: all set" without warnings; "Reminders: 2 things to check" otherwise (notes at the
// info level do not count).
QString title(int needsAttention);
// "Checked just now." under a minute after the run, else "Checked 5 minutes ago." in the
// interface language; then " We check again after every wake.".
QString checkedLine(Date checkedAt, Date now);

} // namespace ReminderCheckTexts

} // namespace kestrivalon
