#include "SettingsWindow/NotchSettingsPage.h"

#include <QComboBox>
#include <QCoreApplication>

#include "Localization/DisplayTexts.h"
#include "SettingsWindow/SettingBinding.h"

namespace kestrivalon {

namespace {

QString tr(const char* text, const char* note = nullptr)
{
    return QCoreApplication::translate("NotchSettingsPage", text, note);
}

// A labelled row with a segmented control over two or more values and a note that follows the
// stored settings.
template <class T>
FormRow* segmentedRow(AppModel& model, const QString& title, const QStringList& titles, std::vector<T> values,
    SettingGetter<T> get, SettingSetter<T> set, QString (*note)(const AppSettings&))
{
    auto* row = new FormRow(title);
    auto* control = new SegmentedControl(titles, row);
    control->setAccessibleName(title);
    bindSegments<T>(control, model, std::move(values), std::move(get), std::move(set));
    row->addControl(control);
    followSettings(model, row, [row, note](const AppSettings& settings) { row->setNote(note(settings)); });
    return row;
}

} // namespace

QString NotchSettingsPage::openNote(const AppSettings& settings)
{
    return settings.openOnHover ? tr("Rest the pointer on the notch for a moment. Not while dragging.")
                                : tr("Opens when you click the notch.");
}

QString NotchSettingsPage::animationNote(const AppSettings& settings)
{
    return settings.notchAnimation == NotchAnimation::calm
        ? tr("Opens and closes smoothly; at once if animations are turned off in the desktop's settings.")
        : tr("The notch opens and closes at once.");
}

QString NotchSettingsPage::fullScreenNote(const AppSettings& settings)
{
    return settings.hideInFullScreen ? tr("Hidden over videos and full-screen apps. Prayer-time alerts still show.")
                                     : tr("Stays in sight over videos and full-screen apps.");
}

QString NotchSettingsPage::earsNote(const AppSettings& settings)
{
    return settings.earStyle == EarStyle::compact
        ? tr("Just a dot and the time left, so the icons of the top bar keep their room.")
        : tr("The prayer now and the time left in it.");
}

NotchSettingsPage::NotchSettingsPage(SettingsContext& context, QWidget* parent)
    : SettingsForm(parent)
{
    AppModel& model = context.model;
    FormSection* first = addSection();
    first->addRow(segmentedRow<bool>(model, tr("Open the notch"), {tr("On hover"), tr("On click")}, {true, false},
        [](const AppSettings& settings) { return settings.openOnHover; },
        [](AppSettings& settings, bool value) { settings.openOnHover = value; }, &NotchSettingsPage::openNote));
    first->addRow(segmentedRow<NotchAnimation>(model, tr("Animation", "How the notch moves"),
        {tr("Calm", "Notch animation"), tr("None", "Notch animation")}, {NotchAnimation::calm, NotchAnimation::none},
        [](const AppSettings& settings) { return settings.notchAnimation; },
        [](AppSettings& settings, NotchAnimation value) { settings.notchAnimation = value; },
        &NotchSettingsPage::animationNote));

    FormSection* second = addSection();
    auto* screenRow = new FormRow(tr("Which screen"),
        tr("Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen."));
    QComboBox* screens = makePicker(tr("Which screen"), screenRow);
    std::vector<PickerEntry<DisplayPreference>> displays;
    for (const DisplayPreference preference : allCases<DisplayPreference>()) {
        displays.push_back(PickerEntry<DisplayPreference>::choice(localizedName(preference), preference));
    }
    bindFieldPicker<DisplayPreference>(screens, model, displays,
        [](const AppSettings& settings) { return settings.preferredDisplay; },
        [](AppSettings& settings, DisplayPreference value) { settings.preferredDisplay = value; });
    screenRow->addControl(screens);
    second->addRow(screenRow);
    second->addRow(segmentedRow<bool>(model, tr("Over full-screen apps"),
        {tr("Hide", "Notch over full-screen apps"), tr("Show", "Notch over full-screen apps")}, {true, false},
        [](const AppSettings& settings) { return settings.hideInFullScreen; },
        [](AppSettings& settings, bool value) { settings.hideInFullScreen = value; },
        &NotchSettingsPage::fullScreenNote));
    second->addRow(switchRow(model, tr("Hide while sharing your screen"),
        tr("On calls and recordings, others don't see the notch at all."),
        [](const AppSettings& settings) { return settings.hideFromScreenCapture; },
        [](AppSettings& settings, bool value) { settings.hideFromScreenCapture = value; }));

    FormSection* third = addSection();
    third->addRow(segmentedRow<EarStyle>(model, tr("Beside the notch"),
        {tr("Standard", "Ear style"), tr("Compact", "Ear style")}, {EarStyle::standard, EarStyle::compact},
        [](const AppSettings& settings) { return settings.earStyle; },
        [](AppSettings& settings, EarStyle value) { settings.earStyle = value; }, &NotchSettingsPage::earsNote));
    third->addRow(switchRow(model, tr("Discreet names"),
        tr("Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night."),
        [](const AppSettings& settings) { return settings.discreetNames; },
        [](AppSettings& settings, bool value) { settings.discreetNames = value; }));
    third->addRow(switchRow(model, tr("Volume and brightness in the notch"),
        tr("When you press the volume or brightness keys, the level shows in the notch."),
        [](const AppSettings& settings) { return settings.showLevelHUD; },
        [](AppSettings& settings, bool value) { settings.showLevelHUD = value; }));
}

} // namespace kestrivalon
