#include "AppWindow/AppWindowView.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

#include "AppWindow/AppSectionInfo.h"
#include "AppWindow/AppSidebar.h"
#include "Design/Motion.h"
#include "Model/AppModel.h"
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
    , m_fade(new CurveAnimation(this))
{
    WheelGuard::install();
    m_detailLayout->setContentsMargins(0, 0, 0, 0);
    m_detailLayout->setSpacing(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SidebarSplit(sidebarWidth, m_sidebar, m_detail));

    connect(m_sidebar, &AppSidebar::selectionRequested, this, &AppWindowView::setSelection);
    connect(m_sidebar, &AppSidebar::settingsRequested, &m_model, &AppModel::openSettings);
    connect(&m_model, &AppModel::requestedSectionChanged, this, &AppWindowView::takeRequestedSection);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_page) {
            if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_page->graphicsEffect())) {
                effect->setOpacity(value.toDouble());
            }
        }
    });
    connect(m_fade, &QAbstractAnimation::finished, this, [this] {
        // The effect renders the page off screen; it goes once the page is fully there.
        if (m_page) {
            m_page->setGraphicsEffect(nullptr);
        }
    });
    buildPage();
}

void AppWindowView::setSelection(AppSection section)
{
    if (section == m_selection) {
        return;
    }
    m_selection = section;
    m_sidebar->setSelection(section);
    buildPage();
    if (isVisible()) {
        auto* effect = new QGraphicsOpacityEffect(m_page);
        effect->setOpacity(0);
        m_page->setGraphicsEffect(effect);
        const bool reduce = reducesMotion();
        m_fade->run(0, 1, reduce ? Motion::easeOut : Motion::easeInOut, switchDuration(reduce));
    }
    Q_EMIT selectionChanged(section);
}

void AppWindowView::buildPage()
{
    m_fade->stop();
    if (m_page) {
        m_detailLayout->removeWidget(m_page);
        m_page->deleteLater();
        m_page->hide();
    }
    const PageContext context{
        .model = m_model,
        .select = [this](AppSection section) { setSelection(section); },
        .reduceMotion = reducesMotion(),
    };
    m_page = makeSectionPage(m_selection, context);
    m_detailLayout->addWidget(m_page);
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
