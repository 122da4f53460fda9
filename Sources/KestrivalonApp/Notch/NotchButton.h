#pragma once

#include <optional>

#include <QAbstractButton>
#include <QColor>

namespace kestrivalon {

class CurveAnimation;

// The notch's capsule text button. A prominent button is filled with its tint (the accent when
// it has none) under a black label; a plain one with the faint button fill under white. Hovering
// brightens it with a white overlay, pressing shrinks it to 97 %. It never takes the keyboard
// focus: the notch panel never does.
class NotchButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double fontSize = 13;
    static constexpr double horizontalPadding = 14;
    static constexpr double verticalPadding = 7;
    static constexpr double pressedScale = 0.97;
    static constexpr double symbolSize = 12;
    static constexpr double symbolSpacing = 4;
    // A symbol takes a square a little larger than its point size.
    static constexpr double symbolScale = 1.2;

    explicit NotchButton(const QString& text, bool prominent = false, std::optional<QColor> tint = std::nullopt,
        QWidget* parent = nullptr);

    bool isProminent() const { return m_prominent; }
    // How far the label may shrink when the button is narrower than its label (1: not at all).
    void setMinimumScale(double scale);
    // A symbol before the label (none when empty), as in a title-and-icon label.
    void setSymbol(const QString& symbol);
    const QString& symbol() const { return m_symbol; }
    // The label's colour in place of the style's own (none gives it back).
    void setLabelColor(std::optional<QColor> color);

    // The capsule's fill and the label's colour.
    QColor fillColor() const;
    QColor labelColor() const;
    // The white overlay's opacity while hovered.
    double hoverOverlayOpacity() const { return m_prominent ? 0.14 : 0.06; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Only the capsule takes a click.
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The room the symbol and its spacing take before the label.
    double symbolWidth() const;
    void animate(CurveAnimation* animation, double to, double seconds);

    bool m_prominent;
    std::optional<QColor> m_tint;
    double m_minimumScale = 1;
    QString m_symbol;
    std::optional<QColor> m_labelColor;
    CurveAnimation* m_hover;
    CurveAnimation* m_press;
};

} // namespace kestrivalon
