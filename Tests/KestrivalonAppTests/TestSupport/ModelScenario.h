#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QObject>

#include <gtest/gtest.h>

#include "Model/AppModel.h"
#include "TestSupport/ModelHarness.h"

namespace kestrivalon {

// A notch state as scenario tables write it: "collapsed", "alert 2026-05-04.dhuhr.prayerTime",
// "question dhuhr 2026-05-04".
inline std::string describe(const NotchState& state)
{
    const std::string phase(rawValue(state.phase()));
    if (state.reminder()) {
        return phase + " " + state.reminder()->id;
    }
    if (state.event()) {
        return "question " + std::string(rawValue(state.event()->prayer)) + " " + state.event()->day.description();
    }
    return phase;
}

inline std::string reminderID(LocalDay day, PrayerName prayer, ReminderKind kind)
{
    return Reminder::makeID(day, prayer, kind);
}

// The schedule of the day that holds the instant, as the model computes it for the settings.
inline DaySchedule scheduleOn(const AppSettings& settings, Date instant)
{
    return modelFixtures::clockFor(settings).status(instant)->today;
}

// The alert at a prayer's time, as the planner makes it.
inline Reminder prayerTimeReminder(const DaySchedule& day, PrayerName prayer)
{
    const Date at = day.time(prayer);
    return Reminder{
        .id = reminderID(day.prayerDay(), prayer, ReminderKind::prayerTime),
        .kind = ReminderKind::prayerTime,
        .prayer = prayer,
        .fireDate = at,
        .prayerDate = at,
        .day = day.prayerDay(),
    };
}

// Stores the settings as an earlier run would have, makes the model and starts it.
inline AppModel& startModel(ModelHarness& harness, const AppSettings& settings)
{
    harness.storeSettings(settings);
    AppModel& model = harness.make();
    model.start();
    return model;
}

// A started model whose alert for the prayer has just come with its sound; the prayers before
// it are marked, so no question waits.
struct AlertingModel {
    AlertingModel(AppSettings settings, Date onDay, PrayerName prayer)
    {
        const DaySchedule day = scheduleOn(settings, onDay);
        at = day.time(prayer);
        harness = std::make_unique<ModelHarness>(at - 30);
        startModel(*harness, settings);
        for (const PrayerName before : {PrayerName::fajr, PrayerName::dhuhr, PrayerName::asr}) {
            if (day.time(before) < at) {
                model().setMark(PrayerAnswer::prayed, before, day.day);
            }
        }
        harness->runUntil(at + 1);
    }
    AppModel& model() const { return *harness->model; }
    const Reminder& alert() const { return *model().notchState().reminder(); }

    Date at;
    std::unique_ptr<ModelHarness> harness;
};

// What one model did, in order: the notch states it entered and the pause screens it asked for
// (a preview's id with "preview " before it). Must not outlive the model.
class ModelRecorder {
public:
    explicit ModelRecorder(AppModel& model)
    {
        m_connections.push_back(QObject::connect(&model, &AppModel::notchStateChanged,
            [this, &model] { states.push_back(describe(model.notchState())); }));
        m_connections.push_back(
            QObject::connect(&model, &AppModel::pauseScreenRequested, [this](const Reminder& reminder, bool preview) {
                pauseScreens.push_back((preview ? "preview " : "") + reminder.id);
            }));
    }
    ~ModelRecorder()
    {
        for (const auto& connection : m_connections) {
            QObject::disconnect(connection);
        }
    }
    ModelRecorder(const ModelRecorder&) = delete;
    ModelRecorder& operator=(const ModelRecorder&) = delete;

    std::vector<std::string> states;
    std::vector<std::string> pauseScreens;

private:
    std::vector<QMetaObject::Connection> m_connections;
};

// One step of a scenario table: what happens, then what the model did meanwhile (every notch
// state entered, every tone started, every pause screen asked for, every media pause).
struct ScenarioStep {
    std::string what;
    std::function<void()> act;
    std::vector<std::string> states;
    std::vector<std::string> tones = {};
    std::vector<std::string> pauseScreens = {};
    std::vector<double> mediaPauses = {};
};

// Runs the steps in order and compares each one's effects with the table.
inline void runScenario(ModelHarness& harness, ModelRecorder& recorder, const std::vector<ScenarioStep>& steps)
{
    for (const ScenarioStep& step : steps) {
        SCOPED_TRACE(step.what);
        recorder.states.clear();
        recorder.pauseScreens.clear();
        const std::size_t plays = harness.soundPlayer.plays.size();
        const std::size_t pauses = harness.mediaPause.pauses.size();
        step.act();
        std::vector<std::string> tones;
        for (std::size_t index = plays; index < harness.soundPlayer.plays.size(); ++index) {
            tones.push_back(harness.soundPlayer.plays[index].tone);
        }
        EXPECT_EQ(recorder.states, step.states);
        EXPECT_EQ(tones, step.tones);
        EXPECT_EQ(recorder.pauseScreens, step.pauseScreens);
        EXPECT_EQ(std::vector<double>(harness.mediaPause.pauses.begin() + static_cast<std::ptrdiff_t>(pauses),
                      harness.mediaPause.pauses.end()),
            step.mediaPauses);
    }
}

} // namespace kestrivalon
