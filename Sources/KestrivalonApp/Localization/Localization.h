#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class UnicodeString;
U_NAMESPACE_END

namespace kestrivalon {

class ProcessStarter;
class UserDefaults;

// What the language choice reads, writes and starts. The entry point builds it from the running
// application; tests fill it with fakes.
struct LocalizationEnvironment {
    // Where the choice is kept. Without it there is never a choice.
    UserDefaults* defaults = nullptr;
    // Starts the program again for a relaunch. Without it nothing is relaunched.
    ProcessStarter* processStarter = nullptr;
    // The running program's file; empty when it is not known (then nothing is relaunched).
    QString programPath;
    // What the relaunched program is started with (the entry point names itself as the process
    // to wait for).
    QStringList relaunchArguments{};
    // The user's languages for the interface, most preferred first, as BCP 47 tags ("de-AT").
    QStringList systemLanguages;
    // Ends the application (the ordinary quit of its event loop).
    std::function<void()> quit;

    // The running application's: the program file as the kernel knows it, the system's
    // interface languages and QCoreApplication::quit. Taken once, at start-up, so that the path
    // still names the program after a package upgrade has replaced the file.
    static LocalizationEnvironment forApplication(UserDefaults& defaults, ProcessStarter& processStarter);
};

// One row of the language picker: a language code and the language's name in itself.
struct LanguageOption {
    std::string code;
    QString name;

    friend bool operator==(const LanguageOption&, const LanguageOption&) = default;
};

// The application's language: the user's choice among the languages it is translated into,
// installed once at start-up. A new choice takes effect at the next launch, which `relaunch()`
// brings about. Main thread only.
class Localization {
public:
    Localization() = delete;

    // The key of the user defaults that holds the choice: an array of language codes of which
    // only the first counts.
    static constexpr std::string_view choiceKey = "AppleLanguages";

    // English first, the rest in the alphabetical order of their codes.
    static constexpr std::array<std::string_view, 17> languages{
        "en", "ar", "az", "bn", "bs", "de", "es", "fa", "fr", "id", "nl", "sq", "sw", "tg", "tr", "ur", "uz"};

    // Set by the entry point before `install()`. Setting it again starts over: the translators
    // of an earlier `install()` are removed and what it recorded is forgotten (for tests).
    static void setEnvironment(LocalizationEnvironment environment);

    // The first code of the stored array; nothing when there is no value, the array is empty or
    // the value is not an array of texts (such a value is left as it is).
    static std::optional<std::string> chosenLanguage();
    // Stores the code as a one-element array; nothing removes the key, so the system's
    // languages apply again. The running application keeps its language.
    static void setChosenLanguage(const std::optional<std::string>& code);
    // The choice as it stood when `install()` finished; nothing before it ran.
    static std::optional<std::string> chosenLanguageAtLaunch();

    // The language the application runs in, one of `languages`: the first of the user's
    // languages (the choice, then the system's) whose base language is translated, else "en".
    // Fixed by `install()`; until then it follows the environment.
    static std::string currentLanguage();
    // Whether `currentLanguage()` begins with "en": where the core has an English text, it is
    // shown as it is.
    static bool isEnglish();

    // At start-up, after the QApplication exists and before any window: drops a stored choice
    // whose base language is not one of `languages` (letter case counts: "EN" and "en_US" go),
    // records `chosenLanguageAtLaunch()`, fixes `currentLanguage()`, installs the translators
    // (Qt's own where Qt has one, English beneath the language's own so that a text without a
    // translation still gets English plural forms), makes the language's locale the default
    // and lays the application out right to left for a right-to-left language.
    static void install();

    // Starts the program again, detached and with the environment's relaunch arguments, then
    // quits the application once. When nothing can be started (no program path, or the start
    // fails) the application keeps running and the result is false; a second call after a start
    // does nothing more.
    static bool relaunch();

    // Every language of `languages`, named in itself with an upper-case first letter, sorted by
    // the collation of `currentLanguage()` (stable). Computed once, on first use.
    static const std::vector<LanguageOption>& languageOptions();
};

// ICU's text as Qt's; both are UTF-16, so nothing is converted.
QString toQString(const icu::UnicodeString& text);

} // namespace kestrivalon
