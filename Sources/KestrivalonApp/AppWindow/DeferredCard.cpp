#include "AppWindow/DeferredCard.h"

#include <algorithm>

#include <QEvent>

namespace kestrivalon {

namespace {

// The width a hint is estimated at before the card has one of its own.
constexpr int hintWidth = 600;

} // namespace

DeferredCard::DeferredCard(Make make, Estimate estimate, QWidget* parent)
    : QWidget(parent)
    , m_make(std::move(make))
    , m_estimate(std::move(estimate))
{
    // No layout of its own: a layout above asks a widget with one for its layout's heights, not
    // for the estimate.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QWidget* DeferredCard::build(const std::function<void(QWidget*)>& prepare)
{
    if (m_card) {
        return m_card;
    }
    m_card = m_make();
    m_make = nullptr;
    m_card->setParent(this);
    m_card->setGeometry(rect());
    if (prepare) {
        prepare(m_card);
    }
    m_card->show();
    updateGeometry();
    return m_card;
}

bool DeferredCard::hasHeightForWidth() const
{
    return !m_card || m_card->hasHeightForWidth();
}

int DeferredCard::heightForWidth(int width) const
{
    if (!m_card) {
        return m_estimate(width);
    }
    return m_card->hasHeightForWidth() ? m_card->heightForWidth(width) : m_card->sizeHint().height();
}

QSize DeferredCard::sizeHint() const
{
    return m_card ? m_card->sizeHint() : QSize(0, m_estimate(width() > 0 ? width() : hintWidth));
}

QSize DeferredCard::minimumSizeHint() const
{
    return m_card ? m_card->minimumSizeHint() : QSize(0, 0);
}

bool DeferredCard::event(QEvent* event)
{
    // The card's hints changed (a passage unfolded, a note opened): the list lays out again.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QWidget::event(event);
}

void DeferredCard::resizeEvent(QResizeEvent*)
{
    if (m_card) {
        m_card->setGeometry(rect());
    }
}

int DeferredCard::neededCount(std::span<const int> tops, int viewHeight, int ahead, int focused)
{
    const auto beyond
        = std::ranges::find_if(tops, [limit = viewHeight + std::max(ahead, 0)](int top) { return top >= limit; });
    const int count = static_cast<int>(tops.size());
    const int afterFocus = focused >= 0 ? focused + 2 : 0;
    return std::min(std::max(static_cast<int>(beyond - tops.begin()), afterFocus), count);
}

} // namespace kestrivalon
