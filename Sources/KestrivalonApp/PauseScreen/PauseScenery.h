#pragma once

#include <optional>

#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include "PauseScreen/Landmark.h"
#include "PauseScreen/PauseSceneryInk.h"
#include "PauseScreen/PauseVariant.h"

namespace kestrivalon {

// The band of line art along the bottom of a pause screen: the landmark of the variant standing
// on a ground line that spans the width. Lay it out as a strip as wide as the screen and
// `bandHeight` high at the bottom edge; the art is drawn at its natural size, centred, and shrinks
// uniformly on a screen narrower than the art board. It takes no input.
class PauseScenery : public QWidget {
    Q_OBJECT

public:
    static constexpr double bandHeight = 250.0;

    // Where the drawing and the ground line go in a band of the given size: the drawing stands
    // on the band's bottom edge, and the top edge of the 1-high ground line meets the drawing's
    // ground.
    struct Geometry {
        double scale = 1.0;
        QRectF drawing;
        QRectF ground;
    };
    static Geometry geometry(QSizeF band);

    // The landmark drawn behind a pause screen of the variant.
    static Landmark landmark(const PauseVariant& variant);

    explicit PauseScenery(PauseVariant variant, QWidget* parent = nullptr);

    const PauseVariant& variant() const { return m_variant; }
    void setVariant(PauseVariant variant);

    // The colours to draw in; until one is given, they follow the widget's palette.
    PauseSceneryInk ink() const;
    void setInk(PauseSceneryInk ink);

    QSize sizeHint() const override;

    // Paints a band with the landmark as the widget does, into any painter (for pictures and tests).
    static void paintBand(QPainter& painter, const QRectF& band, Landmark site, const PauseSceneryInk& ink);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PauseVariant m_variant;
    std::optional<PauseSceneryInk> m_ink;
};

} // namespace kestrivalon
