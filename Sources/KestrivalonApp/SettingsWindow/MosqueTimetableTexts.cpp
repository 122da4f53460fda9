#include "SettingsWindow/MosqueTimetableTexts.h"

#include <array>
#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "Localization/DisplayTexts.h"

namespace kestrivalon::MosqueTimetableTexts {

namespace {

// Windows-1252's bytes 0x80 to 0x9F; zero where the code page defines no character.
constexpr std::array<char16_t, 32> windows1252High{0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

std::optional<QString> decodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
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

QString capitalised(const std::string& name)
{
    QString text = QString::fromStdString(name);
    if (!text.isEmpty()) {
        text = text.left(1).toUpper() + text.mid(1);
    }
    return text;
}

QString dayText(LocalDay day)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toStdString().c_str());
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString("yMMMd"), locale, status));
    if (U_FAILURE(status) || !format) {
        return QString::asprintf("%04d-%02d-%02d", day.year, day.month, day.day);
    }
    // The day alone, at noon on a UTC calendar: no zone can move it to another date.
    format->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    const double unixSeconds = TimeZone::utc().instantOf(day.year, day.month, day.day, 12).unixSeconds();
    icu::UnicodeString result;
    format->format(unixSeconds * 1000.0, result);
    return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
}

} // namespace

std::optional<QString> decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        std::optional<QString> latin = decodeWindows1252(bytes);
        if (!latin) {
            return std::nullopt;
        }
        text = std::move(*latin);
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    if (!looksLikeText(text)) {
        return std::nullopt;
    }
    return text;
}

std::expected<QString, QString> readFile(const QString& path)
{
    const QString notText = QCoreApplication::translate(
        "MosqueSettingsPane", "This file can't be read as text. Export it from your spreadsheet as CSV.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::unexpected(
            QCoreApplication::translate("MosqueSettingsPane", "This file can't be read: %1").arg(file.errorString()));
    }
    if (!QFileInfo(path).isFile()) {
        return std::unexpected(notText);
    }
    if (file.size() > maximumFileSize) {
        return std::unexpected(QCoreApplication::translate("MosqueSettingsPane",
            "This file is too large for a timetable. Export only the timetable from your "
            "spreadsheet as CSV."));
    }
    // At most one byte past the limit, in case the file grew since its size was read.
    const QByteArray bytes = file.read(maximumFileSize + 1);
    if (bytes.size() > maximumFileSize) {
        return std::unexpected(QCoreApplication::translate("MosqueSettingsPane",
            "This file is too large for a timetable. Export only the timetable from your "
            "spreadsheet as CSV."));
    }
    std::optional<QString> text = decode(bytes);
    if (!text) {
        return std::unexpected(notText);
    }
    return *text;
}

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
            .arg(names.join(QStringLiteral(", ")));
    }
    }
    return {};
}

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
    const int minutes = mosque->minutes() - (fields.hour * 60 + fields.minute);
    if (minutes == 0) {
        return QCoreApplication::translate("MosqueSettingsPane", "same", "The mosque's time equals the calculated one");
    }
    if (minutes > 0) {
        return QCoreApplication::translate(
            "MosqueSettingsPane", "+%1 min", "The mosque's time is later than the calculated one")
            .arg(minutes);
    }
    return QCoreApplication::translate("MosqueSettingsPane", "−%1 min",
        "The mosque's time is earlier than the calculated one, with the minus sign")
        .arg(-minutes);
}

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
