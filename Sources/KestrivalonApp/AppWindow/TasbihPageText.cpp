/*
 * Turns the Tasbih page's typed counts and shortcut state into values and sentences, without
 * keeping any state. Both shortcut sentences get their keys through workingKeys, so a registration
 * error removes the keys from each of them in the same way.
 */
#include "AppWindow/TasbihPageText.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>

#include "Localization/BidiText.h"
#include "SettingsWindow/GeneralSettingsPane.h"
#include "Tasbih/TasbihSession.h"

namespace kestrivalon {

std::int64_t TasbihPageText::clampedCount(std::int64_t count)
{
    return std::clamp(count, TasbihSession::customCountRange.lowerBound, TasbihSession::customCountRange.upperBound);
}

std::optional<std::int64_t> TasbihPageText::parseCount(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype position = 0;
    bool negative = false;
    // Both the hyphen and the typographic minus sign count as a minus.
    if (position < trimmed.size() && (trimmed[position] == QLatin1Char('-') || trimmed[position] == QChar(0x2212))) {
        negative = true;
        ++position;
    } else if (position < trimmed.size() && trimmed[position] == QLatin1Char('+')) {
        ++position;
    }
    // Empty text and a lone sign end here as no number, not as 0, which would be clamped to 1.
    if (position == trimmed.size()) {
        return std::nullopt;
    }
    // Saturates instead of wrapping: a count past the largest integer is simply very large.
    constexpr std::int64_t ceiling = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    std::int64_t value = 0;
    for (; position < trimmed.size(); ++position) {
        // Digits of any script have a digit value, while a letter, an inner space or a separator
        // gives -1 and rejects the whole text.
        const int digit = trimmed[position].digitValue();
        if (digit < 0) {
            return std::nullopt;
        }
        // Below the ceiling, ten times the value plus a digit still fits the type; from there on
        // the value stays huge and ends as 10000.
        value = value >= ceiling ? ceiling : value * 10 + digit;
    }
    // The sign is applied before clamping, so "-5" becomes 1 and "+250" stays 250.
    return clampedCount(negative ? -value : value);
}

std::optional<std::int64_t> TasbihPageText::presetCount(std::int64_t count)
{
    if (std::ranges::find(presetCounts, count) == presetCounts.end()) {
        return std::nullopt;
    }
    return count;
}

std::optional<QString> TasbihPageText::shortcutKeys(TasbihShortcut shortcut)
{
    // The names of the settings pane where the keys are chosen.
    if (shortcut == TasbihShortcut::off) {
        return std::nullopt;
    }
    return GeneralSettingsPane::keyText(shortcut);
}

std::optional<QString> TasbihPageText::workingKeys(TasbihShortcut shortcut, const std::optional<HotKeyError>& error)
{
    // An error outweighs the chosen shortcut: the keys are chosen but would not respond.
    if (error) {
        return std::nullopt;
    }
    return shortcutKeys(shortcut);
}

QString TasbihPageText::countHint(TasbihShortcut shortcut, const std::optional<HotKeyError>& error)
{
    QString hint = QCoreApplication::translate("TasbihPage", "Click the circle or press Space to count");
    if (const std::optional<QString> keys = workingKeys(shortcut, error)) {
        hint += QStringLiteral(" · ")
            + QCoreApplication::translate("TasbihPage", "%1 in any app", "A keyboard shortcut, e.g. Ctrl+Alt+T in any app")
                  .arg(*keys);
    }
    // Done after the parts are joined, so the key names put in by %1 are covered too.
    return BidiText::isolatingLatinRuns(hint);
}

std::optional<QString> TasbihPageText::presetsShortcutLine(
    TasbihShortcut shortcut, const std::optional<HotKeyError>& error)
{
    const std::optional<QString> keys = workingKeys(shortcut, error);
    if (!keys) {
        return std::nullopt;
    }
    return BidiText::isolatingLatinRuns(
        QCoreApplication::translate("TasbihPage", "Press %1 in any app to count.").arg(*keys));
}

} // namespace kestrivalon
