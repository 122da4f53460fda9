#pragma once

#include <QPainterPath>
#include <QWidget>

namespace kestrivalon {

class NotchRootView;

// The one window that carries the notch: frameless, above other windows, out of the window
// manager's hands (so it may sit on the top bar, is never decorated, moved or given focus), and
// never activated when shown. Only the notch's outline takes the pointer: clicks beside it reach
// the window below. With a compositor the window is translucent and its input region is the
// outline; without one its shape is the outline, which also cuts what is drawn, and a tucked
// notch has no shape at all.
class NotchPanel : public QWidget {
    Q_OBJECT

public:
    NotchPanel();

    // The window flags the panel is made with.
    static Qt::WindowFlags panelFlags();

    NotchRootView* rootView() const { return m_root; }
    void setRootView(NotchRootView* root);

    // Asks the X server again whether a compositor runs, and shapes the window to match.
    void refreshCompositing();
    bool isCompositing() const { return m_compositing; }
    // The region that takes the pointer, in the panel's coordinates; empty while the window
    // shows nothing.
    const QRegion& inputRegion() const { return m_inputRegion; }
    // Tucked away with no compositor to draw it nearly transparent: no pixels at all.
    bool showsNothing() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyShape();

    NotchRootView* m_root = nullptr;
    bool m_compositing = true;
    QRegion m_inputRegion;
    // Whether the server has the shapes of `m_inputRegion`.
    bool m_shapeApplied = false;
};

} // namespace kestrivalon
