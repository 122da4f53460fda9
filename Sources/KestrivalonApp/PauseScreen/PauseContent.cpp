/*
 * Turns a pause variant, or a prayer whose time has passed, into what the screen says: an Arabic
 * line, its meaning and chips under a title. The translatable texts are constants that pair a
 * source string with a note for translators, and they are looked up only while a PauseContent is
 * built, so one built before a change of language keeps its old texts. The constructor chooses by
 * occasion first and by prayer second; passed() starts from its result and replaces all but the
 * variant. summary() and tintPrayer() read the finished fields.
 */
#include "PauseScreen/PauseContent.h"

#include <QCoreApplication>
#include <QStringList>

namespace kestrivalon {

namespace {

// Has the shape of the braces QT_TRANSLATE_NOOP3 expands to. Both strings take part in the lookup,
// so editing either can lose an existing translation.
struct Text {
    const char* source;
    const char* comment;
};

QString translated(const Text& text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP3 marks; when nothing matches,
    // translate() returns the source text.
    return QCoreApplication::translate("PauseContent", text.source, text.comment);
}

// The chip titles. "Rak‘ahs" is written with the turned comma (U+2018), like the other
// typographic marks of these texts.
constexpr Text rakahs = QT_TRANSLATE_NOOP3("PauseContent", "Rak‘ahs",
    "Pause screen: title before the rak'ah chips, e.g. Rak'ahs 4 fard 2 sunnah");
constexpr Text iftarTitle = QT_TRANSLATE_NOOP3("PauseContent", "Maghrib",
    "Pause screen at iftar: title before Maghrib's rak'ah chips");
constexpr Text fridayTitle = QT_TRANSLATE_NOOP3("PauseContent", "Sunnah",
    "Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early");

// The chip labels.
constexpr Text sunnah = QT_TRANSLATE_NOOP3("PauseContent", "sunnah", "Pause screen chip after a number: sunnah rak'ahs");
constexpr Text fard = QT_TRANSLATE_NOOP3("PauseContent", "fard", "Pause screen chip after a number: obligatory rak'ahs");
constexpr Text witr = QT_TRANSLATE_NOOP3("PauseContent", "witr", "Pause screen chip: 3 witr rak'ahs");
constexpr Text ghusl = QT_TRANSLATE_NOOP3("PauseContent", "Ghusl", "Pause screen on Friday: a sunnah of Jumu'ah");
constexpr Text kahf = QT_TRANSLATE_NOOP3("PauseContent", "Surah al-Kahf", "Pause screen on Friday: a sunnah of Jumu'ah");
constexpr Text comeEarly = QT_TRANSLATE_NOOP3("PauseContent", "Come early", "Pause screen on Friday: a sunnah of Jumu'ah");

// The meanings.
constexpr Text betterThanSleep = QT_TRANSLATE_NOOP3("PauseContent", "Prayer is better than sleep",
    "Pause screen at Fajr: meaning of the Fajr adhan line");
constexpr Text comeToPrayer = QT_TRANSLATE_NOOP3("PauseContent", "Come to prayer",
    "Pause screen: meaning of the adhan line Hayya ala s-salah");
constexpr Text comeToSuccess = QT_TRANSLATE_NOOP3("PauseContent", "Come to success",
    "Pause screen: meaning of the adhan line Hayya ala l-falah");
// The separator and the source are inside the translatable string, so a translation has to carry
// them itself.
constexpr Text guardThePrayers = QT_TRANSLATE_NOOP3("PauseContent",
    "Guard the prayers, and the middle prayer · al-Baqarah 2:238",
    "Pause screen at Asr: meaning and source of the verse");
constexpr Text successfulBelievers = QT_TRANSLATE_NOOP3("PauseContent",
    "Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2",
    "Pause screen at Isha: meaning and source of the verse");
constexpr Text hastenToRemembrance = QT_TRANSLATE_NOOP3("PauseContent",
    "Hasten to the remembrance of Allah · al-Jumu‘ah 62:9",
    "Pause screen on Friday: meaning and source of the verse");
constexpr Text thirstIsGone = QT_TRANSLATE_NOOP3("PauseContent",
    "The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357",
    "Pause screen at iftar: meaning and source of the iftar dua");
constexpr Text prayWhenYouRemember = QT_TRANSLATE_NOOP3("PauseContent",
    "Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684",
    "Pause screen after a prayer's time has passed: meaning and source of the hadith");

PauseChip chip(int count, const Text& label)
{
    // A rak'ah count is the plain decimal number in every language.
    return {QString::number(count), translated(label)};
}

PauseChip chip(const Text& label)
{
    // Without a count, text() gives the label alone, with no leading space.
    return {std::nullopt, translated(label)};
}

// The obligatory rak'ahs of each time; sunrise counts as Fajr.
int fardRakahs(PrayerName prayer)
{
    switch (prayer) {
    case PrayerName::fajr:
    case PrayerName::sunrise: return 2;
    case PrayerName::dhuhr:
    case PrayerName::asr: return 4;
    case PrayerName::maghrib: return 3;
    case PrayerName::isha: return 4;
    }
    // Reached only by a value outside the cases above.
    return 4;
}

} // namespace

PauseContent::PauseContent(PauseVariant variantValue)
    : variant(variantValue)
{
    // Fills every field but the variant in one call, so a new case cannot leave one out. The Latin
    // line is given for the adhan's lines and absent for the verses and the dua.
    const auto set = [this](const char* line, double size, std::optional<const char*> latin, const Text& meaningText,
                         const Text& title, QList<PauseChip> list) {
        arabic = QString::fromUtf8(line);
        arabicSize = size;
        transliteration = latin ? std::optional(QString::fromUtf8(*latin)) : std::nullopt;
        meaning = translated(meaningText);
        chipsTitle = translated(title);
        chips = std::move(list);
    };
    // The Friday prayer and the iftar return from here and never reach the choice by prayer: the
    // iftar shows its dua, not Maghrib's adhan line, though both list 3 fard and 2 sunnah.
    switch (variant.kind()) {
    case PauseVariant::Kind::jumuah:
        set("فَٱسْعَوْا۟ إِلَىٰ ذِكْرِ ٱللَّهِ", 46, std::nullopt, hastenToRemembrance, fridayTitle,
            {chip(ghusl), chip(kahf), chip(comeEarly)});
        return;
    case PauseVariant::Kind::iftar:
        set("ذَهَبَ ٱلظَّمَأُ وَٱبْتَلَّتِ ٱلْعُرُوقُ وَثَبَتَ ٱلْأَجْرُ إِنْ شَاءَ ٱللَّهُ", 34, std::nullopt, thirstIsGone,
            iftarTitle, {chip(3, fard), chip(2, sunnah)});
        return;
    case PauseVariant::Kind::prayer: break;
    }
    // A variant without a prayer name counts as Dhuhr; tintPrayer() falls back the same way, so
    // text and colour agree.
    switch (variant.prayerName().value_or(PrayerName::dhuhr)) {
    case PrayerName::fajr:
    case PrayerName::sunrise:
        set("ٱلصَّلَاةُ خَيْرٌ مِّنَ ٱلنَّوْمِ", 46, "Aṣ-ṣalātu khayrun mina n-nawm", betterThanSleep, rakahs,
            {chip(2, sunnah), chip(2, fard)});
        break;
    // The order of the list is the order shown: summary() gives "Rak‘ahs · 4 sunnah · 4 fard · 2
    // sunnah", with sunnah on both sides of the fard.
    case PrayerName::dhuhr:
        set("حَيَّ عَلَى ٱلصَّلَاةِ", 46, "Ḥayya ʿala ṣ-ṣalāh", comeToPrayer, rakahs,
            {chip(4, sunnah), chip(4, fard), chip(2, sunnah)});
        break;
    case PrayerName::asr:
        set("حَافِظُوا عَلَى ٱلصَّلَوَاتِ وَٱلصَّلَاةِ ٱلْوُسْطَىٰ", 38, std::nullopt, guardThePrayers, rakahs,
            {chip(4, fard)});
        break;
    case PrayerName::maghrib:
        set("حَيَّ عَلَى ٱلْفَلَاحِ", 46, "Ḥayya ʿala l-falāḥ", comeToSuccess, rakahs, {chip(3, fard), chip(2, sunnah)});
        break;
    case PrayerName::isha:
        set("قَدْ أَفْلَحَ ٱلْمُؤْمِنُونَ ٱلَّذِينَ هُمْ فِي صَلَاتِهِمْ خَاشِعُونَ", 34, std::nullopt, successfulBelievers,
            rakahs, {chip(4, fard), chip(2, sunnah), chip(3, witr)});
        break;
    }
}

PauseContent PauseContent::passed(PrayerName prayer)
{
    // Sets the variant, which tintPrayer() reads, so the passed question keeps the prayer's
    // colour.
    PauseContent content(PauseVariant::prayer(prayer));
    content.arabic = QString::fromUtf8("مَنْ نَسِيَ صَلَاةً أَوْ نَامَ عَنْهَا فَكَفَّارَتُهَا أَنْ يُصَلِّيَهَا إِذَا ذَكَرَهَا");
    // The constructor may have filled this with an adhan line, as it does for Fajr, which would
    // not belong to the hadith.
    content.transliteration = std::nullopt;
    content.meaning = translated(prayWhenYouRemember);
    content.arabicSize = 34;
    content.chipsTitle = translated(rakahs);
    // Only the obligatory part stays: Dhuhr goes from three chips to the single "4 fard", and Isha
    // loses its sunnah and witr.
    content.chips = {chip(fardRakahs(prayer), fard)};
    return content;
}

QString PauseContent::summary() const
{
    // The title is the first part, so with no chips the line is the title alone, without a
    // separator.
    QStringList parts{chipsTitle};
    for (const auto& item : chips) {
        parts.append(item.text());
    }
    return parts.join(QStringLiteral(" · "));
}

std::optional<PrayerName> PauseContent::tintPrayer() const
{
    // The kind decides before the prayer name, so the tints of the Friday prayer and the iftar do
    // not depend on whether the variant carries a name.
    switch (variant.kind()) {
    case PauseVariant::Kind::jumuah: return std::nullopt;
    case PauseVariant::Kind::iftar: return PrayerName::maghrib;
    case PauseVariant::Kind::prayer: break;
    }
    const auto prayer = variant.prayerName().value_or(PrayerName::dhuhr);
    return prayer == PrayerName::sunrise ? PrayerName::fajr : prayer;
}

} // namespace kestrivalon
