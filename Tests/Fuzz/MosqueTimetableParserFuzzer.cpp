// Feeds arbitrary bytes to the timetable parser. It may refuse the text with a ParseError;
// anything else (a crash, a sanitizer report, another exception) is a fault. A result must
// also hold only rows the parser promises: begin times that rise and iqamah times that do
// not come before their prayer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Timetable/MosqueTimetableParser.h"

using namespace kestrivalon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto result = MosqueTimetableParser::parse(text, "Fuzz");
        if (result.timetable.days.empty() || result.skippedRows < 0) {
            std::abort();
        }
        for (const auto& [day, row] : result.timetable.days) {
            int previous = -1;
            for (PrayerName name : allCases<PrayerName>()) {
                if (const auto begin = row.begins(name)) {
                    if (begin->minutes() <= previous) {
                        std::abort();
                    }
                    previous = begin->minutes();
                }
                if (const auto iqamah = row.iqamah(name); iqamah && *iqamah < *row.begins(name)) {
                    std::abort();
                }
            }
        }
        for (std::size_t index = 1; index < result.timetable.jumuah.size(); ++index) {
            if (!(result.timetable.jumuah[index - 1] < result.timetable.jumuah[index])) {
                std::abort();
            }
        }
    } catch (const MosqueTimetableParser::ParseError&) {
    }
    return 0;
}
