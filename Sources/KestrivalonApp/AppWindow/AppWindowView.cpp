#include "AppWindow/AppWindowView.h"

#include <QVBoxLayout>

#include "AppWindow/AppSectionInfo.h"
#include "AppWindow/AppSidebar.h"
#include "Design/CrossFade.h"
#include "Model/AppModel.h"
#include "Views/ReturnActivation.h"
#include "Views/SidebarSplit/SidebarSplit.h"
#include "Views/WheelGuard.h"

namespace kestrivalon {

AppWindowView::AppWindowView(AppModel& model, std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_reduceMotion(std::move(reduceMotion))
    , m_sidebar(new AppSidebar(AppSection::today))
    , m_detail(new QWidget)
    , m_detailLayout(new QVBoxLayout(m_detail))
{
    WheelGuard::install();
    ReturnActivation::install();
    m_detailLayout->setContentsMargins(0, 0, 0, 0);
    m_detailLayout->setSpacing(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SidebarSplit(sidebarWidth, m_sidebar, m_detail));

    connect(m_sidebar, &AppSidebar::selectionRequested, this, &AppWindowView::setSelection);
    connect(m_sidebar, &AppSidebar::settingsRequested, &m_model, &AppModel::openSettings);
    connect(&m_model, &AppModel::requestedSectionChanged, this, &AppWindowView::takeRequestedSection);
    buildPage(false);
}

Movement AppWindowView::switchFade(bool reduceMotion)
{
    return reduceMotion ? Movement::along(Motion::easeOut, 0.15) : Movement::along(Motion::easeInOut, 0.22);
}

void AppWindowView::setSelection(AppSection section)
{
    if (section == m_selection) {
        return;
    }
    m_selection = section;
    m_sidebar->setSelection(section);
    buildPage(isVisible());
    Q_EMIT selectionChanged(section);
}

void AppWindowView::buildPage(bool animate)
{
    const bool reduceMotion = reducesMotion();
    const Movement fade = switchFade(reduceMotion);
    if (m_page) {
        // A picture of the page that goes stays over its place and fades out while the new page
        // fades in beneath it; the page itself goes at once.
        if (animate) {
            CrossFade::leave(m_page, {.opacity = 0}, fade);
        }
        m_detailLayout->removeWidget(m_page);
        m_page->deleteLater();
        m_page->hide();
    }
    const PageContext context{
        .model = m_model,
        .select = [this](AppSection section) { setSelection(section); },
        .reduceMotion = reduceMotion,
    };
    m_page = makeSectionPage(m_selection, context);
    m_detailLayout->addWidget(m_page);
    // Shown at once rather than on the layout's next turn, so that it is there under the first
    // frame of the fade.
    m_page->show();
    if (animate) {
        CrossFade::animate(m_page, {.opacity = 0}, {}, fade);
    }
    // The section's title names the view for assistive technology; the window keeps its own.
    setAccessibleName(sectionTitle(m_selection));
}

void AppWindowView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    takeRequestedSection();
}

void AppWindowView::takeRequestedSection()
{
    const std::optional<AppSection> requested = m_model.requestedSection();
    if (!requested) {
        return;
    }
    setSelection(*requested);
    // Clearing is itself a change, which brings us back here to find nothing.
    m_model.setRequestedSection(std::nullopt);
}

} // namespace kestrivalon
