#pragma once

#include <QPixmap>

class QWidget;

namespace kestrivalon {

// A notch card, or a part of one, as it stands on the notch: drawn with its children on nothing,
// so that the black of the outline is its ground when the picture fades. (A grab paints the
// palette's light window colour under the widget first, and a fading picture would show it.)
// A widget of no size gives a null picture, which draws nothing.
QPixmap cardPicture(QWidget& widget);

} // namespace kestrivalon
