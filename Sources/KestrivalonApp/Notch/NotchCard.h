#pragma once

#include <QRectF>
#include <QWidget>

namespace kestrivalon {

class AppModel;

// The common ground of the cards the open notch shows under its ears: the model they read and
// whose operations their buttons call, the reduce-motion flag, and placing rectangles laid out
// from the leading edge into a right-to-left widget. A card never takes a click outside its buttons: the
// press goes on to the notch's root view, which reports it to the model.
class NotchCard : public QWidget {
    Q_OBJECT

public:
    explicit NotchCard(AppModel& model, QWidget* parent = nullptr);

    AppModel& model() const { return m_model; }

    bool reduceMotion() const { return m_reduceMotion; }
    // Animations become short fades when set.
    void setReduceMotion(bool reduce) { m_reduceMotion = reduce; }

protected:
    // A rectangle measured from the leading edge of a box `width` wide, placed in the widget's
    // own coordinates: mirrored across the box when the layout runs right to left.
    QRectF placed(const QRectF& leading, double width) const;
    QRectF placed(const QRectF& leading) const { return placed(leading, width()); }

private:
    AppModel& m_model;
    bool m_reduceMotion = false;
};

} // namespace kestrivalon
