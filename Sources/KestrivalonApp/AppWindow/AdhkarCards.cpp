/*
 * Builds the cards for adhkar entries: Quran passages with their translation, a tasbih to start,
 * or a hadith with its link. `makeAdhkarCard` picks the card by the item's kind. Counts and
 * favourites live in `ContentStore`: a click changes the store, and the store's signals bring the
 * counter and the star up to date. Folding a long passage rebuilds its widgets first and then
 * moves the clipped height around them. `Extent` and `estimatedHeight` predict a card's height
 * without building it, from the same `shownVerses` rule the card uses, so a change to the layout
 * has to be carried over to them.
 */
#include "AppWindow/AdhkarCards.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include "AppWindow/AppPage.h"
#include "AppWindow/AppTheme.h"
#include "AppWindow/ThemedLabel.h"
#include "Content/ContentClipboard.h"
#include "Content/ContentStore.h"
#include "Content/ContentViews/ReadingServices.h"
#include "Content/ContentViews/ReadingViews.h"
#include "Design/AccessibleMarks.h"
#include "Design/ButtonMotion.h"
#include "Design/CrossFade.h"
#include "Design/DigitRoll.h"
#include "Design/Motion.h"
#include "Design/QuranFont.h"
#include "Design/FocusRing.h"
#include "Design/SymbolImage.h"
#include "Design/UiFont.h"
#include "Localization/BidiText.h"
#include "Views/ProgressRing.h"

namespace kestrivalon {

namespace {

// The face of the repeat counter: the ring with the count and the target, or a check mark.
class CountFace final : public QAbstractButton {
public:
    CountFace(QWidget* parent)
        : QAbstractButton(parent)
        , m_roll(new DigitRoll(QString(), [this] { update(); }, this))
        , m_check(new MovingValue(0, [this] { update(); }, this))
        , m_press(ButtonMotion::pressable(this, 0.94))
    {
        // Fixed at 52 points square; the painting insets and the round hit area below are laid out
        // for this size.
        setFixedSize(52, 52);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QCoreApplication::translate("AdhkarCards", "Count"));
        setFocusPolicy(Qt::TabFocus);
    }

    // The digits roll to a new count (up when it grows, down when it goes back), and the check mark
    // comes in over them when the item is done; without `animate` both are set at once.
    void setRing(double progress, const QColor& ring)
    {
        // Takes the progress as given, with no movement of its own: `RepeatCounter::showRing`
        // calls this for every frame of the ring's animation.
        m_progress = progress;
        m_ring = ring;
        update();
    }

    // Empty `digits` mean the item is done: the check mark is then the target and the roll keeps
    // its last text, so that there is still something to fade out beneath the mark.
    void setFace(const QString& digits, int direction, const RepeatCounter::Motions& motions, bool animate)
    {
        m_checkScale = motions.checkFrom;
        if (!digits.isEmpty()) {
            // The digits roll only from a text already on show with no check mark over it. The
            // first text, and the one that returns after "Start again" on a finished item, are set
            // at once. This has to run before the check mark is moved below, since it reads the
            // mark's present value.
            m_roll->setText(digits, direction, motions.digits, animate && !m_roll->text().isEmpty() && m_check->value() == 0);
        }
        const double check = digits.isEmpty() ? 1 : 0;
        if (animate) {
            m_check->moveTo(check, motions.check);
        } else if (m_check->target() != check) {
            // A movement already heading for the same target is left to finish rather than cut
            // short.
            m_check->jumpTo(check);
        }
        update();
    }

    DigitRoll* roll() const { return m_roll; }
    MovingValue* check() const { return m_check; }

    // Narrows the clickable area from the square to the circle of the ring. With a width of 52 the
    // radius is 26, so a press at (2, 2), about 34 points from the centre, is not taken.
    bool hitButton(const QPoint& position) const override
    {
        const QPointF centre = QRectF(rect()).center();
        return std::hypot(position.x() - centre.x(), position.y() - centre.y()) <= width() / 2.0;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_press->applyPress(painter);
        const QRectF ring = QRectF(rect()).adjusted(1.75, 1.75, -1.75, -1.75);
        ProgressRing::paint(painter, ring, m_progress, m_ring, 3.5, AppTheme::color(Ink::track, *this));
        // The check mark fades in growing from its first scale while the digits fade out, and
        // the other way when the count starts again.
        const double check = std::clamp(m_check->value(), 0.0, 1.0);
        if (check > 0) {
            // The saved state keeps the translation and scale of the check mark from shifting the
            // digits, which may be drawn in the same pass.
            painter.save();
            painter.setOpacity(check);
            // Uses the unclamped value, so an overshoot would show in the size while the opacity
            // stays between 0 and 1. Starting from 0.6, the half-way value 0.5 gives 0.6 + 0.4 ×
            // 0.5 = 0.8.
            const double scale = m_checkScale + (1 - m_checkScale) * m_check->value();
            const QPointF centre = QRectF(rect()).center();
            painter.translate(centre);
            painter.scale(scale, scale);
            SymbolImage::paint(
                painter, QStringLiteral("checkmark"), AppTheme::color(AppTheme::done, *this), QRectF(-7.5, -7.5, 15, 15));
            painter.restore();
        }
        if (check < 1) {
            painter.setOpacity(1 - check);
            painter.setPen(AppTheme::color(AppTheme::text, *this));
            const QFont digits = UiFont::font(12, QFont::Bold);
            painter.setFont(digits);
            const QFontMetricsF metrics(digits);
            m_roll->paint(painter, QRectF(rect()).adjusted(6, 6, -6, -6), metrics.height(),
                [&](const QString& text) { painter.drawText(rect(), Qt::AlignCenter, text); });
        }
        // Inside the count's ring, which already takes the face's edge.
        const QRectF inner = QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5);
        FocusRing::paint(painter, *this, inner, inner.width() / 2);
    }

private:
    double m_progress = 0;
    QColor m_ring;
    DigitRoll* m_roll;
    MovingValue* m_check;
    ButtonMotion* m_press;
    // Only a starting value: `setFace` replaces it with the scale from `Motions` on every call.
    double m_checkScale = 0.6;
};

// Holds a card's passages and, while they fold or unfold, shows them only down to a height that
// moves from the old one to the new: the verses below are cut off, never squeezed.
class Unfolding final : public QWidget {
public:
    explicit Unfolding(QWidget* parent)
        : QWidget(parent)
        , m_content(new QWidget(this))
        , m_height(new MovingValue(0, [this] { updateGeometry(); }, this))
    {
        // The content has no layout above it: a change inside it (a note opened) reaches the
        // card through this widget.
        m_content->installEventFilter(this);
        // At rest the content's own height rules again.
        connect(m_height->animation(), &QAbstractAnimation::finished, this, [this] { updateGeometry(); });
        // Without this flag on the policy the layout above would not ask `heightForWidth`, and
        // neither the wrapped text nor the moving height would reach it.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QWidget* content() const { return m_content; }
    MovingValue* shownHeight() const { return m_height; }

    // Moves from the height shown now to the content's height at the present width.
    void unfold(const Movement& movement)
    {
        // Call this after the content has been rebuilt: the height on screen is still the old one,
        // while `contentHeight` already measures the new content. Starting from `height()` also
        // lets a movement reversed half-way go on from where it stands.
        const int from = height();
        m_height->jumpTo(from);
        m_height->moveTo(contentHeight(width()), movement);
        // The content gets its full height straight away; this widget, being its parent, clips
        // what reaches below its own edge.
        layoutContent();
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // During a movement the animated height counts whatever width is asked about. It is
        // rounded up and kept from going below zero, as a negative height would mean "no
        // preference" to a layout.
        if (m_height->isMoving()) {
            return static_cast<int>(std::ceil(std::max(m_height->value(), 0.0)));
        }
        return contentHeight(width);
    }
    QSize sizeHint() const override { return {m_content->sizeHint().width(), heightForWidth(width())}; }
    // Lets the layout make this widget shorter than its content, which a fold in progress relies
    // on.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent*) override { layoutContent(); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // `updateGeometry` tells the card to ask for the height again, and `layoutContent` resizes
        // the content even if this widget's own size stays the same.
        if (watched == m_content && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            layoutContent();
        }
        // The event is only watched; the content still has to handle it itself.
        return false;
    }

private:
    int contentHeight(int width) const
    {
        // Wrapped text makes the height depend on the width; content without such a dependence
        // answers with its size hint.
        return m_content->hasHeightForWidth() ? m_content->heightForWidth(width) : m_content->sizeHint().height();
    }
    void layoutContent() { m_content->setGeometry(0, 0, width(), contentHeight(width())); }

    QWidget* m_content;
    MovingValue* m_height;
};

// The dua card's book: the symbol on a rounded tile of the primary colour at 5 %, 36 points square.
class SymbolTile final : public QWidget {
public:
    SymbolTile(QString symbol, QWidget* parent)
        : QWidget(parent)
        , m_symbol(std::move(symbol))
    {
        setFixedSize(36, 36);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Appearance appearance = appearanceOf(*this);
        QPainterPath tile;
        tile.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(tile, AppTheme::primaryAt(0.05).color(appearance));
        SymbolImage::paint(painter, m_symbol, AppTheme::secondaryText.color(appearance), QRectF(10.5, 10.5, 15, 15));
    }

private:
    QString m_symbol;
};

// Category line, title and `when` line of a card.
QWidget* cardHeading(const AdhkarEntry& entry, bool showsCategory, QWidget* parent)
{
    auto* heading = new QWidget(parent);
    auto* layout = verticalStack(heading, 3);
    // `category` is dereferenced only when the category line is wanted; `item` is needed in any
    // case.
    if (showsCategory) {
        QFont font = UiFont::font(10, QFont::DemiBold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
        layout->addWidget(new ThemedLabel(ReadingText::contentText(entry.category->title).toUpper(), font,
            AppTheme::tertiaryText, heading));
    }
    auto* title = new ThemedLabel(ReadingText::contentText(entry.item->title), UiFont::font(15, QFont::DemiBold),
        AppTheme::text, heading);
    title->setWordWrap(true);
    layout->addWidget(title);
    if (entry.item->when) {
        auto* when = new ThemedLabel(
            ReadingText::contentText(*entry.item->when), UiFont::font(12), AppTheme::tertiaryText, heading);
        when->setWordWrap(true);
        layout->addWidget(when);
    }
    return heading;
}

// The Arabic of a hadith, with a note above it when it says what to do rather than a dua.
QWidget* hadithArabicText(const HadithArabic& arabic, QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* layout = verticalStack(block, 8);
    if (arabic.kind == HadithArabic::Kind::words) {
        layout->addWidget(new ThemedLabel(QCoreApplication::translate("AdhkarCards", "The Prophet’s instruction, not a dua to recite",
                                              "Adhkar: above the Arabic of a hadith that says what to do, e.g. mention "
                                              "Allah's name before eating"),
            UiFont::font(11), AppTheme::tertiaryText, block));
    }
    // Extra space between lines is added only when the Quran font is missing. The line height is
    // then 22 × 1.5 + 11 = 44 pixels; with the font, no line height is set at all.
    const double spacing = QuranFont::isAvailable() ? 0 : 11;
    // The label gets a function rather than finished markup because the colour depends on the
    // appearance. The text is escaped once, up front, so that characters such as `<` in it are not
    // read as tags.
    auto* text = new RichLabel(
        [body = contentString(arabic.text).toHtmlEscaped(), spacing](Appearance appearance) {
            const QColor color = AppTheme::text.color(appearance);
            // One `arg` call with three strings replaces the places in a single pass, so a `%1`
            // within the text itself would stay as it is.
            return QStringLiteral("<div dir=\"rtl\" style=\"color:%1;%2\">%3</div>")
                .arg(color.name(),
                    spacing > 0 ? QStringLiteral(" line-height:%1px;").arg(22 * 1.5 + spacing) : QString(), body);
        },
        quranFont(22), block);
    text->setLayoutDirection(Qt::RightToLeft);
    // In a right-to-left widget Qt mirrors a plain `AlignRight` to the left; `AlignAbsolute` keeps
    // it on the right.
    text->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    layout->addWidget(text);
    return block;
}

QWidget* tasbihCard(const AdhkarEntry& entry, const AdhkarCardOptions& options, const std::string& preset)
{
    // Made without a parent, so the caller has to place the returned card in a layout or otherwise
    // take charge of it.
    auto* card = new AppCard;
    auto* layout = verticalStack(card, 14, 20);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* left = new QWidget(card);
    auto* leftLayout = verticalStack(left, 8);
    leftLayout->addWidget(cardHeading(entry, options.showsCategory, left));
    if (entry.item->source) {
        leftLayout->addWidget(new SourceLink(*entry.item->source, left), 0, Qt::AlignLeading);
    }
    row->addWidget(left, 1);
    auto* start = new CapsuleButton(QCoreApplication::translate("AdhkarCards", "Start tasbih"), QStringLiteral("circle.dotted"),
        {.fill = options.accent, .text = AppTheme::onAccent, .outline = std::nullopt}, card);
    // Both values are copied into the handler: `preset` refers to a local of `makeAdhkarCard`,
    // gone by the time of a click. An empty `startTasbih` makes the button do nothing.
    QObject::connect(start, &QAbstractButton::clicked, card, [start = options.startTasbih, preset] {
        if (start) {
            start(preset);
        }
    });
    row->addWidget(start, 0, Qt::AlignVCenter);
    layout->addLayout(row);
    if (entry.item->arabic) {
        layout->addWidget(hadithArabicText(*entry.item->arabic, card));
    }
    return card;
}

QWidget* linkCard(const AdhkarEntry& entry, const AdhkarCardOptions& options)
{
    auto* card = new AppCard;
    auto* layout = verticalStack(card, 14, 16);
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    auto* icon = new SymbolTile(QStringLiteral("book.closed"), card);
    // The tile is decoration, and a screen reader would gain nothing from stopping at it.
    hideFromAccessibility(icon);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    auto* text = new QWidget(card);
    auto* textLayout = verticalStack(text, 4);
    textLayout->addWidget(cardHeading(entry, options.showsCategory, text));
    const std::optional<HadithReference>& source = entry.item->source;
    if (source) {
        textLayout->addWidget(
            new ThemedLabel(ReadingText::hadithLabel(*source), UiFont::font(12, QFont::Medium), AppTheme::secondaryText, text));
    }
    row->addWidget(text, 1);
    if (source) {
        // A source whose address cannot be opened still shows its label above, but gets no button.
        if (const std::optional<QUrl> link = ReadingText::openableLink(source->url)) {
            auto* button = new CapsuleButton(SourceLink::helpText(), QStringLiteral("arrow.up.right"),
                {.fill = AppTheme::primaryAt(0.06),
                    .text = AppTheme::text,
                    .outline = AppTheme::cardBorder,
                    .fontSize = 12,
                    .symbolSize = 10,
                    .padding = 12,
                    .height = 30,
                    .trailingIcon = true},
                card);
            QObject::connect(
                button, &QAbstractButton::clicked, card, [link = *link] { LinkOpener::shared().open(link); });
            // Assistive tools activate the link through `click()`, so they take the same path as
            // the pointer.
            markAsAccessibleLink(button, [button] { button->click(); });
            row->addWidget(button, 0, Qt::AlignVCenter);
        }
    }
    layout->addLayout(row);
    if (entry.item->arabic) {
        auto* arabic = hadithArabicText(*entry.item->arabic, card);
        // Lined up with the heading beside the icon: the layout's spacing sits at the leading
        // edge in either direction.
        auto* indent = new QHBoxLayout;
        indent->setContentsMargins(0, 0, 0, 0);
        // The 36 points of the icon tile plus the row's spacing of 14. Change it together with
        // either of them, or the Arabic no longer lines up with the heading.
        indent->addSpacing(50);
        indent->addWidget(arabic, 1);
        layout->addLayout(indent);
    }
    return card;
}

} // namespace

// MARK: RepeatCounter

RepeatCounter::RepeatCounter(
    const AdhkarItem& item, ContentStore& store, AdaptiveColor accent, bool reduceMotion, QWidget* parent)
    : QWidget(parent)
    , m_item(item)
    , m_store(store)
    , m_accent(accent)
    , m_reduceMotion(reduceMotion)
    , m_count(new CountFace(this))
    , m_startAgain(new SymbolButton(
          QStringLiteral("arrow.counterclockwise"), 13, AppTheme::secondaryText, QSize(26, 26), this))
    , m_progress(new CurveAnimation(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_startAgain, 0, Qt::AlignVCenter);
    layout->addWidget(m_count, 0, Qt::AlignVCenter);
    m_startAgain->setToolTip(QCoreApplication::translate("AdhkarCards", "Start again"));
    m_startAgain->setAccessibleName(QCoreApplication::translate("AdhkarCards", "Start again"));
    // Gives the animation a number as its current value before the first run, since `refresh`
    // reads that value as the starting point.
    m_progress->setStartValue(0.0);
    m_progress->setEndValue(0.0);
    // The ring's frames repaint only the ring: the digits and the check mark follow the count.
    connect(m_progress, &QVariantAnimation::valueChanged, this, &RepeatCounter::showRing);
    // The click changes only the store. The view follows through `countsChanged`, so a count
    // changed from elsewhere shows here in the same way.
    connect(m_count, &QAbstractButton::clicked, this, [this] { m_store.increment(m_item); });
    connect(m_startAgain, &QAbstractButton::clicked, this, [this] { m_store.resetCount(m_item); });
    connect(&m_store, &ContentStore::countsChanged, this, [this] { refresh(true); });
    // Both remembered values are set before the first `refresh`, which then finds no change:
    // "Start again" keeps the visibility given here, and the digits have no false direction.
    m_startAgainShown = shownCount() >= 1;
    m_startAgain->setVisible(m_startAgainShown);
    m_lastShown = shownCount();
    refresh(false);
}

DigitRoll* RepeatCounter::digitRoll() const
{
    // The cast relies on the constructor, which makes `m_count` a `CountFace`; the same holds for
    // the other casts of it here.
    return static_cast<CountFace*>(m_count)->roll();
}

MovingValue* RepeatCounter::checkMark() const
{
    return static_cast<CountFace*>(m_count)->check();
}

QAbstractButton* RepeatCounter::startAgainButton() const
{
    return m_startAgain;
}

// Caps the stored count at the target, so a stored 5 of 3 reads as 3 of 3. An item with no entry
// in the store counts as zero.
std::int64_t RepeatCounter::shownCount() const
{
    const auto found = m_store.counts().find(m_item.id);
    const std::int64_t count = found == m_store.counts().end() ? 0 : found->second;
    return std::min(count, m_item.repeatCount);
}

// Compares the uncapped count with the target. An item with no entry is not done, even if its
// target were zero.
bool RepeatCounter::isDone() const
{
    const auto found = m_store.counts().find(m_item.id);
    return found != m_store.counts().end() && found->second >= m_item.repeatCount;
}

QString RepeatCounter::digits(std::int64_t shown, std::int64_t target)
{
    return QCoreApplication::translate("AdhkarCards", "%1/%2", "Repetitions counted of the day's target").arg(shown).arg(target);
}

RepeatCounter::Motions RepeatCounter::motions(bool reduceMotion)
{
    // A press moves by the spring (or the short ease-out); starting again eases out over 0.2 s.
    const Movement press = reduceMotion ? Motion::reducedChange : Movement::by(Spring{0.35, 1.0, 0});
    // One `press` movement drives the ring and the check mark and sets the style of the digits, so
    // they move together. With reduced motion the scales start at 1.0, which leaves only the
    // fading.
    return {
        .press = press,
        .digits = DigitRoll::Style::of(reduceMotion, press),
        .check = press,
        .checkFrom = reduceMotion ? 1.0 : 0.6,
        .startAgain = Movement::along(Motion::easeOut, 0.2),
        .startAgainFrom = {.scale = reduceMotion ? 1.0 : 0.9, .opacity = 0},
    };
}

void RepeatCounter::showRing()
{
    // A target of at least 1 keeps the division defined for an item whose repeat count is zero.
    const std::int64_t target = std::max<std::int64_t>(m_item.repeatCount, 1);
    const double progress = static_cast<double>(shownCount()) / static_cast<double>(target);
    // While the animation runs, its value is drawn; at rest the progress is worked out from the
    // store. The ring's colour follows the store in both cases, so it changes at once while the
    // ring is still filling.
    const double drawn = m_progress->state() == QAbstractAnimation::Running ? m_progress->currentValue().toDouble()
                                                                            : progress;
    static_cast<CountFace*>(m_count)->setRing(drawn, AppTheme::color(isDone() ? AppTheme::done : m_accent, *this));
}

// Brings the whole counter in line with the store. The constructor calls it without animation, and
// a change of counts calls it with.
void RepeatCounter::refresh(bool animated)
{
    const std::int64_t shown = shownCount();
    const std::int64_t target = std::max<std::int64_t>(m_item.repeatCount, 1);
    const bool done = isDone();
    const double progress = static_cast<double>(shown) / static_cast<double>(target);
    const Motions motion = motions(m_reduceMotion);
    // The face and "Start again" move only when the counter can be seen; otherwise they jump to
    // their new state. The ring goes by `animated` alone.
    const bool onScreen = animated && isVisible();
    if (animated) {
        // Starts from the value the ring has reached, so quick presses join up. Going from 1 to 2
        // of 3 runs from 0.33 to 0.67, or from less if the previous run has not ended.
        const double from = m_progress->currentValue().toDouble();
        m_progress->run(from, progress, motion.press);
    } else if (m_progress->state() != QAbstractAnimation::Running) {
        // With both ends equal, the animation's current value is the present progress, which is
        // where the next run takes off.
        m_progress->setStartValue(progress);
        m_progress->setEndValue(progress);
        m_progress->setCurrentTime(0);
    }
    showRing();
    // Comes after `showRing` but before `m_lastShown` is overwritten, since the direction compares
    // the two counts. An unchanged count is treated as going up.
    static_cast<CountFace*>(m_count)->setFace(
        done ? QString() : digits(shown, target), shown >= m_lastShown ? 1 : -1, motion, onScreen);
    m_lastShown = shown;
    // A finished counter takes no more presses; "Start again" is then the way back from here.
    m_count->setEnabled(!done);
    m_count->setToolTip(done ? QCoreApplication::translate("AdhkarCards", "Done for today") : QCoreApplication::translate("AdhkarCards", "Count"));
    setAccessibleValue(m_count, done ? QCoreApplication::translate("AdhkarCards", "Done")
                                     : QCoreApplication::translate("AdhkarCards", "%1 of %2",
                                           "Repetitions counted of the day's target, read aloud")
                                           .arg(shown)
                                           .arg(target));
    // "Start again" comes and goes growing from 0.9 and fading (only fading with reduce motion).
    const bool wanted = shown >= 1;
    // The flag holds the state that is wanted, not whether the button is visible, because the
    // button stays visible until its fade has ended.
    if (wanted != m_startAgainShown) {
        m_startAgainShown = wanted;
        if (onScreen) {
            const Movement movement = wanted ? motion.press : motion.startAgain;
            if (wanted) {
                m_startAgain->setVisible(true);
                CrossFade::animate(m_startAgain, motion.startAgainFrom, {}, movement);
            } else {
                // The fade may end after the button is gone, or after a new press has brought it
                // back. The guarded pointer is therefore tested first, and then the flag, before
                // anything is hidden.
                QPointer<SymbolButton> button(m_startAgain);
                CrossFade::animate(m_startAgain, {}, motion.startAgainFrom, movement, 0, [this, button] {
                    if (button && !m_startAgainShown) {
                        button->setGraphicsEffect(nullptr);
                        button->setVisible(false);
                    }
                });
            }
        } else {
            // Drops the effect an interrupted fade may have left, which would otherwise keep the
            // button partly transparent.
            m_startAgain->setGraphicsEffect(nullptr);
            m_startAgain->setVisible(wanted);
        }
    }
}

// MARK: Card texts

QString AdhkarCardText::referenceLine(const std::vector<VerseRange>& refs)
{
    QStringList parts;
    for (const VerseRange& range : refs) {
        parts.append(contentString(range.description()));
    }
    // Runs on the finished line, after the ranges are joined, so that references keep their
    // reading order inside a right-to-left interface text.
    return BidiText::isolatingLatinRuns(
        QCoreApplication::translate("AdhkarCards", "Quran %1", "A Quran reference, e.g. Quran 2:255")
            .arg(parts.join(QStringLiteral(" · "))));
}

QString AdhkarCardText::copiedReference(const std::vector<VerseRange>& refs)
{
    std::vector<std::string> descriptions;
    for (const VerseRange& range : refs) {
        descriptions.push_back(range.description());
    }
    return ReadingText::copiedReference(descriptions);
}

// Decides both whether a passage is shortened and whether it gets a "Show all" button.
bool AdhkarCardText::isLong(std::size_t verseCount)
{
    return verseCount >= 7;
}

// A folded passage of 7 verses shows 4, while one of 6 shows all 6. A button therefore never
// stands for fewer than three hidden verses, and the result never exceeds `verseCount`.
std::size_t AdhkarCardText::shownVerses(std::size_t verseCount, bool expanded)
{
    return isLong(verseCount) && !expanded ? 4 : verseCount;
}

namespace {

// Characters rather than bytes: Arabic takes two bytes a letter in UTF-8.
std::size_t characterCount(const std::string& text)
{
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, which the mask
    // turns into 0x80. The letter ب is D8 A8: D8 gives C0 and is counted, A8 gives 80 and is
    // skipped, so the result is 1.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

// Gathers the quantities the height depends on, without making a widget. They do not depend on the
// width, so one extent can be used for estimates at several widths.
AdhkarCardText::Extent AdhkarCardText::Extent::of(
    const AdhkarEntry& entry, const ContentLibrary& library, bool showsCategory)
{
    const AdhkarItem& item = *entry.item;
    Extent extent{.kind = item.kind().value, .showsCategory = showsCategory};
    if (extent.kind == AdhkarItem::Kind::Case::quran) {
        extent.passages = item.refs.size();
        for (const VerseRange& range : item.refs) {
            const std::vector<Verse> verses = library.quran().verses(range);
            // Measures the folded form, so the estimate does not cover a card that has been
            // expanded.
            const std::size_t shown = shownVerses(verses.size(), false);
            for (std::size_t index = 0; index < shown; ++index) {
                extent.arabicCharacters += characterCount(verses[index].arabic);
                extent.translationCharacters += characterCount(verses[index].translation);
            }
        }
    } else if (item.arabic) {
        extent.hadithCharacters = characterCount(item.arabic->text);
        extent.instruction = item.arabic->kind == HadithArabic::Kind::words;
    }
    return extent;
}

// Example for a Quran card at width 930 with one passage, 100 Arabic and 200 translated characters
// and no category line: both narrowing factors are 1, the text takes 0.31 × 300 = 93, and the
// result is 194 + 93 = 287.
int AdhkarCardText::estimatedHeight(const Extent& extent, int width)
{
    // Measured on the shipped cards in a column 930 points wide: the text's lines grow as the
    // column narrows (the translation's only below its greatest width, 640 inside the card's
    // padding). The chrome (padding, heading, footer) stays.
    constexpr double measuredWidth = 930;
    // The floor of 200 avoids a division by zero for a column not yet laid out and limits the
    // factor to 930 / 200 = 4.65.
    const double narrowing = measuredWidth / std::max(width, 200);
    const double category = extent.showsCategory ? 16 : 0;
    if (extent.kind == AdhkarItem::Kind::Case::quran) {
        // A passage's verses, translation and notes button, and a label and line for each more.
        const double passages = 250.0 * static_cast<double>(std::max<std::size_t>(extent.passages, 1) - 1);
        // Stays at 1 down to a column of 680, where the text has its full 640. At 440 the text has
        // 400 left, which gives 1.6.
        const double translationNarrowing = 640 / std::clamp(width - 40.0, 160.0, 640.0);
        const double text = 0.31 * (static_cast<double>(extent.arabicCharacters) * narrowing
                                       + static_cast<double>(extent.translationCharacters) * translationNarrowing);
        return static_cast<int>(std::lround(194 + category + passages + text));
    }
    // Example for a link card at width 930 with 200 letters and no category line: 200 / 175 rounds
    // up to 2 lines, so 95 + 14 + 108 = 217, or 240 with the instruction note.
    double height = (extent.kind == AdhkarItem::Kind::Case::tasbih ? 107 : 95) + category;
    if (extent.hadithCharacters > 0) {
        // About 175 letters of the hadith's Arabic to a line of 54 points.
        const double lines = std::ceil(static_cast<double>(extent.hadithCharacters) * narrowing / 175);
        height += 14 + 54 * lines + (extent.instruction ? 23 : 0);
    }
    return static_cast<int>(std::lround(height));
}

// MARK: QuranAdhkarCard

QuranAdhkarCard::QuranAdhkarCard(const AdhkarEntry& entry, const ContentLibrary& library, ContentStore& store,
    const AdhkarCardOptions& options, QWidget* parent)
    : QWidget(parent)
    , m_entry(entry)
    , m_library(library)
    , m_store(store)
    , m_options(options)
{
    auto* outer = verticalStack(this, 0);
    auto* card = new AppCard(this);
    outer->addWidget(card);
    auto* layout = verticalStack(card, 16, 20);

    auto* headingRow = new QHBoxLayout;
    headingRow->setSpacing(8);
    headingRow->addWidget(cardHeading(entry, options.showsCategory, card), 1, Qt::AlignTop);
    headingRow->addSpacing(12);
    m_favourite = new SymbolButton(QStringLiteral("star"), 14, AppTheme::secondaryText, QSize(28, 28), card);
    headingRow->addWidget(m_favourite, 0, Qt::AlignTop);
    const AdhkarItem& item = *entry.item;
    // Reads the verses from the library again at each click, so a folded card still copies its
    // passages in full, joined in the order of the references.
    m_copy = new CopyButton(
        [this] {
            std::vector<Verse> verses;
            for (const VerseRange& range : m_entry.item->refs) {
                std::ranges::copy(m_library.quran().verses(range), std::back_inserter(verses));
            }
            copyVerses(verses, AdhkarCardText::copiedReference(m_entry.item->refs), m_library);
        },
        card, options.reduceMotion);
    headingRow->addWidget(m_copy, 0, Qt::AlignTop);
    layout->addLayout(headingRow);

    // The content widget must be known before `buildPassages` runs, as that fills it. The layout
    // holds the clipping widget around it, not the content itself.
    auto* unfolding = new Unfolding(card);
    m_unfolding = unfolding;
    m_passages = unfolding->content();
    layout->addWidget(m_unfolding);
    buildPassages();

    auto* footer = new QHBoxLayout;
    footer->setSpacing(12);
    auto* reference = new QWidget(card);
    auto* referenceLayout = verticalStack(reference, 4);
    referenceLayout->addWidget(new ThemedLabel(
        AdhkarCardText::referenceLine(item.refs), UiFont::font(12, QFont::Medium), AppTheme::secondaryText, reference));
    if (item.source) {
        referenceLayout->addWidget(new SourceLink(*item.source, reference), 0, Qt::AlignLeading);
    }
    footer->addWidget(reference, 1, Qt::AlignVCenter);
    // An item said once needs no counter.
    if (item.repeatCount >= 2) {
        footer->addWidget(new RepeatCounter(item, store, options.accent, options.reduceMotion, card), 0,
            Qt::AlignVCenter);
    }
    layout->addLayout(footer);

    // Derives the star, its tooltip and its accessible name from the store alone, so cards showing
    // the same item agree after a change made on one of them.
    const auto showFavourite = [this] {
        const bool favourite = m_store.favourites().contains(m_entry.item->id);
        m_favourite->setSymbol(favourite ? QStringLiteral("star.fill") : QStringLiteral("star"),
            favourite ? Ink::favourite : AppTheme::secondaryText);
        const QString text = favourite ? QCoreApplication::translate("AdhkarCards", "Remove from favourites") : QCoreApplication::translate("AdhkarCards", "Add to favourites");
        m_favourite->setToolTip(text);
        m_favourite->setAccessibleName(text);
    };
    showFavourite();
    connect(&store, &ContentStore::favouritesChanged, this, showFavourite);
    connect(m_favourite, &QAbstractButton::clicked, this, [this, reduceMotion = options.reduceMotion] {
        // The card keeps no flag of its own: the new star is drawn by `showFavourite` when the
        // store reports the change.
        m_store.toggleFavourite(m_entry.item->id);
        // The new star says enough where motion is kept down.
        if (!reduceMotion) {
            m_favourite->bounce();
        }
    });
}

Movement QuranAdhkarCard::expandMotion(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::along(Motion::entrance, 0.35);
}

MovingValue* QuranAdhkarCard::unfoldingHeight() const
{
    // The constructor stores an `Unfolding` in `m_unfolding`, which is what this cast relies on.
    return static_cast<Unfolding*>(m_unfolding)->shownHeight();
}

QAbstractButton* QuranAdhkarCard::favouriteButton() const
{
    return m_favourite;
}

QAbstractButton* QuranAdhkarCard::copyButton() const
{
    return m_copy;
}

void QuranAdhkarCard::setExpanded(bool expanded)
{
    // Asking for the present state again does nothing, which spares a rebuild and a movement.
    if (expanded != m_expanded) {
        m_expanded = expanded;
        // The rebuild has to come before `unfold`, which measures the new content to find where to
        // stop. A card that is not visible skips the movement and simply takes the height of its
        // content.
        buildPassages();
        auto* unfolding = static_cast<Unfolding*>(m_unfolding);
        if (unfolding->isVisible()) {
            unfolding->unfold(expandMotion(m_options.reduceMotion));
        }
    }
}

void QuranAdhkarCard::buildPassages()
{
    // Folding and unfolding builds the passages again; the card keeps only the flag.
    auto* layout = static_cast<QVBoxLayout*>(m_passages->layout());
    // The first call finds no layout and makes one; later calls empty it and use it again, since a
    // widget keeps the layout it was given.
    if (layout) {
        discardItems(layout);
    } else {
        layout = verticalStack(m_passages, 16);
    }
    const std::vector<VerseRange>& refs = m_entry.item->refs;
    // A single passage needs no label or dividing line, as the footer already names it.
    const bool labelled = refs.size() > 1;
    // Counted afresh on every build, over the passages of the card, and so follows the folded
    // state.
    m_shownVerses = 0;
    for (std::size_t index = 0; index < refs.size(); ++index) {
        const VerseRange& range = refs[index];
        // The whole passage is fetched even when folded, because its full length decides about the
        // button and appears in the button's text.
        const std::vector<Verse> all = m_library.quran().verses(range);
        const std::size_t shown = AdhkarCardText::shownVerses(all.size(), m_expanded);
        const std::vector<Verse> verses(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(shown));
        m_shownVerses += shown;
        auto* passage = new QWidget(m_passages);
        auto* passageLayout = verticalStack(passage, 10);
        if (labelled) {
            auto* label = new ThemedLabel(contentString(range.label()), UiFont::font(11, QFont::DemiBold), m_options.accent,
                passage);
            passageLayout->addWidget(label);
        }
        passageLayout->addWidget(new ArabicPassage(verses, 26, passage));
        auto* translation = new QWidget(passage);
        translation->setMaximumWidth(640);
        auto* translationLayout = verticalStack(translation, 10);
        translationLayout->addWidget(new TranslationText(verses, 14, translation));
        translationLayout->addWidget(new TranslatorNotes(verses, 12, translation));
        // The translation takes the width up to its maximum, from the leading edge; an aligned item
        // would take only its size hint, and a paragraph's hint says nothing of the width it needs.
        auto* translationRow = new QHBoxLayout;
        translationRow->setSpacing(0);
        translationRow->addWidget(translation, 1);
        translationRow->addStretch(0);
        passageLayout->addLayout(translationRow);
        // Goes by the full length rather than the number shown, so the button is still there as
        // "Show less" once the passage is expanded.
        if (AdhkarCardText::isLong(all.size())) {
            auto* more = new CapsuleButton(m_expanded ? QCoreApplication::translate("AdhkarCards", "Show less")
                                                      : QCoreApplication::translate("AdhkarCards", "Show all %1 verses").arg(static_cast<qlonglong>(all.size())),
                m_expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
                {.fill = AdaptiveColor::fixed(Rgba{0, 0}), .text = m_options.accent, .outline = std::nullopt, .fontSize = 12,
                    .symbolSize = 10, .padding = 0, .height = 22, .trailingIcon = true},
                passage);
            // The flag belongs to the card, so one button folds or unfolds every long passage on
            // it. The rebuild then replaces the button with one carrying the opposite label.
            connect(more, &QAbstractButton::clicked, this, [this] { setExpanded(!m_expanded); });
            passageLayout->addWidget(more, 0, Qt::AlignLeading);
        }
        // A rebuild on screen shows the passages at once rather than on the loop's next turn, as
        // a layout would: until then the layout leaves them out, and an unfolding would measure
        // them as nothing. Off screen they show with the card.
        const bool onScreen = m_passages->isVisible();
        layout->addWidget(passage);
        if (onScreen) {
            passage->show();
        }
        // Lines go between passages and not after the last: three passages get two.
        if (labelled && index + 1 < refs.size()) {
            auto* line = new Hairline(m_passages);
            layout->addWidget(line);
            if (onScreen) {
                line->show();
            }
        }
    }
}

QWidget* makeAdhkarCard(
    const AdhkarEntry& entry, const ContentLibrary& library, ContentStore& store, const AdhkarCardOptions& options)
{
    // Kept in a local because the tasbih card also needs the preset that comes with the kind.
    const AdhkarItem::Kind kind = entry.item->kind();
    switch (kind.value) {
    case AdhkarItem::Kind::Case::quran: return new QuranAdhkarCard(entry, library, store, options);
    case AdhkarItem::Kind::Case::tasbih: return tasbihCard(entry, options, kind.tasbihPreset);
    case AdhkarItem::Kind::Case::link: return linkCard(entry, options);
    }
    // Reached only by a value outside the three cases; leaving out `default` lets a compiler warn
    // when a new case is added and not handled above.
    return linkCard(entry, options);
}

} // namespace kestrivalon
