#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "AppWindow/AppWindowPages.h"
#include "Model/AppSection.h"

class QVBoxLayout;

namespace kestrivalon {

class AppModel;
class AppSidebar;
class CurveAnimation;

// The app window's content: the sidebar of sections beside the selected section's page. The
// selection lives as long as this view, so a window closed and shown again keeps its section.
// It takes the model's section requests when it comes on screen and whenever one is made.
class AppWindowView : public QWidget {
    Q_OBJECT

public:
    static constexpr double sidebarWidth = 210;

    // `reduceMotion` answers whether the desktop asks for less motion; it is asked at every
    // switch, so a page built after the desktop's setting changed follows it. None: never.
    explicit AppWindowView(AppModel& model, std::function<bool()> reduceMotion = {}, QWidget* parent = nullptr);

    AppSection selection() const { return m_selection; }
    // Shows the section; the page is built anew and fades in. The section already shown
    // changes nothing.
    void setSelection(AppSection section);
    QWidget* page() const { return m_page; }
    AppSidebar* sidebar() const { return m_sidebar; }

    // How long a switch fades, and along which curve.
    static double switchDuration(bool reduceMotion) { return reduceMotion ? 0.15 : 0.22; }

Q_SIGNALS:
    void selectionChanged(AppSection section);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void takeRequestedSection();
    void buildPage();

    AppModel& m_model;
    bool reducesMotion() const { return m_reduceMotion && m_reduceMotion(); }

    std::function<bool()> m_reduceMotion;
    AppSection m_selection = AppSection::today;
    AppSidebar* m_sidebar;
    QWidget* m_detail;
    QVBoxLayout* m_detailLayout;
    QPointer<QWidget> m_page;
    CurveAnimation* m_fade;
};

} // namespace kestrivalon
