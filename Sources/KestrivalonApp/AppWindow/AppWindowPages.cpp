/*
 * Maps a section to a newly allocated page. No parent is passed, so the caller must place the page
 * in a layout or delete it.
 */
#include "AppWindow/AppWindowPages.h"

#include "AppWindow/AppPage.h"
#include "AppWindow/AppSectionInfo.h"
#include "AppWindow/AdhkarView.h"
#include "AppWindow/FeelingsView.h"
#include "AppWindow/TasbihSectionView.h"
#include "AppWindow/TodayView.h"

namespace kestrivalon {

namespace {

// A section value outside the known ones gets an empty page under its title rather than none.
QWidget* placeholderPage(AppSection section)
{
    return new AppPage(22, new PageHeader(sectionTitle(section), nullptr, nullptr));
}

} // namespace

QWidget* makeSectionPage(AppSection section, const PageContext& context)
{
    // There is no default case, so a compiler that checks enum switches can point at a section
    // without a page.
    switch (section) {
    case AppSection::today: return new TodayView(context.model, context.reduceMotion);
    case AppSection::adhkar:
        // The lambda holds its own copy of `select`, since the page outlives the context, a local
        // of the caller.
        return new AdhkarView(
            context.model, [select = context.select] { select(AppSection::tasbih); }, context.reduceMotion);
    case AppSection::feelings: return new FeelingsView(context.model, context.reduceMotion);
    case AppSection::tasbih: return new TasbihSectionView(context.model, context.reduceMotion);
    }
    return placeholderPage(section);
}

} // namespace kestrivalon
