#pragma once

#include <optional>

#include <QString>

#include "Model/AppSection.h"
#include "Prayer/LocalDay.h"
#include "Prayer/PrayerName.h"
#include "Tracker/PrayerAnswer.h"

namespace kestrivalon {

class AppModel;

// What the notch cards ask of the application model: every button of every card goes through
// here, so a test can record the calls without driving the whole model, and the cards name each
// operation once.
class NotchCardActions {
public:
    virtual ~NotchCardActions() = default;

    // The prayer question and its tasbih offer.
    virtual void answerQuestion(PrayerAnswer answer) = 0;
    virtual void acceptTasbihOffer() = 0;
    virtual void skipTasbihOffer() = 0;
    // The peek card's mark; none clears it.
    virtual void setMark(std::optional<PrayerAnswer> answer, PrayerName prayer, LocalDay day) = 0;

    // The tasbih counter.
    virtual void countTasbih() = 0;
    virtual void openTasbih() = 0;
    virtual void closeTasbih() = 0;
    // Back to the first bead of the first phrase; the phrases stay.
    virtual void resetTasbih() = 0;
    virtual void showPrayerTimes() = 0;

    // Leaving the notch for a window; the app window opens on the section when one is given.
    virtual void openApp(std::optional<AppSection> section) = 0;
    virtual void openSettings() = 0;

    // After midnight, while the prayer day shown is the day before: "Thursday's prayers".
    virtual std::optional<QString> pastPrayerDayTitle() const = 0;
};

// The actions as the application model carries them out.
class ModelCardActions final : public NotchCardActions {
public:
    explicit ModelCardActions(AppModel& model)
        : m_model(model)
    {
    }

    void answerQuestion(PrayerAnswer answer) override;
    void acceptTasbihOffer() override;
    void skipTasbihOffer() override;
    void setMark(std::optional<PrayerAnswer> answer, PrayerName prayer, LocalDay day) override;
    void countTasbih() override;
    void openTasbih() override;
    void closeTasbih() override;
    void resetTasbih() override;
    void showPrayerTimes() override;
    void openApp(std::optional<AppSection> section) override;
    void openSettings() override;
    std::optional<QString> pastPrayerDayTitle() const override;

private:
    AppModel& m_model;
};

} // namespace kestrivalon
