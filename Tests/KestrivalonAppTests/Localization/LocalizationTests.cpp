/*
 * Checks how the application picks its language, stores a new choice, installs translators, locale
 * and layout direction, and starts itself again. Localization keeps its state for the whole
 * process, so each test first builds a LocalizationScope, which stands in for the stored settings,
 * the system's languages and the process starter. Localization::install() then reads the choice
 * from there; what it found remains the launch language, while later choices only change the
 * stored value. Relaunching is tested through a recording starter and a counter of quits, so no
 * process is started or ended.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include "Localization/Localization.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

using Code = std::optional<std::string>;

// Gives the raw stored value, or nothing when the key is absent. A value stored as anything other
// than Json makes std::get throw, which fails the test.
std::optional<Json> storedChoice(const FakeUserDefaults& defaults)
{
    const auto value = defaults.object(Localization::choiceKey);
    if (!value) {
        return std::nullopt;
    }
    return std::get<Json>(*value);
}

} // namespace

// Whether a choice is kept depends on its language being one the application is translated into:
// "en-GB" is kept and leads to "en", while "pt-BR" is removed and English is used. The match is
// strict about case and separator, so "EN" and "en_US" are dropped, yet the leading hyphen of
// "-de" does no harm. In a list the first entry is the choice.
TEST(LocalizationTest, InstallKeepsATranslatedChoiceAndDropsAnyOther)
{
    struct Case {
        Json stored;
        // Says only that the stored value is still there after install(), not that it was used:
        // the plain string "de" stays but counts as no choice.
        bool kept;
        Code atLaunch;
        std::string current;
    };
    const Case cases[] = {
        {storedLanguage("en-GB"), true, "en-GB", "en"},
        {storedLanguage("ar"), true, "ar", "ar"},
        {Json{"fr", "de"}, true, "fr", "fr"},
        {storedLanguage("-de"), true, "-de", "de"},
        {storedLanguage("pt-BR"), false, std::nullopt, "en"},
        {storedLanguage("zh-Hans"), false, std::nullopt, "en"},
        {storedLanguage("EN"), false, std::nullopt, "en"},
        {storedLanguage("en_US"), false, std::nullopt, "en"},
        {storedLanguage("---"), false, std::nullopt, "en"},
        // Values of the wrong kind read as no choice and stay where they are.
        {Json("de"), true, std::nullopt, "en"},
        {Json::array(), true, std::nullopt, "en"},
        {Json{"de", 1}, true, std::nullopt, "en"},
    };
    for (const auto& testCase : cases) {
        const auto name = testCase.stored.dump();
        LocalizationScope scope(testCase.stored);
        Localization::install();
        // The whole stored value is compared, so a list such as "fr", "de" must also keep its
        // second entry.
        EXPECT_EQ(storedChoice(scope.defaults), testCase.kept ? std::optional(testCase.stored) : std::nullopt)
            << name;
        EXPECT_EQ(Localization::chosenLanguageAtLaunch(), testCase.atLaunch) << name;
        EXPECT_EQ(Localization::currentLanguage(), testCase.current) << name;
    }
}

// Without a choice the system's languages are tried in order: "pt-BR" has no translation, so
// "fr_FR.UTF-8" wins over the later "de". System names may carry an underscore, an encoding or a
// script, which a stored choice may not all do: "en_US" is dropped there. A choice goes before the
// system's list, and English is used when nothing matches.
TEST(LocalizationTest, CurrentLanguageIsTheFirstPreferenceTheApplicationIsTranslatedInto)
{
    struct Case {
        Code chosen;
        QStringList system;
        std::string current;
    };
    const Case cases[] = {
        {std::nullopt, {"de-AT", "en-US"}, "de"},
        {std::nullopt, {"pt-BR", "fr_FR.UTF-8", "de"}, "fr"},
        {std::nullopt, {"pt-BR"}, "en"},
        {std::nullopt, {}, "en"},
        {std::nullopt, {"C"}, "en"},
        {std::nullopt, {"uz-Cyrl-UZ"}, "uz"},
        {"ar", {"de-DE"}, "ar"},
        {"en-GB", {"de-DE"}, "en"},
    };
    for (const auto& testCase : cases) {
        LocalizationScope scope(testCase.chosen ? std::optional(storedLanguage(*testCase.chosen)) : std::nullopt,
            testCase.system);
        Localization::install();
        EXPECT_EQ(Localization::currentLanguage(), testCase.current) << testCase.system.join(u',');
    }
}

// Two values are kept apart: chosenLanguage() follows the store at once, while
// chosenLanguageAtLaunch() and currentLanguage() stay at what install() found. After "fr" is
// chosen over "de", the interface is therefore still German.
TEST(LocalizationTest, ANewChoiceIsStoredAtOnceAndShowsAtTheNextLaunch)
{
    LocalizationScope scope(storedLanguage("de"));
    Localization::install();

    Localization::setChosenLanguage("fr");
    EXPECT_EQ(storedChoice(scope.defaults), storedLanguage("fr"));
    EXPECT_EQ(Localization::chosenLanguage(), Code("fr"));
    EXPECT_EQ(Localization::chosenLanguageAtLaunch(), Code("de"));
    EXPECT_EQ(Localization::currentLanguage(), "de");

    // No choice removes the key, so the system's languages apply at the next launch.
    Localization::setChosenLanguage(std::nullopt);
    EXPECT_EQ(storedChoice(scope.defaults), std::nullopt);
    EXPECT_EQ(Localization::chosenLanguage(), std::nullopt);
    EXPECT_EQ(Localization::chosenLanguageAtLaunch(), Code("de"));
}

// install() also sets the default QLocale, so dates and numbers follow the chosen language along
// with the layout.
TEST(LocalizationTest, RightToLeftLanguagesTurnTheLayoutAround)
{
    struct Case {
        std::string language;
        Qt::LayoutDirection direction;
        QLocale::Language locale;
    };
    const Case cases[] = {
        {"ar", Qt::RightToLeft, QLocale::Arabic},
        {"fa", Qt::RightToLeft, QLocale::Persian},
        {"ur", Qt::RightToLeft, QLocale::Urdu},
        {"de", Qt::LeftToRight, QLocale::German},
        {"en", Qt::LeftToRight, QLocale::English},
    };
    for (const auto& testCase : cases) {
        LocalizationScope scope(storedLanguage(testCase.language));
        // The direction is shared by the whole process. Starting each row from left to right means
        // that a right-to-left result can only come from install(), not from the row before.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        Localization::install();
        EXPECT_EQ(QGuiApplication::layoutDirection(), testCase.direction) << testCase.language;
        EXPECT_EQ(QLocale().language(), testCase.locale) << testCase.language;
    }
}

// Context, source text and comment must all match the catalogue entry, or the lookup falls through
// to the source text. The count picks the plural form and replaces "%n".
TEST(LocalizationTest, InstallsOurTranslationsWithEnglishPluralsBeneathAndQtsOwn)
{
    const auto hours = [](int count) {
        return QCoreApplication::translate("Countdown", "%n hours", "Countdown, spoken: number of hours", count);
    };
    {
        // The inner block ends this scope before the German one begins, so that the English setup
        // is gone by then.
        LocalizationScope scope(storedLanguage("en"));
        Localization::install();
        EXPECT_EQ(hours(1), "1 hour");
        EXPECT_EQ(hours(2), "2 hours");
    }
    {
        // German's own forms answer before the English ones, and Qt's own texts come in German too.
        LocalizationScope scope(storedLanguage("de"));
        Localization::install();
        EXPECT_EQ(hours(1), "1 Stunde");
        EXPECT_EQ(hours(2), "2 Stunden");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    }
    // Starting over removes the translators.
    EXPECT_EQ(hours(1), "1 hours");
    // With no translator left, Qt still fills in the count but returns the source text as it is,
    // hence "1 hours" above. This is why English needs a catalogue for its plurals too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// The path has spaces, both kinds of quotes and a semicolon, and must reach the starter unchanged
// as one program name. Splitting it or passing it through a shell would break it; the arguments
// travel in a list of their own.
TEST(LocalizationTest, RelaunchStartsTheProgramByItsPathWithItsArgumentsAndQuitsOnce)
{
    const QString path = QStringLiteral("/opt/Prayer Times/it's \"here\"/kestrivalon; rm -rf ~");
    LocalizationScope scope(std::nullopt, {}, path);
    // This replaces the environment set up by the scope in order to add an argument for the new
    // process. It points into the scope, which must therefore outlive every use of it.
    Localization::setEnvironment({
        .defaults = &scope.defaults,
        .processStarter = &scope.processStarter,
        .programPath = path,
        .relaunchArguments = {QStringLiteral("--after-pid=4242")},
        .systemLanguages = {},
        .quit = [&scope] { ++scope.quits; },
    });

    EXPECT_TRUE(Localization::relaunch());
    // A second press while the application is on its way out starts nothing more.
    EXPECT_TRUE(Localization::relaunch());

    // This has to be an ASSERT, because the next lines read the first element and would go out of
    // range on an empty list.
    ASSERT_EQ(scope.processStarter.starts.size(), 1U);
    EXPECT_EQ(scope.processStarter.starts[0].program, path);
    EXPECT_EQ(scope.processStarter.starts[0].arguments, QStringList{QStringLiteral("--after-pid=4242")});
    EXPECT_EQ(scope.quits, 1);
}

// A failed start returns false, does not quit and is not remembered as a relaunch under way, so
// the same call can succeed later.
TEST(LocalizationTest, ARelaunchThatCannotStartLeavesTheApplicationRunning)
{
    {
        LocalizationScope scope;
        scope.processStarter.startSucceeds = false;
        EXPECT_FALSE(Localization::relaunch());
        EXPECT_EQ(scope.processStarter.starts.size(), 1U);
        EXPECT_EQ(scope.quits, 0);
        // The next press tries again.
        scope.processStarter.startSucceeds = true;
        EXPECT_TRUE(Localization::relaunch());
        EXPECT_EQ(scope.quits, 1);
    }
    {
        // With a null program path there is nothing to start, so relaunch() fails before it asks
        // the starter at all.
        LocalizationScope scope(std::nullopt, {}, QString());
        EXPECT_FALSE(Localization::relaunch());
        EXPECT_TRUE(scope.processStarter.starts.empty());
        EXPECT_EQ(scope.quits, 0);
    }
}

// The order follows the names, not the codes: Kiswahili, "sw", stands before Nederlands, "nl".
// Names in Latin letters come first, then Cyrillic, Arabic and Bengali script.
TEST(LocalizationTest, LanguageOptionsNameEachLanguageInItselfInTheInterfaceLanguagesOrder)
{
    LocalizationScope scope(storedLanguage("en"));
    Localization::install();

    std::vector<std::pair<std::string, QString>> options;
    for (const auto& option : Localization::languageOptions()) {
        options.emplace_back(option.code, option.name);
    }
    // The vectors are compared whole, so a newly added language needs a row here, at its sorted
    // place.
    const std::vector<std::pair<std::string, QString>> expected{
        {"az", "Azərbaycan"},
        {"bs", "Bosanski"},
        {"de", "Deutsch"},
        {"en", "English"},
        {"es", "Español"},
        {"fr", "Français"},
        {"id", "Indonesia"},
        {"sw", "Kiswahili"},
        {"nl", "Nederlands"},
        {"uz", "O‘zbek"},
        {"sq", "Shqip"},
        {"tr", "Türkçe"},
        {"tg", "Тоҷикӣ"},
        {"ur", "اردو"},
        {"ar", "العربية"},
        {"fa", "فارسی"},
        {"bn", "বাংলা"},
    };
    EXPECT_EQ(options, expected);
}
