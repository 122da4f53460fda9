#pragma once

#include <QAbstractButton>
#include <QString>

#include "Design/AdaptiveColor.h"

namespace kestrivalon {

class CurveAnimation;

// A borderless symbol button of the notch, in one of two looks:
// - glyph: a 12-point symbol in a 24-point square, tertiary white, full white while hovered;
// - tab: a 14-point symbol over a 36 × 28 capsule, secondary white; hovering brightens the symbol
//   and fades in a faint white capsule; a selected tab keeps the button fill and white symbol.
// Its label is its tooltip and accessible name. It never takes the keyboard focus.
class NotchIconButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Look { glyph, tab };

    NotchIconButton(QString symbol, const QString& label, Look look, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    Look look() const { return m_look; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // The symbol's colour and the capsule's fill at a hover amount from 0 (off) to 1 (on).
    static Rgba symbolColor(Look look, bool selected, double hover);
    static Rgba capsuleColor(Look look, bool selected, double hover);

    QSize sizeHint() const override;

protected:
    // A tab takes the clicks on its capsule, a glyph those on its whole square.
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_symbol;
    Look m_look;
    bool m_selected = false;
    CurveAnimation* m_hover;
};

} // namespace kestrivalon
