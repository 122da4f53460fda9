/*
 * Builds the widgets of the reading pages: Arabic passages, translations and their notes, copy and
 * source buttons, credits, filter chips, a loading ring, empty states and the two-column layout.
 * Verses go through the ReadingText functions into HTML strings, which closures make again for a
 * given Appearance so that colours can follow the theme. Hand-painted buttons take their size from
 * sizeHint and repeat the same measures in paintEvent, so the two have to change together. Links
 * go through ReadingText::openableLink before LinkOpener receives them. Animated values call
 * update(), and the paint code reads their current value.
 */
#include "Content/ContentViews/ReadingViews.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QGuiApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "AppWindow/AppTheme.h"
#include "AppWindow/ThemedLabel.h"
#include "Content/ContentClipboard.h"
#include "Content/ContentCredits.h"
#include "Content/ContentViews/ReadingServices.h"
#include "Design/AccessibleMarks.h"
#include "Design/ButtonMotion.h"
#include "Design/CrossFade.h"
#include "Design/FocusRing.h"
#include "Design/Ink.h"
#include "Design/HitShape.h"
#include "Design/Motion.h"
#include "Design/QuranFont.h"
#include "Design/SelectableButtonAccessible.h"
#include "Design/SymbolImage.h"
#include "Design/UiFont.h"
#include "Localization/BidiText.h"
#include "Support/Url.h"

namespace kestrivalon {

namespace {

// Writes a colour for the inline styles below, with red, green and blue as whole numbers up to 255
// and alpha as a fraction. Opaque black becomes "rgba(0,0,0,1.000)". The decimal sign is a point
// in any locale, since arg formats that way without the L flag.
QString css(const QColor& color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF(), 0, 'f', 3);
}

// The opacity multiplies the role's own alpha instead of replacing it: a role at 0.5 asked for at
// 0.8 comes out at 0.4.
QColor at(const AdaptiveColor& role, Appearance appearance, double opacity = 1)
{
    QColor color = role.color(appearance);
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

// One decimal is kept, so an ornament at 0.62 of a size of 20 is written as "12.4px".
QString px(double size)
{
    return QString::number(size, 'f', 1) + QStringLiteral("px");
}

} // namespace

QString contentString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The new layout is installed on the widget, so the widget must not have one yet; Qt refuses a
// second layout.
QVBoxLayout* verticalStack(QWidget* widget, int spacing, int margin)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

void discardItems(QLayout* layout)
{
    QLayoutItem* child = nullptr;
    // Taking an item out hands it to this function, and deleting the item leaves its widget alive.
    // The widget is hidden and unparented at once because deleteLater works only when control is
    // back in the event loop; until then it would stay on the page and be found among the
    // children. The delay also lets a widget whose own signal led here finish its handler.
    while ((child = layout->takeAt(0)) != nullptr) {
        if (QWidget* widget = child->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete child;
    }
}

// A design size of 24 becomes 18 points, at 96 design points and 72 typographic points to the
// inch.
QFont quranFont(double size)
{
    // The Quran font is made in typographic points; the pages speak in design points.
    return QuranFont::font(size * 72.0 / 96.0);
}

// MARK: SymbolButton

SymbolButton::SymbolButton(const QString& symbol, double symbolSize, AdaptiveColor role, QSize frame, QWidget* parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_symbolSize(symbolSize)
    , m_role(role)
    , m_frame(frame)
    , m_bounce(new MovingValue(1, [this] { update(); }, this))
{
    // The frame is fixed and the symbol is drawn inside it, so a bounce changes only the drawing
    // and does not move the neighbours. Tab focus means the keyboard can reach the button while a
    // click leaves the focus where it was.
    setFixedSize(frame);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void SymbolButton::setSymbol(const QString& symbol, AdaptiveColor role)
{
    if (symbol != m_symbol || !(role == m_role)) {
        m_symbol = symbol;
        m_role = role;
        update();
    }
}

void SymbolButton::bounce()
{
    // Going back to 0 first lets a second bounce start over while one is still running. The value
    // merely runs from 0 to 1; bounceScale gives the movement its shape.
    m_bounce->jumpTo(0);
    m_bounce->moveTo(1, Movement::along(TimingCurve{0, 0, 1, 1}, bounceSeconds));
}

// Maps progress to a size factor that begins and ends at 1, so a button at rest, whose value is 1,
// is drawn at its plain size. The two branches meet at 1.2 after a third of the way, as long as
// both curves run from 0 to 1.
double SymbolButton::bounceScale(double progress)
{
    // Up by a fifth in the first third, then back, settling with a small dip below full size.
    const double t = std::clamp(progress, 0.0, 1.0);
    if (t < 1.0 / 3) {
        return 1 + 0.2 * Motion::easeOut.value(t * 3);
    }
    // Stretches the remaining two thirds to 0 to 1: progress 2/3 gives 0.5. The sine term is zero
    // at both ends, so it makes the dip without a jump at the peak or at rest.
    const double back = (t - 1.0 / 3) * 1.5;
    return 1 + 0.2 * (1 - Motion::easeInOut.value(back)) - 0.04 * std::sin(back * std::numbers::pi);
}

void SymbolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        painter.setOpacity(0.4);
    }
    // The scaled square is centred in the frame, so the symbol grows from its middle. A symbol of
    // 13 peaks at 15.6, and the frame has to be large enough for that or the edges are cut off.
    const double size = m_symbolSize * bounceScale(m_bounce->value());
    const QRectF square((width() - size) / 2, (height() - size) / 2, size, size);
    SymbolImage::paint(painter, m_symbol, AppTheme::color(m_role, *this), square);
    FocusRing::paint(painter, *this, QRectF(rect()), 6);
}

// MARK: ArabicPassage

ArabicPassage::ArabicPassage(std::vector<Verse> verses, double size, QWidget* parent)
    : QWidget(parent)
{
    // Set on the passage itself, so the Arabic runs right to left even when the interface around
    // it runs left to right.
    setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(std::lround(0.45 * size)));
    // The basmala has to be read before the verses are moved into the closure further down. It
    // gets a label of its own, centred and smaller, and a passage whose first verse has none gets
    // no such label.
    if (const std::optional<QString> basmala = ReadingText::basmala(verses)) {
        m_basmala = new RichLabel(
            [text = basmala->toHtmlEscaped()](Appearance appearance) {
                return QStringLiteral("<div dir=\"rtl\" style=\"color:%1\">%2</div>")
                    .arg(css(at(AppTheme::text, appearance, 0.8)), text);
            },
            quranFont(0.82 * size), this);
        m_basmala->setAlignment(Qt::AlignHCenter);
        layout->addWidget(m_basmala);
    }
    // The label keeps the verses inside its closure and not as ready HTML, because the colours
    // written into the HTML depend on the appearance it is asked for.
    m_verses = new RichLabel(
        [verses = std::move(verses), size](Appearance appearance) { return paragraphHtml(verses, size, appearance); },
        quranFont(size), this);
    // Without AlignAbsolute, Qt would mirror the right alignment in this right-to-left widget and
    // put the text on the left.
    m_verses->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    layout->addWidget(m_verses);
    markAsAccessibleText(this);
}

// Sets the verses as one running paragraph, with an ornament after each verse in place of a line
// break. Content is escaped before it goes in, so a character such as an ampersand shows as itself
// instead of being read as markup.
QString ArabicPassage::paragraphHtml(const std::vector<Verse>& verses, double size, Appearance appearance)
{
    QString html;
    // With the Quran font the spacing is 0 and no line height is written, which leaves the font's
    // own. With a fallback font at size 24 the spacing is 12 and the line height 24 * 1.5 + 12 =
    // 48px.
    const double spacing = lineSpacing(size, QuranFont::isAvailable());
    html += QStringLiteral("<div dir=\"rtl\" style=\"color:%1;%2\">")
                .arg(css(at(AppTheme::text, appearance)),
                    spacing > 0 ? QStringLiteral(" line-height:%1;").arg(px(size * 1.5 + spacing)) : QString());
    const QString ornament = QStringLiteral("<span style=\"font-size:%1; color:%2\">")
                                 .arg(px(0.62 * size), css(at(AppTheme::text, appearance, 0.55)));
    for (const Verse& verse : verses) {
        // The text without its basmala is used because the constructor already shows the basmala
        // on its own line; the full text would repeat it.
        html += contentString(verse.arabicWithoutBasmala).toHtmlEscaped();
        html += ornament + ReadingText::verseOrnament(verse.key.ayah).toHtmlEscaped() + QStringLiteral("</span>");
    }
    return html + QStringLiteral("</div>");
}

double ArabicPassage::lineSpacing(double size, bool quranFontAvailable)
{
    return quranFontAvailable ? 0 : 0.5 * size;
}

// MARK: TranslationText

namespace {

// A translation reads in its own language's direction, whatever the interface's: an English one on a
// Persian page left to right, so its full stops end its sentences and each verse number stands
// before its own verse.
QString ownDirection(const QString& text)
{
    // Qt goes by the first letter with a direction of its own, so digits and punctuation at the
    // start do not decide. A text with no such letter counts as left to right.
    return text.isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

} // namespace

// The closure holds its own copy of the verses, so the caller's vector may go away while the label
// lives on.
TranslationText::TranslationText(const std::vector<Verse>& verses, double size, QWidget* parent)
    : RichLabel([verses, size](Appearance appearance) { return html(verses, size, appearance); }, UiFont::font(size),
        parent)
{
    // With no translation at all the label hides, and a hidden widget takes no room or spacing in
    // a layout.
    setVisible(ReadingText::hasTranslation(verses));
    setAlignment(Qt::AlignLeading | Qt::AlignTop);
}

QString TranslationText::html(const std::vector<Verse>& verses, double size, Appearance appearance)
{
    if (!ReadingText::hasTranslation(verses)) {
        return {};
    }
    // The translations are joined just to find their direction, so an empty first verse does not
    // settle it; the first verse with directional letters does. The whole paragraph then shares
    // that direction.
    QString translation;
    for (const Verse& verse : verses) {
        translation += contentString(verse.translation);
    }
    // The line height is the text's own height, taken as 1.32 of the size, plus 0.32 of it between
    // lines: size 15 gives 19.8 + 4.8 = 24.6px. The placeholders are numbered by argument, which
    // is why %3 stands first.
    QString html = QStringLiteral("<div dir=\"%3\" style=\"color:%1; line-height:%2\">")
                       .arg(css(at(AppTheme::text, appearance)), px(size * 1.32 + 0.32 * size), ownDirection(translation));
    // A single verse gets no number, since there is no other verse to tell it from.
    if (verses.size() == 1) {
        return html + contentString(verses.front().translation).toHtmlEscaped() + QStringLiteral("</div>");
    }
    for (const Verse& verse : verses) {
        // A translation that brings its own number keeps it; adding ours would show the number
        // twice. The blank after each text separates it from the next verse in the same paragraph.
        if (ReadingText::translationNeedsNumber(verse)) {
            html += QStringLiteral("<span style=\"font-size:%1; font-weight:600; color:%2\">%3</span>")
                        .arg(px(0.72 * size), css(at(AppTheme::tertiaryText, appearance)),
                            QCoreApplication::translate("ReadingViews", "%1 ", "A verse number before its translation")
                                .arg(verse.key.ayah)
                                .toHtmlEscaped());
        }
        html += contentString(verse.translation).toHtmlEscaped() + QLatin1Char(' ');
    }
    return html + QStringLiteral("</div>");
}

// MARK: TranslatorNotes

namespace {

// The "Translator's notes" button: the title and a chevron that turns while open.
class NotesButton final : public QAbstractButton {
public:
    NotesButton(double size, QWidget* parent)
        : QAbstractButton(parent)
        , m_size(size)
    {
        setText(QCoreApplication::translate("Content", "Translator's notes"));
        setFont(UiFont::font(size, QFont::Medium));
        setCursor(Qt::PointingHandCursor);
        // The checked state is the open state. Qt flips it before it emits clicked, so the handler
        // in TranslatorNotes already reads the new one.
        setCheckable(true);
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        // The 4 is the gap before the chevron and 0.75 of the size is the chevron's side, as in
        // paintEvent. At size 12 this adds 13 to the title's width; a change on one side only
        // would cut off or misplace the chevron.
        return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + 4 + 0.75 * m_size)),
            static_cast<int>(std::ceil(metrics.height())));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = AppTheme::color(AppTheme::secondaryText, *this);
        painter.setPen(color);
        painter.setFont(font());
        const QFontMetricsF metrics(font());
        const double textWidth = metrics.horizontalAdvance(text());
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Right to left, the title ends at the right edge and the chevron stands to its left;
        // otherwise both are mirrored. The painter is given plain coordinates, so the mirroring is
        // done by hand here.
        const QRectF textRect(rtl ? width() - textWidth : 0, 0, textWidth, height());
        painter.drawText(textRect, Qt::AlignVCenter, text());
        const double chevron = 0.75 * m_size;
        const QRectF square(rtl ? width() - textWidth - 4 - chevron : textWidth + 4, (height() - chevron) / 2,
            chevron, chevron);
        // Moving the origin to the chevron's centre and back makes it turn in place; a bare rotate
        // would swing it around the widget's corner. It comes last because the title must not turn
        // with it.
        painter.translate(square.center());
        painter.rotate(isChecked() ? 180 : 0);
        painter.translate(-square.center());
        SymbolImage::paint(painter, QStringLiteral("chevron.down"), color, square);
    }

private:
    double m_size;
};

} // namespace

TranslatorNotes::TranslatorNotes(const std::vector<Verse>& verses, double size, QWidget* parent)
    : QWidget(parent)
{
    const std::vector<QString> notes = ReadingText::translatorNotes(verses);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Without notes the widget hides and returns before any child is made. The header button then
    // does not exist, which is why toggle tests for it.
    if (notes.empty()) {
        hide();
        return;
    }
    m_button = new NotesButton(size, this);
    layout->addWidget(m_button, 0, Qt::AlignLeading);
    m_notes = new QWidget(this);
    auto* list = new QVBoxLayout(m_notes);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(6);
    for (const QString& note : notes) {
        // Each note finds its own direction, so an Arabic note and an English one can stand in the
        // same list.
        auto* label = new RichLabel(
            [text = note.toHtmlEscaped(), size](Appearance appearance) {
                return QStringLiteral("<div dir=\"%4\" style=\"color:%1; line-height:%2\">%3</div>")
                    .arg(css(at(AppTheme::secondaryText, appearance)), px(size * 1.32 + 0.25 * size), text,
                        ownDirection(text));
            },
            UiFont::font(size), m_notes);
        list->addWidget(label);
    }
    // Starts closed, in step with the button, which starts unchecked.
    m_notes->hide();
    layout->addWidget(m_notes);
    // The notes follow the button's checked state instead of flipping a flag of their own, so the
    // chevron and the list cannot disagree.
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        m_expanded = m_button->isChecked();
        m_notes->setVisible(m_expanded);
    });
}

// Goes through the button's click, so a call from code takes the same path as the mouse and the
// chevron turns as well.
void TranslatorNotes::toggle()
{
    if (m_button) {
        m_button->click();
    }
}

// MARK: CopyButton

CopyButton::CopyButton(std::function<void()> action, QWidget* parent, bool reduceMotion)
    : SymbolButton(QStringLiteral("doc.on.doc"), 13, AppTheme::secondaryText, QSize(28, 28), parent)
    , m_action(std::move(action))
    , m_reduceMotion(reduceMotion)
{
    // Single shot, so one click leads to one return to the copy symbol.
    m_reset.setSingleShot(true);
    m_reset.setInterval(confirmationMilliseconds);
    connect(&m_reset, &QTimer::timeout, this, [this] { setCopied(false); });
    // Called here for the tooltip and the accessible name, which the button does not have until
    // setCopied has run once.
    setCopied(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // An empty std::function throws when called, hence the test. The confirmation follows the
        // action, and it is shown even when there is no action to run.
        if (m_action) {
            m_action();
        }
        setCopied(true);
        // Each click starts the confirmation's 1.4 s again.
        m_reset.start();
    });
}

void CopyButton::setCopied(bool copied)
{
    // Compared before m_copied is overwritten. A second click while the checkmark shows changes
    // nothing, so it does not fade again; it just keeps the confirmation longer.
    const bool changes = copied != m_copied;
    m_copied = copied;
    const QString text = copied ? QCoreApplication::translate("ReadingViews", "Copied")
                                : QCoreApplication::translate("ReadingViews", "Copy as text");
    const auto change = [this, copied] {
        setSymbol(copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"),
            copied ? AppTheme::done : AppTheme::secondaryText);
    };
    // The fade is for a real change of state; otherwise the symbol is set directly. The tooltip
    // and the accessible name change at once in both cases, without waiting for the fade.
    if (changes) {
        CrossFade::swap(this, change, CrossFade::symbolReplace(m_reduceMotion), isVisible());
    } else {
        change();
    }
    setToolTip(text);
    setAccessibleName(text);
}

// MARK: SourceLink

SourceLink::SourceLink(const HadithReference& source, QWidget* parent)
    : QWidget(parent)
    , m_link(ReadingText::openableLink(source.url))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    auto* label = new ThemedLabel(ReadingText::hadithLabel(source), UiFont::font(12, QFont::Medium), AppTheme::secondaryText, this);
    layout->addWidget(label);
    // Only an address that may be opened makes this a link. Without one the label stands alone,
    // with no arrow, hand cursor, tab stop or link role, so nothing invites a click that would do
    // nothing.
    if (m_link) {
        auto* arrow = new SymbolButton(QStringLiteral("arrow.up.right"), 9, AppTheme::secondaryText, QSize(10, 10), this);
        // The arrow is a SymbolButton used for its drawing. Letting the mouse through brings
        // clicks on it to this widget, and having no focus of its own keeps the link a single tab
        // stop.
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        arrow->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(arrow, 0, Qt::AlignVCenter);
        setCursor(Qt::PointingHandCursor);
        setToolTip(helpText());
        setAccessibleName(label->text());
        setAccessibleDescription(helpText());
        setFocusPolicy(Qt::TabFocus);
        // Room below for the line that shows the keyboard's focus.
        layout->setContentsMargins(0, 0, 0, 3);
        markAsAccessibleLink(this, [this] { activate(); });
    }
    // The stretch keeps label and arrow together at the leading edge when the layout gives the
    // widget more width than they need.
    layout->addStretch(1);
}

QString SourceLink::helpText()
{
    return QCoreApplication::translate("ReadingViews", "Read on %1", "Help of a hadith link; the site's name")
        .arg(QLatin1String(ReadingText::hadithSiteName));
}

// Mouse, keyboard and assistive technology all end here, so the test for a link holds for the
// three of them.
void SourceLink::activate()
{
    if (m_link) {
        LinkOpener::shared().open(*m_link);
    }
}

void SourceLink::mouseReleaseEvent(QMouseEvent* event)
{
    // The release has to fall inside the widget, so a reader can press, move away and let go
    // without opening the page.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
    }
    QWidget::mouseReleaseEvent(event);
}

void SourceLink::keyPressEvent(QKeyEvent* event)
{
    // The Enter key of the number pad comes with KeypadModifier, so that one modifier is let
    // through. With Ctrl, Alt or Shift held the key goes on to QWidget, where a parent may use it
    // as a shortcut.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (m_link && plain
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SourceLink::paintEvent(QPaintEvent*)
{
    // The keyboard's place: the link underlined in the accent, under its label and arrow.
    if (hasFocus()) {
        QPainter painter(this);
        // Measured from the children and not from the widget, whose stretch may reach far past the
        // arrow. The line lies 2 below them, inside the bottom margin of 3 that the constructor
        // keeps for it.
        const QRectF shown = childrenRect();
        FocusRing::underline(painter, *this, QPointF(shown.left() + 0.75, shown.bottom() + 2),
            QPointF(shown.right() - 0.75, shown.bottom() + 2));
    }
}

void SourceLink::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void SourceLink::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// MARK: ContentSourcesFooter

ContentSourcesFooter::ContentSourcesFooter(const ContentLibrary& library, QWidget* parent)
    : ContentSourcesFooter(ContentCredits::quranText(library), library.translation(), parent)
{
}

// Adds one label per credit: the Arabic text and the translation when they are known, then a
// closing line that does not depend on either. The closures copy what they use, because a label
// may ask for its HTML again after this constructor has returned.
ContentSourcesFooter::ContentSourcesFooter(const std::optional<ContentSourceFile>& quranText,
    const std::optional<ContentSourceFile>& translation, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(4);
    const auto addLine = [this, layout](RichLabel::Html html) {
        auto* label = new RichLabel(std::move(html), UiFont::font(11), this);
        // These flags let a reader select a credit to copy it, and make the label report a clicked
        // link through linkActivated. Opening is left to openLink, which checks the address first.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
        connect(label, &RichLabel::linkActivated, this, &ContentSourcesFooter::openLink);
        layout->addWidget(label);
    };
    // Name and address are both escaped, so a quotation mark in an address cannot end the
    // attribute early. The colour is written into the anchor because Qt would otherwise draw it in
    // its own link colour.
    const auto link = [](const QString& address, const QString& name, Appearance appearance) {
        return QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
            .arg(address.toHtmlEscaped(), css(at(AppTheme::secondaryText, appearance)), name.toHtmlEscaped());
    };
    const auto line = [](const QString& body, Appearance appearance) {
        return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(css(at(AppTheme::tertiaryText, appearance)), body);
    };
    if (quranText) {
        // Named by its name, as the copied verses' credit names it (without the About pane's
        // version mark), and linked to the About pane's address.
        const QString title = QString::fromStdString(quranText->name);
        // An address that may not be opened leaves this empty, and the closure then writes the
        // site's name as plain text in the same place.
        const std::optional<QUrl> site = ReadingText::openableLink(quranText->url);
        const QString siteName = ContentCredits::siteLabel(*quranText);
        addLine([=](Appearance appearance) {
            // The Latin runs are isolated before the text is escaped. The other way round, the
            // letters of an escaped entity would be there to be treated as Latin text too.
            const QString credit = BidiText::isolatingLatinRuns(QCoreApplication::translate("ReadingViews",
                "Arabic: %1",
                "The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur'an Encyclopedia")
                    .arg(title));
            return line(credit.toHtmlEscaped() + QStringLiteral(" (")
                    + (site ? link(site->toString(), siteName, appearance) : siteName.toHtmlEscaped())
                    + QLatin1Char(')'),
                appearance);
        });
    }
    if (translation) {
        // A translation without a translator or a version gives no credit, and then the whole line
        // is left out, its site included.
        if (const std::optional<QString> credit = ReadingText::translationLine(*translation)) {
            // The site is named as QuranEnc, so an address is taken only from a source that comes
            // from there. Other translations show their credit without a site.
            const std::optional<QUrl> site
                = translation->isFromQuranEnc() ? ReadingText::openableLink(translation->url) : std::nullopt;
            const bool quranEnc = translation->isFromQuranEnc();
            addLine([=](Appearance appearance) {
                QString body = BidiText::isolatingLatinRuns(*credit).toHtmlEscaped();
                if (quranEnc) {
                    const QString name = QLatin1String(ReadingText::translationSiteName);
                    // A site address that is no web address is named, never linked.
                    body += QStringLiteral(" · ")
                        + (site ? link(site->toString(), name, appearance) : name.toHtmlEscaped());
                }
                return line(body, appearance);
            });
        }
    }
    addLine([line](Appearance appearance) {
        return line(QCoreApplication::translate("ReadingViews", "Not reviewed by our scholar yet · No AI-written text")
                        .toHtmlEscaped(),
            appearance);
    });
}

QStringList ContentSourcesFooter::lines() const
{
    QStringList result;
    // Qt keeps children in the order they were made, so the result follows the lines from top to
    // bottom. Only direct children count, because addLine gives the labels this widget as their
    // parent.
    for (const RichLabel* label : findChildren<RichLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        result.append(label->plainText());
    }
    return result;
}

// The link comes back from the label as text, so it is parsed and checked again here. An address
// that fails either step is ignored without a message.
void ContentSourcesFooter::openLink(const QString& link)
{
    if (const std::optional<Url> url = Url::parse(link.toStdString())) {
        if (const std::optional<QUrl> openable = ReadingText::openableLink(*url)) {
            LinkOpener::shared().open(*openable);
        }
    }
}

// MARK: ContentLoadingView

ContentLoadingView::ContentLoadingView(QWidget* parent)
    : QWidget(parent)
    , m_spin(new QVariantAnimation(this))
    , m_fade(new QVariantAnimation(this))
{
    setMinimumHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Content that arrives before the delay has passed replaces the view without the ring ever
    // having flashed up.
    m_delay.setSingleShot(true);
    m_delay.setInterval(delayMilliseconds);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(900);
    // A loop count of -1 turns until stop is called, which hideEvent does.
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setDuration(200);
    m_fade->setEasingCurve(QEasingCurve::OutQuad);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_opacity = value.toDouble();
        update();
    });
    // From here on m_visible stays true, so a view that is shown again later has its ring at once,
    // with neither a new delay nor a new fade.
    connect(&m_delay, &QTimer::timeout, this, [this] {
        m_visible = true;
        m_fade->start();
        m_spin->start();
    });
}

void ContentLoadingView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A first showing starts the delay, and a later one, with the ring already due, restarts the
    // turning that hideEvent stopped. While the delay is still running neither branch applies, so
    // showing the view again does not make it wait longer.
    if (!m_visible && !m_delay.isActive()) {
        m_delay.start();
    } else if (m_visible) {
        m_spin->start();
    }
}

void ContentLoadingView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Nothing turns while nobody sees it.
    m_spin->stop();
}

void ContentLoadingView::paintEvent(QPaintEvent*)
{
    if (!m_visible || m_opacity <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    const double diameter = 16;
    const QRectF circle(width() / 2.0 - diameter / 2, height() / 2.0 - diameter / 2, diameter, diameter);
    QPen pen(AppTheme::color(AppTheme::secondaryText, *this), 2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // QPainter counts arc angles in sixteenths of a degree, with positive ones running
    // counterclockwise. The minus sign makes the ring turn clockwise: at 90 degrees the start is
    // -1440. The arc's length is three quarters of the circle, which leaves the gap that makes the
    // turning visible.
    const int start = static_cast<int>(-m_spin->currentValue().toDouble() * 16);
    painter.drawArc(circle, start, 270 * 16);
}

// MARK: StaggeredAppear

namespace {

// Starts the entrance when the widget is first shown, then leaves.
class EntranceStarter final : public QObject {
public:
    // The widget is made the parent, so a starter whose widget is destroyed before it was ever
    // shown goes with it.
    EntranceStarter(QWidget* widget, int index, bool reduceMotion)
        : QObject(widget)
        , m_index(index)
        , m_reduceMotion(reduceMotion)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* widget = static_cast<QWidget*>(watched);
            // The filter comes off before the animation starts, so hiding and showing the widget
            // later does not play the entrance again.
            widget->removeEventFilter(this);
            // The entrance starts transparent and shifted by 8. With reduced motion the shift is 0
            // and the branch below passes no delay, so the element only fades in, at the same time
            // as the rest of its list.
            const Look from{.y = m_reduceMotion ? 0.0 : 8.0, .opacity = 0};
            if (m_reduceMotion) {
                CrossFade::animate(widget, from, {}, Motion::reducedChange);
            } else {
                CrossFade::animate(widget, from, {}, Movement::along(Motion::entrance, 0.32),
                    ReadingText::staggerDelay(m_index, m_reduceMotion));
            }
            // The object is still inside its own eventFilter here, so it must not delete itself on
            // the spot. Returning false then lets the widget handle the Show event as usual.
            deleteLater();
        }
        return false;
    }

private:
    int m_index;
    bool m_reduceMotion;
};

} // namespace

// Has to be called before the widget is shown, because the starter waits for a Show event. It
// needs no owner here: it belongs to the widget and removes itself after use.
void StaggeredAppear::apply(QWidget* widget, int index, bool reduceMotion)
{
    new EntranceStarter(widget, index, reduceMotion);
}

// MARK: FilterChip

namespace {

// Qt asks a factory about objects of any class. Returning null for everything that is no
// FilterChip lets Qt go on to its other interfaces.
QAccessibleInterface* filterChipInterface(const QString&, QObject* object)
{
    // A chip reads as a button that is selected or not, the way a screen reader announces the
    // chosen item of a row.
    auto* chip = qobject_cast<FilterChip*>(object);
    return chip ? new SelectableButtonAccessible(chip, [chip] { return chip->isSelected(); }) : nullptr;
}

} // namespace

FilterChip::FilterChip(const QString& title, bool selected, AdaptiveColor accent, bool large, QWidget* parent)
    : QAbstractButton(parent)
    , m_selected(selected)
    , m_accent(accent)
    , m_large(large)
    , m_selection(new MovingValue(selected ? 1 : 0, [this] { update(); }, this))
    , m_press(ButtonMotion::pressable(this))
{
    // The factory goes in before the first text: setting a text tells assistive technology, which
    // makes and keeps the chip's interface, and the first chip made would keep a plain button's.
    static const bool installed = [] {
        QAccessible::installFactory(filterChipInterface);
        return true;
    }();
    (void)installed;
    setText(title);
    setFont(UiFont::font(large ? 13 : 12.5, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    setFocusPolicy(Qt::TabFocus);
}

void FilterChip::setSelected(bool selected)
{
    if (selected != m_selected) {
        // The new state is stored before assistive technology is told, because the chip's
        // interface answers by asking isSelected.
        m_selected = selected;
        SelectableButtonAccessible::selectionChanged(this);
        // A visible chip eases to its new colours. One that is off screen takes them at once, so
        // it does not appear halfway through a change nobody saw begin.
        if (isVisible()) {
            m_selection->moveTo(selected ? 1 : 0, Movement::along(Motion::easeOut, 0.18));
        } else {
            m_selection->jumpTo(selected ? 1 : 0);
        }
    }
}

// The widget is a rectangle but the chip is drawn as a capsule, so clicks in the corners outside
// the rounded ends do not count.
bool FilterChip::hitButton(const QPoint& position) const
{
    return HitShape::insideCapsule(rect(), position);
}

QSize FilterChip::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const double padding = m_large ? 14 : 12;
    // Rounded up, since a width cut to whole pixels could be too narrow for the title. The padding
    // is counted once for each side.
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + 2 * padding)), m_large ? 34 : 30);
}

void FilterChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    // Applied to the painter before anything is drawn, so capsule, outline and title answer a
    // press as one piece.
    m_press->applyPress(painter);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = shape.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(shape, radius, radius);
    // The selected colours blend in and out with the selection's ease.
    const double selected = std::clamp(m_selection->value(), 0.0, 1.0);
    const auto blend = [selected](const QColor& off, const QColor& on) {
        const auto mix = [selected](float a, float b) { return a + (b - a) * static_cast<float>(selected); };
        return QColor::fromRgbF(mix(off.redF(), on.redF()), mix(off.greenF(), on.greenF()), mix(off.blueF(), on.blueF()),
            mix(off.alphaF(), on.alphaF()));
    };
    painter.fillPath(capsule, blend(at(AppTheme::card, appearance), at(m_accent, appearance, 0.18)));
    painter.setPen(QPen(blend(at(AppTheme::cardBorder, appearance), at(m_accent, appearance, 0.5)), 1));
    painter.drawPath(capsule);
    painter.setPen(blend(at(AppTheme::secondaryText, appearance), at(AppTheme::text, appearance)));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
    FocusRing::paint(painter, *this, QRectF(rect()), height() / 2.0);
}

// MARK: CapsuleButton

CapsuleButton::CapsuleButton(const QString& title, const QString& symbol, Style style, QWidget* parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_style(style)
    , m_press(ButtonMotion::pressable(this))
{
    setText(title);
    setFont(UiFont::font(style.fontSize, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    setFocusPolicy(Qt::TabFocus);
}

bool CapsuleButton::hitButton(const QPoint& position) const
{
    return HitShape::insideCapsule(rect(), position);
}

// The 5 is the gap between title and symbol, and paintEvent uses the same figure. A title 80 wide
// with a symbol of 12 and a padding of 14 asks for 80 + 5 + 12 + 28 = 125.
QSize CapsuleButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const double width = metrics.horizontalAdvance(text()) + 5 + m_style.symbolSize + 2 * m_style.padding;
    return QSize(static_cast<int>(std::ceil(width)), m_style.height);
}

void CapsuleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    m_press->applyPress(painter);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(shape, shape.height() / 2, shape.height() / 2);
    painter.fillPath(capsule, m_style.fill.color(appearance));
    if (m_style.outline) {
        painter.setPen(QPen(m_style.outline->color(appearance), 1));
        painter.drawPath(capsule);
    }
    const QColor color = m_style.text.color(appearance);
    const QFontMetricsF metrics(font());
    const double textWidth = metrics.horizontalAdvance(text());
    // Symbol, gap and title are centred as one group, so room beyond the size hint is shared
    // evenly between the two sides.
    const double total = textWidth + 5 + m_style.symbolSize;
    double x = (width() - total) / 2;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The icon comes first in reading order unless it trails.
    const bool iconLeft = m_style.trailingIcon == rtl;
    const QRectF icon(iconLeft ? x : x + textWidth + 5, (height() - m_style.symbolSize) / 2, m_style.symbolSize,
        m_style.symbolSize);
    const QRectF label(iconLeft ? x + m_style.symbolSize + 5 : x, 0, textWidth + 1, height());
    SymbolImage::paint(painter, m_symbol, color, icon);
    painter.setPen(color);
    painter.setFont(font());
    painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, text());
    // On a capsule filled with a colour of its own the ring takes the colour of the text on it.
    FocusRing::paint(painter, *this, QRectF(rect()), height() / 2.0,
        m_style.fill.color(appearance).alphaF() > 0.5 ? color : Ink::accent.color(appearance));
}

// MARK: ContentUnavailableView

ContentUnavailableView::ContentUnavailableView(
    const QString& title, const QString& symbol, const QString& description, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 40, 0, 40);
    layout->setSpacing(8);
    if (!symbol.isEmpty()) {
        // A SymbolButton serves as a picture here. It takes no clicks and no focus, and it is
        // hidden from assistive technology because the heading already says what it stands for.
        auto* icon = new SymbolButton(symbol, 34, AppTheme::tertiaryText, QSize(40, 40), this);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->setFocusPolicy(Qt::NoFocus);
        hideFromAccessibility(icon);
        layout->addWidget(icon, 0, Qt::AlignHCenter);
    }
    auto* heading = new ThemedLabel(title, UiFont::font(17, QFont::Bold), AppTheme::text, this);
    heading->setAlignment(Qt::AlignHCenter);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    if (!description.isEmpty()) {
        auto* detail = new ThemedLabel(description, UiFont::font(13), AppTheme::secondaryText, this);
        detail->setAlignment(Qt::AlignHCenter);
        detail->setWordWrap(true);
        // Plain text, so angle brackets in a description are shown as written instead of being
        // taken for markup.
        detail->setTextFormat(Qt::PlainText);
        layout->addWidget(detail);
    }
}

// The empty symbol leaves out the picture of the base view. title runs before the base is
// constructed, so it may use its argument but nothing of the object.
EmptySearchView::EmptySearchView(const QString& query, QWidget* parent)
    : ContentUnavailableView(title(query), QString(),
        QCoreApplication::translate("ReadingViews", "Check the spelling or try a new search."), parent)
{
}

QString EmptySearchView::title(const QString& query)
{
    return query.isEmpty() ? QCoreApplication::translate("ReadingViews", "No Results")
                           : QCoreApplication::translate("ReadingViews", "No Results for “%1”").arg(query);
}

namespace {

// A push button with a symbol on its leading side and its title after it, the two centred as one
// group. Qt's own label drawing right-aligns the title of a right-to-left button with an icon,
// which its style then turns into a left alignment: the title ran into the button's left border
// ("السابقة" on the reading page).
class SymbolTitleButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        // The style decides the height, and its width is kept when it is the larger one. Otherwise
        // the button grows to the group plus 12 on each side.
        const QSize standard = QPushButton::sizeHint();
        return {std::max(standard.width(), groupWidth() + 2 * padding), standard.height()};
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // Only the button's body is left to the style; symbol and title are placed below, so the
        // style's own label drawing does not come into play.
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const QSize symbol = iconSize();
        const int group = groupWidth();
        // In contents 100 wide starting at 0, a group of 60 starts at 20. Left to right, the
        // symbol is at 20 and the title at 37; right to left, the title fills 20 to 63 and the
        // symbol stands at 68. If the group is too wide, it starts at the left edge instead of
        // left of it.
        const int start = contents.left() + std::max(0, (contents.width() - group) / 2);
        const bool symbolOnLeft = layoutDirection() == Qt::LeftToRight;
        const int symbolLeft = symbolOnLeft ? start : start + group - symbol.width();
        const QRect symbolRect(
            symbolLeft, contents.top() + (contents.height() - symbol.height()) / 2, symbol.width(), symbol.height());
        const int titleLeft = symbolOnLeft ? start + symbol.width() + spacing : start;
        const QRect titleRect(titleLeft, contents.top(), std::max(0, group - symbol.width() - spacing), contents.height());
        icon().paint(&painter, symbolRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(titleRect, Qt::AlignCenter | Qt::AlignAbsolute | Qt::TextSingleLine, text());
    }

private:
    static constexpr int spacing = 5;
    static constexpr int padding = 12;

    int groupWidth() const
    {
        return iconSize().width() + spacing + static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
    }
};

} // namespace

QPushButton* symbolPushButton(
    const QString& title, const QString& symbol, bool prominent, bool trailingIcon, QWidget* parent)
{
    // Without a symbol there is nothing to place beside the title, so a plain QPushButton does,
    // and the function returns before the icon steps.
    QPushButton* button = symbol.isEmpty() ? new QPushButton(title, parent) : new SymbolTitleButton(title, parent);
    button->setFont(UiFont::font(13));
    button->setMinimumHeight(30);
    button->setCursor(Qt::PointingHandCursor);
    // The palette and the icon's pixmaps are made from the appearance at this moment and are fixed
    // from then on, so another appearance needs a new button.
    const Appearance appearance = parent ? appearanceOf(*parent) : currentAppearance();
    QPalette palette = button->palette();
    if (prominent) {
        palette.setColor(QPalette::Button, AppTheme::accent.color(appearance));
        palette.setColor(QPalette::ButtonText, AppTheme::onAccent.color(appearance));
        button->setPalette(palette);
    }
    if (symbol.isEmpty()) {
        return button;
    }
    const QColor iconColor = prominent ? AppTheme::onAccent.color(appearance) : AppTheme::text.color(appearance);
    QIcon icon(SymbolImage::pixmap(symbol, iconColor, 12, 2));
    // A separate pixmap for the disabled state keeps Qt from deriving one itself by greying the
    // normal icon.
    icon.addPixmap(SymbolImage::pixmap(symbol, AppTheme::dim.color(appearance), 12, 2), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(12, 12));
    if (trailingIcon) {
        // The icon follows the title: the button lays itself out in the other direction.
        const Qt::LayoutDirection direction = parent ? parent->layoutDirection() : QGuiApplication::layoutDirection();
        // SymbolTitleButton puts its symbol on the side its layout direction begins with, so
        // reversing the direction moves the symbol behind the title. A direction set this way no
        // longer follows the parent's.
        button->setLayoutDirection(direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    }
    return button;
}

void copyVerses(const std::vector<Verse>& verses, const QString& reference, const ContentLibrary& library)
{
    ContentClipboard::copy(
        ReadingPasteboard::shared(), verses, reference.toStdString(), ContentClipboard::sourceNote(library));
}

// MARK: ReadingLayout

ReadingLayout::ReadingLayout(ReadingText::ReadingColumns columns, QWidget* parent)
    : QLayout(parent)
    , m_columns(columns)
{
    setContentsMargins(0, 0, 0, 0);
}

ReadingLayout::~ReadingLayout()
{
    // A layout owns its items, and QLayout does not know this list, so the items are deleted here.
    // Their widgets belong to the parent widget and stay.
    qDeleteAll(m_items);
}

void ReadingLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int ReadingLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* ReadingLayout::itemAt(int index) const
{
    // value gives null for an index outside the list. Qt walks a layout by raising the index until
    // it gets null, so this must not assert.
    return m_items.value(index);
}

QLayoutItem* ReadingLayout::takeAt(int index)
{
    // The caller becomes the owner of the item. Null for a bad index is also what ends loops such
    // as the one in discardItems.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

// The width is rounded down so that wrapped text is measured no wider than the room it gets;
// rounding up could hide a last line. Items whose height does not depend on width give their size
// hint.
int ReadingLayout::heightOf(QLayoutItem* item, double width)
{
    const int w = static_cast<int>(std::floor(width));
    return item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
}

int ReadingLayout::heightForWidth(int width) const
{
    if (m_items.size() != 2) {
        return 0;
    }
    // Each column is measured at the width it will really have, not at the full width. Rounding up
    // keeps a fraction of a pixel from being cut off at the bottom.
    return static_cast<int>(std::ceil(m_columns.height(width, heightOf(m_items[0], m_columns.mainWidth(width)),
        heightOf(m_items[1], m_columns.sideColumnWidth(width)))));
}

QSize ReadingLayout::sizeHint() const
{
    // Without exactly its two columns the layout places nothing, so it claims no room either.
    if (m_items.size() != 2) {
        return QSize(0, 0);
    }
    // The breakpoint is the smallest width at which the columns stand side by side, so the hint
    // asks for that arrangement and the height that goes with it.
    const int width = static_cast<int>(m_columns.breakpoint);
    return QSize(width, heightForWidth(width));
}

QSize ReadingLayout::minimumSize() const
{
    // No minimum is claimed, so the window can become narrower than the hint and the columns can
    // move one under the other.
    return QSize(0, 0);
}

void ReadingLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    if (m_items.size() != 2) {
        return;
    }
    const double width = rect.width();
    // The order of the items is their role: the first added is the main column, the second the
    // side one. The heights are measured at the very widths that place uses.
    const auto [main, side] = m_columns.place(QRectF(rect), heightOf(m_items[0], m_columns.mainWidth(width)),
        heightOf(m_items[1], m_columns.sideColumnWidth(width)));
    // Right to left, the main column stands on the right.
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    // place reckons from the left, and visualRect mirrors its result inside rect. In a
    // right-to-left area 1000 wide, a main column at 0 to 680 moves to 320 to 1000, and the side
    // column at 696 to 966 moves to 34 to 304.
    m_items[0]->setGeometry(QStyle::visualRect(direction, rect, main.toAlignedRect()));
    m_items[1]->setGeometry(QStyle::visualRect(direction, rect, side.toAlignedRect()));
}

} // namespace kestrivalon
