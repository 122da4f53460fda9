#include "Notch/NotchPanel.h"

#include <string>
#include <vector>

#include <QWindow>

#include <xcb/shape.h>

#include "Notch/NotchRootView.h"
#include "System/X11Connection.h"

namespace kestrivalon {

namespace {

// Whether a compositing manager owns the screen's selection (X11 only; elsewhere the window
// system composes every window).
bool compositorRuns(const X11Connection& x11)
{
    const xcb_setup_t* setup = xcb_get_setup(x11.connection);
    int screen = 0;
    for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it), ++screen) {
        if (it.data->root == x11.root) {
            break;
        }
    }
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    const xcb_atom_t atom = x11.atoms({name}).front();
    if (atom == XCB_ATOM_NONE) {
        return false;
    }
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(x11.connection, xcb_get_selection_owner(x11.connection, atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

// Sets the X window's input shape to the region, in device pixels.
void setInputShape(const X11Connection& x11, xcb_window_t window, const QRegion& region, double ratio)
{
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& rect : region) {
        const QRect pixels(QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)),
            QPoint(qRound((rect.right() + 1) * ratio) - 1, qRound((rect.bottom() + 1) * ratio) - 1));
        rectangles.push_back({static_cast<int16_t>(pixels.x()), static_cast<int16_t>(pixels.y()),
            static_cast<uint16_t>(pixels.width()), static_cast<uint16_t>(pixels.height())});
    }
    xcb_shape_rectangles(x11.connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window,
        0, 0, static_cast<uint32_t>(rectangles.size()), rectangles.data());
    xcb_flush(x11.connection);
}

} // namespace

NotchPanel::NotchPanel()
    : QWidget(nullptr, panelFlags())
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Kestrivalon notch"));
    // The notch's own sizes are in points; the window never takes a size of its own.
    setMinimumSize(1, 1);
}

Qt::WindowFlags NotchPanel::panelFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
        | Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint;
}

void NotchPanel::setRootView(NotchRootView* root)
{
    m_root = root;
    root->setParent(this);
    root->setGeometry(rect());
    connect(root, &NotchRootView::outlineChanged, this, &NotchPanel::applyShape);
    applyShape();
}

void NotchPanel::refreshCompositing()
{
    const std::optional<X11Connection> x11 = X11Connection::ofApplication();
    const bool compositing = !x11 || compositorRuns(*x11);
    if (compositing != m_compositing) {
        m_compositing = compositing;
        if (compositing) {
            clearMask();
        }
        applyShape();
    }
}

void NotchPanel::applyShape()
{
    if (!m_root) {
        return;
    }
    const QPainterPath outline = m_root->outlinePath().translated(m_root->pos());
    QRegion region(outline.toFillPolygon().toPolygon());
    // Never an empty region: an empty mask means no mask at all.
    if (region.isEmpty()) {
        region = QRegion(0, 0, 1, 1);
    }
    if (region == m_inputRegion && testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    m_inputRegion = region;
    if (!m_compositing) {
        setMask(region);
    }
    if (!testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    if (const std::optional<X11Connection> x11 = X11Connection::ofApplication()) {
        setInputShape(*x11, static_cast<xcb_window_t>(winId()), region, devicePixelRatioF());
    }
}

void NotchPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Mapping the window again may drop its shapes.
    m_inputRegion = QRegion();
    applyShape();
}

void NotchPanel::resizeEvent(QResizeEvent* event)
{
    if (m_root) {
        m_root->setGeometry(rect());
    }
    QWidget::resizeEvent(event);
    applyShape();
}

} // namespace kestrivalon
