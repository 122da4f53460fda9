#pragma once

#include <QObject>

class QKeyEvent;

namespace kestrivalon {

// Return and Enter press the focused control, as everywhere on the Linux desktop: a button, chip,
// switch or link is clicked, a drop-down list opens. Qt's buttons answer Space but take Return only
// as a dialog's default button, so elsewhere the key would pass the focused control by and reach
// its window. Space keeps whatever meaning the control or a page gives it. One filter on the
// application serves every window; the windows call `install()`, which makes it once.
class ReturnActivation final : public QObject {
    Q_OBJECT

public:
    static void install();
    // Return, or Enter on the main keys or the keypad, with no other modifier.
    static bool isActivationKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace kestrivalon
