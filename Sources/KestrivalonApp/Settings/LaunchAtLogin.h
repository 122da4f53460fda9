#pragma once

#include <expected>
#include <utility>

#include <QString>

namespace kestrivalon {

// Why opening at login could not be switched; its description is shown after "Could not change
// this setting: ".
class LaunchAtLoginError {
public:
    enum class Kind {
        // The program's path is one the autostart entry's rules cannot carry.
        unrepresentablePath,
        // Writing or removing the entry failed; the detail is the system's text.
        fileSystem,
    };

    LaunchAtLoginError(Kind kind, QString detail = {})
        : m_kind(kind)
        , m_detail(std::move(detail))
    {
    }

    Kind kind() const { return m_kind; }
    QString description() const;

private:
    Kind m_kind;
    QString m_detail;
};

// Opening the application when the user logs in. The state lives outside the settings, in the
// desktop's own list of programs to start; it is read afresh on every call.
class LaunchAtLogin {
public:
    virtual ~LaunchAtLogin() = default;

    // Whether this program can be opened at login at all.
    virtual bool isAvailable() const = 0;
    virtual bool isEnabled() const = 0;
    // Turns opening at login on or off; a failure changes nothing and is passed on as it is.
    virtual std::expected<void, LaunchAtLoginError> setEnabled(bool enabled) = 0;

protected:
    LaunchAtLogin() = default;
    LaunchAtLogin(const LaunchAtLogin&) = default;
    LaunchAtLogin& operator=(const LaunchAtLogin&) = default;
};

} // namespace kestrivalon
