/*
 * Keeps cards from taking keyboard focus and mirrors their rectangles for right-to-left layouts.
 */
#include "Notch/NotchCard.h"

namespace kestrivalon {

NotchCard::NotchCard(AppModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setFocusPolicy(Qt::NoFocus);
}

QRectF NotchCard::placed(const QRectF& leading, double width) const
{
    if (layoutDirection() != Qt::RightToLeft) {
        return leading;
    }
    // In a box 420 wide, 20 to 33 becomes 387 to 400.
    return {width - leading.right(), leading.top(), leading.width(), leading.height()};
}

} // namespace kestrivalon
