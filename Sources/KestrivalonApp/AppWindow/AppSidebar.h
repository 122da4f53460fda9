#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "Model/AppSection.h"

class QToolButton;

namespace kestrivalon {

// The sidebar's list of sections: one painted row per section with its symbol and title. Tab
// reaches it, the arrow keys (and Home and End) choose the row above or below, and assistive
// technology reads it as a list whose items are the sections, the chosen one selected. One
// section is always chosen: a click on empty space keeps the one there is.
class SidebarSectionList : public QWidget {
    Q_OBJECT

public:
    explicit SidebarSectionList(AppSection selection, QWidget* parent = nullptr);

    static constexpr double rowHeight = 32;
    static constexpr double inset = 10;

    AppSection selection() const { return m_selection; }
    // Shows the section as chosen; emits nothing, but tells assistive technology.
    void setSelection(AppSection section);

    // The rows' geometry, in the list's own coordinates.
    QRectF rowRect(int index) const;
    // The section under a point; none on empty space.
    std::optional<AppSection> sectionAt(QPointF point) const;
    // The section a key leads to from the chosen one: the row above or below (none past the
    // ends), the first or the last; none for any other key.
    static std::optional<AppSection> sectionForKey(AppSection from, int key);

Q_SIGNALS:
    // A click, a key or assistive technology chose the section (also the one already chosen).
    void selectionRequested(kestrivalon::AppSection section);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Tells assistive technology which row has the keyboard focus.
    void announceFocus();

    AppSection m_selection;
};

// The app window's sidebar: the list of sections, the sections' Control-digit shortcuts, and a
// footer whose gear button opens the settings.
class AppSidebar : public QWidget {
    Q_OBJECT

public:
    explicit AppSidebar(AppSection selection, QWidget* parent = nullptr);

    AppSection selection() const;
    // Shows the section as selected; emits nothing.
    void setSelection(AppSection section);

    // The rows' geometry, in the sidebar's own coordinates (the list lies at its top-left).
    static constexpr double rowHeight = SidebarSectionList::rowHeight;
    static constexpr double listInset = SidebarSectionList::inset;
    static constexpr double footerHeight = 44;
    QRectF rowRect(int index) const;
    // The section under a point of the list; none on empty space or the footer.
    std::optional<AppSection> sectionAt(QPointF point) const;

    SidebarSectionList* list() const { return m_list; }
    QToolButton* settingsButton() const { return m_settings; }

Q_SIGNALS:
    // A click, a key or a shortcut chose the section (also when it is the one shown).
    void selectionRequested(kestrivalon::AppSection section);
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void styleSettingsButton();
    void placeChildren();

    SidebarSectionList* m_list;
    QToolButton* m_settings;
};

} // namespace kestrivalon
