/*
 * Turns the model's list of days into a column of rows. `rebuild` runs at construction and again
 * when the list, the time or the settings change; it discards the rows and makes new ones instead
 * of updating them. The distance in days from today steers each row: the tile's tint and label,
 * the distance text and its colour. The `ComingUp` functions hold these rules and texts apart from
 * the widgets.
 */
#include "AppWindow/ComingUpSection.h"

#include <cmath>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "Design/AccessibleRole.h"
#include "AppWindow/AppPage.h"
#include "AppWindow/AppTheme.h"
#include "AppWindow/DayFormat.h"
#include "AppWindow/WeekGrid.h"
#include "Design/KeptTextLine.h"
#include "Design/UiFont.h"
#include "Format/PrayerTimeFormatter.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"

namespace kestrivalon {

namespace {


// The date tile: the weekday or month over the day number, tinted by how near the day is.
class DateTile final : public QWidget {
public:
    DateTile(LocalDay day, int days, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_day(day)
        , m_days(days)
    {
        setFixedSize(44, 46);
        setAccessibleName(QString());
    }

protected:
    // Colours are resolved at each paint, so a tile takes up a changed appearance the next time it
    // is drawn.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Appearance appearance = appearanceOf(*this);
        const bool near = ComingUp::isNear(m_days);
        AdaptiveColor background = AppTheme::fill;
        if (near) {
            // Gives three strengths: today has the accent at 0.14, one to six days away at 0.08,
            // and anything later the plain fill.
            const double opacity = m_days <= 0 ? 0.14 : 0.08;
            background = {AppTheme::accent.light.withAlpha(opacity), AppTheme::accent.dark.withAlpha(opacity)};
        }
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(shape, background.color(appearance));

        const TextLine& label = m_label.line(ComingUp::tileLabel(m_day, m_days), UiFont::font(11));
        const TextLine& number = m_number.line(DayFormat::dayNumber(m_day), UiFont::font(17, QFont::DemiBold), true);
        // Centres the two lines as one block. With a label 14 high and a number 22 high, top is
        // (46 - 14 - 22) / 2 = 5 and the number's line starts at 19. Text is drawn from its
        // baseline, hence the added ascents.
        const double top = (height() - label.height() - number.height()) / 2;
        painter.setPen((near ? AppTheme::secondaryText : AppTheme::tertiaryText).color(appearance));
        label.draw(painter, QPointF((width() - label.width()) / 2, top + label.ascent()));
        painter.setPen((near ? AppTheme::accentDeep : AppTheme::text).color(appearance));
        number.draw(painter, QPointF((width() - number.width()) / 2, top + label.height() + number.ascent()));
    }

private:
    LocalDay m_day;
    int m_days;
    KeptTextLine m_label;
    KeptTextLine m_number;
};

QString hijriDayAndMonth(const HijriDate& hijri)
{
    // The pattern is translated as a whole, so a language can put the month before the day.
    return QCoreApplication::translate("ComingUpSection", "%1 %2", "A Hijri day and month, e.g. 1 Shawwal")
        .arg(hijri.day)
        .arg(localizedMonthName(hijri));
}

} // namespace

QString ComingUp::distance(int days)
{
    // A negative count reads as today too, matching the `<= 0` tests for the tile's tint and the
    // distance's colour.
    if (days <= 0) {
        return QCoreApplication::translate("ComingUpSection", "Today");
    }
    if (days == 1) {
        return QCoreApplication::translate("ComingUpSection", "Tomorrow");
    }
    return QCoreApplication::translate("ComingUpSection", "in %n days", "How far away a day is", days);
}

QString ComingUp::detail(const IslamicDay& day, const AppSettings& settings, const TimeZone& zone)
{
    switch (day.kind) {
    case IslamicDay::Kind::jumuah: {
        // The mosque's times need a timetable, the setting that turns it on and at least one
        // Friday time; otherwise the general text below is used.
        if (settings.mosqueTimetable && settings.useMosqueTimetable && !settings.mosqueTimetable->jumuah.empty()) {
            const icu::Locale locale(QLocale().name().toUtf8().constData());
            QStringList times;
            for (const ClockTime& time : settings.mosqueTimetable->jumuah) {
                // A clock time that gives no date on this day in this zone is left out. If that
                // empties the list, the text falls back to the plain Friday one instead of showing
                // a mosque without times.
                if (const std::optional<Date> date = time.date(day.day, zone)) {
                    times << QString::fromStdString(PrayerTimeFormatter::string(*date, zone, locale));
                }
            }
            if (!times.isEmpty()) {
                return QCoreApplication::translate("ComingUpSection", "%1 at %2",
                    "Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque")
                    .arg(QLocale().createSeparatedList(times), QString::fromStdString(settings.mosqueTimetable->name));
            }
        }
        return QCoreApplication::translate("ComingUpSection", "Friday prayer");
    }
    case IslamicDay::Kind::mondayFast:
    case IslamicDay::Kind::thursdayFast: return QCoreApplication::translate("ComingUpSection", "Sunnah fast");
    case IslamicDay::Kind::whiteDays:
        return QCoreApplication::translate(
            "ComingUpSection", "13–15 %1", "The white days: the 13th to 15th of a Hijri month")
            .arg(localizedMonthName(day.hijri));
    // These kinds leave the switch for the shared text below: the Hijri day and month with the
    // moon note. Naming them instead of using a default lets the compiler point at a kind added
    // later.
    case IslamicDay::Kind::ramadan:
    case IslamicDay::Kind::eidAlFitr:
    case IslamicDay::Kind::arafah:
    case IslamicDay::Kind::eidAlAdha:
    case IslamicDay::Kind::newYear:
    case IslamicDay::Kind::ashura: break;
    }
    return hijriDayAndMonth(day.hijri) + QStringLiteral(" · ")
        + QCoreApplication::translate("ComingUpSection", "depends on the moon");
}

bool ComingUp::isNear(int days)
{
    // Within six days each weekday occurs once, so its name alone is clear. From a Monday, six
    // days on is Sunday, while seven would be Monday again. There is no lower bound: today and
    // past days count as near.
    return days <= 6;
}

QString ComingUp::tileLabel(LocalDay day, int days)
{
    QString label = isNear(days) ? DayFormat::weekdayShort(day) : DayFormat::monthShort(day);
    // Some locales abbreviate with a dot: French "ven." loses it here and then becomes "Ven".
    label.remove(QLatin1Char('.'));
    return DayFormat::capitalizedFirst(label);
}

ComingUpSection::ComingUpSection(AppModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_empty(new ThemedLabel(
          QCoreApplication::translate("ComingUpSection", "Nothing in the coming weeks."), UiFont::font(13), AppTheme::secondaryText))
    , m_rows(new QVBoxLayout)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new SectionTitle(QCoreApplication::translate("ComingUpSection", "Coming up")));
    m_empty->setContentsMargins(0, 12, 0, 12);
    column->addWidget(m_empty);
    m_rows->setSpacing(0);
    column->addLayout(m_rows);
    // The list alone isn't enough to listen to: the distances shift when the day changes, and the
    // Friday detail depends on the timetable settings.
    connect(&m_model, &AppModel::comingUpChanged, this, &ComingUpSection::rebuild);
    connect(&m_model, &AppModel::nowChanged, this, &ComingUpSection::rebuild);
    connect(&m_model, &AppModel::settingsChanged, this, &ComingUpSection::rebuild);
    // The signals report only later changes, so the first rows are made here, once `m_empty` and
    // `m_rows` are in place.
    rebuild();
}

void ComingUpSection::rebuild()
{
    // `takeAt` hands over the item, so both it and its widget must be deleted here; the row's
    // labels and tile go with the row. Taking the item out first keeps the layout from deleting it
    // as well when the widget goes. An empty layout returns null, which ends the loop.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<IslamicDay>& days = m_model.comingUp();
    m_empty->setVisible(days.empty());
    // One zone serves the whole list: it decides which day is today and in which zone the Friday
    // times are written.
    const TimeZone zone = WeekGrid::timeZone(m_model);
    const LocalDay today = LocalDay::containing(m_model.now(), zone);
    bool first = true;
    for (const IslamicDay& day : days) {
        const int away = today.days(day.day);
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 10, 0, 10);
        layout->setSpacing(14);
        layout->addWidget(new DateTile(day.day, away), 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = new ThemedLabel(localizedTitle(day), UiFont::font(14, QFont::Medium), AppTheme::text);
        texts->addWidget(title);
        auto* detail = new ThemedLabel(ComingUp::detail(day, m_model.settings(), zone), UiFont::font(13),
            AppTheme::secondaryText);
        detail->setWordWrap(true);
        texts->addWidget(detail);
        // The stretch gives the texts the spare width, which pushes the distance to the row's far
        // edge.
        layout->addLayout(texts, 1);
        auto* distance = new ThemedLabel(ComingUp::distance(away), UiFont::font(12),
            away <= 0 ? AppTheme::emphasis : AppTheme::tertiaryText);
        layout->addWidget(distance, 0, Qt::AlignVCenter);
        // The row reads as one line: title, detail and distance (the tile's date is in them).
        row->setAccessibleName(QStringList{title->text(), detail->text(), distance->text()}.join(listSeparator()));
        setAccessibleRole(row, QAccessible::StaticText);
        // The line lies on top of each row but the first, so it only separates: three rows get two
        // lines.
        if (!first) {
            Hairline::overlayTop(row);
        }
        first = false;
        m_rows->addWidget(row);
    }
}

} // namespace kestrivalon
