/*
 * Works out the wording of the pause screen, the fill of its time bar and the moments a preview
 * pretends to be at, from one showing's state and the settings. Texts that change as time passes
 * take the mode as an argument, while the title reads the stored one. The variant and the discreet
 * setting then choose between wordings. Times become text through the function given to the
 * constructor. Sentences are looked up by their English source in the `PauseTexts` context, so
 * rewording one here detaches its existing translations.
 */
#include "PauseScreen/PauseTexts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCoreApplication>

#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppSettings.h"

namespace kestrivalon {

PauseTexts::PauseTexts(const PauseScreenState& state, const AppSettings& settings, TimeText timeText)
    : m_state(state)
    , m_settings(settings)
    , m_timeText(std::move(timeText))
{
}

bool PauseTexts::discreet() const
{
    return m_settings.discreetNames;
}

QString PauseTexts::displayName(PrayerName prayer) const
{
    // The namespace is spelled out because the bare name would find this class's own method, which
    // hides the free function.
    return kestrivalon::displayName(prayer, discreet());
}

// Names the event shown at the far end of the time bar: sunrise for fajr, asr for dhuhr, and round
// again to fajr for isha. Sunrise itself gives asr, as dhuhr does.
PrayerName PauseTexts::followingPrayer(PrayerName prayer)
{
    switch (prayer) {
    case PrayerName::fajr: return PrayerName::sunrise;
    case PrayerName::sunrise:
    case PrayerName::dhuhr: return PrayerName::asr;
    case PrayerName::asr: return PrayerName::maghrib;
    case PrayerName::maghrib: return PrayerName::isha;
    case PrayerName::isha: return PrayerName::fajr;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new name is left out.
    return PrayerName::fajr;
}

QString PauseTexts::left(Date at, Date end)
{
    return Countdown::string(end - at, CountdownStyle::compact);
}

// Gives a preview a moment that suits the mode it displays, whatever the real time is. Outside a
// preview, or without an end to measure from, the given date comes back unchanged.
Date PauseTexts::moment(Date date, Mode mode) const
{
    const auto end = m_state.endsAt();
    if (!m_state.isPreview() || !end) {
        return date;
    }
    // With a snooze of 10 minutes, a prayer at 13:00 whose time ends at 16:30 is previewed at
    // 13:00, 13:10, 16:10 and 17:30 for the four modes in order.
    switch (mode) {
    case Mode::adhan: return m_state.event().date;
    case Mode::reminder: return m_state.event().date + static_cast<double>(m_settings.reminders.snoozeMinutes()) * 60.0;
    case Mode::ending: return *end - 1200.0;
    case Mode::passed: return *end + 3600.0;
    }
    return date;
}

std::optional<double> PauseTexts::barFraction(Date moment) const
{
    const auto end = m_state.endsAt();
    // Nothing is not the same as 0: without an end there is no fraction at all, while 0 is an
    // empty bar.
    if (!end) {
        return std::nullopt;
    }
    const double total = *end - m_state.event().date;
    // Written as a negation so that a NaN length ends here too, along with a zero or negative one,
    // before the division.
    if (!(total > 0.0)) {
        return 0.0;
    }
    // For a time from 13:00 to 16:00, 13:45 gives 2700 / 10800 = 0.25. Moments before the start
    // are held at 0 and moments after the end at 1.
    const double fraction = (moment - m_state.event().date) / total;
    // NaN is tested by name because it fails every comparison, and std::min below would hand it
    // on.
    if (std::isnan(fraction) || fraction < 0.0) {
        return 0.0;
    }
    return std::min(fraction, 1.0);
}

QString PauseTexts::barStartLabel() const
{
    return QCoreApplication::translate("PauseTexts", "Adhan", "Pause screen: label of the start of the time bar");
}

QString PauseTexts::barEndLabel() const
{
    return displayName(followingPrayer(m_state.event().prayer));
}

// Gives the small line above the title, or nothing. Iftar and Friday have one only at the adhan
// and only with discreet names off; near the end of the time, every variant shows what is left.
std::optional<QString> PauseTexts::eyebrow(Date at, Mode mode) const
{
    const auto kind = m_state.variant().kind();
    if (mode == Mode::adhan && kind == PauseVariant::Kind::iftar && !discreet()) {
        return QCoreApplication::translate("PauseTexts", "%1 · %2", "Pause screen at iftar, above the title: Maghrib and its time")
            .arg(displayName(m_state.event().prayer), m_timeText(m_state.event().date));
    }
    if (mode == Mode::adhan && kind == PauseVariant::Kind::jumuah && !discreet()) {
        // Without a khutbah time a Friday showing falls through to the end and has no eyebrow.
        if (const auto khutbah = khutbahTime()) {
            return QCoreApplication::translate("PauseTexts", "Khutbah at %1", "Pause screen on Friday, above Jumu'ah: the mosque's khutbah time").arg(*khutbah);
        }
    }
    if (mode == Mode::ending) {
        // If no end is known, `at` takes its place and the countdown is given 0 seconds.
        return QCoreApplication::translate("PauseTexts", "%1 left", "Pause screen near the end of a prayer's time, above its name, e.g. 20m left")
            .arg(left(at, m_state.endsAt().value_or(at)));
    }
    return std::nullopt;
}

std::optional<QString> PauseTexts::khutbahTime() const
{
    const auto& timetable = m_settings.mosqueTimetable;
    // The timetable must be switched on, present and hold a Friday time, and the location is
    // needed for its time zone; if one of these fails there is no khutbah time.
    if (!m_settings.useMosqueTimetable || !timetable || timetable->jumuah.empty() || !m_settings.location) {
        return std::nullopt;
    }
    const Date start = m_state.event().day.startDate(m_settings.location->timeZone());
    // The entry is counted in minutes from the start of the event's day: 795 becomes 47,700 s,
    // which is 13:15. Only the first time listed is used.
    return m_timeText(start + static_cast<double>(timetable->jumuah.front().minutes()) * 60.0);
}

QString PauseTexts::title() const
{
    const auto prayer = m_state.event().prayer;
    // Comes first so that the discreet name also replaces the iftar and Friday titles.
    if (discreet()) {
        return discreetName(prayer);
    }
    // The stored mode, not the moment's: an iftar showing keeps its title when its time passes.
    if (m_state.variant().kind() == PauseVariant::Kind::iftar && m_state.mode() == Mode::adhan) {
        return QCoreApplication::translate("PauseTexts", "Iftar", "Pause screen title at Maghrib in Ramadan");
    }
    // Friday's title holds in every mode, whereas a Maghrib showing that began as a reminder falls
    // through to the prayer's own name.
    if (m_state.variant().kind() == PauseVariant::Kind::jumuah) {
        return QCoreApplication::translate("PauseTexts", "Jumu‘ah", "Pause screen title on Friday at Dhuhr");
    }
    return localizedName(prayer);
}

QString PauseTexts::subtitle(Mode mode) const
{
    // Tested before the discreet setting because this sentence names no prayer and serves both
    // cases.
    if (mode == Mode::passed) {
        return QCoreApplication::translate("PauseTexts", "Its time has passed, but you can still pray it.",
            "Pause screen when the computer is opened after a prayer's time ended (e.g. Fajr after sunrise). "
            "Gentle, no guilt");
    }
    if (discreet()) {
        return QCoreApplication::translate("PauseTexts", "It’s time.", "Pause screen subtitle with discreet names on");
    }
    const auto& variant = m_state.variant();
    switch (mode) {
    case Mode::adhan:
        if (variant.kind() == PauseVariant::Kind::jumuah) {
            return QCoreApplication::translate("PauseTexts", "Time for the Friday prayer.", "Pause screen on Friday at Dhuhr");
        }
        if (variant.kind() == PauseVariant::Kind::iftar) {
            return QCoreApplication::translate("PauseTexts", "The sun has set. Break your fast.", "Pause screen at Maghrib in Ramadan");
        }
        // Iftar and Friday have returned above, so this chooses among the ordinary prayers; a
        // variant without a name is treated as dhuhr.
        switch (variant.prayerName().value_or(PrayerName::dhuhr)) {
        case PrayerName::fajr:
        case PrayerName::sunrise: return QCoreApplication::translate("PauseTexts", "Time to pray, before the sun rises.", "Pause screen at Fajr");
        case PrayerName::dhuhr:
            return QCoreApplication::translate("PauseTexts", "Time to pray. Step away from the desk for a few minutes.", "Pause screen at Dhuhr");
        case PrayerName::asr: return QCoreApplication::translate("PauseTexts", "Time to pray. The middle prayer: guard it.", "Pause screen at Asr");
        case PrayerName::maghrib: return QCoreApplication::translate("PauseTexts", "Time to pray. The sun has set.", "Pause screen at Maghrib");
        case PrayerName::isha: return QCoreApplication::translate("PauseTexts", "Time to pray. The last prayer of the day.", "Pause screen at Isha");
        }
        break;
    case Mode::reminder:
        if (variant.kind() == PauseVariant::Kind::iftar) {
            return QCoreApplication::translate("PauseTexts", "Time to pray %1, now that you’ve eaten.", "Pause screen after iftar: Maghrib reminder")
                .arg(displayName(m_state.event().prayer));
        }
        return QCoreApplication::translate("PauseTexts", "You asked to be reminded. There’s still time.", "Pause screen after a snooze");
    case Mode::ending:
        // When the state has no end, the reminder's own prayer date is shown in its place.
        return QCoreApplication::translate("PauseTexts", "%1 time ends at %2.", "Pause screen near the end of a prayer's time")
            .arg(displayName(m_state.event().prayer),
                m_timeText(m_state.endsAt().value_or(m_state.reminder().prayerDate)));
    // Already answered at the top; listed so that the switch names every mode.
    case Mode::passed: break;
    }
    return {};
}

QString PauseTexts::note(Date at, Date end, Mode mode) const
{
    switch (mode) {
    case Mode::adhan: {
        const QString remaining = left(at, end);
        const auto& variant = m_state.variant();
        // Discreet wording keeps the time left and drops the additions below, which would tell one
        // prayer from another.
        if (discreet()) {
            return QCoreApplication::translate("PauseTexts", "%1 to pray", "Pause screen, under the time bar").arg(remaining);
        }
        if (variant.kind() == PauseVariant::Kind::iftar) {
            return QCoreApplication::translate("PauseTexts", "%1 to pray Maghrib · break your fast first", "Pause screen at iftar, under the time bar")
                .arg(remaining);
        }
        switch (variant.prayerName().value_or(PrayerName::dhuhr)) {
        case PrayerName::fajr:
        case PrayerName::sunrise:
            return QCoreApplication::translate("PauseTexts", "%1 to pray · two sunnah rak‘ahs first, if you can", "Pause screen at Fajr, under the time bar")
                .arg(remaining);
        case PrayerName::maghrib:
            return QCoreApplication::translate("PauseTexts", "%1 to pray · the shortest window of the day", "Pause screen at Maghrib, under the time bar")
                .arg(remaining);
        case PrayerName::isha:
            return QCoreApplication::translate("PauseTexts", "%1 to pray · witr after it", "Pause screen at Isha, under the time bar").arg(remaining);
        // These two have no addition and leave the switch for the plain time left, as does a
        // variant without a name.
        case PrayerName::dhuhr:
        case PrayerName::asr: break;
        }
        return QCoreApplication::translate("PauseTexts", "%1 to pray", "Pause screen, under the time bar").arg(remaining);
    }
    case Mode::reminder: return QCoreApplication::translate("PauseTexts", "%1 left", "Pause screen after a snooze, under the time bar").arg(left(at, end));
    case Mode::ending:
        return QCoreApplication::translate("PauseTexts", "The last reminder for %1", "Pause screen near the end of the time, under the time bar")
            .arg(displayName(m_state.event().prayer));
    case Mode::passed:
        // Names the end itself and ignores `at`, so this note stays the same however long ago the
        // time ran out.
        return QCoreApplication::translate("PauseTexts", "Ended at %1", "Pause screen after a prayer's time has passed, under the full time bar")
            .arg(m_timeText(end));
    }
    return {};
}

PauseTexts::Buttons PauseTexts::buttons(Mode mode) const
{
    // Only the adhan offers a snooze as its second choice; in the later modes that place goes to
    // saying the prayer is done. The main label comes first in each pair.
    switch (mode) {
    case Mode::adhan: {
        // "min" is an abbreviation, the same for every count, so the text has no plural forms.
        return {primaryLabel(),
            QCoreApplication::translate("PauseTexts", "Remind me in %1 min").arg(m_settings.reminders.snoozeMinutes())};
    }
    case Mode::reminder:
    case Mode::ending: return {goingNowLabel(), QCoreApplication::translate("PauseTexts", "Prayed")};
    case Mode::passed:
        return {QCoreApplication::translate("PauseTexts", "I’ll pray it now",
                    "Pause screen main button after the prayer's time has passed: nothing is marked yet, the notch "
                    "asks later"),
            QCoreApplication::translate("PauseTexts", "Prayed on time")};
    }
    return {};
}

QString PauseTexts::primaryLabel() const
{
    if (!discreet() && m_state.variant().kind() == PauseVariant::Kind::jumuah) {
        return QCoreApplication::translate("PauseTexts", "I’m leaving now", "Pause screen main button on Friday");
    }
    if (!discreet() && m_state.variant().kind() == PauseVariant::Kind::iftar) {
        return QCoreApplication::translate("PauseTexts", "Breaking my fast", "Pause screen main button at iftar");
    }
    return QCoreApplication::translate("PauseTexts", "I’m going to pray", "Pause screen main button at the adhan");
}

// Serves the reminder and ending modes. Unlike primaryLabel it has no iftar wording, so an iftar
// showing gets the general text here.
QString PauseTexts::goingNowLabel() const
{
    if (!discreet() && m_state.variant().kind() == PauseVariant::Kind::jumuah) {
        return QCoreApplication::translate("PauseTexts", "I’m leaving now", "Pause screen main button on Friday");
    }
    return QCoreApplication::translate("PauseTexts", "I’m going now", "Pause screen main button after a snooze");
}

QString PauseTexts::notNowLabel()
{
    return QCoreApplication::translate("PauseTexts", "Not now");
}

QString PauseTexts::goingTitle(std::optional<Date> remindAt) const
{
    // The presence of a time, not the variant, selects the iftar title, so a going phase given a
    // time for any other purpose would get it too.
    if (remindAt) {
        return QCoreApplication::translate("PauseTexts", "Enjoy your iftar", "Pause screen after 'Breaking my fast'");
    }
    if (!discreet() && m_state.variant().kind() == PauseVariant::Kind::jumuah) {
        return QCoreApplication::translate("PauseTexts", "Have a blessed Jumu‘ah", "Pause screen after 'I'm leaving now' on Friday");
    }
    return QCoreApplication::translate("PauseTexts", "Take your time", "Pause screen after 'I'm going to pray'");
}

QString PauseTexts::goingDetail(std::optional<Date> remindAt) const
{
    // Checked first because a preview sets nothing, and both sentences below promise something to
    // come.
    if (m_state.isPreview()) {
        return QCoreApplication::translate("PauseTexts", "This is a preview, so nothing was set.");
    }
    const QString name = displayName(m_state.event().prayer);
    if (!remindAt) {
        return QCoreApplication::translate("PauseTexts", "We’ll ask about %1 when you’re back at your computer.", "Pause screen after 'I'm going to pray'")
            .arg(name);
    }
    // Both places are filled by a single arg call, so a percent marker inside the first value is
    // not mistaken for the second place.
    return QCoreApplication::translate("PauseTexts", "We’ll remind you to pray %1 at %2.",
        "Pause screen after 'Breaking my fast': when the Maghrib reminder comes")
        .arg(name, m_timeText(*remindAt));
}

QString PauseTexts::closesInAMoment()
{
    return QCoreApplication::translate("PauseTexts", "This screen closes in a moment.");
}

// The results are string literals, so the pointers stay valid and nobody frees them. They are
// plain ASCII, which is what lets goingView read them as Latin-1. Iftar shares its symbol with
// isha.
const char* PauseTexts::goingSymbol(const PauseVariant& variant)
{
    switch (variant.kind()) {
    case PauseVariant::Kind::jumuah: return "building.columns";
    case PauseVariant::Kind::iftar: return "moon.stars";
    case PauseVariant::Kind::prayer: break;
    }
    switch (variant.prayerName().value_or(PrayerName::dhuhr)) {
    case PrayerName::fajr: return "sun.horizon";
    case PrayerName::sunrise: return "sunrise";
    case PrayerName::dhuhr: return "sun.max";
    case PrayerName::asr: return "sun.min";
    case PrayerName::maghrib: return "sunset";
    case PrayerName::isha: return "moon.stars";
    }
    return "sun.max";
}

QString PauseTexts::snoozedTitle(Date until) const
{
    return QCoreApplication::translate("PauseTexts", "We'll remind you at %1").arg(m_timeText(until));
}

// Each of the three forms includes the sentence about closing, because snoozedView adds no
// separate row for it; a new form has to carry it as well.
QString PauseTexts::snoozedDetail() const
{
    if (m_state.isPreview()) {
        return QCoreApplication::translate("PauseTexts", "This is a preview, so no reminder was set. This screen closes in a moment.");
    }
    const auto end = m_state.endsAt();
    if (!end) {
        return closesInAMoment();
    }
    return QCoreApplication::translate("PauseTexts", "%1 time ends at %2. This screen closes in a moment.")
        .arg(displayName(m_state.event().prayer), m_timeText(*end));
}

QString PauseTexts::prayedTitle()
{
    return QCoreApplication::translate("PauseTexts", "Marked as prayed");
}

QString PauseTexts::prayedDetail() const
{
    // The title says `Marked as prayed` in a preview too, so this line alone tells the user that
    // nothing was kept.
    if (m_state.isPreview()) {
        return QCoreApplication::translate("PauseTexts", "This is a preview, so nothing was saved.");
    }
    return QCoreApplication::translate("PauseTexts", "%1 is saved in your tracker, only on this computer.").arg(displayName(m_state.event().prayer));
}

// Like the other static texts, it needs neither a showing nor the settings, so the button row can
// use it without making a PauseTexts.
QString PauseTexts::tasbihLabel()
{
    return QCoreApplication::translate("PauseTexts", "After-salah tasbih");
}

QString PauseTexts::closeLabel()
{
    return QCoreApplication::translate("PauseTexts", "Close");
}

} // namespace kestrivalon
