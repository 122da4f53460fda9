/*
 * Carries the pages' tasbih actions to the app model. A change is made on a local session, which
 * is then handed over through setTasbih; when there is no such preset or no running session, the
 * model is left as it was.
 */
#include "AppWindow/ModelSeam.h"

#include <QCoreApplication>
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
    // With 12 beads counted in an unfinished session, choosing the same preset returns here and
    // keeps the 12. A session that is finished, uncounted or under another title gives way even
    // without `replacing`.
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
    return model.pastPrayerDayTitle();
}

} // namespace kestrivalon
