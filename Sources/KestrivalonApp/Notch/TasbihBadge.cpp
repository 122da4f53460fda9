#include "Notch/TasbihBadge.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>

#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Notch/NotchTheme.h"
#include "Views/ProgressRing.h"

namespace kestrivalon {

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
    Qt::LayoutDirection direction)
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
    count.draw(painter, QPointF(textX, rect.center().y() + (count.ascent() - count.descent()) / 2));
}

} // namespace kestrivalon
