#pragma once

#include <QColor>
#include <QPalette>

namespace kestrivalon {

// The three colours the scenery is drawn in, for one appearance: the screen's background (which
// the backdrops paint with), the line and the ground line. These stand in for the pause screen's
// colour tokens until the shared design tokens exist; they are kept here, in one place, so that
// the tokens can take their place.
struct PauseSceneryInk {
    QColor background;
    QColor line;
    QColor ground;

    static PauseSceneryInk dark();
    static PauseSceneryInk light();
    // Dark when the palette's window colour is a dark one.
    static PauseSceneryInk forPalette(const QPalette& palette);

    friend bool operator==(const PauseSceneryInk&, const PauseSceneryInk&) = default;
};

} // namespace kestrivalon
