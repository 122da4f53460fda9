#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "App/AppDelegate.h"
#include "App/SystemPlatform.h"
#include "Localization/DisplayTexts.h"
#include "Location/Gazetteer.h"
#include "Location/LocationService.h"
#include "Location/PlaceSearchRows.h"
#include "Onboarding/ApplicationOnboarding.h"
#include "Onboarding/CalculationStep.h"
#include "Onboarding/LocationStep.h"
#include "Onboarding/OnboardingView.h"
#include "Onboarding/OnboardingWindowController.h"
#include "Onboarding/StepDots.h"
#include "SettingsWindow/CalculationMethodPicker.h"
#include "SettingsWindow/LocationFinder.h"
#include "SettingsWindow/SwitchControl.h"
#include "SettingsWindow/ToneLabel.h"
#include "TestSupport/FakePositionSource.h"
#include "TestSupport/FakeUpdater.h"
#include "TestSupport/FixturePlaceIndexSource.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/SettingsHarness.h"
#include "TestSupport/WaitUntil.h"
#include "Views/SystemSearchField.h"

using namespace kestrivalon;

namespace {

// Only the onboarding among the windows, as the program makes it.
class OnboardingWindows final : public AppWindows {
public:
    OnboardingWindows(AppModel& model, LocationService& locationService, WindowOpeners& openers)
        : onboarding(model, locationService, {}, [&openers](bool openAppNext) {
            openers.onboardingFinished(openAppNext);
        })
    {
        openers.showOnboarding = [this] { onboarding.show(); };
    }

    void applicationStarted() override {}

    ApplicationOnboarding onboarding;
};

// A first launch: the delegate on the model's fakes, with empty user defaults.
class FirstRun {
public:
    FirstRun()
        : model(Date::fromUnixSeconds(1'746'093'600))
    {
    }

    AppDelegate& launch()
    {
        AppServices services = model.services();
        services.texts = interfaceDisplayTexts();
        delegate = std::make_unique<AppDelegate>(AppPlatform{
            .services = services,
            .registerQuranFont = [] {},
            .makeLocationService =
                [this] { return std::make_unique<LocationService>(new FakePositionSource, gazetteer); },
            .updater = [this]() -> Updater& { return updater; },
            .windows = {},
            .makeWindows =
                [this](AppModel& made, LocationService& locationService, WindowOpeners& openers) {
                    // Counts the ends the delegate hears of.
                    openers.onboardingFinished = [this, inner = openers.onboardingFinished](bool openAppNext) {
                        ++finishes;
                        inner(openAppNext);
                    };
                    auto made_ = std::make_unique<OnboardingWindows>(
                        made, locationService, openers);
                    windows = made_.get();
                    return made_;
                },
        });
        delegate->applicationDidFinishLaunching();
        return *delegate;
    }

    AppModel& appModel() const { return *delegate->model(); }
    OnboardingWindowController* controller() const { return windows->onboarding.controller(); }
    OnboardingView& view() const { return *controller()->window(); }
    AppSettings stored() { return SettingsStore(model.defaults).load(); }

    void loadPlaces()
    {
        QSignalSpy loaded(&gazetteer, &Gazetteer::loaded);
        gazetteer.load();
        ASSERT_TRUE(loaded.wait(10000));
    }

    template <class Step>
    Step& page() const
    {
        auto* step = view().page()->findChild<Step*>();
        EXPECT_NE(step, nullptr);
        return *step;
    }

    // Types into the city search and presses Return there.
    void search(const QString& text)
    {
        PlaceSearchRows& rows = page<LocationStep>().finder().searchRows();
        QTest::keyClicks(&rows.searchField(), text);
        QTest::keyClick(&rows.searchField(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !rows.isBusy(); }));
    }

    ModelHarness model;
    FakeUpdater updater;
    Gazetteer gazetteer{std::make_shared<FixturePlaceIndexSource>()};
    std::unique_ptr<AppDelegate> delegate;
    OnboardingWindows* windows = nullptr;
    int finishes = 0;
};

std::optional<std::string> countryOf(const AppSettings& settings)
{
    return settings.location ? settings.location->countryCode : std::nullopt;
}

} // namespace

TEST(OnboardingFlowTest, AFirstRunChoosesAPlaceAMethodAndRemindersAndEndsOnceOnTheReadyPage)
{
    FirstRun run;
    AppDelegate& delegate = run.launch();
    AppModel& model = run.appModel();
    ASSERT_NE(run.controller(), nullptr) << "a first run opens the onboarding";
    OnboardingView& view = run.view();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.windowTitle(), "Welcome to Kestrivalon");
    EXPECT_EQ(view.step(), 0);
    run.loadPlaces();

    // The first place takes its country's recommended calculation.
    run.search(QStringLiteral("Istanbul"));
    EXPECT_EQ(countryOf(model.settings()), "TR");
    EXPECT_EQ(model.settings().prayer.method, CalculationMethodOption::turkey);
    EXPECT_EQ(view.step(), 0) << "finding a place does not move on by itself";
    EXPECT_TRUE(run.page<LocationStep>().placeName().text().startsWith("Istanbul"));
    EXPECT_FALSE(run.page<LocationStep>().countdown().isHidden());

    // Another country: its recommendation replaces the method.
    run.search(QStringLiteral("York"));
    EXPECT_EQ(countryOf(model.settings()), "GB");
    EXPECT_EQ(model.settings().prayer.method, CalculationMethodOption::moonsightingCommittee);

    // Return in the empty search field moves on once a place is set.
    QTest::keyClick(&run.page<LocationStep>().finder().searchRows().searchField(), Qt::Key_Return);
    ASSERT_EQ(view.step(), 1);

    CalculationStep& calculation = run.page<CalculationStep>();
    const std::vector<PickerEntry<CalculationMethodOption>> entries = CalculationMethodPicker::entries();
    const auto egyptian = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.kind == PickerEntry<CalculationMethodOption>::Kind::choice
            && entry.value == CalculationMethodOption::egyptian;
    });
    ASSERT_NE(egyptian, entries.end());
    const int egyptianIndex = static_cast<int>(egyptian - entries.begin());
    calculation.methodPicker().setCurrentIndex(egyptianIndex);
    Q_EMIT calculation.methodPicker().activated(egyptianIndex);
    EXPECT_EQ(model.settings().prayer.method, CalculationMethodOption::egyptian);
    EXPECT_EQ(calculation.description().text(), localizedDescription(CalculationMethodOption::egyptian));
    ASSERT_EQ(calculation.columns().size(), 5) << "the strip never shows sunrise";
    const QString standardAsr = calculation.columns().at(2)->accessibleName();
    calculation.asrButtons().button(1)->click();
    EXPECT_EQ(model.settings().prayer.asrMethod, AsrMethod::hanafi);
    EXPECT_NE(calculation.columns().at(2)->accessibleName(), standardAsr) << "the Asr column follows";

    // Back to the place: one in the same country keeps the chosen method.
    view.backButton().click();
    ASSERT_EQ(view.step(), 0);
    EXPECT_TRUE(view.backButton().isHidden());
    run.search(QStringLiteral("York"));
    EXPECT_EQ(model.settings().prayer.method, CalculationMethodOption::egyptian);
    EXPECT_EQ(model.settings().prayer.asrMethod, AsrMethod::hanafi);

    // Return anywhere else takes "Continue".
    view.continueButton().setFocus();
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(view.step(), 2);
    const QList<SwitchControl*> switches = view.page()->findChildren<SwitchControl*>();
    ASSERT_EQ(switches.size(), 3);
    EXPECT_TRUE(switches[0]->isChecked());
    EXPECT_TRUE(switches[1]->isChecked());
    EXPECT_FALSE(switches[2]->isChecked());
    switches[2]->click();
    EXPECT_TRUE(model.settings().reminders.soundOnlyInHeadphones());
    switches[0]->click();
    EXPECT_FALSE(model.settings().reminders.alertAtPrayerTime());

    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(view.step(), 3);
    ASSERT_TRUE(model.status());
    auto* next = view.page()->findChild<QLabel*>(QStringLiteral("nextPrayer"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), LocationStep::nextPrayerText(*model.status()));
    EXPECT_TRUE(view.skipButton().isHidden());
    EXPECT_TRUE(view.backButton().isHidden());
    EXPECT_FALSE(view.doneButton().isHidden());
    EXPECT_EQ(run.finishes, 0);
    EXPECT_FALSE(run.stored().onboardingCompleted);

    // Return takes "Done": the onboarding ends once and is saved as completed.
    QPointer<OnboardingView> window(&view);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(run.finishes, 1);
    EXPECT_EQ(run.controller(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window goes with the onboarding";
    EXPECT_EQ(run.finishes, 1);
    const AppSettings saved = run.stored();
    EXPECT_TRUE(saved.onboardingCompleted);
    EXPECT_EQ(saved.location, model.settings().location);
    EXPECT_EQ(saved.prayer.method, CalculationMethodOption::egyptian);
    EXPECT_TRUE(saved.reminders.soundOnlyInHeadphones());
    EXPECT_TRUE(delegate.model()->settings().onboardingCompleted);
}

TEST(OnboardingFlowTest, ClosingTheWindowEarlyEndsOnceAndKeepsWhatWasChosen)
{
    FirstRun run;
    run.launch();
    AppModel& model = run.appModel();
    OnboardingView& view = run.view();
    run.loadPlaces();
    run.search(QStringLiteral("Zurich"));
    view.continueButton().click();
    view.continueButton().click();
    ASSERT_EQ(view.step(), 2);

    // Asked for again while open: the same window, at the same step.
    Q_EMIT model.runSetupRequested();
    EXPECT_EQ(&run.view(), &view);
    EXPECT_EQ(view.step(), 2);

    view.close();
    EXPECT_EQ(run.finishes, 1);
    EXPECT_EQ(run.controller(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(run.finishes, 1);
    EXPECT_TRUE(run.stored().onboardingCompleted);
    EXPECT_EQ(countryOf(run.stored()), "CH");

    // Running the setup again starts a new window at the first step; "Skip setup" ends it once.
    Q_EMIT model.runSetupRequested();
    ASSERT_NE(run.controller(), nullptr);
    OnboardingView& again = run.view();
    EXPECT_EQ(again.step(), 0);
    again.skipButton().click();
    EXPECT_EQ(run.finishes, 2);
    EXPECT_EQ(run.controller(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(run.finishes, 2);
    EXPECT_EQ(countryOf(run.stored()), "CH");
}

TEST(OnboardingFlowTest, WithoutAPlaceEveryStepStillWorks)
{
    FirstRun run;
    run.launch();
    OnboardingView& view = run.view();
    // Return in the empty search field does nothing without a place.
    QTest::keyClick(&run.page<LocationStep>().finder().searchRows().searchField(), Qt::Key_Return);
    EXPECT_EQ(view.step(), 0);
    EXPECT_FALSE(run.page<LocationStep>().noPlace().isHidden());

    view.continueButton().click();
    ASSERT_EQ(view.step(), 1);
    CalculationStep& calculation = run.page<CalculationStep>();
    EXPECT_TRUE(calculation.todaySection().isHidden());
    calculation.asrButtons().button(1)->click();
    EXPECT_EQ(run.appModel().settings().prayer.asrMethod, AsrMethod::hanafi) << "written without a place too";

    view.continueButton().click();
    view.continueButton().click();
    ASSERT_EQ(view.step(), 3);
    // (The page itself may still be hidden behind the picture of the change.)
    EXPECT_FALSE(view.page()->findChild<QLabel*>(QStringLiteral("missingLocation"))->isHidden());
    EXPECT_TRUE(view.page()->findChild<QLabel*>(QStringLiteral("nextPrayer"))->isHidden());
    EXPECT_TRUE(view.dots().isHidden());
}

TEST(OnboardingFlowTest, TheCurrentLocationShowsOnlyFailuresAndItsIndicatorOnlyWhileLocating)
{
    SettingsHarness harness;
    AppModel& model = harness.make();
    OnboardingContext context{.model = model, .locationService = harness.locationService};
    LocationStep step(context, [] {});
    LocationFinder& finder = step.finder();

    finder.useCurrentLocation();
    EXPECT_TRUE(finder.isLocating());
    EXPECT_FALSE(finder.currentLocationButton().isEnabled());
    EXPECT_FALSE(finder.progressIndicator().isHidden());
    EXPECT_TRUE(finder.message().isEmpty());
    harness.positions->fail(true, QString());
    ASSERT_TRUE(waitUntil([&] { return !finder.isLocating(); }));
    EXPECT_FALSE(finder.isBusy());
    EXPECT_FALSE(finder.isLocating());
    EXPECT_TRUE(finder.currentLocationButton().isEnabled());
    EXPECT_TRUE(finder.messageIsError());
    EXPECT_EQ(finder.message(), LocationServiceError::denied().description());
    EXPECT_FALSE(model.settings().location) << "a failure stores nothing";

    // A search is busy too, but shows no indicator.
    finder.searchRows().setBusy(true);
    EXPECT_FALSE(finder.currentLocationButton().isEnabled());
    EXPECT_TRUE(finder.progressIndicator().isHidden());
    finder.searchRows().setBusy(false);

    // A place found clears the failure line rather than reporting the success.
    finder.handle(modelFixtures::london());
    EXPECT_TRUE(finder.message().isEmpty());
    EXPECT_EQ(model.settings().location, modelFixtures::london());
}

TEST(OnboardingFlowTest, ARecommendationFollowsOnlyAChangeOfCountry)
{
    const Location gb("York", 53.96, -1.08, "Europe/London", "GB");
    const Location gbToo("London", 51.5, -0.12, "Europe/London", "GB");
    const Location tr("Istanbul", 41, 29, "Europe/Istanbul", "TR");
    const Location none("54.0000, -2.0000", 54, -2, "Europe/London", std::nullopt);
    const Location noneToo("55.0000, -2.0000", 55, -2, "Europe/London", std::nullopt);
    struct Case {
        std::optional<Location> stored;
        Location chosen;
        bool recommends;
    };
    const Case cases[] = {
        {std::nullopt, gb, false}, // the model recommends for a first place itself
        {gb, gbToo, false},
        {gb, tr, true},
        {gb, none, true},
        {none, gb, true},
        {none, noneToo, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocationStep::takesRecommendedSettings(c.stored, c.chosen), c.recommends)
            << (c.stored ? c.stored->name : "none") << " → " << c.chosen.name;
    }
}
