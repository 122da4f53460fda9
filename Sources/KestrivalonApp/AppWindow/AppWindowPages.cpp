#include "AppWindow/AppWindowPages.h"

#include "AppWindow/AppPage.h"
#include "AppWindow/AppSectionInfo.h"
#include "AppWindow/AdhkarView.h"
#include "AppWindow/FeelingsView.h"
#include "AppWindow/TasbihSectionView.h"

namespace kestrivalon {

namespace {

// Pages not built yet show an empty page under their section's title.
QWidget* placeholderPage(AppSection section)
{
    return new AppPage(22, new PageHeader(sectionTitle(section), nullptr, nullptr));
}

} // namespace

QWidget* makeSectionPage(AppSection section, const PageContext& context)
{
    switch (section) {
    case AppSection::today: return placeholderPage(section);
    case AppSection::adhkar:
        return new AdhkarView(
            context.model, [select = context.select] { select(AppSection::tasbih); }, context.reduceMotion);
    case AppSection::feelings: return new FeelingsView(context.model, context.reduceMotion);
    case AppSection::tasbih: return new TasbihSectionView(context.model, context.reduceMotion);
    }
    return placeholderPage(section);
}

} // namespace kestrivalon
