#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>

#include <QByteArray>
#include <QString>

#include "Prayer/LocalDay.h"
#include "Support/Date.h"
#include "Support/TimeZone.h"
#include "Timetable/ClockTime.h"
#include "Timetable/MosqueTimetable.h"
#include "Timetable/MosqueTimetableBound.h"
#include "Timetable/MosqueTimetableParser.h"

namespace kestrivalon {

// The mosque pane's reading of a timetable file and its texts about a timetable.
namespace MosqueTimetableTexts {

// A file larger than this is no timetable: a year of days with iqamah columns is some 60 KiB.
// Pasted text is held to the same bound, in characters, before it is parsed, so that parsing
// stays short on the main thread.
inline constexpr qint64 maximumFileSize = 4 * 1024 * 1024;
// The most days the import takes: the most a timetable may hold.
inline constexpr std::size_t maximumDays = maximumTimetableDays;

// The file's bytes as text. A byte-order mark names the encoding (UTF-16 little or big endian,
// or UTF-8); without one the bytes are UTF-8, else Windows-1252. Nothing for bytes that are
// none of these (an incomplete character at the end included), or for text with control
// characters other than tab, line feed, carriage return and form feed (a binary file).
std::optional<QString> decode(const QByteArray& bytes);
// Reads and decodes the file; the failure is the line the pane shows. Only a regular file is
// opened for reading, and only when it is no larger than `maximumFileSize`.
std::expected<QString, QString> readFile(const QString& path);
// The line shown for a file larger than `maximumFileSize`.
QString tooLargeText();
// The line shown for a timetable of more than `maximumDays` days.
QString tooManyDaysText(std::size_t days);
// The line shown when the timetable was read but could not be saved, so it was not taken.
QString notKeptText();
// The line shown when the timetable was taken but could not be saved, so it lasts only until
// the program quits.
QString notSavedText();
// The name a file gives its timetable: the file name without its last extension.
QString nameOfFile(const QString& path);

// The user's text of a parse failure.
QString describe(const MosqueTimetableParser::ParseError& error);
// "Imported 27 days." with the skipped rows' sentence when some were skipped.
QString importedText(std::int64_t days, std::int64_t skippedRows);
// "30 days, 1 Nov 2026 – 30 Nov 2026", the dates in the interface language; "No days".
QString coverage(const MosqueTimetable& timetable);
// "same", "+7 min", "−1420 min" (the mosque's time minus the calculated one, not wrapped at
// midnight; seconds ignored); "—" when either is missing.
QString difference(std::optional<ClockTime> mosque, std::optional<Date> calculated, const TimeZone& zone);
// "First khutbah", "Second khutbah", "Khutbah 3", …
QString khutbahTitle(std::size_t position);

} // namespace MosqueTimetableTexts

} // namespace kestrivalon
