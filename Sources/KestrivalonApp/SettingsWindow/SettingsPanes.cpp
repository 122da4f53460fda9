// The pane each entry of the settings window shows.

#include "SettingsWindow/SettingsView.h"

#include "SettingsWindow/CalculationSettingsPane.h"
#include "SettingsWindow/GeneralSettingsPane.h"
#include "SettingsWindow/HijriSettingsPane.h"
#include "SettingsWindow/LocationSettingsPane.h"
#include "SettingsWindow/MosqueSettingsPane.h"
#include "SettingsWindow/NotchSettingsPage.h"
#include "SettingsWindow/RemindersSettingsPage.h"
#include "SettingsWindow/RemindersSettingsPane.h"
#include "SettingsWindow/SettingsForm.h"

namespace kestrivalon {

QWidget* makeSettingsPane(SettingsPane pane, SettingsContext& context)
{
    switch (pane) {
    case SettingsPane::general:
        return new GeneralSettingsPane(context);
    case SettingsPane::notch:
        return new NotchSettingsPage(context);
    case SettingsPane::reminders:
        return new RemindersSettingsPage(context);
    case SettingsPane::alerts:
        return new RemindersSettingsPane(context);
    case SettingsPane::location:
        return new LocationSettingsPane(context);
    case SettingsPane::calculation:
        return new CalculationSettingsPane(context);
    case SettingsPane::mosque:
        return new MosqueSettingsPane(context);
    case SettingsPane::hijri:
        return new HijriSettingsPane(context);
    default:
        return new SettingsForm;
    }
}

} // namespace kestrivalon
