#pragma once

#include <QLocale>
#include <QString>

namespace kestrivalon {

// The mark between the parts of one line ("Later · 2 min"): a middle dot, or an en dash where the
// locale's zero is itself a dot (Arabic-Indic ٠, Persian ۰), beside whose digits a middle dot
// reads as one more digit ("لاحقًا · ٢ د" as 20).
QString partSeparator(const QLocale& locale = QLocale());
// The text with each " · " between its parts written as `partSeparator`; translations keep the
// middle dot of the English, and the locale's digits decide how it shows.
QString withPartSeparators(QString text, const QLocale& locale = QLocale());

} // namespace kestrivalon
