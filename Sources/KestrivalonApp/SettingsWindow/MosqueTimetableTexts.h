#pragma once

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
#include "Timetable/MosqueTimetableParser.h"

namespace kestrivalon {

// The mosque pane's reading of a timetable file and its texts about a timetable.
namespace MosqueTimetableTexts {

// A file larger than this is no timetable: a year of days with iqamah columns is some 60 KiB.
inline constexpr qint64 maximumFileSize = 4 * 1024 * 1024;

// The file's bytes as text: UTF-8 (a byte-order mark dropped), else Windows-1252; nothing for
// bytes that are neither, or for text with control characters other than tab, line feed,
// carriage return and form feed (a binary file).
std::optional<QString> decode(const QByteArray& bytes);
// Reads and decodes the file; the failure is the line the pane shows.
std::expected<QString, QString> readFile(const QString& path);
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
