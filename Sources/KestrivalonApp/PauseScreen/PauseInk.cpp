/*
 * Turns a content's optional tint prayer into a colour, with the accent when there is none.
 */
#include "PauseScreen/PauseInk.h"

#include "Design/Ink.h"

namespace kestrivalon::PauseInk {

AdaptiveColor tint(const PauseContent& content)
{
    const auto prayer = content.tintPrayer();
    return prayer ? Ink::prayerColor(*prayer) : Ink::accent;
}

} // namespace kestrivalon::PauseInk
