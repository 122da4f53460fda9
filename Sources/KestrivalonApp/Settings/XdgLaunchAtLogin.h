#pragma once

#include <filesystem>
#include <optional>

#include "Settings/LaunchAtLogin.h"

namespace kestrivalon {

// Opening at login through an XDG autostart entry, `<config>/autostart/<id>.desktop`, which every
// desktop that follows the freedesktop.org autostart rules starts at login. Its `Exec=` names the
// program by its absolute path, quoted as the Desktop Entry rules say; a path those rules cannot
// carry (control characters, bytes that are not UTF-8) is refused rather than written wrongly.
// The entry counts as on while it exists and is not hidden or disabled.
class XdgLaunchAtLogin final : public LaunchAtLogin {
public:
    // The running program (/proc/self/exe) in the user's autostart folder ($XDG_CONFIG_HOME/autostart).
    XdgLaunchAtLogin();
    XdgLaunchAtLogin(std::filesystem::path executable, QString autostartFolder, QString desktopId);

    bool isAvailable() const override;
    bool isEnabled() const override;
    std::expected<void, LaunchAtLoginError> setEnabled(bool enabled) override;

    QString entryPath() const;

    // The `Exec=` value that starts the program at this absolute path, or nothing when the
    // rules cannot carry it.
    static std::optional<QString> execValue(const std::filesystem::path& executable);

    static constexpr const char* defaultDesktopId = "kestrivalon";

private:
    std::filesystem::path m_executable;
    QString m_autostartFolder;
    QString m_desktopId;
};

} // namespace kestrivalon
