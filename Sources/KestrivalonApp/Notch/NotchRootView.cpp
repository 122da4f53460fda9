/*
 * Draws the notch outline, its ears and the current card, and turns pointer events on the outline
 * into hover and click calls on the model. Model signals lead to refresh, which computes a target
 * outline, moves towards it with the next spring or jumps, and swaps the card when the state
 * changed. Three outlines carry the movement: where it began, where it ends, and the one drawn
 * now, which also decides hit testing and the ears' place. Cards are laid out for the end outline
 * and cross over as pictures drawn in paintEvent, while the live card waits under a zero-opacity
 * effect. Outline steps and resizes emit outlineChanged, so listeners can follow the drawn shape.
 */
#include "Notch/NotchRootView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>

#include "Model/AppModel.h"
#include "Notch/CardPicture.h"
#include "Notch/CollapsedView.h"
#include "Notch/NotchContent.h"
#include "Notch/NotchShape.h"
#include "Notch/NotchTheme.h"

namespace kestrivalon {

namespace {

// The outline's bottom corners: tighter at rest than open, and rounder without a housing.
constexpr double collapsedRadius = 10;
constexpr double openRadius = 18;
constexpr double pillRadius = 13;
// The whole outline answers the pointer even where nothing is drawn on it (tucked away).
constexpr double hitAreaOpacity = 0.02;
constexpr double pillFadeDuration = 0.12;
constexpr TimingCurve linear{0, 0, 1, 1};

// A stopped animation yields the idle value instead of its last one, so callers state what rest
// means to them: 1 for a finished outline move, 0 for a card clock that is not running. A paused
// animation still gives its held value.
double running(const CurveAnimation* animation, double idle)
{
    return animation->state() == QAbstractAnimation::Stopped ? idle : animation->currentValue().toDouble();
}

double lerp(double from, double to, double progress)
{
    return from + (to - from) * progress;
}

} // namespace

NotchRootView::Outline NotchRootView::outline(const NotchState& shown, const NotchGeometry& geometry, bool tucked)
{
    const bool collapsed = shown.kind() == NotchState::Case::collapsed;
    const bool isTucked = tucked && collapsed;
    // A copy, so that dropping the ears affects the size computed here and not the caller's
    // geometry.
    NotchGeometry sizing = geometry;
    if (isTucked) {
        sizing.earWidth = 0;
    }
    const NotchPanelSize size = Theme::panelShape(shown, sizing);
    Outline result;
    result.width = size.size.width;
    result.height = size.size.height;
    result.topWidth = size.topWidth;
    // Without a housing the strip is 0 high, which lets contentRect start the card at the very top
    // of the outline.
    result.stripHeight = geometry.hasNotch ? geometry.notchHeight : 0;
    if (geometry.hasNotch) {
        result.bottomRadius = collapsed ? collapsedRadius : openRadius;
    } else {
        result.bottomRadius = collapsed ? pillRadius : openRadius;
    }
    result.opacity = isTucked ? 0 : 1;
    return result;
}

QPainterPath NotchRootView::path(const QRectF& rect, double bottomRadius, bool hasNotch)
{
    if (hasNotch) {
        return NotchShape::plainPath(rect, bottomRadius);
    }
    QPainterPath rounded;
    // The radius is held to half the shorter side: a 100 by 20 rectangle asked for 18 gets 10. A
    // negative radius becomes 0.
    const double radius = std::max(0.0, std::min({bottomRadius, rect.width() / 2, rect.height() / 2}));
    rounded.addRoundedRect(rect, radius, radius);
    return rounded;
}

NotchRootView::Outline NotchRootView::interpolated(const Outline& from, const Outline& to, double progress)
{
    // Progress beyond 1 carries the sizes past their target, but opacity is clamped because
    // QPainter and the effects take 0 to 1. From 0 to 1 at progress 1.1, opacity stays 1.
    return {
        .width = lerp(from.width, to.width, progress),
        .height = lerp(from.height, to.height, progress),
        .topWidth = lerp(from.topWidth, to.topWidth, progress),
        .stripHeight = lerp(from.stripHeight, to.stripHeight, progress),
        .bottomRadius = lerp(from.bottomRadius, to.bottomRadius, progress),
        .opacity = std::clamp(lerp(from.opacity, to.opacity, progress), 0.0, 1.0),
    };
}

NotchRootView::NotchRootView(AppModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_shown(model.presentedState())
    , m_tucked(model.isTuckedInFullScreen())
    , m_geometry(model.geometry())
    , m_outlineAnimation(new CurveAnimation(this))
    , m_ears(new CollapsedView(model, std::nullopt, this))
    , m_earsFade(new CurveAnimation(this))
    , m_reveal(new CurveAnimation(this))
    , m_removal(new CurveAnimation(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt sends moves only while a button is down, and hovering over the outline
    // would go unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // All three outlines start equal, so the first refresh animates nothing unless the model has
    // moved on since.
    m_to = outline(m_shown, m_geometry, m_tucked);
    m_from = m_to;
    m_current = m_to;
    m_ears->setNotchWidth(m_geometry.hasNotch ? std::optional(m_geometry.notchWidth) : std::nullopt);

    // The finished signal is needed beside valueChanged: the last value arrives while the
    // animation still counts as running, and the idle value applies once it has stopped.
    connect(m_outlineAnimation, &QVariantAnimation::valueChanged, this, &NotchRootView::outlineStep);
    connect(m_outlineAnimation, &QAbstractAnimation::finished, this, &NotchRootView::outlineStep);
    connect(m_earsFade, &QVariantAnimation::valueChanged, this, &NotchRootView::placeChildren);
    connect(m_earsFade, &QAbstractAnimation::finished, this, &NotchRootView::placeChildren);
    connect(m_reveal, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_reveal, &QAbstractAnimation::finished, this, &NotchRootView::revealFinished);
    connect(m_removal, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_removal, &QAbstractAnimation::finished, this, [this] {
        // The picture must go when the fade ends: a stopped removal reads as 0 seconds, which
        // paintEvent would draw at full opacity again.
        m_outgoing = QPixmap();
        update();
    });
    for (const auto signal :
        {&AppModel::presentedStateChanged, &AppModel::geometryChanged, &AppModel::tuckedInFullScreenChanged}) {
        connect(&model, signal, this, &NotchRootView::refresh);
    }
    connect(&model, &AppModel::settingsChanged, this, [this] {
        // Compact ears change the resting outline's width.
        refresh();
    });
    // The view is not visible yet, so this takes the path without a reveal and the first card is
    // simply there.
    replaceContent();
    if (m_content) {
        m_reveal->stop();
        m_incoming = QPixmap();
        m_content->show();
    }
    placeChildren();
}

NotchRootView::~NotchRootView() = default;

void NotchRootView::setReduceMotion(bool reduce)
{
    // The card on screen and a transition under way keep the old setting; replaceContent reads the
    // new one for the next card.
    m_reduceMotion = reduce;
    m_ears->setReduceMotion(reduce);
}

void NotchRootView::setNextTransition(std::optional<Spring> spring)
{
    // Kept until it is set again, since refresh does not clear it. It must be set before the model
    // signals the change it is meant for.
    m_nextTransition = spring;
}

bool NotchRootView::hasNotch() const
{
    return m_geometry.hasNotch;
}

QRectF NotchRootView::outlineRect() const
{
    // Centred across the view and fixed to its top: a 200-wide outline in a 600-wide view starts
    // at 200.
    return {(width() - m_current.width) / 2, 0, m_current.width, m_current.height};
}

QPainterPath NotchRootView::outlinePath() const
{
    return path(outlineRect(), m_current.bottomRadius, hasNotch());
}

bool NotchRootView::isAnimating() const
{
    // Paused counts as animating too, so this stays true while holdAnimationsAt keeps a frame
    // short of the end.
    for (const CurveAnimation* animation : {m_outlineAnimation, m_earsFade, m_reveal, m_removal}) {
        if (animation->state() != QAbstractAnimation::Stopped) {
            return true;
        }
    }
    return false;
}

void NotchRootView::holdAnimationsAt(double seconds)
{
    // Pausing first keeps the clock from running on; animations held by an earlier call are moved
    // as well. Time is in milliseconds and capped at the duration: 0.5 seconds on a 160 ms
    // animation becomes 160, where Qt stops it and emits finished.
    for (CurveAnimation* animation : {m_outlineAnimation, m_earsFade, m_reveal, m_removal}) {
        if (animation->state() == QAbstractAnimation::Running) {
            animation->pause();
        }
        if (animation->state() == QAbstractAnimation::Paused) {
            animation->setCurrentTime(std::min(animation->duration(), static_cast<int>(std::lround(seconds * 1000))));
        }
    }
    outlineStep();
}

QRectF NotchRootView::contentRect(const Outline& target) const
{
    // Callers pass the end outline, so the card keeps one layout while the outline moves around
    // it. With a height of 200 and a strip of 32, the card starts at 32 and is 168 high; a strip
    // taller than the outline gives height 0.
    const double left = (width() - target.width) / 2;
    return {left, target.stripHeight, target.width, std::max(0.0, target.height - target.stripHeight)};
}

void NotchRootView::refresh()
{
    const NotchState shown = m_model.presentedState();
    const NotchGeometry geometry = m_model.geometry();
    const bool tucked = m_model.isTuckedInFullScreen();
    const Outline target = outline(shown, geometry, tucked);
    // The comparisons with the old state must come before the members are overwritten below. The
    // members and m_to must in turn be set before replaceContent, which builds the card from
    // m_shown and places it by m_to.
    const bool stateChanged = shown != m_shown;
    const bool wasCollapsed = m_shown.kind() == NotchState::Case::collapsed;
    const bool hadNotch = m_geometry.hasNotch;
    m_shown = shown;
    m_tucked = tucked;
    m_geometry = geometry;
    m_ears->setNotchWidth(geometry.hasNotch ? std::optional(geometry.notchWidth) : std::nullopt);

    // An unchanged target leaves a running move alone, so repeated signals do not restart it.
    if (target != m_to) {
        // Starts from the outline as drawn, not the old target, so a change in the middle of a
        // move causes no jump.
        m_from = m_current;
        m_to = target;
        if (m_nextTransition && isVisible()) {
            m_outlineAnimation->run(0, 1, *m_nextTransition);
        } else {
            // An older move must be stopped, or its next step would interpolate away from the
            // target just set.
            m_outlineAnimation->stop();
            m_current = m_to;
        }
    }
    const bool collapsed = shown.kind() == NotchState::Case::collapsed;
    if (!geometry.hasNotch && (collapsed != wasCollapsed || hadNotch)) {
        // The pill's ears come and go with the resting state.
        const double from = running(m_earsFade, wasCollapsed && !hadNotch ? 1.0 : 0.0);
        m_earsFade->run(from, collapsed ? 1.0 : 0.0, Motion::easeOut, pillFadeDuration);
    }
    if (stateChanged) {
        replaceContent();
    }
    placeChildren();
    update();
    Q_EMIT outlineChanged();
}

void NotchRootView::replaceContent()
{
    const bool visible = isVisible();
    // Fixed once for the whole transition, because painting uses it to pick the durations and
    // curves the two clocks were started with.
    m_plainFade = m_reduceMotion || m_model.settings().notchAnimation == NotchAnimation::none;
    if (QWidget* going = std::exchange(m_content, nullptr)) {
        // The card going fades out as a picture, so its widgets are gone at once. One still
        // coming in is only a picture yet, and goes with it.
        if (visible && going->isVisible() && !going->graphicsEffect()) {
            m_outgoing = cardPicture(*going);
            m_outgoingRect = QRectF(going->geometry());
            // The value runs linearly from 0 to the duration over that same duration, so it reads
            // as elapsed seconds; paintEvent applies the easing.
            m_removal->run(0, m_plainFade ? plainFadeDuration : removalDuration, linear,
                m_plainFade ? plainFadeDuration : removalDuration);
        }
        // Deleted later, not now: the change may come from a click on one of the card's own
        // buttons (Stop, an answer, Close), whose handler is still running.
        going->hide();
        going->deleteLater();
    }
    m_incoming = QPixmap();
    // Stopping before the end emits no finished signal, so revealFinished does not run for the new
    // card. This happens before the null check, so a state without a card also ends the old
    // reveal.
    m_reveal->stop();
    m_content = makeNotchContent(m_shown, m_model, m_reduceMotion, this);
    if (!m_content) {
        return;
    }
    m_content->setGeometry(contentRect(m_to).toAlignedRect());
    m_content->setLayoutDirection(layoutDirection());
    if (!visible) {
        m_content->show();
        return;
    }
    // The card comes in as a picture (faded, scaled and blurred as a whole) and is drawn itself
    // once it is in. The live card is there, undrawn, from the start: a click on a button the
    // picture shows reaches that button.
    m_content->hide();
    m_incoming = cardPicture(*m_content);
    // Attached after the picture is taken; at opacity 0 the picture would come out empty.
    auto* undrawn = new QGraphicsOpacityEffect(m_content);
    undrawn->setOpacity(0);
    m_content->setGraphicsEffect(undrawn);
    m_content->show();
    // The wait is part of the clock: 0.09 + 0.32 gives 0.41 seconds, and paintEvent subtracts the
    // delay. A plain fade has no wait.
    const double total = m_plainFade ? plainFadeDuration : revealDelay + revealDuration;
    m_reveal->run(0, total, linear, total);
}

void NotchRootView::revealFinished()
{
    m_incoming = QPixmap();
    if (m_content) {
        // A card at rest carries no effect: it would keep the card from drawing in a grab.
        m_content->setGraphicsEffect(nullptr);
        m_content->show();
    }
    update();
}

void NotchRootView::outlineStep()
{
    const double progress = running(m_outlineAnimation, 1.0);
    // Once stopped, the target is taken exactly. Past 1 but still running, interpolation goes on:
    // from 200 to 400 at 1.02 the width is 404.
    m_current = progress >= 1 && m_outlineAnimation->state() == QAbstractAnimation::Stopped
        ? m_to
        : interpolated(m_from, m_to, progress);
    placeChildren();
    update();
    Q_EMIT outlineChanged();
}

void NotchRootView::placeChildren()
{
    const QRectF outlineArea = outlineRect();
    // With a housing the ears keep to the top strip and stay visible above an open card. Without
    // one they fill the whole outline, so they must fade out to make room for the card.
    if (hasNotch()) {
        const double earsWidth = m_current.topWidth;
        m_ears->setGeometry(QRectF(outlineArea.center().x() - earsWidth / 2, 0, earsWidth, m_geometry.notchHeight)
                .toAlignedRect());
    } else {
        m_ears->setGeometry(outlineArea.toAlignedRect());
    }
    double earsOpacity = m_current.opacity;
    if (!hasNotch()) {
        const bool collapsed = m_shown.kind() == NotchState::Case::collapsed;
        // The two opacities multiply. With no fade running, an open card gives 0, which hides the
        // ears.
        earsOpacity *= running(m_earsFade, collapsed ? 1.0 : 0.0);
    }
    m_ears->setVisible(earsOpacity > 0);
    // An effect is present only while the ears are partly or fully faded, and is reused from step
    // to step.
    if (earsOpacity < 1) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_ears->graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(m_ears);
            m_ears->setGraphicsEffect(effect);
        }
        effect->setOpacity(earsOpacity);
    } else if (m_ears->graphicsEffect()) {
        m_ears->setGraphicsEffect(nullptr);
    }
    if (m_content) {
        m_content->setGeometry(contentRect(m_to).toAlignedRect());
    }
}

void NotchRootView::paintSnapshot(QPainter& painter, const QPixmap& snapshot, const QRectF& rect, double progress,
    bool reveal) const
{
    if (snapshot.isNull() || progress <= 0) {
        return;
    }
    painter.save();
    painter.setOpacity(progress);
    // Moving the origin to the top centre before scaling, and back after, keeps that point still.
    // At progress 0.5 the scale is 0.99.
    if (reveal && !m_plainFade) {
        // Grows from 98 % about its top centre, and sharpens from a 3-point blur.
        const double scale = 0.98 + 0.02 * progress;
        painter.translate(rect.center().x(), rect.top());
        painter.scale(scale, scale);
        painter.translate(-rect.center().x(), -rect.top());
        // At progress 0.5 the blur is 1.5, so a 300-pixel picture is shrunk by 2.5 to 120 and
        // drawn back at full size. From about 0.92 on the blur is under 0.25 and the picture is
        // drawn as it is.
        const double blur = (1 - progress) * 3;
        if (blur > 0.25) {
            // A picture shrunk and drawn back up smoothly is the blur: cheap, and only for a
            // few frames.
            const QSize small = (QSizeF(snapshot.size()) / (1 + blur)).toSize().expandedTo(QSize(1, 1));
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect, snapshot.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                QRectF(QPointF(0, 0), QSizeF(small)));
            painter.restore();
            return;
        }
    }
    painter.drawPixmap(rect.topLeft(), snapshot);
    painter.restore();
}

void NotchRootView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = outlinePath();
    QColor hitArea(Qt::black);
    hitArea.setAlphaF(static_cast<float>(hitAreaOpacity));
    // Filled before the opacity is applied, so these faint pixels remain when the notch is tucked
    // away.
    painter.fillPath(shape, hitArea);
    if (m_current.opacity > 0) {
        painter.setOpacity(m_current.opacity);
        painter.fillPath(shape, QColor(Theme::background));
        if (!hasNotch()) {
            // A pen 1 wide is centred on its path, so half a point of inset keeps the border
            // inside the outline; the radius shrinks by the same half to stay concentric.
            const QRectF inside = outlineRect().adjusted(0.5, 0.5, -0.5, -0.5);
            painter.setPen(QPen(QColor(Theme::border), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path(inside, std::max(0.0, m_current.bottomRadius - 0.5), false));
        }
        painter.setOpacity(1);
    }
    if (m_outgoing.isNull() && m_incoming.isNull()) {
        return;
    }
    // The pictures have the end outline's size, so while the outline is still growing they would
    // spill over its edge.
    painter.setClipPath(shape);
    if (!m_outgoing.isNull()) {
        const double seconds = running(m_removal, 0.0);
        const double duration = m_plainFade ? plainFadeDuration : removalDuration;
        paintSnapshot(painter, m_outgoing, m_outgoingRect, 1 - Motion::easeOut.value(seconds / duration), false);
    }
    if (!m_incoming.isNull() && m_content) {
        // During the first 0.09 seconds progress is 0 and nothing is drawn. At 0.25 seconds the
        // curve is given (0.25 - 0.09) / 0.32 = 0.5.
        const double seconds = running(m_reveal, 0.0);
        const double progress = m_plainFade
            ? Motion::easeOut.value(seconds / plainFadeDuration)
            : Motion::entrance.value(std::max(0.0, seconds - revealDelay) / revealDuration);
        paintSnapshot(painter, m_incoming, QRectF(m_content->geometry()), progress, true);
    }
}

void NotchRootView::resizeEvent(QResizeEvent* event)
{
    // Ears and card are centred on the view's width, so a new size moves them even when the
    // outline itself is unchanged.
    placeChildren();
    QWidget::resizeEvent(event);
    Q_EMIT outlineChanged();
}

void NotchRootView::setHovering(bool hovering)
{
    // Moves arrive in streams; the model hears about a change, not about each event.
    if (hovering != m_hovering) {
        m_hovering = hovering;
        m_model.hoverChanged(hovering);
    }
}

void NotchRootView::mouseMoveEvent(QMouseEvent* event)
{
    setHovering(outlinePath().contains(event->position()));
    QWidget::mouseMoveEvent(event);
}

void NotchRootView::mousePressEvent(QMouseEvent* event)
{
    // A press outside the outline or with another button is ignored, which lets Qt offer it to the
    // parent.
    m_pressedInside = event->button() == Qt::LeftButton && outlinePath().contains(event->position());
    event->setAccepted(m_pressedInside);
}

void NotchRootView::mouseReleaseEvent(QMouseEvent* event)
{
    // Both ends must lie on the outline as it is at that moment, so dragging off before letting go
    // cancels the click.
    const bool click = m_pressedInside && event->button() == Qt::LeftButton
        && outlinePath().contains(event->position());
    // Cleared before the model is called, so a release without a new press cannot count as a
    // second click.
    m_pressedInside = false;
    if (click) {
        m_model.handleClick();
    }
}

void NotchRootView::enterEvent(QEnterEvent* event)
{
    setHovering(outlinePath().contains(event->position()));
    QWidget::enterEvent(event);
}

void NotchRootView::leaveEvent(QEvent* event)
{
    setHovering(false);
    QWidget::leaveEvent(event);
}

void NotchRootView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange && m_content) {
        // replaceContent sets the card's direction explicitly, and Qt then no longer passes the
        // parent's changes down by itself.
        m_content->setLayoutDirection(layoutDirection());
    }
    QWidget::changeEvent(event);
}

} // namespace kestrivalon
