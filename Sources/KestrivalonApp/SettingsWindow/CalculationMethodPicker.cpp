/*
 * Fills a combo box with the calculation methods in two titled groups and ties it to the stored
 * prayer method. The worldwide group is a fixed list, and the country group is whatever remains of
 * the enum, so a new method turns up there without a change here. The constructor adds no entries;
 * the box stays empty until bindTo is called.
 */
#include "SettingsWindow/CalculationMethodPicker.h"

#include <algorithm>

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include "Localization/DisplayTexts.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

CalculationMethodPicker::CalculationMethodPicker(QWidget* parent)
    : QComboBox(parent)
{
    setFont(FormFonts::body());
    setAccessibleName(QCoreApplication::translate("CalculationMethodPicker", "Method", "Calculation method picker"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMaxVisibleItems(24);
}

// Returns the picker itself so that the call can follow the constructor in one expression. The
// entries are worked out once, at this call.
CalculationMethodPicker* CalculationMethodPicker::bindTo(AppModel& model)
{
    bindFieldPicker<CalculationMethodOption>(this, model, entries(),
        [](const AppSettings& settings) { return settings.prayer.method; },
        [](AppSettings& settings, CalculationMethodOption value) { settings.prayer.method = value; });
    return this;
}

const std::vector<CalculationMethodOption>& CalculationMethodPicker::worldwide()
{
    // The order here is the order shown; this group is not sorted.
    static const std::vector<CalculationMethodOption> methods{CalculationMethodOption::muslimWorldLeague,
        CalculationMethodOption::moonsightingCommittee, CalculationMethodOption::northAmerica};
    return methods;
}

std::vector<CalculationMethodOption> CalculationMethodPicker::byCountry()
{
    std::vector<CalculationMethodOption> methods;
    for (const CalculationMethodOption method : allCases<CalculationMethodOption>()) {
        // Leaving out the worldwide methods keeps each method in one group, so a stored value
        // matches a single entry.
        if (std::find(worldwide().begin(), worldwide().end(), method) == worldwide().end()) {
            methods.push_back(method);
        }
    }
    // As a file manager sorts names: the language's collation, letter case aside, numbers by value.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // With numeric mode a name ending in 2 sorts before one ending in 10, which plain text order
    // would reverse.
    collator.setNumericMode(true);
    // Stable, so names that compare as equal keep their order in the enum.
    std::stable_sort(methods.begin(), methods.end(), [&collator](CalculationMethodOption a, CalculationMethodOption b) {
        return collator.compare(localizedName(a), localizedName(b)) < 0;
    });
    return methods;
}

std::vector<PickerEntry<CalculationMethodOption>> CalculationMethodPicker::entries()
{
    using Entry = PickerEntry<CalculationMethodOption>;
    std::vector<Entry> list;
    list.push_back(Entry::group(QCoreApplication::translate(
        "CalculationMethodPicker", "Worldwide", "The group of methods used in many countries")));
    for (const CalculationMethodOption method : worldwide()) {
        list.push_back(Entry::choice(localizedName(method), method));
    }
    list.push_back(Entry::group(QCoreApplication::translate(
        "CalculationMethodPicker", "By country", "The group of methods that follow one country's authority")));
    for (const CalculationMethodOption method : byCountry()) {
        list.push_back(Entry::choice(localizedName(method), method));
    }
    return list;
}

} // namespace kestrivalon
