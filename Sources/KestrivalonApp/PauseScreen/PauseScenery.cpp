/*
 * Places and paints a landmark on a ground line along the bottom of a band. The widget turns its
 * variant into a landmark and its ink into colours, then hands both to the static paintBand, which
 * works without a widget. The setters repaint only on a real change.
 */
#include "PauseScreen/PauseScenery.h"

#include <algorithm>

#include <QPainter>

#include "PauseScreen/LandmarkDrawing.h"
#include "PauseScreen/LandmarkLayer.h"

namespace kestrivalon {

PauseScenery::Geometry PauseScenery::geometry(QSizeF band)
{
    // The upper limit of 1 keeps the art from growing on wide bands. A band half as wide as the
    // board gives 0.5, and the drawing then fills the width; one twice as wide gives 1, with half
    // a board width free on either side.
    const double scale = std::clamp(band.width() / LandmarkLayer::boardWidth, 0.0, 1.0);
    const double width = LandmarkLayer::boardWidth * scale;
    const double height = LandmarkLayer::boardHeight * scale;
    // The ground's distance from the board's bottom edge, scaled like the drawing so that the two
    // still meet when it shrinks.
    const double groundLift = (LandmarkLayer::boardHeight - LandmarkLayer::groundY) * scale;
    return {
        .scale = scale,
        .drawing = QRectF((band.width() - width) / 2.0, band.height() - height, width, height),
        .ground = QRectF(0.0, band.height() - groundLift, band.width(), 1.0),
    };
}

Landmark PauseScenery::landmark(const PauseVariant& variant)
{
    switch (variant.kind()) {
    case PauseVariant::Kind::jumuah: return Landmark::imom;
    case PauseVariant::Kind::iftar: return Landmark::xiva;
    case PauseVariant::Kind::prayer: break;
    }
    // A prayer variant without a name is treated as dhuhr and so gets the registon.
    switch (variant.prayerName().value_or(PrayerName::dhuhr)) {
    case PrayerName::fajr:
    case PrayerName::sunrise: return Landmark::somoniy;
    case PrayerName::dhuhr: return Landmark::registon;
    case PrayerName::asr: return Landmark::ulugbek;
    case PrayerName::maghrib: return Landmark::xiva;
    case PrayerName::isha: return Landmark::kalon;
    }
    return Landmark::registon;
}

PauseScenery::PauseScenery(PauseVariant variant, QWidget* parent)
    : QWidget(parent)
    , m_variant(variant)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void PauseScenery::setVariant(PauseVariant variant)
{
    if (variant != m_variant) {
        m_variant = variant;
        update();
    }
}

PauseSceneryInk PauseScenery::ink() const
{
    // Worked out at each call, so a palette change shows at the next paint until setInk stores a
    // fixed ink.
    return m_ink.value_or(PauseSceneryInk::forPalette(palette()));
}

void PauseScenery::setInk(PauseSceneryInk ink)
{
    if (ink != m_ink) {
        m_ink = ink;
        update();
    }
}

QSize PauseScenery::sizeHint() const
{
    return {static_cast<int>(LandmarkLayer::boardWidth), static_cast<int>(bandHeight)};
}

void PauseScenery::paintBand(QPainter& painter, const QRectF& band, Landmark site, const PauseSceneryInk& ink)
{
    // Geometry is computed for a band at the origin, so both rectangles are moved to the band's
    // own corner.
    const auto placed = geometry(band.size());
    LandmarkDrawing::paint(painter, site, placed.drawing.translated(band.topLeft()), ink);
    painter.fillRect(placed.ground.translated(band.topLeft()), ink.ground);
}

void PauseScenery::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintBand(painter, QRectF(rect()), landmark(m_variant), ink());
}

} // namespace kestrivalon
