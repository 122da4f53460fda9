/*
 * Builds the general page of the settings window from two sections of rows and keeps each row in
 * step with the state behind it. The shortcut picker is bound to a settings field through a getter
 * and a setter, while the warning under it is refilled on the model's signals. The language row
 * stores a pick at once and then compares it with the choice in force at launch. The login row
 * reads the real state before and after a change and shows what it read. The pane keeps references
 * to the model and the login object, so both must outlive it.
 */
#include "SettingsWindow/GeneralSettingsPane.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QVBoxLayout>

#include "Localization/Localization.h"
#include "Settings/LaunchAtLogin.h"
#include "SettingsWindow/FormIcon.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/SwitchControl.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

namespace {

// Debug lines are off unless turned on; they say which warning the keys got, as a person reads
// it in the pane.
Q_LOGGING_CATEGORY(lcGeneralPane, "kestrivalon.settingswindow", QtInfoMsg)

std::optional<std::string> overrideOf(const std::string& choice)
{
    // The picker and the row use an empty string for following the system, while Localization uses
    // an absent value. An empty choice becomes nullopt here, and a code such as "bn" passes
    // through unchanged.
    return choice.empty() ? std::nullopt : std::optional(choice);
}

} // namespace

// An absent stored choice becomes an empty string, which is this row's form of following the
// system. The constructor builds the picker first and the note after it, and refreshes the note
// last, when its label and button are in place.
LanguageRow::LanguageRow(QWidget* parent)
    : QWidget(parent)
    , m_choice(Localization::chosenLanguage().value_or(std::string()))
    , m_picker(makePicker(QCoreApplication::translate("GeneralSettingsPane", "Language")))
    , m_note(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* row = new FormRow(QCoreApplication::translate("GeneralSettingsPane", "Language"), {}, this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addControl(m_picker);
    layout->addWidget(row);

    // Each language's name is written in its own script. The desktop's font falls back through the
    // system's fonts by script; the form's named families would each be tried for Bengali first,
    // have no Bengali and make Qt warn every time the list is measured.
    QFont names = QApplication::font();
    // The application font brings a size of its own, so the picker's point size is copied over it
    // and the list keeps the size of the form.
    names.setPointSizeF(m_picker->font().pointSizeF());
    m_picker->setFont(names);
    m_picker->addItem(QCoreApplication::translate(
        "GeneralSettingsPane", "Same as the system", "Language picker: follow the desktop's languages"));
    // A separator counts as an entry of the combo box. The system entry stays at index 0, the
    // separator takes 1 and the languages start at 2.
    m_picker->insertSeparator(1);
    for (const LanguageOption& option : Localization::languageOptions()) {
        // The code is stored as the entry's user data, so choosing and finding a language depend
        // on the code and not on the name shown.
        m_picker->addItem(option.name, QString::fromStdString(option.code));
    }
    // The system entry has no user data, so it is addressed by its fixed index. For a code that is
    // not in the list findData gives -1, and the combo box then has no current entry.
    const int index = m_choice.empty() ? 0 : m_picker->findData(QString::fromStdString(m_choice));
    m_picker->setCurrentIndex(index);
    // QComboBox emits activated for a pick by the user and not for setCurrentIndex, so choose can
    // move the index without being called a second time.
    connect(m_picker, &QComboBox::activated, this, [this](int position) {
        choose(position == 0 ? std::string() : m_picker->itemData(position).toString().toStdString());
    });

    auto* noteLayout = new QHBoxLayout(m_note);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    auto* text
        = new ToneLabel(QCoreApplication::translate("GeneralSettingsPane", "The new language shows after a restart."),
            Tone::secondary, m_note);
    text->setFont(FormFonts::caption());
    auto* restart = new QPushButton(QCoreApplication::translate("GeneralSettingsPane", "Restart now"), m_note);
    connect(restart, &QPushButton::clicked, this, [] { Localization::relaunch(); });
    noteLayout->addWidget(text);
    noteLayout->addStretch(1);
    noteLayout->addWidget(restart);
    layout->addWidget(m_note);
    updateNote();
}

// Serves both the picker and code that sets the language directly, which is why it moves the
// picker's index itself; after a pick by the user that index is already current. m_choice must be
// set before updateNote, which reads it.
void LanguageRow::choose(const std::string& code)
{
    m_choice = code;
    Localization::setChosenLanguage(overrideOf(code));
    const int index = code.empty() ? 0 : m_picker->findData(QString::fromStdString(code));
    m_picker->setCurrentIndex(index);
    updateNote();
}

// The comparison is with the choice at launch, not with the one stored last. After a launch with
// "en", picking "bn" gives true and going back to "en" gives false, so the note goes away again
// without a restart.
bool LanguageRow::needsRestart(const std::string& choice)
{
    return overrideOf(choice) != Localization::chosenLanguageAtLaunch();
}

bool LanguageRow::showsRestartNote() const
{
    // isHidden looks at the note's own flag. isVisible would also be false while the window around
    // it is not shown, and would give the wrong answer there.
    return !m_note->isHidden();
}

void LanguageRow::updateNote()
{
    m_note->setVisible(needsRestart(m_choice));
}

// Takes one of two forms, settled here for the life of the row: a plain text where opening at
// login is not available, or a switch with a hidden error line under it.
LaunchAtLoginRow::LaunchAtLoginRow(LaunchAtLogin& launchAtLogin, QWidget* parent)
    : QWidget(parent)
    , m_launchAtLogin(launchAtLogin)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* row = new FormRow(QCoreApplication::translate("GeneralSettingsPane", "Open at login"), {}, this);
    row->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
    if (!launchAtLogin.isAvailable()) {
        row->addControl(
            new ToneLabel(QCoreApplication::translate("GeneralSettingsPane", "Can't be set up for this copy of the app",
                              "Open at login: the program's path cannot be started at login"),
                Tone::secondary, row));
        // m_toggle and m_error stay null in this form, so toggle() returns null and errorText()
        // has to check for it.
        return;
    }
    m_toggle = new SwitchControl(row);
    m_toggle->setAccessibleName(QCoreApplication::translate("GeneralSettingsPane", "Open at login"));
    m_toggle->setChecked(launchAtLogin.isEnabled());
    row->addControl(m_toggle);
    m_error = new ToneLabel({}, Tone::failure, this);
    m_error->setFont(FormFonts::caption());
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_error);
    // The signal's bool is the state the user wants, and apply decides whether the switch may keep
    // it.
    connect(m_toggle, &SwitchControl::clicked, this, &LaunchAtLoginRow::apply);
}

QString LaunchAtLoginRow::errorText() const
{
    // The null check covers the row without a switch. A hidden label can still hold the text of an
    // earlier failure, so hidden counts as no error.
    return m_error != nullptr && !m_error->isHidden() ? m_error->text() : QString();
}

// Works on the switch and the error line, which exist only where opening at login is available. A
// request for the state that already holds returns early and writes nothing. If turning it on
// fails and the state read back is still off, the switch goes back to off with the reason under
// it.
void LaunchAtLoginRow::apply(bool enabled)
{
    if (enabled == m_launchAtLogin.isEnabled()) {
        return;
    }
    const auto result = m_launchAtLogin.setEnabled(enabled);
    if (result) {
        // Success only hides the line; its old text stays in the label until the next failure
        // replaces it.
        m_error->hide();
    } else {
        m_error->setText(QCoreApplication::translate("GeneralSettingsPane", "Could not change this setting: %1")
                             .arg(result.error().description()));
        m_error->show();
    }
    // The switch shows the real state, whatever happened.
    m_toggle->setChecked(m_launchAtLogin.isEnabled());
}

// The switch has no default, so a compiler can warn when a new enumerator has no case. The empty
// text at the end is for a value outside the four handled. Only "Off" is translated; the key names
// are the same in each language.
QString GeneralSettingsPane::keyText(TasbihShortcut shortcut)
{
    switch (shortcut) {
    case TasbihShortcut::off:
        return QCoreApplication::translate("GeneralSettingsPane", "Off", "Tasbih keys: none");
    case TasbihShortcut::controlOptionT:
        return QStringLiteral("Ctrl+Alt+T");
    case TasbihShortcut::optionCommandT:
        return QStringLiteral("Alt+Super+T");
    case TasbihShortcut::controlOptionCommandT:
        return QStringLiteral("Ctrl+Alt+Super+T");
    }
    return {};
}

QString GeneralSettingsPane::shortcutWarning(TasbihShortcut shortcut, HotKeyError error)
{
    switch (error) {
    case HotKeyError::unavailable:
        // Other keys would fare no better: the session lets no program have keys of its own.
        return QCoreApplication::translate("GeneralSettingsPane",
            "Global keyboard shortcuts aren't available on this desktop.",
            "Under a Wayland session a program cannot listen to keys pressed in other apps");
    case HotKeyError::taken:
        return QCoreApplication::translate(
            "GeneralSettingsPane", "Another app already uses %1. Choose other keys.", "%1: keys such as Ctrl+Alt+T")
            .arg(keyText(shortcut));
    // Both causes leave the user with the same thing to do, so they share one text.
    case HotKeyError::noSuchKey:
    case HotKeyError::refused:
        return QCoreApplication::translate("GeneralSettingsPane",
            "%1 couldn't be set up on this desktop. Choose other keys.",
            "%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them")
            .arg(keyText(shortcut));
    }
    return {};
}

GeneralSettingsPane::GeneralSettingsPane(SettingsContext& context, QWidget* parent)
    : SettingsForm(parent)
{
    AppModel& model = context.model;
    FormSection* tasbih
        = addSection(QCoreApplication::translate("GeneralSettingsPane", "Tasbih", "Settings section header"),
            QCoreApplication::translate("GeneralSettingsPane",
                "The keys count one tasbih bead while you work in another app. With no tasbih running, the first press "
                "opens the after-salah tasbih in the notch."));
    auto* shortcutRow = new FormRow(QCoreApplication::translate("GeneralSettingsPane", "Count from any app"));
    m_shortcutPicker
        = makePicker(QCoreApplication::translate("GeneralSettingsPane", "Count from any app"), shortcutRow);
    std::vector<PickerEntry<TasbihShortcut>> keys;
    // The entries come from the enumeration itself, so a new shortcut appears in the picker
    // without a change here, but it needs its case in keyText or its entry has no text.
    for (const TasbihShortcut shortcut : allCases<TasbihShortcut>()) {
        keys.push_back(PickerEntry<TasbihShortcut>::choice(keyText(shortcut), shortcut));
    }
    bindFieldPicker<TasbihShortcut>(m_shortcutPicker, model, keys,
        [](const AppSettings& settings) { return settings.tasbihShortcut; },
        [](AppSettings& settings, TasbihShortcut value) { settings.tasbihShortcut = value; });
    shortcutRow->addControl(m_shortcutPicker);
    tasbih->addRow(shortcutRow);

    auto* warning = new FormIconLabel(QStringLiteral("exclamationmark.triangle"), {}, Tone::warning);
    warning->text()->setFont(FormFonts::caption());
    m_warningRow = tasbih->addRow(warning);
    // Reads everything from the model on each run, so one lambda serves the first display and both
    // signals. Without an error the text is emptied and the label hidden.
    auto showWarning = [&model, warning] {
        const std::optional<HotKeyError> error = model.tasbihShortcutError();
        warning->text()->setText(error ? shortcutWarning(model.settings().tasbihShortcut, *error) : QString());
        warning->setVisible(error.has_value());
        if (error) {
            qCDebug(lcGeneralPane).noquote() << "The tasbih keys' warning shows:" << warning->text()->text();
        }
    };
    showWarning();
    // The label is the context object, so both connections end with it and the lambda cannot run
    // on a deleted label.
    connect(&model, &AppModel::tasbihShortcutUnavailableChanged, warning, showWarning);
    // The text names the current keys, so a change of settings has to refresh it too. If the keys
    // change while the error stays the same, the old keys would otherwise remain in the warning.
    connect(&model, &AppModel::settingsChanged, warning, showWarning);

    FormSection* app = addSection(QCoreApplication::translate("GeneralSettingsPane", "App", "Settings section header"));
    m_languageRow = new LanguageRow;
    app->addRow(m_languageRow);
    m_launchRow = new LaunchAtLoginRow(context.launchAtLogin);
    app->addRow(m_launchRow);
    auto* setupRow = new QWidget;
    auto* setupLayout = new QHBoxLayout(setupRow);
    setupLayout->setContentsMargins(0, 0, 0, 0);
    m_runSetup = new QPushButton(QCoreApplication::translate("GeneralSettingsPane", "Run setup again…"), setupRow);
    setupLayout->addWidget(m_runSetup);
    setupLayout->addStretch(1);
    connect(m_runSetup, &QPushButton::clicked, this, [&model = context.model] { model.runSetup(); });
    app->addRow(setupRow);
}

} // namespace kestrivalon
