/*
 * Each title font is made through UiFont::font, which converts the design size to Qt's points: 26
 * becomes 19.5.
 */
#include "Design/TypeScale.h"

#include "Design/UiFont.h"

namespace kestrivalon {

QFont TypeScale::pageTitle()
{
    return UiFont::font(26, QFont::Bold);
}

QFont TypeScale::pageSubtitle()
{
    return UiFont::font(13);
}

QFont TypeScale::sectionTitle()
{
    return UiFont::font(16, QFont::DemiBold);
}

QFont TypeScale::cardTitle()
{
    return UiFont::font(13, QFont::DemiBold);
}

} // namespace kestrivalon
