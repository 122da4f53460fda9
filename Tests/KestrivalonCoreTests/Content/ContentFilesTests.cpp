/*
 * Decodes the records of the content files from JSON held in the test, writes them back and
 * compares the two. Most failures go through one helper that turns a decoding error into its path
 * and description, so the tables also fix where an error is reported. A wrong type is reported at
 * the key itself, a missing key at the object that lacks it. Other tests cover values worked out
 * from a decoded record: the kind of an item, the site of a source, the keywords of a language and
 * the label of a hadith.
 */
#include <gtest/gtest.h>

#include "Content/AdhkarCategory.h"
#include "Content/ContentSourceFile.h"
#include "Content/Feeling.h"
#include "Content/TranslationFile.h"

using namespace kestrivalon;

namespace {

// The description of the decoding error of `Record` from `text`, or "(decoded)".
template <class Record>
std::string decodingError(const char* text)
{
    // Only a DecodingError becomes text; any other exception leaves the function and fails the
    // test.
    try {
        Record::fromJson(Json::parse(text));
        return "(decoded)";
    } catch (const DecodingError& error) {
        return error.codingPath() + ": " + error.description();
    }
}

Json sourceJson()
{
    // Built anew on each call, so a test can change its copy freely. The key "unknown" is there to
    // show that extra keys do not stop decoding.
    return Json::parse(R"({"id": "english_rwwad", "file": "en.json", "kind": "translation", "name": "English",
        "license": "Free", "url": "https://quranenc.com/en/browse/english_rwwad", "downloaded": "2025-01-10",
        "sha256": "ab", "language": "en", "translator": "Team", "version": "1.0.3", "unknown": true})");
}

} // namespace

TEST(ContentSourceFileTest, DecodesAndWritesTheCatalogue)
{
    const auto source = ContentSourceFile::fromJson(sourceJson());
    EXPECT_EQ(source.language, "en");
    EXPECT_TRUE(source.isTranslation());
    EXPECT_TRUE(source.isFromQuranEnc());
    // Written back without the unknown key, and read again to the same record.
    Json written = sourceJson();
    written.erase("unknown");
    // Comparing whole objects catches a key that is lost, renamed or added on the way out.
    EXPECT_EQ(source.toJson(), written);
    EXPECT_EQ(ContentSourceFile::fromJson(source.toJson()), source);

    Json bare = sourceJson();
    // One key is missing and two are null. Both count as absent, and an absent value is left out
    // when written, not written as null.
    bare.erase("language");
    bare["translator"] = nullptr;
    bare["version"] = nullptr;
    const auto withoutOptionals = ContentSourceFile::fromJson(bare);
    EXPECT_FALSE(withoutOptionals.language || withoutOptionals.translator || withoutOptionals.version);
    EXPECT_FALSE(withoutOptionals.toJson().contains("version"));

    EXPECT_TRUE(SourcesFile::fromJson(Json::parse(R"({"version": 1, "sources": []})")).sources.empty());
    // Integers are strict: neither the string "1" nor 1.5 is converted. The last row has no
    // "sources", so its path is the root and the key is named in the description.
    const std::pair<const char*, std::string> broken[] = {
        {R"({"version": "1", "sources": []})", "version: Expected to decode integer but found string instead."},
        {R"({"version": 1.5, "sources": []})", "version: Expected to decode integer but found number instead."},
        {R"({"version": 1, "sources": {}})", "sources: Expected to decode array but found object instead."},
        {R"({"version": 1})", "<root>: No value associated with key \"sources\"."},
    };
    for (const auto& [text, description] : broken) {
        EXPECT_EQ(decodingError<SourcesFile>(text), description) << text;
    }
    // Changes one key of a good record, so an error can only come from that key.
    const auto brokenSource = [](const char* key, Json value) {
        Json changed = sourceJson();
        changed[key] = std::move(value);
        try {
            ContentSourceFile::fromJson(changed);
            return std::string("(decoded)");
        } catch (const DecodingError& error) {
            return error.codingPath() + ": " + error.description();
        }
    };
    // A source's version is a string, such as "1.0.3", while the version of the whole file is an
    // integer.
    EXPECT_EQ(brokenSource("version", 1), "version: Expected to decode string but found number instead.");
    EXPECT_EQ(brokenSource("url", "not an address"), "url: Invalid URL string.");
    EXPECT_EQ(brokenSource("url", "https://exa mple.org"), "url: Invalid URL string.");
    // A relative address decodes, so the check is about form only; the two refused addresses
    // contain a space.
    EXPECT_EQ(brokenSource("url", "relative/path"), "(decoded)");
}

TEST(ContentSourceFileTest, KindAndTranslationSiteAreComparedExactly)
{
    const std::pair<const char*, bool> kinds[] = {
        {"translation", true}, {"Translation", false}, {"translation ", false}, {"transliteration", false}};
    for (const auto& [kind, isTranslation] : kinds) {
        Json source = sourceJson();
        source["kind"] = kind;
        EXPECT_EQ(ContentSourceFile::fromJson(source).isTranslation(), isTranslation) << kind;
    }

    const std::pair<const char*, bool> addresses[] = {
        {"https://quranenc.com/en/browse/english_rwwad", true},
        {"http://quranenc.com", true},
        {"ftp://user@quranenc.com:2121/x?y#z", true},
        {"//quranenc.com/path", true},
        {"https://www.quranenc.com/", false},
        {"https://QuranEnc.com/", false},
        {"https://quranenc.com.example.org/", false},
        {"https://example.org/quranenc.com", false},
        {"mailto:someone@quranenc.com", false},
        {"quranenc.com", false},
    };
    for (const auto& [address, onSite] : addresses) {
        Json source = sourceJson();
        source["url"] = address;
        EXPECT_EQ(ContentSourceFile::fromJson(source).isFromQuranEnc(), onSite) << address;
    }
}

TEST(TranslationFileTest, FootnotesAreOptional)
{
    const auto plain = TranslationFile::fromJson(Json::parse(R"({"id": "en", "text": ["a", "b"]})"));
    EXPECT_EQ(plain.text.size(), 2u);
    EXPECT_FALSE(plain.footnotes);
    EXPECT_FALSE(plain.version);
    // Optional means the key may be missing; a value of the wrong type is still an error and is
    // not treated as absent.
    EXPECT_EQ(decodingError<TranslationFile>(R"({"id": "en", "text": ["a"], "footnotes": "none"})"),
        "footnotes: Expected to decode array but found string instead.");
    EXPECT_EQ(decodingError<TranslationFile>(R"({"text": []})"), "<root>: No value associated with key \"id\".");
}

TEST(FeelingTest, DecodesOptionalKeysAndUnderscoredNames)
{
    // The reviewer is read from "reviewed_by" only. The camel-case keys in both passages are there
    // to be passed over, so the second passage ends up with no reviewer.
    const auto feeling = Feeling::fromJson(Json::parse(R"({"id": "calm", "title": "Calm", "heading": "h",
        "symbol": "leaf", "keywords": null, "passages": [
            {"id": "p1", "ref": "13:28", "reviewed_by": "A", "reviewedAt": "ignored"},
            {"id": "p2", "ref": "2:1-5", "reviewedBy": "ignored"}]})"));
    EXPECT_FALSE(feeling.keywords);
    EXPECT_FALSE(feeling.keywordsByLanguage);
    EXPECT_FALSE(feeling.dua);
    EXPECT_EQ(feeling.passages[0].reviewedBy, "A");
    EXPECT_FALSE(feeling.passages[0].reviewedAt);
    EXPECT_FALSE(feeling.passages[1].reviewedBy);
    EXPECT_FALSE(feeling.toJson().contains("dua"));
    EXPECT_EQ(Feeling::fromJson(feeling.toJson()), feeling);

    // Indexes in a path count from 0, so a fault in the second feeling is at feelings[1]. Verse
    // numbers start at 1, which makes "2:0" no reference. The last row shows that the file's
    // version must be an integer but may have another value.
    const std::pair<const char*, std::string> broken[] = {
        {R"({"version": 1, "feelings": [{"id": "a", "title": "t", "heading": "h", "symbol": "s", "passages": []},
            {"id": "b", "title": "t", "heading": "h", "symbol": "s"}]})",
            "feelings[1]: No value associated with key \"passages\"."},
        {R"({"version": 1, "feelings": [{"id": "a", "title": "t", "heading": "h", "symbol": "s",
            "passages": [{"id": "p", "ref": "2:0"}]}]})",
            "feelings[0].passages[0].ref: Not a verse reference: 2:0"},
        {R"({"version": 1, "feelings": [{"id": "a", "title": "t", "heading": "h", "symbol": "s", "passages": [],
            "keywords_by_language": {"ru": "тревога"}}]})",
            "feelings[0].keywords_by_language.ru: Expected to decode array but found string instead."},
        {R"({"version": "1", "feelings": []})", "version: Expected to decode integer but found string instead."},
        {R"({"version": 7, "feelings": []})", "(decoded)"},
    };
    for (const auto& [text, description] : broken) {
        EXPECT_EQ(decodingError<FeelingsFile>(text), description) << text;
    }
}

TEST(FeelingTest, KeywordsOfALanguageFollowTheEnglishOnes)
{
    Feeling feeling;
    feeling.keywords = std::vector<std::string>{"anxious", "worry"};
    // The keys "pt-br" and "PT" can never match, because the lookup uses the lowercased part
    // before the hyphen. Their word "never" would show up in the result if that changed.
    feeling.keywordsByLanguage = std::map<std::string, std::vector<std::string>>{
        {"ru", {"тревога"}}, {"pt", {"ansioso"}}, {"pt-br", {"never"}}, {"PT", {"never"}}};
    const std::vector<std::string> english{"anxious", "worry"};
    const std::vector<std::string> russian{"anxious", "worry", "тревога"};
    const std::vector<std::string> portuguese{"anxious", "worry", "ansioso"};
    struct Case {
        std::optional<std::string_view> language;
        std::vector<std::string> keywords;
    };
    // "pt-BR" becomes "pt" and adds "ansioso" after the English words; "RU" becomes "ru". "EN-GB"
    // becomes "en", which has no entry, so the English words stand alone, as they do for no
    // language, an empty one or an unlisted one.
    const Case cases[] = {
        {std::nullopt, english}, {"", english}, {"-", english}, {"en", english}, {"EN-GB", english},
        {"en-US", english}, {"ru-RU", russian}, {"RU", russian}, {"pt-BR", portuguese}, {"pt", portuguese},
        // The underscore is no separator: "pt_br" is not in the table.
        {"pt_BR", english}, {"fr", english},
    };
    for (const auto& [language, keywords] : cases) {
        EXPECT_EQ(feeling.keywordsFor(language), keywords) << language.value_or("(none)");
    }
    // Without English keywords the list holds just those of the language.
    feeling.keywords.reset();
    EXPECT_EQ(feeling.keywordsFor("ru"), (std::vector<std::string>{"тревога"}));
}

TEST(AdhkarTest, KindFollowsVersesThenPreset)
{
    // Each item gets an id, a title and a repeat of 1 from here, so a test names only the fields
    // it is about and must not give these three again.
    const auto item = [](const char* fields) {
        return AdhkarItem::fromJson(Json::parse(std::string(R"({"id": "i", "title": "t", "repeat": 1, )") + fields + "}"));
    };
    using Case = AdhkarItem::Kind::Case;
    EXPECT_EQ(item(R"("refs": [])").kind().value, Case::link);
    EXPECT_EQ(item(R"("refs": [], "tasbih": "afterSalah")").kind().tasbihPreset, "afterSalah");
    // An empty preset is still a preset: the kind depends on whether the key is present, not on
    // its text.
    const auto emptyPreset = item(R"("refs": [], "tasbih": "")").kind();
    EXPECT_EQ(emptyPreset.value, Case::tasbih);
    EXPECT_EQ(emptyPreset.tasbihPreset, "");
    // Verses win over both a preset and the item's own Arabic text.
    EXPECT_EQ(item(R"("refs": ["2:255"], "tasbih": "afterSalah", "arabic": {"text": "x", "kind": "words"})").kind().value,
        Case::quran);

    const auto minimal = item(R"("refs": [], "repeatCount": 3, "reviewedBy": "x")");
    // The count comes from "repeat", which is 1; the 3 under "repeatCount" is not read.
    EXPECT_EQ(minimal.repeatCount, 1);
    EXPECT_FALSE(minimal.reviewedBy);
    // An empty "refs" is written because the key is required on reading, while absent optional
    // values are left out.
    EXPECT_EQ(minimal.toJson(), Json::parse(R"({"id": "i", "title": "t", "refs": [], "repeat": 1})"));
    const auto full = item(R"("refs": ["2:1-5"], "when": "w", "tasbih": "istighfar", "reviewed_by": "r",
        "source": {"book": "B", "number": "1", "url": "https://sunnah.com/b:1"}, "arabic": {"text": "x", "kind": "dua"})");
    // With the optional fields filled in, a value dropped by either direction breaks the equality.
    EXPECT_EQ(AdhkarItem::fromJson(full.toJson()), full);

    // "repeatCount" does not stand in for a missing "repeat", and the kind "Dua" is refused
    // because raw values are case-sensitive. A repeat of 0 decodes: that range is left to the
    // audit, which reports it.
    const std::pair<const char*, std::string> broken[] = {
        {R"({"version": 1, "categories": [{"id": "c", "title": "t", "items": []}]})",
            "categories[0]: No value associated with key \"symbol\"."},
        {R"({"version": 1, "categories": [{"id": "c", "title": "t", "symbol": "s", "items": [
            {"id": "i", "title": "t", "repeat": 1, "tasbih": "afterSalah"}]}]})",
            "categories[0].items[0]: No value associated with key \"refs\"."},
        {R"({"version": 1, "categories": [{"id": "c", "title": "t", "symbol": "s", "items": [
            {"id": "i", "title": "t", "refs": [], "repeatCount": 1}]}]})",
            "categories[0].items[0]: No value associated with key \"repeat\"."},
        {R"({"version": 1, "categories": [{"id": "c", "title": "t", "symbol": "s", "items": [
            {"id": "i", "title": "t", "refs": [], "repeat": 1, "arabic": {"text": "x", "kind": "Dua"}}]}]})",
            "categories[0].items[0].arabic.kind: Cannot initialize from invalid raw value Dua."},
        {R"({"version": 1, "categories": [{"id": "c", "title": "t", "symbol": "s", "items": [
            {"id": "i", "title": "t", "refs": [], "repeat": 0, "source": {"book": "B", "number": 12}}]}]})",
            "categories[0].items[0].source.number: Expected to decode string but found number instead."},
        {R"({"version": 1, "categories": [{"id": "c", "title": "t", "symbol": "s", "items": [
            {"id": "i", "title": "t", "refs": [], "repeat": 0}]}]})", "(decoded)"},
    };
    for (const auto& [text, description] : broken) {
        EXPECT_EQ(decodingError<AdhkarFile>(text), description) << text;
    }
}

TEST(AdhkarTest, HadithReferenceLabel)
{
    EXPECT_EQ((HadithReference{"Sahih Muslim", "597", std::nullopt}.label()), "Sahih Muslim 597");
    // An empty number is treated like a missing one, so the label has no trailing space.
    EXPECT_EQ((HadithReference{"Sahih Muslim", "", std::nullopt}.label()), "Sahih Muslim");
    EXPECT_EQ((HadithReference{"Sahih Muslim", std::nullopt, std::nullopt}.label()), "Sahih Muslim");
}
