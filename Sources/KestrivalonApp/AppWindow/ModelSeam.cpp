#include "AppWindow/ModelSeam.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QLoggingCategory>

#include "Model/AppModel.h"
#include "Tasbih/TasbihSession.h"

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(appWindowLog, "kestrivalon.appwindow")

} // namespace

void ModelSeam::setMark(AppModel&, std::optional<PrayerAnswer>, PrayerName prayer, LocalDay day)
{
    qCWarning(appWindowLog) << "The model does not take marks yet; the mark of" << rawValue(prayer).data() << "on"
                            << day.description().c_str() << "was not recorded.";
}

void ModelSeam::startTasbih(AppModel& model, std::string_view preset, bool replacing)
{
    std::optional<TasbihSession> session = TasbihSession::preset(preset);
    if (!session) {
        return;
    }
    const std::optional<TasbihSession>& running = model.tasbih();
    if (!replacing && running && running->title() == session->title() && !running->isFinished()
        && running->totalCount() > 0) {
        return;
    }
    model.setTasbih(std::move(session));
}

void ModelSeam::countTasbih(AppModel& model)
{
    std::optional<TasbihSession> session = model.tasbih();
    if (!session) {
        return;
    }
    session->increment();
    model.setTasbih(std::move(session));
}

std::optional<QString> ModelSeam::pastPrayerDayTitle(const AppModel& model)
{
    const auto& status = model.status();
    const auto& prayerDay = model.prayerDay();
    if (!status || prayerDay.empty() || prayerDay.front().day == status->today.day) {
        return std::nullopt;
    }
    // The weekday of a calendar day is the same in every zone.
    const LocalDay day = prayerDay.front().day;
    const QString weekday = QLocale().dayName(QDate(day.year, day.month, day.day).dayOfWeek(), QLocale::LongFormat);
    const QString title = QCoreApplication::translate("AppModel", "%1's prayers",
        "After midnight, the prayers of the day before, e.g. Thursday's prayers")
                              .arg(weekday);
    return title.left(1).toUpper() + title.mid(1);
}

} // namespace kestrivalon
