/*
 * Builds the reminder settings rows, one for all prayers together and one for each prayer, and
 * computes the settings that follow from a choice. Pickers take their entries and selected value
 * from the settings; a choice makes a changed copy of the current ReminderSettings, which write()
 * stores through changeSettings before the chosen sound is played. The with… functions touch no
 * model or widget, they only turn one settings value into another. The rows share no state but the
 * model: followSettings callbacks derive the dimming and the enabled controls from it, so a change
 * made in the all-prayers row shows in the single rows too.
 */
#include "SettingsWindow/EachPrayerSection.h"

#include <algorithm>
#include <set>

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>

#include "Design/Appearance.h"
#include "Design/CrossFade.h"
#include "Design/Ink.h"
#include "Design/Motion.h"
#include "Localization/DisplayTexts.h"
#include "SettingsWindow/FormIcon.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

namespace {

// The prayer's coloured dot.
class PrayerDot : public QWidget {
public:
    // The value starts at 1, the look of an enabled prayer, and its callback schedules a repaint
    // of the dot.
    PrayerDot(PrayerName prayer, QWidget* parent)
        : QWidget(parent)
        , m_prayer(prayer)
        , m_opacity(new MovingValue(1, [this] { update(); }, this))
    {
        setFixedSize(8, 8);
        m_opacity->setObjectName(QStringLiteral("prayerDotOpacity"));
    }

    // Eases to the new opacity while on screen.
    void setDimmed(bool dimmed)
    {
        const double opacity = dimmed ? 0.35 : 1.0;
        // A dot that is not on screen takes its opacity at once, so it doesn't appear halfway
        // through a fade.
        if (isVisible()) {
            m_opacity->moveTo(opacity, EachPrayerSection::enabledChange());
        } else {
            m_opacity->jumpTo(opacity);
        }
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_opacity->value());
        painter.setPen(Qt::NoPen);
        // The colour is looked up at each paint, so after a change of appearance a repaint is
        // enough.
        painter.setBrush(Ink::prayerColor(m_prayer).color(appearanceOf(*this)));
        painter.drawEllipse(rect());
    }

private:
    PrayerName m_prayer;
    MovingValue* m_opacity;
};

// The entries both kinds of sound picker have in common. Each caller adds its own entry for the
// empty optional, which means "Different sounds" in the all-prayers picker and "No reminder" in a
// prayer's picker.
std::vector<PickerEntry<std::optional<ReminderSound>>> toneEntries()
{
    using Entry = PickerEntry<std::optional<ReminderSound>>;
    std::vector<Entry> entries;
    entries.push_back(
        Entry::choice(QCoreApplication::translate("EachPrayerSection", "Silent pulse", "A reminder without sound"),
            ReminderSound::silent()));
    entries.push_back(Entry::group(
        QCoreApplication::translate("EachPrayerSection", "Tones", "Group of alert tones in a sound picker")));
    // The size goes along with the pointer because a string_view need not end in a null character.
    for (const std::string_view name : ReminderSettings::soundNames) {
        // Tone names are shown as they are, untranslated.
        entries.push_back(Entry::choice(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
            ReminderSound::tone(std::string(name))));
    }
    return entries;
}

// The sound comes as a function and is asked for at the click, so the button plays what the
// settings hold then, not what they held when the row was built. The model is captured by
// reference and must outlive the button.
FormSymbolButton* playButton(AppModel& model, std::function<ReminderSound()> sound, QWidget* parent,
    std::optional<PrayerName> prayer)
{
    auto* button = new FormSymbolButton(
        QStringLiteral("play.fill"), QCoreApplication::translate("EachPrayerSection", "Play the sound"), parent);
    // With a prayer given, the accessible name tells the rows' buttons apart; the tooltip keeps
    // the general wording.
    if (prayer) {
        button->setAccessibleName(
            QCoreApplication::translate("EachPrayerSection", "Play the sound at %1").arg(localizedName(*prayer)));
    }
    QObject::connect(button, &FormSymbolButton::clicked, button, [&model, sound] { model.playSound(sound(), true); });
    return button;
}

// Replaces the reminders as a whole. Callers must start from the model's current reminders, or the
// other reminder settings would be overwritten with old values.
void write(AppModel& model, const ReminderSettings& reminders)
{
    changeSettings(model, [&](AppSettings& settings) { settings.reminders = reminders; });
}

void preview(AppModel& model, const ReminderSound& sound)
{
    if (!sound.isSilent()) {
        model.playSound(sound, true);
    }
}

} // namespace

Movement EachPrayerSection::enabledChange()
{
    return Movement::along(Motion::easeOut, 0.15);
}

// Disabled prayers don't count. With enabled prayers set to A, A and B, the first sets the shared
// sound, the second matches it and the third ends the search with nothing.
std::optional<ReminderSound> EachPrayerSection::sharedSound(const ReminderSettings& reminders)
{
    std::optional<ReminderSound> shared;
    for (const PrayerName prayer : prayers) {
        if (!reminders.enabledPrayers().contains(prayer)) {
            continue;
        }
        const ReminderSound sound = reminders.sound(prayer);
        if (shared && !(*shared == sound)) {
            return std::nullopt;
        }
        shared = sound;
    }
    return shared;
}

std::vector<std::int64_t> EachPrayerSection::beforeChoices(std::int64_t stored)
{
    std::vector<std::int64_t> choices{0, 5, 10, 15, 20, 30, 45, 60};
    // A stored value outside the list still needs an entry the picker can select. A stored 12 goes
    // before 15, the first larger choice, giving 0, 5, 10, 12, 15 and so on; 90 goes to the end.
    // The list must stay sorted for upper_bound to work.
    if (std::find(choices.begin(), choices.end(), stored) == choices.end()) {
        choices.insert(std::upper_bound(choices.begin(), choices.end(), stored), stored);
    }
    return choices;
}

QString EachPrayerSection::beforeTitle(std::int64_t minutes)
{
    // Zero gets words of its own, since "0 min before" would promise a reminder that doesn't come.
    if (minutes == 0) {
        return QCoreApplication::translate(
            "EachPrayerSection", "Only at the time", "Reminder before a prayer: none, only the alert at its time");
    }
    return QCoreApplication::translate("EachPrayerSection", "%1 min before", "Reminder before a prayer; min is minutes")
        .arg(minutes);
}

ReminderSettings EachPrayerSection::withSoundForAll(ReminderSettings reminders, const ReminderSound& sound)
{
    std::set<PrayerName> enabled = reminders.enabledPrayers();
    std::map<PrayerName, PrayerReminderOptions> options = reminders.prayerOptions();
    for (const PrayerName prayer : prayers) {
        enabled.insert(prayer);
        // Only the sound is replaced: the minutes are read back from the prayer's current options,
        // so five prayers with different minutes keep them.
        options.insert_or_assign(prayer, PrayerReminderOptions(reminders.options(prayer).beforeMinutes(), sound));
        reminders.setPrayerOptions(options);
    }
    reminders.setEnabledPrayers(std::move(enabled));
    return reminders;
}

ReminderSettings EachPrayerSection::withSound(
    ReminderSettings reminders, PrayerName prayer, const std::optional<ReminderSound>& sound)
{
    std::set<PrayerName> enabled = reminders.enabledPrayers();
    // Turning a prayer off leaves its options alone. A prayer with 15 minutes and tone A keeps
    // both while it is off; choosing tone B later turns it on again with 15 minutes and B.
    if (!sound) {
        enabled.erase(prayer);
        reminders.setEnabledPrayers(std::move(enabled));
        return reminders;
    }
    enabled.insert(prayer);
    std::map<PrayerName, PrayerReminderOptions> options = reminders.prayerOptions();
    options.insert_or_assign(prayer, PrayerReminderOptions(reminders.options(prayer).beforeMinutes(), *sound));
    reminders.setEnabledPrayers(std::move(enabled));
    reminders.setPrayerOptions(std::move(options));
    return reminders;
}

// Leaves the set of enabled prayers as it is, so a change of minutes neither turns a prayer on nor
// off. A value of 75 is stored as 60.
ReminderSettings EachPrayerSection::withBeforeMinutes(
    ReminderSettings reminders, PrayerName prayer, std::int64_t minutes)
{
    std::map<PrayerName, PrayerReminderOptions> options = reminders.prayerOptions();
    options.insert_or_assign(prayer,
        PrayerReminderOptions(
            PrayerReminderOptions::beforeMinutesRange.clamped(minutes), reminders.options(prayer).sound()));
    reminders.setPrayerOptions(std::move(options));
    return reminders;
}

FormSection* EachPrayerSection::add(SettingsForm& form, SettingsContext& context)
{
    // The callbacks below hold this reference, so the model must outlive the form's widgets.
    AppModel& model = context.model;
    FormSection* section
        = form.addSection(QCoreApplication::translate("EachPrayerSection", "Each prayer", "Settings section header"),
            QCoreApplication::translate("EachPrayerSection", "A reminder before, a sound at the time"));

    // One sound for all.
    auto* allRow = new FormRow(QCoreApplication::translate("EachPrayerSection", "All prayers"));
    QComboBox* allPicker
        = makePicker(QCoreApplication::translate("EachPrayerSection", "Sound for all prayers"), allRow);
    bindPicker<std::optional<ReminderSound>>(
        allPicker, model,
        [](const AppSettings& settings) {
            auto entries = toneEntries();
            // Without a shared sound the picker's value is the empty optional, and this entry
            // gives it something to show. It goes away as soon as the enabled prayers agree.
            if (!sharedSound(settings.reminders)) {
                entries.insert(entries.begin(),
                    PickerEntry<std::optional<ReminderSound>>::choice(
                        QCoreApplication::translate(
                            "EachPrayerSection", "Different sounds", "Prayers have different sounds"),
                        std::nullopt));
            }
            return entries;
        },
        [](const AppSettings& settings) {
            // The outer optional is filled even without a shared sound; the empty inner one is
            // then the value that matches "Different sounds".
            return std::optional<std::optional<ReminderSound>>(sharedSound(settings.reminders));
        },
        [&model](const std::optional<ReminderSound>& sound) {
            // "Different sounds" describes a state and is no sound to apply, so choosing it
            // changes nothing.
            if (!sound) {
                return;
            }
            write(model, withSoundForAll(model.settings().reminders, *sound));
            preview(model, *sound);
        });
    allRow->addControl(allPicker);
    FormSymbolButton* allPlay = playButton(
        model, [&model] { return sharedSound(model.settings().reminders).value_or(ReminderSound::silent()); }, allRow,
        std::nullopt);
    allRow->addControl(allPlay);
    // Differing sounds count as silent here, as they do in the click's callback, so the button is
    // enabled only when there is one audible sound to play.
    followSettings(model, allPlay, [allPlay](const AppSettings& settings) {
        allPlay->setEnabled(!sharedSound(settings.reminders).value_or(ReminderSound::silent()).isSilent());
    });
    section->addRow(allRow);

    for (const PrayerName prayer : prayers) {
        // The row gets no title of its own, because the leading widget below puts the dot before
        // the name.
        auto* row = new FormRow({});
        auto* leading = new QWidget(row);
        auto* leadingLayout = new QHBoxLayout(leading);
        leadingLayout->setContentsMargins(0, 0, 0, 0);
        leadingLayout->setSpacing(8);
        auto* dot = new PrayerDot(prayer, leading);
        auto* name = new ToneLabel(localizedName(prayer), Tone::primary, leading);
        leadingLayout->addWidget(dot);
        leadingLayout->addWidget(name);
        leadingLayout->addStretch(1);
        row->setLeading(leading);

        QComboBox* minutes = makePicker(
            QCoreApplication::translate("EachPrayerSection", "Reminder before %1").arg(localizedName(prayer)), row);
        bindPicker<std::int64_t>(
            minutes, model,
            [prayer](const AppSettings& settings) {
                std::vector<PickerEntry<std::int64_t>> entries;
                // The choices depend on the stored minutes, so an unusual value such as 12 is
                // offered for this prayer alone.
                for (const std::int64_t choice : beforeChoices(settings.reminders.options(prayer).beforeMinutes())) {
                    entries.push_back(PickerEntry<std::int64_t>::choice(beforeTitle(choice), choice));
                }
                return entries;
            },
            [prayer](const AppSettings& settings) {
                return std::optional(settings.reminders.options(prayer).beforeMinutes());
            },
            [&model, prayer](const std::int64_t& value) {
                write(model, withBeforeMinutes(model.settings().reminders, prayer, value));
            });
        row->addControl(minutes);

        QComboBox* sound = makePicker(
            QCoreApplication::translate("EachPrayerSection", "Sound at %1").arg(localizedName(prayer)), row);
        bindPicker<std::optional<ReminderSound>>(
            sound, model,
            [](const AppSettings&) {
                auto entries = toneEntries();
                entries.push_back(PickerEntry<std::optional<ReminderSound>>::divider());
                entries.push_back(PickerEntry<std::optional<ReminderSound>>::choice(
                    QCoreApplication::translate("EachPrayerSection", "No reminder", "This prayer is not reminded"),
                    std::nullopt));
                return entries;
            },
            [prayer](const AppSettings& settings) {
                if (!settings.reminders.enabledPrayers().contains(prayer)) {
                    // The inner optional is spelled out so that the outer one is filled: the value
                    // is "No reminder". A plain nullopt would leave the outer one empty, which is
                    // no value at all.
                    return std::optional<std::optional<ReminderSound>>(std::optional<ReminderSound>());
                }
                return std::optional<std::optional<ReminderSound>>(settings.reminders.sound(prayer));
            },
            [&model, prayer](const std::optional<ReminderSound>& choice) {
                // Stored first, then previewed; "No reminder" has no sound to play.
                write(model, withSound(model.settings().reminders, prayer, choice));
                if (choice) {
                    preview(model, *choice);
                }
            });
        row->addControl(sound);

        FormSymbolButton* play = playButton(
            model,
            [&model, prayer] {
                const ReminderSettings& reminders = model.settings().reminders;
                // A disabled prayer still has a sound in its options, so the enabled set is asked
                // first.
                return reminders.enabledPrayers().contains(prayer) ? reminders.options(prayer).sound()
                                                                    : ReminderSound::silent();
            },
            row, prayer);
        row->addControl(play);

        // The captured widgets are all inside this row, which is also the object the callback is
        // registered with.
        followSettings(model, row, [prayer, dot, name, minutes, play](const AppSettings& settings) {
            const bool enabled = settings.reminders.enabledPrayers().contains(prayer);
            dot->setDimmed(!enabled);
            // The name's colour fades with the dot.
            if (const Tone tone = enabled ? Tone::primary : Tone::tertiary; tone != name->tone()) {
                // Reached only when the tone really changes, so other settings changes start no
                // fade. The tone is set inside the swap, between the old look and the new.
                CrossFade::swap(
                    name, [name, tone] { name->setTone(tone); }, {.opacity = 0}, {.opacity = 0},
                    EachPrayerSection::enabledChange(), name->isVisible());
            }
            // The sound picker is left enabled for a disabled prayer, since choosing a sound there
            // is how the prayer is turned on again.
            minutes->setEnabled(enabled);
            play->setEnabled(enabled && !settings.reminders.options(prayer).sound().isSilent());
        });
        section->addRow(row);
    }
    return section;
}

} // namespace kestrivalon
