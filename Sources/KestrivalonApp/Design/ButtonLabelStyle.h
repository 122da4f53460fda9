#pragma once

#include <QProxyStyle>

namespace kestrivalon {

// The application's style, with the title of a right-to-left push button that carries an icon
// kept beside its icon. Qt's label drawing asks for the title right-aligned in the part of the
// button left of the icon, and the painter, laying out right to left, turns that into a left
// alignment: the title ran into the button's left border ("Use my current location" in the
// Arabic onboarding). Every other drawing is the base style's.
class ButtonLabelStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Takes `base` over, as QProxyStyle does.
    explicit ButtonLabelStyle(QStyle* base);

    // Puts the style around the application's own, once; before the first window.
    static void install();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
        const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    // Set while the base style draws the label of a right-to-left button with an icon.
    mutable bool m_rightToLeftIconLabel = false;
};

} // namespace kestrivalon
