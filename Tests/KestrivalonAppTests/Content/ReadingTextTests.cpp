/*
 * Checks the rules behind the reading pages: which numbers, notes, credits and links a text gets,
 * and where columns and chips stand. Most tests pass plain values to one function and compare the
 * answer, often over a table of cases whose failure message names the case. The exceptions are the
 * verse ornament, which is put to Qt's own line breaker, and ReadingLayout, which needs real
 * widgets. The tests share two builders but no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <QTextBoundaryFinder>
#include <QWidget>

#include <limits>
#include <vector>

#include "Content/ContentClipboard.h"
#include "Content/ContentViews/FlowLayout.h"
#include "Content/ContentViews/ReadingText.h"
#include "Content/ContentViews/ReadingViews.h"
#include "Support/Url.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

Verse translatedVerse(std::int64_t ayah, std::string translation, std::optional<std::string> footnotes = std::nullopt)
{
    Verse verse;
    verse.key = {2, ayah};
    verse.translation = std::move(translation);
    verse.footnotes = std::move(footnotes);
    return verse;
}

ContentSourceFile creditedTranslation(std::string url, std::optional<std::string> translator,
    std::optional<std::string> version)
{
    return ContentSourceFile{.id = "t",
        .file = "t.json",
        .kind = "translation",
        .name = "T",
        .license = "Free",
        .url = *Url::parse(url),
        .downloaded = "",
        .sha256 = "",
        .language = "en",
        .translator = std::move(translator),
        .version = std::move(version)};
}

} // namespace

TEST(ReadingTextTest, ATranslationGetsItsNumberUnlessItAlreadyStartsWithIt)
{
    struct Case {
        std::int64_t ayah;
        const char* translation;
        bool needsNumber;
    };
    // A leading number counts only if it is the verse's own and a separator follows, here a dot, a
    // space or a comma. "12a note" runs on into a letter and "12" has nothing after it, so both
    // still need the number, as does a text that opens with another verse's.
    const Case cases[] = {
        {1, "1. In the name", false},
        {3, "3 Those who", false},
        {3, "3, and", false},
        {2, "This is the Book", true},
        {12, "12a note", true},
        {12, "12", true},
        {12, "1. wrong number", true},
        {5, "", true},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(ReadingText::translationNeedsNumber(translatedVerse(testCase.ayah, testCase.translation)),
            testCase.needsNumber)
            << testCase.ayah << " " << testCase.translation;
    }
}

// "﴿" at the end of one line and "١٨٥﴾" at the start of the next: the line breaker may break
// after the first bracket, and the ornament must not let it.
TEST(ReadingTextTest, AVerseNumberAndItsOrnamentsNeverBreakApart)
{
    for (const std::int64_t ayah : {1, 185, 286}) {
        const QString text = QStringLiteral("كُتِبَ عَلَيْكُمُ ٱلصِّيَامُ") + ReadingText::verseOrnament(ayah)
            + QStringLiteral("هُدًى لِّلنَّاسِ");
        const qsizetype first = text.indexOf(QChar(0xFD3E));
        const qsizetype last = text.indexOf(QChar(0xFD3F));
        ASSERT_TRUE(first >= 0 && last > first) << text.toStdString();
        // The digits must stand as one unbroken run between the brackets, so a joining character
        // may not be put between two of them.
        EXPECT_TRUE(text.mid(first, last - first + 1).contains(QString::fromStdString(QuranTypography::arabicDigits(ayah))));
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        // A boundary at a position lies before the character there, so first + 1 to last covers
        // each gap inside the ornament and leaves the gaps around it free to break.
        for (qsizetype position = first + 1; position <= last; ++position) {
            breaks.setPosition(position);
            EXPECT_FALSE(breaks.isAtBoundary()) << "a line may break at " << position << " of " << text.toStdString();
        }
    }
}

TEST(ReadingTextTest, NotesCarryTheirAyahOnlyWhenThereAreSeveral)
{
    EXPECT_TRUE(ReadingText::translatorNotes({translatedVerse(4, "a"), translatedVerse(5, "b")}).empty());
    // What matters is the number of notes, not of verses: two verses go in, only ayah 5 has a
    // footnote, so the note stands without a number.
    const std::vector<QString> one
        = ReadingText::translatorNotes({translatedVerse(4, "a"), translatedVerse(5, "b", "A note.")});
    EXPECT_EQ(one, std::vector<QString>{QStringLiteral("A note.")});
    const std::vector<QString> two
        = ReadingText::translatorNotes({translatedVerse(5, "a", "First."), translatedVerse(6, "b", "Second.")});
    EXPECT_EQ(two, (std::vector<QString>{QStringLiteral("5. First."), QStringLiteral("6. Second.")}));
}

TEST(ReadingTextTest, OnlyTheFirstVersesBasmalaShows)
{
    Verse first = translatedVerse(1, "");
    Verse second = translatedVerse(2, "");
    second.basmala = "bismillah";
    EXPECT_EQ(ReadingText::basmala({}), std::nullopt);
    // The second verse's basmala is not used as a fallback when the first verse has none.
    EXPECT_EQ(ReadingText::basmala({first, second}), std::nullopt);
    first.basmala = "bismillah";
    EXPECT_EQ(ReadingText::basmala({first, second}), QStringLiteral("bismillah"));
}

TEST(ReadingTextTest, AHadithLabelAddsOnlyANumberThatIsWritten)
{
    const struct {
        std::optional<std::string> number;
        const char* label;
    } cases[] = {
        {std::nullopt, "Sahih Muslim"},
        {std::string(), "Sahih Muslim"},
        {std::string("2723a"), "Sahih Muslim 2723a"},
    };
    // An empty number is treated like a missing one, so the label does not end in a stray space.
    for (const auto& each : cases) {
        EXPECT_EQ(ReadingText::hadithLabel({.book = "Sahih Muslim", .number = each.number, .url = std::nullopt}),
            QString::fromLatin1(each.label));
    }
}

TEST(ReadingTextTest, VersesGetLineSpacingOnlyWithoutTheQuranFont)
{
    // Without the font the spacing is half of the 30 passed in.
    EXPECT_EQ(ArabicPassage::lineSpacing(30, false), 15);
    EXPECT_EQ(ArabicPassage::lineSpacing(30, true), 0);
}

TEST(ReadingTextTest, OnlyWebAddressesAreEverOpened)
{
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://sunnah.com/bukhari:6306", true},
        {"http://example.org/page", true},
        {"HTTPS://sunnah.com/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/file", false},
        {"mailto:someone@example.org", false},
        {"x-custom://open", false},
        {"/relative/path", false},
        {"https:nohost", false},
    };
    for (const Case& testCase : cases) {
        const std::optional<Url> url = Url::parse(testCase.address);
        // Each address must parse, so a refusal below comes from openableLink and not from the
        // parser. "https:nohost" has an allowed scheme but no host.
        ASSERT_TRUE(url) << testCase.address;
        EXPECT_EQ(ReadingText::openableLink(*url).has_value(), testCase.opens) << testCase.address;
    }
    EXPECT_EQ(ReadingText::openableLink(std::optional<Url>()), std::nullopt);
}

TEST(ReadingTextTest, TheTranslationCreditNeedsTranslatorAndVersionAndMarksQuranEncVersions)
{
    const std::string quranEnc = "https://quranenc.com/en/browse/english_saheeh";
    // The "v" depends on the address: 1.0.3 at quranenc.com becomes v1.0.3, while 2 at tanzil.net
    // stays as written. If translator or version is missing there is no credit at all, not a
    // partial one.
    EXPECT_EQ(ReadingText::translationLine(creditedTranslation(quranEnc, "Saheeh", "1.0.3")),
        QStringLiteral("Translation: Saheeh · v1.0.3"));
    EXPECT_EQ(ReadingText::translationLine(creditedTranslation("https://tanzil.net/trans/en.sahih", "Saheeh", "2")),
        QStringLiteral("Translation: Saheeh · 2"));
    EXPECT_EQ(ReadingText::translationLine(creditedTranslation(quranEnc, std::nullopt, "1")), std::nullopt);
    EXPECT_EQ(ReadingText::translationLine(creditedTranslation(quranEnc, "Saheeh", std::nullopt)), std::nullopt);
}

TEST(ReadingTextTest, EntrancesWaitLongerDownTheListUpToTheNinth)
{
    // Each step adds 0.035 up to index 8: 8 * 0.035 = 0.28, which index 20 gets as well. With the
    // flag set the delay is 0 whatever the index.
    const std::pair<int, double> cases[] = {{0, 0}, {1, 0.035}, {2, 0.07}, {8, 0.28}, {20, 0.28}};
    for (const auto& [index, delay] : cases) {
        EXPECT_DOUBLE_EQ(ReadingText::staggerDelay(index, false), delay) << index;
        EXPECT_EQ(ReadingText::staggerDelay(index, true), 0) << index;
    }
}

TEST(ReadingTextTest, TheReadingColumnsStandSideBySideFromTheBreakpoint)
{
    const ReadingText::ReadingColumns columns;
    struct Case {
        double width;
        QRectF main;
        QRectF side;
        double height;
    };
    // The side column is 270 wide after a gap of 16, and the main one takes the rest up to 680: at
    // 760 that is 760 - 270 - 16 = 474, at 1000 it stops at 680. At 759 they stack, the side one
    // at 300 + 16 = 316, so the height is 316 + 200 = 516 instead of the taller column's 300.
    const Case cases[] = {
        {1000, QRectF(0, 0, 680, 300), QRectF(696, 0, 270, 200), 300},
        {760, QRectF(0, 0, 474, 300), QRectF(490, 0, 270, 200), 300},
        {759, QRectF(0, 0, 759, 300), QRectF(0, 316, 759, 200), 516},
    };
    for (const Case& testCase : cases) {
        const auto [main, side] = columns.place(QRectF(0, 0, testCase.width, 1000), 300, 200);
        EXPECT_EQ(main, testCase.main) << testCase.width;
        EXPECT_EQ(side, testCase.side) << testCase.width;
        EXPECT_EQ(columns.height(testCase.width, 300, 200), testCase.height) << testCase.width;
    }
}

TEST(ReadingTextTest, TheReadingLayoutClaimsAndPlacesNothingWithoutExactlyTwoColumns)
{
    for (const int count : {1, 3}) {
        QWidget host;
        // The host owns the layout and the children through Qt's parent links, so nothing is
        // deleted here.
        auto* layout = new ReadingLayout(ReadingText::ReadingColumns{}, &host);
        std::vector<QWidget*> children;
        for (int index = 0; index < count; ++index) {
            children.push_back(new QWidget(&host));
            // A distinctive starting rectangle, so that a move by the layout would show.
            children.back()->setGeometry(5, 7, 11, 13);
            layout->addWidget(children.back());
        }
        EXPECT_EQ(layout->sizeHint(), QSize(0, 0)) << count;
        EXPECT_EQ(layout->heightForWidth(1000), 0) << count;
        layout->setGeometry(QRect(0, 0, 1000, 800));
        for (QWidget* child : children) {
            EXPECT_EQ(child->geometry(), QRect(5, 7, 11, 13)) << count;
        }
    }
}

TEST(ReadingTextTest, ChipRowsWrapOnlyWhenTheNextChipWouldPassTheWidth)
{
    // Chips 30 high with 8 between them and between rows, as the pages set them.
    const struct {
        const char* what;
        QList<int> widths;
        int width;
        QList<QPoint> places;
        int height;
    } cases[] = {
        {"the third chip starts a row", {100, 120, 90}, 240, {{0, 0}, {108, 0}, {0, 38}}, 68},
        {"a row may end exactly at the width", {100, 132}, 240, {{0, 0}, {108, 0}}, 30},
        {"no width to keep to: one row", {100, 120, 90}, std::numeric_limits<int>::max(), {{0, 0}, {108, 0}, {236, 0}}, 30},
        {"no width at all: a row each", {100, 120}, 0, {{0, 0}, {0, 38}}, 68},
        {"a chip wider than the row stands alone", {300, 50}, 240, {{0, 0}, {0, 38}}, 68},
    };
    for (const auto& test : cases) {
        QList<QSize> sizes;
        for (const int chip : test.widths) {
            sizes.append(QSize(chip, 30));
        }
        int height = 0;
        // Chips of 100, 120 and 90 in 240: the second starts at 100 + 8 = 108 and ends at 228; the
        // third would end at 236 + 90 = 326, so it opens a row at 30 + 8 = 38 and the height is
        // 68. With 132 as the second chip the row ends at exactly 240 and still fits. A row's
        // first chip is placed however wide it is, so 300 in 240 leaves no empty row above it.
        const QList<QRect> places = FlowLayout::arrange(sizes, test.width, 8, 8, &height);
        QList<QPoint> corners;
        for (const QRect& place : places) {
            corners.append(place.topLeft());
        }
        EXPECT_EQ(corners, test.places) << test.what;
        EXPECT_EQ(height, test.height) << test.what;
    }
}
