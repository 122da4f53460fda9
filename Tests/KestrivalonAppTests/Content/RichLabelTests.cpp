// The reading views' paragraph: its heights are remembered per width, so they must follow every
// change that moves the text; and it stays a selectable text with working links.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "Content/ContentViews/ReadingViews.h"
#include "Content/ContentViews/RichLabel.h"
#include "Design/UiFont.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

const QString arabic = QStringLiteral(
    "ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ ٱلْحَىُّ ٱلْقَيُّومُ ۚ لَا تَأْخُذُهُۥ سِنَةٌ وَلَا نَوْمٌ ۚ لَّهُۥ مَا فِى ٱلسَّمَٰوَٰتِ وَمَا فِى "
    "ٱلْأَرْضِ");

// A paragraph whose text the test can change, as a new appearance would.
struct Paragraph {
    std::shared_ptr<QString> body = std::make_shared<QString>(arabic);
    RichLabel label{[body = body](Appearance) { return QStringLiteral("<div dir=\"rtl\">%1</div>").arg(*body); },
        quranFont(26)};
};

} // namespace

TEST(RichLabelTest, HeightsFollowTheWidthTheTextAndTheFontAndEachWidthIsLaidOutOnce)
{
    Paragraph paragraph;
    RichLabel& label = paragraph.label;
    const int wide = label.heightForWidth(900);
    const int narrow = label.heightForWidth(200);
    EXPECT_GT(wide, 0);
    EXPECT_GT(narrow, wide);
    const int layouts = label.layoutCount();
    EXPECT_EQ(label.heightForWidth(900), wide);
    EXPECT_EQ(label.heightForWidth(200), narrow);
    EXPECT_EQ(label.layoutCount(), layouts);

    // A longer text, made again as after a palette change, is measured afresh at the same width.
    *paragraph.body = arabic + QLatin1Char(' ') + arabic + QLatin1Char(' ') + arabic;
    label.refresh();
    EXPECT_GT(label.heightForWidth(900), wide);
    EXPECT_GT(label.heightForWidth(200), narrow);

    *paragraph.body = arabic;
    label.refresh();
    EXPECT_EQ(label.heightForWidth(900), wide);
    label.setFont(quranFont(40));
    EXPECT_GT(label.heightForWidth(900), wide);
}

TEST(RichLabelTest, AColumnGivesTheParagraphItsHeightAndPaintingLaysNothingOutAgain)
{
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    Paragraph paragraph;
    layout->addWidget(&paragraph.label);
    column.resize(700, column.heightForWidth(700));
    column.show();
    QApplication::processEvents();
    EXPECT_EQ(paragraph.label.width(), 700);
    EXPECT_EQ(paragraph.label.height(), paragraph.label.heightForWidth(700));
    const int layouts = paragraph.label.layoutCount();
    column.grab();
    EXPECT_EQ(paragraph.label.layoutCount(), layouts);
    layout->removeWidget(&paragraph.label);
    paragraph.label.setParent(nullptr);
}

TEST(RichLabelTest, SelectsCopiesAndActivatesOnlyItsLinks)
{
    RichLabel label([](Appearance) { return QStringLiteral("<a href=\"https://tanzil.net/\">Tanzil</a> text"); },
        UiFont::font(13));
    label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    label.resize(400, label.heightForWidth(400));
    label.show();
    QSignalSpy activated(&label, &RichLabel::linkActivated);

    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(6, label.height() / 2));
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated.front().front().toString(), QStringLiteral("https://tanzil.net/"));
    // A drag from past the end of the line back to its start selects the whole line.
    const int middle = label.height() / 2;
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(label.width() - 1, middle));
    QMouseEvent move(QEvent::MouseMove, QPointF(1, middle), label.mapToGlobal(QPointF(1, middle)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &move);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(1, middle));
    EXPECT_EQ(label.selectedText(), QStringLiteral("Tanzil text"));
    EXPECT_EQ(activated.size(), 1);
    label.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Tanzil text"));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(390, middle));
    EXPECT_TRUE(label.selectedText().isEmpty());
    label.selectAll();
    EXPECT_EQ(label.selectedText(), QStringLiteral("Tanzil text"));
}
