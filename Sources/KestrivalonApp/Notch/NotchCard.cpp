#include "Notch/NotchCard.h"

#include "Notch/NotchCardActions.h"

namespace kestrivalon {

NotchCard::NotchCard(AppModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_modelActions(std::make_unique<ModelCardActions>(model))
    , m_actions(m_modelActions.get())
{
    setFocusPolicy(Qt::NoFocus);
}

NotchCard::~NotchCard() = default;

void NotchCard::setActions(NotchCardActions* actions)
{
    m_actions = actions ? actions : m_modelActions.get();
}

QRectF NotchCard::placed(const QRectF& leading, double width) const
{
    if (layoutDirection() != Qt::RightToLeft) {
        return leading;
    }
    return {width - leading.right(), leading.top(), leading.width(), leading.height()};
}

} // namespace kestrivalon
