#pragma once

#include <functional>

#include <QObject>

class QWidget;

namespace kestrivalon {

class MovingValue;
struct Movement;

// Shows and hides a widget with a fade: coming in, it is shown at once and its opacity rises;
// going, its opacity falls and it is hidden at the end (then `gone` runs, if set). The opacity
// effect, which draws the widget off screen, is there only while the widget is part-way.
class WidgetFade : public QObject {
    Q_OBJECT

public:
    // Owned by the widget; it starts shown or hidden as given, without a fade.
    WidgetFade(QWidget* widget, bool shown);

    // Sets an opacity on a widget, dropping the effect once it is opaque.
    static void setOpacity(QWidget* widget, double opacity);

    bool isShown() const { return m_shown; }
    // Fades in or out along the movement; without `animate` (a hidden window, a new state) the
    // change is made at once.
    void setShown(bool shown, const Movement& movement, bool animate);
    void setGone(std::function<void()> gone) { m_gone = std::move(gone); }
    MovingValue* opacity() const { return m_opacity; }

private:
    void apply();

    QWidget* m_widget;
    bool m_shown;
    MovingValue* m_opacity;
    std::function<void()> m_gone;
};

} // namespace kestrivalon
