/*
 * Checks the texts that the settings panes derive from values: signed and worded amounts, version
 * strings, source credits, notes that follow stored settings, coordinates and manual places,
 * picker entries, and the header and footer of the reminder check. Nearly all cases call static
 * functions with literal input and compare the result with an exact sentence, so a change of
 * wording has to be made here as well. The last case alone builds a page, over a SettingsHarness
 * that counts writes. The application version and the default locale belong to the whole process,
 * so a case that sets one puts it back at its end.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include "App/BuildVersion.h"
#include "Content/ContentCredits.h"
#include "SettingsWindow/AboutSettingsPane.h"
#include "SettingsWindow/CalculationMethodPicker.h"
#include "SettingsWindow/CalculationSettingsPane.h"
#include "SettingsWindow/HijriSettingsPane.h"
#include "SettingsWindow/LocationInput.h"
#include "SettingsWindow/NotchSettingsPage.h"
#include "SettingsWindow/PrivacySettingsPane.h"
#include "SettingsWindow/ReminderCheckTexts.h"
#include "SettingsWindow/RemindersSettingsPane.h"
#include "SettingsWindow/SwitchControl.h"
#include "SettingsWindow/ToneLabel.h"
#include "TestSupport/DevotionalFixtures.h"
#include "TestSupport/SettingsHarness.h"

using namespace kestrivalon;

TEST(PaneTextsTest, SignedAndWordedValues)
{
    // The expected strings fix the sign rule: a positive value gets a plus, zero gets no sign, and
    // a negative value gets U+2212 rather than the ASCII hyphen. Zero can also turn into words, as
    // with "At Fajr" and "Off"; minutesText does so when it is given the word as its second
    // argument.
    const std::pair<QString, QString> cases[] = {
        {HijriSettingsPane::offsetLabel(0), QStringLiteral("0 days")},
        {HijriSettingsPane::offsetLabel(2), QStringLiteral("+2 days")},
        {HijriSettingsPane::offsetLabel(-2), QStringLiteral("\u22122 days")},
        {HijriSettingsPane::imsakLabel(0), QStringLiteral("At Fajr")},
        {HijriSettingsPane::imsakLabel(10), QStringLiteral("10 min before Fajr")},
        {HijriSettingsPane::suhoorReminderLabel(0), QStringLiteral("Off")},
        {CalculationSettingsPane::adjustmentLabel(0), QStringLiteral("0 min")},
        {CalculationSettingsPane::adjustmentLabel(7), QStringLiteral("+7 min")},
        {CalculationSettingsPane::adjustmentLabel(-7), QStringLiteral("\u22127 min")},
        {RemindersSettingsPane::minutesText(45), QStringLiteral("45 min")},
        {RemindersSettingsPane::minutesText(0, QStringLiteral("Off")), QStringLiteral("Off")},
        {AboutSettingsPane::version(QStringLiteral("1.4"), QStringLiteral("27")), QStringLiteral("1.4 (27)")},
        {AboutSettingsPane::version(QStringLiteral("1.4"), {}), QStringLiteral("1.4")},
        {AboutSettingsPane::version({}, QStringLiteral("27")), QStringLiteral("Development build")},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every pair that differs.
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(PaneTextsTest, TheAboutPaneShowsTheBuildsVersionOnceTheProgramHasOne)
{
    // The tests' application has no version, as a program nobody gave one.
    ASSERT_TRUE(QCoreApplication::applicationVersion().isEmpty());
    // This has to come before the version is set further down, since currentVersion is expected to
    // follow the application's version at the time of the call.
    EXPECT_EQ(AboutSettingsPane::currentVersion(), QStringLiteral("Development build"));

    const QString build = BuildVersion::buildNumber();
    // The star lets an empty build number pass, a state the expected text below allows for. The
    // short version has no such freedom: it needs three numeric parts, such as 1.4.0.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]*$")).match(build).hasMatch()) << build.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+$")).match(BuildVersion::shortVersion()).hasMatch());
    QCoreApplication::setApplicationVersion(BuildVersion::shortVersion());
    // With short version 1.4.0 and build 27 the expected text is "1.4.0 (27)"; with an empty build
    // number the space and the parentheses go as well.
    EXPECT_EQ(AboutSettingsPane::currentVersion(),
        build.isEmpty() ? BuildVersion::shortVersion() : BuildVersion::shortVersion() + QStringLiteral(" (") + build + ')');
    // Without this, a second run of this case in the same process would fail at its first
    // assertion, and other cases would see a version.
    QCoreApplication::setApplicationVersion(QString());
}

TEST(PaneTextsTest, TheAboutPaneListsOnlyTheTranslationInUseAndLabelsASourceByItsHost)
{
    // The shipped content carries several translations and a transliteration; the pane credits
    // the one translation the language reads, none for Arabic, and never the transliteration.
    for (const std::string_view language : {"en", "ar"}) {
        SCOPED_TRACE(std::string(language));
        const auto library = devotionalFixtures::shippedLibrary(language);
        const auto kinds = [](const auto& sources, std::string_view kind) {
            return std::ranges::count_if(sources, [&](const ContentSourceFile& source) { return source.kind == kind; });
        };
        // These two counts give the later ones their meaning. With a single translation, or no
        // transliteration, the filtered list would match the expected counts even if nothing were
        // filtered out.
        ASSERT_GT(kinds(library->sources(), "translation"), 1);
        ASSERT_GT(kinds(library->sources(), "transliteration"), 0);
        const std::vector<ContentSourceFile> listed = AboutSettingsPane::listedSources(*library);
        EXPECT_EQ(kinds(listed, "transliteration"), 0);
        // The library itself decides which branch applies. The else branch then insists that the
        // language is Arabic, so an English library that lost its translation fails instead of
        // passing with no credit listed.
        if (library->translation()) {
            ASSERT_EQ(kinds(listed, "translation"), 1);
            // The result of find is dereferenced at once. That relies on the ASSERT_EQ above,
            // which ends the test unless exactly one translation is in the list.
            EXPECT_EQ(std::ranges::find(listed, std::string("translation"), &ContentSourceFile::kind)->id,
                library->translation()->id);
        } else {
            EXPECT_EQ(language, "ar");
            EXPECT_EQ(kinds(listed, "translation"), 0);
        }
    }

    const auto labelOf = [](std::string_view address) {
        // A real source serves as the template, and the variable is a separate object, so
        // replacing its url leaves the library's own entry as it was.
        ContentSourceFile source = devotionalFixtures::shippedLibrary()->sources().front();
        // The parse result is dereferenced directly, so an address added to this test has to be
        // one that Url::parse accepts.
        source.url = *Url::parse(address);
        return ContentCredits::siteLabel(source);
    };
    // User, port, path and query all fall away and the bare host is left. The URN in the next
    // check has no host, so its label is the whole address.
    EXPECT_EQ(labelOf("https://user@texts.example.org:8443/a/b?c"), QStringLiteral("texts.example.org"));
    EXPECT_EQ(labelOf("urn:isbn:0000000000"), QStringLiteral("urn:isbn:0000000000"));
}

// A source of the translation site is titled with its name, " · v" and its version, with nothing
// after the "v" when it has none; a source from anywhere else by its name alone.
TEST(PaneTextsTest, ASourceOfTheTranslationSiteIsTitledWithItsVersionMark)
{
    // A missing version and an empty one are different values of the optional, yet both must give
    // the title that ends in a bare "v".
    const struct {
        const char* address;
        std::optional<std::string> version;
        const char* title;
    } cases[] = {
        {"https://quranenc.com/en/browse/english_rwwad", "1.0.3", "Saheeh International \u00B7 v1.0.3"},
        {"https://quranenc.com/en/home", std::nullopt, "Saheeh International \u00B7 v"},
        {"https://quranenc.com/en/home", "", "Saheeh International \u00B7 v"},
        // Another host, a subdomain included, and a host of another case are not the site.
        {"https://tanzil.net/trans/en.sahih", "2.0.0", "Saheeh International"},
        {"https://www.quranenc.com/en/home", "1.0.3", "Saheeh International"},
        {"https://QuranEnc.com/en/home", "1.0.3", "Saheeh International"},
    };
    for (const auto& [address, version, title] : cases) {
        // Name, url and version are overwritten for each row; the other fields come from the first
        // shipped source and are the same in all rows.
        ContentSourceFile source = devotionalFixtures::shippedLibrary()->sources().front();
        source.name = "Saheeh International";
        source.url = *Url::parse(address);
        source.version = version;
        // The middle dot takes two bytes in UTF-8, so the narrow literal is decoded as UTF-8
        // before it is compared with the QString.
        EXPECT_EQ(ContentCredits::title(source), QString::fromUtf8(title)) << address;
    }
}

TEST(PaneTextsTest, NotchNotesFollowTheStoredValues)
{
    // Default settings must give the hover note, and setting openOnHover to false below turns it
    // into the click note. A changed default would therefore show up in the first expectation.
    AppSettings settings;
    EXPECT_EQ(NotchSettingsPage::openNote(settings),
        QStringLiteral("Rest the pointer on the notch for a moment. Not while dragging."));
    settings.openOnHover = false;
    settings.notchAnimation = NotchAnimation::none;
    settings.hideInFullScreen = false;
    settings.earStyle = EarStyle::compact;
    EXPECT_EQ(NotchSettingsPage::openNote(settings), QStringLiteral("Opens when you click the notch."));
    EXPECT_EQ(NotchSettingsPage::animationNote(settings), QStringLiteral("The notch opens and closes at once."));
    EXPECT_EQ(NotchSettingsPage::fullScreenNote(settings),
        QStringLiteral("Stays in sight over videos and full-screen apps."));
    // Only the opening words are compared, so the rest of this note can be reworded without
    // touching the test.
    EXPECT_TRUE(NotchSettingsPage::earsNote(settings).startsWith(QStringLiteral("Just a dot")));
}

TEST(PaneTextsTest, CoordinatesAreReadAndWrittenWithoutTheCLocale)
{
    // A lone comma counts as the decimal sign, U+2212 as a minus, and outer white space is
    // ignored. Exponents and hexadecimal are read too, so "0x10" gives 16. A comma together with a
    // point, trailing letters, a doubled sign, empty text, "inf" and "nan" give nullopt, which
    // keeps a failed read apart from a valid 0.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"51,5074", 51.5074},
        {"\u221233.8688", -33.8688},
        {"  51.5 \n", 51.5},
        {"+90", 90.0},
        {"1e1", 10.0},
        {"0x10", 16.0},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1,234.5", std::nullopt},
        {"51.5 N", std::nullopt},
        {"", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // EXPECT_EQ compares the doubles exactly, so the parser has to arrive at the same value as
        // the literal in the table, not just one close to it.
        EXPECT_EQ(LocationInput::parseCoordinate(QString::fromUtf8(text)), expected) << text;
    }
    // Written coordinates have four decimals, padded with zeros. Unlike the signed labels they use
    // the ASCII hyphen, as in "-0.1200".
    EXPECT_EQ(LocationInput::coordinateText(51.5), QStringLiteral("51.5000"));
    EXPECT_EQ(LocationInput::coordinateText(-0.12), QStringLiteral("-0.1200"));
}

TEST(PaneTextsTest, ManualPlaceChecksComeInOrder)
{
    const auto check = [](ManualLocationFields fields) { return LocationInput::validate(fields); };
    // This valid set is the base of all later cases. Its name and country code carry outer spaces
    // and the code is in lower case, so the result shows both the trimming and the change from "
    // gb " to "GB".
    const ManualLocationFields good{QStringLiteral(" London "), QStringLiteral("51.5"), QStringLiteral("-0.12"),
        QStringLiteral("Europe/London"), QStringLiteral(" gb ")};
    const auto place = check(good);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->name, "London");
    EXPECT_EQ(place->countryCode, std::optional<std::string>("GB"));

    ManualLocationFields unnamed = good;
    unnamed.name = QStringLiteral("  ");
    unnamed.countryCode = QStringLiteral("   ");
    // A blank name is no error: the place is then named by its coordinates, in the same
    // four-decimal form that coordinateText gives. A blank country code is accepted as well and
    // becomes nullopt.
    EXPECT_EQ(check(unnamed)->name, "51.5000, -0.1200");
    EXPECT_EQ(check(unnamed)->countryCode, std::nullopt);

    const QString latitude = QStringLiteral("Latitude must be a number from \u221290 to 90.");
    const QString longitude = QStringLiteral("Longitude must be a number from \u2212180 to 180.");
    const QString code = QStringLiteral("The country code has two letters, e.g. GB, US or UZ.");
    struct Case {
        ManualLocationFields fields;
        QString error;
    };
    // Copies the valid fields and applies one change to the copy, so a case differs from a passing
    // input only in what its lambda sets.
    auto with = [&](auto change) {
        ManualLocationFields fields = good;
        change(fields);
        return fields;
    };
    // The first case breaks latitude and longitude together and expects the latitude message,
    // which shows that the checks stop at the first field that fails. Its 90.0001 lies just beyond
    // the limit of 90.
    const Case cases[] = {
        {with([](auto& f) { f.latitude = QStringLiteral("90.0001"); f.longitude = QStringLiteral("x"); }), latitude},
        {with([](auto& f) { f.longitude = QStringLiteral("180.5"); }), longitude},
        {with([](auto& f) { f.timeZoneIdentifier = QString(); }), QStringLiteral("Choose a time zone.")},
        {with([](auto& f) { f.timeZoneIdentifier = QStringLiteral("Mars/Olympus"); }),
            QStringLiteral("Choose a time zone.")},
        {with([](auto& f) { f.countryCode = QStringLiteral("G"); }), code},
        {with([](auto& f) { f.countryCode = QStringLiteral("GBR"); }), code},
        {with([](auto& f) { f.countryCode = QStringLiteral("G1"); }), code},
    };
    for (const Case& testCase : cases) {
        const auto result = check(testCase.fields);
        // An accepted input is turned into an empty string. No expected message is empty, so a
        // case that passes validation by mistake fails here, and error() is read only when there
        // is an error.
        EXPECT_EQ(result ? QString() : result.error(), testCase.error);
    }
    ManualLocationFields edges = good;
    // The limits themselves are valid: -90 and 180 pass, while 90.0001 and 180.5 were refused
    // above.
    edges.latitude = QStringLiteral("-90");
    edges.longitude = QStringLiteral("180");
    EXPECT_TRUE(check(edges));
}

TEST(PaneTextsTest, TimeZonePickerOffersAnUnknownStoredZoneFirst)
{
    const QStringList& known = LocationInput::knownTimeZones();
    ASSERT_GT(known.size(), 300);
    // Both names share "America/Ar" and part at "g" and "u". The pair below parts at the hyphen
    // (0x2D) and the underscore (0x5F), so it also fixes how punctuation is ordered.
    EXPECT_LT(known.indexOf(QStringLiteral("America/Argentina/Buenos_Aires")),
        known.indexOf(QStringLiteral("America/Aruba")));
    EXPECT_LT(known.indexOf(QStringLiteral("America/Port-au-Prince")),
        known.indexOf(QStringLiteral("America/Port_of_Spain")));
    // A zone that is already in the list leaves the options unchanged. An unknown one is put in
    // front, which makes the list one longer and keeps the stored choice selectable.
    EXPECT_EQ(LocationInput::timeZoneOptions(QStringLiteral("Europe/London")), known);
    const QStringList options = LocationInput::timeZoneOptions(QStringLiteral("Mars/Olympus"));
    EXPECT_EQ(options.first(), QStringLiteral("Mars/Olympus"));
    EXPECT_EQ(options.size(), known.size() + 1);
}

TEST(PaneTextsTest, MethodPickerListsEachMethodOnceWorldwideFirst)
{
    // The comparison of the two vectors covers order as well as content, so a new method has to be
    // added at its right place here.
    const std::vector<CalculationMethodOption> expected { CalculationMethodOption::algeria,
        CalculationMethodOption::dubai, CalculationMethodOption::egyptian, CalculationMethodOption::jordan,
        CalculationMethodOption::karachi, CalculationMethodOption::kazakhstan, CalculationMethodOption::kuwait,
        CalculationMethodOption::kyrgyzstan, CalculationMethodOption::malaysia, CalculationMethodOption::morocco,
        CalculationMethodOption::qatar, CalculationMethodOption::singapore, CalculationMethodOption::tehran,
        CalculationMethodOption::tunisia, CalculationMethodOption::turkey, CalculationMethodOption::ummAlQura,
        CalculationMethodOption::uzbekistan };
    EXPECT_EQ(CalculationMethodPicker::byCountry(), expected);
    const auto entries = CalculationMethodPicker::entries();
    // The 22 entries are a group row at 0, three entries at 1 to 3, a second group row at 4, and
    // the 17 methods of the list above at 5 to 21. A method added to the country list raises this
    // number by one.
    ASSERT_EQ(entries.size(), 22u);
    EXPECT_EQ(entries[0].kind, PickerEntry<CalculationMethodOption>::Kind::group);
    EXPECT_EQ(entries[1].value, CalculationMethodOption::muslimWorldLeague);
    EXPECT_EQ(entries[4].kind, PickerEntry<CalculationMethodOption>::Kind::group);
}

TEST(PaneTextsTest, HighLatitudeNoteFromFortyFiveDegrees)
{
    // The prayers are listed the way the language joins them.
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    AppSettings settings;
    const Date midsummer = TimeZone::utc().instantOf(2026, 6, 21, 12);
    EXPECT_EQ(CalculationSettingsPane::highLatitudeNote(settings, midsummer), std::nullopt);
    // A latitude of 44.99 is just below the limit and gives no note, even at midsummer.
    settings.location = Location("South", 44.99, 0, "UTC", std::nullopt);
    EXPECT_EQ(CalculationSettingsPane::highLatitudeNote(settings, midsummer), std::nullopt);
    settings.location = Location("Edinburgh", 55.95, -3.19, "Europe/London", "GB");
    EXPECT_EQ(CalculationSettingsPane::highLatitudeNote(settings, midsummer),
        QStringLiteral("Today this rule sets Fajr and Isha here."));
    const Date midwinter = TimeZone::utc().instantOf(2026, 12, 21, 12);
    // Minus 45 lies exactly on the limit and south of the equator, so the limit includes 45 and
    // counts the distance from the equator on both sides. The December date gives the south its
    // longest day, as the June date does for Edinburgh.
    settings.location = Location("Bordeaux", -45, 0, "UTC", std::nullopt);
    EXPECT_TRUE(CalculationSettingsPane::highLatitudeNote(settings, midwinter).has_value());
    QLocale::setDefault(previous);
}

TEST(PaneTextsTest, PrivacyListsTheUpdateCheckOnlyWithAFeed)
{
    // A host alone is not enough, and neither is the flag alone: both calls give the location
    // entry only. The second entry needs the flag and a host together.
    const auto without = PrivacySettingsPane::connections(false, QStringLiteral("updates.example.org"));
    ASSERT_EQ(without.size(), 1u);
    EXPECT_EQ(without[0].id, QStringLiteral("location"));
    EXPECT_EQ(PrivacySettingsPane::connections(true, std::nullopt).size(), 1u);
    const auto with = PrivacySettingsPane::connections(true, QStringLiteral("updates.example.org"));
    // ASSERT ends the test on a wrong size, so with[1] below is not read from a list that is too
    // short.
    ASSERT_EQ(with.size(), 2u);
    EXPECT_EQ(with[1].who, QStringLiteral("Kestrivalon \u2014 update check (updates.example.org)"));
}

TEST(PaneTextsTest, HealthCheckHeaderAndTheLineOfItsLastRun)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(ReminderCheckTexts::title(0), QStringLiteral("Reminders: all set"));
    EXPECT_EQ(ReminderCheckTexts::title(2), QStringLiteral("Reminders: 2 things to check"));
    const Date run = Date::fromUnixSeconds(1'800'000'000);
    const QString again = QStringLiteral(" We check again after every wake.");
    // The second argument stands for the present moment. Ages are cut down to whole units: 59
    // seconds is still "just now", 60 is one minute, and 3 * 3600 + 5 = 10805 seconds is three
    // hours.
    EXPECT_EQ(ReminderCheckTexts::checkedLine(run, run + 59), QStringLiteral("Checked just now.") + again);
    EXPECT_EQ(ReminderCheckTexts::checkedLine(run, run + 60), QStringLiteral("Checked 1 minute ago.") + again);
    EXPECT_EQ(ReminderCheckTexts::checkedLine(run, run + 3 * 3600 + 5), QStringLiteral("Checked 3 hours ago.") + again);
    QLocale::setDefault(previous);
}

TEST(PaneTextsTest, HidingFromScreenSharingIsShownUnavailableAndTheStoredChoiceIsKept)
{
    SettingsHarness harness;
    AppSettings stored;
    stored.hideFromScreenCapture = true;
    harness.make(stored);
    // Declared before the page, so it is destroyed after the page that was built from it.
    auto context = harness.context();
    NotchSettingsPage pane(context);
    SwitchControl& toggle = pane.screenSharingSwitch();
    EXPECT_FALSE(toggle.isEnabled());
    EXPECT_FALSE(toggle.isChecked()) << "never shown as hiding the notch";
    // The switch is expected to sit directly in its FormRow. If another widget came between them,
    // qobject_cast would give null and the assertion below would stop the test before row is used.
    auto* row = qobject_cast<FormRow*>(toggle.parentWidget());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->noteLabel()->text(), QStringLiteral("Screen sharing on this desktop always includes the notch."));

    // Clicking the disabled switch must change neither what is shown nor what is stored: the
    // harness counts no write and the stored value is still true.
    toggle.click();
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_EQ(harness.writes, 0);
    EXPECT_TRUE(harness.settings().hideFromScreenCapture);
}
