/*
 * Joins the sidebar with the pane it selects and keeps both in step with the model's requests.
 * Sidebar clicks, requests and outside callers all arrive at select, which updates the sidebar and
 * has showPane swap the pane. The constructor shows the first pane itself, so there is a pane
 * before the view is first shown.
 */
#include "SettingsWindow/SettingsView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "Design/AccessibleHeading.h"
#include "Design/Appearance.h"
#include "Design/Ink.h"
#include "Design/TypeScale.h"
#include "Model/AppModel.h"
#include "SettingsWindow/SettingsPaneInfo.h"
#include "SettingsWindow/SettingsSidebar.h"
#include "SettingsWindow/ToneLabel.h"
#include "Views/ReturnActivation.h"
#include "Views/WheelGuard.h"

namespace kestrivalon {

SettingsView::SettingsView(SettingsContext context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_sidebar(new SettingsSidebar(this))
    , m_title(new ToneLabel({}, Tone::primary, this))
    , m_detailLayout(new QVBoxLayout)
{
    WheelGuard::install();
    ReturnActivation::install();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_sidebar);
    // The divider is painted in the one-pixel gap.
    layout->addSpacing(1);
    m_detailLayout->setContentsMargins(0, 0, 0, 0);
    m_detailLayout->setSpacing(0);
    m_title->setFont(TypeScale::sectionTitle());
    // The pane's title, as a screen reader's heading over the pane.
    markAsAccessibleHeading(m_title);
    m_title->setContentsMargins(20, 16, 20, 0);
    m_detailLayout->addWidget(m_title);
    layout->addLayout(m_detailLayout, 1);

    connect(m_sidebar, &SettingsSidebar::selected, this, &SettingsView::select);
    connect(&m_context.model, &AppModel::requestedSettingsPaneChanged, this, &SettingsView::takeRequestedPane);
    showPane();
}

void SettingsView::select(SettingsPane pane)
{
    m_sidebar->setSelection(pane);
    // Choosing the current pane again keeps it and its view state. The second test lets it be
    // rebuilt if the widget is gone, since the QPointer is then null.
    if (pane == m_selection && m_detail) {
        return;
    }
    // Set before showPane, which reads it for both the title and the new pane.
    m_selection = pane;
    showPane();
}

QString SettingsView::navigationTitle() const
{
    return settingsPaneTitle(m_selection);
}

void SettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Picks up a request made before this view existed to hear the signal.
    takeRequestedPane();
}

void SettingsView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const int sidebar = SettingsSidebar::sidebarWidth;
    // The divider is on the content side of the sidebar: in a view 800 wide at x 200, or at x 599
    // when reading right to left.
    const int x = layoutDirection() == Qt::RightToLeft ? width() - sidebar - 1 : sidebar;
    painter.fillRect(QRect(x, 0, 1, height()), Ink::separator.color(appearanceOf(*this)));
}

void SettingsView::takeRequestedPane()
{
    const std::optional<SettingsPane> requested = m_context.model.requestedSettingsPane();
    if (!requested) {
        return;
    }
    select(*requested);
    // Left in place, the request would select its pane again at each showing. If clearing it
    // raises the change signal, the nested call finds no request and returns.
    m_context.model.setRequestedSettingsPane(std::nullopt);
}

void SettingsView::showPane()
{
    if (m_detail) {
        m_detailLayout->removeWidget(m_detail);
        // The old pane remains a child until the event loop deletes it, so it is hidden to keep it
        // from showing beside the new one. The delay also covers a switch started by one of its
        // own controls.
        m_detail->hide();
        m_detail->deleteLater();
    }
    m_title->setText(navigationTitle());
    m_detail = makeSettingsPane(m_selection, m_context);
    // The pane's scrolling form takes the focus: a screen reader names it by the pane.
    m_detail->setAccessibleName(navigationTitle());
    m_detailLayout->addWidget(m_detail, 1);
    m_detail->show();
}

} // namespace kestrivalon
