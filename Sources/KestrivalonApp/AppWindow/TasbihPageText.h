#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QString>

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
// The hint under the counter: how to count, and the shortcut when there is one.
QString countHint(TasbihShortcut shortcut);
// The line under the preset cards; nothing without a shortcut.
std::optional<QString> presetsShortcutLine(TasbihShortcut shortcut);

} // namespace TasbihPageText

} // namespace kestrivalon
