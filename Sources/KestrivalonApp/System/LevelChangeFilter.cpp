#include "System/LevelChangeFilter.h"

#include <cmath>

namespace kestrivalon {

bool LevelChangeFilter::isChange(Reading reading)
{
    if (m_last && m_last->muted == reading.muted && std::fabs(reading.level - m_last->level) < threshold) {
        return false;
    }
    m_last = reading;
    return true;
}

float LevelChangeFilter::clamped(float level)
{
    if (!(level > 0)) {
        return 0;
    }
    return level > 1 ? 1 : level;
}

} // namespace kestrivalon
