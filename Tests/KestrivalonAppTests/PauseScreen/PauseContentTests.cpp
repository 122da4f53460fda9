/*
 * Checks the words of the pause screen for each variant, both at the prayer's time and after it
 * has passed. A PauseContent takes its texts when it is made, and summary() joins the heading and
 * the chips into one line, which lets the tests compare a whole row at once. The last test puts a
 * fake translator in first and then reads its list of lookups.
 */
#include <gtest/gtest.h>

#include <QString>

#include "PauseScreen/PauseContent.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

// Names a variant in failure messages. Only the prayer kind leaves the switch, and it is the one
// for which prayerName() has to hold a value. The result is printed as a C string, so the text
// behind rawValue has to end in a null and outlast this call.
const char* variantName(const PauseVariant& variant)
{
    switch (variant.kind()) {
    case PauseVariant::Kind::jumuah: return "jumuah";
    case PauseVariant::Kind::iftar: return "iftar";
    case PauseVariant::Kind::prayer: break;
    }
    return rawValue(*variant.prayerName()).data();
}

} // namespace

TEST(PauseContentTest, EachVariantSaysItsOwnLine)
{
    struct Case {
        PauseVariant variant;
        const char* summary;
        const char* transliteration;
        double arabicSize;
        const char* meaning;
        std::optional<PrayerName> tint;
    };
    // A null transliteration means that the content must have none, and an empty tint, as for
    // Friday, that no prayer lends its colour. Sunrise has its own row, though all that it expects
    // is what Fajr has.
    const Case cases[] = {
        {PauseVariant::prayer(PrayerName::fajr), "Rak‘ahs · 2 sunnah · 2 fard", "Aṣ-ṣalātu khayrun mina n-nawm", 46,
            "Prayer is better than sleep", PrayerName::fajr},
        {PauseVariant::prayer(PrayerName::sunrise), "Rak‘ahs · 2 sunnah · 2 fard", "Aṣ-ṣalātu khayrun mina n-nawm",
            46, "Prayer is better than sleep", PrayerName::fajr},
        {PauseVariant::prayer(PrayerName::dhuhr), "Rak‘ahs · 4 sunnah · 4 fard · 2 sunnah", "Ḥayya ʿala ṣ-ṣalāh", 46,
            "Come to prayer", PrayerName::dhuhr},
        {PauseVariant::prayer(PrayerName::asr), "Rak‘ahs · 4 fard", nullptr, 38,
            "Guard the prayers, and the middle prayer · al-Baqarah 2:238", PrayerName::asr},
        {PauseVariant::prayer(PrayerName::maghrib), "Rak‘ahs · 3 fard · 2 sunnah", "Ḥayya ʿala l-falāḥ", 46,
            "Come to success", PrayerName::maghrib},
        {PauseVariant::prayer(PrayerName::isha), "Rak‘ahs · 4 fard · 2 sunnah · 3 witr", nullptr, 34,
            "Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2", PrayerName::isha},
        {PauseVariant::jumuah(), "Sunnah · Ghusl · Surah al-Kahf · Come early", nullptr, 46,
            "Hasten to the remembrance of Allah · al-Jumu‘ah 62:9", std::nullopt},
        {PauseVariant::iftar(), "Maghrib · 3 fard · 2 sunnah", nullptr, 34,
            "The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357",
            PrayerName::maghrib},
    };
    for (const auto& [variant, summary, transliteration, arabicSize, meaning, tint] : cases) {
        const PauseContent content(variant);
        EXPECT_EQ(content.variant, variant) << variantName(variant);
        EXPECT_EQ(content.summary(), QString::fromUtf8(summary)) << variantName(variant);
        // The null case is turned into nullopt by hand, because fromUtf8 on a null pointer gives
        // an empty string, and an optional holding that isn't equal to one holding nothing.
        EXPECT_EQ(content.transliteration,
            transliteration ? std::optional(QString::fromUtf8(transliteration)) : std::nullopt)
            << variantName(variant);
        EXPECT_EQ(content.arabicSize, arabicSize) << variantName(variant);
        EXPECT_EQ(content.meaning, QString::fromUtf8(meaning)) << variantName(variant);
        EXPECT_EQ(content.tintPrayer(), tint) << variantName(variant);
        // The Arabic itself isn't compared in this loop, only that there is some.
        EXPECT_FALSE(content.arabic.isEmpty()) << variantName(variant);
    }
    // Sunrise shows the Fajr line; the Friday chips carry no count.
    EXPECT_EQ(PauseContent(PauseVariant::prayer(PrayerName::sunrise)).arabic,
        PauseContent(PauseVariant::prayer(PrayerName::fajr)).arabic);
    for (const auto& chip : PauseContent(PauseVariant::jumuah()).chips) {
        EXPECT_FALSE(chip.count.has_value()) << chip.label;
    }
}

TEST(PauseContentTest, AfterThePrayersTimeItNamesTheFardRakahs)
{
    // The sunnah and witr chips drop out and the fard count stays: Dhuhr goes from "4 sunnah · 4
    // fard · 2 sunnah" to "4 fard".
    const std::pair<PrayerName, const char*> cases[] = {
        {PrayerName::fajr, "Rak‘ahs · 2 fard"},
        {PrayerName::sunrise, "Rak‘ahs · 2 fard"},
        {PrayerName::dhuhr, "Rak‘ahs · 4 fard"},
        {PrayerName::asr, "Rak‘ahs · 4 fard"},
        {PrayerName::maghrib, "Rak‘ahs · 3 fard"},
        {PrayerName::isha, "Rak‘ahs · 4 fard"},
    };
    for (const auto& [prayer, summary] : cases) {
        const auto content = PauseContent::passed(prayer);
        // The variant is still that of the prayer, so sunrise stays sunrise although its count is
        // that of Fajr.
        EXPECT_EQ(content.variant, PauseVariant::prayer(prayer));
        EXPECT_EQ(content.summary(), QString::fromUtf8(summary)) << rawValue(prayer);
        EXPECT_EQ(content.meaning,
            QString::fromUtf8(
                "Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684"));
        EXPECT_EQ(content.transliteration, std::nullopt);
        EXPECT_EQ(content.arabicSize, 34);
        // Only the opening words are checked, so the rest of the line isn't covered here.
        EXPECT_TRUE(content.arabic.startsWith(QString::fromUtf8("مَنْ نَسِيَ")));
    }
}

// The texts are looked up in the application's language when the content is made, each with its
// own note: the iftar's "Maghrib" is not the prayer's name.
TEST(PauseContentTest, TextsComeFromTheTranslations)
{
    // "sunnah" has no entry on purpose of the check below: a text without a translation keeps its
    // source wording, as in "2 sunnah".
    FakeTranslator translator({{"fard", QStringLiteral("farz")}, {"Maghrib", QStringLiteral("Akşam")},
        {"Rak‘ahs", QStringLiteral("Rekât")}});
    // The translator has to be installed before any content is made, since a content made earlier
    // would keep the texts it was given then.
    translator.install();
    EXPECT_EQ(PauseContent(PauseVariant::iftar()).summary(), QString::fromUtf8("Akşam · 3 farz · 2 sunnah"));
    EXPECT_EQ(PauseContent::passed(PrayerName::isha).summary(), QString::fromUtf8("Rekât · 4 farz"));
    // The fake finds a translation by its source text, so the summary above can't tell which note
    // came with it. The recorded lookup can, and the iftar is the content here that asks for
    // "Maghrib".
    const auto maghrib = std::find_if(translator.lookups.begin(), translator.lookups.end(),
        [](const FakeTranslator::Lookup& lookup) { return lookup.source == "Maghrib"; });
    ASSERT_NE(maghrib, translator.lookups.end());
    EXPECT_EQ(maghrib->context, "PauseContent");
    // The note keeps this title apart from other uses of the same word, so a change to it would
    // detach the translations made for it.
    EXPECT_EQ(maghrib->comment, "Pause screen at iftar: title before Maghrib's rak'ah chips");
}
