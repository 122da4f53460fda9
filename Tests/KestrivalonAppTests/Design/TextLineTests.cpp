#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QImage>
#include <QPainter>

#include "Design/TextLine.h"
#include "Design/UiFont.h"

using namespace kestrivalon;

namespace {

// Which pixel columns of a line drawn black on white hold ink.
std::vector<bool> inkColumns(const TextLine& line)
{
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    line.draw(painter, QPointF(10, 28));
    painter.end();
    std::vector<bool> columns(static_cast<std::size_t>(image.width()), false);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 160) {
                columns[static_cast<std::size_t>(x)] = true;
                break;
            }
        }
    }
    return columns;
}

struct InkExtent {
    int first = -1;
    int last = -1;
    // The widest run of blank columns between the first and the last ink.
    int widestGap = 0;
};

InkExtent inkOf(const TextLine& line)
{
    const std::vector<bool> columns = inkColumns(line);
    InkExtent ink;
    int gap = 0;
    for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
        if (columns[static_cast<std::size_t>(x)]) {
            ink.first = ink.first < 0 ? x : ink.first;
            ink.last = x;
            ink.widestGap = std::max(ink.widestGap, gap);
            gap = 0;
        } else if (ink.first >= 0) {
            ++gap;
        }
    }
    return ink;
}

} // namespace

TEST(TextLineTest, DigitCellsKeepTheWidthWhateverTheDigits)
{
    const QFont font = UiFont::font(14, QFont::DemiBold);
    // Arabic-Indic digits differ in width in the Arabic face; in cells they do not.
    const TextLine ones(QStringLiteral("١١:١١"), font, true);
    const TextLine eights(QStringLiteral("٨٨:٨٨"), font, true);
    EXPECT_DOUBLE_EQ(ones.width(), eights.width());
    EXPECT_LT(TextLine(QStringLiteral("١١:١١"), font).width(), TextLine(QStringLiteral("٨٨:٨٨"), font).width());
    // Noto Sans's own digits already share a width: cells change nothing.
    EXPECT_DOUBLE_EQ(TextLine(QStringLiteral("in 11m"), font, true).width(),
        TextLine(QStringLiteral("in 11m"), font).width());
}

TEST(TextLineTest, DigitCellsKeepTheOrderAndSpacesOfMixedText)
{
    const QFont font = UiFont::font(14, QFont::DemiBold);
    // Right to left, with two scripts' digits: the cells move the digits, never the words.
    const QString text = QStringLiteral("٢ س 50 د");
    const TextLine plain(text, font);
    const TextLine cells(text, font, true);
    const double extra = cells.width() - plain.width();
    ASSERT_GT(extra, 0.5);
    const InkExtent plainInk = inkOf(plain);
    const InkExtent cellInk = inkOf(cells);
    EXPECT_NEAR(cellInk.first, plainInk.first, 1);
    EXPECT_NEAR(cellInk.last - cellInk.first, plainInk.last - plainInk.first + extra, 2);
    // The extra width lies around the digits, not in a gap of its own between the words.
    EXPECT_LE(cellInk.widestGap, plainInk.widestGap + extra / 2 + 1);
}

TEST(TextLineTest, FittedShrinksThenCuts)
{
    const QFont font = UiFont::font(13, QFont::DemiBold);
    const TextLine natural(QStringLiteral("Maghrib"), font);
    const TextLine shrunk = TextLine::fitted(QStringLiteral("Maghrib"), font, natural.width() * 0.9, 0.8);
    EXPECT_EQ(shrunk.text(), QStringLiteral("Maghrib"));
    EXPECT_LE(shrunk.width(), natural.width() * 0.9 + 0.01);
    EXPECT_LT(UiFont::size(shrunk.font()), 13);

    const TextLine cut = TextLine::fitted(QStringLiteral("Maghrib"), font, natural.width() * 0.5, 0.8);
    EXPECT_TRUE(cut.text().endsWith(QChar(0x2026)));
    EXPECT_LE(cut.width(), natural.width() * 0.5 + 0.01);
    EXPECT_DOUBLE_EQ(UiFont::size(cut.font()), 13 * 0.8);

    // A line that fits keeps its size.
    EXPECT_DOUBLE_EQ(UiFont::size(TextLine::fitted(QStringLiteral("Asr"), font, 200, 0.8).font()), 13);
}

TEST(TextLineTest, FittedNeverCutsATextThatFitsWithinItsScale)
{
    // Hinting moves widths in steps, so a few rounds of proportional shrinking can stall just above the room.
    const QFont font = UiFont::font(19, QFont::DemiBold);
    for (const QString& text : {QStringLiteral("4:10 AM"), QStringLiteral("12:58 PM"), QStringLiteral("Maghrib")}) {
        const double natural = TextLine(text, font, true).width();
        for (double room = natural * 0.99; room > natural * 0.8; room -= natural * 0.01) {
            const TextLine line = TextLine::fitted(text, font, room, 0.75, true);
            EXPECT_EQ(line.text(), text) << text.toStdString() << " in " << room;
            EXPECT_LE(line.width(), room + 0.01) << text.toStdString() << " in " << room;
        }
    }
}
