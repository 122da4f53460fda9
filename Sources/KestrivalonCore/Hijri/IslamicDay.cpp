#include "Hijri/IslamicDay.h"

#include "Support/DecimalText.h"

namespace kestrivalon {

std::string IslamicDay::id() const
{
    return std::string(rawValue(kind)) + '.' + day.description();
}

std::string IslamicDay::title() const
{
    switch (kind) {
    case Kind::jumuah: return "Jumu'ah";
    case Kind::mondayFast: return "Monday fast";
    case Kind::thursdayFast: return "Thursday fast";
    case Kind::whiteDays: return "White days begin";
    case Kind::ramadan: return "Ramadan " + decimalText(hijri.year);
    case Kind::eidAlFitr: return "Eid al-Fitr";
    case Kind::arafah: return "Day of Arafah";
    case Kind::eidAlAdha: return "Eid al-Adha";
    case Kind::newYear: return "Islamic New Year " + decimalText(hijri.year);
    case Kind::ashura: return "Ashura";
    }
    return {};
}

bool IslamicDay::dependsOnMoon() const
{
    return kind >= Kind::whiteDays;
}

} // namespace kestrivalon
