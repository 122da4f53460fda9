#pragma once

#include <QString>

#include "Prayer/LocalDay.h"

namespace kestrivalon {

// Dates of calendar days as the pages write them, in the application's locale: the order, the
// punctuation and the names are the locale's. A `LocalDay` is already the day in the location's
// zone, so nothing here looks at a zone.
namespace DayFormat {

// "Thursday 1 May" / "Thursday, May 1", with the first letter upper-cased (the weekday names of
// some languages are written in lower case).
QString longDate(LocalDay day);
// The abbreviated weekday ("Thu").
QString weekdayShort(LocalDay day);
// The day of the month in the locale's digits.
QString dayNumber(LocalDay day);
// The abbreviated month name, stand-alone ("May", "Sep").
QString monthShort(LocalDay day);

// The first character upper-cased (its own upper-case form, which may be longer), the rest kept.
QString capitalizedFirst(const QString& text);

} // namespace DayFormat

} // namespace kestrivalon
