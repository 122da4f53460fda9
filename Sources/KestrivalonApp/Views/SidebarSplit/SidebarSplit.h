#pragma once

#include <QWidget>

namespace kestrivalon {

// The sidebar's background. Linux desktops offer windows no blur of what lies behind them, so
// the material is a flat sidebar tint while the window is active and the window's own colour
// while it is not.
class SidebarMaterial : public QWidget {
    Q_OBJECT

public:
    explicit SidebarMaterial(QWidget* parent = nullptr);

    // The tint for the appearance and the window's state.
    static QColor tint(bool dark, bool active);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// A fixed-width sidebar, a thin divider and a detail area that takes the rest: a plain row, not
// a splitter, so the divider cannot be dragged and the sidebar never collapses. The app window
// and the settings window frame their lists and pages with it.
class SidebarSplit : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of both widgets.
    SidebarSplit(double sidebarWidth, QWidget* sidebar, QWidget* detail, QWidget* parent = nullptr);

    QWidget* sidebar() const { return m_sidebar; }
    QWidget* detail() const { return m_detail; }

private:
    QWidget* m_sidebar;
    QWidget* m_detail;
};

} // namespace kestrivalon
