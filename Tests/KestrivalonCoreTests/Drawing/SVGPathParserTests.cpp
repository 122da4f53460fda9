#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Drawing/SVGPathParser.h"

using namespace kestrivalon;

namespace {

// Three decimals at most, trailing zeros and the sign of zero dropped: "10", "-5", "0.2".
std::string text(double value)
{
    if (std::abs(value) < 0.0005) {
        value = 0.0;
    }
    std::array<char, 512> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
        std::chars_format::fixed, 3);
    std::string number(buffer.data(), result.ptr);
    while (number.back() == '0') {
        number.pop_back();
    }
    if (number.back() == '.') {
        number.pop_back();
    }
    return number;
}

std::string text(PathPoint point)
{
    return text(point.x) + "," + text(point.y);
}

// "M0,0 L10,0 C1,2 3,4 5,6 Z": one letter per step and its points.
std::string describe(const ParsedPath& path)
{
    std::string description;
    for (const auto& step : path.elements) {
        if (!description.empty()) {
            description += ' ';
        }
        switch (step.kind) {
        case PathElement::Kind::moveTo: description += "M" + text(step.points[0]); break;
        case PathElement::Kind::lineTo: description += "L" + text(step.points[0]); break;
        case PathElement::Kind::quadTo:
            description += "Q" + text(step.points[0]) + " " + text(step.points[1]);
            break;
        case PathElement::Kind::cubicTo:
            description += "C" + text(step.points[0]) + " " + text(step.points[1]) + " " + text(step.points[2]);
            break;
        case PathElement::Kind::close: description += "Z"; break;
        }
    }
    return description;
}

struct Case {
    std::string_view data;
    std::string_view drawn;
    std::optional<std::size_t> stoppedAt;
};

void expectCases(std::initializer_list<Case> cases)
{
    for (const auto& [data, drawn, stoppedAt] : cases) {
        const auto path = SVGPathParser::parse(data);
        EXPECT_EQ(describe(path), drawn) << "data: " << data;
        EXPECT_EQ(path.stoppedAt, stoppedAt) << "data: " << data;
    }
}

// The point half way along an arc of two quarter-turn cubics: the end of the first one.
PathPoint middleOfTwoSegmentArc(std::string_view data)
{
    const auto path = SVGPathParser::parse(data);
    EXPECT_EQ(path.elements.size(), 3U) << data;
    return path.elements.size() == 3 ? path.elements[1].end() : PathPoint{};
}

} // namespace

TEST(SVGPathParserTest, CommandsNumbersAndSeparators)
{
    expectCases({
        {"M10 10 20 20 30 10", "M10,10 L20,20 L30,10", {}},
        {"m10 10 5 5", "M10,10 L15,15", {}},
        {"M0,0L10-5", "M0,0 L10,-5", {}},
        {"M.5.5", "M0.5,0.5", {}},
        {"M1.5.5", "M1.5,0.5", {}},
        {"M1e1,2E-1", "M10,0.2", {}},
        {"M+3 -4e+1", "M3,-40", {}},
        {"M0 0 H10 V10 h-10 z", "M0,0 L10,0 L10,10 L0,10 Z", {}},
        {"M5 5 l5 0 z l1 1", "M5,5 L10,5 Z L6,6", {}},
        {"M1 2 C3 4 5 6 7 8 Q9 10 11 12", "M1,2 C3,4 5,6 7,8 Q9,10 11,12", {}},
        {"M10 10 c1 1 2 2 3 3 q1 1 2 2 v5 h-3", "M10,10 C11,11 12,12 13,13 Q14,14 15,15 L15,20 L12,20", {}},
        {"M0 0 M5 5", "M0,0 M5,5", {}},
        {"10 20 30 40", "L10,20 L30,40", {}},
        {" \t,\r\n", "", {}},
        {"", "", {}},
        {"M0\u20281\u0085L2\u20293\n", "M0,1 L2,3", {}},
    });
}

TEST(SVGPathParserTest, StopsAtTheFirstThingItCannotReadAndKeepsWhatCameBefore)
{
    expectCases({
        {"M0 0 L10 10 X 5 5", "M0,0 L10,10", 12},
        {"M0 0 S1 1 2 2", "M0,0", 5},
        {"M0 0 Z 5 5", "M0,0 Z", 7},
        {"M0 0 Z M1 1", "M0,0 Z M1,1", {}},
        {"M0 0 L10", "M0,0", 5},
        {"M0 0 L5 5 6", "M0,0 L5,5", 10},
        {"M0 0 C1 1 2 2 3", "M0,0", 5},
        {"M0 0 L5e 5", "M0,0", 5},
        {"M0 0 L- 5", "M0,0", 5},
        {"M0 0 L. 5", "M0,0", 5},
        {"M0 0 L+-5 5", "M0,0", 5},
        {"M0 0 A5 5 0 2 0 10 0", "M0,0", 5},
        {"M0 0 A5 5 0 1", "M0,0", 5},
        {"M0 0 L NaN 5", "M0,0", 5},
        {"M0 0 NaN", "M0,0", 5},
        {"M inf 0", "", 0},
        {"M0 0 \xff L1 1", "M0,0", 5},
    });
}

// Only ASCII digits are digits, and a character that a combining mark joins is a character of
// its own: neither reads as a number.
TEST(SVGPathParserTest, DigitsAreASCIIOnly)
{
    expectCases({
        {"M0 0 L\u0661\u0660 5", "M0,0", 5},
        {"M\uFF10 0", "", 0},
        {"M0 0 L10 1\u0301 5", "M0,0", 5},
        {"M0 0 L\u0301", "M0,0", 5},
        {"M0 0 L\u00B2 2", "M0,0", 5},
    });
}

// A number too large to be finite is malformed, and so is a step whose point would overflow; a
// number too close to zero reads as zero.
TEST(SVGPathParserTest, NumbersADoubleCannotHold)
{
    const std::string manyDigits(1000, '9');
    const std::string prefixedManyDigits = "M" + manyDigits;
    const std::string longExponent = "M1e" + std::string(100'000, '9') + " 0";
    const std::string longNegativeExponent = "M1e-" + std::string(100'000, '9') + " 7";
    const std::string zerosFirst = "M" + std::string(100'000, '0') + "1.5 2";
    const std::string tinyFraction = "M0." + std::string(1000, '0') + "1 3";
    expectCases({
        {"M1e309 0", "", 0},
        {"M-1e309 0", "", 0},
        {"M1e-400 5", "M0,5", {}},
        {"M-1e-400 5", "M0,5", {}},
        {manyDigits, "", 0},
        {prefixedManyDigits, "", 0},
        {longExponent, "", 0},
        {longNegativeExponent, "M0,7", {}},
        {zerosFirst, "M1.5,2", {}},
        {tinyFraction, "M0,3", {}},
    });

    // Each number fits, their sum does not.
    const auto overflowing = SVGPathParser::parse("M0 0 L0 1e308 l0 1e308");
    EXPECT_EQ(overflowing.elements.size(), 2U);
    EXPECT_EQ(overflowing.stoppedAt, 14U);
}

TEST(SVGPathParserTest, ArcsBecomeQuarterTurnCubics)
{
    // A half circle from (0, 0) to (20, 0): two cubics meeting at the top, or at the bottom with
    // the sweep flag 0.
    EXPECT_EQ(text(middleOfTwoSegmentArc("M0 0 A10 10 0 0 1 20 0")), "10,-10");
    EXPECT_EQ(text(middleOfTwoSegmentArc("M0 0 A10 10 0 0 0 20 0")), "10,10");
    // Radii too small to reach the end grow until the centre lies midway.
    EXPECT_EQ(text(middleOfTwoSegmentArc("M0 0 A1 1 0 0 1 20 0")), "10,-10");
    EXPECT_EQ(text(middleOfTwoSegmentArc("M0 0 A1e-300 1e-300 0 0 1 20 0")), "10,-10");
    EXPECT_EQ(text(middleOfTwoSegmentArc("M0 0 A2 1 0 0 1 20 0")), "10,-5");
    // Negative radii count by their size; a relative arc ends relative to its start.
    EXPECT_EQ(text(middleOfTwoSegmentArc("M0 0 A-10 -10 0 0 1 20 0")), "10,-10");
    EXPECT_EQ(text(middleOfTwoSegmentArc("M5 5 a10 10 0 0 1 20 0")), "15,-5");
    // A quarter circle is one cubic with the usual handle length 4/3 · tan(π/8) · r.
    expectCases({
        {"M0 0 A10 10 0 0 1 10 10", "M0,0 C5.523,0 10,4.477 10,10", {}},
        // Both flags read from "11", then the end point.
        {"M0 0 A5 5 0 1120 0", "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0", {}},
        // Turned a quarter turn, an ellipse 40 by 20 stands upright: half of it is 40 tall and
        // reaches 10 to the side.
        {"M0 0 A20 10 90 0 1 0 40", "M0,0 C5.523,0 10,8.954 10,20 C10,31.046 5.523,40 0,40", {}},
        // A zero radius, or an end at the current point, is a straight line.
        {"M0 0 A0 10 0 0 1 20 0", "M0,0 L20,0", {}},
        {"M0 0 A10 0 0 0 1 20 0", "M0,0 L20,0", {}},
        {"M3 4 A10 10 0 1 1 3 4", "M3,4 L3,4", {}},
        // A full large arc turns through more than half a circle in up to four pieces.
        {"M0 0 A10 10 0 1 1 10 10",
            "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0 C20,5.523 15.523,10 10,10", {}},
        // Huge radii bend the line by less than can be told: nearly straight, and ending
        // exactly at the end; radii so large that the end is no distance on their scale, straight.
        {"M0 0 A1e100 1e100 0 0 1 20 0", "M0,0 C6.667,0 13.333,0 20,0", {}},
        {"M0 0 L1 1 A1e200 1e200 0 0 1 20 0", "M0,0 L1,1 L20,0", {}},
        // A rotation whose angle overflows leaves no ellipse to follow: a clear stop.
        {"M0 0 A5 5 1e308 0 1 20 0", "M0,0", 5},
    });
}

TEST(SVGPathParserTest, LongDataIsReadInOnePass)
{
    constexpr int repetitions = 100'000;
    std::string explicitCommands = "M0 0";
    std::string implicitCommands = "M0 0";
    std::string closedSquares;
    for (int index = 0; index < repetitions; ++index) {
        explicitCommands += " l1 1";
        implicitCommands += " 1 1";
        closedSquares += "m1 0 h1 v1 h-1 z";
    }
    const auto started = std::chrono::steady_clock::now();
    const auto explicitPath = SVGPathParser::parse(explicitCommands);
    const auto implicitPath = SVGPathParser::parse(implicitCommands);
    const auto squares = SVGPathParser::parse(closedSquares);
    const auto elapsed = std::chrono::steady_clock::now() - started;

    EXPECT_TRUE(explicitPath.isComplete());
    ASSERT_EQ(explicitPath.elements.size(), repetitions + 1U);
    EXPECT_EQ(explicitPath.elements.back().end(), (PathPoint{repetitions, repetitions}));
    EXPECT_TRUE(implicitPath.isComplete());
    ASSERT_EQ(implicitPath.elements.size(), repetitions + 1U);
    EXPECT_EQ(implicitPath.elements.back().end(), (PathPoint{1, 1}));
    EXPECT_TRUE(squares.isComplete());
    ASSERT_EQ(squares.elements.size(), repetitions * 5U);
    EXPECT_EQ(squares.elements[squares.elements.size() - 5].end(), (PathPoint{repetitions, 0}));
    // Linear work: a second or two even in a sanitized build; quadratic work would take hours.
    EXPECT_LT(elapsed, std::chrono::seconds(30));
}
