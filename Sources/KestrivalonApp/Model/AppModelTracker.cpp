// The prayer question and the tracker's automatic marks, still to come.

#include "Model/AppModel.h"

namespace kestrivalon {

void AppModel::updatePrayerQuestion(const std::optional<PrayerEvent>& /*current*/, const PrayerClock& /*clock*/) { }

void AppModel::markEndedPrayers(Date /*now*/, const PrayerClock& /*clock*/) { }

void AppModel::showPendingQuestionIfIdle() { }

} // namespace kestrivalon
