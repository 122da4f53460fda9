/*
 * Turns verses, references and source records into the strings, links and column rectangles the
 * reading views need, without holding any state. The functions take content as UTF-8 std::string
 * and hand back QString, with the fixed wording looked up through QCoreApplication::translate.
 * Missing content comes out as nullopt, an empty list or a shorter label, so a caller decides from
 * the result whether to build a widget. The column functions share one side-by-side test, so
 * widths, rectangles and total height agree for a given width.
 */
#include "Content/ContentViews/ReadingText.h"

#include <algorithm>

#include <QCoreApplication>

#include "Content/ContentClipboard.h"
#include "Localization/DisplayTexts.h"
#include "Support/Url.h"

namespace kestrivalon {

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString ReadingText::contentText(const std::string& key)
{
    // The catalogue is looked up with the English text as its own key and fallback.
    return QCoreApplication::translate("Content", key.c_str());
}

QString ReadingText::hadithLabel(const HadithReference& reference)
{
    // The book goes through the catalogue and the number does not, so the number appears exactly
    // as the content writes it.
    QString label = contentText(reference.book);
    if (reference.number && !reference.number->empty()) {
        label += QLatin1Char(' ') + fromUtf8(*reference.number);
    }
    return label;
}

QString ReadingText::verseOrnament(std::int64_t ayah)
{
    QString ornament = QCoreApplication::translate("ReadingViews", " \uFD3E%1\uFD3F ", "The number after a Quran verse")
                           .arg(fromUtf8(QuranTypography::arabicDigits(ayah)));
    // The line breaker may break after a closing bracket and before an opening one, which would
    // leave an ornament at a line's end and the number on the next; word joiners hold the three
    // together.
    const QChar wordJoiner(0x2060);
    // The two replacements put a joiner on the inner side of both brackets: blank, opening
    // bracket, joiner, digits, joiner, closing bracket, blank. The outer blanks stay free, so a
    // line can still break between the ornament and the next verse.
    ornament.replace(QChar(0xFD3E), QString(QChar(0xFD3E)) + wordJoiner);
    ornament.replace(QChar(0xFD3F), QString(wordJoiner) + QChar(0xFD3F));
    return ornament;
}

bool ReadingText::translationNeedsNumber(const Verse& verse)
{
    // For ayah 2, "2. In the" needs no number, while "25 days" does, because the character after
    // the matched digit is another digit. A text that is nothing but the digits counts as needing
    // one too.
    const std::string digits = std::to_string(verse.key.ayah);
    const std::string& text = verse.translation;
    if (text.size() <= digits.size() || !text.starts_with(digits)) {
        return true;
    }
    const char next = text[digits.size()];
    return next != '.' && next != ',' && next != ' ';
}

bool ReadingText::hasTranslation(const std::vector<Verse>& verses)
{
    return std::ranges::any_of(verses, [](const Verse& verse) { return !verse.translation.empty(); });
}

std::vector<QString> ReadingText::translatorNotes(const std::vector<Verse>& verses)
{
    // The noted verses are gathered first because the prefix depends on how many there are, which
    // is not known while the first one is being read. The pointers refer into the caller's vector
    // and do not outlive this call.
    std::vector<const Verse*> noted;
    for (const Verse& verse : verses) {
        if (verse.footnotes) {
            noted.push_back(&verse);
        }
    }
    std::vector<QString> notes;
    for (const Verse* verse : noted) {
        const QString text = fromUtf8(*verse->footnotes);
        notes.push_back(noted.size() < 2 ? text : QString::number(verse->key.ayah) + QStringLiteral(". ") + text);
    }
    return notes;
}

std::optional<QString> ReadingText::basmala(const std::vector<Verse>& verses)
{
    if (verses.empty() || !verses.front().basmala) {
        return std::nullopt;
    }
    return fromUtf8(*verses.front().basmala);
}

std::optional<QUrl> ReadingText::openableLink(const Url& url)
{
    const QUrl link(fromUtf8(url.text()), QUrl::StrictMode);
    const QString scheme = link.scheme().toLower();
    if (!link.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || link.host().isEmpty()) {
        return std::nullopt;
    }
    return link;
}

std::optional<QUrl> ReadingText::openableLink(const std::optional<Url>& url)
{
    return url ? openableLink(*url) : std::nullopt;
}

std::optional<QString> ReadingText::translationLine(const ContentSourceFile& source)
{
    if (!source.translator || !source.version) {
        return std::nullopt;
    }
    const QString version = (source.isFromQuranEnc() ? QStringLiteral("v") : QString()) + fromUtf8(*source.version);
    // Both values go into one arg call, so a percent sign followed by a digit in the translator's
    // name is not taken for a placeholder.
    return QCoreApplication::translate("Content", "Translation: %1 · %2")
        .arg(fromUtf8(*source.translator), version);
}

QString ReadingText::copiedReference(const std::vector<std::string>& descriptions)
{
    QStringList parts;
    for (const std::string& description : descriptions) {
        parts.append(fromUtf8(description));
    }
    return QCoreApplication::translate("ReadingViews", "Quran %1", "A copied Quran reference, e.g. Quran 2:286")
        .arg(parts.join(listSeparator()));
}

double ReadingText::staggerDelay(int index, bool reduceMotion)
{
    // Index 3 waits 0.105 s; index 8 and everything after it wait 0.28 s, so a long list does not
    // keep its end hidden. A negative index counts as 0.
    return reduceMotion ? 0 : std::clamp(index, 0, 8) * 0.035;
}

double ReadingText::ReadingColumns::mainWidth(double width) const
{
    // With the default sizes, a width of 760 leaves 760 - 270 - 16 = 474 for the main column. It
    // reaches its 680 at a width of 966, and beyond that the extra room stays empty.
    return sideBySide(width) ? std::min(mainMaxWidth, width - sideWidth - spacing) : width;
}

double ReadingText::ReadingColumns::sideColumnWidth(double width) const
{
    return sideBySide(width) ? sideWidth : width;
}

// The heights must have been measured at mainWidth and sideColumnWidth for this same width,
// otherwise text is cut off or leaves a gap. Stacked with a main height of 300, the side column
// starts 316 below the top.
std::pair<QRectF, QRectF> ReadingText::ReadingColumns::place(
    const QRectF& bounds, double mainHeight, double sideHeight) const
{
    const double width = bounds.width();
    const double main = mainWidth(width);
    if (sideBySide(width)) {
        return {QRectF(bounds.left(), bounds.top(), main, mainHeight),
            QRectF(bounds.left() + main + spacing, bounds.top(), sideWidth, sideHeight)};
    }
    return {QRectF(bounds.left(), bounds.top(), width, mainHeight),
        QRectF(bounds.left(), bounds.top() + mainHeight + spacing, width, sideHeight)};
}

double ReadingText::ReadingColumns::height(double width, double mainHeight, double sideHeight) const
{
    return sideBySide(width) ? std::max(mainHeight, sideHeight) : mainHeight + spacing + sideHeight;
}

} // namespace kestrivalon
