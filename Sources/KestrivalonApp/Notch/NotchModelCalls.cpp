#include "Notch/NotchModelCalls.h"

#include "Model/AppModel.h"

namespace kestrivalon {

namespace {

NotchModelCalls::Listener& listener()
{
    static NotchModelCalls::Listener instance;
    return instance;
}

void tell(std::string_view operation, bool flag = false)
{
    if (listener()) {
        listener()(operation, flag);
    }
}

} // namespace

// The model's notch interaction (hover, clicks, snooze, stop, tucking) is being finished apart
// from the views; until it is merged these only report the call.
void NotchModelCalls::snooze(AppModel&)
{
    tell("snooze");
}

void NotchModelCalls::stopAlert(AppModel&)
{
    tell("stopAlert");
}

void NotchModelCalls::hoverChanged(AppModel&, bool hovering)
{
    tell("hoverChanged", hovering);
}

void NotchModelCalls::handleClick(AppModel&)
{
    tell("handleClick");
}

void NotchModelCalls::notchWasHidden(AppModel&)
{
    tell("notchWasHidden");
}

void NotchModelCalls::setListener(Listener value)
{
    listener() = std::move(value);
}

} // namespace kestrivalon
