/*
 * Builds the Notch pane as three sections of rows, each live control tied to one field of the
 * stored settings by a getter and a setter. The choices with a changing explanation go through
 * segmentedRow, which also subscribes the row's note to the settings, so control and note both
 * follow the model rather than each other. The note functions are static and depend only on the
 * settings passed in. The screen-sharing switch is the exception: it has no binding, so it neither
 * reads nor writes a setting.
 */
#include "SettingsWindow/NotchSettingsPage.h"

#include <QComboBox>
#include <QCoreApplication>

#include "Localization/DisplayTexts.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/SwitchControl.h"

namespace kestrivalon {

namespace {

// A labelled row with a segmented control over two or more values and a note that follows the
// stored settings.
template <class T>
FormRow* segmentedRow(AppModel& model, const QString& title, const QStringList& titles, std::vector<T> values,
    SettingGetter<T> get, SettingSetter<T> set, QString (*note)(const AppSettings&))
{
    // The row is created without a parent, so the caller must hand it to a section. Titles and
    // values are parallel lists: the segment at a position stands for the value at the same
    // position, and both must have the same length and order.
    auto* row = new FormRow(title);
    auto* control = new SegmentedControl(titles, row);
    control->setAccessibleName(title);
    // The type is given explicitly because lambdas can't be deduced as the getter and setter
    // types. The three arguments are moved since nothing here needs them afterwards.
    bindSegments<T>(control, model, std::move(values), std::move(get), std::move(set));
    row->addControl(control);
    // This is the only place the row gets its note, as the constructor receives just the title.
    // The lambda copies the row pointer and the function pointer, so it doesn't depend on this
    // function's locals; the row is also passed as the object the subscription belongs to.
    followSettings(model, row, [row, note](const AppSettings& settings) { row->setNote(note(settings)); });
    return row;
}

} // namespace

// The wording describes the stored choice, not the segment under the pointer, so it changes once
// the setting does.
QString NotchSettingsPage::openNote(const AppSettings& settings)
{
    return settings.openOnHover ? QCoreApplication::translate(
               "NotchSettingsPage", "Rest the pointer on the notch for a moment. Not while dragging.")
                                : QCoreApplication::translate("NotchSettingsPage", "Opens when you click the notch.");
}

// Only calm has its own text; any other value gets the sentence for no animation. A further
// animation style would need its own branch here as well as a segment in the constructor.
QString NotchSettingsPage::animationNote(const AppSettings& settings)
{
    return settings.notchAnimation == NotchAnimation::calm
        ? QCoreApplication::translate("NotchSettingsPage",
            "Opens and closes smoothly; at once if animations are turned off in the desktop's settings.")
        : QCoreApplication::translate("NotchSettingsPage", "The notch opens and closes at once.");
}

// The text for hiding also says that prayer-time alerts still show, so that the choice isn't taken
// for silencing them.
QString NotchSettingsPage::fullScreenNote(const AppSettings& settings)
{
    return settings.hideInFullScreen
        ? QCoreApplication::translate(
            "NotchSettingsPage", "Hidden over videos and full-screen apps. Prayer-time alerts still show.")
        : QCoreApplication::translate("NotchSettingsPage", "Stays in sight over videos and full-screen apps.");
}

// Any style other than compact gets the standard text, so a further ear style needs a branch here
// too.
QString NotchSettingsPage::earsNote(const AppSettings& settings)
{
    return settings.earStyle == EarStyle::compact
        ? QCoreApplication::translate(
            "NotchSettingsPage", "Just a dot and the time left, so the icons of the top bar keep their room.")
        : QCoreApplication::translate("NotchSettingsPage", "The prayer now and the time left in it.");
}

NotchSettingsPage::NotchSettingsPage(SettingsContext& context, QWidget* parent)
    : SettingsForm(parent)
{
    AppModel& model = context.model;
    FormSection* first = addSection();
    // The values follow the order of the titles: "On hover" is true and "On click" is false.
    // Swapping one list without the other would make each segment store the opposite of its label.
    first->addRow(segmentedRow<bool>(
        model, QCoreApplication::translate("NotchSettingsPage", "Open the notch"),
        {QCoreApplication::translate("NotchSettingsPage", "On hover"),
            QCoreApplication::translate("NotchSettingsPage", "On click")},
        {true, false}, [](const AppSettings& settings) { return settings.openOnHover; },
        [](AppSettings& settings, bool value) { settings.openOnHover = value; }, &NotchSettingsPage::openNote));
    // The extra text in the translate calls tells translators what short words such as "None"
    // refer to. It is also part of the lookup key, so changing it detaches existing translations.
    first->addRow(segmentedRow<NotchAnimation>(
        model, QCoreApplication::translate("NotchSettingsPage", "Animation", "How the notch moves"),
        {QCoreApplication::translate("NotchSettingsPage", "Calm", "Notch animation"),
            QCoreApplication::translate("NotchSettingsPage", "None", "Notch animation")},
        {NotchAnimation::calm, NotchAnimation::none},
        [](const AppSettings& settings) { return settings.notchAnimation; },
        [](AppSettings& settings, NotchAnimation value) { settings.notchAnimation = value; },
        &NotchSettingsPage::animationNote));

    FormSection* second = addSection();
    auto* screenRow = new FormRow(QCoreApplication::translate("NotchSettingsPage", "Which screen"),
        QCoreApplication::translate("NotchSettingsPage",
            "Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen."));
    QComboBox* screens = makePicker(QCoreApplication::translate("NotchSettingsPage", "Which screen"), screenRow);
    // The entries come from the enumeration itself, in its order, so a new display preference
    // appears in the picker without a change here; it only needs a localized name.
    std::vector<PickerEntry<DisplayPreference>> displays;
    for (const DisplayPreference preference : allCases<DisplayPreference>()) {
        displays.push_back(PickerEntry<DisplayPreference>::choice(localizedName(preference), preference));
    }
    // The type argument ties the picker's entries to the field, so the getter and setter exchange
    // a preference and not a list index.
    bindFieldPicker<DisplayPreference>(screens, model, displays,
        [](const AppSettings& settings) { return settings.preferredDisplay; },
        [](AppSettings& settings, DisplayPreference value) { settings.preferredDisplay = value; });
    screenRow->addControl(screens);
    second->addRow(screenRow);
    // Here true means hiding, so "Hide" comes first in the titles to match the first value.
    second->addRow(segmentedRow<bool>(
        model, QCoreApplication::translate("NotchSettingsPage", "Over full-screen apps"),
        {QCoreApplication::translate("NotchSettingsPage", "Hide", "Notch over full-screen apps"),
            QCoreApplication::translate("NotchSettingsPage", "Show", "Notch over full-screen apps")},
        {true, false}, [](const AppSettings& settings) { return settings.hideInFullScreen; },
        [](AppSettings& settings, bool value) { settings.hideInFullScreen = value; },
        &NotchSettingsPage::fullScreenNote));
    // No Linux desktop lets a window leave itself out of screen sharing or recordings, so the
    // switch cannot be offered: it is shown off and unavailable, and the stored choice is kept
    // as it is for a desktop that may one day allow it.
    const QString sharingTitle = QCoreApplication::translate("NotchSettingsPage", "Hide while sharing your screen");
    auto* sharingRow = new FormRow(sharingTitle,
        QCoreApplication::translate("NotchSettingsPage", "Screen sharing on this desktop always includes the notch."));
    // Kept in a member because screenSharingSwitch() dereferences it, which makes this assignment
    // necessary in every constructed page. The row is its parent and owns it.
    m_screenSharingSwitch = new SwitchControl(sharingRow);
    m_screenSharingSwitch->setAccessibleName(sharingTitle);
    // Set by hand instead of from the settings: a stored "on" would otherwise suggest that the
    // notch is hidden while it is not.
    m_screenSharingSwitch->setChecked(false);
    m_screenSharingSwitch->setEnabled(false);
    sharingRow->addControl(m_screenSharingSwitch);
    second->addRow(sharingRow);

    FormSection* third = addSection();
    // Standard and compact are listed in the same order in both lists, as segmentedRow requires.
    third->addRow(segmentedRow<EarStyle>(
        model, QCoreApplication::translate("NotchSettingsPage", "Beside the notch"),
        {QCoreApplication::translate("NotchSettingsPage", "Standard", "Ear style"),
            QCoreApplication::translate("NotchSettingsPage", "Compact", "Ear style")},
        {EarStyle::standard, EarStyle::compact}, [](const AppSettings& settings) { return settings.earStyle; },
        [](AppSettings& settings, EarStyle value) { settings.earStyle = value; }, &NotchSettingsPage::earsNote));
    // A plain switch with a fixed explanation: the text says what the setting does when on, so it
    // needs no note function and reads the same in both states.
    third->addRow(switchRow(
        model, QCoreApplication::translate("NotchSettingsPage", "Discreet names"),
        QCoreApplication::translate(
            "NotchSettingsPage", "Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night."),
        [](const AppSettings& settings) { return settings.discreetNames; },
        [](AppSettings& settings, bool value) { settings.discreetNames = value; }));
    third->addRow(switchRow(
        model, QCoreApplication::translate("NotchSettingsPage", "Volume and brightness in the notch"),
        QCoreApplication::translate(
            "NotchSettingsPage", "When you press the volume or brightness keys, the level shows in the notch."),
        [](const AppSettings& settings) { return settings.showLevelHUD; },
        [](AppSettings& settings, bool value) { settings.showLevelHUD = value; }));
}

} // namespace kestrivalon
