#pragma once

#include <optional>
#include <string_view>

#include <QString>

#include "Prayer/LocalDay.h"
#include "Prayer/PrayerName.h"
#include "Tracker/PrayerAnswer.h"

namespace kestrivalon {

class AppModel;

// The model operations the app window's pages call that the model does not offer yet. Each is a
// one-line hand-over once the model has it; until then they do what the model's public face
// allows (see each).
namespace ModelSeam {

// Records the mark (none clears it) through the model. Until the model takes marks, nothing is
// recorded and a warning is logged.
void setMark(AppModel& model, std::optional<PrayerAnswer> answer, PrayerName prayer, LocalDay day);
// Starts a preset tasbih, keeping an unfinished, counted session of the same title unless
// `replacing`.
void startTasbih(AppModel& model, std::string_view preset, bool replacing);
// One bead on the running session, saved through the model. Until the model counts itself,
// no haptic feedback is given.
void countTasbih(AppModel& model);
// After midnight, while the prayer day is the day before: "Thursday's prayers".
std::optional<QString> pastPrayerDayTitle(const AppModel& model);

} // namespace ModelSeam

} // namespace kestrivalon
