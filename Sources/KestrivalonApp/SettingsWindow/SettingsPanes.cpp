// The pane each entry of the settings window shows.

#include "SettingsWindow/SettingsView.h"

#include "SettingsWindow/AboutSettingsPane.h"
#include "SettingsWindow/CalculationSettingsPane.h"
#include "SettingsWindow/GeneralSettingsPane.h"
#include "SettingsWindow/HijriSettingsPane.h"
#include "SettingsWindow/LocationSettingsPane.h"
#include "SettingsWindow/MosqueSettingsPane.h"
#include "SettingsWindow/NotchSettingsPage.h"
#include "SettingsWindow/PrivacySettingsPane.h"
#include "SettingsWindow/RemindersSettingsPage.h"
#include "SettingsWindow/RemindersSettingsPane.h"

namespace kestrivalon {

// Builds a new pane at each call and keeps none. The pane has no parent yet:
// SettingsView::showPane puts it in its layout, which gives it one.
QWidget* makeSettingsPane(SettingsPane pane, SettingsContext& context)
{
    switch (pane) {
    case SettingsPane::general:
        return new GeneralSettingsPane(context);
    case SettingsPane::notch:
        return new NotchSettingsPage(context);
    case SettingsPane::reminders:
        return new RemindersSettingsPage(context);
    // The class names are close: this entry shows RemindersSettingsPane, while the reminders entry
    // above shows RemindersSettingsPage.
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
    case SettingsPane::privacy:
        // Takes just the updater, where the other panes get the whole context.
        return new PrivacySettingsPane(context.updater);
    case SettingsPane::about:
        return new AboutSettingsPane(context);
    }
    // An empty form for a value without a case, because showPane uses the result without checking
    // for null.
    return new SettingsForm;
}

} // namespace kestrivalon
