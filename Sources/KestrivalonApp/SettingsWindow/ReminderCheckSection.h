#pragma once

#include <vector>

#include <QString>

#include "Model/ReminderHealth.h"
#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"
#include "Support/Date.h"

namespace kestrivalon {

class CheckRow;

// The Reminders pane's first section: will the reminders reach the user? It runs the four
// health checks over the settings, the sound output and opening at login, shows one row per
// check and offers each check's fix.
//
// A run starts when the section comes on screen, and while it is shown when the settings change,
// the machine wakes, the application becomes active again, and after a fix. Runs are neither
// cancelled nor merged: each one that finishes replaces the list and the time, also after a
// newer one, and the last result of the process is kept for the next section built.
class ReminderCheckSection : public FormSection {
    Q_OBJECT

public:
    explicit ReminderCheckSection(SettingsContext& context, QWidget* parent = nullptr);

    // The list of the last run that finished in this process, whichever section ran it; empty
    // before the first.
    static const std::vector<ReminderCheck>& lastChecks();

    const std::vector<ReminderCheck>& checks() const { return m_checks; }
    // When the last run shown finished; when the section was built before that.
    Date checkedAt() const { return m_checkedAt; }
    // The rows, in the order of the checks.
    std::vector<CheckRow*> rows() const;

    // "Reminders: all set", or the count of warnings to check.
    QString title() const;
    // The checks at the warning level (notes are not counted).
    static int needsAttention(const std::vector<ReminderCheck>& checks);
    // The footer: "Checked just now." or how long ago, then that the check runs after a wake.
    QString checkedLine(Date now) const;

    // Starts one run and returns at once.
    void refresh();
    // Carries out a fix, then starts a run.
    void apply(ReminderCheck::Fix fix);

Q_SIGNALS:
    // A run finished and its result is shown.
    void checked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What a run read of the machine off the main thread.
    struct MachineState {
        bool loginEnabled = false;
        bool soundSettingsAvailable = false;
    };

    // Builds the list of a run from the settings it started with and what it read.
    static std::vector<ReminderCheck> checksFor(const AppSettings& settings, const MachineState& machine,
        const std::optional<AudioOutput::State>& audio, bool loginAvailable);
    void showResult(std::vector<ReminderCheck> checks);
    void showFooter();
    void refreshWhileShown();

    SettingsContext& m_context;
    std::vector<ReminderCheck> m_checks;
    Date m_checkedAt;
};

} // namespace kestrivalon
