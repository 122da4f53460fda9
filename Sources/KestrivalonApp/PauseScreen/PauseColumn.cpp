#include "PauseScreen/PauseColumn.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsOpacityEffect>

#include "PauseScreen/RiseIn.h"

namespace kestrivalon {

PauseColumn::PauseColumn(int entranceRows, bool reduceMotion, QWidget* parent)
    : QWidget(parent)
    , m_riseIn(new RiseIn(entranceRows, reduceMotion, this))
{
    connect(m_riseIn, &RiseIn::changed, this, &PauseColumn::place);
}

void PauseColumn::addRow(QWidget* row, double spacingAbove, int entranceRow)
{
    row->setParent(this);
    m_rows.push_back({row, spacingAbove, entranceRow});
    m_rowWidgets.push_back(row);
    row->show();
    place();
}

void PauseColumn::clearRows()
{
    for (const Row& row : m_rows) {
        row.widget->hide();
        row.widget->deleteLater();
    }
    m_rows.clear();
    m_rowWidgets.clear();
}

QSize PauseColumn::rowSize(const Row& row, int width) const
{
    if (row.widget->hasHeightForWidth()) {
        return {width, row.widget->heightForWidth(width)};
    }
    const QSize hint = row.widget->sizeHint();
    return {std::min(width, hint.width()), hint.height()};
}

double PauseColumn::contentHeight(double width) const
{
    double height = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        height += (i == 0 ? 0 : m_rows[i].spacingAbove) + rowSize(m_rows[i], static_cast<int>(width)).height();
    }
    return height;
}

std::vector<QRect> PauseColumn::restingGeometry(QSize size) const
{
    std::vector<QRect> placed;
    double top = std::round((size.height() - contentHeight(size.width())) / 2);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (i > 0) {
            top += m_rows[i].spacingAbove;
        }
        const QSize rowSize = this->rowSize(m_rows[i], size.width());
        placed.emplace_back((size.width() - rowSize.width()) / 2, static_cast<int>(top), rowSize.width(),
            rowSize.height());
        top += rowSize.height();
    }
    return placed;
}

QSize PauseColumn::sizeHint() const
{
    int width = 0;
    for (const Row& row : m_rows) {
        width = std::max(width, row.widget->sizeHint().width());
    }
    return {width, static_cast<int>(std::ceil(contentHeight(width)))};
}

void PauseColumn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void PauseColumn::place()
{
    const std::vector<QRect> placed = restingGeometry(size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        const bool rises = row.entranceRow != noRise;
        const double opacity = rises ? m_riseIn->opacity(row.entranceRow) : 1.0;
        const double offset = rises ? m_riseIn->offset(row.entranceRow) : 0.0;
        row.widget->setGeometry(placed[i].translated(0, static_cast<int>(std::round(offset))));
        // An effect only while the row is see-through: it draws through a pixmap of its own.
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(row.widget->graphicsEffect());
        if (opacity < 1) {
            if (!effect) {
                effect = new QGraphicsOpacityEffect(row.widget);
                row.widget->setGraphicsEffect(effect);
            }
            effect->setOpacity(opacity);
        } else if (effect) {
            row.widget->setGraphicsEffect(nullptr);
        }
    }
}

} // namespace kestrivalon
