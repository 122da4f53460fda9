/*
 * Turns a notch state and a screen's geometry into panel sizes, and the prayer status into a
 * colour and a prayed flag. The functions keep no state of their own: the content size of a state
 * feeds the panel size, from which the window controller derives the frame of an open panel.
 */
#include "Notch/NotchTheme.h"

#include "Notch/FridayNote.h"
#include "Notch/NotchLayout.h"
#include "Notch/NotchPolicy.h"

namespace kestrivalon::Theme {

namespace {

// The Friday note's height follows the number of sunnahs it lists at the reminder's moment.
double fridayHeight(const NotchState& state)
{
    // A Friday state without a reminder is measured as the morning note.
    return state.reminder() ? FridayNote::of(*state.reminder()).height() : FridayNote(FridayMoment::morning).height();
}

} // namespace

double earWidth(EarStyle style)
{
    return style == EarStyle::compact ? NotchGeometry::compactEarWidth : NotchGeometry::standardEarWidth;
}

Size contentSize(const NotchState& state)
{
    switch (state.kind()) {
    case NotchState::Case::alert: return {360, 118};
    case NotchState::Case::preReminder: return {320, 70};
    case NotchState::Case::prayerQuestion: return {300, 108};
    case NotchState::Case::friday: return {420, fridayHeight(state)};
    // PeekCard::sizeHint() returns this same size, so the two change together.
    case NotchState::Case::peek: return {360, 158};
    case NotchState::Case::expanded: return {440, 142};
    case NotchState::Case::tasbih: return {340, 132};
    case NotchState::Case::collapsed: return {0, 0};
    }
    return {0, 0};
}

NotchPanelSize panelShape(const NotchState& state, const NotchGeometry& geometry)
{
    // Needed for open states too, as openSize() takes the resting size. A housing of 180 with
    // standard ears of 76 gives 180 + 152 = 332.
    const Size collapsed = geometry.hasNotch
        ? Size{geometry.notchWidth + 2 * geometry.earWidth, geometry.notchHeight}
        : pillSize;
    if (state.kind() == NotchState::Case::collapsed) {
        return {collapsed, geometry.hasNotch ? collapsed.width : 0};
    }
    // No housing is passed on as an absent width, not as a width of 0.
    const std::optional<double> notchWidth = geometry.hasNotch ? std::optional(geometry.notchWidth) : std::nullopt;
    return NotchLayout::openSize(contentSize(state), collapsed, notchWidth, geometry.notchHeight, openEarWidth,
        NotchPolicy::keepsMenuBarClear(state.phase()));
}

SkyPalette sky(const std::optional<PrayerStatus>& status)
{
    // Before the first status, or with no current prayer, sunrise's colour stands in.
    const PrayerName prayer = status && status->current ? status->current->prayer : PrayerName::sunrise;
    return {Ink::prayerOnBlack(prayer).resolved(appearance)};
}

bool isRunningPrayed(const PrayerStatus& status, const PrayerLog& log)
{
    if (!status.current || status.current->prayer == PrayerName::sunrise) {
        return false;
    }
    return log.isPrayed(*status.current);
}

} // namespace kestrivalon::Theme
