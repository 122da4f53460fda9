// The devotional pages on the shipped content: what they list and choose, the keys they take, the
// links they open, and pictures of each page for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include "AppWindow/AdhkarCards.h"
#include "AppWindow/AppTheme.h"
#include "AppWindow/TasbihPageText.h"
#include "AppWindow/AdhkarView.h"
#include "AppWindow/DeferredCard.h"
#include "AppWindow/FeelingsView.h"
#include "AppWindow/TasbihSectionView.h"
#include "Content/ContentClipboard.h"
#include "Content/ContentCredits.h"
#include "Content/ContentViews/ReadingServices.h"
#include "Content/ContentViews/ReadingViews.h"
#include "Design/QuranFont.h"
#include "Design/QuranLine.h"
#include "Localization/Localization.h"
#include "SettingsWindow/SegmentedControl.h"
#include "Support/Url.h"
#include "TestSupport/ActiveWindow.h"
#include "TestSupport/DevotionalFixtures.h"
#include "TestSupport/FakePasteboard.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/TextRunRecorder.h"
#include "Views/SystemSearchField.h"

using namespace kestrivalon;
using namespace kestrivalon::devotionalFixtures;

namespace {

class RecordingLinkOpener final : public LinkOpener {
public:
    RecordingLinkOpener() { LinkOpener::setShared(this); }
    ~RecordingLinkOpener() override { LinkOpener::setShared(nullptr); }
    void open(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

HadithReference reference(const char* address)
{
    return HadithReference{.book = "Sahih al-Bukhari", .number = "6306", .url = Url::parse(address)};
}

// Runs the event loop until the feelings page shows the reading card the last choice built: a
// layout shows a widget added to it only on the loop's next turn, and a person's next click or
// key comes after that (a shortcut whose button is still hidden does not fire).
[[nodiscard]] bool readingCardShows(const FeelingsView& page)
{
    return QTest::qWaitFor([&page] { return page.nextButton() && page.nextButton()->isVisible(); }, 1000);
}

// What a page gives a person to read: the text of every label and every button.
QStringList shownTexts(const QWidget& page)
{
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
        texts.append(button->text());
    }
    return texts;
}

// Where a position of a laid-out text stands on the screen: its line, then its place from the left.
std::pair<int, double> placeIn(const QTextDocument& document, qsizetype position)
{
    const QTextBlock block = document.findBlock(static_cast<int>(position));
    const int inBlock = static_cast<int>(position) - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(inBlock);
    return {line.lineNumber(), line.cursorToX(inBlock)};
}

// The texts one row of "In this set" draws: the number, the reference on the first line beside it,
// and the preview under them.
struct SetRowRuns {
    std::vector<TextRunRecorder::Run> number;
    std::vector<TextRunRecorder::Run> label;
    std::vector<TextRunRecorder::Run> preview;
};

SetRowRuns setRowRuns(QAbstractButton& row)
{
    TextRunRecorder recorder(row.size());
    row.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    SetRowRuns runs;
    if (recorder.runs().empty()) {
        return runs;
    }
    const double firstLine = std::ranges::min(recorder.runs(), {}, &TextRunRecorder::Run::baseline).baseline;
    const bool rightToLeft = row.layoutDirection() == Qt::RightToLeft;
    for (const TextRunRecorder::Run& run : recorder.runs()) {
        // The number's box: 14 px wide, 8 px in from the row's leading edge.
        const bool inNumberBox = rightToLeft ? run.x >= row.width() - 8 - 14 - 0.5 : run.right() <= 8 + 14 + 0.5;
        if (run.baseline > firstLine + 1) {
            runs.preview.push_back(run);
        } else if (inNumberBox) {
            runs.number.push_back(run);
        } else {
            runs.label.push_back(run);
        }
    }
    return runs;
}

// The rows of "In this set" on the page, each by its passage's reference.
std::vector<QAbstractButton*> setRows(const FeelingsView& page, const Feeling& feeling)
{
    std::vector<QAbstractButton*> rows;
    for (const FeelingPassage& passage : feeling.passages) {
        const QString label = QString::fromStdString(passage.ref.label());
        for (QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
            if (button->accessibleName() == label && button->isVisible()) {
                rows.push_back(button);
                break;
            }
        }
    }
    return rows;
}

// The feelings page on "sad" in a language's catalogue and content, shown with its reading card.
struct SadFeelingPage {
    explicit SadFeelingPage(const char* language)
        : scope(storedLanguage(language))
        , library((Localization::install(), shippedLibrary(language)))
        , setup(library)
    {
        if (setup.load()) {
            page = std::make_unique<FeelingsView>(setup.model(), true);
            page->select("sad");
            showInActiveWindow(*page);
        }
    }

    bool isReady() const { return page && readingCardShows(*page); }
    const Feeling& sad() const { return *std::ranges::find(library->feelings(), std::string("sad"), &Feeling::id); }

    LocalizationScope scope;
    std::shared_ptr<const ContentLibrary> library;
    DevotionalModel setup;
    std::unique_ptr<FeelingsView> page;
};

Feeling passageless(std::string id)
{
    Feeling feeling;
    feeling.id = id;
    feeling.title = "Empty";
    feeling.heading = "A feeling with nothing to read";
    return feeling;
}

} // namespace

TEST(ReadingViewsTest, OnlyWebAddressesOfSourcesAreLinkedOrOpened)
{
    RecordingLinkOpener opener;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)"}) {
        SourceLink link(reference(address));
        EXPECT_EQ(link.link(), std::nullopt) << address;
        EXPECT_TRUE(link.toolTip().isEmpty()) << address;
        link.activate();
        ContentSourcesFooter::openLink(QString::fromLatin1(address));
    }
    EXPECT_TRUE(opener.opened.isEmpty());

    SourceLink web(reference("https://sunnah.com/bukhari:6306"));
    web.activate();
    ContentSourcesFooter::openLink(QStringLiteral("https://tanzil.net/"));
    EXPECT_EQ(opener.opened, (QList<QUrl>{QUrl(QStringLiteral("https://sunnah.com/bukhari:6306")),
                                 QUrl(QStringLiteral("https://tanzil.net/"))}));
}

TEST(ReadingViewsTest, ASourceLinkIsReachedAndOpenedWithTheKeysAndByAScreenReader)
{
    RecordingLinkOpener opener;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("Before"));
    auto* link = new SourceLink(reference("https://sunnah.com/bukhari:6306"));
    auto* plain = new SourceLink(reference("javascript:alert(1)"));
    for (QWidget* widget : std::initializer_list<QWidget*>{before, link, plain}) {
        layout->addWidget(widget);
    }
    showInActiveWindow(window, {300, 200});
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(link->hasFocus());
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    EXPECT_EQ(opener.opened.size(), 2);
    // A reference without a web address is text: Tab passes it by.
    QTest::keyClick(link, Qt::Key_Tab);
    EXPECT_FALSE(plain->hasFocus());

    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->role(), QAccessible::Link);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Sahih al-Bukhari 6306"));
    EXPECT_EQ(element->text(QAccessible::Description), SourceLink::helpText());
    EXPECT_TRUE(element->state().focusable);
    EXPECT_EQ(element->childCount(), 0);
    ASSERT_NE(element->actionInterface(), nullptr);
    element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opener.opened.size(), 3);
    EXPECT_NE(QAccessible::queryAccessibleInterface(plain)->role(), QAccessible::Link);
}

TEST(ReadingViewsTest, TheFooterHasTwoLinesWithoutACreditedTranslation)
{
    EXPECT_EQ(ContentSourcesFooter(std::nullopt, std::nullopt).lines().size(), 1);
    const auto library = shippedLibrary("en");
    ASSERT_TRUE(library->translation());
    const std::optional<ContentSourceFile> quranText = ContentCredits::quranText(*library);
    ASSERT_TRUE(quranText);
    EXPECT_EQ(ContentSourcesFooter(quranText, std::nullopt).lines().size(), 2);
    const QStringList lines = ContentSourcesFooter(*library).lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Translation: "))) << lines[1].toStdString();

    // The Arabic text's source by its name, as the copied verses' credit names it, linked to the
    // About pane's address; the About pane's version mark is not part of it.
    const QString name = QString::fromStdString(quranText->name);
    EXPECT_EQ(lines[0], QStringLiteral("Arabic: %1 (%2)").arg(name, ContentCredits::siteLabel(*quranText)));
    EXPECT_TRUE(ContentClipboard::sourceNote(*library).starts_with(quranText->name));
}

namespace {

// The leftmost and rightmost columns inside the button's frame where its symbol or title left ink.
std::pair<int, int> inkColumns(QPushButton& button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    button.render(&image);
    const QRgb fill = image.pixel(button.width() / 2, 3);
    int first = button.width();
    int last = -1;
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qGray(pixel) - qGray(fill)) > 60) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

// Right to left, "السابقة" ran into the button's left border; the symbol and the title stand
// together in the middle, with room on both sides, whichever side the symbol is on.
TEST(ReadingViewsTest, ASymbolButtonsTitleKeepsClearOfItsBordersInEitherDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget parent;
        parent.setLayoutDirection(direction);
        for (const auto& [title, trailing] : {std::pair{QStringLiteral("السابقة"), false},
                 std::pair{QStringLiteral("الآية التالية"), true}, std::pair{QStringLiteral("Previous"), false}}) {
            std::unique_ptr<QPushButton> button(
                symbolPushButton(title, QStringLiteral("chevron.left"), false, trailing, &parent));
            button->resize(button->sizeHint());
            const auto [first, last] = inkColumns(*button);
            EXPECT_GE(first, 8) << title.toStdString() << " " << direction;
            EXPECT_LE(last, button->width() - 9) << title.toStdString() << " " << direction;
            EXPECT_LE(std::abs(first - (button->width() - 1 - last)), 6) << "centred: " << title.toStdString();
        }
    }
}

TEST(ReadingViewsTest, TheLoadingSpinnerShowsOnlyOnceTheLoadHasTakenAQuarterSecond)
{
    QElapsedTimer shown;
    ContentLoadingView loading;
    loading.resize(300, 200);
    loading.show();
    shown.start();
    EXPECT_FALSE(loading.isSpinnerVisible());
    ASSERT_TRUE(QTest::qWaitFor([&loading] { return loading.isSpinnerVisible(); }, 5000));
    // Its timer is a coarse one, which may fire up to 5 % of its interval early.
    EXPECT_EQ(ContentLoadingView::delayMilliseconds, 250);
    EXPECT_GE(shown.elapsed(), 237);
    // A load that ends sooner replaces the view before anything was drawn.
    ContentLoadingView quick;
    quick.show();
    QTest::qWait(100);
    EXPECT_FALSE(quick.isSpinnerVisible());
}

TEST(ReadingViewsTest, TheCopyConfirmationLastsFromTheLastClick)
{
    int copies = 0;
    CopyButton button([&copies] { ++copies; });
    button.click();
    QTest::qWait(500);
    button.click();
    QTest::qWait(500);
    button.click();
    QTest::qWait(1100);
    EXPECT_EQ(copies, 3);
    EXPECT_TRUE(button.isConfirming());
    EXPECT_EQ(button.symbol(), QStringLiteral("checkmark"));
    EXPECT_TRUE(waitUntil([&] { return !button.isConfirming(); }, std::chrono::milliseconds(1000)));
    EXPECT_EQ(button.symbol(), QStringLiteral("doc.on.doc"));
}

TEST(AdhkarPageTest, LoadsOpensOnTheDefaultCategoryAndSearchesEverything)
{
    DevotionalModel setup(shippedLibrary());
    AdhkarView page(setup.model(), {}, true);
    showInActiveWindow(page);
    ASSERT_TRUE(setup.load());
    // No location, so no current prayer: the morning and evening adhkar.
    EXPECT_EQ(page.selection(), "morning-evening");
    EXPECT_FALSE(page.chipIDs().contains(QStringLiteral("favourites")));

    setup.model().content().toggleFavourite("sleep-aslamtu");
    EXPECT_EQ(page.chipIDs().front(), QStringLiteral("favourites"));
    page.select("favourites");
    EXPECT_EQ(page.entryIDs(), QStringList{QStringLiteral("sleep-aslamtu")});
    setup.model().content().toggleFavourite("sleep-aslamtu");
    EXPECT_TRUE(page.entryIDs().isEmpty());
    EXPECT_FALSE(page.chipIDs().contains(QStringLiteral("favourites")));

    page.searchField()->setText(QStringLiteral("prescrib"));
    EXPECT_TRUE(page.chipIDs().isEmpty());
    EXPECT_EQ(page.entryIDs(), QStringList{QStringLiteral("ramadan-fasting-verses")});
    page.searchField()->setText(QString());
    EXPECT_EQ(page.selection(), "favourites");

    const int request = page.searchFocusRequest();
    QTest::keyClick(&page, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(page.searchFocusRequest(), request + 1);
}

TEST(AdhkarPageTest, TheFindKeyFocusesTheSearchFieldWhereverTheFocusIsInTheWindow)
{
    DevotionalModel setup(shippedLibrary());
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* sidebar = new QPushButton(QStringLiteral("Today"));
    layout->addWidget(sidebar);
    auto* page = new AdhkarView(setup.model(), {}, true);
    layout->addWidget(page, 1);
    showInActiveWindow(window);
    ASSERT_TRUE(setup.load());
    for (int press = 1; press <= 2; ++press) {
        sidebar->setFocus();
        ASSERT_TRUE(sidebar->hasFocus());
        QTest::keyClick(sidebar, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(page->searchFocusRequest(), press);
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->searchField()->hasFocus(); }, 1000)) << press;
    }
}

TEST(AdhkarPageTest, AFailedLoadShowsItsReason)
{
    DevotionalModel setup(nullptr);
    AdhkarView page(setup.model(), {}, true);
    ASSERT_TRUE(setup.load());
    const auto views = page.findChildren<ContentUnavailableView*>();
    ASSERT_EQ(views.size(), 1);
    EXPECT_FALSE(views.front()->findChildren<QLabel*>().isEmpty());
}

TEST(DeferredCardTest, BuildsTheCardsThatStartWithinReachAndAllBeforeThem)
{
    // A view 800 points high that builds 400 ahead: a card starting at 1200 is out of reach,
    // unless the card before it has the keyboard focus.
    const struct {
        std::vector<int> tops;
        int focused;
        int needed;
    } cases[] = {
        {{}, -1, 0},
        {{100, 700, 1199, 1200, 2000}, -1, 3},
        {{-3000, -100, 500}, -1, 3},
        {{1300, 1500}, -1, 0},
        {{100, 700, 1199, 1200, 2000, 2500}, 3, 5},
        {{100, 700, 1199, 1200, 2000}, 4, 5},
        {{100, 700, 1199, 1200, 2000}, 0, 3},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(DeferredCard::neededCount(test.tops, 800, 400, test.focused), test.needed)
            << ::testing::PrintToString(test.tops) << " focused " << test.focused;
    }
}

// With every entry listed, the page builds the cards near its view and the others as a scroll or
// the Tab key reaches them, never leaving an estimate above a built card.
TEST(AdhkarPageTest, BuildsTheCardsAsTheyComeNearTheView)
{
    DevotionalModel setup(shippedLibrary());
    ASSERT_TRUE(setup.load());
    const auto everyEntry = [&setup] {
        auto page = std::make_unique<AdhkarView>(setup.model(), std::function<void()>{}, true);
        page->searchField()->setText(QStringLiteral("?"));
        showInActiveWindow(*page);
        return page;
    };
    const auto built = [](const QList<DeferredCard*>& cards) {
        return static_cast<int>(std::ranges::count_if(cards, &DeferredCard::isBuilt));
    };
    const auto topInView = [](const AdhkarView& page, const QWidget* card) {
        return card->mapTo(page.viewport(), QPoint(0, 0)).y();
    };
    {
        const std::unique_ptr<AdhkarView> page = everyEntry();
        const QList<DeferredCard*> cards = page->findChildren<DeferredCard*>();
        ASSERT_EQ(cards.size(), page->entryIDs().size());
        const int first = built(cards);
        EXPECT_GE(first, 1);
        EXPECT_LT(first, 8);
        EXPECT_TRUE(std::ranges::all_of(cards.mid(0, first), &DeferredCard::isBuilt));
        EXPECT_GE(topInView(*page, cards[first]), page->viewport()->height());

        // A jump over the estimates builds every card up to the view, which stays on the card
        // it was scrolled to.
        const int target = 20;
        page->verticalScrollBar()->setValue(cards[target]->mapTo(page->widget(), QPoint(0, 0)).y());
        EXPECT_GT(built(cards), target);
        EXPECT_TRUE(std::ranges::all_of(cards.mid(0, target + 1), &DeferredCard::isBuilt));
        EXPECT_EQ(topInView(*page, cards[target]), 0);

        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
        EXPECT_EQ(built(cards), cards.size());
    }
    {
        // Tab goes from card to card down to the last, each built as the view follows the focus.
        const std::unique_ptr<AdhkarView> page = everyEntry();
        const QList<DeferredCard*> cards = page->findChildren<DeferredCard*>();
        page->searchField()->setFocus();
        for (int press = 0; press < 400 && !cards.back()->isAncestorOf(QApplication::focusWidget()); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_TRUE(cards.back()->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(built(cards), cards.size());
    }
}

// A card's place holds about the card's height until it is built, so that the scroll bar barely
// moves when it is.
TEST(AdhkarCardTest, EstimatesEachShippedCardsHeightClosely)
{
    DevotionalModel setup(shippedLibrary());
    ASSERT_TRUE(setup.load());
    const ContentLibrary& library = *setup.model().content().state().library();
    for (const AdhkarEntry& entry : AdhkarFilter::allEntries(library)) {
        for (const bool showsCategory : {false, true}) {
            const std::unique_ptr<QWidget> card(makeAdhkarCard(entry, library, setup.model().content(),
                {.accent = AppTheme::accent, .showsCategory = showsCategory, .reduceMotion = true, .startTasbih = {}}));
            card->resize(600, 400);
            card->show();
            for (const int width : {930, 600}) {
                const int height = card->heightForWidth(width);
                const int estimate = AdhkarCardText::estimatedHeight(
                    AdhkarCardText::Extent::of(entry, library, showsCategory), width);
                // Off by a line of Arabic at most, or a sixth of a long card.
                EXPECT_NEAR(estimate, height, std::max(60, height / 6))
                    << entry.item->id << " at " << width << (showsCategory ? " with its category" : "");
            }
        }
    }
}

// A dua card's hadith Arabic, and the note above it, line up with the heading beside the icon, at
// the leading edge of either direction.
namespace {

// The card of the shipped entry with the id, shown in a layout direction and laid out.
std::unique_ptr<QWidget> shownAdhkarCard(DevotionalModel& setup, const std::string& id, Qt::LayoutDirection direction,
    QSize size)
{
    const ContentLibrary& library = *setup.model().content().state().library();
    const auto entries = AdhkarFilter::allEntries(library);
    const auto entry = std::ranges::find_if(entries, [&id](const AdhkarEntry& each) { return each.item->id == id; });
    if (entry == entries.end()) {
        ADD_FAILURE() << "no entry " << id;
        return std::make_unique<QWidget>();
    }
    std::unique_ptr<QWidget> card(makeAdhkarCard(*entry, library, setup.model().content(),
        {.accent = AppTheme::accent, .showsCategory = false, .reduceMotion = true, .startTasbih = {}}));
    card->setLayoutDirection(direction);
    card->resize(size);
    card->show();
    QTest::qWait(10);
    return card;
}

} // namespace

TEST(AdhkarCardTest, LinesTheHadithNoteUpWithTheHeading)
{
    DevotionalModel setup(shippedLibrary());
    ASSERT_TRUE(setup.load());
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const std::unique_ptr<QWidget> card = shownAdhkarCard(setup, "ramadan-suhoor", direction, {900, 300});
        const auto edges = [&card](const QString& text) {
            for (const QLabel* label : card->findChildren<QLabel*>()) {
                if (label->text() == text) {
                    const QRect box(label->mapTo(card.get(), QPoint(0, 0)), label->size());
                    const int indent = label->indent() < 0 ? 0 : label->indent();
                    return std::pair{box.left() + indent, box.right() - indent};
                }
            }
            ADD_FAILURE() << "no label " << text.toStdString();
            return std::pair{0, 0};
        };
        const auto [titleLeft, titleRight] = edges(QStringLiteral("Take the suhoor meal"));
        const auto [noteLeft, noteRight] = edges(QStringLiteral("The Prophet’s instruction, not a dua to recite"));
        if (direction == Qt::LeftToRight) {
            EXPECT_EQ(noteLeft, titleLeft);
        } else {
            EXPECT_EQ(noteRight, titleRight);
        }
    }
}

// The small texts that name a reference or a choice are set in the medium weight, a step above
// the text around them.
TEST(AdhkarCardTest, ReferencesChipsAndTheNotesButtonAreMedium)
{
    DevotionalModel setup(shippedLibrary());
    ASSERT_TRUE(setup.load());
    const ContentLibrary& library = *setup.model().content().state().library();
    const auto entries = AdhkarFilter::allEntries(library);
    const auto item = [&entries](const std::string& id) -> const AdhkarItem& {
        return *std::ranges::find_if(entries, [&id](const AdhkarEntry& each) { return each.item->id == id; })->item;
    };
    const std::unique_ptr<QWidget> quran
        = shownAdhkarCard(setup, "morning-evening-three-quls", Qt::LeftToRight, {900, 900});
    const std::unique_ptr<QWidget> dua = shownAdhkarCard(setup, "ramadan-suhoor", Qt::LeftToRight, {900, 300});
    const auto labelFont = [](const QWidget& card, const QString& text) {
        for (const QLabel* label : card.findChildren<QLabel*>()) {
            if (label->text() == text) {
                return label->font();
            }
        }
        ADD_FAILURE() << "no label " << text.toStdString();
        return QFont();
    };
    Verse noted;
    noted.key = {2, 255};
    noted.translation = "Allah - there is no deity except Him.";
    noted.footnotes = "A note.";
    const TranslatorNotes notes({noted}, 12);
    ASSERT_NE(notes.button(), nullptr);
    const FilterChip chip(QStringLiteral("Morning"), false, AppTheme::accent, false);
    const struct {
        const char* text;
        QFont font;
    } cases[] = {
        {"the Quran reference line", labelFont(*quran, AdhkarCardText::referenceLine(item("morning-evening-three-quls").refs))},
        {"a source link", labelFont(*quran, ReadingText::hadithLabel(*item("morning-evening-three-quls").source))},
        {"the dua card's reference", labelFont(*dua, ReadingText::hadithLabel(*item("ramadan-suhoor").source))},
        {"the notes button", notes.button()->font()},
        {"a filter chip", chip.font()},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.font.weight(), QFont::Medium) << each.text;
    }
}

// The content's names (categories, entries, when each is said, hadith books, feelings, their
// headings and duas) come from the language's catalogue, not as the content file writes them.
TEST(DevotionalPagesTest, NameTheContentInTheChosenLanguage)
{
    struct Case {
        const char* language;
        std::vector<const char*> adhkar;
        std::vector<const char*> feelings;
    };
    const Case cases[] = {
        {"ar",
            {"أدعية يومية", "الخروج من المنزل", "عند الخروج من البيت", "جامع الترمذي 3426"},
            {"مكلوم", "حين تفقد عزيزًا", "عند المصيبة: إنا لله وإنا إليه راجعون", "صحيح مسلم 918"}},
        {"de",
            {"Duas für den Alltag", "Beim Verlassen des Hauses", "Beim Hinausgehen aus dem Haus",
                "Dschamiʿ at-Tirmidhi 3426"},
            {"In Trauer", "Wenn Sie jemanden verloren haben",
                "Im Unglück: Wir gehören Allah, und zu Ihm kehren wir zurück"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.language);
        LocalizationScope scope(storedLanguage(test.language));
        Localization::install();
        DevotionalModel setup(shippedLibrary(test.language));
        ASSERT_TRUE(setup.load());
        {
            AdhkarView page(setup.model(), {}, true);
            showInActiveWindow(page);
            page.select("daily");
            const QStringList texts = shownTexts(page);
            for (const char* text : test.adhkar) {
                EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
            }
            // The search finds an entry by its name as the reader reads it.
            page.searchField()->setText(QString::fromUtf8(test.adhkar[1]));
            EXPECT_TRUE(page.entryIDs().contains(QStringLiteral("daily-leaving-home")));
        }
        {
            FeelingsView page(setup.model(), true);
            showInActiveWindow(page);
            page.select("grieving");
            const QStringList texts = shownTexts(page);
            for (const char* text : test.feelings) {
                EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
            }
        }
    }
}

TEST(AdhkarCardTest, TheDuaCardsBookStandsOnATintedTile)
{
    DevotionalModel setup(shippedLibrary());
    ASSERT_TRUE(setup.load());
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const std::unique_ptr<QWidget> card = shownAdhkarCard(setup, "daily-sneezing", direction, {700, 200});
        QWidget* tile = nullptr;
        for (QWidget* child : card->findChildren<QWidget*>()) {
            if (child->size() == QSize(36, 36)) {
                tile = child;
            }
        }
        ASSERT_NE(tile, nullptr);
        const QImage image = card->grab().toImage();
        const QPoint corner = tile->mapTo(card.get(), QPoint(0, 0));
        // Inside the tile beside the book, and on the card just outside the tile.
        const QColor onTile = image.pixelColor(corner + QPoint(4, 18));
        const QColor onCard = image.pixelColor(corner + QPoint(direction == Qt::LeftToRight ? -4 : 40, 18));
        EXPECT_LT(onTile.lightness(), onCard.lightness() - 4) << direction;
        // Its corners are rounded: the very corner is the card's.
        EXPECT_EQ(image.pixelColor(corner), onCard) << direction;
    }
}

TEST(AdhkarCardTest, CopiesEveryPassageAndCountsTheDayUpToItsTarget)
{
    const auto library = shippedLibrary();
    DevotionalModel setup(library);
    FakePasteboard pasteboard;
    ReadingPasteboard::setShared(&pasteboard);
    const AdhkarCategory& category = library->adhkar().front();
    const AdhkarItem& quls = category.items.front();
    ASSERT_EQ(quls.id, "morning-evening-three-quls");
    QuranAdhkarCard card({&quls, &category}, *library, setup.model().content(), {.accent = AppTheme::accent, .showsCategory = false, .reduceMotion = true, .startTasbih = {}});
    card.copyButton()->click();
    ReadingPasteboard::setShared(nullptr);
    ASSERT_EQ(pasteboard.texts.size(), 1);
    EXPECT_TRUE(pasteboard.texts.front().contains(QStringLiteral("— Quran 112:1-4, 113:1-5, 114:1-6 · Uthmani Quran text, The Noble Qur'an Encyclopedia")))
        << pasteboard.texts.front().toStdString();

    auto* counter = card.findChild<RepeatCounter*>();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->startAgainButton()->isHidden());
    counter->countButton()->click();
    counter->countButton()->click();
    EXPECT_EQ(counter->shownCount(), 2);
    EXPECT_FALSE(counter->startAgainButton()->isHidden());
    counter->countButton()->click();
    EXPECT_TRUE(counter->isDone());
    EXPECT_FALSE(counter->countButton()->isEnabled());
    counter->startAgainButton()->click();
    EXPECT_EQ(counter->shownCount(), 0);
    EXPECT_TRUE(counter->countButton()->isEnabled());
}

TEST(FeelingsPageTest, AFeelingWithoutPassagesShowsAnEmptyCardWithBothButtonsOff)
{
    std::vector<Feeling> feelings{passageless("empty")};
    DevotionalModel setup(std::make_shared<const ContentLibrary>(nullptr, feelings, std::vector<AdhkarCategory>{},
        std::vector<ContentSourceFile>{}, std::nullopt));
    FeelingsView page(setup.model(), true);
    showInActiveWindow(page);
    ASSERT_TRUE(setup.load());
    page.select("empty");
    ASSERT_NE(page.previousButton(), nullptr);
    EXPECT_FALSE(page.previousButton()->isEnabled());
    EXPECT_FALSE(page.nextButton()->isEnabled());
    EXPECT_TRUE(page.counterText().isEmpty());
    page.go(0);
    QTest::keyClick(&page, Qt::Key_Right);
    EXPECT_EQ(page.index(), 0);
}

TEST(FeelingsPageTest, ArrowsMoveThePassageUnlessAFieldHasTheFocus)
{
    DevotionalModel setup(shippedLibrary());
    FeelingsView page(setup.model(), true);
    showInActiveWindow(page);
    ASSERT_TRUE(setup.load());
    page.select("sad");
    EXPECT_EQ(setup.model().defaults().string("feelings.selected"), "sad");
    EXPECT_FALSE(page.previousButton()->isEnabled());

    page.searchField()->setFocus();
    page.searchField()->setText(QStringLiteral("abc"));
    page.searchField()->setCursorPosition(0);
    QTest::keyClick(page.searchField(), Qt::Key_Right);
    EXPECT_EQ(page.index(), 0);
    EXPECT_EQ(page.searchField()->cursorPosition(), 1);

    QTest::keyClick(&page, Qt::Key_Right);
    QTest::keyClick(&page, Qt::Key_Right);
    EXPECT_EQ(page.index(), 2);
    EXPECT_EQ(page.counterText(), QStringLiteral("3 of 7"));
    QTest::keyClick(&page, Qt::Key_Left);
    EXPECT_EQ(page.index(), 1);
    EXPECT_EQ(page.direction(), -1);

    // The chosen feeling again changes nothing; another one starts at its first passage.
    page.select("sad");
    EXPECT_EQ(page.index(), 1);
    page.searchField()->setText(QStringLiteral("  worried  "));
    EXPECT_FALSE(page.closestIDs().isEmpty());
    QTest::keyClick(page.searchField(), Qt::Key_Return);
    EXPECT_EQ(page.selectedID(), page.closestIDs().front().toStdString());
    EXPECT_EQ(page.index(), 0);
    page.searchField()->setText(QStringLiteral("xyzzy"));
    EXPECT_TRUE(page.showsNoMatch());
}

TEST(FeelingsPageTest, ArrowsMoveThePassageWhereverTheFocusIsUnlessAFieldHasIt)
{
    // The arrows are the buttons' own shortcuts: after a click on "Next verse" the button keeps
    // the focus, and the keys still move the passage rather than the focus. In Arabic each key
    // points the way its button's chevron does.
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        LocalizationScope scope(storedLanguage(code));
        Localization::install();
        const bool rightToLeft = std::string(code) == "ar";
        const Qt::Key forward = rightToLeft ? Qt::Key_Left : Qt::Key_Right;
        const Qt::Key back = rightToLeft ? Qt::Key_Right : Qt::Key_Left;
        DevotionalModel setup(shippedLibrary(code));
        FeelingsView page(setup.model(), true);
        showInActiveWindow(page);
        ASSERT_TRUE(setup.load());
        page.select("sad");
        ASSERT_TRUE(readingCardShows(page));
        EXPECT_EQ(setup.model().defaults().string("feelings.selected"), "sad");
        EXPECT_FALSE(page.previousButton()->isEnabled());
        QTest::keyClick(&page, back);
        EXPECT_EQ(page.index(), 0);

        page.searchField()->setFocus();
        page.searchField()->setText(QStringLiteral("abc"));
        page.searchField()->setCursorPosition(0);
        QTest::keyClick(page.searchField(), Qt::Key_Right);
        EXPECT_EQ(page.index(), 0);
        EXPECT_EQ(page.searchField()->cursorPosition(), 1);

        QTest::mouseClick(page.nextButton(), Qt::LeftButton);
        ASSERT_EQ(page.index(), 1);
        ASSERT_EQ(QApplication::focusWidget(), page.nextButton());
        QTest::keyClick(QApplication::focusWidget(), forward);
        EXPECT_EQ(page.index(), 2);
        EXPECT_EQ(QApplication::focusWidget(), page.nextButton());
        if (!rightToLeft) {
            EXPECT_EQ(page.counterText(), QStringLiteral("3 of 7"));
        }
        QTest::keyClick(QApplication::focusWidget(), back);
        EXPECT_EQ(page.index(), 1);
        EXPECT_EQ(page.direction(), -1);

        // The chosen feeling again changes nothing; another one starts at its first passage.
        page.select("sad");
        EXPECT_EQ(page.index(), 1);
        page.searchField()->setText(QStringLiteral("  worried  "));
        if (!rightToLeft) {
            EXPECT_FALSE(page.closestIDs().isEmpty());
            QTest::keyClick(page.searchField(), Qt::Key_Return);
            EXPECT_EQ(page.selectedID(), page.closestIDs().front().toStdString());
            EXPECT_EQ(page.index(), 0);
            page.searchField()->setText(QStringLiteral("xyzzy"));
            EXPECT_TRUE(page.showsNoMatch());
        }
    }
}

TEST(FeelingsPageTest, APassageOpensWithItsCardsTopInSightOnAScrolledPage)
{
    // The reader has scrolled the page down, through a long passage or to the rows of "In this
    // set" under the card in a narrow window, and opens another passage: the card comes into sight
    // from its top, with the feeling's heading and the counter above the verses, moving on or back,
    // with a button, a key or a row, in either writing direction.
    enum class Way { next, previous, forwardKey, row };
    const struct {
        const char* how;
        QSize window;
        int from;
        int to;
        Way way;
    } moves[] = {
        {"Next verse", {1000, 420}, 1, 2, Way::next},
        {"Previous", {1000, 420}, 3, 2, Way::previous},
        {"the key that moves on", {1000, 420}, 2, 3, Way::forwardKey},
        {"a later row under the card", {700, 520}, 1, 5, Way::row},
        {"an earlier row under the card", {700, 520}, 5, 1, Way::row},
    };
    for (const char* code : {"en", "ar"}) {
        LocalizationScope scope(storedLanguage(code));
        Localization::install();
        const bool rightToLeft = std::string(code) == "ar";
        DevotionalModel setup(shippedLibrary(code));
        ASSERT_TRUE(setup.load());
        for (const auto& move : moves) {
            SCOPED_TRACE(std::string(move.how) + " " + code);
            FeelingsView page(setup.model(), true);
            page.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            page.resize(move.window);
            page.show();
            QApplication::setActiveWindow(&page);
            page.select("sad");
            ASSERT_TRUE(readingCardShows(page));
            page.go(move.from);
            // The page sizes its scroll range once it has laid out the card, a few turns of the loop on.
            ASSERT_TRUE(QTest::qWaitFor([&page] { return page.verticalScrollBar()->maximum() > 0; }, 1000));
            QWidget* target = move.way == Way::row ? page.setRows().at(static_cast<std::size_t>(move.to))
                : move.way == Way::previous        ? static_cast<QWidget*>(page.previousButton())
                                                   : static_cast<QWidget*>(page.nextButton());
            page.verticalScrollBar()->setValue(page.verticalScrollBar()->maximum());
            page.ensureWidgetVisible(target);
            const auto cardTop = [&page] { return page.passageCard()->mapTo(page.viewport(), QPoint(0, 0)).y(); };
            ASSERT_LT(cardTop(), 0) << "the page is scrolled past the card's top";

            if (move.way == Way::forwardKey) {
                QTest::keyClick(&page, rightToLeft ? Qt::Key_Left : Qt::Key_Right);
            } else {
                QTest::mouseClick(static_cast<QAbstractButton*>(target), Qt::LeftButton);
            }
            ASSERT_EQ(page.index(), move.to);
            QApplication::processEvents();
            EXPECT_GE(cardTop(), 0);
            EXPECT_LT(cardTop(), page.viewport()->height() / 4);
            EXPECT_EQ(page.horizontalScrollBar()->value(), 0);
        }
    }
}

TEST(TasbihPageTest, SpaceCountsUnlessAFieldHasTheFocus)
{
    DevotionalModel setup(nullptr);
    TasbihSectionView page(setup.model(), true);
    showInActiveWindow(page);
    EXPECT_FALSE(page.showsCounter());
    setup.model().startTasbih("afterSalah", false);
    ASSERT_TRUE(page.showsCounter());

    auto* field = new QLineEdit;
    page.addBlock(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Space);
    EXPECT_EQ(field->text(), QStringLiteral(" "));
    EXPECT_EQ(setup.model().tasbih()->totalCount(), 0);

    QTest::keyClick(&page, Qt::Key_Space);
    EXPECT_EQ(setup.model().tasbih()->totalCount(), 1);
    EXPECT_EQ(page.hintText(), TasbihPageText::countHint(setup.model().settings().tasbihShortcut, setup.model().tasbihShortcutError()));
}

// A settings write (from the settings window, say) rewrites only the shortcut's line: the presets
// face, the focused field and what is typed in it stay.
TEST(TasbihPageTest, ASettingsWriteChangesTheShortcutLineInPlace)
{
    DevotionalModel setup(nullptr);
    AppModel& model = setup.model();
    TasbihSectionView page(model, true);
    showInActiveWindow(page);
    const auto shortcutLine = [&page] {
        QStringList lines;
        for (const QLabel* label : page.findChildren<QLabel*>()) {
            if (label->isVisibleTo(&page) && label->text().startsWith(QStringLiteral("Press "))) {
                lines << label->text();
            }
        }
        return lines;
    };
    const auto lineFor = [&model](TasbihShortcut shortcut) {
        return TasbihPageText::presetsShortcutLine(shortcut, model.tasbihShortcutError());
    };
    ASSERT_EQ(shortcutLine(), QStringList{*lineFor(model.settings().tasbihShortcut)});
    QLineEdit* field = page.countField();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("3"));

    AppSettings settings = model.settings();
    settings.tasbihShortcut = TasbihShortcut::controlOptionCommandT;
    model.setSettings(settings);
    EXPECT_EQ(page.countField(), field);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->text(), QStringLiteral("3"));
    EXPECT_EQ(shortcutLine(), QStringList{*lineFor(TasbihShortcut::controlOptionCommandT)});

    settings.tasbihShortcut = TasbihShortcut::off;
    model.setSettings(settings);
    EXPECT_EQ(page.countField(), field);
    EXPECT_TRUE(shortcutLine().isEmpty());
}

TEST(TasbihPageTest, TheCustomCountIsClampedAndPicksItsSegment)
{
    DevotionalModel setup(nullptr);
    TasbihSectionView page(setup.model(), true);
    QLineEdit* field = page.countField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(page.selectedPresetCount(), 100);
    field->clear();
    QTest::keyClicks(field, QStringLiteral("99999999999999999999999"));
    EXPECT_EQ(page.customCount(), 10000);
    field->clear();
    QTest::keyClicks(field, QStringLiteral("0"));
    EXPECT_EQ(page.customCount(), 1);
    page.setCustomCount(50);
    EXPECT_EQ(page.selectedPresetCount(), std::nullopt);
    page.setCustomPhrase(3);
    page.setCustomCount(1000);
    EXPECT_EQ(page.selectedPresetCount(), 1000);
    page.startCustom();
    ASSERT_TRUE(setup.model().tasbih());
    EXPECT_EQ(setup.model().tasbih()->phrases().size(), 1u);
    EXPECT_EQ(setup.model().tasbih()->currentPhrase().target(), 1000);
}

TEST(TasbihPageTest, TheCountIsHeavyNotBlack)
{
    EXPECT_EQ(TasbihSectionView::countFont().weight(), QFont::ExtraBold);
}

TEST(TasbihPageTest, TheQuickCountsAreOneSegmentedRowAsWideAsTheirNumbers)
{
    DevotionalModel setup(nullptr);
    TasbihSectionView page(setup.model(), true);
    page.resize(900, 700);
    showInActiveWindow(page);
    SegmentedControl* counts = page.countPicker();
    ASSERT_NE(counts, nullptr);
    ASSERT_EQ(counts->titles(), (QStringList{"33", "100", "1000"}));
    // Sized to its content: each segment as wide as its number, side by side.
    EXPECT_EQ(counts->size(), counts->sizeHint());
    const QFontMetrics metrics(counts->font());
    for (int index = 0; index < counts->titles().size(); ++index) {
        const QRectF segment = counts->segmentRect(index);
        EXPECT_LE(segment.width(), metrics.horizontalAdvance(counts->titles()[index]) + 32) << index;
        if (index + 1 < counts->titles().size()) {
            EXPECT_DOUBLE_EQ(segment.right(), counts->segmentRect(index + 1).left()) << index;
        }
    }
    // Choosing a segment sets the count; another count leaves no segment chosen.
    counts->choose(2);
    EXPECT_EQ(page.customCount(), 1000);
    page.setCustomCount(50);
    EXPECT_EQ(counts->currentIndex(), -1);
    page.phrasePicker()->choose(3);
    EXPECT_EQ(page.customPhrase(), 3);
}

// Every Arabic line of the page stands by its line box trimmed for the Quran font, as the notch's
// does: 0.45 × its size closer to what is above it and 0.1 × its size to what is below, its
// glyphs still drawn whole where the font puts them (the label keeps its natural height).
TEST(TasbihPageTest, EachArabicLineStandsByItsTrimmedBox)
{
    QuranFont::registerFont();
    ASSERT_TRUE(QuranFont::isAvailable());
    const auto labelShowing = [](QWidget& page, const Dhikr& phrase) -> QLabel* {
        for (QLabel* label : page.findChildren<QLabel*>()) {
            if (label->text() == QString::fromStdString(phrase.arabic()) && label->isVisible()) {
                return label;
            }
        }
        return nullptr;
    };
    const auto naturalHeight = [](const QLabel& label) { return label.heightForWidth(label.width()); };
    const auto trimmed = [](double size) {
        const QuranLine::Trim trim = QuranLine::trim(size);
        return std::pair{static_cast<int>(std::lround(trim.top)), static_cast<int>(std::lround(trim.bottom))};
    };

    DevotionalModel setup(nullptr);
    {
        SCOPED_TRACE("the counter face's 34-point phrase, under the ring");
        setup.model().startTasbih("afterSalah", true);
        TasbihSectionView page(setup.model(), true);
        page.resize(900, 800);
        showInActiveWindow(page);
        QLabel* arabic = labelShowing(page, Dhikr::subhanAllah());
        ASSERT_NE(arabic, nullptr);
        const auto [top, bottom] = trimmed(34);
        EXPECT_EQ(top, 15);
        EXPECT_EQ(arabic->height(), naturalHeight(*arabic));
        QWidget* ring = page.counterButton();
        const int ringBottom = ring->mapTo(&page, QPoint(0, ring->height())).y();
        EXPECT_EQ(arabic->mapTo(&page, QPoint()).y(), ringBottom + 22 - top);
        // Centred under the ring.
        EXPECT_NEAR(arabic->mapTo(&page, arabic->rect().center()).x(), ring->mapTo(&page, ring->rect().center()).x(), 1);
        QLabel* transliteration = nullptr;
        for (QLabel* label : page.findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("SubhanAllah")) {
                transliteration = label;
            }
        }
        ASSERT_NE(transliteration, nullptr);
        EXPECT_EQ(transliteration->y(), arabic->geometry().bottom() + 1 - bottom + 6);
    }
    {
        SCOPED_TRACE("a preset card's 26-point phrase, at the card's top");
        setup.model().setTasbih(std::nullopt);
        TasbihSectionView page(setup.model(), true);
        page.resize(900, 800);
        showInActiveWindow(page);
        QLabel* arabic = labelShowing(page, Dhikr::astaghfirullah());
        ASSERT_NE(arabic, nullptr);
        EXPECT_EQ(arabic->height(), naturalHeight(*arabic));
        EXPECT_EQ(arabic->y(), 18 - trimmed(26).first);
    }
}

TEST(TasbihPageTest, TheStepperStepsTheCountByItsActionsAndTheArrowKeysWithinItsRange)
{
    DevotionalModel setup(nullptr);
    TasbihSectionView page(setup.model(), true);
    showInActiveWindow(page);
    QAccessibleInterface* stepper = QAccessible::queryAccessibleInterface(page.countStepper());
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(stepper->role(), QAccessible::SpinBox);
    EXPECT_EQ(stepper->childCount(), 0);
    ASSERT_NE(stepper->actionInterface(), nullptr);
    ASSERT_NE(stepper->valueInterface(), nullptr);
    stepper->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(page.customCount(), 101);
    EXPECT_EQ(stepper->text(QAccessible::Value), QStringLiteral("101"));
    stepper->valueInterface()->setCurrentValue(20000);
    EXPECT_EQ(page.customCount(), 10000);
    EXPECT_EQ(stepper->valueInterface()->currentValue().toInt(), 10000);
    stepper->valueInterface()->setCurrentValue(1);
    stepper->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(page.customCount(), 1);

    page.countField()->setFocus();
    QTest::keyClick(page.countField(), Qt::Key_Up);
    QTest::keyClick(page.countField(), Qt::Key_Up);
    EXPECT_EQ(page.customCount(), 3);
    EXPECT_EQ(page.countField()->text(), QStringLiteral("3"));
    QTest::keyClick(page.countField(), Qt::Key_Down);
    EXPECT_EQ(page.customCount(), 2);
}

TEST(DevotionalPagesRenderTest, DrawsEachPageInLightAndDarkInEnglishAndArabic)
{
    struct Language {
        const char* code;
    };
    const std::pair<Appearance, const char*> appearances[] = {{Appearance::light, "light"}, {Appearance::dark, "dark"}};
    for (const char* code : {"en", "ar"}) {
        LocalizationScope scope(storedLanguage(code));
        Localization::install();
        DevotionalModel setup(shippedLibrary(code));
        ASSERT_TRUE(setup.load());
        setup.model().defaults().set(Json("anxious"), "feelings.selected");
        setup.model().content().toggleFavourite("sleep-ayat-al-kursi");
        for (const auto& [appearance, appearanceName] : appearances) {
            QPalette palette = QApplication::palette();
            if (appearance == Appearance::dark) {
                palette.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
                palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
                palette.setColor(QPalette::WindowText, Qt::white);
                palette.setColor(QPalette::Text, Qt::white);
                palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
                palette.setColor(QPalette::ButtonText, Qt::white);
            }
            const auto render = [&](QWidget& page, const std::string& name, int height,
                                    const std::function<void()>& onScreen = {}) {
                page.setPalette(palette);
                page.setLayoutDirection(std::string(code) == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
                page.resize(1000, height);
                page.show();
                QTest::qWait(100);
                if (onScreen) {
                    onScreen();
                }
                EXPECT_TRUE(notchFixtures::waitUntilAtRest(page)) << name << " still fading";
                notchFixtures::saveRender(page.grab().toImage(),
                    "page-" + name + "-" + appearanceName + "-" + code);
                page.hide();
            };
            {
                AdhkarView page(setup.model(), {}, true);
                render(page, "adhkar", 1400);
            }
            {
                AdhkarView page(setup.model(), {}, true);
                page.select("sleep");
                render(page, "adhkar-sleep", 2200);
            }
            {
                AdhkarView page(setup.model(), {}, true);
                page.searchField()->setText(QStringLiteral("?"));
                render(page, "adhkar-every-entry", 1400);
            }
            {
                // The end of the long list, whose cards are built only as the view comes near them.
                AdhkarView page(setup.model(), {}, true);
                page.searchField()->setText(QStringLiteral("?"));
                render(page, "adhkar-every-entry-end", 1400, [&page] {
                    QScrollBar* bar = page.verticalScrollBar();
                    for (int settled = 0, tries = 0; settled < 2 && tries < 50; ++tries) {
                        const int end = bar->maximum();
                        bar->setValue(end);
                        QTest::qWait(100);
                        settled = bar->maximum() == end ? settled + 1 : 0;
                    }
                });
            }
            {
                FeelingsView page(setup.model(), true);
                page.go(1);
                page.searchField()->setText(QStringLiteral("worried"));
                render(page, "feelings", 1300);
            }
            {
                // A passage opened with "Next verse" once the reader had scrolled to the end of
                // the one before: the card shows from its top, heading and counter in sight.
                FeelingsView page(setup.model(), true);
                render(page, "feelings-next-after-scrolling", 420, [&page] {
                    page.go(1);
                    QTest::qWait(50);
                    page.verticalScrollBar()->setValue(page.verticalScrollBar()->maximum());
                    page.nextButton()->click();
                    QTest::qWait(50);
                });
            }
            {
                setup.model().setTasbih(std::nullopt);
                TasbihSectionView page(setup.model(), true);
                render(page, "tasbih-presets", 800);
            }
            {
                setup.model().startTasbih("afterSalah", true);
                for (int bead = 0; bead < 12; ++bead) {
                    setup.model().countTasbih();
                }
                TasbihSectionView page(setup.model(), true);
                render(page, "tasbih-counter", 700);
            }
        }
    }
}

TEST(AdhkarCardTest, TheFavouriteStarBouncesOnAPressUnlessMotionIsReduced)
{
    // Up by a fifth a third of the way in, back to its size at the end.
    EXPECT_DOUBLE_EQ(SymbolButton::bounceScale(0), 1);
    EXPECT_NEAR(SymbolButton::bounceScale(1.0 / 3), 1.2, 1e-9);
    EXPECT_NEAR(SymbolButton::bounceScale(1), 1, 1e-9);
    const auto library = shippedLibrary();
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        DevotionalModel setup(library);
        const AdhkarCategory& category = library->adhkar().front();
        QuranAdhkarCard card({&category.items.front(), &category}, *library, setup.model().content(),
            {.accent = AppTheme::accent, .showsCategory = false, .reduceMotion = reduce, .startTasbih = {}});
        auto* star = qobject_cast<SymbolButton*>(card.favouriteButton());
        ASSERT_NE(star, nullptr);
        star->click();
        EXPECT_EQ(star->symbol(), QStringLiteral("star.fill"));
        EXPECT_EQ(star->bouncing()->isMoving(), !reduce);
        star->bouncing()->finish();
        EXPECT_EQ(star->bouncing()->value(), 1);
    }
}

TEST(FilterChipTest, TheSelectionEasesOnScreenAndIsSetAtOnceOffIt)
{
    FilterChip hidden(QStringLiteral("Morning"), false, AppTheme::accent, false);
    hidden.setSelected(true);
    EXPECT_FALSE(hidden.selection()->isMoving());
    EXPECT_EQ(hidden.selection()->value(), 1);

    FilterChip chip(QStringLiteral("Evening"), false, AppTheme::accent, false);
    chip.show();
    chip.setSelected(true);
    EXPECT_TRUE(chip.selection()->isMoving());
    EXPECT_EQ(chip.selection()->animation()->duration(), 180);
    chip.selection()->finish();
    EXPECT_EQ(chip.selection()->value(), 1);
}

TEST(FilterChipTest, TheCapsuleTakesClicksAndTheCornersBesideItDoNot)
{
    FilterChip chip(QStringLiteral("Morning & evening"), false, AppTheme::accent, true);
    CapsuleButton start(QStringLiteral("Start tasbih"), QStringLiteral("circle.dotted"),
        {.fill = AppTheme::accent, .text = AppTheme::onAccent, .outline = std::nullopt});
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{&chip, &start}) {
        SCOPED_TRACE(button->text().toStdString());
        button->resize(button->sizeHint());
        const int width = button->width();
        const int height = button->height();
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        const struct {
            QPoint at;
            bool clicks;
        } cases[] = {
            {{width / 2, height / 2}, true},
            {{2, height / 2}, true},
            {{width - 3, height / 2}, true},
            {{height / 2, 1}, true},
            {{1, 1}, false},
            {{width - 2, height - 2}, false},
        };
        for (const auto& test : cases) {
            clicks.clear();
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, test.at);
            EXPECT_EQ(clicks.size(), test.clicks ? 1 : 0) << test.at.x() << "," << test.at.y();
        }
    }
}

// Persian has no translation of its own and shows the English one: it reads left to right inside
// the right-to-left page, its full stops ending its sentences and each verse number before its own
// verse, and the previews of "In this set" are cut at their end, on the right. Before, the page laid
// the English out right to left: ".For indeed, with hardship [will be] ease. ۶ Indeed … ease ۵".
TEST(FeelingsPageTest, AnEnglishTranslationReadsLeftToRightOnAPersianPage)
{
    SadFeelingPage shown("fa");
    ASSERT_TRUE(shown.isReady());
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    FeelingsView& page = *shown.page;

    const TranslationText* translation = nullptr;
    for (const TranslationText* text : page.findChildren<TranslationText*>()) {
        if (text->isVisible() && text->plainText().contains(QStringLiteral("with hardship"))) {
            translation = text;
        }
    }
    ASSERT_NE(translation, nullptr) << "the English of 94:5-6";
    const QString plain = translation->plainText();
    const auto marker = [](int ayah) {
        return QCoreApplication::translate("ReadingViews", "%1 ", "A verse number before its translation").arg(ayah);
    };
    const qsizetype five = plain.indexOf(marker(5));
    const qsizetype fiveText = plain.indexOf(QStringLiteral("For indeed"));
    const qsizetype fiveEnd = plain.indexOf(QLatin1Char('.'), fiveText);
    const qsizetype six = plain.indexOf(marker(6), fiveEnd);
    const qsizetype sixText = plain.indexOf(QStringLiteral("Indeed"), six);
    const qsizetype sixEnd = plain.indexOf(QLatin1Char('.'), sixText);
    ASSERT_TRUE(five >= 0 && fiveText > five && six > fiveEnd && sixText > six && sixEnd > sixText) << plain.toStdString();
    const QTextDocument& document = translation->document();
    EXPECT_EQ(document.begin().textDirection(), Qt::LeftToRight);
    // Read from the left, line by line: 5, its verse and its full stop, then 6 and its verse.
    EXPECT_LT(placeIn(document, five), placeIn(document, fiveText));
    EXPECT_LT(placeIn(document, fiveText), placeIn(document, fiveEnd));
    EXPECT_LT(placeIn(document, fiveEnd), placeIn(document, six));
    EXPECT_LT(placeIn(document, six), placeIn(document, sixText));
    EXPECT_LT(placeIn(document, sixText), placeIn(document, sixEnd));

    const std::vector<QAbstractButton*> rows = setRows(page, shown.sad());
    ASSERT_EQ(rows.size(), shown.sad().passages.size());
    int cut = 0;
    for (QAbstractButton* row : rows) {
        const SetRowRuns runs = setRowRuns(*row);
        ASSERT_FALSE(runs.preview.empty()) << row->accessibleName().toStdString();
        for (const TextRunRecorder::Run& run : runs.preview) {
            EXPECT_FALSE(run.rightToLeft) << run.text.toStdString();
        }
        const auto ellipsis = std::ranges::find_if(
            runs.preview, [](const TextRunRecorder::Run& run) { return run.text.contains(QChar(0x2026)); });
        if (ellipsis != runs.preview.end()) {
            ++cut;
            EXPECT_TRUE(ellipsis->text.endsWith(QChar(0x2026))) << ellipsis->text.toStdString();
            EXPECT_EQ(ellipsis->x, std::ranges::max(runs.preview, {}, &TextRunRecorder::Run::x).x)
                << "cut at its end: " << row->accessibleName().toStdString();
        }
    }
    EXPECT_GE(cut, 1) << "a preview long enough to be cut";
    notchFixtures::saveRender(page.grab().toImage(), "page-feelings-sad-fa");
}

// Right to left, the reference and the preview of a row of "In this set" start beside the passage's
// number, at the row's right; the number keeps to the side of its box next to them. The row asked
// for a right alignment, which the painter mirrored to the left edge.
TEST(FeelingsPageTest, TheRowsOfTheSetStartBesideTheirNumbersInArabic)
{
    for (const char* language : {"ar", "en"}) {
        SadFeelingPage shown(language);
        ASSERT_TRUE(shown.isReady()) << language;
        const std::vector<QAbstractButton*> rows = setRows(*shown.page, shown.sad());
        ASSERT_EQ(rows.size(), shown.sad().passages.size()) << language;
        for (QAbstractButton* row : rows) {
            const SetRowRuns runs = setRowRuns(*row);
            ASSERT_FALSE(runs.number.empty() || runs.label.empty() || runs.preview.empty()) << language;
            const bool rightToLeft = row->layoutDirection() == Qt::RightToLeft;
            EXPECT_EQ(rightToLeft, std::string_view(language) == "ar");
            const std::string name = std::string(language) + " " + row->accessibleName().toStdString();
            for (const auto* texts : {&runs.label, &runs.preview}) {
                // The gap between the number's box and the texts is 10 px.
                if (rightToLeft) {
                    const double right = std::ranges::max(*texts, {}, &TextRunRecorder::Run::right).right();
                    EXPECT_GE(right, row->width() - 8 - 14 - 10 - 1.5) << name;
                } else {
                    const double left = std::ranges::min(*texts, {}, &TextRunRecorder::Run::x).x;
                    EXPECT_LE(left, 8 + 14 + 10 + 1.5) << name;
                }
            }
            // The number stands at its box's side toward the texts.
            if (rightToLeft) {
                EXPECT_LE(std::ranges::min(runs.number, {}, &TextRunRecorder::Run::x).x, row->width() - 8 - 14 + 1.5) << name;
            } else {
                EXPECT_GE(std::ranges::max(runs.number, {}, &TextRunRecorder::Run::right).right(), 8 + 14 - 1.5) << name;
            }
        }
    }
}
