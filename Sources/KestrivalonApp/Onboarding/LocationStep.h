#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "Design/Motion.h"
#include "Location/Location.h"
#include "Onboarding/OnboardingContext.h"
#include "SettingsWindow/SettingsForm.h"

class QLabel;

namespace kestrivalon {

class LocationFinder;
class RollingLabel;
struct PrayerStatus;

// The onboarding's first step: a card with the place chosen so far, the city search, and the
// current location with its failure line. A place found either way is stored through the model:
// the first place takes its country's recommended calculation (the model does that), and a place
// in another country than the stored one takes the new country's. Return in the empty search
// field moves on once a place is set.
class LocationStep : public SettingsForm {
    Q_OBJECT

public:
    LocationStep(OnboardingContext& context, std::function<void()> onContinue, QWidget* parent = nullptr);

    // Whether choosing `chosen` over the stored place also takes the recommended calculation of
    // its country: only when a place was stored and the country codes differ (an absent code
    // differs from a present one).
    static bool takesRecommendedSettings(const std::optional<Location>& stored, const Location& chosen);
    // The place's name as the card shows it: at most two lines of the width, the second cut
    // with an ellipsis when the name needs more.
    static QString twoLines(const QString& name, const QFont& font, double width);
    // "Dhuhr in 2 hours, 5 minutes": the next prayer and the spoken time left.
    static QString nextPrayerText(const PrayerStatus& status);
    // How the card moves when the name of the stored place changes (from none or to none too):
    // the card as it was fades out while the new one fades in.
    static Movement placeChange();

    LocationFinder& finder() const { return *m_finder; }
    QLabel& placeName() const;
    // The countdown line under the name; hidden without a prayer status.
    QLabel& countdown() const;
    QLabel& noPlace() const { return *m_noPlace; }
    QWidget& card() const { return *m_card; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    OnboardingContext& m_context;
    LocationFinder* m_finder;
    QWidget* m_card;
    QLabel* m_icon;
    class PlaceName;
    PlaceName* m_name;
    RollingLabel* m_countdown;
    QLabel* m_check;
    QLabel* m_noPlace;
    // The name of the place the card shows; none for "No location yet".
    std::optional<QString> m_shownPlace;
    int m_focusRequest = 0;
};

} // namespace kestrivalon
