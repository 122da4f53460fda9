/*
 * Measures and paints the ring-and-count row of a running tasbih in the notch's ear, keeping no
 * state: the session, the roll and the room come in with each call. Measuring and painting fit the
 * count through the same helper, so the width reported for a given room is the one painted in a
 * rectangle of that width. During a roll the ring, the row's width and the digits follow one
 * progress value, with the old state read from the roll and the new one from the session.
 */
#include "Notch/TasbihBadge.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>

#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Notch/NotchTheme.h"
#include "Views/ProgressRing.h"

namespace kestrivalon {

Movement TasbihBadge::rollMovement(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::by(Spring{0.25, 0.85, 0});
}

QString TasbihBadge::countText(const TasbihSession& session)
{
    return QCoreApplication::translate("TasbihBadge", "%1/%2",
        "Notch ear while counting a tasbih: the count and the phrase's target, e.g. 12/33")
        .arg(session.current())
        .arg(session.currentPhrase().target());
}

bool TasbihBadge::ringIsAccent(const TasbihSession& session)
{
    return session.isFinished() || session.isPhraseComplete();
}

namespace {

TextLine countLine(const QString& text, double available)
{
    // The ring and its gap take 14 points first: 60 available leave 46 for the text, and less than
    // 14 leaves 0, not a negative room.
    const double room = std::max(0.0, available - TasbihBadge::ringSide - TasbihBadge::spacing);
    return TextLine::fitted(
        text, UiFont::font(TasbihBadge::textSize, QFont::Medium), room, TasbihBadge::minimumScale, true);
}

bool rolling(const BadgeRoll& roll)
{
    // A default BadgeRoll fails both tests, so callers without a roll get the resting badge.
    return roll.progress < 1 && !roll.from.isEmpty();
}

} // namespace

double TasbihBadge::width(const TasbihSession& session, double available)
{
    return ringSide + spacing + countLine(countText(session), available).width();
}

double TasbihBadge::shownRing(const TasbihSession& session, const BadgeRoll& roll)
{
    const double to = session.phraseProgress();
    if (!rolling(roll)) {
        return to;
    }
    // A spring may carry the ring a little past its new progress, never past empty or full.
    return std::clamp(roll.ringFrom + (to - roll.ringFrom) * roll.progress, 0.0, 1.0);
}

double TasbihBadge::shownWidth(const TasbihSession& session, const BadgeRoll& roll, double available)
{
    const double to = width(session, available);
    if (!rolling(roll)) {
        return to;
    }
    const double from = ringSide + spacing + countLine(roll.from, available).width();
    // From a row 40 wide to one 46 wide, progress 0.5 gives 43.
    return from + (to - from) * roll.progress;
}

void TasbihBadge::paint(QPainter& painter, const QRectF& rect, const TasbihSession& session,
    Qt::LayoutDirection direction, const BadgeRoll& roll)
{
    const TextLine count = countLine(countText(session), rect.width());
    // The row is centred at the width it has on its way to the new count's.
    const double total = shownWidth(session, roll, rect.width());
    const double left = rect.center().x() - total / 2;
    const bool rightToLeft = direction == Qt::RightToLeft;
    const double ringX = rightToLeft ? left + total - ringSide : left;
    // The count keeps beside the ring while the row changes its width.
    const double textX = rightToLeft ? ringX - spacing - count.width() : left + ringSide + spacing;
    const QRectF ring(ringX, rect.center().y() - ringSide / 2, ringSide, ringSide);
    const QColor ringColor = ringIsAccent(session) ? QColor(Theme::accent) : Ink::sacred.color(Theme::appearance);
    ProgressRing::paint(painter, ring, shownRing(session, roll), ringColor, ringLineWidth,
        Ink::track.color(Theme::appearance));
    painter.setPen(Theme::secondaryText);
    // Centres the text's box on the row: with ascent 10 and descent 3 the baseline lies 3.5 below
    // the centre, leaving 6.5 above and below.
    const double baseline = rect.center().y() + (count.ascent() - count.descent()) / 2;
    if (!rolling(roll)) {
        count.draw(painter, QPointF(textX, baseline));
        return;
    }
    // The old count leaves as the new one comes in, both within the ear.
    const RollFrame frame = RollFrame::at(roll.progress, roll.distance, roll.direction);
    const TextLine outgoing = TextLine::fitted(roll.from, UiFont::font(textSize, QFont::Medium),
        std::max(0.0, rect.width() - ringSide - spacing), minimumScale, true);
    // setOpacity replaces the painter's value, so the caller's opacity is kept here and multiplied
    // into both counts.
    const double opacity = painter.opacity();
    painter.save();
    painter.setClipRect(rect);
    painter.setOpacity(opacity * frame.outgoingOpacity);
    // Right to left, the old count is placed by its own width so that it ends beside the ring;
    // left to right, both counts start at the same x.
    outgoing.draw(
        painter, QPointF(rightToLeft ? ringX - spacing - outgoing.width() : textX, baseline + frame.outgoingY));
    painter.setOpacity(opacity * frame.incomingOpacity);
    count.draw(painter, QPointF(textX, baseline + frame.incomingY));
    painter.restore();
}

} // namespace kestrivalon
