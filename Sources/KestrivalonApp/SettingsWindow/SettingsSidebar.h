#pragma once

#include <vector>

#include <QWidget>

#include "Model/SettingsPane.h"

namespace kestrivalon {

// The settings window's list of panes in three groups, the second under "Prayer times". One
// pane is always selected: a click on a row or the arrow keys select another and emit
// `selected`; nothing deselects. Screen readers meet it as a list of the panes whose selected
// row is the pane shown.
class SettingsSidebar : public QWidget {
    Q_OBJECT

public:
    static constexpr int sidebarWidth = 200;

    explicit SettingsSidebar(QWidget* parent = nullptr);

    SettingsPane selection() const { return m_selection; }
    // Shows the pane as selected without emitting anything.
    void setSelection(SettingsPane pane);
    // The row of the pane, in the widget's coordinates.
    QRect rowRect(SettingsPane pane) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void selected(kestrivalon::SettingsPane pane);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row {
        SettingsPane pane;
        int top;
    };
    // The rows' places, and where the group header stands.
    void layOut();
    void choose(SettingsPane pane);

    std::vector<Row> m_rows;
    int m_headerTop = 0;
    SettingsPane m_selection = SettingsPane::general;
};

} // namespace kestrivalon
