#pragma once

#include <optional>
#include <string>

#include <QGuiApplication>
#include <QLocale>

#include "Localization/Localization.h"
#include "TestSupport/FakeProcessStarter.h"
#include "TestSupport/FakeUserDefaults.h"

namespace kestrivalon {

// Gives Localization an environment of fakes for one test: a stored choice (if any), the
// system's languages and a counted quit. Afterwards the environment is cleared and the default
// locale and the layout direction are put back.
class LocalizationScope {
public:
    explicit LocalizationScope(std::optional<Json> storedChoice = std::nullopt, QStringList systemLanguages = {},
        QString programPath = QStringLiteral("/usr/bin/kestrivalon"))
    {
        if (storedChoice) {
            defaults.set(*storedChoice, Localization::choiceKey);
        }
        Localization::setEnvironment({
            .defaults = &defaults,
            .processStarter = &processStarter,
            .programPath = std::move(programPath),
            .systemLanguages = std::move(systemLanguages),
            .quit = [this] { ++quits; },
        });
    }

    ~LocalizationScope()
    {
        Localization::setEnvironment({});
        QLocale::setDefault(m_locale);
        QGuiApplication::setLayoutDirection(m_direction);
    }

    LocalizationScope(const LocalizationScope&) = delete;
    LocalizationScope& operator=(const LocalizationScope&) = delete;

    FakeUserDefaults defaults;
    FakeProcessStarter processStarter;
    int quits = 0;

private:
    QLocale m_locale;
    Qt::LayoutDirection m_direction = QGuiApplication::layoutDirection();
};

// The stored form of a choice: a one-element array.
inline Json storedLanguage(const std::string& code)
{
    return Json::array({code});
}

} // namespace kestrivalon
