#include "TestSupport/StoreWriterProcess.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QDBusConnection>

#include "App/SingleInstance.h"
#include "Settings/FileUserDefaults.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/WaitUntil.h"
#include "Timers/Clock.h"

namespace kestrivalon::storeWriter {

namespace {

void reply(const std::string& line)
{
    std::cout << line << std::endl;
}

// One command; the answer line.
std::string follow(AppModel& model, const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "settings") {
        std::string key;
        std::string value;
        words >> key;
        std::getline(words >> std::ws, value);
        Json record = model.settings().toJson();
        record[key] = json::parse(value);
        return model.setSettings(AppSettings::fromJson(record)) ? "ok" : "refused";
    }
    if (command == "mark") {
        std::string prayer;
        std::string day;
        std::string answerText;
        words >> prayer >> day >> answerText;
        const auto name = fromRawValue<PrayerName>(prayer);
        const auto given = fromRawValue<PrayerAnswer>(answerText);
        int year = 0;
        int month = 0;
        int dayOfMonth = 0;
        if (!name || !given || std::sscanf(day.c_str(), "%d-%d-%d", &year, &month, &dayOfMonth) != 3) {
            return "bad mark";
        }
        model.setMark(*given, *name, LocalDay(year, month, dayOfMonth));
        return "ok";
    }
    if (command == "tasbih") {
        int beads = 0;
        words >> beads;
        TasbihSession session = TasbihSession::afterSalah();
        for (int bead = 0; bead < beads; ++bead) {
            session.increment();
        }
        model.setTasbih(std::move(session));
        return "ok";
    }
    if (command == "custom") {
        std::int64_t target = 0;
        words >> target;
        model.setTasbih(TasbihSession::custom(Dhikr::subhanAllah(), target));
        return "ok";
    }
    if (command == "count") {
        int presses = 0;
        words >> presses;
        for (int press = 0; press < presses; ++press) {
            model.countTasbih();
            QCoreApplication::processEvents();
        }
        return "ok";
    }
    if (command == "notice") {
        const auto& notice = model.storageNotice();
        if (!notice) {
            return "none";
        }
        std::string copies;
        for (const KeptCopy& copy : notice->copies) {
            copies += (copies.empty() ? "" : ",") + (copy.key.isEmpty() ? copy.file : copy.key).toStdString();
        }
        std::string reset;
        for (const std::string& setting : notice->resetSettings) {
            reset += (reset.empty() ? "" : ",") + setting;
        }
        return "copies " + copies + " reset " + reset;
    }
    return "unknown command";
}

} // namespace

int run()
{
    SingleInstance instance(QDBusConnection::sessionBus(), SingleInstance::standardLockPath());
    std::string claim;
    QObject::connect(&instance, &SingleInstance::claimed, [&claim] { claim = "claimed"; });
    QObject::connect(&instance, &SingleInstance::alreadyRunning, [&claim] { claim = "already running"; });
    QObject::connect(&instance, &SingleInstance::cannotClaim, [&claim] { claim = "cannot claim"; });
    instance.claim();
    waitUntil([&claim] { return !claim.empty(); }, std::chrono::seconds(20));
    if (claim != "claimed") {
        reply(claim.empty() ? "no answer" : claim);
        return 0;
    }

    ModelHarness harness(SystemClock().now());
    FileUserDefaults defaults(FileUserDefaults::standardFilePath());
    SettingsStore store(defaults);
    auto model = std::make_unique<AppModel>(store, harness.services(defaults));
    // Told once the model is made: what it read at its start is its own.
    reply(claim);
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        const std::string outcome = follow(*model, line);
        // What the change brought from the other writer is taken from the event loop.
        QCoreApplication::processEvents();
        reply(outcome);
    }
    model.reset();
    reply("quit");
    return 0;
}

} // namespace kestrivalon::storeWriter
