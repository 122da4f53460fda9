// The pane each entry of the settings window shows.

#include "SettingsWindow/SettingsView.h"

#include "SettingsWindow/SettingsForm.h"

namespace kestrivalon {

QWidget* makeSettingsPane(SettingsPane /*pane*/, SettingsContext& /*context*/)
{
    return new SettingsForm;
}

} // namespace kestrivalon
