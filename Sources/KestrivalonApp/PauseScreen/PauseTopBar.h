#pragma once

#include <QWidget>

namespace kestrivalon {

class EscHint;

// The strip along the top of a pause screen: a "Preview · nothing is saved" badge at the leading
// end while the screen is only a preview, and the Escape hint at the trailing end.
class PauseTopBar : public QWidget {
    Q_OBJECT

public:
    static constexpr double badgePadding = 8;
    static constexpr double badgeVerticalPadding = 2;

    PauseTopBar(bool isPreview, QWidget* parent = nullptr);

    bool isPreview() const { return m_isPreview; }
    static QString badgeText();
    // Where the badge goes in a bar of the width (empty without a preview).
    QRectF badgeRect() const;
    EscHint& escHint() const { return *m_escHint; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_isPreview;
    EscHint* m_escHint;
};

} // namespace kestrivalon
