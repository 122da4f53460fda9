#pragma once

#include <vector>

#include <QString>

#include "Content/ContentSourceFile.h"
#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"

class QPushButton;

namespace kestrivalon {

class ContentLibrary;
class SwitchControl;

// The About pane: the build, the self-update controls when the updater runs, the credits and the
// libraries this build uses, the sources and licences of the content, and the privacy promise.
class AboutSettingsPane : public SettingsForm {
    Q_OBJECT

public:
    explicit AboutSettingsPane(SettingsContext& context, QWidget* parent = nullptr);

    // "1.4 (27)", "1.4", or "Development build" without a version.
    static QString version(const QString& shortVersion, const QString& buildNumber);
    // The running program's: the application's version and this build's number.
    static QString currentVersion();
    // The sources to list: every one but the transliteration and the translations not in use.
    static std::vector<ContentSourceFile> listedSources(const ContentLibrary& library);

    FormSection* updatesSection() const { return m_updates; }
    FormSection& sourcesSection() const { return *m_sources; }

private:
    void showSources();

    SettingsContext& m_context;
    FormSection* m_updates = nullptr;
    FormSection* m_sources;
};

} // namespace kestrivalon
