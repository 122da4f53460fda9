#pragma once

#include <functional>

#include "Model/AppSection.h"

class QWidget;

namespace kestrivalon {

class AppModel;

// What a page may ask of the window around it.
struct PageContext {
    AppModel& model;
    // Switches the window to another section, as a sidebar click would.
    std::function<void(AppSection)> select;
    bool reduceMotion = false;
};

// The page of a section, built anew for every switch. This is the one place that names the
// pages: a new page is a widget (usually an `AppPage`) made here for its section.
QWidget* makeSectionPage(AppSection section, const PageContext& context);

} // namespace kestrivalon
