#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Content/ContentAudit.h"
#include "Content/ContentLibrary.h"
#include "Content/ContentResources.h"
#include "Content/ContentTestSupport.h"
#include "Content/FeelingMatcher.h"
#include "Content/SearchText.h"

using namespace kestrivalon;

namespace {

std::filesystem::path shippedFolder()
{
    const auto folder = ContentResources::folder();
    if (!folder) {
        throw std::runtime_error("the build stages the content folder at ../share/kestrivalon/Content");
    }
    return *folder;
}

ContentLibrary shippedLibrary(const std::string& language)
{
    auto library = ContentLibrary::load(shippedFolder(), language);
    if (!library) {
        throw std::runtime_error(language + ": " + library.error().description());
    }
    return std::move(*library);
}

// Edits (insertions, deletions, substitutions) between two texts, counted in characters.
std::size_t editDistance(const std::vector<std::string>& from, const std::vector<std::string>& to)
{
    std::vector<std::size_t> previous(to.size() + 1);
    std::vector<std::size_t> current(to.size() + 1);
    for (std::size_t column = 0; column <= to.size(); ++column) {
        previous[column] = column;
    }
    for (std::size_t row = 1; row <= from.size(); ++row) {
        current[0] = row;
        for (std::size_t column = 1; column <= to.size(); ++column) {
            const std::size_t substitution = previous[column - 1] + (from[row - 1] == to[column - 1] ? 0 : 1);
            current[column] = std::min({previous[column] + 1, current[column - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[to.size()];
}

// Whether two verses say nearly the same in Arabic, as 94:5 and 94:6 do (they differ by one letter,
// "fa" in front): compared without vowel signs, at most two letters apart.
bool nearlyTheSameArabic(const std::string& first, const std::string& second)
{
    return editDistance(SearchText::characters(SearchText::fold(first)),
               SearchText::characters(SearchText::fold(second)))
        <= 2;
}

} // namespace

// The content the build stages beside the programs: it must load in every language the
// application speaks and pass the audit, with nothing left to report but what no one has
// reviewed yet.
TEST(ShippedContentTest, LoadsInEveryLanguageAndAuditsClean)
{
    const auto folder = ContentResources::folder();
    ASSERT_TRUE(folder) << "the build stages the content folder at ../share/kestrivalon/Content";

    for (const std::string language : {"en", "ar", "bn", "es", "fr", "id", "tr", "ur", "pt-BR"}) {
        const auto library = ContentLibrary::load(*folder, language);
        ASSERT_TRUE(library) << language << ": " << library.error().description();
        EXPECT_TRUE(library->quran().verse({114, 6})) << language;
        if (language != "ar") {
            ASSERT_TRUE(library->translation()) << language;
        }
    }
    // No Turkish translation ships: Turkish readers read the English one.
    EXPECT_EQ(ContentLibrary::load(*folder, "tr")->translation()->id, ContentAudit::englishSourceID);

    const auto english = ContentLibrary::load(*folder, "en");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->translation()->id, ContentAudit::englishSourceID);
    EXPECT_EQ(ContentAudit::problems(*english), std::vector<std::string>{});
    EXPECT_FALSE(ContentAudit::unreviewed(*english).empty()) << "no one has reviewed the hand-written content yet";
}

// A passage is read on its own, so it must not open on a verse that carries on a sentence of the
// verse before: "And will provide for him" (65:3) leaves the reader asking who "him" is. The table
// holds such verses among those the content might quote; a dua is exempt, as it quotes the words to say.
TEST(ShippedContentTest, NoPassageOpensInTheMiddleOfASentence)
{
    const std::vector<VerseKey> continuingVerses{
        {2, 156}, {2, 157}, {3, 134}, {3, 174}, {7, 200}, {41, 35}, {65, 3}, {89, 28}};
    const auto continues = [&](const VerseRange& range) {
        return std::ranges::find(continuingVerses, VerseKey{range.surah(), range.first()}) != continuingVerses.end();
    };

    const auto library = shippedLibrary("en");
    for (const auto& feeling : library.feelings()) {
        for (const auto& passage : feeling.passages) {
            EXPECT_FALSE(continues(passage.ref)) << passage.id << " opens at " << passage.ref.description();
        }
    }
    for (const auto& category : library.adhkar()) {
        for (const auto& item : category.items) {
            for (const auto& ref : item.refs) {
                EXPECT_FALSE(continues(ref)) << item.id << " opens at " << ref.description();
            }
        }
    }
}

// A translation that gives a verse the text of the verse before is out of line with the Arabic
// from there on, and the reader sees the wrong verse. Only verses whose Arabic nearly repeats the
// verse before may read alike.
TEST(ShippedContentTest, NoTranslationRepeatsTheVerseBeforeUnlessTheArabicDoes)
{
    const auto english = shippedLibrary("en");
    for (const auto& source : english.sources()) {
        if (!source.isTranslation() && source.kind != "transliteration") {
            continue;
        }
        const auto library = shippedLibrary(source.language.value_or("en"));
        if (source.isTranslation()) {
            ASSERT_TRUE(library.translation());
            ASSERT_EQ(library.translation()->id, source.id);
        }
        const auto& quran = library.quran();
        std::optional<Verse> previous;
        for (std::int64_t surah = 1; surah <= 114; ++surah) {
            for (std::int64_t ayah = 1; ayah <= quran.ayahCounts()[static_cast<std::size_t>(surah - 1)]; ++ayah) {
                const auto verse = quran.verse({surah, ayah});
                ASSERT_TRUE(verse);
                const auto text = [&](const Verse& of) {
                    return source.isTranslation() ? of.translation : of.transliteration.value_or("");
                };
                if (previous && text(*verse) == text(*previous)) {
                    EXPECT_TRUE(nearlyTheSameArabic(previous->arabic, verse->arabic))
                        << source.id << " gives " << verse->key.description() << " the text of "
                        << previous->key.description();
                }
                previous = verse;
            }
        }
    }
}

TEST(ShippedContentTest, StagesTheQuranFontWithItsLicence)
{
    const auto fonts = shippedFolder() / "Fonts";
    EXPECT_TRUE(std::filesystem::is_regular_file(fonts / "AmiriQuran.ttf"));
    const auto licence = kestrivalon::testing::readText(fonts / "OFL.txt");
    EXPECT_NE(licence.find("Copyright 2010-2017 Khaled Hosny"), std::string::npos);
    EXPECT_NE(licence.find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
}

// Real sentences in each language of the application: a sentence about a feeling brings that
// feeling first, an everyday sentence brings none. English keywords take part in every language,
// so the everyday sentences carry the words that once misfired ("sin", "pain", "rentrer",
// "example", "seulement", "envie", "solo", "pérdida", "هم", "فقد", "دين", "رجاء").
TEST(ShippedFeelingKeywordsTest, BringTheFeelingFirstAndLeaveEverydaySentencesAlone)
{
    struct Case {
        const char* language;
        const char* text;
        const char* feeling; // empty: no feeling at all
    };
    const Case cases[] = {
        {"en", "I feel so sad today", "sad"},
        {"en", "I'm worried about money and my debts", "provision"},
        {"en", "I'm tired of waiting for an answer", "impatient"},
        {"en", "My grandmother passed away last week", "grieving"},
        {"en", "For example, the bus leaves at nine", ""},
        {"en", "I'll call you later, don't worry", ""},
        {"en", "I lost my keys and my phone died", ""},
        {"en", "I hope you are well", ""},
        {"ar", "أشعر بالحزن", "sad"},
        {"ar", "أنا قلق من الامتحان", "anxious"},
        {"ar", "أشعر بالوحدة", "lonely"},
        {"ar", "عندي ديون كثيرة", "provision"},
        {"ar", "هم في البيت الآن", ""},
        {"ar", "فقد وصلنا متأخرين", ""},
        {"ar", "رجاء أغلق الباب", ""},
        {"ar", "دين الإسلام", ""},
        {"bn", "আমার মন খারাপ", "sad"},
        {"bn", "আমি খুব ক্লান্ত", "tired"},
        {"bn", "আমি আগামীকাল বাজারে যাব", ""},
        {"bn", "সময়ের অভাব", ""},
        {"es", "Me siento culpable", "guilty"},
        {"es", "Me siento perdida", "lost"},
        {"es", "Mi padre falleció", "grieving"},
        {"es", "Voy al trabajo sin paraguas", ""},
        {"es", "Solo quiero un café", ""},
        {"es", "Espera un momento, por favor", ""},
        {"es", "La pérdida de peso", ""},
        {"fr", "Je me sens seul", "lonely"},
        {"fr", "J'ai peur", "afraid"},
        {"fr", "Je suis très inquiet", "anxious"},
        {"fr", "Je vais acheter du pain", ""},
        {"fr", "Je dois rentrer tôt ce soir", ""},
        {"fr", "J'ai seulement deux euros", ""},
        {"fr", "J'ai envie d'une glace", ""},
        {"fr", "Par exemple, le train part à neuf heures", ""},
        {"id", "Saya merasa bersalah", "guilty"},
        {"id", "Aku kesepian", "lonely"},
        {"id", "Saya punya banyak utang", "provision"},
        {"id", "Jangan khawatir, terima kasih banyak", ""},
        {"id", "Dia meninggalkan kantor jam lima", ""},
        {"tr", "Çok üzgünüm", "sad"},
        {"tr", "Kendimi yalnız hissediyorum", "lonely"},
        {"tr", "Babam vefat etti", "grieving"},
        {"tr", "Uzun bir gün oldu", ""},
        {"tr", "Yalnız bir sorun var", ""},
        {"tr", "Yaş günün kutlu olsun", ""},
        {"ur", "میں بہت اداس ہوں", "sad"},
        {"ur", "میں پریشان ہوں", "anxious"},
        {"ur", "کوئی پریشانی نہیں", ""},
        {"ur", "خوش آمدید", ""},
    };

    const auto feelings = shippedLibrary("en").feelings();
    for (const auto& testCase : cases) {
        const auto matches = FeelingMatcher::matches(testCase.text, feelings, testCase.language, {});
        std::string found;
        for (const auto& feeling : matches) {
            found += " " + feeling.id;
        }
        if (std::string(testCase.feeling).empty()) {
            EXPECT_TRUE(matches.empty()) << testCase.language << " \"" << testCase.text << "\" matched" << found;
        } else {
            ASSERT_FALSE(matches.empty()) << testCase.language << " \"" << testCase.text << "\" matched nothing";
            EXPECT_EQ(matches.front().id, testCase.feeling)
                << testCase.language << " \"" << testCase.text << "\" matched" << found;
        }
    }
}
