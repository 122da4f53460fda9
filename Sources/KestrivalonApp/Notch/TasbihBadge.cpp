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

TextLine countLine(const TasbihSession& session, double available)
{
    const double room = std::max(0.0, available - TasbihBadge::ringSide - TasbihBadge::spacing);
    return TextLine::fitted(TasbihBadge::countText(session), UiFont::font(TasbihBadge::textSize, QFont::Medium), room,
        TasbihBadge::minimumScale, true);
}

} // namespace

double TasbihBadge::width(const TasbihSession& session, double available)
{
    return ringSide + spacing + countLine(session, available).width();
}

void TasbihBadge::paint(QPainter& painter, const QRectF& rect, const TasbihSession& session,
    Qt::LayoutDirection direction, const BadgeRoll& roll)
{
    const TextLine count = countLine(session, rect.width());
    const double total = ringSide + spacing + count.width();
    const double left = rect.center().x() - total / 2;
    const bool rightToLeft = direction == Qt::RightToLeft;
    const double ringX = rightToLeft ? left + total - ringSide : left;
    const double textX = rightToLeft ? left : left + ringSide + spacing;
    const QRectF ring(ringX, rect.center().y() - ringSide / 2, ringSide, ringSide);
    const QColor ringColor = ringIsAccent(session) ? QColor(Theme::accent) : Ink::sacred.color(Theme::appearance);
    ProgressRing::paint(painter, ring, session.phraseProgress(), ringColor, ringLineWidth,
        Ink::track.color(Theme::appearance));
    painter.setPen(Theme::secondaryText);
    const double baseline = rect.center().y() + (count.ascent() - count.descent()) / 2;
    if (roll.progress >= 1 || roll.from.isEmpty()) {
        count.draw(painter, QPointF(textX, baseline));
        return;
    }
    // The old count leaves as the new one comes in, both within the ear.
    const RollFrame frame = RollFrame::at(roll.progress, roll.distance, roll.direction);
    const TextLine outgoing = TextLine::fitted(roll.from, UiFont::font(textSize, QFont::Medium),
        std::max(0.0, rect.width() - ringSide - spacing), minimumScale, true);
    const double opacity = painter.opacity();
    painter.save();
    painter.setClipRect(rect);
    painter.setOpacity(opacity * frame.outgoingOpacity);
    outgoing.draw(painter, QPointF(rightToLeft ? left + count.width() - outgoing.width() : textX, baseline + frame.outgoingY));
    painter.setOpacity(opacity * frame.incomingOpacity);
    count.draw(painter, QPointF(textX, baseline + frame.incomingY));
    painter.restore();
}

} // namespace kestrivalon
