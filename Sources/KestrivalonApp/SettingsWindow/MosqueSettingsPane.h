#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "Prayer/LocalDay.h"
#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"
#include "Support/TimeZone.h"
#include "Timetable/ClockTime.h"

class QLineEdit;
class QMessageBox;
class QPushButton;
class QWidget;

namespace kestrivalon {

class ToneLabel;

// The Mosque pane: imports a mosque's timetable from a file or the clipboard, names it, switches
// it on and off, sets the iqamah reminder, compares today's times with the calculation and
// removes it after a confirmation. Every outcome shows in one message line.
class MosqueSettingsPane : public SettingsForm {
    Q_OBJECT

public:
    explicit MosqueSettingsPane(SettingsContext& context, QWidget* parent = nullptr);

    // The file chooser; once the user chose a file, its text as a timetable named after it.
    void importFile();
    // The clipboard's text as a timetable.
    void paste();
    // Parses the text under the name and stores it, or says why not.
    void load(const QString& text, const QString& name);
    // Stores the typed name (trimmed of spaces and tabs) when it is new and not blank.
    void rename();
    // After the confirmation: off first, then deleted.
    void remove();
    // Asks whether to remove; `confirm` answers for tests (nothing: a dialog asks).
    void askToRemove();
    // The confirmation asked before removing: Cancel (the default) and Remove, as text buttons
    // without the style's icons, which right to left were drawn over the start of the label.
    static std::unique_ptr<QMessageBox> makeRemovalBox(QWidget* parent);

    QString message() const { return m_message; }
    bool messageIsError() const { return m_messageIsError; }
    QLineEdit* nameField() const { return m_name; }
    // The pane's zone and day.
    TimeZone timeZone() const;
    LocalDay today() const;

    // Answers the removal question without a dialog (tests).
    void setRemovalAnswer(std::optional<bool> answer) { m_removalAnswer = answer; }

private:
    void build();
    void setMessage(const QString& message, bool isError);
    QString timeText(std::optional<ClockTime> time, LocalDay day) const;
    void addTimetableSections(FormSection* first);
    ToneLabel* messageLine();

    SettingsContext& m_context;
    QLineEdit* m_name = nullptr;
    QString m_nameText;
    QString m_message;
    bool m_messageIsError = false;
    bool m_built = false;
    std::optional<bool> m_removalAnswer;
};

} // namespace kestrivalon
