#include "Notch/NotchContent.h"

#include <QWidget>

#include "Model/AppModel.h"
#include "Notch/AlertView.h"

namespace kestrivalon {

namespace {

// A state whose card is not built yet shows an empty, transparent area of the card's size.
QWidget* placeholder(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    return widget;
}

} // namespace

QWidget* makeNotchContent(const NotchState& state, AppModel& model, QWidget* parent)
{
    switch (state.phase()) {
    case NotchPhase::collapsed: return nullptr;
    case NotchPhase::alert: return new AlertView(model, *state.reminder(), false, parent);
    case NotchPhase::preReminder: return new AlertView(model, *state.reminder(), true, parent);
    case NotchPhase::peek: return placeholder(parent);
    case NotchPhase::expanded: return placeholder(parent);
    case NotchPhase::tasbih: return placeholder(parent);
    case NotchPhase::prayerQuestion: return placeholder(parent);
    case NotchPhase::friday: return placeholder(parent);
    }
    return nullptr;
}

} // namespace kestrivalon
