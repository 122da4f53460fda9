#pragma once

#include <QString>

#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

class DigitRoll;

// A label whose changes of text move rather than jump: the old text rolls up and out while the
// new one rolls in from below, each with a fade, in a 0.2 s ease-out (the way a counter that
// counts up turns over), or the two only cross-fade when motion is reduced. A change made while
// the label is hidden, or to the same text, is shown at once.
class RollingLabel : public ToneLabel {
    Q_OBJECT

public:
    explicit RollingLabel(const QString& text = {}, Tone tone = Tone::primary, QWidget* parent = nullptr);

    // Changes the text, rolling or fading from the one shown.
    void setRollingText(const QString& text, bool reduceMotion);
    bool isRolling() const;
    DigitRoll* roll() const { return m_roll; }

private:
    DigitRoll* m_roll;
};

} // namespace kestrivalon
