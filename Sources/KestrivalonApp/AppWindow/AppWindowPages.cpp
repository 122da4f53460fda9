#include "AppWindow/AppWindowPages.h"

#include "AppWindow/AppPage.h"
#include "AppWindow/AppSectionInfo.h"
#include "AppWindow/TodayView.h"

namespace kestrivalon {

namespace {

// The devotional pages are not built yet: their sections show an empty page under their title.
QWidget* placeholderPage(AppSection section)
{
    return new AppPage(22, new PageHeader(sectionTitle(section), nullptr, nullptr));
}

} // namespace

QWidget* makeSectionPage(AppSection section, const PageContext& context)
{
    switch (section) {
    case AppSection::today: return new TodayView(context.model, context.reduceMotion);
    case AppSection::adhkar: return placeholderPage(section);
    case AppSection::feelings: return placeholderPage(section);
    case AppSection::tasbih: return placeholderPage(section);
    }
    return placeholderPage(section);
}

} // namespace kestrivalon
