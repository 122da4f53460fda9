#pragma once

#include <QSocketNotifier>

#include <filesystem>
#include <memory>
#include <optional>

#include "System/BrightnessMonitor.h"
#include "System/LevelChangeFilter.h"

namespace kestrivalon {

// The brightness monitor over the kernel's backlight devices (/sys/class/backlight): it binds to
// the built-in panel's device, reads actual_brightness / max_brightness and is woken by inotify
// when the level changes. With no device it stays unbound and tries again when a screen is added.
class BacklightBrightnessMonitor final : public BrightnessMonitor {
    Q_OBJECT

public:
    explicit BacklightBrightnessMonitor(
        std::filesystem::path backlightFolder = "/sys/class/backlight", QObject* parent = nullptr);
    ~BacklightBrightnessMonitor() override;

    void start() override;

    bool isBound() const { return m_notifier != nullptr; }

    // The device that stands for the built-in panel: firmware interfaces before platform drivers
    // before raw ones (the order the kernel documents for choosing), then by name; nothing
    // without a device.
    static std::optional<std::filesystem::path> builtInDevice(const std::filesystem::path& backlightFolder);
    // actual_brightness / max_brightness of a device, unclamped; nothing when either cannot be read.
    static std::optional<float> brightness(const std::filesystem::path& device);

private:
    void attach();
    void levelMayHaveChanged();

    std::filesystem::path m_folder;
    std::filesystem::path m_device;
    bool m_started = false;
    int m_inotify = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    LevelChangeFilter m_filter;
};

} // namespace kestrivalon
