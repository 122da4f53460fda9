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

// Sets one of the X window's shapes to the region, in device pixels; an empty region leaves the
// window no pixels of that kind.
void setShape(const X11Connection& x11, xcb_window_t window, xcb_shape_kind_t kind, const QRegion& region,
    double ratio)
{
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& rect : region) {
        const QRect pixels(QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)),
            QPoint(qRound((rect.right() + 1) * ratio) - 1, qRound((rect.bottom() + 1) * ratio) - 1));
        rectangles.push_back({static_cast<int16_t>(pixels.x()), static_cast<int16_t>(pixels.y()),
            static_cast<uint16_t>(pixels.width()), static_cast<uint16_t>(pixels.height())});
    }
    xcb_shape_rectangles(x11.connection, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
        static_cast<uint32_t>(rectangles.size()), rectangles.data());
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
    // Qt shows tooltips only in the active window, and the panel never becomes active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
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
        m_shapeApplied = false;
        applyShape();
    }
}

bool NotchPanel::showsNothing() const
{
    // Without a compositor nothing can be nearly transparent: the tucked notch's faint hit area
    // would show as a solid black block, so the window keeps no pixels at all until it comes back
    // (and, without pixels, takes no pointer either).
    return m_root && !m_compositing && m_root->currentOutline().opacity <= 0;
}

void NotchPanel::applyShape()
{
    if (!m_root) {
        return;
    }
    const bool nothing = showsNothing();
    QRegion region;
    if (!nothing) {
        region = QRegion(m_root->outlinePath().translated(m_root->pos()).toFillPolygon().toPolygon());
        // Never an empty region while something shows: an empty mask means no mask at all.
        if (region.isEmpty()) {
            region = QRegion(0, 0, 1, 1);
        }
    }
    if (m_shapeApplied && region == m_inputRegion && testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    m_inputRegion = region;
    if (!m_compositing && !nothing) {
        setMask(region);
    }
    if (!testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    m_shapeApplied = true;
    if (const std::optional<X11Connection> x11 = X11Connection::ofApplication()) {
        const auto window = static_cast<xcb_window_t>(winId());
        if (!m_compositing) {
            // Set here too: the widget's mask cannot be empty, and it is not sent again when only
            // the server's shape changed.
            setShape(*x11, window, XCB_SHAPE_SK_BOUNDING, region, devicePixelRatioF());
        }
        setShape(*x11, window, XCB_SHAPE_SK_INPUT, region, devicePixelRatioF());
    }
}

void NotchPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Mapping the window again may drop its shapes.
    m_shapeApplied = false;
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
