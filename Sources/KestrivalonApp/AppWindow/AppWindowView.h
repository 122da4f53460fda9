#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "AppWindow/AppWindowPages.h"
#include "Design/Motion.h"
#include "Model/AppSection.h"

class QVBoxLayout;

namespace kestrivalon {

class AppModel;
class AppSidebar;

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
    // Shows the section; the page is built anew and fades in while the page it replaces fades
    // out. The section already shown changes nothing.
    void setSelection(AppSection section);
    QWidget* page() const { return m_page; }
    AppSidebar* sidebar() const { return m_sidebar; }

    // How a switch fades, the page going and the page coming alike.
    static Movement switchFade(bool reduceMotion);

Q_SIGNALS:
    void selectionChanged(AppSection section);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void takeRequestedSection();
    // Builds the selected section's page in place of the one shown; on screen, `animate` fades
    // the old page out over the new one as the new one fades in.
    void buildPage(bool animate);

    AppModel& m_model;
    bool reducesMotion() const { return m_reduceMotion && m_reduceMotion(); }

    std::function<bool()> m_reduceMotion;
    AppSection m_selection = AppSection::today;
    AppSidebar* m_sidebar;
    QWidget* m_detail;
    QVBoxLayout* m_detailLayout;
    QPointer<QWidget> m_page;
};

} // namespace kestrivalon
