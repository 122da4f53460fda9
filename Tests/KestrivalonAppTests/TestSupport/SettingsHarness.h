#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QPalette>
#include <QThreadPool>
#include <QWidget>

#include "Location/Gazetteer.h"
#include "Location/LocationService.h"
#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsDesktop.h"
#include "TestSupport/FakeLaunchAtLogin.h"
#include "TestSupport/FakePositionSource.h"
#include "TestSupport/FakeUpdater.h"
#include "TestSupport/FixturePlaceIndexSource.h"
#include "TestSupport/ModelHarness.h"
#include "Timetable/MosqueTimetableParser.h"

namespace kestrivalon {

namespace settingsFixtures {

// London with a mosque's timetable of one day in use, so that every pane shows all its rows.
inline AppSettings withMosqueTimetable()
{
    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    const char* table = "Date,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha\n2025-05-01,03:50,05:30,13:05,17:00,20:25,22:05\n";
    settings.mosqueTimetable = MosqueTimetableParser::parse(table, "Central Mosque").timetable;
    settings.useMosqueTimetable = true;
    return settings;
}

} // namespace settingsFixtures

// A desktop whose file dialog, clipboard and openers the test sets and counts.
class FakeSettingsDesktop final : public SettingsDesktop {
public:
    // Answers at once, as a chooser the user closed at once would.
    void chooseTimetableFile(QWidget* /*parent*/, std::function<void(const QString& path)> chosen) override
    {
        ++fileDialogs;
        if (chosenFile) {
            chosen(*chosenFile);
        }
    }
    std::optional<QString> clipboardText() override { return clipboard; }
    bool openWebAddress(const QUrl& address) override
    {
        if (!isWebAddress(address)) {
            return false;
        }
        opened.push_back(address);
        return true;
    }
    bool openSoundSettings() override
    {
        ++soundSettingsOpened;
        return soundSettingsAvailable;
    }
    bool hasSoundSettings() const override { return soundSettingsAvailable; }

    std::optional<QString> chosenFile;
    std::optional<QString> clipboard;
    std::vector<QUrl> opened;
    int fileDialogs = 0;
    int soundSettingsOpened = 0;
    bool soundSettingsAvailable = true;
};

// A model on fakes and every service the settings panes reach, with a count of the settings
// writes that changed something.
class SettingsHarness {
public:
    explicit SettingsHarness(Date start = Date::fromUnixSeconds(1'746'093'600), TimeZone zone = TimeZone::utc())
        : model(start, std::move(zone))
    {
    }

    // Makes the model, with these settings stored as an earlier run left them.
    AppModel& make(const std::optional<AppSettings>& settings = std::nullopt)
    {
        if (settings) {
            model.storeSettings(*settings);
        }
        AppModel& made = model.make();
        QObject::connect(&made, &AppModel::settingsChanged, [this] { ++writes; });
        return made;
    }

    SettingsContext context()
    {
        return SettingsContext{
            .model = *model.model,
            .locationService = locationService,
            .launchAtLogin = launchAtLogin,
            .updater = updater,
            .calendarCheck = model.calendarCheck,
            .audioOutput = model.audioOutput,
            .desktop = desktop,
            .clock = model.clock,
            .systemEvents = model.events,
            .backgroundReads = backgroundReads,
            .reduceMotion = [this] { return reduceMotion; },
        };
    }

    AppSettings settings() const { return model.model->settings(); }

    ModelHarness model;
    Gazetteer gazetteer{std::make_shared<FixturePlaceIndexSource>()};
    FakePositionSource* positions = new FakePositionSource;
    LocationService locationService{positions, gazetteer};
    FakeLaunchAtLogin launchAtLogin;
    FakeUpdater updater;
    FakeSettingsDesktop desktop;
    int writes = 0;
    bool reduceMotion = false;
    // Last, so that it goes first and waits for a health check's read of the fakes above.
    QThreadPool backgroundReads;
};

// The palette of a dark desktop, for renders.
inline QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2D));
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x35));
    palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3D));
    palette.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::PlaceholderText, QColor(0x88, 0x88, 0x88));
    palette.setColor(QPalette::Light, QColor(0x55, 0x55, 0x58));
    palette.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x48));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x32));
    palette.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x22));
    palette.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    return palette;
}

} // namespace kestrivalon
