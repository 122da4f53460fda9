#pragma once

#include <functional>

#include <QWidget>

#include "Model/AppSection.h"

class QToolButton;

namespace kestrivalon {

// The app window's sidebar: one row per section with its symbol and title, the sections'
// Control-digit shortcuts, and a footer whose gear button opens the settings. One section is
// always selected: a click on empty space keeps the one there is.
class AppSidebar : public QWidget {
    Q_OBJECT

public:
    explicit AppSidebar(AppSection selection, QWidget* parent = nullptr);

    AppSection selection() const { return m_selection; }
    // Shows the section as selected; emits nothing.
    void setSelection(AppSection section);

    // The rows' geometry, in the sidebar's own coordinates.
    static constexpr double rowHeight = 32;
    static constexpr double listInset = 10;
    static constexpr double footerHeight = 44;
    QRectF rowRect(int index) const;
    // The section under a point of the list; none on empty space or the footer.
    std::optional<AppSection> sectionAt(QPointF point) const;

    QToolButton* settingsButton() const { return m_settings; }

Q_SIGNALS:
    // A click or a shortcut chose the section (also when it is the one shown).
    void selectionRequested(kestrivalon::AppSection section);
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void styleSettingsButton();

    AppSection m_selection;
    QToolButton* m_settings;
};

} // namespace kestrivalon
