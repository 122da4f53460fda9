#pragma once

#include <QString>
#include <QWidget>

#include "Design/AdaptiveColor.h"
#include "Model/ReminderHealth.h"
#include "SettingsWindow/SettingsForm.h"

class QPushButton;

namespace kestrivalon {

class SymbolView;
class ToneLabel;

// The leading side of a health-check row: the level's icon, the title and the detail under it.
// Screen readers meet it as one element named by its texts, whose value is the level.
class CheckLabel : public QWidget {
    Q_OBJECT

public:
    explicit CheckLabel(QWidget* parent = nullptr);

    SymbolView& icon() const { return *m_icon; }
    ToneLabel& title() const { return *m_title; }
    ToneLabel& detail() const { return *m_detail; }
    // "OK", "Note" or "Needs attention".
    const QString& levelText() const { return m_levelText; }
    void setLevelText(const QString& text) { m_levelText = text; }

private:
    SymbolView* m_icon;
    ToneLabel* m_title;
    ToneLabel* m_detail;
    QString m_levelText;
};

// One row of the reminder health check: the check's level, title and detail, and the button of
// its fix when it has one.
class CheckRow : public FormRow {
    Q_OBJECT

public:
    explicit CheckRow(const ReminderCheck& check, QWidget* parent = nullptr);

    const ReminderCheck& check() const { return m_check; }
    // Shows another result of the same check; a new icon replaces the old one with the symbol
    // replace effect unless `animated` is off.
    void setCheck(const ReminderCheck& check, bool animated, bool reduceMotion);

    CheckLabel& label() const { return *m_label; }
    // The fix's button; nothing when the check offers no fix.
    QPushButton* fixButton() const { return m_fixButton; }

    // The level's symbol image and colour.
    struct Icon {
        QString symbol;
        AdaptiveColor colour;
    };
    static Icon icon(ReminderCheck::Level level);
    static QString levelText(ReminderCheck::Level level);
    static QString fixTitle(ReminderCheck::Fix fix);

Q_SIGNALS:
    void fixRequested(kestrivalon::ReminderCheck::Fix fix);

private:
    void showFix();

    ReminderCheck m_check;
    CheckLabel* m_label;
    QPushButton* m_fixButton = nullptr;
};

} // namespace kestrivalon
