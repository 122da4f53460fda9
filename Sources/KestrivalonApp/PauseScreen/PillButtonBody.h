#pragma once

#include <QAbstractButton>

#include "Design/Appearance.h"

#include "PauseScreen/PillButtonStyle.h"

namespace kestrivalon {

class CurveAnimation;

// A pause-screen button drawn in a `PillButtonStyle`: the whole capsule takes clicks (also the
// clear one of a plain button), a faint layer covers it under the pointer, and pressing shrinks
// it to 97 % (not with reduced motion). The first click on a screen that is not active already
// presses it.
class PillButtonBody : public QAbstractButton {
    Q_OBJECT

public:
    PillButtonBody(const QString& text, PillButtonStyle style, bool reduceMotion, QWidget* parent = nullptr);

    const PillButtonStyle& style() const { return m_style; }
    // A new label in place: the button stays (a press under way still clicks it).
    void setLabel(const QString& text);
    bool isHovering() const { return m_hovering; }
    // The hover layer's opacity and the drawn scale at this moment.
    double hoverOpacity() const;
    double scale() const;
    // The label's colour at this moment: it eases with the hover layer, so a plain button's
    // brightens as the layer comes.
    QColor labelColor(Appearance appearance) const;
    // The hover feedback's animation, for tests to step.
    CurveAnimation* hoverAnimation() const { return m_hover; }
    CurveAnimation* pressAnimation() const { return m_press; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    PillButtonStyle m_style;
    bool m_reduceMotion;
    bool m_hovering = false;
    CurveAnimation* m_hover;
    CurveAnimation* m_press;
};

} // namespace kestrivalon
