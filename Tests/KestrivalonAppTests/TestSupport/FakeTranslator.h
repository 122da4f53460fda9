#pragma once

#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTranslator>

namespace kestrivalon {

// A translator that records every lookup that reaches it and answers the source texts it was
// given a translation for (any context, any comment); others are left to the next translator.
// It removes itself from the application when destroyed.
class FakeTranslator final : public QTranslator {
public:
    struct Lookup {
        std::string context;
        std::string source;
        std::string comment;
        int count;
    };

    using Translations = std::map<std::string, QString>;

    explicit FakeTranslator(Translations translationsBySource = {})
        : translations(std::move(translationsBySource))
    {
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
        int n) const override
    {
        lookups.push_back({context ? context : "", sourceText ? sourceText : "",
            disambiguation ? disambiguation : "", n});
        const auto found = translations.find(sourceText ? sourceText : "");
        return found == translations.end() ? QString() : found->second;
    }

    bool isEmpty() const override { return false; }

    // Installs it, and forgets the lookup Qt makes itself whenever a translator is installed
    // (its layout direction).
    void install()
    {
        QCoreApplication::installTranslator(this);
        lookups.clear();
    }

    Translations translations;
    mutable std::vector<Lookup> lookups;
};

} // namespace kestrivalon
