#include "AppWindow/AppSidebar.h"

#include <cmath>

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QToolButton>

#include "AppWindow/AppSectionInfo.h"
#include "AppWindow/AppTheme.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"

namespace kestrivalon {

AppSidebar::AppSidebar(AppSection selection, QWidget* parent)
    : QWidget(parent)
    , m_selection(selection)
    , m_settings(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    m_settings->setAutoRaise(true);
    m_settings->setFixedSize(24, 24);
    m_settings->setCursor(Qt::ArrowCursor);
    const QString settings = QCoreApplication::translate("AppSidebar", "Settings");
    m_settings->setToolTip(settings);
    m_settings->setAccessibleName(settings);
    styleSettingsButton();
    connect(m_settings, &QToolButton::clicked, this, &AppSidebar::settingsRequested);

    // Invisible: their only effect is the shortcuts, which work while the window is the key one.
    for (const AppSection section : allCases<AppSection>()) {
        auto* shortcut = new QShortcut(sectionShortcut(section), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, section] { Q_EMIT selectionRequested(section); });
    }
}

void AppSidebar::setSelection(AppSection section)
{
    if (section != m_selection) {
        m_selection = section;
        update();
    }
}

QRectF AppSidebar::rowRect(int index) const
{
    return {listInset, listInset + index * rowHeight, width() - 2 * listInset, rowHeight};
}

std::optional<AppSection> AppSidebar::sectionAt(QPointF point) const
{
    if (point.y() >= height() - footerHeight) {
        return std::nullopt;
    }
    constexpr auto sections = allCases<AppSection>();
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (rowRect(static_cast<int>(index)).contains(point)) {
            return sections[index];
        }
    }
    return std::nullopt;
}

void AppSidebar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (const auto section = sectionAt(event->position())) {
            Q_EMIT selectionRequested(*section);
        }
    }
    QWidget::mousePressEvent(event);
}

void AppSidebar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At the trailing end of the footer, 14 points in.
    const int y = height() - static_cast<int>(footerHeight) + (static_cast<int>(footerHeight) - 24) / 2;
    const int x = layoutDirection() == Qt::RightToLeft ? 14 : width() - 14 - 24;
    m_settings->move(x, y);
}

void AppSidebar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange) {
        styleSettingsButton();
        resizeEvent(nullptr);
    }
}

void AppSidebar::styleSettingsButton()
{
    const QColor colour = AppTheme::color(AppTheme::secondaryText, *this);
    m_settings->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("gearshape"), colour, 14, devicePixelRatioF())));
    m_settings->setIconSize(QSize(14, 14));
}

void AppSidebar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QFont font = UiFont::font(13);
    constexpr auto sections = allCases<AppSection>();
    for (std::size_t index = 0; index < sections.size(); ++index) {
        const AppSection section = sections[index];
        const QRectF row = rowRect(static_cast<int>(index));
        const bool selected = section == m_selection;
        if (selected) {
            QPainterPath shape;
            shape.addRoundedRect(row, 6, 6);
            painter.fillPath(shape, AppTheme::primaryAt(0.08).color(appearance));
        }
        const QColor iconColour = selected ? AppTheme::accent.color(appearance)
                                           : AppTheme::secondaryText.color(appearance);
        const double iconX = rightToLeft ? row.right() - 10 - 16 : row.left() + 10;
        SymbolImage::paint(painter, sectionSymbol(section), iconColour, QRectF(iconX, row.center().y() - 8, 16, 16));
        const TextLine title(sectionTitle(section), font);
        const QRectF text = rightToLeft ? QRectF(row.left() + 8, row.top(), row.width() - 44, row.height())
                                        : QRectF(row.left() + 36, row.top(), row.width() - 44, row.height());
        painter.setPen(AppTheme::text.color(appearance));
        title.draw(painter, text, Qt::AlignLeading | Qt::AlignVCenter);
    }

    // The footer's top line across the full width.
    painter.fillRect(QRectF(0, height() - footerHeight, width(), 1), AppTheme::line.color(appearance));
}

} // namespace kestrivalon
