#include "Views/SidebarSplit/SidebarSplit.h"

#include <cmath>

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedLayout>

#include "Design/Ink.h"

namespace kestrivalon {

namespace {

// The standard thin separator between the columns.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Ink::separator.color(appearanceOf(*this)));
    }
};

} // namespace

SidebarMaterial::SidebarMaterial(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor SidebarMaterial::tint(bool dark, bool active)
{
    if (!active) {
        return Ink::surface.color(dark ? Appearance::dark : Appearance::light);
    }
    return dark ? QColor(0x2A, 0x2A, 0x2D) : QColor(0xF2, 0xF2, 0xF5);
}

void SidebarMaterial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QWidget* top = window();
    painter.fillRect(rect(), tint(appearanceOf(*this) == Appearance::dark, !top->isVisible() || top->isActiveWindow()));
}

void SidebarMaterial::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::PaletteChange) {
        update();
    }
}

SidebarSplit::SidebarSplit(double sidebarWidth, QWidget* sidebar, QWidget* detail, QWidget* parent)
    : QWidget(parent)
    , m_sidebar(sidebar)
    , m_detail(detail)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // The material lies behind the sidebar, filling its whole column.
    auto* column = new QWidget;
    column->setFixedWidth(static_cast<int>(std::lround(sidebarWidth)));
    auto* stack = new QStackedLayout(column);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(sidebar);
    stack->addWidget(new SidebarMaterial);
    stack->setCurrentWidget(sidebar);
    sidebar->raise();

    row->addWidget(column);
    row->addWidget(new Divider);
    row->addWidget(detail, 1);
}

} // namespace kestrivalon
