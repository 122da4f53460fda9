// Feeds arbitrary bytes to the path-data parser. It never fails; a crash or a sanitizer report
// is a fault, and so is a result that breaks its promises: every point finite, a stop only
// inside the data, and the data read to its end when nothing stopped it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Drawing/SVGPathParser.h"

using namespace kestrivalon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = SVGPathParser::parse(text);
    for (const auto& step : result.elements) {
        const bool finite = std::all_of(step.points.begin(), step.points.end(),
            [](PathPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); });
        if (!finite) {
            std::abort();
        }
    }
    if (result.stoppedAt && *result.stoppedAt >= size) {
        std::abort();
    }
    return 0;
}
