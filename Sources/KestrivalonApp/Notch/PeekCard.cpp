/*
 * Shows the running or the next prayer with its countdown, a progress bar, a trailing slot and a
 * calendar warning. Model signals lead to a refresh, which derives the time span from the current
 * status, picks the slot, starts the movements and places the child widgets. Painting derives the
 * span again but relies on the slot, the button's width and the moving values the refresh left
 * behind. A refresh therefore has to follow any change of the model data shown here.
 */
#include "Notch/PeekCard.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "Design/Motion.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Design/WidgetFade.h"
#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"
#include "Notch/AccessibleSpot.h"
#include "Notch/NotchShape.h"
#include "Notch/NotchButton.h"
#include "Notch/NotchTheme.h"

namespace kestrivalon {

namespace {

constexpr double peekSideInset = 20;
constexpr double peekTopInset = 10;
constexpr double peekRowSpacing = 14;
constexpr double barHeight = 16;
constexpr double trackHeight = 4;
constexpr double knobSide = 10;
// The ring adds 3 points on each side of the knob, 16 across in all, which is just barHeight.
constexpr double knobRing = 3;
constexpr double labelSpacing = 8;
constexpr double badgeSpacing = 6;
constexpr double badgeSide = 13 * SymbolImage::squareScale;

} // namespace

Span::Span(const PrayerStatus& status, const std::function<bool(const PrayerEvent&)>& isPrayed)
    : now(status.now)
{
    // A running prayer is shown until it is marked. With a prayer from 15:30 to 18:00 and the time
    // at 17:00, the card counts down one hour and the bar stands at 90 / 150 = 0.6.
    if (status.current && status.currentEndsAt && !isPrayed(*status.current)) {
        prayer = status.current->prayer;
        startPrayer = prayer;
        // Fajr's time ends at sunrise, so the end label must not name the next prayer.
        endPrayer = prayer == PrayerName::fajr ? PrayerName::sunrise : status.next.prayer;
        start = status.current->date;
        end = *status.currentEndsAt;
        isRunning = true;
        event = status.current;
        return;
    }
    prayer = status.next.prayer;
    endPrayer = status.next.prayer;
    // With no current prayer the bar starts at today's sunrise.
    startPrayer = status.current ? status.current->prayer : PrayerName::sunrise;
    start = status.current ? status.current->date : status.today.sunrise;
    end = status.next.date;
    isRunning = false;
    // A current prayer with an end gets this far only if it is marked, so it is kept as the event
    // whose mark the button can undo. One without an end leaves the event empty, and the button
    // away.
    if (status.currentEndsAt) {
        event = status.current;
    }
}

QString Span::countdown() const
{
    // `now` is the status's own moment, so the text moves on only with a new status, not with the
    // clock.
    const QString left = Countdown::string(end - now, CountdownStyle::compact);
    if (!isRunning) {
        return left;
    }
    return QCoreApplication::translate(
        "PeekCard", "%1 left", "Peek card: time left in the running prayer, e.g. 1h 5m left")
        .arg(left);
}

double Span::progress() const
{
    const double length = end - start;
    // Written as a negation so that a length that is not a number also ends here, along with zero
    // and negative ones.
    if (!(length > 0)) {
        return 0;
    }
    const double value = (now - start) / length;
    // A time outside the span is held at an end of the bar, and a result that is not finite counts
    // as 0.
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

QString Span::accessibilityText(const QString& endDayAndTime, bool discreetNames) const
{
    // Only the upcoming prayer's sentence uses the end's day and time; a running one speaks of the
    // time left alone.
    const QString left = Countdown::string(end - now, CountdownStyle::spoken, CountdownPlace::afterIn);
    if (isRunning) {
        return QCoreApplication::translate("PeekCard", "%1 time ends in %2")
            .arg(displayName(prayer, discreetNames), left);
    }
    return QCoreApplication::translate("PeekCard", "Next prayer: %1 in %2, %3")
        .arg(displayName(prayer, discreetNames), left, endDayAndTime);
}

std::vector<BigCountdown::Run> BigCountdown::runs(const QString& countdown)
{
    // Splits the text where digits meet anything else, so the two kinds can have different sizes.
    // "1h 5m left" becomes "1", "h ", "5" and "m left"; spaces stay with the letters, and an empty
    // text gives no runs.
    std::vector<Run> result;
    Run run;
    const auto flush = [&] {
        if (!run.text.isEmpty()) {
            result.push_back(run);
        }
        run.text.clear();
    };
    // By code point, so digits outside the basic plane count too.
    for (const char32_t codePoint : countdown.toUcs4()) {
        const bool numeric = QChar::isNumber(codePoint);
        if (!run.text.isEmpty() && numeric != run.isNumeric) {
            flush();
        }
        run.isNumeric = numeric;
        run.text += QString::fromUcs4(&codePoint, 1);
    }
    // The last run has no change of kind after it to push it out.
    flush();
    return result;
}

QString PrayerText::calendarWarning(
    const PrayerOverlap& overlap, const std::function<QString(Date)>& timeText, bool showsTitles, bool discreetNames)
{
    const QString span = timeText(overlap.busy.start) + QStringLiteral("–") + timeText(overlap.busy.end);
    const QString name = displayName(overlap.prayer.prayer, discreetNames);
    const QString time = timeText(overlap.prayer.date);
    // The title is shown only if the setting allows it and there is one; otherwise the event is
    // just called busy.
    if (showsTitles && overlap.busy.title && !overlap.busy.title->empty()) {
        // The texts go into one arg() call, which replaces the places in a single pass. Chained
        // calls would also replace a "%2" that happens to stand in the event's title.
        return QCoreApplication::translate(
            "PrayerText", "“%1” %2 overlaps %3 (%4)", "Calendar event title, its time span, the prayer and its time")
            .arg(QString::fromStdString(*overlap.busy.title), span, name, time);
    }
    return QCoreApplication::translate(
        "PrayerText", "A busy event %1 overlaps %2 (%3)", "Time span of a calendar event, the prayer and its time")
        .arg(span, name, time);
}

PeekCard::Slot PeekCard::trailingSlot(const std::optional<PrayerEvent>& event, bool eventIsPrayed, bool hasRamadan)
{
    // An unmarked prayer comes first, then the Ramadan times. The button of a marked prayer, which
    // only offers to undo, takes the slot when there are no Ramadan times.
    if (event && !eventIsPrayed) {
        return Slot::prayedButton;
    }
    if (hasRamadan) {
        return Slot::ramadan;
    }
    return event ? Slot::prayedButton : Slot::none;
}

namespace PeekMotion {

Movement countdown(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::by(Spring{0.3, 0.85, 0});
}

double rollDistance(bool reduceMotion)
{
    // With no distance to travel, the old and the new text stay in place and only their opacity
    // changes.
    return reduceMotion ? 0.0 : 18.0;
}

Movement bar(bool)
{
    // The bar moves the same way under reduced motion; the flag is not consulted, and neither is
    // it for the button below.
    return Movement::along(Motion::easeInOut, 0.4);
}

Movement button(bool)
{
    return Movement::along(Motion::easeOut, 0.2);
}

} // namespace PeekMotion

PeekCard::PeekCard(AppModel& model, QWidget* parent)
    : NotchCard(model, parent)
    , m_prayed(new NotchButton(QString(), false, std::nullopt, this))
    , m_badge(new AccessibleSpot(QAccessible::StaticText, this))
    , m_roll(new MovingValue(1, [this] { update(); }, this))
    , m_bar(new MovingValue(0, [this] { update(); }, this))
    , m_buttonChange(new MovingValue(1, [this] { WidgetFade::setOpacity(m_prayed, m_buttonChange->value()); }, this))
{
    m_prayed->setSymbol(QStringLiteral("checkmark"));
    connect(m_prayed, &QAbstractButton::clicked, this, &PeekCard::prayedClicked);
    for (const auto signal : {&AppModel::statusChanged, &AppModel::prayerLogChanged, &AppModel::calendarOverlapChanged,
             &AppModel::ramadanChanged, &AppModel::settingsChanged}) {
        connect(&model, signal, this, &PeekCard::refresh);
    }
    // Comes last, since it uses the button, the badge and the moving values. The card is not
    // visible yet, so it takes its values without moving.
    refresh();
}

bool PeekCard::isPrayed(const PrayerEvent& event) const
{
    return model().prayerLog().isPrayed(event);
}

QString PeekCard::name(PrayerName prayer) const
{
    return displayName(prayer, model().settings().discreetNames);
}

std::optional<Span> PeekCard::span() const
{
    if (!model().status()) {
        return std::nullopt;
    }
    return Span(*model().status(), [this](const PrayerEvent& event) { return isPrayed(event); });
}

QSize PeekCard::sizeHint() const
{
    return {360, 158};
}

void PeekCard::refresh()
{
    const std::optional<Span> span = this->span();
    // Changes move only on screen; a card being built takes its state at once.
    const bool animate = isVisible();
    const QString countdown = span ? span->countdown() : QString();
    // Other signals arrive with the same text, and leaving the roll alone then keeps one under way
    // from starting over.
    if (countdown != m_countdown) {
        m_previousCountdown = m_countdown;
        m_countdown = countdown;
        // A first text, or one set while hidden, goes straight to the settled value 1, so the move
        // below has no way to go. Otherwise the roll starts from 0 with the old text kept for the
        // way out.
        m_roll->jumpTo(animate && !m_previousCountdown.isEmpty() ? 0 : 1);
        m_roll->moveTo(1, PeekMotion::countdown(reduceMotion()));
    }
    const double progress = span ? span->progress() : 0;
    if (animate) {
        m_bar->moveTo(progress, PeekMotion::bar(reduceMotion()));
    } else {
        m_bar->jumpTo(progress);
    }
    // Saved before both are overwritten, for the comparison that decides on the fade below.
    const bool wasMarked = m_eventMarked;
    const Slot previousSlot = m_slot;
    m_slot = Slot::none;
    m_eventMarked = false;
    if (span) {
        m_eventMarked = span->event && isPrayed(*span->event);
        m_slot = trailingSlot(span->event, m_eventMarked, model().ramadan().has_value());
        setAccessibleName(span->accessibilityText(model().dayAndTimeText(span->end), model().settings().discreetNames));
    } else {
        setAccessibleName(QString());
    }
    if (m_slot == Slot::prayedButton) {
        // This slot is chosen only with an event at hand, so neither the span nor its event can be
        // empty here.
        const PrayerName prayer = span->event->prayer;
        // Unmarked, the button offers "Prayed"; marked, it carries the prayer's name in the accent
        // colour and a click takes the mark back.
        m_prayed->setText(m_eventMarked ? name(prayer) : QCoreApplication::translate("PeekCard", "Prayed"));
        m_prayed->setLabelColor(m_eventMarked ? std::optional<QColor>(Theme::accent) : std::nullopt);
        m_prayed->setToolTip(m_eventMarked
                ? QCoreApplication::translate("PeekCard", "Undo")
                : QCoreApplication::translate("PeekCard", "Mark %1 as prayed").arg(name(prayer)));
    }
    m_prayed->setVisible(m_slot == Slot::prayedButton);
    const std::optional<PrayerOverlap>& overlap = model().calendarOverlap();
    // Without a span no title is painted for the badge to stand beside, so the warning stays empty
    // and the badge hidden.
    const QString warning = span && overlap
        ? PrayerText::calendarWarning(
              *overlap, [this](Date date) { return model().timeText(date); }, model().settings().calendarShowsTitles,
              model().settings().discreetNames)
        : QString();
    m_badge->setVisible(!warning.isEmpty());
    m_badge->setAccessibleName(warning);
    m_badge->setToolTip(warning);
    // The fade is only for a button that was there before and changed its meaning; one that has
    // just appeared shows its label at once.
    if (animate && m_slot == Slot::prayedButton && previousSlot == Slot::prayedButton && wasMarked != m_eventMarked) {
        // The new label fades in.
        m_buttonChange->jumpTo(0);
        m_buttonChange->moveTo(1, PeekMotion::button(reduceMotion()));
    }
    // Has to follow the new label and slot, as the button's size hint and the room for the title
    // depend on them.
    layoutChildren();
    update();
}

void PeekCard::prayedClicked()
{
    // The span is a local copy, so the event referred to below stays valid while setMark() changes
    // the log.
    const std::optional<Span> span = this->span();
    if (!span || !span->event) {
        return;
    }
    const PrayerEvent& event = *span->event;
    // The platform has no haptic device to answer the mark with.
    model().setMark(isPrayed(event) ? std::nullopt : std::optional(PrayerAnswer::prayed), event.prayer, event.day);
}

void PeekCard::resizeEvent(QResizeEvent* event)
{
    NotchCard::resizeEvent(event);
    layoutChildren();
}

namespace {

// The baseline of the big countdown: under the title line, its digits' height down.
double countdownBaseline()
{
    // Any letter will do, as only the line's height is used. The digits are measured at full size,
    // so a countdown shrunk to fit keeps the same baseline.
    const TextLine title(QStringLiteral("A"), UiFont::font(15, QFont::DemiBold));
    return peekTopInset + title.height()
        + QFontMetricsF(UiFont::font(BigCountdown::numericSize, QFont::DemiBold)).capHeight();
}

} // namespace

void PeekCard::layoutChildren()
{
    // The button is placed first, because slotTexts() below reads its width to find the room left
    // for the title.
    const QSize size = m_prayed->sizeHint();
    const TextLine label(QStringLiteral("A"), UiFont::font(NotchButton::fontSize, QFont::DemiBold));
    // The button's label sits on the countdown's baseline.
    const double top = countdownBaseline() - NotchButton::verticalPadding - label.ascent();
    m_prayed->setGeometry(
        placed(QRectF(width() - peekSideInset - size.width(), top, size.width(), size.height())).toRect());
    if (const std::optional<Span> span = this->span()) {
        // The title is measured with room kept for the badge, just as paintEvent() does while the
        // badge shows, so the widget with the tooltip lies over the painted symbol.
        const double titleWidth = TextLine::fitted(titleText(*span), UiFont::font(15, QFont::DemiBold),
            std::max(0.0, titleRoom(slotTexts().width) - badgeSide - badgeSpacing), 1)
                                      .width();
        // Rounded outwards, so the spot covers the whole symbol.
        m_badge->setGeometry(placed(badgeRect(titleWidth)).toAlignedRect());
    }
}

PeekCard::SlotTexts PeekCard::slotTexts() const
{
    const AppModel& model = this->model();
    const double inner = std::max(0.0, width() - 2 * peekSideInset);
    SlotTexts texts;
    if (m_slot == Slot::prayedButton) {
        texts.width = m_prayed->width();
    } else if (m_slot == Slot::ramadan) {
        // The slot is Ramadan only if refresh() found a value, and this reads the model again; the
        // refresh on ramadanChanged keeps the two in step.
        const RamadanCountdown& ramadan = *model.ramadan();
        texts.label = ramadan.target == RamadanCountdown::Target::suhoorEnds
            ? QCoreApplication::translate("PeekCard", "Suhoor")
            : QCoreApplication::translate("PeekCard", "Iftar");
        texts.value = model.timeText(ramadan.date);
        texts.width = std::max(TextLine(texts.label, UiFont::font(13, QFont::Medium)).width(),
            TextLine(texts.value, UiFont::font(17, QFont::DemiBold), true).width());
        // At most a third of the inner width: on a card 360 wide, 320 / 3 or about 107 points.
        // Longer texts are fitted to that when painted.
        texts.width = std::min(texts.width, inner / 3);
    }
    return texts;
}

QString PeekCard::titleText(const Span& span) const
{
    return span.isRunning ? name(span.prayer) : QCoreApplication::translate("PeekCard", "Next: %1").arg(name(span.prayer));
}

double PeekCard::titleRoom(double slotWidth) const
{
    const double inner = std::max(0.0, width() - 2 * peekSideInset);
    // The gap of 12 applies only beside a filled slot. On a card 360 wide, a slot of 100 leaves
    // 320 - 100 - 12 = 208.
    return std::max(0.0, inner - slotWidth - (slotWidth > 0 ? 12 : 0));
}

QRectF PeekCard::badgeRect(double titleWidth) const
{
    const TextLine title(QStringLiteral("A"), UiFont::font(15, QFont::DemiBold));
    return {peekSideInset + titleWidth + badgeSpacing, peekTopInset + (title.height() - badgeSide) / 2, badgeSide, badgeSide};
}

void PeekCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    const double inner = std::max(0.0, width() - 2 * peekSideInset);
    const std::optional<Span> span = this->span();
    // Without a status there is nothing to count, so the message takes the place of the whole
    // card.
    if (!span) {
        painter.setPen(QColor(Theme::secondaryText));
        painter.setFont(UiFont::font(13));
        painter.drawText(QRectF(peekSideInset, peekTopInset, inner, height() - peekTopInset),
            Qt::TextWordWrap | Qt::AlignTop | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft),
            QCoreApplication::translate("PeekCard",
                "Prayer times can't be calculated for this place today. Try another high-latitude rule in Settings."));
        return;
    }

    // The trailing slot's width, kept free of the title block.
    const SlotTexts slot = slotTexts();
    const double titleRoom = this->titleRoom(slot.width);

    // Title and warning badge.
    const bool warns = m_badge->isVisibleTo(this);
    const TextLine& title = m_title.fitted(titleText(*span), UiFont::font(15, QFont::DemiBold),
        std::max(0.0, titleRoom - (warns ? badgeSide + badgeSpacing : 0)), 1);
    painter.setPen(QColor(Theme::primaryText));
    title.draw(painter, placed(QRectF(peekSideInset, peekTopInset, title.width(), title.height())), Qt::AlignLeft);
    if (warns) {
        SymbolImage::paint(painter, QStringLiteral("calendar.badge.exclamationmark"),
            Ink::attention.color(Theme::appearance), placed(badgeRect(title.width())));
    }

    // The big countdown: digits large, the rest small, shrunk to fit down to 0.6. A new one rolls
    // in from above as the old one leaves downwards (it counts down), or they only cross-fade.
    const double baseline = countdownBaseline();
    const double roll = m_roll->value();
    const double distance = PeekMotion::rollDistance(reduceMotion());
    const RollFrame frame = RollFrame::at(roll, distance, -1);
    // The old text is drawn only until the roll arrives, and not at all if there was none.
    if (roll < 1 && !m_previousCountdown.isEmpty()) {
        painter.save();
        painter.setOpacity(frame.outgoingOpacity);
        paintCountdown(painter, m_previousCountdown, baseline + frame.outgoingY, titleRoom);
        painter.restore();
    }
    // The opacity is confined to the countdown; the rest of the card is painted at full strength.
    painter.save();
    painter.setOpacity(frame.incomingOpacity);
    paintCountdown(painter, span->countdown(), baseline + frame.incomingY, titleRoom);
    painter.restore();
    paintRest(painter, *span, baseline, inner, slot.width, slot.label, slot.value);
}

const PeekCard::LaidCountdown& PeekCard::laidOut(const QString& countdown, double room)
{
    // The layout is reused while text and room are the same, which spares measuring on each frame
    // of a roll, where the old and the new text are both drawn.
    for (const LaidCountdown& laid : m_laidCountdowns) {
        if (laid.text == countdown && laid.room == room) {
            return laid;
        }
    }
    // Slots are overwritten in turn, so a returned reference holds only until its slot comes round
    // again.
    LaidCountdown& laid = m_laidCountdowns.at(m_nextLaid);
    m_nextLaid = (m_nextLaid + 1) % m_laidCountdowns.size();
    const std::vector<BigCountdown::Run> runs = BigCountdown::runs(countdown);
    const auto lineFor = [](const BigCountdown::Run& run, double scale) {
        return run.isNumeric
            ? TextLine(run.text, UiFont::font(BigCountdown::numericSize * scale, QFont::DemiBold), true)
            : TextLine(run.text, UiFont::font(BigCountdown::otherSize * scale, QFont::DemiBold));
    };
    double natural = 0;
    for (const auto& run : runs) {
        natural += lineFor(run, 1).width();
    }
    // Measured at full size first. In a room of 208, a natural width of 260 gives a scale of 0.8,
    // while 400 would give 0.52 and is held at 0.6; what still sticks out is clipped by
    // paintCountdown().
    const double scale = natural > room && natural > 0 ? std::max(0.6, room / natural) : 1.0;
    laid.text = countdown;
    laid.room = room;
    laid.lines.clear();
    laid.numeric.clear();
    laid.width = 0;
    for (const auto& run : runs) {
        laid.lines.push_back(lineFor(run, scale));
        laid.numeric.push_back(run.isNumeric);
        laid.width += laid.lines.back().width();
    }
    return laid;
}

void PeekCard::paintCountdown(QPainter& painter, const QString& countdown, double baseline, double titleRoom)
{
    const LaidCountdown& laid = laidOut(countdown, titleRoom);
    // The runs read in the layout's direction: in a right-to-left card they run from the right.
    const QRectF countdownBox = placed(QRectF(peekSideInset, 0, laid.width, 0));
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    double x = rightToLeft ? countdownBox.right() : countdownBox.left();
    painter.save();
    // Clipped to the title's room over the card's full height, so a long text cannot run into the
    // slot while the roll can still move up and down.
    painter.setClipRect(placed(QRectF(peekSideInset, 0, titleRoom, height())));
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        painter.setPen(QColor(laid.numeric[i] ? Theme::primaryText : Theme::secondaryText));
        const double w = laid.lines[i].width();
        // The draw position is a run's left edge, so from right to left its width is taken off
        // before drawing.
        laid.lines[i].draw(painter, QPointF(rightToLeft ? x - w : x, baseline));
        x += rightToLeft ? -w : w;
    }
    painter.restore();
}

void PeekCard::paintRest(QPainter& painter, const Span& span, double baseline, double inner, double slotWidth,
    const QString& ramadanLabel, const QString& ramadanValue)
{
    const AppModel& model = this->model();
    const bool discreet = model.settings().discreetNames;
    // The Ramadan side, on the same baseline.
    if (m_slot == Slot::ramadan) {
        const TextLine value = TextLine::fitted(ramadanValue, UiFont::font(17, QFont::DemiBold), slotWidth, 0.75, true);
        const TextLine label = TextLine::fitted(ramadanLabel, UiFont::font(13, QFont::Medium), slotWidth, 0.75);
        const double right = width() - peekSideInset;
        painter.setPen(QColor(Theme::primaryText));
        value.draw(painter, QPointF(placed(QRectF(right - value.width(), 0, value.width(), 0)).left(), baseline));
        painter.setPen(QColor(Theme::secondaryText));
        // The label stands above the value: up by the value's ascent, a gap of 2 and the label's
        // own descent.
        label.draw(painter,
            QPointF(placed(QRectF(right - label.width(), 0, label.width(), 0)).left(),
                baseline - value.ascent() - 2 - label.descent()));
    }

    // The span bar: track, the run part and the knob on a black ring that cuts the track.
    const double barTop
        = baseline + m_unit.line(QStringLiteral("m"), UiFont::font(BigCountdown::otherSize)).descent() + peekRowSpacing;
    // Held within the bar, whatever the moving value passes through, so the knob cannot leave the
    // track.
    const double progress = std::clamp(m_bar->value(), 0.0, 1.0);
    // The knob travels the inner width less its own size, so it stays inside at both ends. With
    // 320 points and progress 0.5 it starts at 155 and its middle is at 160, where the filled part
    // ends.
    const double knobX = (inner - knobSide) * progress;
    const double trackTop = barTop + (barHeight - trackHeight) / 2;
    NotchShape::fillCapsule(painter, placed(QRectF(peekSideInset, trackTop, inner, trackHeight)), Theme::stepLine);
    NotchShape::fillCapsule(
        painter, placed(QRectF(peekSideInset, trackTop, knobX + knobSide / 2, trackHeight)), Ink::OnBlack::progress);
    const QRectF knob = placed(QRectF(peekSideInset + knobX, barTop + (barHeight - knobSide) / 2, knobSide, knobSide));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Theme::background));
    // The order counts: the black ring covers the track and the filled part around the knob, and
    // the knob then goes on top.
    painter.drawEllipse(knob.adjusted(-knobRing, -knobRing, knobRing, knobRing));
    painter.setBrush(QColor(Theme::sky(model.status()).color));
    painter.drawEllipse(knob);

    // The bounds under the bar's ends: name, then time.
    const double labelsTop = barTop + barHeight + labelSpacing;
    const auto paintLabel = [&](PrayerName prayer, Date date, bool atEnd) {
        // Each bound gets half the width less a gap of 8 between them: (320 - 8) / 2 = 156. The
        // name may take up to 0.6 of that, about 94, and the time gets what the name leaves, less
        // 5 between the two.
        const double room = std::max(0.0, (inner - 8) / 2);
        const TextLine& nameLine = m_boundNames.at(atEnd ? 1 : 0).fitted(
            displayName(prayer, discreet), UiFont::font(13, QFont::Medium), room * 0.6, 0.8);
        const TextLine& timeLine = m_boundTimes.at(atEnd ? 1 : 0).fitted(model.timeText(date),
            UiFont::font(13, QFont::DemiBold), std::max(0.0, room - nameLine.width() - 5), 0.8, true);
        const double labelWidth = nameLine.width() + 5 + timeLine.width();
        // The end's label is measured first and set back from the bar's right end by its real
        // width, so it lines up with the edge however short it is.
        const double left = atEnd ? peekSideInset + inner - labelWidth : peekSideInset;
        const double lineHeight = std::max(nameLine.height(), timeLine.height());
        painter.setPen(QColor(Theme::secondaryText));
        nameLine.draw(painter, placed(QRectF(left, labelsTop, nameLine.width(), lineHeight)), Qt::AlignLeft);
        painter.setPen(QColor(Theme::primaryText));
        timeLine.draw(painter, placed(QRectF(left + nameLine.width() + 5, labelsTop, timeLine.width(), lineHeight)),
            Qt::AlignLeft);
    };
    paintLabel(span.startPrayer, span.start, false);
    paintLabel(span.endPrayer, span.end, true);
}

} // namespace kestrivalon
