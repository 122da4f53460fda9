/*
 * Draws a reminder as a Friday card and keeps its accessible name in step with the drawing. The
 * card stores only the reminder; title, live line and sunnahs are worked out from it again through
 * note() at each use. Model signals lead to refresh(), which rebuilds the name and asks for a
 * repaint. paintEvent() then lays everything out from the leading edge and sends each rectangle
 * through placed() for right-to-left layouts.
 */
#include "Notch/FridayView.h"

#include <QPainter>

#include "Design/BrandMark.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"
#include "Notch/AccessibleSpot.h"
#include "Notch/NotchTheme.h"

namespace kestrivalon {

namespace {

constexpr double fridaySideInset = 20;
constexpr double fridayTopInset = 10;
constexpr double markSide = 13;
constexpr double markSpacing = 8;
constexpr double symbolFrame = 18;
constexpr double fridayRowSpacing = 10;
constexpr double sourceGap = 12;

} // namespace

FridayView::FridayView(AppModel& model, Reminder reminder, QWidget* parent)
    : NotchCard(model, parent)
    , m_reminder(std::move(reminder))
{
    installNotchAccessibility();
    // Both signals can alter the live line: nowChanged through the time left, settingsChanged
    // through the discreetNames choice.
    for (const auto signal : {&AppModel::nowChanged, &AppModel::settingsChanged}) {
        connect(&model, signal, this, &FridayView::refresh);
    }
    // Sets the accessible name at once rather than at the first signal.
    refresh();
}

QString FridayView::liveLine() const
{
    const AppModel& model = this->model();
    // Measured from the moment it is drawn; the minute tick only has the note drawn again.
    return note().liveLine(model.timeText(m_reminder.prayerDate), m_reminder.prayerDate - model.currentInstant(),
        model.settings().discreetNames);
}

QSize FridayView::sizeHint() const
{
    return {420, static_cast<int>(note().height())};
}

void FridayView::refresh()
{
    const FridayNote note = this->note();
    // The parts follow the order of the drawing, so the name matches what is seen from top to
    // bottom.
    QStringList parts{note.title(), liveLine()};
    for (const FridaySunnah sunnah : note.sunnahs()) {
        parts << title(sunnah) + listSeparator() + source(sunnah);
    }
    setAccessibleName(parts.join(QStringLiteral(". ")));
    update();
}

void FridayView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    const FridayNote note = this->note();
    // A card 420 wide leaves 380 between the insets; one narrower than 40 gets 0 rather than a
    // negative width.
    const double inner = std::max(0.0, width() - 2 * fridaySideInset);

    // Header: the star on the title's baseline, then the title over the live line.
    const double textWidth = std::max(0.0, inner - markSide - markSpacing);
    const TextLine heading = TextLine::fitted(note.title(), UiFont::font(15, QFont::DemiBold), textWidth, 0.8);
    const TextLine live = TextLine::fitted(liveLine(), UiFont::font(12), textWidth, 0.8, true);
    const double titleBaseline = fridayTopInset + heading.ascent();
    // The square ends 1 below the baseline: its top is baseline + 1 - 13 and its side is 13.
    const QRectF mark = placed(QRectF(fridaySideInset, titleBaseline + 1 - markSide, markSide, markSide));
    painter.fillPath(RubAlHizb::path(mark), QColor(Theme::accent));
    const double textLeft = fridaySideInset + markSide + markSpacing;
    painter.setPen(QColor(Theme::primaryText));
    // Mirroring needs the text's width to find its left end: at 420 wide, a title 100 wide
    // starting at 41 moves to 279.
    heading.draw(painter, QPointF(placed(QRectF(textLeft, 0, heading.width(), 0)).left(), titleBaseline));
    painter.setPen(QColor(Theme::secondaryText));
    const double liveBaseline = titleBaseline + heading.descent() + 1 + live.ascent();
    live.draw(painter, QPointF(placed(QRectF(textLeft, 0, live.width(), 0)).left(), liveBaseline));

    // One row per sunnah: symbol, title, and the source at the trailing end, never shortened.
    double top = fridayTopInset + headerHeight;
    // Rows start at 50 (10 + 40) whatever the header text measures, then follow at 72 and 94.
    for (const FridaySunnah sunnah : note.sunnahs()) {
        const QRectF row(fridaySideInset, top, inner, rowHeight);
        const double symbolSide = 11 * SymbolImage::squareScale;
        const QRectF symbol(
            row.left() + (symbolFrame - symbolSide) / 2, row.center().y() - symbolSide / 2, symbolSide, symbolSide);
        SymbolImage::paint(painter, symbolName(sunnah), Theme::accent, placed(symbol));

        const TextLine sourceLine(source(sunnah), UiFont::font(11));
        const double titleLeft = row.left() + symbolFrame + fridayRowSpacing;
        // The source is measured first and the title gets what remains: with the row ending at 400
        // and a source 100 wide, 400 - 100 - 12 - 48 leaves 240.
        const double titleRoom = std::max(0.0, row.right() - sourceLine.width() - sourceGap - titleLeft);
        const TextLine titleLine = TextLine::fitted(title(sunnah), UiFont::font(13), titleRoom, 0.8);
        painter.setPen(QColor(Theme::primaryText));
        // The rectangle is as wide as the text and already mirrored, so left alignment serves both
        // directions.
        titleLine.draw(painter, placed(QRectF(titleLeft, row.top(), titleLine.width(), row.height())), Qt::AlignLeft);
        painter.setPen(QColor(Theme::tertiaryText));
        sourceLine.draw(painter,
            placed(QRectF(row.right() - sourceLine.width(), row.top(), sourceLine.width(), row.height())),
            Qt::AlignLeft);
        top += rowHeight;
    }
}

} // namespace kestrivalon
