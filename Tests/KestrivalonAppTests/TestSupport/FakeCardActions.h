#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Notch/NotchCardActions.h"
#include "Support/RawValue.h"

namespace kestrivalon {

// Records the notch cards' calls, one line each ("answerQuestion prayed", "openApp adhkar").
class FakeCardActions final : public NotchCardActions {
public:
    void answerQuestion(PrayerAnswer answer) override { calls.push_back("answerQuestion " + name(answer)); }
    void acceptTasbihOffer() override { calls.emplace_back("acceptTasbihOffer"); }
    void skipTasbihOffer() override { calls.emplace_back("skipTasbihOffer"); }
    void setMark(std::optional<PrayerAnswer> answer, PrayerName prayer, LocalDay day) override
    {
        calls.push_back("setMark " + (answer ? name(*answer) : std::string("none")) + " " + name(prayer) + " "
            + std::to_string(day.day));
    }
    void countTasbih() override { calls.emplace_back("countTasbih"); }
    void openTasbih() override { calls.emplace_back("openTasbih"); }
    void closeTasbih() override { calls.emplace_back("closeTasbih"); }
    void resetTasbih() override { calls.emplace_back("resetTasbih"); }
    void showPrayerTimes() override { calls.emplace_back("showPrayerTimes"); }
    void openApp(std::optional<AppSection> section) override
    {
        calls.push_back("openApp" + (section ? " " + name(*section) : std::string()));
    }
    void openSettings() override { calls.emplace_back("openSettings"); }
    std::optional<QString> pastPrayerDayTitle() const override { return pastDayTitle; }

    std::vector<std::string> calls;
    std::optional<QString> pastDayTitle;

private:
    template <class Enum> static std::string name(Enum value) { return std::string(rawValue(value)); }
};

} // namespace kestrivalon
