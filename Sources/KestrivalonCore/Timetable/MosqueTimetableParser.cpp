#include "Timetable/MosqueTimetableParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <unicode/uchar.h>

#include "Support/TimeZone.h"

namespace kestrivalon {

using ParseError = MosqueTimetableParser::ParseError;

MosqueTimetableParser::ParseError::ParseError(Kind kind, std::vector<std::string> missing, const std::string& description)
    : std::runtime_error(description)
    , m_kind(kind)
    , m_missing(std::move(missing))
{
}

ParseError MosqueTimetableParser::ParseError::missingColumns(std::vector<std::string> columns)
{
    std::string text = "The header lacks the columns:";
    for (const auto& column : columns) {
        text += ' ' + column;
    }
    return ParseError(Kind::missingColumns, std::move(columns), text);
}

ParseError MosqueTimetableParser::ParseError::empty()
{
    return ParseError(Kind::empty, {}, "The text has no line with content.");
}

ParseError MosqueTimetableParser::ParseError::noValidRows()
{
    return ParseError(Kind::noValidRows, {}, "No row of the table could be read.");
}

namespace {

// ----- Unicode text, walked one code point at a time over UTF-8 bytes.
// Ill-formed bytes read as U+FFFD, one byte each, so any byte string can be walked.

constexpr char32_t replacementCharacter = 0xFFFD;

char32_t decode(std::string_view text, std::size_t& index)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(index);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++index;
        return replacementCharacter;
    }
    if (index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return replacementCharacter;
    }
    for (int offset = 1; offset < length; ++offset) {
        const unsigned char next = byte(index + static_cast<std::size_t>(offset));
        if ((next & 0xC0) != 0x80) {
            ++index;
            return replacementCharacter;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++index;
        return replacementCharacter;
    }
    index += static_cast<std::size_t>(length);
    return value;
}

// The spaces of the table format: the Unicode space separators and the tab.
bool isSpace(char32_t character)
{
    if (character < 0x80) {
        return character == U' ' || character == U'\t';
    }
    return character == U'\t' || u_charType(static_cast<UChar32>(character)) == U_SPACE_SEPARATOR;
}

bool isNumeric(char32_t character)
{
    if (character < 0x80) {
        return character >= U'0' && character <= U'9';
    }
    return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isLetter(char32_t character)
{
    if (character < 0x80) {
        return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
    }
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_ALPHABETIC);
}

std::string_view trimmed(std::string_view text)
{
    std::size_t start = 0;
    std::size_t end = 0;
    bool seenContent = false;
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t characterStart = index;
        if (!isSpace(decode(text, index))) {
            if (!seenContent) {
                start = characterStart;
                seenContent = true;
            }
            end = index;
        }
    }
    return seenContent ? text.substr(start, end - start) : std::string_view();
}

char asciiLower(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// Case-insensitive for ASCII letters, which is all the marks and month names need: no
// other character lower-cases into one of their letters.
bool containsIgnoringCase(std::string_view text, std::string_view needle)
{
    if (needle.size() > text.size()) {
        return false;
    }
    for (std::size_t start = 0; start + needle.size() <= text.size(); ++start) {
        std::size_t matched = 0;
        while (matched < needle.size() && asciiLower(text[start + matched]) == needle[matched]) {
            ++matched;
        }
        if (matched == needle.size()) {
            return true;
        }
    }
    return false;
}

// ----- The static tables. Column names are compared after `normalize`.

template <class Names>
bool contains(const Names& set, std::string_view name)
{
    return std::ranges::find(set, name) != set.end();
}

constexpr std::array dateNames = std::to_array<std::string_view>({"date", "gregorian", "gregoriandate", "miladi"});
constexpr std::string_view fallbackDateName = "day";
constexpr std::array jumuahNames
    = std::to_array<std::string_view>({"jumuah", "jumua", "jumah", "juma", "jummah", "jumuahprayer", "friday"});
constexpr std::array iqamahWords
    = std::to_array<std::string_view>({"iqamah", "iqama", "iqamat", "jamaah", "jamaat", "jamat", "jamah", "jammah", "congregation"});
constexpr std::array beginWords
    = std::to_array<std::string_view>({"begins", "begin", "start", "starts", "adhan", "athan", "azan", "time"});
constexpr std::array<std::string_view, 12> monthNames
    = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

struct PrayerAliases {
    PrayerName prayer;
    std::vector<std::string_view> aliases;
};

const std::array<PrayerAliases, 6>& prayerAliases()
{
    static const std::array<PrayerAliases, 6> table{{
        {PrayerName::fajr, {"fajr", "fajar", "subh", "subuh"}},
        {PrayerName::sunrise, {"sunrise", "shuruq", "shurooq", "shurook"}},
        {PrayerName::dhuhr, {"dhuhr", "zuhr", "zohr", "duhr", "dhuhur", "zuhur", "dhuhar"}},
        {PrayerName::asr, {"asr"}},
        {PrayerName::maghrib, {"maghrib", "magrib", "maghreb"}},
        {PrayerName::isha, {"isha", "esha", "ishaa"}},
    }};
    return table;
}

// ----- Lines and cells.

// One delimiter for the whole text: the one of comma, semicolon and tab that the header
// holds most often; a tie goes to the earlier one, and with none of them it is the comma.
char detectDelimiter(std::string_view header)
{
    char best = ',';
    for (char candidate : {';', '\t'}) {
        if (std::ranges::count(header, candidate) > std::ranges::count(header, best)) {
            best = candidate;
        }
    }
    return best;
}

// Cuts a line at each delimiter outside double quotes. A double quote only switches
// between inside and outside and is dropped, so "" yields nothing. Every cell is trimmed.
// `visit(index, cell)` returns false to stop early.
template <class Visitor>
void forEachField(std::string_view line, char delimiter, Visitor visit)
{
    std::size_t index = 0;
    std::string cell;
    bool insideQuotes = false;
    std::size_t runStart = 0;
    for (std::size_t position = 0; position < line.size(); ++position) {
        const char character = line[position];
        if (character == '"') {
            cell.append(line.substr(runStart, position - runStart));
            insideQuotes = !insideQuotes;
            runStart = position + 1;
        } else if (character == delimiter && !insideQuotes) {
            cell.append(line.substr(runStart, position - runStart));
            if (!visit(index++, std::string(trimmed(cell)))) {
                return;
            }
            cell.clear();
            runStart = position + 1;
        }
    }
    cell.append(line.substr(runStart));
    visit(index, std::string(trimmed(cell)));
}

// A header cell's lower-case letters a to z; everything else goes, accented and
// non-Latin letters included.
std::string normalize(std::string_view text)
{
    std::string name;
    for (std::size_t index = 0; index < text.size();) {
        const char32_t character = decode(text, index);
        const char32_t lower = character < 0x80 ? static_cast<char32_t>(asciiLower(static_cast<char>(character)))
                                                : static_cast<char32_t>(u_tolower(static_cast<UChar32>(character)));
        if (lower >= U'a' && lower <= U'z') {
            name += static_cast<char>(lower);
        }
    }
    return name;
}

struct PrayerColumn {
    PrayerName prayer;
    bool iqamah;
};

// "fajriqamah", "iqamahfajr" and "fajrbegins" fit; a begin word in front ("startfajr") does
// not, and sunrise never has an iqamah column.
std::optional<PrayerColumn> prayerColumn(std::string_view name)
{
    for (const auto& [prayer, aliases] : prayerAliases()) {
        for (std::string_view alias : aliases) {
            if (name == alias) {
                return PrayerColumn{prayer, false};
            }
            if (name.starts_with(alias)) {
                const std::string_view rest = name.substr(alias.size());
                if (contains(iqamahWords, rest) && prayer != PrayerName::sunrise) {
                    return PrayerColumn{prayer, true};
                }
                if (contains(beginWords, rest)) {
                    return PrayerColumn{prayer, false};
                }
            }
            if (name.ends_with(alias)) {
                const std::string_view rest = name.substr(0, name.size() - alias.size());
                if (contains(iqamahWords, rest) && prayer != PrayerName::sunrise) {
                    return PrayerColumn{prayer, true};
                }
            }
        }
    }
    return std::nullopt;
}

// The positions the header row gives each role; the leftmost column of a role wins.
struct Columns {
    std::optional<std::size_t> date;
    std::array<std::optional<std::size_t>, 6> begins;
    std::array<std::optional<std::size_t>, 6> iqamahs;
    std::optional<std::size_t> jumuah;
    std::vector<std::string> missing;
    // How many cells of a data row can matter.
    std::size_t cellsUsed = 0;

    explicit Columns(std::string_view header, char delimiter)
    {
        std::optional<std::size_t> fallbackDate;
        forEachField(header, delimiter, [&](std::size_t index, std::string cell) {
            const std::string name = normalize(cell);
            const auto claim = [&](std::optional<std::size_t>& slot) {
                if (!slot) {
                    slot = index;
                }
            };
            if (contains(dateNames, name)) {
                claim(date);
            } else if (name == fallbackDateName) {
                claim(fallbackDate);
            } else if (contains(jumuahNames, name)) {
                claim(jumuah);
            } else if (const auto column = prayerColumn(name)) {
                claim((column->iqamah ? iqamahs : begins)[static_cast<std::size_t>(column->prayer)]);
            }
            return true;
        });
        if (!date) {
            date = fallbackDate;
        }
        if (!date) {
            missing.emplace_back("date");
        }
        for (PrayerName prayer : prayers) {
            if (!begins[static_cast<std::size_t>(prayer)]) {
                missing.emplace_back(rawValue(prayer));
            }
        }
        for (const auto& position : {date, jumuah}) {
            cellsUsed = std::max(cellsUsed, position.value_or(0) + 1);
        }
        for (const auto& table : {begins, iqamahs}) {
            for (const auto& position : table) {
                cellsUsed = std::max(cellsUsed, position.value_or(0) + 1);
            }
        }
    }
};

// ----- Dates and times.

// What a date or time cell is made of: its first few numbers (only runs of the digits 0 to
// 9 that fit 64 bits count; other runs of numeric characters are dropped) and its month word.
struct CellParts {
    std::array<long long, 3> numbers{};
    std::size_t numberCount = 0;
    // 1 to 12: the first word of three or more letters whose first three name a month.
    std::optional<int> month;
};

CellParts cellParts(std::string_view text, std::size_t numbersWanted, bool wantsMonth)
{
    CellParts parts;
    std::size_t numberStart = 0;
    bool inNumber = false;
    bool numberIsDigits = true;
    std::size_t wordLetters = 0;
    std::string wordStart;
    const auto endNumber = [&](std::size_t end) {
        if (inNumber && numberIsDigits && parts.numberCount < numbersWanted) {
            long long value = 0;
            const auto [pointer, error] = std::from_chars(text.data() + numberStart, text.data() + end, value);
            if (error == std::errc() && pointer == text.data() + end) {
                parts.numbers[parts.numberCount++] = value;
            }
        }
        inNumber = false;
    };
    const auto endWord = [&] {
        if (wantsMonth && !parts.month && wordLetters >= 3) {
            const auto found = std::ranges::find(monthNames, wordStart);
            if (found != monthNames.end()) {
                parts.month = static_cast<int>(found - monthNames.begin()) + 1;
            }
        }
        wordLetters = 0;
        wordStart.clear();
    };
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t characterStart = index;
        const char32_t character = decode(text, index);
        if (isNumeric(character)) {
            if (!inNumber) {
                inNumber = true;
                numberIsDigits = true;
                numberStart = characterStart;
            }
            numberIsDigits = numberIsDigits && character >= U'0' && character <= U'9';
        } else {
            endNumber(characterStart);
        }
        if (isLetter(character)) {
            if (wordLetters < 3) {
                // Only ASCII letters can spell a month; anything else spoils the word.
                wordStart += character < 0x80 ? asciiLower(static_cast<char>(character)) : '\0';
            }
            ++wordLetters;
        } else {
            endWord();
        }
        if (parts.numberCount == numbersWanted && (!wantsMonth || parts.month)) {
            return parts;
        }
    }
    endNumber(text.size());
    endWord();
    return parts;
}

// Day first (19/11/2026), month first when the second number cannot be a month
// (11/19/2026), year first when the first number cannot be a day (2026-11-19), or a month
// word with a day and a year in either order (19 Nov 2026, November 19, 2026).
std::optional<LocalDay> localDay(std::string_view text)
{
    const CellParts parts = cellParts(text, 3, true);
    const auto& numbers = parts.numbers;
    long long year = 0;
    long long month = 0;
    long long day = 0;
    if (parts.month) {
        if (parts.numberCount < 2) {
            return std::nullopt;
        }
        month = *parts.month;
        const bool dayFirst = numbers[0] < 32;
        day = dayFirst ? numbers[0] : numbers[1];
        year = dayFirst ? numbers[1] : numbers[0];
    } else {
        if (parts.numberCount < 3) {
            return std::nullopt;
        }
        if (numbers[0] < 32) {
            const bool dayFirst = numbers[1] < 13;
            day = dayFirst ? numbers[0] : numbers[1];
            month = dayFirst ? numbers[1] : numbers[0];
            year = numbers[2];
        } else {
            year = numbers[0];
            month = numbers[1];
            day = numbers[2];
        }
    }
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    if (year < 100) {
        year += 2000;
    }
    if (year > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    const long long daysInMonth = civil::daysFromCivil(year, month + 1, 1) - civil::daysFromCivil(year, month, 1);
    if (day > daysInMonth) {
        return std::nullopt;
    }
    return LocalDay(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
}

struct ReadTime {
    int minutes;
    bool hasMeridiem;
};

// An hour and a minute with anything but a digit between them, in 24-hour form or with an
// a.m./p.m. mark anywhere in the cell. Seconds and further numbers are ignored.
std::optional<ReadTime> clockTime(std::string_view text)
{
    const bool pm = containsIgnoringCase(text, "pm") || containsIgnoringCase(text, "p.m");
    const bool am = containsIgnoringCase(text, "am") || containsIgnoringCase(text, "a.m");
    const CellParts parts = cellParts(text, 2, false);
    if (parts.numberCount < 2) {
        return std::nullopt;
    }
    long long hour = parts.numbers[0];
    const long long minute = parts.numbers[1];
    if (minute < 0 || minute > 59) {
        return std::nullopt;
    }
    if (pm || am) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        if (pm && hour < 12) {
            hour += 12;
        }
        if (am && hour == 12) {
            hour = 0;
        }
    }
    if (hour < 0 || hour > 23) {
        return std::nullopt;
    }
    return ReadTime{static_cast<int>(hour * 60 + minute), pm || am};
}

constexpr int noon = 720;
// Jumu'ah is never held before 11:00, so an unmarked earlier time is an afternoon one.
constexpr int earliestMorningJumuah = 660;

// A row of begin times that rise strictly through the day (an unmarked morning time that
// would not follow the previous one is taken as afternoon), with the iqamah times that
// can be read and do not come before their prayer.
template <class CellAccessor>
std::optional<MosqueDay> mosqueDay(const Columns& columns, CellAccessor cell)
{
    std::array<std::optional<ClockTime>, 6> begins;
    int previous = -1;
    for (PrayerName name : allCases<PrayerName>()) {
        const auto text = cell(columns.begins[static_cast<std::size_t>(name)]);
        if (!text) {
            if (name == PrayerName::sunrise) {
                continue;
            }
            return std::nullopt;
        }
        const auto time = clockTime(*text);
        if (!time) {
            return std::nullopt;
        }
        int minutes = time->minutes;
        if (minutes < noon && previous >= minutes && !time->hasMeridiem) {
            minutes += noon;
        }
        if (minutes <= previous || minutes >= ClockTime::minutesPerDay) {
            return std::nullopt;
        }
        begins[static_cast<std::size_t>(name)] = ClockTime::make(minutes);
        previous = minutes;
    }
    std::map<PrayerName, ClockTime> iqamahs;
    for (PrayerName prayer : prayers) {
        const auto text = cell(columns.iqamahs[static_cast<std::size_t>(prayer)]);
        const auto time = text ? clockTime(*text) : std::nullopt;
        if (!time) {
            continue;
        }
        const int begin = begins[static_cast<std::size_t>(prayer)]->minutes();
        int minutes = time->minutes;
        if (minutes < noon && minutes < begin && !time->hasMeridiem) {
            minutes += noon;
        }
        if (minutes >= begin && minutes < ClockTime::minutesPerDay) {
            iqamahs.emplace(prayer, *ClockTime::make(minutes));
        }
    }
    const auto begin = [&](PrayerName name) { return *begins[static_cast<std::size_t>(name)]; };
    return MosqueDay(begin(PrayerName::fajr), begins[static_cast<std::size_t>(PrayerName::sunrise)],
        begin(PrayerName::dhuhr), begin(PrayerName::asr), begin(PrayerName::maghrib), begin(PrayerName::isha), iqamahs);
}

// \d as the decimal digits and \s as tab, line ends, form feed and separators, the classes
// of the pattern \d{1,2}[:.]\d{2}\s*(?:[aApP]\.?\s?[mM]\.?)? that finds the Jumu'ah times.
bool isPatternDigit(char32_t character)
{
    return u_isdigit(static_cast<UChar32>(character));
}

bool isPatternSpace(char32_t character)
{
    if (character == U'\t' || character == U'\n' || character == U'\f' || character == U'\r') {
        return true;
    }
    const auto type = u_charType(static_cast<UChar32>(character));
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

// The end of a match of the pattern above that starts at `start`, if there is one.
// Every step reads a fixed number of characters except the run of spaces, so trying each
// position of a cell in turn stays linear.
std::optional<std::size_t> jumuahMatch(std::string_view text, std::size_t start)
{
    const auto peek = [&](std::size_t at, std::size_t& after) -> char32_t {
        after = at;
        return at < text.size() ? decode(text, after) : U'\0';
    };
    std::size_t position = start;
    std::size_t next = 0;
    if (!isPatternDigit(peek(position, next))) {
        return std::nullopt;
    }
    // After one or two digits: a separator and exactly two digits.
    const auto rest = [&](std::size_t from) -> std::optional<std::size_t> {
        std::size_t after = 0;
        const char32_t separator = peek(from, after);
        if (separator != U':' && separator != U'.') {
            return std::nullopt;
        }
        for (int digit = 0; digit < 2; ++digit) {
            if (!isPatternDigit(peek(after, after))) {
                return std::nullopt;
            }
        }
        return after;
    };
    std::optional<std::size_t> end;
    std::size_t secondDigitEnd = 0;
    if (isPatternDigit(peek(next, secondDigitEnd))) {
        end = rest(secondDigitEnd);
    }
    if (!end) {
        end = rest(next);
    }
    if (!end) {
        return std::nullopt;
    }
    position = *end;
    while (position < text.size() && isPatternSpace(peek(position, next))) {
        position = next;
    }
    // The optional mark: [aApP] \.? \s? [mM] \.?
    std::size_t mark = position;
    const char32_t letter = peek(mark, mark);
    if (letter != U'a' && letter != U'A' && letter != U'p' && letter != U'P') {
        return position;
    }
    if (peek(mark, next) == U'.') {
        mark = next;
    }
    if (isPatternSpace(peek(mark, next))) {
        mark = next;
    }
    const char32_t m = peek(mark, next);
    if (m != U'm' && m != U'M') {
        return position;
    }
    mark = next;
    if (peek(mark, next) == U'.') {
        mark = next;
    }
    return mark;
}

// Every time in a Jumu'ah cell, in the order found (1:30 / 2:15 pm gives 13:30 and 14:15).
std::vector<ClockTime> jumuahTimes(std::string_view text)
{
    std::vector<ClockTime> times;
    for (std::size_t position = 0; position < text.size();) {
        const auto end = jumuahMatch(text, position);
        if (!end) {
            decode(text, position);
            continue;
        }
        if (const auto time = clockTime(text.substr(position, *end - position))) {
            int minutes = time->minutes;
            if (!time->hasMeridiem && minutes < earliestMorningJumuah) {
                minutes += noon;
            }
            if (const auto kept = ClockTime::make(minutes)) {
                times.push_back(*kept);
            }
        }
        position = *end;
    }
    return times;
}

// Calls `visit(line)` for each line with content: lines end at LF, CR LF or a lone CR;
// blank lines and lines whose first non-space character is "#" are left out.
template <class Visitor>
void forEachContentLine(std::string_view text, Visitor visit)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::string_view content = trimmed(line);
        if (!content.empty() && content.front() != '#') {
            visit(line);
        }
    }
}

} // namespace

MosqueTimetableParser::Result MosqueTimetableParser::parse(std::string_view text, const std::string& name)
{
    std::optional<char> delimiter;
    std::optional<Columns> columns;
    std::map<LocalDay, MosqueDay> days;
    std::set<ClockTime> jumuah;
    long long skippedRows = 0;
    std::vector<std::string> cells;

    forEachContentLine(text, [&](std::string_view line) {
        if (!columns) {
            delimiter = detectDelimiter(line);
            columns.emplace(line, *delimiter);
            if (!columns->missing.empty()) {
                throw ParseError::missingColumns(columns->missing);
            }
            return;
        }
        cells.clear();
        forEachField(line, *delimiter, [&](std::size_t, std::string cell) {
            cells.push_back(std::move(cell));
            return cells.size() < columns->cellsUsed;
        });
        const auto cell = [&](std::optional<std::size_t> index) -> std::optional<std::string_view> {
            if (!index || *index >= cells.size() || cells[*index].empty()) {
                return std::nullopt;
            }
            return cells[*index];
        };
        const auto dateText = cell(columns->date);
        const auto day = dateText ? localDay(*dateText) : std::nullopt;
        auto row = day ? mosqueDay(*columns, cell) : std::nullopt;
        if (!row) {
            ++skippedRows;
            return;
        }
        days.insert_or_assign(*day, std::move(*row));
        if (const auto jumuahText = cell(columns->jumuah)) {
            std::ranges::copy(jumuahTimes(*jumuahText), std::inserter(jumuah, jumuah.end()));
        }
    });

    if (!columns) {
        throw ParseError::empty();
    }
    if (days.empty()) {
        throw ParseError::noValidRows();
    }
    return Result{MosqueTimetable(name, std::move(days), std::vector<ClockTime>(jumuah.begin(), jumuah.end())),
        skippedRows};
}

} // namespace kestrivalon
