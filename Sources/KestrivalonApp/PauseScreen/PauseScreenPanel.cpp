/*
 * Hosts one view across a whole window and turns the Escape key into a callback. The view follows
 * each resize, and its owner decides when the panel is deleted.
 */
#include "PauseScreen/PauseScreenPanel.h"

#include <QKeyEvent>

#include "PauseScreen/PauseScreenState.h"
#include "PauseScreen/PauseScreenView.h"

namespace kestrivalon {

PauseScreenPanel::PauseScreenPanel(std::shared_ptr<PauseScreenState> state, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_state(std::move(state))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Kestrivalon"));
}

// Takes ownership of the view through the parent. Setting a parent hides a widget, so it is shown
// again afterwards.
void PauseScreenPanel::setView(PauseScreenView* view)
{
    m_view = view;
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
}

void PauseScreenPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && onEscape) {
        event->accept();
        // A copy: the call may clear the callback.
        const auto escape = onEscape;
        escape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PauseScreenPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize may come before setView has been called.
    if (m_view) {
        m_view->setGeometry(rect());
    }
}

} // namespace kestrivalon
