#include <gtest/gtest.h>

#include "PauseScreen/SVGPath.h"

using namespace kestrivalon;

// Each kind of step becomes the same step of the Qt path; a parse that stops keeps the steps
// before it.
TEST(SVGPathTest, BuildsTheStepsOfThePath)
{
    const QPainterPath path = SVGPath::path("M1 2 L3 4 Q5 6 7 8 C9 10 11 12 13 14 Z L20 20 X 9 9");
    ASSERT_EQ(path.elementCount(), 11);
    const QPainterPath::ElementType expected[] = {QPainterPath::MoveToElement, QPainterPath::LineToElement,
        QPainterPath::CurveToElement, QPainterPath::CurveToDataElement, QPainterPath::CurveToDataElement,
        QPainterPath::CurveToElement, QPainterPath::CurveToDataElement, QPainterPath::CurveToDataElement,
        QPainterPath::LineToElement, QPainterPath::MoveToElement, QPainterPath::LineToElement};
    for (int index = 0; index < path.elementCount(); ++index) {
        EXPECT_EQ(path.elementAt(index).type, expected[index]) << index;
    }
    // The close returns to (1, 2); the next line starts a new subpath there.
    EXPECT_EQ(QPointF(path.elementAt(8)), QPointF(1, 2));
    EXPECT_EQ(QPointF(path.elementAt(9)), QPointF(1, 2));
    EXPECT_EQ(path.currentPosition(), QPointF(20, 20));
    EXPECT_TRUE(SVGPath::path("").isEmpty());
}
