/*
 * Draws the resting notch's ears or level display and keeps them in step with the model. The
 * connected model signals all run refresh, which works out what should show now, compares it with
 * the members and starts an animation for what differs. Animation ticks only ask for a repaint;
 * paint then blends old and new pictures from the animations' current values. The members hold the
 * target state, and an animation that isn't running stands for its end, so refresh must take the
 * old picture or fade value before it overwrites a member. The layout helpers measure before
 * anything is painted, because both ears are placed from measured widths.
 */
#include "Notch/CollapsedView.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include "Design/Motion.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Model/AppModel.h"
#include "Notch/AccessibleSpot.h"
#include "Notch/EarCountdown.h"
#include "Notch/LevelHUDView.h"
#include "Notch/NotchTheme.h"
#include "Notch/TasbihBadge.h"

namespace kestrivalon {

namespace {

// The ears' padding beside the housing and in the pill, and the pill's spacing.
constexpr double earPadding = 6;
constexpr double pillPadding = 10;
constexpr double pillSpacing = 5;

// An animation counts only while it runs; otherwise the caller's idle value, the resting state for
// the present target, is used. A stopped level fade thus reads 1 when the display is shown and 0
// when it is not, whatever value the animation last held.
double value(const CurveAnimation* animation, double idle)
{
    return animation->state() == QAbstractAnimation::Running ? animation->currentValue().toDouble() : idle;
}

// The leading ear: the mark and the text beside it.
struct LeadingLayout {
    double markWidth = 0;
    double spacing = 0;
    TextLine text;

    double width() const { return markWidth + spacing + (text.isEmpty() ? 0 : text.width()); }
};

// The mark takes its width first and the text is fitted into the rest. With 60 available, a dot of
// 6 and a spacing of 5, the text gets 49.
LeadingLayout layoutLeading(const CollapsedEars& ears, double available)
{
    LeadingLayout layout;
    switch (ears.mark) {
    case CollapsedEars::Mark::none: break;
    case CollapsedEars::Mark::dot: layout.markWidth = ears.markSize; break;
    case CollapsedEars::Mark::symbol:
    case CollapsedEars::Mark::check: layout.markWidth = ears.markSize * SymbolImage::squareScale; break;
    }
    if (!ears.leadingText.isEmpty()) {
        // The gap exists only between a mark and a text. Counting it without a mark would push the
        // text off centre, since width() includes it.
        layout.spacing = layout.markWidth > 0 ? ears.markSpacing : 0;
        const double room = std::max(0.0, available - layout.markWidth - layout.spacing);
        layout.text = TextLine::fitted(ears.leadingText, CollapsedEars::font(ears.leadingTextSize), room,
            ears.leadingMinimumScale);
    }
    return layout;
}

// `left` is the row's left edge in both directions; only the order within the row flips. For left
// 10, mark 12, spacing 4 and text 30 the row is 46 wide: left to right, the mark is at 10 and the
// text at 26; right to left, the text is at 10 and the mark at 44.
void paintLeading(QPainter& painter, const CollapsedEars& ears, const LeadingLayout& layout, double left,
    double centreY, Qt::LayoutDirection direction)
{
    const bool rightToLeft = direction == Qt::RightToLeft;
    const double markX = rightToLeft ? left + layout.width() - layout.markWidth : left;
    const QRectF mark(markX, centreY - layout.markWidth / 2, layout.markWidth, layout.markWidth);
    switch (ears.mark) {
    case CollapsedEars::Mark::none: break;
    case CollapsedEars::Mark::dot:
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(ears.markColor));
        painter.drawEllipse(mark);
        break;
    case CollapsedEars::Mark::check:
        // The tick is black whatever lies behind the notch.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Theme::background));
        // The disc is one point smaller on each side than the symbol's square, so the black stays
        // inside the symbol's outline box.
        painter.drawEllipse(mark.adjusted(1, 1, -1, -1));
        SymbolImage::paint(painter, ears.symbol, ears.markColor, mark);
        break;
    case CollapsedEars::Mark::symbol: SymbolImage::paint(painter, ears.symbol, ears.markColor, mark); break;
    }
    if (!layout.text.isEmpty()) {
        const double textX = rightToLeft ? left : left + layout.markWidth + layout.spacing;
        painter.setPen(QColor(ears.leadingTextColor));
        // Turns the vertical centre into a baseline: with ascent 12 and descent 4 the baseline
        // lies 4 below the centre, and the text spans 8 above to 8 below it.
        layout.text.draw(painter, QPointF(textX, centreY + (layout.text.ascent() - layout.text.descent()) / 2));
    }
}

// The trailing ear's line for the width, or none for the tasbih badge.
std::optional<TextLine> trailingLine(const CollapsedEars& ears, double available)
{
    switch (ears.trailing) {
    case CollapsedEars::Trailing::tasbih: return std::nullopt;
    case CollapsedEars::Trailing::text:
        return TextLine::fitted(ears.trailingText, CollapsedEars::font(11, QFont::Medium), available, 0.75);
    case CollapsedEars::Trailing::countdown: return EarCountdown::line(ears.interval, ears.isUntil, available);
    case CollapsedEars::Trailing::timeLeft: {
        const QString withLeft = QCoreApplication::translate("CollapsedView", "%1 left",
            "Notch ear in the last minutes of an unmarked prayer, e.g. 9m left")
                                     .arg(ears.trailingText);
        const TextLine full(withLeft, CollapsedEars::font(13), true);
        // Its 4-point padding on each side must fit too.
        if (full.width() + 8 <= available) {
            return full;
        }
        // The fallback drops the word and uses a larger size; its minimum scale of 1 rules out
        // shrinking.
        return TextLine::fitted(ears.trailingText, CollapsedEars::font(14), available, 1, true);
    }
    }
    // The four kinds all return above, so this is reached only by a value outside the enum.
    return std::nullopt;
}

// No line means the tasbih badge, whose session is then dereferenced. Ears whose trailing kind is
// tasbih must therefore carry a session, here and in paintTrailing.
double trailingWidth(const CollapsedEars& ears, const std::optional<TextLine>& line, double available)
{
    if (line) {
        return line->width();
    }
    return TasbihBadge::width(*ears.tasbih, available);
}

// Takes the line already fitted by trailingLine, so what is painted is what was measured. The line
// is centred in the rectangle; in the pill the rectangle is normally as wide as the line, so
// centring leaves it in place.
void paintTrailing(QPainter& painter, const CollapsedEars& ears, const std::optional<TextLine>& line,
    const QRectF& rect, Qt::LayoutDirection direction, const BadgeRoll& roll)
{
    if (!line) {
        TasbihBadge::paint(painter, rect, *ears.tasbih, direction, roll);
        return;
    }
    painter.setPen(QColor(ears.trailingColor));
    line->draw(painter, QPointF(rect.center().x() - line->width() / 2,
                            rect.center().y() + (line->ascent() - line->descent()) / 2));
}

} // namespace

// Takes the first state straight from the model without starting an animation, which gives the
// first refresh something to compare with. The model is kept by reference and must outlive its use
// here; the animations are children of the view and are deleted with it.
CollapsedView::CollapsedView(AppModel& model, std::optional<double> notchWidth, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_notchWidth(notchWidth)
    , m_crossFade(new CurveAnimation(this))
    , m_hudFade(new CurveAnimation(this))
    , m_barLevel(new CurveAnimation(this))
    , m_trailingFade(new CurveAnimation(this))
    , m_badgeRoll(new CurveAnimation(this))
    , m_phraseFade(new CurveAnimation(this))
    , m_symbolSwap(new CurveAnimation(this))
{
    installNotchAccessibility();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    for (CurveAnimation* animation : {m_crossFade, m_hudFade, m_barLevel, m_trailingFade, m_badgeRoll, m_phraseFade,
             m_symbolSwap}) {
        connect(animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        // Once finished, an animation is read through its idle value, so one more repaint makes
        // sure that the end state is drawn.
        connect(animation, &QAbstractAnimation::finished, this, qOverload<>(&QWidget::update));
    }
    connect(m_crossFade, &QAbstractAnimation::finished, this, [this] { m_previousEars.reset(); });
    connect(m_phraseFade, &QAbstractAnimation::finished, this, [this] { m_previousPhrase.reset(); });
    connect(m_hudFade, &QAbstractAnimation::finished, this, [this] {
        // The same animation fades the display in and out. Its contents are kept during the
        // fade-out so that there is something to draw, and may go only if the display is still
        // meant to be hidden at the end.
        if (!m_hudShown) {
            m_hud.reset();
        }
    });
    for (const auto signal : {&AppModel::statusChanged, &AppModel::ramadanChanged, &AppModel::tasbihChanged,
             &AppModel::prayerLogChanged, &AppModel::presentedStateChanged, &AppModel::hudChanged,
             &AppModel::settingsChanged}) {
        connect(&model, signal, this, &CollapsedView::refresh);
    }
    const CollapsedEars::Input values = input();
    m_ears = CollapsedEars::choose(values);
    m_endingPrayer = values.endingUnmarkedPrayer;
    m_runningMarked = values.status && values.runningPrayed;
    m_hud = model.collapsedHUD();
    m_hudShown = m_hud.has_value();
    m_detailOpen = CollapsedEars::isDetailOpen(model.presentedState(), model.status(), model.prayerLog());
    updateAccessibility();
}

CollapsedView::~CollapsedView() = default;

// The ears depend on whether there is a width, because the pill shows names whatever the ear
// style, so they are chosen again. The explicit repaint covers a change such as 180 to 200, which
// can leave the ears equal but moves them.
void CollapsedView::setNotchWidth(std::optional<double> width)
{
    if (width != m_notchWidth) {
        m_notchWidth = width;
        refresh();
        update();
    }
}

// Running animations keep the movement they were started with; refresh reads the flag when it
// starts the next one. The badge's roll distance and the symbol swap read it at each paint.
void CollapsedView::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
}

// The status is optional, so it is tested before it is dereferenced; without one, the running
// prayer counts as not prayed.
CollapsedEars::Input CollapsedView::input() const
{
    const AppSettings& settings = m_model.settings();
    const auto& status = m_model.status();
    return {
        .tasbih = m_model.collapsedTasbih(),
        .hasLocation = settings.location.has_value(),
        .endingUnmarkedPrayer = m_model.endingUnmarkedPrayer(),
        .ramadan = m_model.ramadan(),
        .status = status,
        .runningPrayed = status && Theme::isRunningPrayed(*status, m_model.prayerLog()),
        .discreetNames = settings.discreetNames,
        .showsName = !m_notchWidth || settings.earStyle == EarStyle::standard,
    };
}

Movement CollapsedView::phraseChange(bool)
{
    return Movement::along(Motion::easeInOut, 0.2);
}

// Reduce motion is settled first. When both flags are set, the ending prayer wins and the fade
// lasts 0.25 s; 0.2 s needs a changed mark alone.
Movement CollapsedView::readoutChange(bool endingPrayerChanged, bool markChanged, bool reduceMotion)
{
    if (reduceMotion) {
        return Motion::reducedChange;
    }
    return Movement::along(Motion::easeOut, markChanged && !endingPrayerChanged ? 0.2 : 0.25);
}

// Handles ears, level display and trailing ear in turn, each by comparing with what is stored, so
// a signal that changes nothing visible starts nothing. While the view is hidden no animation is
// started and the new state is taken at once.
void CollapsedView::refresh()
{
    const CollapsedEars::Input values = input();
    // Both flags must be worked out before the two members below are overwritten, or they would
    // always be false.
    const bool endingPrayerChanged = values.endingUnmarkedPrayer != m_endingPrayer;
    const bool runningMarked = values.status && values.runningPrayed;
    const bool markChanged = runningMarked != m_runningMarked;
    m_endingPrayer = values.endingUnmarkedPrayer;
    m_runningMarked = runningMarked;
    CollapsedEars ears = CollapsedEars::choose(values);
    if (ears.tasbih && m_ears.tasbih && isVisible()) {
        const TasbihSession& before = *m_ears.tasbih;
        const TasbihSession& after = *ears.tasbih;
        // The total is compared too, so a change that leaves the current count equal still rolls,
        // with direction 1. Going from 32 to 33 also gives 1, and a reset from 33 to 0 gives -1.
        if (after.current() != before.current() || after.totalCount() != before.totalCount()) {
            // The badge moves as one row: the count rolls (up as it counts, down after a reset)
            // while the ring fills toward the new progress and the row takes its new width.
            m_badgeFrom = TasbihBadge::countText(before);
            m_badgeRingFrom = before.phraseProgress();
            m_badgeDirection = after.current() >= before.current() ? 1 : -1;
            m_badgeRoll->run(0, 1, TasbihBadge::rollMovement(m_reduceMotion));
        }
        if (after.phraseIndex() != before.phraseIndex()) {
            // The whole old ears are kept, though paint uses only their leading side; m_ears still
            // holds them because the new ones are moved in further down.
            m_previousPhrase = m_ears;
            m_phraseFade->run(0, 1, phraseChange(m_reduceMotion));
        }
    }
    // The newer interval is stored even though nothing is redrawn, so a later repaint or
    // comparison starts from it. The accessibility texts are equal in this case and need no
    // update.
    if (ears.drawsAlike(m_ears)) {
        m_ears = std::move(ears);
    } else {
        // A new kind of readout fades in over the old one; a countdown moving on just redraws.
        const bool sameReadout = ears.row == m_ears.row && ears.mark == m_ears.mark && ears.trailing == m_ears.trailing
            && ears.trailingColor == m_ears.trailingColor;
        if (!sameReadout && isVisible()) {
            // A change during a running fade starts again from 0, with the ears that were fading
            // in as the old picture. The copy has to come before the move below.
            m_previousEars = m_ears;
            m_crossFade->run(0, 1, readoutChange(endingPrayerChanged, markChanged, m_reduceMotion));
        }
        m_ears = std::move(ears);
        updateAccessibility();
        update();
    }

    const std::optional<LevelHUD> hud = m_model.collapsedHUD();
    if (hud.has_value() != m_hudShown) {
        // Starts from the present opacity, so a display dismissed when 0.6 faded in goes from 0.6
        // to 0 without a jump. It must be read before m_hudShown flips, since the idle value
        // describes the old state.
        const double from = value(m_hudFade, m_hudShown ? 1.0 : 0.0);
        m_hudShown = hud.has_value();
        if (isVisible()) {
            m_hudFade->run(from, m_hudShown ? 1.0 : 0.0, Motion::easeOut, 0.18);
        } else {
            m_hudFade->stop();
            if (!m_hudShown) {
                // Stopping an animation before its end emits no finished signal, so the handler
                // that clears the contents can't be relied on here.
                m_hud.reset();
            }
        }
        if (m_hudShown) {
            // The bar starts where the level is; it moves only between levels.
            m_barLevel->stop();
            m_hud = hud;
        }
        updateAccessibility();
        update();
    } else if (hud && hud != m_hud) {
        // A bar still moving goes on from where it is, so quick successive changes of level run
        // together instead of jumping back to the last target.
        const double from = value(m_barLevel, LevelHUDView::shownLevel(*m_hud));
        const double to = LevelHUDView::shownLevel(*hud);
        const QString symbolBefore = LevelHUDView::symbolName(*m_hud);
        if (symbolBefore != LevelHUDView::symbolName(*hud) && isVisible()) {
            m_symbolFrom = symbolBefore;
            m_symbolSwap->run(0, 1, LevelHUDView::symbolReplace(m_reduceMotion));
        }
        m_hud = hud;
        if (from != to && isVisible()) {
            if (m_reduceMotion) {
                m_barLevel->run(from, to, Motion::easeOut, 0.15);
            } else {
                m_barLevel->run(from, to, Spring{0.25, 1.0, 0});
            }
        } else {
            // With the animation stopped, paint takes the bar's level from m_hud, which already
            // holds the new one.
            m_barLevel->stop();
        }
        updateAccessibility();
        update();
    }

    const bool detailOpen
        = CollapsedEars::isDetailOpen(m_model.presentedState(), m_model.status(), m_model.prayerLog());
    if (detailOpen != m_detailOpen) {
        // The scale is inverted: an open detail panel means opacity 0. As with the level display,
        // the present value is read before the flag changes so that a reversal continues smoothly.
        const double from = value(m_trailingFade, m_detailOpen ? 0.0 : 1.0);
        m_detailOpen = detailOpen;
        if (isVisible()) {
            m_trailingFade->run(from, detailOpen ? 0.0 : 1.0, Motion::easeOut, 0.15);
        } else {
            m_trailingFade->stop();
        }
        update();
    }
}

// Goes by m_hudShown as well as m_hud, so the ears are announced as soon as the level display
// starts to fade out, while its contents are still kept for drawing.
void CollapsedView::updateAccessibility()
{
    if (m_hudShown && m_hud) {
        setAccessibleName(LevelHUDView::accessibilityLabel(*m_hud));
        m_accessibleValue = LevelHUDView::accessibilityValue(*m_hud);
    } else {
        setAccessibleName(m_ears.accessibilityLabel);
        m_accessibleValue = m_ears.accessibilityValue;
    }
}

// The layers share out the opacity. With the level display at 0.2 and the ears' fade at 0.5, the
// old ears and the new ones are each painted at 0.4 and the display at 0.2. All of it is
// multiplied by the opacity the painter came with.
void CollapsedView::paint(QPainter& painter, const QRectF& bounds) const
{
    const Qt::LayoutDirection direction = layoutDirection();
    const double hud = m_hud ? value(m_hudFade, m_hudShown ? 1.0 : 0.0) : 0.0;
    const double trailing = value(m_trailingFade, m_detailOpen ? 0.0 : 1.0);
    const double opacity = painter.opacity();
    if (hud < 1) {
        const double fade = m_previousEars ? value(m_crossFade, 1.0) : 1.0;
        if (m_previousEars && fade < 1) {
            painter.setOpacity(opacity * (1 - hud) * (1 - fade));
            paintEars(painter, bounds, *m_previousEars, m_notchWidth, direction, trailing);
        }
        const double phrase = m_previousPhrase ? value(m_phraseFade, 1.0) : 1.0;
        if (m_previousPhrase && phrase < 1) {
            // Only the phrase cross-fades; the badge beside it is the new one's.
            painter.setOpacity(opacity * (1 - hud) * fade * (1 - phrase));
            // Trailing opacity 0 leaves out the old badge. The new ears below get the phrase's
            // progress as their leading opacity, so the two phrases swap while the badge stays at
            // full strength.
            paintEars(painter, bounds, *m_previousPhrase, m_notchWidth, direction, 0);
        }
        painter.setOpacity(opacity * (1 - hud) * fade);
        const BadgeRoll roll{.from = m_badgeFrom,
            .progress = value(m_badgeRoll, 1.0),
            .distance = TasbihBadge::rollDistance(m_reduceMotion),
            .direction = m_badgeDirection,
            .ringFrom = m_badgeRingFrom};
        paintEars(painter, bounds, m_ears, m_notchWidth, direction, trailing, roll, phrase);
    }
    if (hud > 0 && m_hud) {
        painter.setOpacity(opacity * hud);
        const double bar = value(m_barLevel, LevelHUDView::shownLevel(*m_hud));
        const LevelSymbolSwap swap{
            .from = m_symbolFrom, .progress = value(m_symbolSwap, 1.0), .reduceMotion = m_reduceMotion};
        LevelHUDView::paint(painter, bounds, *m_hud, m_notchWidth, bar, direction, swap);
    }
    // The painter may belong to a parent that goes on drawing, so its opacity is put back.
    painter.setOpacity(opacity);
}

// Everything is computed from the arguments, and painter state is saved and restored around it.
// The two opacities are multiplied onto the painter's own, which keeps the fades set by paint.
void CollapsedView::paintEars(QPainter& painter, const QRectF& bounds, const CollapsedEars& ears,
    std::optional<double> notchWidth, Qt::LayoutDirection direction, double trailingOpacity,
    const BadgeRoll& roll, double leadingOpacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double centreY = bounds.center().y();
    const bool rightToLeft = direction == Qt::RightToLeft;
    if (notchWidth) {
        // Half of what the bounds leave beside the housing goes to each ear. For bounds 300 wide
        // and a housing of 180, an ear is 60 and its content 48, at 6 on the left and at 246 on
        // the right.
        const double ear = std::max(0.0, (bounds.width() - *notchWidth) / 2);
        const double earContent = std::max(0.0, ear - 2 * earPadding);
        const QRectF left(bounds.left() + earPadding, bounds.top(), earContent, bounds.height());
        const QRectF right(bounds.right() - ear + earPadding, bounds.top(), left.width(), bounds.height());
        const QRectF& leadingRect = rightToLeft ? right : left;
        const QRectF& trailingRect = rightToLeft ? left : right;
        const LeadingLayout leading = layoutLeading(ears, leadingRect.width());
        if (leadingOpacity > 0) {
            const double opacity = painter.opacity();
            painter.setOpacity(opacity * leadingOpacity);
            paintLeading(painter, ears, leading, leadingRect.center().x() - leading.width() / 2, centreY, direction);
            painter.setOpacity(opacity);
        }
        if (trailingOpacity > 0) {
            const double opacity = painter.opacity();
            painter.setOpacity(opacity * trailingOpacity);
            paintTrailing(painter, ears, trailingLine(ears, trailingRect.width()), trailingRect, direction, roll);
            painter.setOpacity(opacity);
        }
    } else {
        // The pill: leading ear, the dot, trailing ear, centred as one row.
        const double inner = std::max(0.0, bounds.width() - 2 * pillPadding);
        const LeadingLayout leading = layoutLeading(ears, inner);
        const TextLine separator(QStringLiteral("·"), CollapsedEars::font(12));
        // Includes the gap after the dot; the gap before it is the one counted separately in the
        // room and the total.
        const double separatorWidth = ears.showsSeparator ? separator.width() + pillSpacing : 0;
        const double room = std::max(0.0, inner - leading.width() - pillSpacing - separatorWidth);
        const std::optional<TextLine> line = trailingLine(ears, room);
        // Fitted text may stay wider than the room because of its minimum scale; the cap keeps
        // such a line from widening the row.
        const double trailing = std::min(room, trailingWidth(ears, line, room));
        const double total = leading.width() + pillSpacing + separatorWidth + trailing;
        double x = bounds.center().x() - total / 2;
        // Walks the row in reading order and mirrors each piece about the centre for right to
        // left. In a pill 200 wide with x at 43, a piece of 60 lands at 43, or at 97 when
        // mirrored. Gaps must be placed as well, since each call moves x on.
        const auto place = [&](double width) {
            const double at = rightToLeft ? bounds.left() + bounds.right() - x - width : x;
            x += width;
            return at;
        };
        // Placed even when it won't be painted, so a fading or hidden ear keeps its space and the
        // rest of the row stands still.
        const double leadingAt = place(leading.width());
        if (leadingOpacity > 0) {
            const double opacity = painter.opacity();
            painter.setOpacity(opacity * leadingOpacity);
            paintLeading(painter, ears, leading, leadingAt, centreY, direction);
            painter.setOpacity(opacity);
        }
        place(pillSpacing);
        if (ears.showsSeparator) {
            const double at = place(separator.width());
            painter.setPen(QColor(Theme::tertiaryText));
            separator.draw(painter, QPointF(at, centreY + (separator.ascent() - separator.descent()) / 2));
            place(pillSpacing);
        }
        const double at = place(trailing);
        if (trailingOpacity > 0) {
            const double opacity = painter.opacity();
            painter.setOpacity(opacity * trailingOpacity);
            paintTrailing(painter, ears, line, QRectF(at, bounds.top(), trailing, bounds.height()), direction, roll);
            painter.setOpacity(opacity);
        }
    }
    painter.restore();
}

QSize CollapsedView::sizeHint() const
{
    if (m_notchWidth) {
        return {static_cast<int>(*m_notchWidth + 2 * NotchGeometry::standardEarWidth), 33};
    }
    return {static_cast<int>(Theme::pillSize.width), static_cast<int>(Theme::pillSize.height)};
}

void CollapsedView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()));
}

void CollapsedView::changeEvent(QEvent* event)
{
    // The direction is read only while painting, so a repaint is enough to mirror the ears.
    if (event->type() == QEvent::LayoutDirectionChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace kestrivalon
