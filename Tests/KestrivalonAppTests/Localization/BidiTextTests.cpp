#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QGlyphRun>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextLayout>

#include "AppWindow/AdhkarCards.h"
#include "AppWindow/TasbihPageText.h"
#include "AppWindow/TodayView.h"
#include "Design/UiFont.h"
#include "Localization/BidiText.h"
#include "Localization/Localization.h"
#include "Onboarding/LocationStep.h"
#include "SettingsWindow/SettingsView.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/SettingsHarness.h"

using namespace kestrivalon;

namespace {

// The text as a right-to-left line shows it, read from left to right: each character where its
// glyph was placed, a bracket of a right-to-left run as its mirrored glyph shows it.
QString readLeftToRight(const QString& text)
{
    QTextLayout layout(text, UiFont::font(13));
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100'000);
    layout.endLayout();
    std::vector<std::pair<double, QChar>> placed;
    for (qsizetype index = 0; index < text.size(); ++index) {
        QChar character = text[index];
        if (character.unicode() >= 0x2066 && character.unicode() <= 0x2069) {
            continue;
        }
        const QList<QGlyphRun> runs = layout.glyphRuns(static_cast<int>(index), 1);
        if (runs.isEmpty() || runs.front().positions().isEmpty()) {
            continue;
        }
        if (runs.front().isRightToLeft()) {
            character = character.mirroredChar();
        }
        placed.emplace_back(runs.front().positions().front().x(), character);
    }
    std::ranges::stable_sort(placed, {}, [](const auto& entry) { return entry.first; });
    QString shown;
    for (const auto& entry : placed) {
        shown += entry.second;
    }
    return shown;
}

bool hasArabicLetter(const QString& text)
{
    return std::ranges::any_of(text, [](QChar character) { return character.script() == QChar::Script_Arabic; });
}

// The Latin-script words of the text as written: its blank-separated pieces that hold a Latin letter
// or an ASCII digit, without the Arabic letters and punctuation joined to them ("وJSON" is "JSON").
QStringList latinWords(const QString& text)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z0-9]"));
    QStringList words;
    for (QString word : BidiText::withoutIsolates(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto edge = [](QChar character) {
            return character.script() == QChar::Script_Arabic || character == u'\u060C' || character == u'\u061B' || character == u'.'
                || character == u',' || character == u'\u061F' || character == u':' || character == u';';
        };
        while (!word.isEmpty() && edge(word.front())) {
            word.remove(0, 1);
        }
        while (!word.isEmpty() && edge(word.back())) {
            word.chop(1);
        }
        if (word.contains(latin)) {
            words << word;
        }
    }
    return words;
}

// Every Latin word of a mixed-script text reads in the line as it is written.
void expectLatinReadsAsWritten(const QString& text, const std::string& where)
{
    if (!hasArabicLetter(text)) {
        return;
    }
    const QString shown = readLeftToRight(text);
    for (const QString& word : latinWords(text)) {
        EXPECT_TRUE(shown.contains(word)) << where << ": “" << word.toStdString() << "” is shown as “"
                                          << shown.toStdString() << "”";
    }
}

// Where the part of the text begins on the screen, the text laid out as a label or a drawn line lays
// it out: in the direction of its first letter outside an isolate.
double leftOf(const QString& text, const QString& part)
{
    QTextLayout layout(text, UiFont::font(13));
    QTextOption option;
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100'000);
    layout.endLayout();
    double left = 1e9;
    const qsizetype index = text.indexOf(part);
    EXPECT_GE(index, 0) << part.toStdString() << " in " << text.toStdString();
    for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(index), static_cast<int>(part.size()))) {
        for (const QPointF& position : run.positions()) {
            left = std::min(left, position.x());
        }
    }
    return left;
}

QString marked(QString text)
{
    return text.replace(QChar(0x2066), QLatin1Char('[')).replace(QChar(0x2069), QLatin1Char(']'));
}

} // namespace

TEST(BidiTextTest, IsolatesEachLatinRunInRightToLeftTextOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"القرآن 112:1-4 · 113:1-5", "القرآن [112:1-4] · [113:1-5]"},
        {"بمكتبة JSON for Modern C++ من Niels Lohmann (MIT License)، وICU.",
            "بمكتبة [JSON for Modern C++] من [Niels Lohmann (MIT License)]، و[ICU]."},
        {"الإصدار 1.4 (27)", "الإصدار [1.4 (27)]"},
        {"اضغط Ctrl+Alt+T في أي تطبيق", "اضغط [Ctrl+Alt+T] في أي تطبيق"},
        // A dash between blanks separates parts, as the middle dot does.
        {"الفجر 5:10 – 6:40", "الفجر [5:10] – [6:40]"},
        // A bracket opened in the Arabic belongs to it.
        {"(عن Bukhari 6306)", "(عن [Bukhari 6306])"},
        {"Ctrl+Alt+T in any app", "Ctrl+Alt+T in any app"},
        {"", ""},
    };
    for (const auto& [text, isolated] : cases) {
        const QString result = BidiText::isolatingLatinRuns(QString::fromUtf8(text));
        EXPECT_EQ(marked(result), QString::fromUtf8(isolated)) << text;
        EXPECT_EQ(BidiText::isolatingLatinRuns(result), result) << "twice: " << text;
        EXPECT_EQ(BidiText::withoutIsolates(result), QString::fromUtf8(text));
    }
    // An all-Latin text shown in a right-to-left line keeps its brackets too.
    EXPECT_EQ(marked(BidiText::isolatingLatinRuns(QStringLiteral("ICU (Unicode License)"), true)),
        QStringLiteral("[ICU (Unicode License)]"));
}

// A paragraph of a right-to-left pane starts from the right whatever its letters (a label aligns by
// its text's first letter outside an isolate), and one of Latin script only reads as written,
// sentence by sentence, rather than split into runs the line reorders.
TEST(BidiTextTest, AParagraphFollowsTheLayoutWhateverItsLetters)
{
    const QString mark(QChar(0x200F));
    const QString licence = QStringLiteral("As published by the site (example.org), under its terms of use; the one "
                                           "change is the heading. Carried by a package, MIT.");
    struct Case {
        QString text;
        bool rightToLeft;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("Tanzil Quran Text"), true, mark + QStringLiteral("[Tanzil Quran Text]")},
        {licence, true, mark + QLatin1Char('[') + licence + QLatin1Char(']')},
        {QStringLiteral("الإصدار 1.4 (27)"), true, QStringLiteral("الإصدار [1.4 (27)]")},
        {QStringLiteral("Tanzil Quran Text"), false, QStringLiteral("Tanzil Quran Text")},
        {QString(), true, QString()},
    };
    for (const Case& testCase : cases) {
        const QString paragraph = BidiText::followingLayout(testCase.text, testCase.rightToLeft);
        EXPECT_EQ(marked(paragraph), testCase.expected) << testCase.text.toStdString();
        if (testCase.rightToLeft && !paragraph.isEmpty()) {
            EXPECT_TRUE(paragraph.isRightToLeft()) << testCase.text.toStdString();
        }
    }
    QString shown = readLeftToRight(BidiText::followingLayout(licence, true));
    shown.remove(QChar(0x200F));
    EXPECT_EQ(shown, licence);
}

// The program's texts that set references, versions, keys and names in Latin script inside Arabic,
// drawn in a right-to-left line and read back: each Latin word as written, the references in the
// sentence's order.
TEST(BidiTextTest, LatinReferencesVersionsAndNamesReadAsWrittenInArabic)
{
    LocalizationScope scope(storedLanguage("ar"));
    Localization::install();
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    std::vector<VerseRange> quls;
    const std::pair<int, int> surahs[] = {{112, 4}, {113, 5}, {114, 6}};
    for (const auto& [surah, last] : surahs) {
        quls.push_back(*VerseRange::make(surah, 1, last));
    }
    const QString references = AdhkarCardText::referenceLine(quls);
    const QString shownReferences = readLeftToRight(references);
    for (const char* reference : {"112:1-4", "113:1-5", "114:1-6"}) {
        EXPECT_TRUE(shownReferences.contains(QLatin1String(reference))) << shownReferences.toStdString();
    }
    // Right to left, the first reference stands at the right.
    EXPECT_GT(shownReferences.indexOf(QLatin1String("112:1-4")), shownReferences.indexOf(QLatin1String("113:1-5")));

    expectLatinReadsAsWritten(TasbihPageText::countHint(TasbihShortcut::controlOptionCommandT, std::nullopt), "hint");
    expectLatinReadsAsWritten(
        *TasbihPageText::presetsShortcutLine(TasbihShortcut::controlOptionT, std::nullopt), "presets line");

    // Every label of the About pane: its version, credits, sources and licences.
    SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
    AppModel& model = harness.make(modelFixtures::settingsAt(modelFixtures::london()));
    model.recompute(notchFixtures::at(14, 0));
    auto context = harness.context();
    int mixed = 0;
    const std::unique_ptr<QWidget> about(makeSettingsPane(SettingsPane::about, context));
    for (const QLabel* label : about->findChildren<QLabel*>()) {
        if (hasArabicLetter(label->text()) && !latinWords(label->text()).isEmpty()) {
            ++mixed;
            expectLatinReadsAsWritten(label->text(), "about");
        }
    }
    EXPECT_GE(mixed, 3);
}

// A stored place name is shown in the interface's reading order whatever its first letter: right to
// left, "Hay، المملكة المتحدة" reads the place first, at the right, and not "المملكة المتحدة ،Hay" as a
// line that its first letter turned left to right would; left to right, an Arabic name kept from an
// earlier language reads from the left. Each place that shows the stored name: the onboarding's card,
// Today's location chip and the Location pane.
TEST(BidiTextTest, AStoredPlaceNameReadsInTheInterfacesDirectionWhereverItIsShown)
{
    struct Case {
        Qt::LayoutDirection direction;
        QString name;
        QString first;
        QString second;
    };
    const Case cases[] = {
        {Qt::RightToLeft, QStringLiteral("Hay، المملكة المتحدة"), QStringLiteral("Hay"), QStringLiteral("المملكة")},
        {Qt::RightToLeft, QStringLiteral("Hay، بریتانیا"), QStringLiteral("Hay"), QStringLiteral("بریتانیا")},
        {Qt::LeftToRight, QStringLiteral("مكة المكرمة، Saudi Arabia"), QStringLiteral("مكة"), QStringLiteral("Saudi")},
    };
    for (const Case& testCase : cases) {
        QGuiApplication::setLayoutDirection(testCase.direction);
        SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
        Location place = modelFixtures::london();
        place.name = testCase.name.toStdString();
        AppModel& model = harness.make(modelFixtures::settingsAt(place));
        model.recompute(notchFixtures::at(14, 0));

        std::vector<std::pair<std::string, QString>> shown;
        OnboardingContext onboarding{.model = model, .locationService = harness.locationService};
        LocationStep step(onboarding, [] {});
        shown.emplace_back("place card", step.placeName().text());
        TodayView today(model);
        for (const ChipButton* chip : today.findChildren<ChipButton*>()) {
            if (chip->text() == testCase.name) {
                shown.emplace_back("location chip", chip->shownTitle());
            }
        }
        auto context = harness.context();
        const std::unique_ptr<QWidget> pane(makeSettingsPane(SettingsPane::location, context));
        for (const QLabel* label : pane->findChildren<QLabel*>()) {
            QString text = BidiText::withoutIsolates(label->text());
            text.remove(QChar(0x200E)).remove(QChar(0x200F));
            if (text == testCase.name) {
                shown.emplace_back("location pane", label->text());
            }
        }
        ASSERT_EQ(shown.size(), 3u) << testCase.name.toStdString();

        const bool rightToLeft = testCase.direction == Qt::RightToLeft;
        for (const auto& [where, text] : shown) {
            // A plain label takes its direction from its first letter outside an isolate, a
            // selectable one (a text document) from its first letter: both read the interface's.
            EXPECT_EQ(text.isRightToLeft(), rightToLeft) << where << ": " << testCase.name.toStdString();
            EXPECT_EQ(QTextDocument(text).begin().textDirection() == Qt::RightToLeft, rightToLeft)
                << where << " as a document: " << testCase.name.toStdString();
            const double first = leftOf(text, testCase.first);
            const double second = leftOf(text, testCase.second);
            EXPECT_EQ(first > second, rightToLeft) << where << ": " << testCase.name.toStdString();
        }
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
