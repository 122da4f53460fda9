#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QString>

#include "System/HotKeys.h"
#include "System/TasbihShortcut.h"

namespace kestrivalon {

// The choices and texts of the Tasbih page, as plain functions.
namespace TasbihPageText {

// The quick counts of the custom card.
inline constexpr std::array<std::int64_t, 3> presetCounts{33, 100, 1000};

// A count as the custom card keeps it: 1 to 10000.
std::int64_t clampedCount(std::int64_t count);
// A typed count: a whole number in any digits the locale writes (grouping not allowed, a sign
// allowed), clamped to 1…10000 however many digits it has; nothing for text that is no number.
std::optional<std::int64_t> parseCount(const QString& text);
// The quick count the count equals, if any.
std::optional<std::int64_t> presetCount(std::int64_t count);
// The shortcut's keys as this desktop names them; nothing for `off`.
std::optional<QString> shortcutKeys(TasbihShortcut shortcut);
// The keys the page may name: the chosen shortcut's, only while they work. `error` is why the
// keys could not be registered (`AppModel::tasbihShortcutError`), the state the notch counter and
// the General pane read too, so that no window promises keys that do nothing.
std::optional<QString> workingKeys(TasbihShortcut shortcut, const std::optional<HotKeyError>& error);
// The hint under the counter: how to count, and the shortcut when it works.
QString countHint(TasbihShortcut shortcut, const std::optional<HotKeyError>& error);
// The line under the preset cards; nothing without a working shortcut.
std::optional<QString> presetsShortcutLine(TasbihShortcut shortcut, const std::optional<HotKeyError>& error);

} // namespace TasbihPageText

} // namespace kestrivalon
