#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CorePrinters.h"
#include "Settings/PrayerSettings.h"
#include "SettingsPrinters.h"

using namespace kestrivalon;

namespace {

using M = CalculationMethodOption;

template <RawRepresentable Enum>
std::string joinedRawValues()
{
    std::string text;
    for (Enum value : allCases<Enum>()) {
        text += (text.empty() ? "" : " ") + std::string(rawValue(value));
    }
    return text;
}

PrayerAdjustmentsMinutes onlyIsha(std::int64_t minutes)
{
    PrayerAdjustmentsMinutes adjustments;
    adjustments.isha = minutes;
    return adjustments;
}

} // namespace

TEST(PrayerSettingsTest, ChoicesComeInTheirPickerOrderWithExactRawValues)
{
    EXPECT_EQ(joinedRawValues<CalculationMethodOption>(),
        "muslimWorldLeague moonsightingCommittee northAmerica egyptian karachi ummAlQura dubai kuwait qatar "
        "singapore tehran turkey uzbekistan kazakhstan kyrgyzstan malaysia jordan morocco tunisia algeria");
    EXPECT_EQ(joinedRawValues<AsrMethod>(), "standard hanafi");
    EXPECT_EQ(joinedRawValues<HighLatitudeOption>(), "automatic middleOfTheNight seventhOfTheNight twilightAngle");
    EXPECT_EQ(fromRawValue<CalculationMethodOption>("MuslimWorldLeague"), std::nullopt);

    for (M method : allCases<M>()) {
        EXPECT_FALSE(displayName(method).empty()) << rawValue(method);
        EXPECT_TRUE(shortDescription(method).ends_with(".")) << rawValue(method);
    }
    EXPECT_EQ(displayName(M::northAmerica), "ISNA (North America)");
    EXPECT_EQ(displayName(AsrMethod::standard), "Standard (Shafi'i, Maliki, Hanbali)");
    EXPECT_EQ(displayName(HighLatitudeOption::twilightAngle), "Twilight angle");
}

TEST(PrayerSettingsTest, PresetsCarryTheirAnglesIntervalsAdjustmentsAndRounding)
{
    const MethodPreset ummAlQura = methodPreset(M::ummAlQura);
    EXPECT_EQ(ummAlQura.fajrAngle, 18.5);
    EXPECT_EQ(ummAlQura.ishaIntervalMinutes, 90);
    EXPECT_TRUE(ummAlQura.adjustments.isZero());

    const MethodPreset tehran = methodPreset(M::tehran);
    EXPECT_EQ(tehran.maghribAngle, 4.5);
    EXPECT_EQ(tehran.ishaAngle, 14.0);

    const MethodPreset turkey = methodPreset(M::turkey);
    EXPECT_EQ(turkey.adjustments, (PrayerAdjustmentsMinutes{0, -7, 5, 4, 7, 0}));

    EXPECT_EQ(methodPreset(M::singapore).rounding, TimeRounding::up);
    EXPECT_EQ(methodPreset(M::muslimWorldLeague).rounding, TimeRounding::nearest);
    EXPECT_TRUE(methodPreset(M::moonsightingCommittee).seasonalFajrAndIsha);
    EXPECT_FALSE(methodPreset(M::karachi).seasonalFajrAndIsha);

    // The official methods start from the generic preset: everything comes from their rule.
    for (M method : {M::uzbekistan, M::kazakhstan, M::malaysia, M::algeria}) {
        EXPECT_EQ(methodPreset(method), MethodPreset{}) << rawValue(method);
    }
}

TEST(PrayerAdjustmentsMinutesTest, SubscriptReachesEachOfTheSixTimes)
{
    PrayerAdjustmentsMinutes adjustments;
    EXPECT_TRUE(adjustments.isZero());
    std::int64_t minutes = 1;
    for (PrayerName name : allCases<PrayerName>()) {
        adjustments[name] = minutes++;
    }
    EXPECT_EQ(adjustments, (PrayerAdjustmentsMinutes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(static_cast<const PrayerAdjustmentsMinutes&>(adjustments)[PrayerName::sunrise], 2);
    EXPECT_FALSE(adjustments.isZero());
    EXPECT_FALSE(PrayerAdjustmentsMinutes{.maghrib = -1}.isZero());
}

TEST(PrayerSettingsTest, RecommendedSettingsForACountry)
{
    struct Case {
        std::optional<std::string_view> code;
        M method;
        AsrMethod asr;
    };
    const std::vector<Case> cases{
        {"  gb \n", M::moonsightingCommittee, AsrMethod::standard},
        {"US", M::moonsightingCommittee, AsrMethod::standard},
        {"pk", M::karachi, AsrMethod::hanafi},
        {"AF", M::karachi, AsrMethod::hanafi},
        {"TJ", M::muslimWorldLeague, AsrMethod::hanafi},
        {"tm", M::muslimWorldLeague, AsrMethod::hanafi},
        {"FR", M::muslimWorldLeague, AsrMethod::standard},
        {"", M::muslimWorldLeague, AsrMethod::standard},
        {" \t", M::muslimWorldLeague, AsrMethod::standard},
        {std::nullopt, M::muslimWorldLeague, AsrMethod::standard},
        {"GBR", M::muslimWorldLeague, AsrMethod::standard},
        {"SA", M::ummAlQura, AsrMethod::standard},
        {"bn", M::singapore, AsrMethod::standard},
        {"AL", M::turkey, AsrMethod::standard},
        {"IR", M::tehran, AsrMethod::standard},
        {"EG", M::egyptian, AsrMethod::standard},
        // Each official method is recommended for its own country.
        {"uz", M::uzbekistan, AsrMethod::hanafi},
        {"KZ", M::kazakhstan, AsrMethod::hanafi},
        {"KG", M::kyrgyzstan, AsrMethod::hanafi},
        {"MY", M::malaysia, AsrMethod::standard},
        {"JO", M::jordan, AsrMethod::standard},
        {"MA", M::morocco, AsrMethod::standard},
        {"TN", M::tunisia, AsrMethod::standard},
        {"DZ", M::algeria, AsrMethod::standard},
    };
    for (const auto& [code, method, asr] : cases) {
        SCOPED_TRACE(code ? "\"" + std::string(*code) + "\"" : "no code");
        const PrayerSettings settings = PrayerSettings::recommended(code);
        EXPECT_EQ(settings, (PrayerSettings{method, asr, HighLatitudeOption::automatic, {}}));
    }
}

TEST(PrayerSettingsTest, EncodingWritesEveryKeyAlsoForDefaults)
{
    EXPECT_EQ(PrayerSettings{}.toJson().dump(),
        R"({"method":"muslimWorldLeague","asrMethod":"standard","highLatitude":"automatic",)"
        R"("adjustments":{"fajr":0,"sunrise":0,"dhuhr":0,"asr":0,"maghrib":0,"isha":0}})");

    const PrayerSettings settings{M::kazakhstan, AsrMethod::hanafi, HighLatitudeOption::seventhOfTheNight,
        PrayerAdjustmentsMinutes{-120, 0, 200, 0, 0, 3}};
    EXPECT_EQ(settings.toJson().dump(),
        R"({"method":"kazakhstan","asrMethod":"hanafi","highLatitude":"seventhOfTheNight",)"
        R"("adjustments":{"fajr":-120,"sunrise":0,"dhuhr":200,"asr":0,"maghrib":0,"isha":3}})");
    // Large adjustments are stored and read back unchanged.
    EXPECT_EQ(PrayerSettings::fromJson(settings.toJson()), settings);
}

TEST(PrayerSettingsTest, LenientReadingKeepsEveryReadableField)
{
    const PrayerSettings defaults;
    struct Case {
        const char* text;
        PrayerSettings expected;
    };
    const std::vector<Case> cases{
        {"{}", defaults},
        {R"({"method":"noSuchMethod","asrMethod":"hanafi"})",
            {M::muslimWorldLeague, AsrMethod::hanafi, HighLatitudeOption::automatic, {}}},
        {R"({"method":null,"asrMethod":"Hanafi","highLatitude":"twilightAngle"})",
            {M::muslimWorldLeague, AsrMethod::standard, HighLatitudeOption::twilightAngle, {}}},
        {R"({"method":3,"asrMethod":true,"highLatitude":["automatic"],"adjustments":{"isha":3}})",
            {M::muslimWorldLeague, AsrMethod::standard, HighLatitudeOption::automatic, onlyIsha(3)}},
        {R"({"method":"jordan","adjustments":{"isha":"3"}})",
            {M::jordan, AsrMethod::standard, HighLatitudeOption::automatic, {}}},
        {R"({"method":"jordan","adjustments":{"isha":3,"fajr":2.5}})",
            {M::jordan, AsrMethod::standard, HighLatitudeOption::automatic, {}}},
        {R"({"method":"jordan","adjustments":{"isha":3,"fajr":true}})",
            {M::jordan, AsrMethod::standard, HighLatitudeOption::automatic, {}}},
        {R"({"method":"jordan","adjustments":{"isha":9223372036854775808}})",
            {M::jordan, AsrMethod::standard, HighLatitudeOption::automatic, {}}},
        {R"({"method":"jordan","adjustments":{"isha":-9223372036854775808}})",
            {M::jordan, AsrMethod::standard, HighLatitudeOption::automatic, onlyIsha(INT64_MIN)}},
        {R"({"method":"jordan","adjustments":{"isha":null,"fajr":null,"dhuhr":-120,"unknown":"x"}})",
            {M::jordan, AsrMethod::standard, HighLatitudeOption::automatic, PrayerAdjustmentsMinutes{.dhuhr = -120}}},
        {R"({"method":"dubai","adjustments":[1,2,3,4,5,6]})",
            {M::dubai, AsrMethod::standard, HighLatitudeOption::automatic, {}}},
        {R"({"method":"dubai","adjustments":null,"somethingNew":{"a":1}})",
            {M::dubai, AsrMethod::standard, HighLatitudeOption::automatic, {}}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PrayerSettings::fromJson(json::parse(text)), expected);
    }

    for (const char* notAnObject : {"null", "[]", R"("muslimWorldLeague")", "7", "true"}) {
        SCOPED_TRACE(notAnObject);
        EXPECT_THROW(PrayerSettings::fromJson(json::parse(notAnObject)), DecodingError);
    }
}

TEST(PrayerAdjustmentsMinutesTest, StrictReadingFailsTheWholeObjectOnOneBadValue)
{
    EXPECT_EQ(PrayerAdjustmentsMinutes::fromJson(json::parse(R"({"isha":3})")), onlyIsha(3));
    try {
        PrayerAdjustmentsMinutes::fromJson(json::parse(R"({"isha":"3"})"), CodingPath{} / "adjustments");
        FAIL();
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.codingPath(), "adjustments.isha");
    }
}
