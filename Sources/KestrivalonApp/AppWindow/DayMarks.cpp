/*
 * Lists one day's prayers under a date heading, each row with a time and a menu for its mark.
 * DayMarks::events picks the prayers and rebuild turns them into rows, replacing the old ones only
 * when the prayers or the printed times differ. A chosen mark goes from the row's menu to the
 * model, and the model's prayerLogChanged signal brings it back to the menus, so marking a prayer
 * does not pass through rebuild. MarkRowLayout places a row's label and menu next to each other or
 * stacked, by the width it gets.
 */
#include "AppWindow/DayMarks.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "AppWindow/AppPage.h"
#include "AppWindow/AppTheme.h"
#include "AppWindow/DayFormat.h"
#include "AppWindow/TrackerMarks.h"
#include "AppWindow/WeekRings.h"
#include "Design/AccessibleHeading.h"
#include "Design/UiFont.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"
#include "Prayer/PrayerTimesCalculator.h"

namespace kestrivalon {

namespace {

int whole(double value)
{
    // Rounds up, so that a fractional size such as 43.2 becomes 44 and loses nothing at its edge.
    return static_cast<int>(std::ceil(value));
}

// One prayer of the day: its name and time, and its mark menu.
class DayMarkRow final : public QWidget {
public:
    DayMarkRow(AppModel& model, const PrayerEvent& event)
        : m_model(model)
        , m_event(event)
        , m_menu(new MarkPopUp(event.prayer, model.prayerLog().answer(event.prayer, event.day)))
    {
        setMinimumHeight(50);
        // Side by side the label and the menu keep 32 between them; stacked, they have 6 between
        // them and 8 above and below.
        auto* layout = new MarkRowLayout(32, 6, 8, this);
        auto* labelRow = new QHBoxLayout;
        labelRow->setContentsMargins(0, 0, 0, 0);
        labelRow->setSpacing(12);
        auto* name = new ThemedLabel(localizedName(event.prayer), UiFont::font(14), AppTheme::text);
        name->setMinimumWidth(64);
        labelRow->addWidget(name);
        labelRow->addWidget(new ThemedLabel(model.timeText(event.date), UiFont::font(13), AppTheme::tertiaryText));
        // The order of these two calls matters: MarkRowLayout takes its first item as the label
        // and its second as the control.
        layout->addLayout(labelRow);
        layout->addWidget(m_menu);
        // Qt's bridge reads a drop-down list on Linux by its label, a sibling whose buddy it is:
        // the name says which prayer the menu marks.
        name->setBuddy(m_menu);
        const PrayerName prayer = event.prayer;
        const LocalDay day = event.day;
        // The lambda holds copies of the prayer and the day and does not touch the row, so writing
        // a mark needs nothing from the row's members.
        QObject::connect(m_menu, &MarkPopUp::chosen, &model, [&model, prayer, day](std::optional<PrayerAnswer> answer) {
            model.setMark(answer, prayer, day);
        });
        // The menu is the receiver, so the connection ends with it. Reading the log again also
        // shows marks that were set elsewhere.
        QObject::connect(&model, &AppModel::prayerLogChanged, m_menu,
            [this] { m_menu->setCurrent(m_model.prayerLog().answer(m_event.prayer, m_event.day)); });
    }

private:
    AppModel& m_model;
    PrayerEvent m_event;
    MarkPopUp* m_menu;
};

} // namespace

MarkRowLayout::MarkRowLayout(double gap, double stackedSpacing, double stackedPadding, QWidget* parent)
    : QLayout(parent)
    , m_gap(gap)
    , m_stackedSpacing(stackedSpacing)
    , m_stackedPadding(stackedPadding)
{
    setContentsMargins(0, 0, 0, 0);
}

MarkRowLayout::~MarkRowLayout()
{
    // The layout owns its items. Deleting a widget's item leaves the widget itself to its parent.
    qDeleteAll(m_items);
}

bool MarkRowLayout::sideBySide(double width, const Measures& measures) const
{
    // With a label 150 wide, a control 120 wide and a gap of 32, a width of 302 still fits both
    // and 301 stacks them.
    return width >= measures.label.width() + m_gap + measures.control.width();
}

double MarkRowLayout::height(double width, const Measures& measures, double labelHeightAtWidth) const
{
    if (sideBySide(width, measures)) {
        return std::max(measures.label.height(), measures.control.height());
    }
    // A label 20 high over a control 26 high, with spacing 6 and padding 8, gives 8 + 20 + 6 + 26
    // + 8 = 68.
    return m_stackedPadding + labelHeightAtWidth + m_stackedSpacing + measures.control.height() + m_stackedPadding;
}

void MarkRowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

void MarkRowLayout::addLayout(QLayout* layout)
{
    addChildLayout(layout);
    addItem(layout);
}

int MarkRowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* MarkRowLayout::itemAt(int index) const
{
    // QList::value gives null for an index out of range, which is how Qt's walks over a layout
    // find its end.
    return m_items.value(index);
}

QLayoutItem* MarkRowLayout::takeAt(int index)
{
    // The item passes to the caller, who has to delete it.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

MarkRowLayout::Measures MarkRowLayout::measures() const
{
    // Needs both items in place; the callers check for exactly two first.
    return {m_items.at(0)->sizeHint(), m_items.at(1)->sizeHint()};
}

double MarkRowLayout::labelHeight(int width) const
{
    const QLayoutItem* label = m_items.at(0);
    return label->hasHeightForWidth() ? label->heightForWidth(width) : label->sizeHint().height();
}

int MarkRowLayout::heightForWidth(int width) const
{
    if (m_items.size() != 2) {
        return 0;
    }
    return whole(height(width, measures(), labelHeight(width)));
}

QSize MarkRowLayout::sizeHint() const
{
    if (m_items.size() != 2) {
        return {};
    }
    const Measures sizes = measures();
    const double natural = sizes.label.width() + m_gap + sizes.control.width();
    return {whole(natural), whole(std::max(sizes.label.height(), sizes.control.height()))};
}

QSize MarkRowLayout::minimumSize() const
{
    if (m_items.size() != 2) {
        return {};
    }
    // Stacked, the two share one width, so the wider minimum is enough and the row can shrink past
    // its side-by-side width.
    return {std::max(m_items.at(0)->minimumSize().width(), m_items.at(1)->minimumSize().width()), 0};
}

void MarkRowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    if (m_items.size() != 2) {
        return;
    }
    const Measures sizes = measures();
    const QWidget* owner = parentWidget();
    const Qt::LayoutDirection direction = owner ? owner->layoutDirection() : Qt::LeftToRight;
    const auto place = [&](int index, const QRect& area) {
        // Areas are worked out left to right and mirrored here. In a row from 0 to 299, a label
        // 100 wide at 0 moves to 200 when the direction is right to left.
        m_items.at(index)->setGeometry(QStyle::visualRect(direction, rect, area));
    };
    const QSize label = sizes.label.toSize();
    const QSize control = sizes.control.toSize();
    if (sideBySide(rect.width(), sizes)) {
        const int middle = rect.center().y();
        place(0, QRect(QPoint(rect.left(), middle - label.height() / 2), label));
        // QRect::right() is the last pixel inside, hence the + 1: in a row 300 wide starting at 0,
        // a control 120 wide starts at 299 + 1 - 120 = 180.
        place(1, QRect(QPoint(rect.right() + 1 - control.width(), middle - control.height() / 2), control));
        return;
    }
    const int labelHeightNow = whole(labelHeight(rect.width()));
    const int top = rect.top() + whole(m_stackedPadding);
    place(0, QRect(rect.left(), top, rect.width(), labelHeightNow));
    place(1, QRect(QPoint(rect.left(), top + labelHeightNow + whole(m_stackedSpacing)), control));
}

DayMarks::DayMarks(AppModel& model, LocalDay day, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_day(day)
    , m_heading(new ThemedLabel(DayFormat::longDate(day), UiFont::font(15, QFont::DemiBold), AppTheme::text))
    , m_rows(new QWidget)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_heading->setMinimumHeight(28);
    markAsAccessibleHeading(m_heading);
    column->addWidget(m_heading);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    column->addWidget(m_rows);
    connect(&m_model, &AppModel::settingsChanged, this, &DayMarks::rebuild);
    rebuild();
}

std::vector<PrayerEvent> DayMarks::events(const AppModel& model, LocalDay day)
{
    const std::vector<PrayerEvent>& prayerDay = model.prayerDay();
    if (!prayerDay.empty() && prayerDay.front().day == day) {
        return prayerDay;
    }
    const AppSettings& settings = model.settings();
    if (!settings.location) {
        return {};
    }
    // The timetable is passed on only while it is in use, so a stored but switched-off one has no
    // effect on the times.
    const PrayerTimesCalculator calculator(*settings.location, settings.prayer,
        settings.useMosqueTimetable ? settings.mosqueTimetable : std::nullopt);
    const std::optional<DaySchedule> schedule = calculator.schedule(day);
    if (!schedule) {
        return {};
    }
    std::vector<PrayerEvent> result;
    for (const PrayerName prayer : WeekRings::prayers()) {
        result.push_back(schedule->event(prayer));
    }
    return result;
}

void DayMarks::setDay(LocalDay day)
{
    if (day == m_day) {
        return;
    }
    m_day = day;
    m_heading->setText(DayFormat::longDate(day));
    rebuild();
}

void DayMarks::rebuild()
{
    std::vector<PrayerEvent> shown = events(m_model, m_day);
    // The times are compared as text too, because the same events can read differently once the
    // way times are written changes.
    QStringList times;
    for (const PrayerEvent& event : shown) {
        times << m_model.timeText(event.date);
    }
    if (shown == m_shownEvents && times == m_shownTimes && m_rows->layout()->count() == static_cast<int>(shown.size())) {
        return;
    }
    m_shownEvents = std::move(shown);
    m_shownTimes = std::move(times);
    auto* rows = static_cast<QVBoxLayout*>(m_rows->layout());
    while (QLayoutItem* item = rows->takeAt(0)) {
        if (QWidget* row = item->widget()) {
            // deleteLater waits for the event loop, so the old row is hidden now to keep it from
            // showing among the new ones.
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    bool first = true;
    for (const PrayerEvent& event : m_shownEvents) {
        auto* row = new DayMarkRow(m_model, event);
        // The line belongs between rows, so the first row gets none.
        if (!first) {
            Hairline::overlayTop(row);
        }
        first = false;
        rows->addWidget(row);
    }
}

} // namespace kestrivalon
