#pragma once

#include <QPointer>
#include <QWidget>

#include "Model/SettingsPane.h"
#include "SettingsWindow/SettingsContext.h"

class QVBoxLayout;

namespace kestrivalon {

class SettingsSidebar;
class ToneLabel;

// The settings window's content: the pane list at the leading side and the selected pane beside
// it, under the pane's title. A pane is built anew each time it is selected (its unsaved view
// state goes with it). A pane asked for through the model's `requestedSettingsPane` is selected
// when the view comes on screen and whenever the request changes, and the request is cleared.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    explicit SettingsView(SettingsContext context, QWidget* parent = nullptr);

    SettingsPane selection() const { return m_selection; }
    // Selects the pane, as a click on its row does.
    void select(SettingsPane pane);
    SettingsSidebar& sidebar() const { return *m_sidebar; }
    // The pane shown now.
    QWidget* detail() const { return m_detail; }
    QString navigationTitle() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void takeRequestedPane();
    void showPane();

    SettingsContext m_context;
    SettingsPane m_selection = SettingsPane::general;
    SettingsSidebar* m_sidebar;
    ToneLabel* m_title;
    QVBoxLayout* m_detailLayout;
    QPointer<QWidget> m_detail;
};

// The pane's own view, built for the context.
QWidget* makeSettingsPane(SettingsPane pane, SettingsContext& context);

} // namespace kestrivalon
