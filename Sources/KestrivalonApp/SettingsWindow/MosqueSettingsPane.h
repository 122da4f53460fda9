#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

#include "Prayer/LocalDay.h"
#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"
#include "Support/TimeZone.h"
#include "Timetable/ClockTime.h"
#include "Timetable/MosqueTimetable.h"

class QLineEdit;
class QMessageBox;
class QPushButton;
class QShowEvent;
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
    // With a timetable: the warning that today is calculated, and today's comparison.
    QWidget* warningRow() const { return m_warning; }
    FormSection* todaySection() const { return m_todaySection; }
    // The pane's zone and day.
    TimeZone timeZone() const;
    LocalDay today() const;

    // Answers the removal question without a dialog (tests).
    void setRemovalAnswer(std::optional<bool> answer) { m_removalAnswer = answer; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Builds the layout the stored settings call for (with or without a timetable), then fills it.
    void build();
    // Brings the rows up to date in place; builds anew only when the layout changes.
    void refresh();
    // The parts that follow the prayer day: the warning, today's comparison and the Friday times.
    void refreshDay();
    void setMessage(const QString& message, bool isError);
    QString timeText(std::optional<ClockTime> time, LocalDay day) const;
    void addTimetableSections();
    ToneLabel* messageLine();
    // Today's comparison, five texts per prayer; none when the timetable has no row for the day.
    QStringList comparisonCells(const MosqueTimetable& timetable, LocalDay day) const;
    static QWidget* comparisonGrid(const QStringList& cells);

    SettingsContext& m_context;
    QLineEdit* m_name = nullptr;
    QString m_nameText;
    QString m_message;
    bool m_messageIsError = false;
    std::optional<bool> m_builtWithTimetable;
    std::optional<bool> m_removalAnswer;
    // The rows that change in place.
    ToneLabel* m_messageLine = nullptr;
    ToneLabel* m_coverage = nullptr;
    QWidget* m_iqamah = nullptr;
    QWidget* m_warning = nullptr;
    FormSection* m_todaySection = nullptr;
    FormSection* m_jumuahSection = nullptr;
    // What the day's parts show, so that an equal refresh leaves their widgets alone.
    std::optional<LocalDay> m_shownDay;
    QStringList m_shownCells;
    QStringList m_shownJumuah;
};

} // namespace kestrivalon
