/*
 * Stacks the shown rows, centres the stack in the column and sets each row's geometry and opacity.
 * The entrance, a running change, a resize and edits to the rows all lead to place(), which works
 * out the resting places afresh and lays the entrance's offset and the change's progress over
 * them. A change notes the old places, runs the edit with placing held back, then animates a
 * progress from 0 to 1 that place() reads.
 */
#include "PauseScreen/PauseColumn.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsOpacityEffect>

#include "Design/CrossFade.h"
#include "Notch/CardPicture.h"
#include "PauseScreen/RiseIn.h"

namespace kestrivalon {

namespace {

QRect between(const QRect& from, const QRect& to, double t)
{
    // Rounds to the nearest pixel: from 10 to 20 at t 0.25 is 12.5, which gives 13.
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
        mix(from.height(), to.height())};
}

} // namespace

PauseColumn::PauseColumn(int entranceRows, bool reduceMotion, QWidget* parent)
    : QWidget(parent)
    , m_riseIn(new RiseIn(entranceRows, reduceMotion, this))
    , m_change(new CurveAnimation(this))
{
    connect(m_riseIn, &RiseIn::changed, this, &PauseColumn::place);
    connect(m_change, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_changeProgress = value.toDouble();
        place();
    });
    connect(m_change, &QAbstractAnimation::finished, this, [this] {
        m_changeProgress = 1;
        for (Row& row : m_rows) {
            row.from.reset();
        }
        place();
    });
}

void PauseColumn::addRow(QWidget* row, double spacingAbove, int entranceRow, bool shown)
{
    row->setParent(this);
    m_rows.push_back({row, spacingAbove, entranceRow, shown});
    row->setVisible(shown);
    place();
}

void PauseColumn::setRowShown(QWidget* widget, bool shown)
{
    for (Row& row : m_rows) {
        if (row.widget == widget && row.shown != shown) {
            row.shown = shown;
            // In a change the row's picture is taken before it goes; the change shows or hides it.
            if (!m_editing) {
                widget->setVisible(shown);
                place();
            }
        }
    }
}

bool PauseColumn::isRowShown(const QWidget* widget) const
{
    return std::any_of(
        m_rows.begin(), m_rows.end(), [widget](const Row& row) { return row.widget == widget && row.shown; });
}

std::vector<QWidget*> PauseColumn::shownRows() const
{
    std::vector<QWidget*> shown;
    for (const Row& row : m_rows) {
        if (row.shown) {
            shown.push_back(row.widget);
        }
    }
    return shown;
}

QAbstractAnimation* PauseColumn::changeAnimation() const
{
    return m_change->state() == QAbstractAnimation::Running ? m_change : nullptr;
}

void PauseColumn::change(const std::function<void()>& edit, const Movement& movement, bool moveRows)
{
    // A change under way ends where it was going.
    m_change->stop();
    // An animation stopped midway does not emit finished, so the progress is reset here, and the
    // old places in the loop below.
    m_changeProgress = 1;
    const std::vector<QRect> before = placeRows(size());
    std::vector<bool> wasShown;
    for (Row& row : m_rows) {
        row.from.reset();
        wasShown.push_back(row.shown);
    }
    // While this is set, setRowShown() only marks rows and place() returns at once, so a leaving
    // row is still visible where it stood when its picture is taken.
    m_editing = true;
    edit();
    m_editing = false;

    // Without a duration, or in a column that is not visible, no old place is stored and the
    // progress stays 1, so place() puts the rows at their final places straight away.
    const bool animated = movement.duration() > 0 && isVisible();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        if (wasShown[i] && !row.shown) {
            if (animated) {
                CrossFade::leave(row.widget, cardPicture(*row.widget), {.opacity = 0}, movement);
            }
            row.widget->hide();
        } else if (animated && wasShown[i]) {
            // Only rows that stay get an old place; its absence is how place() knows a row is
            // coming in and has to fade.
            row.from = before[i];
        }
    }
    m_moveRows = moveRows;
    if (animated) {
        // Set before place() runs, so the first frame has incoming rows fully transparent and
        // moving rows at their old places; left at 1, they would flash in their final state.
        m_changeProgress = 0;
    }
    for (Row& row : m_rows) {
        if (row.shown && !row.widget->isVisible()) {
            row.widget->show();
        }
    }
    place();
    if (animated) {
        m_change->run(0, 1, movement);
    }
}

QSize PauseColumn::rowSize(const Row& row, int width) const
{
    // A row whose height depends on its width takes the whole column width; the others keep their
    // hint, cut to the column.
    if (row.widget->hasHeightForWidth()) {
        return {width, row.widget->heightForWidth(width)};
    }
    const QSize hint = row.widget->sizeHint();
    return {std::min(width, hint.width()), hint.height()};
}

double PauseColumn::contentHeight(double width) const
{
    double height = 0;
    bool first = true;
    for (const Row& row : m_rows) {
        if (row.shown) {
            // Heights of 40 and 20 with 12 above the second make 72; with the first row put aside,
            // the 12 goes too and 20 is left.
            height += (first ? 0 : row.spacingAbove) + rowSize(row, static_cast<int>(width)).height();
            first = false;
        }
    }
    return height;
}

std::vector<QRect> PauseColumn::placeRows(QSize size) const
{
    std::vector<QRect> placed;
    // A column 300 high with 100 of content starts at 100. Content taller than the column gives a
    // negative top, so it overflows above and below alike.
    double top = std::round((size.height() - contentHeight(size.width())) / 2);
    bool first = true;
    for (const Row& row : m_rows) {
        if (!row.shown) {
            // Keeps the result index for index with m_rows, which change() and place() rely on.
            placed.emplace_back();
            continue;
        }
        if (!first) {
            top += row.spacingAbove;
        }
        first = false;
        const QSize rowSize = this->rowSize(row, size.width());
        // Only the placed pixel is cut to a whole number; top keeps its fraction, so rounding does
        // not add up down the stack.
        placed.emplace_back((size.width() - rowSize.width()) / 2, static_cast<int>(top), rowSize.width(),
            rowSize.height());
        top += rowSize.height();
    }
    return placed;
}

std::vector<QRect> PauseColumn::restingGeometry(QSize size) const
{
    std::vector<QRect> placed;
    const std::vector<QRect> all = placeRows(size);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].shown) {
            placed.push_back(all[i]);
        }
    }
    return placed;
}

QSize PauseColumn::sizeHint() const
{
    int width = 0;
    for (const Row& row : m_rows) {
        if (row.shown) {
            width = std::max(width, row.widget->sizeHint().width());
        }
    }
    // Rows that wrap are measured at the width of the widest shown row's hint.
    return {width, static_cast<int>(std::ceil(contentHeight(width)))};
}

void PauseColumn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void PauseColumn::place()
{
    if (m_editing) {
        return;
    }
    const std::vector<QRect> placed = placeRows(size());
    const bool changing = m_changeProgress < 1;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        if (!row.shown) {
            continue;
        }
        const bool rises = row.entranceRow != noRise;
        // Entrance and change multiply: a row at 0.5 in its entrance, coming in with a change at
        // 0.5, shows at 0.25.
        double opacity = rises ? m_riseIn->opacity(row.entranceRow) : 1.0;
        const double offset = rises ? m_riseIn->offset(row.entranceRow) : 0.0;
        QRect rect = placed[i];
        if (changing) {
            if (!row.from) {
                // A row that comes in with the change fades in with it.
                opacity *= m_changeProgress;
            } else if (m_moveRows) {
                rect = between(*row.from, rect, m_changeProgress);
            }
        }
        // The entrance's offset is added after the blend, so a change that starts during the
        // entrance leaves the rise to run its own course.
        row.widget->setGeometry(rect.translated(0, static_cast<int>(std::round(offset))));
        // An effect only while the row is see-through: it draws through a pixmap of its own.
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(row.widget->graphicsEffect());
        if (opacity < 1) {
            if (!effect) {
                effect = new QGraphicsOpacityEffect(row.widget);
                row.widget->setGraphicsEffect(effect);
            }
            effect->setOpacity(opacity);
        } else if (effect) {
            // Setting null makes the widget delete the effect it owns.
            row.widget->setGraphicsEffect(nullptr);
        }
    }
}

} // namespace kestrivalon
