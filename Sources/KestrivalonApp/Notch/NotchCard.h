#pragma once

#include <memory>

#include <QRectF>
#include <QWidget>

namespace kestrivalon {

class AppModel;
class NotchCardActions;

// The common ground of the cards the open notch shows under its ears: the model they read, the
// actions their buttons call, the reduce-motion flag, and placing rectangles laid out from the
// leading edge into a right-to-left widget. A card never takes a click outside its buttons: the
// press goes on to the notch's root view, which reports it to the model.
class NotchCard : public QWidget {
    Q_OBJECT

public:
    explicit NotchCard(AppModel& model, QWidget* parent = nullptr);
    ~NotchCard() override;

    AppModel& model() const { return m_model; }
    NotchCardActions& actions() const { return *m_actions; }
    // Other actions than the model's own (a test's recorder); none goes back to the model's.
    void setActions(NotchCardActions* actions);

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
    std::unique_ptr<NotchCardActions> m_modelActions;
    NotchCardActions* m_actions;
    bool m_reduceMotion = false;
};

} // namespace kestrivalon
