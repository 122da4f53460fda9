#pragma once

#include <cstddef>
#include <optional>

#include <QHashFunctions>
#include <QString>

namespace kestrivalon {

// One chip under a pause screen's title: a rak'ah count and its kind ("2" "sunnah"), or a
// Friday sunnah with no count ("Ghusl").
struct PauseChip {
    // The number in plain decimal digits, in every language; absent for the Friday chips.
    std::optional<QString> count;
    // In the application's language.
    QString label;

    // "2 sunnah", or the label alone.
    QString text() const { return count ? *count + QLatin1Char(' ') + label : label; }

    friend bool operator==(const PauseChip&, const PauseChip&) = default;
};

inline std::size_t qHash(const PauseChip& chip, std::size_t seed = 0)
{
    return qHashMulti(seed, chip.count.value_or(QString()), chip.count.has_value(), chip.label);
}

} // namespace kestrivalon
