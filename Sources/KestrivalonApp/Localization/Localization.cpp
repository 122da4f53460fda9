#include "Localization/Localization.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <utility>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "Localization/ProcessStarter.h"
#include "Settings/UserDefaults.h"

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(localizationLog, "kestrivalon.localization")

struct State {
    LocalizationEnvironment environment;
    bool installed = false;
    std::optional<std::string> chosenAtLaunch;
    std::string current = "en";
    std::vector<std::unique_ptr<QTranslator>> translators;
    bool relaunchStarted = false;
};

State& state()
{
    static State instance;
    return instance;
}

bool isTranslated(std::string_view code)
{
    return std::ranges::find(Localization::languages, code) != Localization::languages.end();
}

// The text before the first "-", empty pieces skipped ("-de" gives "de"); the whole choice when
// it is nothing but hyphens.
std::string_view choiceBase(std::string_view choice)
{
    for (const auto piece : std::views::split(choice, '-')) {
        if (!piece.empty()) {
            return std::string_view(piece.begin(), piece.end());
        }
    }
    return choice;
}

// The translated language a preference asks for, if any: "de-AT", "de_AT.UTF-8" and "DE" all
// ask for "de".
std::optional<std::string> translatedLanguage(const QString& preference)
{
    QString tag = preference.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    const std::string lowered = tag.toLower().toStdString();
    const std::string code(choiceBase(lowered));
    if (isTranslated(code)) {
        return code;
    }
    return std::nullopt;
}

std::string resolveCurrentLanguage(const LocalizationEnvironment& environment)
{
    QStringList preferences = environment.systemLanguages;
    if (const auto choice = Localization::chosenLanguage()) {
        preferences.prepend(QString::fromStdString(*choice));
    }
    for (const QString& preference : preferences) {
        if (auto language = translatedLanguage(preference)) {
            return *language;
        }
    }
    return "en";
}

void removeTranslators(State& current)
{
    for (const auto& translator : current.translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
    current.translators.clear();
}

void installTranslator(State& current, const QString& fileName, const QString& directory)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, directory)) {
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    current.translators.push_back(std::move(translator));
}

// The language with the user's own region where the system's locale has one, so that an English
// interface in Germany still writes dates and numbers the way the system does.
QLocale defaultLocale(const std::string& language)
{
    const QLocale system = QLocale::system();
    const QLocale chosen(QString::fromStdString(language));
    if (system.language() == chosen.language()) {
        return system;
    }
    return QLocale(chosen.language(), system.territory());
}

// The first character upper-cased without regard to a locale (it may become several), the rest
// unchanged.
icu::UnicodeString capitalised(const icu::UnicodeString& name)
{
    if (name.isEmpty()) {
        return name;
    }
    const int32_t firstLength = U16_LENGTH(name.char32At(0));
    icu::UnicodeString first(name, 0, firstLength);
    first.toUpper(icu::Locale::getRoot());
    return first + icu::UnicodeString(name, firstLength);
}

std::vector<LanguageOption> makeLanguageOptions()
{
    struct Named {
        std::string_view code;
        icu::UnicodeString name;
    };
    std::vector<Named> named;
    for (const auto code : Localization::languages) {
        const icu::Locale locale(std::string(code).c_str());
        icu::UnicodeString name;
        locale.getDisplayName(locale, name);
        named.push_back({code, capitalised(name.isEmpty() ? icu::UnicodeString::fromUTF8(code) : name)});
    }

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale(Localization::currentLanguage().c_str()), status));
    if (collator && U_SUCCESS(status)) {
        // Runs of digits compare by value, as people sort names.
        collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        std::ranges::stable_sort(named, [&collator](const Named& left, const Named& right) {
            UErrorCode compareStatus = U_ZERO_ERROR;
            return collator->compare(left.name, right.name, compareStatus) == UCOL_LESS;
        });
    }

    std::vector<LanguageOption> options;
    options.reserve(named.size());
    for (const auto& [code, name] : named) {
        options.push_back({std::string(code), toQString(name)});
    }
    return options;
}

} // namespace

LocalizationEnvironment LocalizationEnvironment::forApplication(UserDefaults& defaults,
    ProcessStarter& processStarter)
{
    return {
        .defaults = &defaults,
        .processStarter = &processStarter,
        .programPath = QCoreApplication::applicationFilePath(),
        .systemLanguages = QLocale::system().uiLanguages(),
        .quit = [] { QCoreApplication::quit(); },
    };
}

void Localization::setEnvironment(LocalizationEnvironment environment)
{
    State& current = state();
    removeTranslators(current);
    current = State{};
    current.environment = std::move(environment);
}

std::optional<std::string> Localization::chosenLanguage()
{
    const UserDefaults* defaults = state().environment.defaults;
    if (!defaults) {
        return std::nullopt;
    }
    auto codes = defaults->stringArray(choiceKey);
    if (!codes || codes->empty()) {
        return std::nullopt;
    }
    return std::move(codes->front());
}

void Localization::setChosenLanguage(const std::optional<std::string>& code)
{
    UserDefaults* defaults = state().environment.defaults;
    if (!defaults) {
        return;
    }
    if (code) {
        defaults->set(Json::array({*code}), choiceKey);
    } else {
        defaults->removeObject(choiceKey);
    }
}

std::optional<std::string> Localization::chosenLanguageAtLaunch()
{
    return state().chosenAtLaunch;
}

std::string Localization::currentLanguage()
{
    const State& current = state();
    return current.installed ? current.current : resolveCurrentLanguage(current.environment);
}

bool Localization::isEnglish()
{
    return currentLanguage().starts_with("en");
}

void Localization::install()
{
    State& current = state();
    if (const auto choice = chosenLanguage(); choice && !isTranslated(choiceBase(*choice))) {
        current.environment.defaults->removeObject(choiceKey);
    }
    current.chosenAtLaunch = chosenLanguage();
    current.current = resolveCurrentLanguage(current.environment);
    current.installed = true;

    // The translator installed last is asked first: the language's own, then English (whose
    // only translations are the plural forms of counted texts), then Qt's.
    removeTranslators(current);
    const QString language = QString::fromStdString(current.current);
    installTranslator(current, QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installTranslator(current, QStringLiteral("kestrivalon_en"), QStringLiteral(":/i18n"));
    if (language != QLatin1String("en")) {
        installTranslator(current, QStringLiteral("kestrivalon_") + language, QStringLiteral(":/i18n"));
    }

    QLocale::setDefault(defaultLocale(current.current));
    if (icu::Locale(current.current.c_str()).isRightToLeft()) {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
}

bool Localization::relaunch()
{
    State& current = state();
    if (current.relaunchStarted) {
        return true;
    }
    const LocalizationEnvironment& environment = current.environment;
    if (!environment.processStarter || environment.programPath.isEmpty()) {
        qCWarning(localizationLog) << "Cannot restart: the program's path is not known.";
        return false;
    }
    if (!environment.processStarter->startDetached(environment.programPath, environment.relaunchArguments)) {
        qCWarning(localizationLog) << "Cannot restart: could not start" << environment.programPath;
        return false;
    }
    current.relaunchStarted = true;
    if (environment.quit) {
        environment.quit();
    }
    return true;
}

const std::vector<LanguageOption>& Localization::languageOptions()
{
    static const std::vector<LanguageOption> options = makeLanguageOptions();
    return options;
}

QString toQString(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace kestrivalon
