#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Timetable/MosqueTimetable.h"

namespace kestrivalon {

// Reads a mosque's timetable from the text of a CSV or TSV file or of a table pasted from
// a spreadsheet. The first line with content is the header; every later one is a day.
// A day that cannot be read is skipped and counted; only a table without a usable header
// or without a single readable day fails.
class MosqueTimetableParser {
public:
    MosqueTimetableParser() = delete;

    struct Result {
        MosqueTimetable timetable;
        // Data rows left out as unreadable.
        long long skippedRows = 0;

        friend bool operator==(const Result&, const Result&) = default;
    };

    class ParseError : public std::runtime_error {
    public:
        enum class Kind { missingColumns, empty, noValidRows };

        // `columns` names every required column the header lacks, in the order "date",
        // "fajr", "dhuhr", "asr", "maghrib", "isha".
        static ParseError missingColumns(std::vector<std::string> columns);
        // No line with content.
        static ParseError empty();
        // The header is complete but no data row could be read.
        static ParseError noValidRows();

        Kind kind() const { return m_kind; }
        // The missing columns; empty for the other kinds.
        const std::vector<std::string>& missing() const { return m_missing; }
        // Plain English for logs and tests; the import pane shows texts of its own.
        std::string description() const { return what(); }

        friend bool operator==(const ParseError& lhs, const ParseError& rhs)
        {
            return lhs.m_kind == rhs.m_kind && lhs.m_missing == rhs.m_missing;
        }

    private:
        ParseError(Kind kind, std::vector<std::string> missing, const std::string& description);

        Kind m_kind;
        std::vector<std::string> m_missing;
    };

    // The timetable in `text`, named `name` as given (not trimmed, no default).
    // Throws ParseError; has no other effect.
    static Result parse(std::string_view text, const std::string& name);
};

} // namespace kestrivalon
