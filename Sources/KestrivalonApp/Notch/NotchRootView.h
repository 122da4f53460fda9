#pragma once

#include <optional>

#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include "Design/Motion.h"
#include "Model/NotchGeometry.h"
#include "Model/NotchState.h"

namespace kestrivalon {

class AppModel;
class CollapsedView;
class CurveAnimation;

// The whole notch inside its panel: the black outline at the size of the state the panel shows,
// hanging from the top centre of the panel, the resting ears in its top strip, and the card of
// the state below them, which comes in and goes with a short transition. It reads the model's
// shown state, geometry and tucked flag, and reports the pointer's hover and clicks on the
// outline to the model; it never sizes the panel (the window controller does).
class NotchRootView : public QWidget {
    Q_OBJECT

public:
    // The outline for one state: its size, its top strip and its corners. What an animation
    // moves from one state to the next.
    struct Outline {
        double width = 0;
        double height = 0;
        // The part that meets the screen's top edge and holds the ears.
        double topWidth = 0;
        double stripHeight = 0;
        double bottomRadius = 0;
        // The background and the ears: 0 while tucked away over a full-screen window.
        double opacity = 1;

        friend bool operator==(const Outline&, const Outline&) = default;
    };

    // The outline of the shown state on the geometry; tucked only counts while collapsed, and
    // then leaves the housing alone (no ears).
    static Outline outline(const NotchState& shown, const NotchGeometry& geometry, bool tucked);
    // The outline's path in a rectangle of its size: with a housing, square top corners and
    // rounded bottom ones; without, a rounded rectangle.
    static QPainterPath path(const QRectF& rect, double bottomRadius, bool hasNotch);
    static Outline interpolated(const Outline& from, const Outline& to, double progress);

    // How long the new card waits before it comes in, and how long it takes.
    static constexpr double revealDelay = 0.09;
    static constexpr double revealDuration = 0.32;
    static constexpr double removalDuration = 0.12;
    static constexpr double plainFadeDuration = 0.16;

    explicit NotchRootView(AppModel& model, QWidget* parent = nullptr);
    ~NotchRootView() override;

    // The desktop asks for less motion: cards only fade.
    void setReduceMotion(bool reduce);
    // The spring that the next change of the shown state or of the tucked flag moves the outline
    // with; none moves it at once. The window controller sets it around its own change.
    void setNextTransition(std::optional<Spring> spring);

    // The outline as drawn now, in the view's coordinates.
    const Outline& currentOutline() const { return m_current; }
    QRectF outlineRect() const;
    QPainterPath outlinePath() const;
    // The shown card; none while resting.
    QWidget* content() const { return m_content; }
    CollapsedView* ears() const { return m_ears; }
    // An outline or card animation is running.
    bool isAnimating() const;
    // Moves every running animation to the time after its start and holds it there; for
    // pictures and measurements of one frame.
    void holdAnimationsAt(double seconds);

Q_SIGNALS:
    // The outline moved or changed its size: the panel's input region follows it.
    void outlineChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void replaceContent();
    void placeChildren();
    void setHovering(bool hovering);
    void outlineStep();
    void revealFinished();
    bool hasNotch() const;
    QRectF contentRect(const Outline& outline) const;
    void paintSnapshot(QPainter& painter, const QPixmap& snapshot, const QRectF& rect, double progress,
        bool reveal) const;

    AppModel& m_model;
    bool m_reduceMotion = false;
    std::optional<Spring> m_nextTransition;
    NotchState m_shown;
    bool m_tucked = false;
    NotchGeometry m_geometry;

    Outline m_from;
    Outline m_to;
    Outline m_current;
    CurveAnimation* m_outlineAnimation;

    CollapsedView* m_ears;
    CurveAnimation* m_earsFade;
    QPointer<QWidget> m_content;
    // Pictures of the card coming in (until the reveal ends) and of the card going.
    QPixmap m_incoming;
    QPixmap m_outgoing;
    QRectF m_outgoingRect;
    bool m_plainFade = false;
    CurveAnimation* m_reveal;
    CurveAnimation* m_removal;

    bool m_hovering = false;
    bool m_pressedInside = false;
};

} // namespace kestrivalon
