#pragma once

#include <vector>

#include <QComboBox>

#include "Settings/CalculationMethodOption.h"
#include "SettingsWindow/SettingBinding.h"

namespace kestrivalon {

// The one picker of the calculation method, shared by the Calculation pane and the onboarding:
// the methods used in many countries first, then the methods of one country's authority in the
// alphabetical order of their names in the interface language.
class CalculationMethodPicker : public QComboBox {
    Q_OBJECT

public:
    explicit CalculationMethodPicker(QWidget* parent = nullptr);

    // Shows the stored method and writes the one chosen.
    CalculationMethodPicker* bindTo(AppModel& model);

    // Muslim World League, Moonsighting Committee, ISNA.
    static const std::vector<CalculationMethodOption>& worldwide();
    // The other seventeen, sorted by their display names (worked out on every call).
    static std::vector<CalculationMethodOption> byCountry();
    // The picker's entries: the two groups with their titles.
    static std::vector<PickerEntry<CalculationMethodOption>> entries();
};

} // namespace kestrivalon
