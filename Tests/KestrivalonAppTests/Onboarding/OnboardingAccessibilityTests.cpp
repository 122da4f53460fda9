// What a screen reader finds on each step of the onboarding: the question as a heading, the
// step's controls with their names, values and checked states, and the footer with the step
// it is at.

#include <gtest/gtest.h>

#include <QTest>

#include "Localization/DisplayTexts.h"
#include "Onboarding/OnboardingContext.h"
#include "Onboarding/OnboardingView.h"
#include "TestSupport/AccessibleWalk.h"
#include "TestSupport/SettingsHarness.h"

using namespace kestrivalon;

namespace {

// One element a step must show: its role, the start of its name, its value, and whether it is
// checked.
struct StepElement {
    int step;
    QAccessible::Role role;
    QString name;
    QString value;
    bool checked = false;
};

std::vector<StepElement> expectedSteps()
{
    using Role = QAccessible::Role;
    return {
        {0, Role::Heading, "Where do you pray?", {}},
        // The place card is one element: the place and the time to the next prayer.
        {0, Role::StaticText, "London, Dhuhr in ", {}},
        {0, Role::EditableText, "City", {}},
        {0, Role::Button, "Use my current location", {}},
        {0, Role::StaticText, "Step 1 of 3: Location", {}},
        {0, Role::Button, "Skip setup", {}},
        {0, Role::Button, "Continue", {}},

        {1, Role::Heading, "How should the times be calculated?", {}},
        {1, Role::ComboBox, "Method", localizedName(CalculationMethodOption::muslimWorldLeague)},
        // The Asr choices are a group named by their row, each a radio button.
        {1, Role::Grouping, "Asr", {}},
        {1, Role::RadioButton, localizedName(AsrMethod::standard), {}, true},
        {1, Role::RadioButton, localizedName(AsrMethod::hanafi), {}, false},
        // Each column of today's times is one element, the name first.
        {1, Role::StaticText, localizedName(PrayerName::fajr) + ", ", {}},
        {1, Role::StaticText, localizedName(PrayerName::isha) + ", ", {}},
        {1, Role::StaticText, "Step 2 of 3: Calculation", {}},
        {1, Role::Button, "Back", {}},

        {2, Role::Heading, "How should we remind you?", {}},
        {2, Role::CheckBox, "Alert at prayer time", {}, true},
        {2, Role::CheckBox, "Silent during calls", {}, true},
        {2, Role::CheckBox, "Sound only in headphones", {}, false},
        {2, Role::StaticText, "Step 3 of 3: Reminders", {}},

        {3, Role::Heading, "Bismillah", {}},
        {3, Role::StaticText, "Dhuhr in ", {}},
        {3, Role::Button, "Done", {}},
    };
}

} // namespace

TEST(OnboardingAccessibilityTest, EachStepListsItsHeadingControlsAndWhereTheFlowIs)
{
    SettingsHarness harness;
    AppModel& model = harness.make(modelFixtures::settingsAt(modelFixtures::london()));
    model.recompute(harness.model.clock.now());
    ASSERT_TRUE(model.status().has_value());
    OnboardingContext context{model, harness.locationService};
    OnboardingView view(context, [](bool) {});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const std::vector<StepElement> expected = expectedSteps();
    for (int step = 0; step <= OnboardingView::lastStep; ++step) {
        SCOPED_TRACE(step);
        view.goTo(step);
        // The pages slide; the walk reads the page that has come in.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.page()->isVisible(); }, 2000));
        const std::vector<AccessibleElement> elements = accessibleElements(view);
        for (const StepElement& wanted : expected) {
            if (wanted.step != step) {
                continue;
            }
            // A pop-up list's own name is its entry; its title is the label it is labelled by.
            auto withRole = elementsWithRole(elements, wanted.role);
            for (AccessibleElement& element : withRole) {
                if (element.role == QAccessible::ComboBox) {
                    element.name = element.labelledBy.value(0);
                }
            }
            const AccessibleElement found = elementNamed(withRole, wanted.name);
            ASSERT_EQ(found.role, wanted.role) << wanted.name.toStdString();
            EXPECT_EQ(found.value, wanted.value) << wanted.name.toStdString();
            EXPECT_EQ(found.checked, wanted.checked) << wanted.name.toStdString();
            EXPECT_FALSE(found.description.contains(QStringLiteral("Heading"), Qt::CaseInsensitive))
                << wanted.name.toStdString();
        }
        // A group of texts is read once, not again part by part.
        for (const AccessibleElement& element : elements) {
            EXPECT_NE(element.name, QStringLiteral("London"));
            EXPECT_NE(element.name, localizedName(PrayerName::fajr));
        }
        // The dots only at the three questions.
        EXPECT_EQ(elementNamed(elements, QStringLiteral("Step ")).role != QAccessible::NoRole,
            step < OnboardingView::lastStep);
        EXPECT_EQ(unnamedFocusableWidgets(view), QStringList());
        // No picture is met without a name: the ready page's icon only decorates its title.
        EXPECT_EQ(unnamedPictures(view), QStringList());
    }
}
