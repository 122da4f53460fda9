#include "SettingsWindow/StepperControl.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "Design/Appearance.h"
#include "Design/FocusRing.h"
#include "Design/Ink.h"
#include "Design/SymbolImage.h"
#include "Views/WheelGuard.h"

namespace kestrivalon {

namespace {

class StepperInterface final : public QAccessibleWidget {
public:
    explicit StepperInterface(StepperControl* stepper)
        : QAccessibleWidget(stepper, QAccessible::SpinBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return stepper()->valueText();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (stepper()->isEnabled() && stepper()->target(1)) {
            names << increaseAction();
        }
        if (stepper()->isEnabled() && stepper()->target(-1)) {
            names << decreaseAction();
        }
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == increaseAction()) {
            stepper()->stepBy(1);
        } else if (name == decreaseAction()) {
            stepper()->stepBy(-1);
        }
    }

private:
    StepperControl* stepper() const { return static_cast<StepperControl*>(widget()); }
};

QAccessibleInterface* stepperFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("kestrivalon::StepperControl") && object != nullptr && object->isWidgetType()) {
        return new StepperInterface(static_cast<StepperControl*>(object));
    }
    return nullptr;
}

} // namespace

StepperControl::StepperControl(ClosedRange<std::int64_t> range, std::int64_t step, QWidget* parent)
    : QWidget(parent)
    , m_range(range)
    , m_step(step)
{
    static const bool accessible = [] {
        QAccessible::installFactory(stepperFactory);
        return true;
    }();
    (void)accessible;
    setFocusPolicy(Qt::StrongFocus);
    WheelGuard::markValueControl(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StepperControl::setValue(std::int64_t value)
{
    if (value != m_value) {
        m_value = value;
        update();
    }
}

void StepperControl::setValueText(const QString& text)
{
    if (text != m_valueText) {
        m_valueText = text;
        QAccessibleValueChangeEvent changed(this, text);
        QAccessible::updateAccessibility(&changed);
    }
}

std::optional<std::int64_t> StepperControl::target(int direction) const
{
    if (direction > 0 && m_value < m_range.upperBound) {
        return m_range.clamped(m_value + m_step);
    }
    if (direction < 0 && m_value > m_range.lowerBound) {
        return m_range.clamped(m_value - m_step);
    }
    return std::nullopt;
}

void StepperControl::stepBy(int direction)
{
    if (!isEnabled()) {
        return;
    }
    if (const std::optional<std::int64_t> next = target(direction)) {
        Q_EMIT stepped(*next);
    }
}

QSize StepperControl::sizeHint() const
{
    return {18, 24};
}

void StepperControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    if (!isEnabled()) {
        painter.setOpacity(0.45);
    }
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Ink::separator.color(appearance).darker(appearance == Appearance::dark ? 60 : 140), 1));
    painter.setBrush(Ink::surface.color(appearance));
    painter.drawRoundedRect(frame, 5, 5);
    painter.drawLine(QPointF(frame.left() + 3, frame.center().y()), QPointF(frame.right() - 3, frame.center().y()));
    const double arrow = 9;
    const QColor on = Ink::text.color(appearance);
    const QColor off = Ink::dim.color(appearance);
    const QRectF up(frame.center().x() - arrow / 2, frame.top() + (frame.height() / 2 - arrow) / 2, arrow, arrow);
    const QRectF down(up.translated(0, frame.height() / 2));
    SymbolImage::paint(painter, QStringLiteral("chevron.up"), target(1) ? on : off, up);
    SymbolImage::paint(painter, QStringLiteral("chevron.down"), target(-1) ? on : off, down);
    FocusRing::paint(painter, *this, QRectF(rect()), 5.5);
}

void StepperControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    stepBy(event->position().y() < height() / 2.0 ? 1 : -1);
}

void StepperControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Plus:
    case Qt::Key_PageUp:
        stepBy(1);
        return;
    case Qt::Key_Down:
    case Qt::Key_Minus:
    case Qt::Key_PageDown:
        stepBy(-1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace kestrivalon
