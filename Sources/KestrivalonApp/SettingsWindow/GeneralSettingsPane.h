#pragma once

#include <optional>
#include <string>

#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"
#include "System/HotKeys.h"
#include "System/TasbihShortcut.h"

class QComboBox;
class QPushButton;

namespace kestrivalon {

class SwitchControl;

// The language picker with its restart note. The choice is stored at once and shows from the
// next launch; while it differs from the choice in force at launch, the note offers a restart.
class LanguageRow : public QWidget {
    Q_OBJECT

public:
    explicit LanguageRow(QWidget* parent = nullptr);

    // The code chosen; empty for "follow the system".
    const std::string& choice() const { return m_choice; }
    void choose(const std::string& code);
    QComboBox& picker() const { return *m_picker; }
    // Whether the restart note shows.
    bool showsRestartNote() const;
    // Whether a choice (empty: none) differs from the one in force at launch.
    static bool needsRestart(const std::string& choice);

private:
    void updateNote();

    std::string m_choice;
    QComboBox* m_picker;
    QWidget* m_note;
};

// Opening at login: a switch that follows the desktop's autostart entry, with the last failure
// under it; a row that says it cannot be set up where the program's path cannot be started.
class LaunchAtLoginRow : public QWidget {
    Q_OBJECT

public:
    LaunchAtLoginRow(LaunchAtLogin& launchAtLogin, QWidget* parent = nullptr);

    SwitchControl* toggle() const { return m_toggle; }
    // The failure shown, empty when none.
    QString errorText() const;
    // Makes the entry follow the wanted state.
    void apply(bool enabled);

private:
    LaunchAtLogin& m_launchAtLogin;
    SwitchControl* m_toggle = nullptr;
    ToneLabel* m_error = nullptr;
};

// The General pane: the tasbih hot key, the language, opening at login and running the setup
// again.
class GeneralSettingsPane : public SettingsForm {
    Q_OBJECT

public:
    explicit GeneralSettingsPane(SettingsContext& context, QWidget* parent = nullptr);

    // The keys as the desktop names them ("Ctrl+Alt+T"); "Off" for none.
    static QString keyText(TasbihShortcut shortcut);
    // Why the keys do not work: taken by another app ("Another app already uses …"), no global
    // keys in this session at all, or keys the keyboard or display server cannot give.
    static QString shortcutWarning(TasbihShortcut shortcut, HotKeyError error);

    QComboBox& shortcutPicker() const { return *m_shortcutPicker; }
    // The warning row, shown while the model could not register the keys.
    QWidget& warningRow() const { return *m_warningRow; }
    LanguageRow& languageRow() const { return *m_languageRow; }
    LaunchAtLoginRow& launchAtLoginRow() const { return *m_launchRow; }
    QPushButton& runSetupButton() const { return *m_runSetup; }

private:
    QComboBox* m_shortcutPicker;
    QWidget* m_warningRow;
    LanguageRow* m_languageRow;
    LaunchAtLoginRow* m_launchRow;
    QPushButton* m_runSetup;
};

} // namespace kestrivalon
