/*
 * Fills the page in order: the initializer list adds the check section first, then the
 * constructor's body hands the page to the other two sections.
 */
#include "SettingsWindow/RemindersSettingsPage.h"

#include "SettingsWindow/EachPrayerSection.h"
#include "SettingsWindow/ReminderCheckSection.h"
#include "SettingsWindow/SoundSettingsSection.h"

namespace kestrivalon {

RemindersSettingsPage::RemindersSettingsPage(SettingsContext& context, QWidget* parent)
    : SettingsForm(parent)
    , m_checkSection(addSection(new ReminderCheckSection(context)))
{
    EachPrayerSection::add(*this, context);
    SoundSettingsSection::add(*this, context);
}

} // namespace kestrivalon
