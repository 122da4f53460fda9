#include "System/BacklightBrightnessMonitor.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace kestrivalon {
namespace {

std::optional<long long> readNumber(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::string text;
    if (!stream || !std::getline(stream, text)) {
        return std::nullopt;
    }
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t\r");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + last + 1, value);
    if (error != std::errc() || end != text.data() + last + 1) {
        return std::nullopt;
    }
    return value;
}

std::string firstLine(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::string text;
    std::getline(stream, text);
    return text;
}

int typeRank(const std::string& type)
{
    if (type == "firmware") {
        return 0;
    }
    if (type == "platform") {
        return 1;
    }
    return 2;
}

} // namespace

BacklightBrightnessMonitor::BacklightBrightnessMonitor(std::filesystem::path backlightFolder, QObject* parent)
    : BrightnessMonitor(parent)
    , m_folder(std::move(backlightFolder))
{
}

BacklightBrightnessMonitor::~BacklightBrightnessMonitor()
{
    m_notifier.reset();
    if (m_inotify >= 0) {
        ::close(m_inotify);
    }
}

void BacklightBrightnessMonitor::start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    // A panel can appear with a screen (a docked laptop opened); an unbound monitor tries again.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::screenAdded, this, [this] {
            if (!isBound()) {
                attach();
            }
        });
    }
    attach();
}

std::optional<std::filesystem::path> BacklightBrightnessMonitor::builtInDevice(
    const std::filesystem::path& backlightFolder)
{
    std::error_code error;
    std::vector<std::pair<int, std::filesystem::path>> devices;
    for (const auto& entry : std::filesystem::directory_iterator(backlightFolder, error)) {
        if (std::filesystem::exists(entry.path() / "max_brightness", error)) {
            devices.emplace_back(typeRank(firstLine(entry.path() / "type")), entry.path());
        }
    }
    if (devices.empty()) {
        return std::nullopt;
    }
    return std::ranges::min(devices).second;
}

std::optional<float> BacklightBrightnessMonitor::brightness(const std::filesystem::path& device)
{
    const auto maximum = readNumber(device / "max_brightness");
    const auto actual = readNumber(device / "actual_brightness");
    if (!maximum || !actual || *maximum <= 0) {
        return std::nullopt;
    }
    return static_cast<float>(static_cast<double>(*actual) / static_cast<double>(*maximum));
}

void BacklightBrightnessMonitor::attach()
{
    const auto device = builtInDevice(m_folder);
    if (!device) {
        return;
    }
    const auto level = brightness(*device);
    if (!level) {
        return;
    }
    if (m_inotify < 0) {
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_inotify < 0) {
            return;
        }
    }
    // The kernel marks actual_brightness modified when the level changes (keys, firmware); a
    // write to brightness by a program is seen on that file too.
    bool watching = false;
    for (const char* file : {"actual_brightness", "brightness"}) {
        watching |= ::inotify_add_watch(m_inotify, (*device / file).c_str(), IN_MODIFY) >= 0;
    }
    if (!watching) {
        return;
    }
    m_device = *device;
    m_filter.remember({*level, false});
    m_notifier = std::make_unique<QSocketNotifier>(m_inotify, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &BacklightBrightnessMonitor::levelMayHaveChanged);
}

void BacklightBrightnessMonitor::levelMayHaveChanged()
{
    // Drain the events: whichever file changed, the level is read once.
    std::array<char, 4096> buffer{};
    while (::read(m_inotify, buffer.data(), buffer.size()) > 0) {
    }
    const auto level = brightness(m_device);
    if (!level) {
        return;
    }
    const float clamped = LevelChangeFilter::clamped(*level);
    if (m_filter.isChange({clamped, false})) {
        Q_EMIT changed(clamped);
    }
}

} // namespace kestrivalon
