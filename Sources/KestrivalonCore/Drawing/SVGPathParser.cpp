#include "Drawing/SVGPathParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace kestrivalon {

namespace {

constexpr double pi = std::numbers::pi;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isFinite(PathPoint point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

PathPoint operator+(PathPoint lhs, PathPoint rhs)
{
    return {lhs.x + rhs.x, lhs.y + rhs.y};
}

PathElement element(PathElement::Kind kind, PathPoint a = {}, PathPoint b = {}, PathPoint c = {})
{
    return PathElement{kind, {a, b, c}};
}

// Marks that join the character before them: combining marks, joiners, spacing vowel signs.
bool extendsCharacter(UChar32 codePoint)
{
    const auto kind = u_getIntPropertyValue(codePoint, UCHAR_GRAPHEME_CLUSTER_BREAK);
    return kind == U_GCB_EXTEND || kind == U_GCB_ZWJ || kind == U_GCB_SPACING_MARK;
}

// Whether a number that a double cannot hold is too large for it (otherwise it is too close to
// zero). `text` is a complete decimal number without its leading sign: its order of magnitude
// is its integer digits (or minus the zeros that open its fraction) plus its exponent.
bool isTooLarge(std::string_view text)
{
    constexpr long long exponentCap = 1'000'000'000;
    std::size_t index = 0;
    long long integerDigits = 0;
    long long fractionZeros = 0;
    bool significant = false;
    for (; index < text.size() && isDigit(text[index]); ++index) {
        if (significant || text[index] != '0') {
            significant = true;
            ++integerDigits;
        }
    }
    if (index < text.size() && text[index] == '.') {
        for (++index; index < text.size() && isDigit(text[index]); ++index) {
            if (!significant && text[index] == '0') {
                ++fractionZeros;
            } else {
                significant = true;
            }
        }
    }
    long long exponent = 0;
    if (index < text.size() && (text[index] == 'e' || text[index] == 'E')) {
        ++index;
        const bool negative = index < text.size() && text[index] == '-';
        if (index < text.size() && (text[index] == '-' || text[index] == '+')) {
            ++index;
        }
        for (; index < text.size() && isDigit(text[index]); ++index) {
            exponent = std::min(exponentCap, exponent * 10 + (text[index] - '0'));
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    return (integerDigits > 0 ? integerDigits : -fractionZeros) + exponent > 0;
}

// The value of the consumed characters of one number, with the locale-free conversion. Nothing
// when they are no complete number (a lone sign, a lone ".", "5e") or when the number is too
// large to be finite; a number too close to zero for a double reads as zero.
std::optional<double> decimalValue(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A second sign is never consumed, so what follows starts with a digit or a point.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        if (isTooLarge(text)) {
            return std::nullopt;
        }
        value = 0.0;
    } else if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

class Parser {
public:
    explicit Parser(std::string_view data)
        : m_data(data)
    {
    }

    ParsedPath run()
    {
        char remembered = 'M';
        skipSeparators();
        while (!atEnd()) {
            const std::size_t commandStart = m_index;
            char command = 0;
            if (const auto next = peek(); next && isLetter(*next)) {
                command = *next;
                ++m_index;
            } else {
                // Coordinates after a moveto are linetos.
                command = remembered == 'M' ? 'L' : remembered == 'm' ? 'l' : remembered;
            }
            remembered = command;
            if (!carryOut(command)) {
                // A close is carried out before it looks at what follows it.
                m_result.stoppedAt = upper(command) == 'Z' ? m_index : commandStart;
                break;
            }
            skipSeparators();
        }
        return std::move(m_result);
    }

private:
    bool atEnd() const { return m_index >= m_data.size(); }

    // The next character when it is one ASCII character standing alone. Only ASCII is path
    // data: any other character (also an ASCII one that a combining mark joins) answers nothing
    // and so ends the parse where it stands, as an unknown command or a malformed number would.
    std::optional<char> peek() const
    {
        if (atEnd()) {
            return std::nullopt;
        }
        const auto c = static_cast<unsigned char>(m_data[m_index]);
        if (c >= 0x80) {
            return std::nullopt;
        }
        if (m_index + 1 < m_data.size() && static_cast<unsigned char>(m_data[m_index + 1]) >= 0x80) {
            const auto [codePoint, length] = codePointAt(m_index + 1);
            (void)length;
            if (extendsCharacter(codePoint)) {
                return std::nullopt;
            }
        }
        return static_cast<char>(c);
    }

    // The code point at a byte offset and its length in bytes; a malformed sequence gives a
    // negative code point and a length of at least one.
    std::pair<UChar32, std::size_t> codePointAt(std::size_t offset) const
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(m_data.data());
        const auto size = static_cast<int64_t>(m_data.size());
        int64_t index = static_cast<int64_t>(offset);
        UChar32 codePoint = 0;
        U8_NEXT(bytes, index, size, codePoint);
        return {codePoint, static_cast<std::size_t>(index) - offset};
    }

    // Skips spaces, commas, tabs and line breaks (with any marks joined to a line break).
    void skipSeparators()
    {
        while (!atEnd()) {
            const auto [codePoint, length] = codePointAt(m_index);
            const bool lineBreak = (codePoint >= 0x0A && codePoint <= 0x0D) || codePoint == 0x85
                || codePoint == 0x2028 || codePoint == 0x2029;
            if (lineBreak) {
                m_index += length;
                skipJoinedMarks();
            } else if (const auto next = peek(); next && (*next == ' ' || *next == ',' || *next == '\t')) {
                ++m_index;
            } else {
                return;
            }
        }
    }

    void skipJoinedMarks()
    {
        while (!atEnd()) {
            const auto [codePoint, length] = codePointAt(m_index);
            if (!extendsCharacter(codePoint)) {
                return;
            }
            m_index += length;
        }
    }

    std::optional<double> number()
    {
        skipSeparators();
        const std::size_t begin = m_index;
        if (const auto next = peek(); next && (*next == '-' || *next == '+')) {
            ++m_index;
        }
        bool seenPoint = false;
        bool seenExponent = false;
        while (const auto next = peek()) {
            if (isDigit(*next)) {
                ++m_index;
            } else if (*next == '.' && !seenPoint && !seenExponent) {
                seenPoint = true;
                ++m_index;
            } else if ((*next == 'e' || *next == 'E') && !seenExponent) {
                seenExponent = true;
                ++m_index;
                if (const auto sign = peek(); sign && (*sign == '-' || *sign == '+')) {
                    ++m_index;
                }
            } else {
                break;
            }
        }
        return decimalValue(m_data.substr(begin, m_index - begin));
    }

    std::optional<bool> flag()
    {
        skipSeparators();
        const auto next = peek();
        if (!next || (*next != '0' && *next != '1')) {
            return std::nullopt;
        }
        ++m_index;
        return *next == '1';
    }

    std::optional<PathPoint> point(PathPoint base)
    {
        const auto x = number();
        if (!x) {
            return std::nullopt;
        }
        const auto y = number();
        if (!y) {
            return std::nullopt;
        }
        return base + PathPoint{*x, *y};
    }

    // Adds the steps of one command when every point they hold is finite; otherwise adds
    // nothing, which stops the parse.
    bool add(std::initializer_list<PathElement> elements)
    {
        for (const auto& step : elements) {
            if (!std::all_of(step.points.begin(), step.points.end(), isFinite)) {
                return false;
            }
        }
        m_result.elements.insert(m_result.elements.end(), elements);
        return true;
    }

    bool carryOut(char command)
    {
        using Kind = PathElement::Kind;
        const bool relative = command >= 'a' && command <= 'z';
        const PathPoint base = relative ? m_current : PathPoint{};
        switch (upper(command)) {
        case 'M': {
            const auto end = point(base);
            if (!end || !add({element(Kind::moveTo, *end)})) {
                return false;
            }
            m_current = m_start = *end;
            return true;
        }
        case 'L': {
            const auto end = point(base);
            return end && lineTo(*end);
        }
        case 'H': {
            const auto x = number();
            return x && lineTo({base.x + *x, m_current.y});
        }
        case 'V': {
            const auto y = number();
            return y && lineTo({m_current.x, base.y + *y});
        }
        case 'C': {
            const auto control1 = point(base);
            const auto control2 = control1 ? point(base) : std::nullopt;
            const auto end = control2 ? point(base) : std::nullopt;
            if (!end || !add({element(Kind::cubicTo, *control1, *control2, *end)})) {
                return false;
            }
            m_current = *end;
            return true;
        }
        case 'Q': {
            const auto control = point(base);
            const auto end = control ? point(base) : std::nullopt;
            if (!end || !add({element(Kind::quadTo, *control, *end)})) {
                return false;
            }
            m_current = *end;
            return true;
        }
        case 'A': return arc(base);
        case 'Z':
            m_result.elements.push_back(element(Kind::close));
            m_current = m_start;
            skipSeparators();
            if (atEnd()) {
                return true;
            }
            {
                const auto next = peek();
                return next && isLetter(*next);
            }
        default: return false;
        }
    }

    bool lineTo(PathPoint end)
    {
        if (!add({element(PathElement::Kind::lineTo, end)})) {
            return false;
        }
        m_current = end;
        return true;
    }

    bool arc(PathPoint base)
    {
        const auto rx = number();
        const auto ry = rx ? number() : std::nullopt;
        const auto rotation = ry ? number() : std::nullopt;
        const auto large = rotation ? flag() : std::nullopt;
        const auto sweep = large ? flag() : std::nullopt;
        const auto end = sweep ? point(base) : std::nullopt;
        if (!end || !addArc(*end, *rx, *ry, *rotation, *large, *sweep)) {
            return false;
        }
        m_current = *end;
        return true;
    }

    // The endpoint-to-centre conversion of an elliptical arc, followed by one cubic curve per
    // quarter turn at most.
    bool addArc(PathPoint end, double rx, double ry, double rotation, bool large, bool sweep)
    {
        const PathPoint from = m_current;
        if (rx == 0.0 || ry == 0.0 || from == end) {
            return add({element(PathElement::Kind::lineTo, end)});
        }
        rx = std::abs(rx);
        ry = std::abs(ry);
        const double phi = rotation * pi / 180.0;
        const double cosPhi = std::cos(phi);
        const double sinPhi = std::sin(phi);
        const double halfDx = (from.x - end.x) / 2.0;
        const double halfDy = (from.y - end.y) / 2.0;
        const double x1 = cosPhi * halfDx + sinPhi * halfDy;
        const double y1 = -sinPhi * halfDx + cosPhi * halfDy;

        // Radii too small to reach the end grow until the arc just reaches it. The sums are taken
        // on the radii's scale (the end over the radius), so that no square of a large radius
        // overflows.
        const double scaledX = x1 / rx;
        const double scaledY = y1 / ry;
        const double lambda = scaledX * scaledX + scaledY * scaledY;
        if (lambda == 0.0) {
            // Radii so large that the end lies no distance away on their scale: a straight line.
            return add({element(PathElement::Kind::lineTo, end)});
        }
        if (lambda > 1.0) {
            // rx · √Λ, worked out so that radii too tiny to square still grow to reach the end.
            const double ratio = ry / rx;
            rx = std::hypot(x1, y1 / ratio);
            ry = rx * ratio;
        }
        double factor = std::sqrt(std::max(0.0, (1.0 - lambda) / lambda));
        if (lambda > 1.0) {
            factor = 0.0;
        }
        if (large == sweep) {
            factor = -factor;
        }
        const double centreX1 = factor * (rx / ry) * y1;
        const double centreY1 = -factor * (ry / rx) * x1;
        const double centreX = cosPhi * centreX1 - sinPhi * centreY1 + (from.x + end.x) / 2.0;
        const double centreY = sinPhi * centreX1 + cosPhi * centreY1 + (from.y + end.y) / 2.0;

        const double ux = (x1 - centreX1) / rx;
        const double uy = (y1 - centreY1) / ry;
        const double vx = (-x1 - centreX1) / rx;
        const double vy = (-y1 - centreY1) / ry;
        const double startAngle = std::atan2(uy, ux);
        double sweepAngle = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        if (!sweep && sweepAngle > 0.0) {
            sweepAngle -= 2.0 * pi;
        } else if (sweep && sweepAngle < 0.0) {
            sweepAngle += 2.0 * pi;
        }
        if (!std::isfinite(startAngle) || !std::isfinite(sweepAngle) || !std::isfinite(centreX)
            || !std::isfinite(centreY)) {
            return false;
        }

        const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweepAngle) / (pi / 2.0))));
        const double step = sweepAngle / segments;
        const double handle = 4.0 / 3.0 * std::tan(step / 4.0);
        const auto pointAt = [&](double angle) {
            return PathPoint{centreX + rx * std::cos(angle) * cosPhi - ry * std::sin(angle) * sinPhi,
                centreY + rx * std::cos(angle) * sinPhi + ry * std::sin(angle) * cosPhi};
        };
        const auto tangentAt = [&](double angle) {
            return PathPoint{-rx * std::sin(angle) * cosPhi - ry * std::cos(angle) * sinPhi,
                -rx * std::sin(angle) * sinPhi + ry * std::cos(angle) * cosPhi};
        };

        // The arc starts at the current point and ends at the given end exactly: far from the
        // centre of a large ellipse, a point worked out from the centre would be off.
        std::vector<PathElement> curves;
        curves.reserve(static_cast<std::size_t>(segments));
        double angle = startAngle;
        PathPoint segmentStart = from;
        for (int segment = 0; segment < segments; ++segment) {
            const double next = angle + step;
            const bool last = segment == segments - 1;
            const PathPoint segmentEnd = last ? end : pointAt(next);
            const PathPoint ta = tangentAt(angle);
            const PathPoint tb = tangentAt(next);
            const PathPoint control1{segmentStart.x + handle * ta.x, segmentStart.y + handle * ta.y};
            const PathPoint control2{segmentEnd.x - handle * tb.x, segmentEnd.y - handle * tb.y};
            const PathElement curve = element(PathElement::Kind::cubicTo, control1, control2, segmentEnd);
            if (!std::all_of(curve.points.begin(), curve.points.end(), isFinite)) {
                return false;
            }
            curves.push_back(curve);
            angle = next;
            segmentStart = segmentEnd;
        }
        m_result.elements.insert(m_result.elements.end(), curves.begin(), curves.end());
        return true;
    }

    std::string_view m_data;
    std::size_t m_index = 0;
    ParsedPath m_result;
    PathPoint m_current;
    PathPoint m_start;
};

} // namespace

ParsedPath SVGPathParser::parse(std::string_view data)
{
    return Parser(data).run();
}

} // namespace kestrivalon
