#include "Model/AppSettings.h"
#include "Support/JsonHelpers.h"

#include <string>
#include <string_view>

namespace kestrivalon {

namespace {

template <RawRepresentable Enum>
std::string raw(Enum value)
{
    return std::string(rawValue(value));
}

} // namespace

Json AppSettings::toJson() const
{
    Json object = Json::object();
    if (location) {
        object["location"] = location->toJson();
    }
    object["prayer"] = prayer.toJson();
    object["reminders"] = reminders.toJson();
    object["hijriDayOffset"] = hijriDayOffset;
    object["hijriChangesAtMaghrib"] = hijriChangesAtMaghrib;
    object["openOnHover"] = openOnHover;
    object["hideInFullScreen"] = hideInFullScreen;
    object["preferredDisplay"] = raw(preferredDisplay);
    object["showLevelHUD"] = showLevelHUD;
    if (mosqueTimetable) {
        object["mosqueTimetable"] = mosqueTimetable->toJson();
    }
    object["useMosqueTimetable"] = useMosqueTimetable;
    object["ramadan"] = ramadan.toJson();
    object["onboardingCompleted"] = onboardingCompleted;
    object["excusedDays"] = excusedDays;
    object["prayersToMakeUp"] = prayersToMakeUp;
    object["hideFromScreenCapture"] = hideFromScreenCapture;
    object["discreetNames"] = discreetNames;
    object["pauseScreen"] = pauseScreen;
    object["pauseScreenAlwaysDark"] = pauseScreenAlwaysDark;
    object["tasbihShortcut"] = raw(tasbihShortcut);
    object["calendarWarnings"] = calendarWarnings;
    object["calendarShowsTitles"] = calendarShowsTitles;
    object["earStyle"] = raw(earStyle);
    object["notchAnimation"] = raw(notchAnimation);
    return object;
}

AppSettings AppSettings::fromJson(const Json& value, const CodingPath& path)
{
    json::requireObject(value, path);
    const auto read = [&value](std::string_view key, auto reader) {
        return json::readLenientMember(value, key, reader);
    };
    const auto flag = [&read](std::string_view key, bool fallback) {
        return read(key, json::boolean).value_or(fallback);
    };
    constexpr auto integer = json::integer<std::int64_t>;

    AppSettings settings;
    // A place off the globe would give no times, or another longitude's: it is unreadable, so
    // that the program asks for one. A zone unknown here still works (the system's is used).
    settings.location = read("location", [](const Json& member, const CodingPath& memberPath) {
        Location place = Location::fromJson(member, memberPath);
        if (!place.hasValidCoordinates()) {
            throw DecodingError(memberPath, "The coordinates lie off the globe.");
        }
        return place;
    });
    settings.prayer = read("prayer", json::record<PrayerSettings>).value_or(settings.prayer);
    settings.reminders = read("reminders", json::record<ReminderSettings>).value_or(settings.reminders);
    settings.hijriDayOffset =
        hijriDayOffsetRange.clamped(read("hijriDayOffset", integer).value_or(settings.hijriDayOffset));
    settings.hijriChangesAtMaghrib = flag("hijriChangesAtMaghrib", settings.hijriChangesAtMaghrib);
    settings.openOnHover = flag("openOnHover", settings.openOnHover);
    settings.hideInFullScreen = flag("hideInFullScreen", settings.hideInFullScreen);
    settings.preferredDisplay =
        read("preferredDisplay", json::enumeration<DisplayPreference>).value_or(settings.preferredDisplay);
    settings.showLevelHUD = flag("showLevelHUD", settings.showLevelHUD);
    settings.mosqueTimetable = read("mosqueTimetable", json::record<MosqueTimetable>);
    // The switch means nothing without a timetable, so a record that lost its timetable never
    // asks for one.
    if (settings.mosqueTimetable) {
        settings.useMosqueTimetable = flag("useMosqueTimetable", settings.useMosqueTimetable);
    }
    settings.ramadan = read("ramadan", json::record<RamadanSettings>).value_or(settings.ramadan);
    // Records from before onboarding existed: whoever had set a place had finished setting up.
    settings.onboardingCompleted = flag("onboardingCompleted", settings.location.has_value());
    settings.excusedDays = flag("excusedDays", settings.excusedDays);
    settings.prayersToMakeUp =
        prayersToMakeUpRange.clamped(read("prayersToMakeUp", integer).value_or(settings.prayersToMakeUp));
    settings.hideFromScreenCapture = flag("hideFromScreenCapture", settings.hideFromScreenCapture);
    settings.discreetNames = flag("discreetNames", settings.discreetNames);
    settings.pauseScreen = flag("pauseScreen", settings.pauseScreen);
    settings.pauseScreenAlwaysDark = flag("pauseScreenAlwaysDark", settings.pauseScreenAlwaysDark);
    settings.tasbihShortcut =
        read("tasbihShortcut", json::enumeration<TasbihShortcut>).value_or(settings.tasbihShortcut);
    settings.calendarWarnings = flag("calendarWarnings", settings.calendarWarnings);
    settings.calendarShowsTitles = flag("calendarShowsTitles", settings.calendarShowsTitles);
    settings.earStyle = read("earStyle", json::enumeration<EarStyle>).value_or(settings.earStyle);
    settings.notchAnimation =
        read("notchAnimation", json::enumeration<NotchAnimation>).value_or(settings.notchAnimation);
    return settings;
}

} // namespace kestrivalon
