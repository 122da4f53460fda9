#include "SettingsWindow/FormTransition.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "Design/Motion.h"

namespace kestrivalon::FormTransition {

namespace {

constexpr Spring spring{0.3, 1.0, 0};
constexpr double reducedSeconds = 0.15;

// The picture of a widget as it was, laid over it while it fades out.
class FadingPicture final : public QWidget {
public:
    FadingPicture(QPixmap picture, QWidget* parent)
        : QWidget(parent)
        , m_picture(std::move(picture))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setOpacity(double opacity)
    {
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
    double m_opacity = 1;
};

// Runs 0 → 1 on the widget's own animation, calling `step` with each value and `done` at the end.
void animate(QWidget& widget, bool reduceMotion, std::function<void(double)> step, std::function<void()> done)
{
    auto* animation = new CurveAnimation(&widget);
    QObject::connect(animation, &QVariantAnimation::valueChanged, &widget,
        [step = std::move(step)](const QVariant& value) { step(value.toDouble()); });
    QObject::connect(animation, &QAbstractAnimation::finished, &widget, [animation, done = std::move(done)] {
        done();
        animation->deleteLater();
    });
    if (reduceMotion) {
        animation->run(0, 1, Motion::easeOut, reducedSeconds);
    } else {
        animation->run(0, 1, spring);
    }
}

// An opacity effect of the widget's own at 0, or nothing when the widget has an effect already
// (a fade under way).
QGraphicsOpacityEffect* transparent(QWidget& widget)
{
    if (widget.graphicsEffect() != nullptr) {
        return nullptr;
    }
    auto* effect = new QGraphicsOpacityEffect(&widget);
    effect->setOpacity(0);
    widget.setGraphicsEffect(effect);
    return effect;
}

} // namespace

void fadeIn(QWidget& widget, bool reduceMotion)
{
    QGraphicsOpacityEffect* effect = transparent(widget);
    if (effect == nullptr) {
        return;
    }
    animate(
        widget, reduceMotion, [effect](double value) { effect->setOpacity(value); },
        [target = QPointer<QWidget>(&widget)] {
            if (target) {
                target->setGraphicsEffect(nullptr);
            }
        });
}

void crossFade(QWidget& widget, const std::function<void()>& change, bool reduceMotion)
{
    if (!widget.isVisible() || widget.size().isEmpty() || widget.parentWidget() == nullptr
        || widget.graphicsEffect() != nullptr) {
        change();
        return;
    }
    auto* picture = new FadingPicture(widget.grab(), widget.parentWidget());
    picture->setGeometry(widget.geometry());
    QObject::connect(&widget, &QObject::destroyed, picture, &QObject::deleteLater);
    change();
    QGraphicsOpacityEffect* effect = transparent(widget);
    picture->show();
    picture->raise();
    animate(
        widget, reduceMotion,
        [effect, picture](double value) {
            effect->setOpacity(value);
            picture->setOpacity(1 - value);
        },
        [target = QPointer<QWidget>(&widget), picture = QPointer<FadingPicture>(picture)] {
            if (target) {
                target->setGraphicsEffect(nullptr);
            }
            if (picture) {
                picture->deleteLater();
            }
        });
}

} // namespace kestrivalon::FormTransition
