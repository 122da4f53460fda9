#include "AppWindow/AppWindowPages.h"

#include "AppWindow/AppPage.h"
#include "AppWindow/AppSectionInfo.h"

namespace kestrivalon {

namespace {

// Pages not built yet show an empty page under their section's title.
QWidget* placeholderPage(AppSection section)
{
    return new AppPage(22, new PageHeader(sectionTitle(section), nullptr, nullptr));
}

} // namespace

QWidget* makeSectionPage(AppSection section, [[maybe_unused]] const PageContext& context)
{
    switch (section) {
    case AppSection::today: return placeholderPage(section);
    case AppSection::adhkar: return placeholderPage(section);
    case AppSection::feelings: return placeholderPage(section);
    case AppSection::tasbih: return placeholderPage(section);
    }
    return placeholderPage(section);
}

} // namespace kestrivalon
