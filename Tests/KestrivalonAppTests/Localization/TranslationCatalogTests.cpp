#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/TranslationCatalog.h"

using namespace kestrivalon;

namespace {

QString catalogPath(std::string_view language)
{
    return QStringLiteral(KESTRIVALON_TRANSLATIONS_DIR "/kestrivalon_") + QString::fromUtf8(language)
        + QStringLiteral(".ts");
}

TranslationCatalog englishCatalog()
{
    return TranslationCatalog::read(catalogPath("en"));
}

std::string describe(const std::tuple<QString, QString, QString>& key)
{
    const auto& [context, source, comment] = key;
    return (context + QStringLiteral(": \"") + source + QStringLiteral("\" (") + comment + QStringLiteral(")"))
        .toStdString();
}

} // namespace

// lupdate reads the code the way `make translations` does; whatever it finds must already be in
// the English catalogue, or the texts were changed without updating the translations.
TEST(TranslationCatalogTest, EnglishCatalogueHoldsEveryTextOfTheCode)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString scanned = folder.filePath(QStringLiteral("kestrivalon_en.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(KESTRIVALON_LUPDATE),
        {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
            QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral(KESTRIVALON_APP_SOURCE_DIR),
            QStringLiteral("-ts"), scanned});
    ASSERT_TRUE(lupdate.waitForFinished(120'000)) << lupdate.errorString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const auto found = TranslationCatalog::read(scanned);
    const auto english = englishCatalog();
    ASSERT_TRUE(found.error.isEmpty()) << found.error;
    ASSERT_TRUE(english.error.isEmpty()) << english.error;
    EXPECT_FALSE(found.messages.empty());
    const auto known = english.keys();
    for (const auto& key : found.keys()) {
        EXPECT_TRUE(known.contains(key)) << "not in the English catalogue (run `make translations`): "
                                         << describe(key);
    }
}

TEST(TranslationCatalogTest, EnglishCountedTextsHaveTheirSingularAndPluralForms)
{
    const auto english = englishCatalog();
    ASSERT_TRUE(english.error.isEmpty()) << english.error;
    int counted = 0;
    for (const auto& message : english.messages) {
        if (!message.numerus) {
            continue;
        }
        ++counted;
        EXPECT_TRUE(message.finished) << describe(message.key());
        ASSERT_EQ(message.numerusForms.size(), 2) << describe(message.key());
        for (const auto& form : message.numerusForms) {
            EXPECT_TRUE(form.contains(QStringLiteral("%n"))) << describe(message.key());
        }
        // "dhikr" is said the same for one and for many in the app's English; every other counted text changes.
        if (std::get<1>(message.key()) != QStringLiteral("%n dhikr")) {
            EXPECT_NE(message.numerusForms[0], message.numerusForms[1]) << describe(message.key());
        }
    }
    EXPECT_GE(counted, 2);
}

TEST(TranslationCatalogTest, EveryLanguageHasItsCatalogueAndItsCompiledTranslations)
{
    for (const auto language : Localization::languages) {
        const auto catalog = TranslationCatalog::read(catalogPath(language));
        EXPECT_TRUE(catalog.error.isEmpty()) << catalog.error;
        EXPECT_EQ(catalog.language.toStdString(), language);
        QTranslator translator;
        EXPECT_TRUE(translator.load(QStringLiteral(":/i18n/kestrivalon_") + QString::fromUtf8(language)))
            << language;
    }
}

// Every lookup the display texts make names an entry of the catalogue: same context, same text,
// same note, and a counted entry exactly where a count is passed.
TEST(TranslationCatalogTest, EveryDisplayTextLookupHasItsCatalogueEntry)
{
    LocalizationScope scope(storedLanguage("de"));
    Localization::install();
    FakeTranslator translator;
    translator.install();

    for (const auto prayer : allCases<PrayerName>()) {
        localizedName(prayer);
        discreetName(prayer);
    }
    localizedDescription(HijriDate(1448, 5, 2));
    for (const auto kind : allCases<IslamicDay::Kind>()) {
        localizedTitle(IslamicDay{kind, LocalDay(2026, 2, 18), HijriDate(1447, 9, 1)});
    }
    for (const auto method : allCases<CalculationMethodOption>()) {
        localizedName(method);
        localizedDescription(method);
    }
    for (const auto method : allCases<AsrMethod>()) {
        localizedName(method);
    }
    for (const auto option : allCases<HighLatitudeOption>()) {
        localizedName(option);
    }
    for (const auto mode : allCases<RamadanSettings::Mode>()) {
        localizedName(mode);
    }
    for (const auto preference : allCases<DisplayPreference>()) {
        localizedName(preference);
    }
    for (const auto* phrase :
        {&Dhikr::subhanAllah(), &Dhikr::alhamdulillah(), &Dhikr::allahuAkbar(), &Dhikr::astaghfirullah()}) {
        localizedMeaning(*phrase);
    }
    for (const double seconds : {0.0, 30.0, 2700.0, 3600.0, 3660.0, 7500.0}) {
        Countdown::string(seconds, CountdownStyle::compact);
        Countdown::string(seconds, CountdownStyle::spoken);
        Countdown::spelledOut(seconds);
    }

    const auto english = englishCatalog();
    ASSERT_TRUE(english.error.isEmpty()) << english.error;
    std::map<std::tuple<QString, QString, QString>, bool> numerusByKey;
    for (const auto& message : english.messages) {
        numerusByKey[message.key()] = message.numerus;
    }
    EXPECT_GE(translator.lookups.size(), 90U);
    for (const auto& lookup : translator.lookups) {
        const std::tuple key{QString::fromStdString(lookup.context), QString::fromStdString(lookup.source),
            QString::fromStdString(lookup.comment)};
        const auto found = numerusByKey.find(key);
        ASSERT_NE(found, numerusByKey.end()) << "no catalogue entry for " << describe(key);
        EXPECT_EQ(found->second, lookup.count >= 0) << describe(key);
    }
}

// lupdate finds a text only where its context is written in the call: a context held in a variable
// leaves the text out of every catalogue, so it shows in English in every language. Two files do so
// on purpose: the display texts, whose context comes with each text (checked entry by entry above),
// and the reading text's menu, which borrows Qt's own translated commands.
TEST(TranslationCatalogTest, EveryTranslationCallWritesItsContext)
{
    const QRegularExpression call(QStringLiteral(R"(QCoreApplication::translate\(\s*([^"\s]))"));
    QStringList unreadable;
    QDirIterator files(QStringLiteral(KESTRIVALON_APP_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
        QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith(QStringLiteral("Localization/DisplayTexts.cpp"))
            || path.endsWith(QStringLiteral("ContentViews/RichLabel.cpp"))) {
            continue;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString code = QString::fromUtf8(file.readAll());
        for (auto match = call.globalMatch(code); match.hasNext();) {
            const auto found = match.next();
            unreadable << QStringLiteral("%1:%2").arg(path).arg(code.left(found.capturedStart()).count(u'\n') + 1);
        }
    }
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
}
