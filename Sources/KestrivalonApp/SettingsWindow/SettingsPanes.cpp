// The pane each entry of the settings window shows.

#include "SettingsWindow/SettingsView.h"

#include "SettingsWindow/GeneralSettingsPane.h"
#include "SettingsWindow/NotchSettingsPage.h"
#include "SettingsWindow/SettingsForm.h"

namespace kestrivalon {

QWidget* makeSettingsPane(SettingsPane pane, SettingsContext& context)
{
    switch (pane) {
    case SettingsPane::general:
        return new GeneralSettingsPane(context);
    case SettingsPane::notch:
        return new NotchSettingsPage(context);
    default:
        return new SettingsForm;
    }
}

} // namespace kestrivalon
