#pragma once

#include <functional>
#include <span>

#include <QWidget>

namespace kestrivalon {

// The place of one card of a long list, made only when it comes near the view: until then an
// empty space of the card's estimated height, so that the page's height and its scroll bar stay
// about right while only the cards a person can reach are built and laid out.
class DeferredCard final : public QWidget {
    Q_OBJECT

public:
    using Make = std::function<QWidget*()>;
    // The card's estimated height at a width.
    using Estimate = std::function<int(int width)>;
    DeferredCard(Make make, Estimate estimate, QWidget* parent = nullptr);

    bool isBuilt() const { return m_card != nullptr; }
    QWidget* card() const { return m_card; }
    // Makes the card, once, and shows it with the place, once `prepare` has seen it.
    QWidget* build(const std::function<void(QWidget*)>& prepare = {});

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How many cards of a list to build, given their tops in the view (top to bottom) and the
    // view's height: every card that starts within `ahead` below the view's bottom, and the one
    // after the card with the keyboard focus (-1 for none) so that Tab finds it, with all the
    // cards before them, so that no estimate is ever left above a built card to jump when built.
    static int neededCount(std::span<const int> tops, int viewHeight, int ahead, int focused);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Make m_make;
    Estimate m_estimate;
    QWidget* m_card = nullptr;
};

} // namespace kestrivalon
