/*
 * Lays out, paints and operates the list of settings panes as one custom-drawn widget. The
 * constructor works out the place of each row once, and painting, hit testing and the accessible
 * elements all read those places through rowRect. Clicks and arrow keys go through choose, which
 * emits the signal, while setSelection changes the same state silently for the owner. Rows follow
 * the order of allCases, and so do the arrow keys.
 */
#include "SettingsWindow/SettingsSidebar.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "Design/Appearance.h"
#include "Design/FocusRing.h"
#include "Design/Ink.h"
#include "Design/SymbolImage.h"
#include "Design/UiFont.h"
#include "SettingsWindow/AccessibleChoice.h"
#include "SettingsWindow/SettingsPaneInfo.h"

namespace kestrivalon {

namespace {

constexpr int rowHeight = 28;
constexpr int groupGap = 12;
constexpr int headerHeight = 22;
// The space above the first row, and in sizeHint also the space below the last.
constexpr int top = 12;
constexpr int inset = 10;

} // namespace

SettingsSidebar::SettingsSidebar(QWidget* parent)
    : QWidget(parent)
{
    // A list of the panes for screen readers, each row an element that says whether it is the
    // pane shown.
    markAsChoiceControl(this, AccessibleChoice::Kind::listItem);
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(sidebarWidth);
    setAccessibleName(QCoreApplication::translate("SettingsView", "Settings", "Accessibility name of the pane list"));
    // Must come before the loop, which walks the rows and asks rowRect for their places.
    layOut();
    for (const Row& row : m_rows) {
        const SettingsPane pane = row.pane;
        // The callbacks capture the pane by value because they outlive the loop. The first
        // compares with the current selection when asked, so the element needs no state of its own
        // to keep in step.
        auto* option = new AccessibleChoice(AccessibleChoice::Kind::listItem, settingsPaneTitle(pane),
            [this, pane] { return m_selection == pane; }, [this, pane] { choose(pane); }, this);
        option->setGeometry(rowRect(pane));
    }
}

// Walks down the panes with y as the next free position. With groups of four, four and two in
// order, the first rows start at 12, 40, 68 and 96, the header stands at 136, the second group
// starts at 158 and the third at 282.
void SettingsSidebar::layOut()
{
    m_rows.clear();
    int y = top;
    int group = 1;
    for (const SettingsPane pane : allCases<SettingsPane>()) {
        const int paneGroup = settingsPaneGroup(pane);
        if (paneGroup != group) {
            group = paneGroup;
            y += groupGap;
            if (group == 2) {
                m_headerTop = y;
                y += headerHeight;
            }
        }
        m_rows.push_back({pane, y});
        y += rowHeight;
    }
}

void SettingsSidebar::setSelection(SettingsPane pane)
{
    if (pane != m_selection) {
        m_selection = pane;
        update();
        AccessibleChoice::choiceChanged(*this);
    }
}

// Rows are 180 wide, the sidebar's 200 less the inset on both sides, which serves either reading
// direction. A pane without a row gives an empty rectangle.
QRect SettingsSidebar::rowRect(SettingsPane pane) const
{
    for (const Row& row : m_rows) {
        if (row.pane == pane) {
            return {inset, row.top, sidebarWidth - 2 * inset, rowHeight};
        }
    }
    return {};
}

QSize SettingsSidebar::sizeHint() const
{
    return {sidebarWidth, m_rows.empty() ? 0 : m_rows.back().top + rowHeight + top};
}

void SettingsSidebar::choose(SettingsPane pane)
{
    if (pane == m_selection) {
        return;
    }
    // Stored before the signal goes out: SettingsView answers it by calling setSelection with the
    // same pane, which then finds nothing to change.
    m_selection = pane;
    update();
    AccessibleChoice::choiceChanged(*this);
    Q_EMIT selected(pane);
}

void SettingsSidebar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    painter.fillRect(rect(), Ink::fill.color(appearance));
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment leading = (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;

    painter.setFont(UiFont::font(11, QFont::DemiBold));
    painter.setPen(Ink::textSecondary.color(appearance));
    // The extra 8 lines the header up with the row icons: both start at x 18 when reading left to
    // right.
    const QRect header(inset + 8, m_headerTop, sidebarWidth - 2 * inset - 16, headerHeight);
    painter.drawText(header, leading,
        QCoreApplication::translate("SettingsView", "Prayer times", "Sidebar group header of the settings window"));

    painter.setFont(UiFont::font(13));
    for (const Row& row : m_rows) {
        const QRect area = rowRect(row.pane);
        const bool chosen = row.pane == m_selection;
        if (chosen) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Ink::accent.color(appearance));
            painter.drawRoundedRect(area, 6, 6);
        }
        const QColor ink = chosen ? Ink::onAccent.color(appearance) : Ink::text.color(appearance);
        // On the chosen row the icon takes the colour of the text, as the accent would vanish
        // against the accent fill.
        const QColor iconInk = chosen ? ink : Ink::accent.color(appearance);
        const int iconSize = 16;
        // Both sides are worked out by hand because the row is painted, not laid out by Qt. Left
        // to right, the icon starts at x 18 and sits 6 below the row's top, and the text starts at
        // x 42, after 8 + 16 + 8.
        const QRect icon(rightToLeft ? area.right() - 8 - iconSize : area.left() + 8,
            area.top() + (rowHeight - iconSize) / 2, iconSize, iconSize);
        SymbolImage::paint(painter, settingsPaneSymbol(row.pane), iconInk, icon);
        const QRect text = rightToLeft ? area.adjusted(8, 0, -(8 + iconSize + 8), 0)
                                       : area.adjusted(8 + iconSize + 8, 0, -8, 0);
        painter.setPen(ink);
        painter.drawText(text, leading, settingsPaneTitle(row.pane));
        if (chosen) {
            // The chosen row is filled with the accent: the keyboard's ring is drawn inside it in
            // the colour of its text.
            FocusRing::paint(painter, *this, QRectF(area).adjusted(2, 2, -2, -2), 4, ink);
        }
    }
}

void SettingsSidebar::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    AccessibleChoice::focusChosen(*this);
}

// Tests the same rectangles that are painted. The button is not looked at, so a press of any of
// them chooses the row.
void SettingsSidebar::mousePressEvent(QMouseEvent* event)
{
    for (const Row& row : m_rows) {
        if (rowRect(row.pane).contains(event->position().toPoint())) {
            choose(row.pane);
            return;
        }
    }
    // A click between rows selects nothing and keeps the selection.
}

void SettingsSidebar::keyPressEvent(QKeyEvent* event)
{
    const auto& panes = allCases<SettingsPane>();
    // The index in the order of the rows, so a step passes over group gaps and the header. Up on
    // the first pane and Down on the last fall through to QWidget, which leaves the key to the
    // parent; with ten panes, Down at position 9 fails the test 10 < 10.
    const auto position = std::find(panes.begin(), panes.end(), m_selection) - panes.begin();
    if (event->key() == Qt::Key_Up && position > 0) {
        choose(panes[static_cast<std::size_t>(position - 1)]);
    } else if (event->key() == Qt::Key_Down && position + 1 < static_cast<std::ptrdiff_t>(panes.size())) {
        choose(panes[static_cast<std::size_t>(position + 1)]);
    } else {
        QWidget::keyPressEvent(event);
    }
}

} // namespace kestrivalon
