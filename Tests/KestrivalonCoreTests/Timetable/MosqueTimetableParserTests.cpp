#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CorePrinters.h"
#include "Timetable/MosqueTimetableParser.h"

using namespace kestrivalon;
using Parser = MosqueTimetableParser;
using ParseError = MosqueTimetableParser::ParseError;

namespace kestrivalon {

inline void PrintTo(const MosqueTimetableParser::ParseError& error, std::ostream* out)
{
    *out << error.description();
}

} // namespace kestrivalon

namespace {

const std::string header = "Date,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha\n";

// "05:53 07:20 11:58 14:10 16:30 18:00", "-" for a missing sunrise, then the iqamah times.
std::string describe(const MosqueDay& row)
{
    std::string text;
    for (PrayerName name : allCases<PrayerName>()) {
        const auto time = row.begins(name);
        text += (text.empty() ? "" : " ") + (time ? time->description() : "-");
    }
    for (PrayerName prayer : prayers) {
        if (const auto time = row.iqamah(prayer)) {
            text += " " + std::string(rawValue(prayer)) + "=" + time->description();
        }
    }
    return text;
}

// Every row of the result as "day times", in day order.
std::vector<std::string> rows(const Parser::Result& result)
{
    std::vector<std::string> lines;
    for (const auto& [day, row] : result.timetable.days) {
        lines.push_back(day.description() + " " + describe(row));
    }
    return lines;
}

std::string jumuah(const Parser::Result& result)
{
    std::string text;
    for (ClockTime time : result.timetable.jumuah) {
        text += (text.empty() ? "" : " ") + time.description();
    }
    return text;
}

std::optional<ParseError> errorOf(std::string_view text)
{
    try {
        Parser::parse(text, "Test");
    } catch (const ParseError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

TEST(MosqueTimetableParserTest, TimesIn24HourAnd12HourForms)
{
    struct Case {
        std::string text;
        std::string row; // "" when the row is skipped
    };
    const Case cases[] = {
        {header + "2026-11-19,05:53,07:20,11:58,14:10,16:30,18:00", "2026-11-19 05:53 07:20 11:58 14:10 16:30 18:00"},
        // Unmarked: Dhuhr 11:58 follows 7:20 and stays; Asr, Maghrib and Isha would not follow and move.
        {header + "19/11/2026,5:53,7:20,11:58,2:10,4:30,6:00", "2026-11-19 05:53 07:20 11:58 14:10 16:30 18:00"},
        {"Date,Fajr,Dhuhr,Asr,Maghrib,Isha\n2026-11-19,5:53,1:05,3:10,4:30,6:00",
            "2026-11-19 05:53 - 13:05 15:10 16:30 18:00"},
        {header + "2026-11-19,12:15 am,,12:15 pm,1:05 PM,4:30 p.m.,6:00 P.M",
            "2026-11-19 00:15 - 12:15 13:05 16:30 18:00"},
        {header + "2026-11-19,5.53,7h20,11:58:59,14 10,16-30,18:00:00", "2026-11-19 05:53 07:20 11:58 14:10 16:30 18:00"},
        // A marked time is never moved: "5:53 pm" as Fajr is taken at its word.
        {header + "2026-11-19,5:53 a.m,7:20 AM,11:58 a.m.,2:10 P.M.,4:30pm,6:00 pm",
            "2026-11-19 05:53 07:20 11:58 14:10 16:30 18:00"},
        {header + "2026-11-19,13:00 pm,07:20,11:58,14:10,16:30,18:00", ""},
        {header + "2026-11-19,0:30 am,07:20,11:58,14:10,16:30,18:00", ""},
        {header + "2026-11-19,05:53,07:20,11:58,14:10,16:30,18:60", ""},
        {header + "2026-11-19,05:53,07:20,11:58,14:10,16:30,24:00", ""},
        {header + "2026-11-19,05:53,07:20,11:58,14:10,16:30,18", ""},
        // A sunrise that is there but unreadable rejects the row; a missing one does not.
        {header + "2026-11-19,05:53,soon,11:58,14:10,16:30,18:00", ""},
        {header + "2026-11-19,05:53,,11:58,14:10,16:30,18:00", "2026-11-19 05:53 - 11:58 14:10 16:30 18:00"},
        // Isha after midnight does not rise within the day.
        {header + "2026-06-21,03:10,04:45,13:05,17:20,21:30,00:20", ""},
        // A word holding "am" marks the time, which then stays in the morning and falls
        // before Asr.
        {header + "2026-11-19,5:53,7:20,11:58,2:10 team,4:30,6:00", ""},
    };
    for (const auto& [text, row] : cases) {
        SCOPED_TRACE(text);
        if (row.empty()) {
            EXPECT_EQ(errorOf(text), ParseError::noValidRows());
            continue;
        }
        const auto result = Parser::parse(text, "Test");
        EXPECT_EQ(rows(result), std::vector{row});
        EXPECT_EQ(result.skippedRows, 0);
        EXPECT_EQ(result.timetable.jumuah.size(), 0u);
    }
}

TEST(MosqueTimetableParserTest, IqamahTimesAreDroppedNotFatal)
{
    // Dhuhr begins at 1:05, read as 13:05 after Fajr.
    struct Case {
        const char* cell;
        const char* iqamah; // "" when dropped
    };
    const Case cases[] = {
        {"1:30", "13:30"},
        {"1:05", "13:05"}, // equal to the begin time stays
        {"1:00", ""}, // before the begin time, even when moved
        {"12:15 pm", ""},
        {"1:15 Imam", ""}, // "am" in a word marks it as morning
        {"1:30 PM", "13:30"},
        {"13:00 pm", ""},
        {"0:30 am", ""},
        {"25:00", ""},
        {"after Asr", ""},
        {"", ""},
    };
    for (const auto& [cell, iqamah] : cases) {
        SCOPED_TRACE(cell);
        const auto result = Parser::parse(
            "Date,Fajr,Dhuhr,Dhuhr Iqamah,Asr,Maghrib,Isha\n2026-11-19,5:53,1:05," + std::string(cell) + ",3:10,4:30,6:00",
            "Test");
        const std::string expected = "2026-11-19 05:53 - 13:05 15:10 16:30 18:00"
            + (std::string(iqamah).empty() ? "" : " dhuhr=" + std::string(iqamah));
        EXPECT_EQ(rows(result), std::vector{expected});
        EXPECT_EQ(result.skippedRows, 0);
    }
}

TEST(MosqueTimetableParserTest, DateForms)
{
    struct Case {
        const char* cell;
        std::optional<LocalDay> day;
    };
    const Case cases[] = {
        {"2026-11-19", LocalDay(2026, 11, 19)},
        {"19/11/2026", LocalDay(2026, 11, 19)},
        {"11/19/2026", LocalDay(2026, 11, 19)},
        {"19.11.26", LocalDay(2026, 11, 19)},
        {"19 Nov 2026", LocalDay(2026, 11, 19)},
        {"\"November 19, 2026\"", LocalDay(2026, 11, 19)},
        {"Thu 19 Nov 2026", LocalDay(2026, 11, 19)},
        {"2026 NOVEMBRE 19", LocalDay(2026, 11, 19)},
        {"19-nov-26", LocalDay(2026, 11, 19)},
        {"05/06/2026", LocalDay(2026, 6, 5)},
        // A two-digit year in front is read day first.
        {"26-11-19", LocalDay(2019, 11, 26)},
        // A weekday whose first letters name a month (French mardi) is taken as the month.
        {"Mardi 19 Nov 2026", LocalDay(2026, 3, 19)},
        {"29/02/2024", LocalDay(2024, 2, 29)},
        {"2026-11-19 (Jumada I 28)", LocalDay(2026, 11, 19)},
        {"30/02/2026", std::nullopt},
        {"29/02/2025", std::nullopt},
        {"19/11", std::nullopt},
        {"Nov 2026", std::nullopt},
        {"13/13/2026", std::nullopt},
        {"00/11/2026", std::nullopt},
        {"2026-00-19", std::nullopt},
        {"99999999999999999999/11/2026", std::nullopt}, // does not fit: dropped, two numbers left
        {"19/11/99999999999", std::nullopt},
        {"١٩/١١/٢٠٢٦", std::nullopt}, // only the digits 0 to 9 make numbers
        {"tomorrow", std::nullopt},
    };
    for (const auto& [cell, day] : cases) {
        SCOPED_TRACE(cell);
        const std::string row = std::string(cell) + ",05:53,07:20,11:58,14:10,16:30,18:00\n";
        // A readable row after it, so the table never fails as a whole.
        const auto result = Parser::parse(header + row + "2020-01-01,05:53,07:20,11:58,14:10,16:30,18:00", "Test");
        EXPECT_EQ(result.skippedRows, day ? 0 : 1);
        EXPECT_EQ(result.timetable.days.size(), day ? 2u : 1u);
        if (day) {
            EXPECT_TRUE(result.timetable.covers(*day));
        }
    }
}

TEST(MosqueTimetableParserTest, LineEndsAndByteOrderMarkChangeNothing)
{
    const std::string row1 = "2026-11-19,05:53,07:20,11:58,14:10,16:30,18:00";
    const std::string row2 = "2026-11-20,05:54,07:21,11:58,14:09,16:29,17:59";
    const auto plain = Parser::parse(header + row1 + "\n" + row2 + "\n", "Test");
    ASSERT_EQ(plain.timetable.days.size(), 2u);
    const std::string headerLine = header.substr(0, header.size() - 1);
    const std::string variants[] = {
        headerLine + "\r\n" + row1 + "\r\n" + row2 + "\r\n",
        headerLine + "\r" + row1 + "\r" + row2,
        headerLine + "\r\n" + row1 + "\r" + row2 + "\n",
        "\n\r\n" + headerLine + "\n\n\r\r" + row1 + "\r\n \t\r\n" + row2,
        "\xEF\xBB\xBF" + headerLine + "\n" + row1 + "\n" + row2,
        "# exported from the mosque's sheet\n  # and a note\n" + headerLine + "\n" + row1 + "\n#" + row2 + "\n" + row2,
    };
    for (const auto& text : variants) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Parser::parse(text, "Test"), plain);
    }
}

TEST(MosqueTimetableParserTest, DelimitersAndQuotes)
{
    const std::string expected = "2026-11-19 05:53 07:20 11:58 14:10 16:30 18:00";
    const std::string texts[] = {
        "Date;Fajr;Sunrise;Dhuhr;Asr;Maghrib;Isha\n19.11.2026;05:53;07:20;11:58;14:10;16:30;18:00",
        "Date\tFajr\tSunrise\tDhuhr\tAsr\tMaghrib\tIsha\n19 Nov 2026\t05:53\t07:20\t11:58\t14:10\t16:30\t18:00",
        // The comma inside quotes is not a delimiter, and the quotes leave no trace.
        "\"Date\",\"Fajr\",\"Sunrise\",\"Dhuhr\",\"Asr\",\"Maghrib\",\"Isha\"\n"
        "\"Thursday, November 19, 2026\",\"05:53\",07:20,11:58,14:10,16:30,18:00",
        // Two quotes in a row yield nothing: "Fa""jr" is Fajr.
        "Date,\"Fa\"\"jr\",Sunrise,Dhuhr,Asr,Maghrib,Isha\n2026-11-19,05:53,07:20,11:58,14:10,16:30,18:00",
        // Spaces of any kind around cells, no-break space included.
        " Date ,\tFajr\t,\u00A0Sunrise,Dhuhr,Asr,Maghrib,Isha\n 2026-11-19\u2003, 05:53 ,07:20,11:58,14:10,16:30,18:00",
        // A semicolon in a comma file stays inside its cell.
        "Date,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha,Notes; remarks\n2026-11-19,05:53,07:20,11:58,14:10,16:30,18:00,a;b",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(rows(Parser::parse(text, "Test")), std::vector{expected});
    }
    // As many semicolons as commas: cut at commas, which leaves no recognisable column.
    EXPECT_EQ(errorOf("Date;Fajr,Dhuhr;Asr,Maghrib;Isha,Notes\n"),
        ParseError::missingColumns({"date", "fajr", "dhuhr", "asr", "maghrib", "isha"}));
    EXPECT_EQ(errorOf("Date,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha;Notes\n"), ParseError::missingColumns({"isha"}));
}

TEST(MosqueTimetableParserTest, HeaderRecognition)
{
    const std::string row = "\n2026-11-19,05:53,07:20,11:58,14:10,16:30,18:00";
    const std::string withIqamah = "\n2026-11-19,05:53,06:15,11:58,12:30,14:10,16:30,18:00";
    const std::string twoAsr = "\n2026-11-19,05:53,07:20,11:58,14:10,15:00,16:30,18:00";
    struct Case {
        std::string header;
        std::string row; // the one day read, or the missing columns
    };
    const Case cases[] = {
        {"Gregorian Date,Subh,Shurooq,Zuhr,Asr,Maghreb,Esha" + row, "2026-11-19 05:53 07:20 11:58 14:10 16:30 18:00"},
        {"Miladi,FAJAR,Sunrise,Dhuhur,ASR,Magrib,Ishaa" + row, "2026-11-19 05:53 07:20 11:58 14:10 16:30 18:00"},
        {"Date,Fajr Start,Fajr Jamaat,Dhuhr Begins,Jamaat Zuhr,Asr,Maghrib" + row, "missing: isha"},
        {"Date,Fajr Begins,Fajr Jamaat,Zuhr Begins,Jamaat Zuhr,Asr Time,Maghrib Adhan,Isha" + withIqamah,
            "2026-11-19 05:53 - 11:58 14:10 16:30 18:00 fajr=06:15 dhuhr=12:30"},
        {"Date,Fajr,Fajr Iqamah,Dhuhr,Iqamah Dhuhr,Asr,Maghrib,Isha" + withIqamah,
            "2026-11-19 05:53 - 11:58 14:10 16:30 18:00 fajr=06:15 dhuhr=12:30"},
        // Two Asr columns: the leftmost; "Asr Hanafi" fits no role at all.
        {"Date,Fajr,Sunrise,Dhuhr,Asr,Asr,Maghrib,Isha" + twoAsr, "2026-11-19 05:53 07:20 11:58 14:10 16:30 18:00"},
        {"Date,Fajr,Sunrise,Dhuhr,Asr Hanafi,Asr,Maghrib,Isha" + twoAsr,
            "2026-11-19 05:53 07:20 11:58 15:00 16:30 18:00"},
        {"Date,Fajr,Sunrise,Dhuhr,Asr Hanafi,Maghrib,Isha" + row, "missing: asr"},
        // A begin word in front fits nothing; sunrise has no iqamah column.
        {"Date,Start Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha" + row, "missing: fajr"},
        {"Date,Fajr,Sunrise Iqamah,Dhuhr,Asr,Maghrib,Isha" + row, "2026-11-19 05:53 - 11:58 14:10 16:30 18:00"},
        // A column named Day is the date only when no column is named as a date.
        {"Day,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha" + row, "2026-11-19 05:53 07:20 11:58 14:10 16:30 18:00"},
        {"Weekday,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha" + row, "missing: date"},
        {"Mosque timetable November 2026" + row, "missing: date fajr dhuhr asr maghrib isha"},
        {"Fajr,Dhuhr,Maghrib" + row, "missing: date asr isha"},
    };
    for (const auto& [headerLine, expected] : cases) {
        SCOPED_TRACE(headerLine);
        std::string got;
        try {
            const auto lines = rows(Parser::parse(headerLine, "Test"));
            got = lines.size() == 1 ? lines.front() : "rows: " + std::to_string(lines.size());
        } catch (const ParseError& error) {
            got = error.kind() == ParseError::Kind::missingColumns ? "missing:" : error.description();
            for (const auto& column : error.missing()) {
                got += " " + column;
            }
        }
        EXPECT_EQ(got, expected);
    }

    // Weekday names in a Day column, dates in a Date column.
    const auto result = Parser::parse(
        "Day,Date,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha\nThu,19/11/2026,05:53,07:20,11:58,14:10,16:30,18:00", "Test");
    EXPECT_EQ(rows(result), std::vector<std::string>{"2026-11-19 05:53 07:20 11:58 14:10 16:30 18:00"});

    // A title line above the header is only skipped when it is a comment.
    const std::string table = "Date,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha" + row;
    EXPECT_EQ(errorOf("Mosque timetable\n" + table)->kind(), ParseError::Kind::missingColumns);
    EXPECT_EQ(Parser::parse("# Mosque timetable\n" + table, "Test").timetable.days.size(), 1u);
}

TEST(MosqueTimetableParserTest, RowsSkippedAndReplaced)
{
    const std::string text = header
        + "2026-11-19,05:53,07:20,11:58,14:10,16:30,18:00\n"
          ",,,,,,\n"
          ",05:53,07:20,11:58,14:10,16:30,18:00\n"
          "2026-11-21,05:55,07:22\n" // too few cells
          "2026-11-22,05:56,07:23,11:59,14:08,16:28,17:58,extra,cells,\"here\"\n"
          "2026-11-19,05:50,07:20,11:58,14:10,16:30,18:00\n" // the later row for a day wins
          "2026-11-23,05:57,07:24,11:59,14:10,16:30\n" // no Isha
          "2026-11-24\n";
    const auto result = Parser::parse(text, "Test");
    EXPECT_EQ(rows(result),
        (std::vector<std::string>{
            "2026-11-19 05:50 07:20 11:58 14:10 16:30 18:00",
            "2026-11-22 05:56 07:23 11:59 14:08 16:28 17:58",
        }));
    EXPECT_EQ(result.skippedRows, 5);
}

TEST(MosqueTimetableParserTest, JumuahTimes)
{
    const std::string jumuahHeader = "Date,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha,Jumu'ah 1\n";
    const std::string times = ",05:53,07:20,11:58,14:10,16:30,18:00,";
    struct Case {
        std::vector<std::string> cells;
        std::string jumuah;
    };
    const Case cases[] = {
        {{"1:30 / 2:15", "13:30"}, "13:30 14:15"},
        // Deliberately as documented: an unmarked time before 11:00 is taken as afternoon,
        // so a morning 10:45 reads as 22:45.
        {{"10:45"}, "22:45"},
        {{"11:00", "12.30"}, "11:00 12:30"},
        {{"12:30 pm", "1:30 P.M.", "10:45 am", "1:15 p m"}, "10:45 12:30 13:15 13:30"},
        {{"Khutbah 1:15, salah 1:30pm"}, "13:15 13:30"},
        {{"1:5", "130", "TBC", ""}, ""},
        {{"123:456"}, "23:45"},
    };
    for (const auto& [cells, expected] : cases) {
        std::string text = jumuahHeader;
        int day = 1;
        for (const auto& cell : cells) {
            text += "2026-11-" + std::to_string(day++) + times + "\"" + cell + "\"\n";
        }
        SCOPED_TRACE(text);
        EXPECT_EQ(jumuah(Parser::parse(text, "Test")), expected);
    }
    // The Jumu'ah cell of a skipped row is not read.
    const auto result = Parser::parse(jumuahHeader + "2026-11-01" + times + "13:00\n2026-11-02,05:53,,,,,," + "13:45\n",
        "Test");
    EXPECT_EQ(jumuah(result), "13:00");
    EXPECT_EQ(result.skippedRows, 1);
}

TEST(MosqueTimetableParserTest, NameIsKeptAsGiven)
{
    const std::string text = header + "2026-11-19,05:53,07:20,11:58,14:10,16:30,18:00";
    for (const char* name : {"", "  Masjid an-Nur  ", "مسجد"}) {
        EXPECT_EQ(Parser::parse(text, name).timetable.name, name);
    }
}

TEST(MosqueTimetableParserTest, BadInputGetsItsError)
{
    std::string garbage;
    for (int byte = 0; byte < 256; ++byte) {
        garbage += static_cast<char>((byte * 37 + 11) % 256);
    }
    struct Case {
        const char* name;
        std::string text;
        ParseError error;
    };
    const Case cases[] = {
        {"empty text", "", ParseError::empty()},
        {"blank lines", "\n\r\n  \t\r\r\n\u3000\n", ParseError::empty()},
        {"comments only", "# timetable\n\n   # none yet\n", ParseError::empty()},
        {"byte-order mark only", "\xEF\xBB\xBF", ParseError::missingColumns({"date", "fajr", "dhuhr", "asr", "maghrib", "isha"})},
        {"header only", header, ParseError::noValidRows()},
        {"impossible dates only", header + "31/04/2026,05:53,07:20,11:58,14:10,16:30,18:00\n2026-13-01,05:53,07:20,11:58,14:10,16:30,18:00",
            ParseError::noValidRows()},
        {"rows too short", header + "2026-11-19,05:53,07:20\n2026-11-20", ParseError::noValidRows()},
        {"binary garbage", garbage, ParseError::missingColumns({"date", "fajr", "dhuhr", "asr", "maghrib", "isha"})},
        {"garbage after a header", header + garbage + "\n" + garbage, ParseError::noValidRows()},
        {"NUL bytes", std::string("Date,Fajr\0,Dhuhr", 16), ParseError::missingColumns({"asr", "maghrib", "isha"})},
    };
    for (const auto& [name, text, error] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorOf(text), error);
    }
    EXPECT_EQ(ParseError::missingColumns({"date", "isha"}).description(), "The header lacks the columns: date isha");
    EXPECT_NE(ParseError::missingColumns({"date"}), ParseError::missingColumns({"isha"}));
}

// Each of these takes a moment when parsing is linear in the input and would not finish
// if any step went over the text once per character or per cell.
TEST(MosqueTimetableParserTest, LargeInputsStayLinear)
{
    constexpr std::size_t megabyte = 1 << 20;

    // A 50 MB paste of real rows.
    std::string paste = "Date\tFajr\tSunrise\tDhuhr\tAsr\tMaghrib\tIsha\tJumuah\n";
    const std::string row = "\t5:53 am\t7:20 am\t11:58 am\t2:10 pm\t4:30 pm\t6:00 pm\t1:30 pm\r\n";
    for (int index = 0; paste.size() < 50 * megabyte; ++index) {
        paste += std::to_string(2000 + index % 100) + "-11-19" + row;
    }
    const auto pasted = Parser::parse(paste, "Big");
    EXPECT_EQ(pasted.timetable.days.size(), 100u);
    EXPECT_EQ(jumuah(pasted), "13:30");
    EXPECT_EQ(pasted.skippedRows, 0);

    const std::string dataRow = "2026-11-19,05:53,07:20,11:58,14:10,16:30,18:00,";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"one row with millions of cells", header + dataRow + std::string(4 * megabyte, ',')},
        {"one header cell of letters", std::string(4 * megabyte, 'a') + "\n"},
        {"a header with millions of cells", std::string(2 * megabyte, '\t') + "\n"},
        {"an open quote to the end", header + dataRow + "\"" + std::string(4 * megabyte, ',')},
        {"a date cell of numbers", header + std::string(2 * megabyte, '1') + " " + std::string(2 * megabyte, '7')
                + ",05:53,07:20,11:58,14:10,16:30,18:00"},
        {"a date cell of spaces and letters",
            header + "19" + std::string(2 * megabyte, ' ') + std::string(2 * megabyte, 'x') + ",05:53"},
        {"a Jumu'ah cell of near-times", "Date,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha,Jumuah\n" + dataRow
                + [&] {
                      std::string cell;
                      while (cell.size() < 4 * megabyte) {
                          cell += "1:3 12.3a 9:99 p";
                      }
                      return cell;
                  }()},
        {"millions of blank lines", std::string(4 * megabyte, '\n') + header},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        try {
            Parser::parse(text, "Big");
        } catch (const ParseError&) {
        }
    }
}
