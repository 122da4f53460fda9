/*
 * Turns a timetable file into text and words what the Mosque pane says about it. A file goes
 * through readFile, which bounds its size and hands the bytes to decode; decode picks a decoder by
 * the leading bytes and then refuses text with binary control characters. A failed decoding
 * travels as an empty optional until readFile replaces it with the sentence to show, so a caller
 * never gets half-read text. The public functions after it, apart from nameOfFile, return display
 * text built from their arguments. Nothing is remembered between calls, but the wording follows
 * the translations and default locale in force at the time.
 */
#include "SettingsWindow/MosqueTimetableTexts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QSysInfo>
#include <QtEndian>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "Localization/DisplayTexts.h"
#include "Support/RegularFile.h"

namespace kestrivalon::MosqueTimetableTexts {

namespace {

// Windows-1252's bytes 0x80 to 0x9F; zero where the code page defines no character.
constexpr std::array<char16_t, 32> windows1252High{0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Maps each byte to one UTF-16 unit. Bytes below 0x80 and from 0xA0 up equal their Unicode code
// points, so only the 32 values between them need the table. A single undefined byte rejects the
// whole text.
std::optional<QString> decodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Plain char may be signed, and a byte such as 0x85 would then be negative and miss the
        // range test. As an unsigned value it reads entry 5 of the table, 0x2026.
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x80 && value <= 0x9F) {
            const char16_t mapped = windows1252High[value - 0x80];
            if (mapped == 0) {
                return std::nullopt;
            }
            text.append(QChar(mapped));
        } else {
            text.append(QChar(value));
        }
    }
    return text;
}

// Strict: a byte sequence cut off at the end is an error too, not a character left pending
// (a Windows-1252 file ending in an accented letter would otherwise lose that letter).
std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // The decoder does not stop at bad bytes but puts replacement characters in its output, so
    // only this flag, read after decoding, tells a faulty text from a good one.
    if (utf8.hasError()) {
        return std::nullopt;
    }
    return text;
}

// The units after a byte-order mark; nothing for an odd number of bytes or a broken surrogate
// pair, which no UTF-16 writer makes.
std::optional<QString> decodeUtf16(QByteArrayView bytes, QSysInfo::Endian order)
{
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    // Left uninitialized because the conversion below fills every unit: six bytes make three
    // units. The odd-length check above must come first, or the last byte would be dropped
    // silently.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    auto* units = reinterpret_cast<char16_t*>(text.data());
    if (order == QSysInfo::LittleEndian) {
        qFromLittleEndian<char16_t>(bytes.data(), text.size(), units);
    } else {
        qFromBigEndian<char16_t>(bytes.data(), text.size(), units);
    }
    if (!QStringView(text).isValidUtf16()) {
        return std::nullopt;
    }
    return text;
}

// Catches binary data that happens to decode. UTF-16 without a byte-order mark is one case: the
// letter A is then the bytes 41 00, which are valid UTF-8, but the zero is a control character and
// the text is refused. Empty text passes.
bool looksLikeText(const QString& text)
{
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if ((unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r' && unit != u'\f') || unit == 0x7F) {
            return false;
        }
    }
    return true;
}

// Raises only the first letter: "fajr" becomes "Fajr". An empty name stays empty.
QString capitalised(const std::string& name)
{
    QString text = QString::fromStdString(name);
    if (!text.isEmpty()) {
        text = text.left(1).toUpper() + text.mid(1);
    }
    return text;
}

// Formats the date with ICU in the default locale's own order and month names. If ICU can't supply
// a format, the result is the numeric form, such as 2026-11-01, so a date is shown either way.
QString dayText(LocalDay day)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toStdString().c_str());
    // The skeleton only names the wanted fields (year, short month, day); the locale decides their
    // order and punctuation. The caller owns the returned format, hence the unique_ptr.
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString("yMMMd"), locale, status));
    if (U_FAILURE(status) || !format) {
        return QString::asprintf("%04d-%02d-%02d", day.year, day.month, day.day);
    }
    // The day alone, at noon on a UTC calendar: no zone can move it to another date.
    format->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    // ICU counts time in milliseconds since 1970, so the seconds are multiplied by 1000 when they
    // are formatted.
    const double unixSeconds = TimeZone::utc().instantOf(day.year, day.month, day.day, 12).unixSeconds();
    icu::UnicodeString result;
    format->format(unixSeconds * 1000.0, result);
    // The length is passed explicitly because ICU's buffer need not end in a zero. QString copies
    // the characters, so the text outlives the local buffer.
    return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
}

} // namespace

// A byte-order mark is binding: if the bytes after it don't fit the named encoding, there is no
// fallback. The mark itself is cut off first, two bytes for UTF-16 and three for UTF-8, so it
// can't end up in the first column name.
std::optional<QString> decode(const QByteArray& bytes)
{
    std::optional<QString> text;
    if (bytes.startsWith("\xFF\xFE")) {
        text = decodeUtf16(bytes.sliced(2), QSysInfo::LittleEndian);
    } else if (bytes.startsWith("\xFE\xFF")) {
        text = decodeUtf16(bytes.sliced(2), QSysInfo::BigEndian);
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = decodeUtf8(bytes.sliced(3));
    } else {
        // UTF-8 must be tried before Windows-1252, which accepts nearly any bytes. The pair C3 A9
        // is one accented letter in UTF-8 but would read as two characters in Windows-1252, while
        // a lone E9 followed by a comma fails as UTF-8 and is then read by the fallback.
        text = decodeUtf8(bytes);
        if (!text) {
            text = decodeWindows1252(bytes);
        }
    }
    if (!text || !looksLikeText(*text)) {
        return std::nullopt;
    }
    return text;
}

std::expected<QString, QString> readFile(const QString& path)
{
    // Made up front because three paths return it: a path that is no regular file, an error kind
    // outside the switch, and bytes that don't decode.
    const QString notText = QCoreApplication::translate(
        "MosqueSettingsPane", "This file can't be read as text. Export it from your spreadsheet as CSV.");
    // encodeName turns the path into the bytes the file system uses, so names with non-ASCII
    // letters still open.
    const std::expected<std::string, RegularFileError> bytes
        = readRegularFile(QFile::encodeName(path).toStdString(), static_cast<std::size_t>(maximumFileSize));
    if (!bytes) {
        switch (bytes.error().kind) {
        case RegularFileError::Kind::notRegular:
            return std::unexpected(notText);
        case RegularFileError::Kind::tooLarge:
            return std::unexpected(tooLargeText());
        case RegularFileError::Kind::system:
            return std::unexpected(QCoreApplication::translate("MosqueSettingsPane", "This file can't be read: %1")
                                       .arg(QString::fromStdString(bytes.error().description())));
        }
        // Keeps every failed read from reaching the dereference of bytes below, even if the kind
        // matches no case.
        return std::unexpected(notText);
    }
    std::optional<QString> text = decode(QByteArray::fromStdString(*bytes));
    if (!text) {
        return std::unexpected(notText);
    }
    return *text;
}

QString tooLargeText()
{
    return QCoreApplication::translate("MosqueSettingsPane",
        "This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.");
}

QString tooManyDaysText(std::size_t days)
{
    // The plural count must be an int, so a larger number of days is shown as INT_MAX instead of
    // wrapping to a negative one. translate fills in %n first; arg then replaces %1 with the
    // limit.
    const int count = static_cast<int>(std::min<std::size_t>(days, INT_MAX));
    return QCoreApplication::translate("MosqueSettingsPane",
        "This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.",
        "%1: the most days a timetable may hold", count)
        .arg(static_cast<qulonglong>(maximumDays));
}

QString notKeptText()
{
    return QCoreApplication::translate("MosqueSettingsPane",
        "The timetable could not be saved, so it was not imported. The times stay as they were.");
}

QString notSavedText()
{
    return QCoreApplication::translate("MosqueSettingsPane",
        "The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.");
}

// Only a dot after the first character starts an extension: "Masjid.2026.csv" gives "Masjid.2026",
// while ".csv" and a name without a dot stay whole, so the result is not empty for a file that has
// a name.
QString nameOfFile(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

QString describe(const MosqueTimetableParser::ParseError& error)
{
    switch (error.kind()) {
    case MosqueTimetableParser::ParseError::Kind::empty:
        return QCoreApplication::translate("MosqueSettingsPane", "The file is empty.");
    case MosqueTimetableParser::ParseError::Kind::noValidRows:
        return QCoreApplication::translate("MosqueSettingsPane",
            "No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).");
    case MosqueTimetableParser::ParseError::Kind::missingColumns: {
        QStringList names;
        for (const std::string& column : error.missing()) {
            names.append(capitalised(column));
        }
        // The column names stay English: they are what the file must say.
        return QCoreApplication::translate("MosqueSettingsPane",
            "Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.",
            "%1: column names such as Fajr, Isha")
            .arg(names.join(listSeparator()));
    }
    }
    return {};
}

// The two counts are separate sentences because each needs its own plural form in the
// translations. The second is left out when no row was skipped.
QString importedText(std::int64_t days, std::int64_t skippedRows)
{
    const int dayCount = static_cast<int>(days);
    QString text = QCoreApplication::translate("MosqueSettingsPane", "Imported %n days.", nullptr, dayCount);
    if (skippedRows > 0) {
        const int skipped = static_cast<int>(skippedRows);
        text += QLatin1Char(' ')
            + QCoreApplication::translate(
                "MosqueSettingsPane", "%n rows couldn't be read and were skipped.", nullptr, skipped);
    }
    return text;
}

// The count is the number of stored days, not the span between the two dates, so a timetable with
// gaps shows fewer days than its range suggests.
QString coverage(const MosqueTimetable& timetable)
{
    const std::optional<LocalDay> first = timetable.firstDay();
    const std::optional<LocalDay> last = timetable.lastDay();
    if (!first || !last) {
        return QCoreApplication::translate("MosqueSettingsPane", "No days", "A timetable without rows");
    }
    const int count = static_cast<int>(timetable.days.size());
    return QCoreApplication::translate("MosqueSettingsPane", "%n days", "Days a timetable covers", count)
        + listSeparator() + dayText(*first) + QStringLiteral(" \u2013 ") + dayText(*last);
}

QString difference(std::optional<ClockTime> mosque, std::optional<Date> calculated, const TimeZone& zone)
{
    if (!mosque || !calculated) {
        return QStringLiteral("\u2014");
    }
    const WallClockFields fields = zone.wallClockFields(*calculated);
    // Both sides are minutes since midnight in the given zone. A mosque time of 06:00 is 360 and a
    // calculated 05:53:40 counts as 353, giving +7. A mosque time of 00:10 against 23:50 gives 10
    // - 1430 = -1420.
    const int minutes = mosque->minutes() - (fields.hour * 60 + fields.minute);
    if (minutes == 0) {
        return QCoreApplication::translate("MosqueSettingsPane", "same", "The mosque's time equals the calculated one");
    }
    if (minutes > 0) {
        return QCoreApplication::translate(
            "MosqueSettingsPane", "+%1 min", "The mosque's time is later than the calculated one")
            .arg(minutes);
    }
    // The minus sign is part of the translated text, so the number is negated to avoid a second
    // sign.
    return QCoreApplication::translate("MosqueSettingsPane", "−%1 min",
        "The mosque's time is earlier than the calculated one, with the minus sign")
        .arg(-minutes);
}

// The position counts from zero: 0 and 1 have words of their own, and 2 becomes "Khutbah 3".
QString khutbahTitle(std::size_t position)
{
    if (position == 0) {
        return QCoreApplication::translate("MosqueSettingsPane", "First khutbah");
    }
    if (position == 1) {
        return QCoreApplication::translate("MosqueSettingsPane", "Second khutbah");
    }
    return QCoreApplication::translate("MosqueSettingsPane", "Khutbah %1", "The third or a later Jumu'ah time")
        .arg(position + 1);
}

} // namespace kestrivalon::MosqueTimetableTexts
